// The main window's layout: every control with its place, size and look, and
// the text it shows until the first activation. What the controls do, and
// every text written after that, is in Unit1.cpp.
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <vector>

#include "aspetto/Aspetto.h"
#include "accesso/BandaColori.h"
#include "CellaColore.h"
#include "aspetto/FondiETesti.h"
#include "EtichettaCliccabile.h"
#include "FiguraContornata.h"
#include "PaginaDifferita.h"
#include "DisegnoPagine.h"
#include "aspetto/SchedePagine.h"
#include "aiuto_pixel.h"

using volterna::CellaColore;
using volterna::EtichettaCliccabile;
using volterna::FiguraContornata;
using volterna::colora;
namespace colori = volterna::colori;

namespace {

QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, QRect posto)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(posto);
    return l;
}

FiguraContornata* forma(QWidget* genitore, const char* nome, FiguraContornata::Tipo tipo, const QColor& colore, QRect posto,
             const char* suggerimento = nullptr)
{
    auto* f = new FiguraContornata(tipo, colore, genitore, nome, posto);
    if (suggerimento)
        f->setToolTip(QString::fromUtf8(suggerimento));
    return f;
}

FiguraContornata* striscia(QWidget* genitore, const char* nome, int x, const QColor& colore, const char* suggerimento)
{
    return forma(genitore, nome, FiguraContornata::Tipo::Rettangolo, colore, QRect(x, 16, 17, 49), suggerimento);
}

QGroupBox* scatola(QWidget* genitore, const char* nome, std::string_view titolo, QRect posto)
{
    auto* g = new QGroupBox(QString::fromUtf8(titolo.data(), qsizetype(titolo.size())), genitore);
    g->setObjectName(QString::fromLatin1(nome));
    g->setGeometry(posto);
    return g;
}

// The value label: red text, character height 32, right-aligned, over the
// whole width of the page's bottom edge.
QLabel* creaEtichettaValore(QWidget* pagina, const char* nome)
{
    auto* l = etichetta(pagina, nome, QStringLiteral("0"), QRect(0, 256, 513, 37));
    // A fixed size: a new text then asks no layout above the label to be
    // redone, which would repaint the whole page control.
    l->setFixedSize(513, 37);
    l->setFont(volterna::caratterePredefinito(32));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Filled with the colour of the page control's frame that lies behind
    // it (the same pixels): a new value then repaints the label alone, not
    // the page control and the window under it. The red is judged there.
    volterna::riempiFondo(l, QPalette::Window, volterna::fondoDellaScheda(l));
    volterna::coloraTesto(l, QPalette::WindowText, colori::rosso, volterna::fondoDellaScheda(l));
    auto* disposizione = new QVBoxLayout(pagina);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->setSpacing(0);
    disposizione->addStretch(1);
    disposizione->addWidget(l);
    return l;
}

// The tolerance legend: lime text on navy, character height 13.
QLabel* etichettaTolleranza(QWidget* pagina, const char* nome, QRect posto)
{
    auto* l = etichetta(pagina, nome, QStringLiteral("Tolleranza:"), posto);
    l->setFont(volterna::caratterePredefinito(13));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(false);
    l->setAutoFillBackground(true);
    colora(l, {{QPalette::Window, colori::navy}, {QPalette::WindowText, colori::lime}});
    return l;
}

// A caption of the Ohm's law page. Its size follows its text and its right
// edge stays put, so a font wider than the original grows it to the left, up
// to the page's edge and then to the right.
QLabel* didascaliaOhm(QWidget* pagina, const char* nome, const char* testo, QRect posto)
{
    auto* l = etichetta(pagina, nome, QString::fromUtf8(testo), posto);
    l->setFont(volterna::caratterePredefinito(21));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    const int larghezza = std::max(posto.width(), l->sizeHint().width());
    l->setGeometry(std::max(0, posto.x() + posto.width() - larghezza), posto.y(), larghezza, posto.height());
    return l;
}

QLineEdit* campoOhm(QWidget* pagina, const char* nome, int y)
{
    // The font first: the text is laid out once, in the field's own font.
    auto* c = new QLineEdit(pagina);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxLength(std::numeric_limits<int>::max());  // a paste is kept whole, not cut at 32767 characters
    c->setGeometry(96, y, 225, 28);
    c->setFont(volterna::caratterePredefinito(16));
    volterna::coloraTesto(c, QPalette::Text, colori::blu, volterna::fondoDelRuolo(QPalette::Base));
    c->setText(QStringLiteral("0"));
    return c;
}

