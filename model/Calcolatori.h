// The two colour-code calculators: band values, reset and the value texts.
#pragma once

#include <string>

#include "ScalaColori.h"
#include "TestoDecimale.h"

namespace volterna {

class Calcolatori {
public:
    // Three-band page: tens digit, units digit, multiplier; last value shown.
    float striscia11 = 0, striscia12 = 0, striscia13 = 0, valore1 = 0;
    // Four-band page: hundreds, tens, units, multiplier; last value shown.
    float striscia21 = 0, striscia22 = 0, striscia23 = 0, striscia24 = 0, valore2 = 0;

    // Digit bands to 0, multiplier bands to 1. Computes nothing.
    void AzzeraCalcolatori();

    // Computes valore1 / valore2 and returns the text of its value label,
    // e.g. "Valore 4,70 Kohm".
    std::string CalcolaValore1(const Separatori& sep);
    std::string CalcolaValore2(const Separatori& sep);

    // Stores the value of colour `indice` into the band of group `g`.
    void impostaStriscia(const GruppoColori& g, int indice);

    // The compute routine of a page (1 or 2).
    std::string calcolaPagina(int pagina, const Separatori& sep);

    // The band variable of group `g`.
    float& striscia(const GruppoColori& g);
};

}  // namespace volterna
