// The two colour-code pages as the calculators see them: which groups a page
// has, the ground of its cells, and which calculator gives its value. The
// window's description of the same pages (PagineColori.h) adds what it draws
// and points here for the rest, so a page is told apart in this one place.
#pragma once

#include <array>
#include <span>

#include "Calcolatori.h"
#include "ScalaColori.h"

namespace volterna {

struct PaginaCalcolo {
    std::span<const GruppoColori> gruppi;  // in band order
    Rgb Colore::*fondoCelle;               // ground of the page's colour cells
    Resistenza (Calcolatori::*calcola)();  // computes the page's value from its bands
    Resistenza Calcolatori::*valore;       // the last value computed
};

inline constexpr PaginaCalcolo PaginaTreStrisce{
    .gruppi = std::span(GruppiColori).first<3>(),
    .fondoCelle = &Colore::fondoTreStrisce,
    .calcola = &Calcolatori::CalcolaValore1,
    .valore = &Calcolatori::valore1,
};

inline constexpr PaginaCalcolo PaginaQuattroStrisce{
    .gruppi = std::span(GruppiColori).last<4>(),
    .fondoCelle = &Colore::fondoQuattroStrisce,
    .calcola = &Calcolatori::CalcolaValore2,
    .valore = &Calcolatori::valore2,
};

inline constexpr std::array<const PaginaCalcolo*, 2> PagineCalcolo{&PaginaTreStrisce, &PaginaQuattroStrisce};

// The page group `g` is on.
const PaginaCalcolo& paginaDi(const GruppoColori& g);

// The ground of a cell of colour `c` on page `p`.
constexpr Rgb fondoCella(const PaginaCalcolo& p, const Colore& c)
{
    return c.*p.fondoCelle;
}

}  // namespace volterna
