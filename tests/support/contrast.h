#pragma once
// How well one colour reads on another: the contrast ratio of two sRGB colours (0xRRGGBB) as
// the usual accessibility guidelines define it, from 1:1 (the same) to 21:1 (black on white).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skua::test {

inline double RelativeLuminance(uint32_t rgb) {
    const auto channel = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

inline double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace skua::test