QPushButton* pulsante(QWidget* genitore, const char* nome, const char* testo, QRect posto)
{
    auto* b = new QPushButton(QString::fromUtf8(testo), genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(posto);
    b->setAutoDefault(false);
    return b;
}

// Two cells have always looked different from every other cell of their
// colour. The window keeps the look its users know, so they stay as they
// were, and this is the only place that knows of them.
struct CellaParticolare {
    int gruppo, indice;
    Qt::Alignment segno;       // where the "*" sits across the cell
    const char* suggerimento;  // the tooltip, when not the colour's own
};

const CellaParticolare kCelleParticolari[] = {
    // c120, black in "2a Striscia" of the 3-band page: its mark at the left.
    {12, 0, Qt::AlignLeft, nullptr},
    // c210, black in "1a Striscia" of the 4-band page: the tooltip spelled
    // with a lower-case "colore". Its spoken name is the colour's own
    // (CellaColore), as a listener must hear one colour named one way.
    {21, 0, Qt::AlignHCenter, "colore nero (vale 0)"},
};

const CellaParticolare* cellaParticolare(int gruppo, int indice)
{
    for (const CellaParticolare& c : kCelleParticolari)
        if (c.gruppo == gruppo && c.indice == indice)
            return &c;
    return nullptr;
}

}  // namespace

