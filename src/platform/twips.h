#pragma once

#include <cmath>

namespace platform {

// The screen is 1024 x 768 pixels at 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kScreenWidth = 15360;
inline constexpr int kScreenHeight = 11520;

// The nearest whole twip, ties to even (6412.5 -> 6412, 6413.5 -> 6414), whatever the
// floating-point rounding mode. Values beyond the range of any screen are clamped and a NaN
// becomes 0, so no assignment can overflow.
inline int wholeTwips(double v)
{
    if (std::isnan(v)) return 0;
    constexpr double kLimit = 1.0e9;
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    double f = std::floor(v);
    const double frac = v - f;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
    return static_cast<int>(f);
}

} // namespace platform
