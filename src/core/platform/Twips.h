#pragma once
// Window sizes and positions are given in twips; the screen counts pixels at
// 96 dpi, which makes 15 twips per pixel.
#include <cmath>

inline constexpr int TwipsPerPixel = 15;

inline int TwipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
}

inline constexpr int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
