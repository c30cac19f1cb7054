// The ten resistor colours in code order: the one table that the colour cells,
// their tooltips and the band values are all read from.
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

// The colour groups of the two calculators, page by page in band order. The
// group number is the page digit followed by the band digit, as in the cell
// names (c<page><band><colour>); which page a group is on is told by the
// page descriptions (PagineCodice.h).
struct GruppoColori {
    int numero;                // 11, 12, 13, 21, 22, 23, 24
    int striscia;              // band number within the page, 1-based
    bool moltiplicatore;       // multiplier band (else a digit band)
    std::string_view titolo;   // group box caption
};

inline constexpr std::array<GruppoColori, 7> GruppiColori{{
    {11, 1, false, "1a Striscia"},
    {12, 2, false, "2a Striscia"},
    {13, 3, true, "3a Striscia"},
    {21, 1, false, "1a Striscia"},
    {22, 2, false, "2a Striscia"},
    {23, 3, false, "3a Striscia"},
    {24, 4, true, "4a Striscia"},
}};

// The group with this number; nullptr for a number that is not a group.
const GruppoColori* gruppo(int numero);

// The value a click on colour `indice` stores in a band of group `g`.
constexpr float valoreStriscia(const GruppoColori& g, int indice)
{
    return g.moltiplicatore ? ScalaColori[indice].moltiplicatore : ScalaColori[indice].cifra;
}

}  // namespace volterna
