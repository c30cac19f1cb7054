// The ten resistor colours as the user must find them, written out by hand
// for the tests of the model and of the window alike: a fault in the
// program's own colour table cannot hide in a table built from it.
#pragma once

#include <array>
#include <cstdint>

namespace prova {

struct ColoreAtteso {
    const char* nome;
    const char* suggerimento;           // tooltip of the cells of this colour
    std::uint32_t fondoTreStrisce;      // 0xRRGGBB
    std::uint32_t fondoQuattroStrisce;  // 0xRRGGBB
    std::uint32_t segno;                // colour of the "*", 0xRRGGBB
    float cifra;                        // in a digit band
    float moltiplicatore;               // in a multiplier band
};

// By colour index.
inline constexpr std::array<ColoreAtteso, 10> kScalaAttesa{{
    {"nero", "Colore nero (vale 0)", 0x000000, 0x000000, 0xFFFFFF, 0, 1},
    {"marrone", "Colore marrone (valore 1)", 0x800000, 0x800000, 0xFFFFFF, 1, 10},
    {"rosso", "Colore rosso (valore 2)", 0xFF0000, 0xFF0000, 0xFFFFFF, 2, 100},
    {"arancio", "Colore arancio (valore 3)", 0xFF8000, 0xFF8000, 0xFFFFFF, 3, 1000},
    {"giallo", "Colore giallo (valore 4)", 0xFFFF00, 0xFFFF00, 0x000000, 4, 10000},
    {"verde", "Colore verde (valore 5)", 0x008000, 0x008000, 0xFFFFFF, 5, 100000},
    {"blu", "Colore blu (vale 6)", 0x0000FF, 0x0000FF, 0xFFFFFF, 6, 1000000},
    {"viola", "Colore viola (vale 7)", 0x800080, 0x800080, 0xFFFFFF, 7, 10000000},
    {"grigio", "Colore grigio (vale 8)", 0x808080, 0xC0C0C0, 0xFFFFFF, 8, 100000000},
    {"bianco", "Colore bianco (vale 9)", 0xFFFFFF, 0xFFFFFF, 0x000000, 9, 1000000000},
}};

}  // namespace prova
