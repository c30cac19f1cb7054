// Written by resources/genera_aiuto.py with aiuto.bmp, whose picture it is:
// one palette index a pixel, top row first. Run the script; do not edit.
#pragma once

namespace volterna::pixel {

inline constexpr int kAiutoLarghezza = 16;
inline constexpr int kAiutoAltezza = 16;
inline constexpr unsigned int kAiutoTavolozza[16] = {0xff000000u, 0xff800000u, 0xff008000u, 0xff808000u, 0xff000080u, 0xff800080u, 0xff008080u, 0xff808080u, 0xffc0c0c0u, 0xffff0000u, 0xff00ff00u, 0xffffff00u, 0xff0000ffu, 0xffff00ffu, 0xff00ffffu, 0xffffffffu};
inline constexpr unsigned char kAiuto[16 * 16] = {
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 0, 11, 11, 11, 11, 11, 3, 0, 8, 8, 8, 8,
    8, 8, 8, 0, 11, 11, 3, 0, 0, 11, 11, 3, 0, 8, 8, 8,
    8, 8, 8, 0, 11, 3, 0, 8, 8, 0, 11, 3, 0, 8, 8, 8,
    8, 8, 8, 0, 11, 3, 0, 8, 0, 11, 11, 3, 0, 8, 8, 8,
    8, 8, 8, 8, 0, 0, 8, 0, 11, 11, 3, 0, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 0, 11, 11, 3, 0, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 0, 11, 3, 0, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 0, 11, 3, 0, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 0, 11, 3, 0, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 8, 0, 0, 8, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 0, 11, 3, 0, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 0, 11, 3, 0, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 8, 0, 0, 8, 8, 8, 8, 8, 8, 8,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

}  // namespace volterna::pixel
