#pragma once

#include <cstdint>

namespace platform {

// Colours are stored exactly as assigned: &H00BBGGRR& for a plain colour, &H800000xx& for a
// system colour of the desktop scheme. rgbOf() resolves both for painting.
using OleColor = std::uint32_t;

constexpr OleColor bgr(int r, int g, int b)
{
    return static_cast<OleColor>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

namespace sys {
inline constexpr OleColor Desktop = 0x80000001u;
inline constexpr OleColor ActiveTitleBar = 0x80000002u;
inline constexpr OleColor InactiveTitleBar = 0x80000003u;
inline constexpr OleColor Window = 0x80000005u;
inline constexpr OleColor WindowText = 0x80000008u;
inline constexpr OleColor ActiveBorder = 0x8000000Au;
inline constexpr OleColor ButtonFace = 0x8000000Fu;
inline constexpr OleColor ButtonShadow = 0x80000010u;
inline constexpr OleColor ButtonText = 0x80000012u;
inline constexpr OleColor ButtonHighlight = 0x80000014u;
} // namespace sys

// The plain colours the lecture uses most.
namespace col {
inline constexpr OleColor Black = 0x00000000u;
inline constexpr OleColor White = 0x00FFFFFFu;
inline constexpr OleColor Red = 0x000000FFu;
inline constexpr OleColor Green = 0x0000FF00u;
inline constexpr OleColor Blue = 0x00FF0000u;
inline constexpr OleColor Yellow = 0x0000FFFFu;
inline constexpr OleColor Orange = 0x000080FFu;
inline constexpr OleColor Navy = 0x00800000u;
} // namespace col

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr bool isSystemColor(OleColor c) { return (c & 0xFF000000u) == 0x80000000u; }

// The RGB a colour shows: plain colours by their bytes, system colours by the desktop scheme.
Rgb rgbOf(OleColor c);

} // namespace platform