void TForm1::disponiControlli()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Volterna facile"));
    setFixedSize(537, 361);
    setFont(volterna::caratterePredefinito(11));

    Image1 = new EtichettaCliccabile(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(392, 0, 33, 33);
    // The picture of resources/aiuto.bmp, held decoded.
    namespace pixel = volterna::pixel;
    Image1->impostaFigura(volterna::figuraIndicizzata(pixel::kAiutoLarghezza, pixel::kAiutoAltezza, pixel::kAiuto,
                                                      pixel::kAiutoTavolozza),
                          Image1->size());
    Image1->setToolTip(QStringLiteral("Aiutooo!"));
    Image1->setAccessibleDescription(QStringLiteral("Mostra le informazioni sul programma"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    volterna::impostaSchedePagine(PageControl1);
    PageControl1->setGeometry(8, 32, 521, 321);
    for (const volterna::DisegnoPagina& pagina : volterna::DisegniDellePagine)
        creaDisegnoPagina(pagina);
    volterna::stileScatolePagine(PageControl1);
    creaPagina3();
    PageControl1->setCurrentWidget(TabSheet1);
    // Assistive technology names each page after its tab.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setAccessibleName(PageControl1->tabText(i));

    Button1 = pulsante(this, "Button1", "Esci", QRect(448, 8, 81, 25));
    concatenaTab();
}

void TForm1::concatenaTab()
{
    QWidget* dopoBande = pagina3_ ? static_cast<QWidget*>(pagina3_->volttext) : Button1;
    // The band groups of the pages built so far.
    std::vector<volterna::BandaColori*> bande;
    for (volterna::BandaColori* banda : bande_)
        if (banda)
            bande.push_back(banda);
    volterna::BandaColori::mettiInCatena(PageControl1->tabBar(), bande, dopoBande);
    if (!pagina3_)
        return;
    const PaginaOhm& p = *pagina3_;
    setTabOrder(p.volttext, p.amperetext);
    setTabOrder(p.amperetext, p.ohmtext);
    setTabOrder(p.ohmtext, p.Button2);
    setTabOrder(p.Button2, p.Button3);
    setTabOrder(p.Button3, p.Button4);
    setTabOrder(p.Button4, Button1);
}

// A colour-code page from its description. Only the page in front at start-up
// is filled now: the other costs nothing until it is shown or a screen reader
// asks for it, as the Ohm's law page.
void TForm1::creaDisegnoPagina(const volterna::DisegnoPagina& d)
{
    const bool subito = &d == &volterna::DisegniDellePagine.front();
    QWidget* scheda = subito ? new QWidget
                             : new volterna::PaginaDifferita([this, &d] { costruisciPaginaColori(d); });
    scheda->setObjectName(QString::fromLatin1(d.nomeScheda));
    PageControl1->addTab(scheda, QString::fromUtf8(d.linguetta));
    this->*d.scheda = scheda;
    if (subito)
        riempiPaginaColori(d);
}

// The controls of a colour-code page: the value label, the legend, the
// resistor, and a box of ten colour cells for each of its band groups.
void TForm1::riempiPaginaColori(const volterna::DisegnoPagina& d)
{
    QWidget* scheda = this->*d.scheda;
    const auto creaLegenda = [&] { this->*d.legenda = etichettaTolleranza(scheda, d.nomeLegenda, d.postoLegenda); };
    if (d.legendaPrima)
        creaLegenda();
    this->*d.valore = creaEtichettaValore(scheda, d.nomeValore);
    FiguraContornata* corpo = forma(scheda, d.nomeCorpo, FiguraContornata::Tipo::RettangoloArrotondato, colori::oliva,
                         QRect(d.xCorpo, 16, 177, 49));
    corpo->setAccessibleName(QStringLiteral("Resistore"));
    this->*d.corpo = corpo;
    for (const volterna::StrisciaDisegnata& s : d.strisce)
        this->*s.forma = striscia(scheda, s.nome, s.x, s.colore, s.suggerimento);
    if (!d.legendaPrima)
        creaLegenda();

    for (const volterna::GruppoColori& gruppo : d.calcolo->gruppi()) {
        const volterna::ScatolaGruppo& s = d.scatole[std::size_t(gruppo.striscia() - 1)];
        QGroupBox* box = scatola(scheda, s.nome, gruppo.titolo, QRect(s.posto, d.latoScatola));
        this->*s.scatola = box;
        creaCelle(std::size_t(&gruppo - volterna::GruppiColori.data()), box, d);
    }
}

// A page filled after start-up gets what the start-up gave the other: the
// boxes' style, the handlers, the first activation's texts and marks, its
// place in the Tab chain.
void TForm1::costruisciPaginaColori(const volterna::DisegnoPagina& d)
{
    riempiPaginaColori(d);
    volterna::stileScatolePagine(PageControl1);
    collegaPaginaColori(d);
    if (esecuzioniFormActivate_ > 0)
        azzeraPaginaColori(d);
    concatenaTab();
}

// The ten colour cells of group `n`, one per colour of the scale, in two rows of five.
void TForm1::creaCelle(std::size_t n, QGroupBox* scatola, const volterna::DisegnoPagina& d)
{
    const volterna::GruppoColori& gruppo = volterna::GruppiColori[n];
    const QFont segno = volterna::caratterePredefinito(d.altezzaSegno);
    for (const volterna::Colore& colore : volterna::ScalaColori) {
        const int i = colore.indice;
        auto* c = new CellaColore(gruppo, colore, scatola);
        c->setGeometry(8 + d.passoCelle * (i % 5), 24 + d.passoCelle * (i / 5), d.latoCella, d.latoCella);
        c->setFont(segno);
        c->setAutoFillBackground(true);
        colora(c, {{QPalette::Window, QColor::fromRgb(QRgb(volterna::fondoCella(*d.calcolo, colore)))},
                   {QPalette::WindowText, QColor::fromRgb(QRgb(colore.coloreSegno))}});
        const CellaParticolare* particolare = cellaParticolare(gruppo.numero, i);
        c->setAlignment((particolare ? particolare->segno : Qt::AlignHCenter) | Qt::AlignTop);
        if (particolare && particolare->suggerimento)
            c->setToolTip(QString::fromUtf8(particolare->suggerimento));
        // The next cell of the row and the cell below overlap this one.
        const int passo = d.passoCelle, lato = d.latoCella;
        c->impostaParteScoperta(QSize(i % 5 < 4 ? passo : lato, i / 5 < 1 ? passo : lato));
        celle_[n][std::size_t(i)] = c;
    }
    bande_[n] = new volterna::BandaColori(celle_[n]);
}

void TForm1::creaPagina3()
{
    TabSheet3 = new volterna::PaginaDifferita([this] { costruisciPagina3(); });
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Legge di Ohm"));
}

const TForm1::PaginaOhm& TForm1::pagina3()
{
    TabSheet3->prepara();
    return *pagina3_;
}

void TForm1::costruisciPagina3()
{
    PaginaOhm p{};
    p.Label1 = didascaliaOhm(TabSheet3, "Label1", "Ampere", QRect(8, 96, 68, 24));
    p.Label2 = didascaliaOhm(TabSheet3, "Label2", "Ohm", QRect(32, 152, 42, 24));
    p.StaticText1 = didascaliaOhm(TabSheet3, "StaticText1", "Volt", QRect(40, 32, 36, 28));
    p.volttext = campoOhm(TabSheet3, "volttext", 32);
    p.amperetext = campoOhm(TabSheet3, "amperetext", 96);
    p.ohmtext = campoOhm(TabSheet3, "ohmtext", 152);
    p.Button2 = pulsante(TabSheet3, "Button2", "&Calcola tensione necessaria", QRect(336, 24, 169, 33));
    p.Button3 = pulsante(TabSheet3, "Button3", "C&alcola corrente risultante", QRect(336, 88, 169, 33));
    p.Button4 = pulsante(TabSheet3, "Button4", "Ca&lcola resistenza necessaria", QRect(336, 144, 169, 33));
    // A font wider than the original widens the three buttons alike, to the
    // left, until each caption has the style's margin on both sides.
    int larghezza = p.Button2->width();
    for (QPushButton* b : {p.Button2, p.Button3, p.Button4}) {
        const int margine = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        const QString testo = b->text().remove(QLatin1Char('&'));
        larghezza = std::max(larghezza, b->fontMetrics().horizontalAdvance(testo) + 2 * margine);
    }
    for (QPushButton* b : {p.Button2, p.Button3, p.Button4})
        b->setGeometry(b->geometry().right() + 1 - larghezza, b->y(), larghezza, b->height());

    // Each caption names its field for assistive technology.
    p.StaticText1->setBuddy(p.volttext);
    p.Label1->setBuddy(p.amperetext);
    p.Label2->setBuddy(p.ohmtext);

    pagina3_ = p;
    collegaPagina3();
    concatenaTab();
}
