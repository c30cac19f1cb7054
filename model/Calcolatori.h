// The two colour-code calculators: band values, reset and the value they yield.
#pragma once

#include <string>
#include <string_view>

#include "TestoDecimale.h"

namespace volterna {

struct CalcolatorePagina;
struct GruppoColori;

// A resistance scaled to its unit, as a page shows it: 4.7 and "Kohm".
struct Resistenza {
    float valore = 0;
    std::string_view unita = "Ohm";  // "Ohm", "Kohm" or "Mohm"
};

// The value and its unit, "4,70 Kohm": what the clipboard takes.
std::string testoResistenza(const Resistenza& resistenza, const Separatori& sep);

// The text of a value label, "Valore 4,70 Kohm": the same, after the word.
std::string testoEtichettaValore(const Resistenza& resistenza, const Separatori& sep);

class Calcolatori {
public:
    // Three-band page: tens digit, units digit, multiplier.
    float striscia11 = 0, striscia12 = 0, striscia13 = 0;
    // Four-band page: hundreds, tens, units, multiplier.
    float striscia21 = 0, striscia22 = 0, striscia23 = 0, striscia24 = 0;
    // The last value computed for each page.
    Resistenza valore1, valore2;

    // Digit bands to 0, multiplier bands to 1. Computes nothing.
    void AzzeraCalcolatori();

    // Compute valore1 / valore2 from the bands and return it.
    Resistenza CalcolaValore1();
    Resistenza CalcolaValore2();

    // Stores the value of colour `indice` into the band of group `g`.
    void impostaStriscia(const GruppoColori& g, int indice);

    // The compute routine of a page (CalcolatoriPagine.h), and the last value it gave.
    Resistenza calcolaPagina(const CalcolatorePagina& pagina);
    const Resistenza& valore(const CalcolatorePagina& pagina) const;

    // The band variable of group `g`.
    float& striscia(const GruppoColori& g);
};

}  // namespace volterna
