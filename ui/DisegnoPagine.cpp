#include "DisegnoPagine.h"

#include <stdexcept>

#include "aspetto/Aspetto.h"
#include "FiguraContornata.h"

namespace volterna {
namespace {

const StrisciaDisegnata kStrisceTre[] = {
    {&TForm1::Shape2, "Shape2", 168, colori::rosso, "Prima striscia di colore"},
    {&TForm1::Shape3, "Shape3", 200, colori::rosso, "Seconda striscia di colore"},
    {&TForm1::Shape4, "Shape4", 232, colori::rosso, "Terza striscia di colore"},
    {&TForm1::Shape5, "Shape5", 296, colori::argento, "Striscia della tolleranza"},
};

const StrisciaDisegnata kStrisceQuattro[] = {
    {&TForm1::Shape6, "Shape6", 160, colori::rosso, "Prima striscia di colore"},
    {&TForm1::Shape7, "Shape7", 184, colori::rosso, "Seconda striscia di colore"},
    {&TForm1::Shape8, "Shape8", 208, colori::rosso, "Terza striscia di colore"},
    {&TForm1::Shape9, "Shape9", 304, colori::argento, "Striscia della tolleranza"},
    {&TForm1::Shape11, "Shape11", 232, colori::rosso, "Quarta striscia di colore"},
};

const ScatolaGruppo kScatoleTre[] = {
    {&TForm1::GroupBox1, "GroupBox1", {8, 104}},
    {&TForm1::GroupBox2, "GroupBox2", {160, 104}},
    {&TForm1::GroupBox3, "GroupBox3", {320, 104}},
};

const ScatolaGruppo kScatoleQuattro[] = {
    {&TForm1::GroupBox4, "GroupBox4", {32, 88}},
    {&TForm1::GroupBox5, "GroupBox5", {152, 88}},
    {&TForm1::GroupBox6, "GroupBox6", {272, 88}},
    {&TForm1::GroupBox7, "GroupBox7", {392, 88}},
};

}  // namespace

const std::array<DisegnoPagina, 2> DisegniDellePagine{{
    {
        .calcolo = &PaginaTreStrisce,
        .scheda = &TForm1::TabSheet1,
        .nomeScheda = "TabSheet1",
        .linguetta = "Resistenza a 3 colori",
        .valore = &TForm1::lblvalore1,
        .nomeValore = "lblvalore1",
        .legenda = &TForm1::lbltolleranza1,
        .nomeLegenda = "lbltolleranza1",
        .postoLegenda = QRect(336, 16, 121, 81),
        .legendaPrima = false,
        .corpo = &TForm1::Shape1,
        .nomeCorpo = "Shape1",
        .xCorpo = 144,
        .strisce = kStrisceTre,
        .scatole = kScatoleTre,
        .latoScatola = QSize(137, 81),
        .passoCelle = 24,
        .latoCella = 25,
        .altezzaSegno = 40,
    },
    {
        .calcolo = &PaginaQuattroStrisce,
        .scheda = &TForm1::TabSheet2,
        .nomeScheda = "TabSheet2",
        .linguetta = "Resistenza a 4 colori",
        .valore = &TForm1::lblvalore2,
        .nomeValore = "lblvalore2",
        .legenda = &TForm1::lbltolleranza2,
        .nomeLegenda = "lbltolleranza2",
        .postoLegenda = QRect(368, 16, 121, 65),
        .legendaPrima = true,
        .corpo = &TForm1::Shape10,
        .nomeCorpo = "Shape10",
        .xCorpo = 152,
        .strisce = kStrisceQuattro,
        .scatole = kScatoleQuattro,
        .latoScatola = QSize(97, 73),
        .passoCelle = 16,
        .latoCella = 18,
        .altezzaSegno = 29,
    },
}};

const DisegnoPagina& disegnoDi(const GruppoColori& g)
{
    for (const DisegnoPagina& p : DisegniDellePagine)
        if (p.calcolo->numero == g.pagina())
            return p;
    throw std::invalid_argument("colour group on no page");
}

}  // namespace volterna
