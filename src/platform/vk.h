#pragma once

// Virtual-key codes, in the numbering the presenter's keys are known by.
namespace platform::vk {
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int VolumeDown = 174;
inline constexpr int VolumeUp = 175;
inline constexpr int MediaNextTrack = 176;
inline constexpr int MediaPrevTrack = 177;
inline constexpr int OpenBracket = 219;   // the key that carries '['
inline constexpr int CloseBracket = 221;  // the key that carries ']'
} // namespace platform::vk
