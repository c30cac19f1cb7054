// The band groups and the two colour-code pages as the calculators see them.
// A group's row says everything about its band: the page it is on, the band
// variable a click sets and whether that takes the digit or the multiplier.
// A page's row says the ground of its cells and which calculator gives its
// value; its groups are those whose number starts with its page digit. The
// window's description of the same pages (DisegnoPagine.h) adds what it
// draws and points here for the rest.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Calcolatori.h"
#include "ScalaColori.h"

namespace volterna {

struct GruppoColori {
    // The page digit followed by the band digit, as in the cell names
    // (c<page><band><colour>): 11, 12, 13, 21, 22, 23, 24.
    int numero;
    float Calcolatori::*variabile;  // the band variable a click sets
    bool moltiplicatore;            // takes the multiplier (else the digit)
    std::string_view titolo;        // group box caption

    constexpr int pagina() const { return numero / 10; }
    // Band number within the page, 1-based.
    constexpr int striscia() const { return numero % 10; }
};

// Page by page, in band order.
inline constexpr std::array<GruppoColori, 7> GruppiColori{{
    {11, &Calcolatori::striscia11, false, "1a Striscia"},
    {12, &Calcolatori::striscia12, false, "2a Striscia"},
    {13, &Calcolatori::striscia13, true, "3a Striscia"},
    {21, &Calcolatori::striscia21, false, "1a Striscia"},
    {22, &Calcolatori::striscia22, false, "2a Striscia"},
    {23, &Calcolatori::striscia23, false, "3a Striscia"},
    {24, &Calcolatori::striscia24, true, "4a Striscia"},
}};

// The group with this number; nullptr for a number that is not a group.
const GruppoColori* gruppo(int numero);

// The value a click on colour `indice` stores in a band of group `g`.
constexpr float valoreStriscia(const GruppoColori& g, int indice)
{
    return g.moltiplicatore ? ScalaColori[std::size_t(indice)].moltiplicatore : ScalaColori[std::size_t(indice)].cifra;
}

// The groups of page `pagina`, which stand together in GruppiColori.
constexpr std::span<const GruppoColori> gruppiDellaPagina(int pagina)
{
    std::size_t primo = 0;
    while (primo < GruppiColori.size() && GruppiColori[primo].pagina() != pagina)
        ++primo;
    std::size_t fine = primo;
    while (fine < GruppiColori.size() && GruppiColori[fine].pagina() == pagina)
        ++fine;
    return std::span(GruppiColori).subspan(primo, fine - primo);
}

struct CalcolatorePagina {
    int numero;                            // the page digit of its groups
    Rgb Colore::*fondoCelle;               // ground of the page's colour cells
    Resistenza (Calcolatori::*calcola)();  // computes the page's value from its bands
    Resistenza Calcolatori::*valore;       // the last value computed

    // In band order.
    constexpr std::span<const GruppoColori> gruppi() const { return gruppiDellaPagina(numero); }
};

inline constexpr CalcolatorePagina PaginaTreStrisce{1, &Colore::fondoTreStrisce, &Calcolatori::CalcolaValore1,
                                                    &Calcolatori::valore1};
inline constexpr CalcolatorePagina PaginaQuattroStrisce{2, &Colore::fondoQuattroStrisce, &Calcolatori::CalcolaValore2,
                                                        &Calcolatori::valore2};

inline constexpr std::array<const CalcolatorePagina*, 2> CalcolatoriDellePagine{&PaginaTreStrisce,
                                                                                &PaginaQuattroStrisce};

// The page group `g` is on.
const CalcolatorePagina& paginaDi(const GruppoColori& g);

// The ground of a cell of colour `c` on page `p`.
constexpr Rgb fondoCella(const CalcolatorePagina& p, const Colore& c)
{
    return c.*p.fondoCelle;
}

}  // namespace volterna
