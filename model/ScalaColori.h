// The ten resistor colours in code order: the one table that the colour cells,
// their tooltips and the band values are all read from. The band groups that
// take these colours are in CalcolatoriPagine.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace volterna {

// 0xRRGGBB
using Rgb = std::uint32_t;

struct Colore {
    int indice;                   // colour index 0..9 = digit value
    std::string_view nome;        // Italian colour word
    std::string_view suggerimento;  // tooltip of the cells of this colour
    Rgb fondoTreStrisce;          // cell ground on the 3-band page
    Rgb fondoQuattroStrisce;      // cell ground on the 4-band page
    Rgb coloreSegno;              // colour of the "*" mark
    float cifra;                  // value in a digit band
    float moltiplicatore;         // value in a multiplier band: 10^indice
};

inline constexpr Rgb kBianco = 0xFFFFFF;
inline constexpr Rgb kNero = 0x000000;

inline constexpr std::array<Colore, 10> ScalaColori{{
    {0, "nero", "Colore nero (vale 0)", 0x000000, 0x000000, kBianco, 0, 1},
    {1, "marrone", "Colore marrone (valore 1)", 0x800000, 0x800000, kBianco, 1, 10},
    {2, "rosso", "Colore rosso (valore 2)", 0xFF0000, 0xFF0000, kBianco, 2, 100},
    {3, "arancio", "Colore arancio (valore 3)", 0xFF8000, 0xFF8000, kBianco, 3, 1000},
    {4, "giallo", "Colore giallo (valore 4)", 0xFFFF00, 0xFFFF00, kNero, 4, 10000},
    {5, "verde", "Colore verde (valore 5)", 0x008000, 0x008000, kBianco, 5, 100000},
    {6, "blu", "Colore blu (vale 6)", 0x0000FF, 0x0000FF, kBianco, 6, 1000000},
    {7, "viola", "Colore viola (vale 7)", 0x800080, 0x800080, kBianco, 7, 10000000},
    {8, "grigio", "Colore grigio (vale 8)", 0x808080, 0xC0C0C0, kBianco, 8, 100000000},
    {9, "bianco", "Colore bianco (vale 9)", 0xFFFFFF, 0xFFFFFF, kNero, 9, 1000000000},
}};

}  // namespace volterna
