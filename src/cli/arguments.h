#pragma once

// Reading the numbers of a command line strictly: the whole text must be the number, in range,
// or the caller gets the one line that says what is wrong.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace cli {

// A whole number lo..hi, or nothing.
inline std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t lo, std::uint64_t hi)
{
    std::uint64_t v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || ptr != last || v < lo || v > hi) return std::nullopt;
    return v;
}

// A finite decimal number in (lo, hi], or nothing.
inline std::optional<double> number(const std::string& text, double lo, double hi)
{
    double v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || ptr != last || !std::isfinite(v) || !(v > lo) || v > hi) return std::nullopt;
    return v;
}

// "0.05" for 0.05: the shortest text that reads back as the same number.
inline std::string shortest(double v)
{
    char buf[32];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::to_string(v);
}

} // namespace cli
