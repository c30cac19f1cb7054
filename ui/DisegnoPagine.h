// The two colour-code pages as the main window draws them: every control that
// sets the 3-band page apart from the 4-band one, and the page's calculator
// (CalcolatoriPagine.h). The layout builds the pages from these rows and the
// handlers find a page's value label and sheet in them, so no other code
// tells the pages apart.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <span>

#include "CalcolatoriPagine.h"
#include "Unit1.h"

namespace volterna {

// A band of the resistor drawn on a colour-code page, 17 x 49 at top 16.
struct StrisciaDisegnata {
    FiguraContornata* TForm1::*forma;
    const char* nome;
    int x;
    QColor colore;
    const char* suggerimento;
};

// The box of a band group and its place on the page.
struct ScatolaGruppo {
    QGroupBox* TForm1::*scatola;
    const char* nome;
    QPoint posto;
};

struct DisegnoPagina {
    const CalcolatorePagina* calcolo;  // its groups, cell grounds and calculator
    QWidget* TForm1::*scheda;
    const char* nomeScheda;
    const char* linguetta;
    QLabel* TForm1::*valore;
    const char* nomeValore;
    QLabel* TForm1::*legenda;
    const char* nomeLegenda;
    QRect postoLegenda;
    // The 4-band page was laid out with its legend first: a screen reader
    // meets it before the value, and still does.
    bool legendaPrima;
    FiguraContornata* TForm1::*corpo;  // the resistor's body, 177 x 49 at top 16
    const char* nomeCorpo;
    int xCorpo;
    std::span<const StrisciaDisegnata> strisce;  // in drawing order
    std::span<const ScatolaGruppo> scatole;      // in band order
    QSize latoScatola;
    // Cells are a pixel or two wider than their pitch: neighbours overlap.
    int passoCelle;
    int latoCella;
    int altezzaSegno;  // character height of the "*"
};

extern const std::array<DisegnoPagina, 2> DisegniDellePagine;

// The page group `g` is on.
const DisegnoPagina& disegnoDi(const GruppoColori& g);

}  // namespace volterna
