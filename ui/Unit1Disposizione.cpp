// The main window's layout: every control with its place, size, look and
// first text. What the controls do is in Unit1.cpp.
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

#include "Aspetto.h"
#include "BandaColori.h"
#include "CellaColore.h"
#include "EtichettaCliccabile.h"
#include "Forma.h"
#include "SchedePagine.h"

using volterna::CellaColore;
using volterna::EtichettaCliccabile;
using volterna::Forma;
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

Forma* forma(QWidget* genitore, const char* nome, Forma::Tipo tipo, const QColor& colore, QRect posto,
             const char* suggerimento = nullptr)
{
    auto* f = new Forma(tipo, colore, genitore);
    f->setObjectName(QString::fromLatin1(nome));
    f->setGeometry(posto);
    if (suggerimento)
        f->setToolTip(QString::fromUtf8(suggerimento));
    return f;
}

Forma* striscia(QWidget* genitore, const char* nome, int x, const QColor& colore, const char* suggerimento)
{
    return forma(genitore, nome, Forma::Tipo::Rettangolo, colore, QRect(x, 16, 17, 49), suggerimento);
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
QLabel* creaEtichettaValore(QWidget* pagina, const char* nome, const QColor& fondo)
{
    auto* l = etichetta(pagina, nome, QStringLiteral("0"), QRect(0, 256, 513, 37));
    // A fixed size: a new text then asks no layout above the label to be
    // redone, which would repaint the whole page control.
    l->setFixedSize(513, 37);
    l->setFont(volterna::caratterePredefinito(32));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Filled with the colour of the page control's frame that lies behind
    // it (the same pixels): a new value then repaints the label alone, not
    // the page control and the window under it.
    if (fondo.isValid()) {
        colora(l, QPalette::Window, fondo);
        l->setAutoFillBackground(true);
    }
    volterna::coloraTesto(l, QPalette::WindowText, colori::rosso, l->palette().color(QPalette::Window));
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
    colora(l, QPalette::Window, colori::navy);
    colora(l, QPalette::WindowText, colori::lime);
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
    volterna::coloraTesto(c, QPalette::Text, colori::blu, c->palette().color(QPalette::Base));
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
    Image1->impostaFigura(volterna::leggiImmagine(QStringLiteral(":/volterna/aiuto.bmp"), "bmp"), Image1->size());
    Image1->setToolTip(QStringLiteral("Aiutooo!"));
    Image1->setAccessibleDescription(QStringLiteral("Mostra le informazioni sul programma"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    volterna::impostaSchedePagine(PageControl1);
    PageControl1->setGeometry(8, 32, 521, 321);
    const QColor fondoValori = volterna::coloreInternoSchede(PageControl1);
    creaPagina1(fondoValori);
    creaPagina2(fondoValori);
    creaPagina3();
    creaCelle();
    PageControl1->setCurrentWidget(TabSheet1);
    // Assistive technology names each page after its tab.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setAccessibleName(PageControl1->tabText(i));

    Button1 = pulsante(this, "Button1", "Esci", QRect(448, 8, 81, 25));

    // The tabs, the visible page's band groups (one stop each, in band order)
    // or fields and buttons, then "Esci".
    volterna::BandaColori::mettiInCatena(PageControl1->tabBar(), bande_, volttext);
    setTabOrder(volttext, amperetext);
    setTabOrder(amperetext, ohmtext);
    setTabOrder(ohmtext, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button1);
}

void TForm1::creaPagina1(const QColor& fondoValore)
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Resistenza a 3 colori"));

    lblvalore1 = creaEtichettaValore(TabSheet1, "lblvalore1", fondoValore);
    Shape1 = forma(TabSheet1, "Shape1", Forma::Tipo::RettangoloArrotondato, colori::oliva, QRect(144, 16, 177, 49));
    Shape1->setAccessibleName(QStringLiteral("Resistore"));
    Shape2 = striscia(TabSheet1, "Shape2", 168, colori::rosso, "Prima striscia di colore");
    Shape3 = striscia(TabSheet1, "Shape3", 200, colori::rosso, "Seconda striscia di colore");
    Shape4 = striscia(TabSheet1, "Shape4", 232, colori::rosso, "Terza striscia di colore");
    Shape5 = striscia(TabSheet1, "Shape5", 296, colori::argento, "Striscia della tolleranza");
    lbltolleranza1 = etichettaTolleranza(TabSheet1, "lbltolleranza1", QRect(336, 16, 121, 81));
    GroupBox1 = scatola(TabSheet1, "GroupBox1", volterna::GruppiColori[0].titolo, QRect(8, 104, 137, 81));
    GroupBox2 = scatola(TabSheet1, "GroupBox2", volterna::GruppiColori[1].titolo, QRect(160, 104, 137, 81));
    GroupBox3 = scatola(TabSheet1, "GroupBox3", volterna::GruppiColori[2].titolo, QRect(320, 104, 137, 81));
}

void TForm1::creaPagina2(const QColor& fondoValore)
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Resistenza a 4 colori"));

    lbltolleranza2 = etichettaTolleranza(TabSheet2, "lbltolleranza2", QRect(368, 16, 121, 65));
    lblvalore2 = creaEtichettaValore(TabSheet2, "lblvalore2", fondoValore);
    Shape10 = forma(TabSheet2, "Shape10", Forma::Tipo::RettangoloArrotondato, colori::oliva, QRect(152, 16, 177, 49));
    Shape10->setAccessibleName(QStringLiteral("Resistore"));
    Shape6 = striscia(TabSheet2, "Shape6", 160, colori::rosso, "Prima striscia di colore");
    Shape7 = striscia(TabSheet2, "Shape7", 184, colori::rosso, "Seconda striscia di colore");
    Shape8 = striscia(TabSheet2, "Shape8", 208, colori::rosso, "Terza striscia di colore");
    Shape9 = striscia(TabSheet2, "Shape9", 304, colori::argento, "Striscia della tolleranza");
    Shape11 = striscia(TabSheet2, "Shape11", 232, colori::rosso, "Quarta striscia di colore");
    GroupBox4 = scatola(TabSheet2, "GroupBox4", volterna::GruppiColori[3].titolo, QRect(32, 88, 97, 73));
    GroupBox5 = scatola(TabSheet2, "GroupBox5", volterna::GruppiColori[4].titolo, QRect(152, 88, 97, 73));
    GroupBox6 = scatola(TabSheet2, "GroupBox6", volterna::GruppiColori[5].titolo, QRect(272, 88, 97, 73));
    GroupBox7 = scatola(TabSheet2, "GroupBox7", volterna::GruppiColori[6].titolo, QRect(392, 88, 97, 73));
}

void TForm1::creaPagina3()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Legge di Ohm"));

    Label1 = didascaliaOhm(TabSheet3, "Label1", "Ampere", QRect(8, 96, 68, 24));
    Label2 = didascaliaOhm(TabSheet3, "Label2", "Ohm", QRect(32, 152, 42, 24));
    StaticText1 = didascaliaOhm(TabSheet3, "StaticText1", "Volt", QRect(40, 32, 36, 28));
    volttext = campoOhm(TabSheet3, "volttext", 32);
    amperetext = campoOhm(TabSheet3, "amperetext", 96);
    ohmtext = campoOhm(TabSheet3, "ohmtext", 152);
    Button2 = pulsante(TabSheet3, "Button2", "&Calcola tensione necessaria", QRect(336, 24, 169, 33));
    Button3 = pulsante(TabSheet3, "Button3", "C&alcola corrente risultante", QRect(336, 88, 169, 33));
    Button4 = pulsante(TabSheet3, "Button4", "Ca&lcola resistenza necessaria", QRect(336, 144, 169, 33));
    // A font wider than the original widens the three buttons alike, to the
    // left, until each caption has the style's margin on both sides.
    int larghezza = Button2->width();
    for (QPushButton* b : {Button2, Button3, Button4}) {
        const int margine = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        const QString testo = b->text().remove(QLatin1Char('&'));
        larghezza = std::max(larghezza, b->fontMetrics().horizontalAdvance(testo) + 2 * margine);
    }
    for (QPushButton* b : {Button2, Button3, Button4})
        b->setGeometry(b->geometry().right() + 1 - larghezza, b->y(), larghezza, b->height());

    // Each caption names its field for assistive technology.
    StaticText1->setBuddy(volttext);
    Label1->setBuddy(amperetext);
    Label2->setBuddy(ohmtext);
}

// The seventy colour cells: ten per group, one per colour of the scale.
void TForm1::creaCelle()
{
    const std::array<QGroupBox*, volterna::GruppiColori.size()> scatole{
        GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5, GroupBox6, GroupBox7};
    for (std::size_t n = 0; n < volterna::GruppiColori.size(); ++n) {
        const volterna::GruppoColori& gruppo = volterna::GruppiColori[n];
        const bool pagina1 = gruppo.pagina == 1;
        const int passo = pagina1 ? 24 : 16;
        const int lato = pagina1 ? 25 : 18;
        const QFont segno = volterna::caratterePredefinito(pagina1 ? 40 : 29);
        for (const volterna::Colore& colore : volterna::ScalaColori) {
            const int i = colore.indice;
            auto* c = new CellaColore(gruppo, colore, scatole[n]);
            c->setGeometry(8 + passo * (i % 5), 24 + passo * (i / 5), lato, lato);
            c->setFont(segno);
            c->setAutoFillBackground(true);
            QPalette tavolozza = c->palette();
            tavolozza.setColor(QPalette::Window, QColor::fromRgb(QRgb(colore.fondo(gruppo.pagina))));
            tavolozza.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(colore.coloreSegno)));
            c->setPalette(tavolozza);
            // c120 has always had its mark at the left; every other cell centres it.
            const bool aSinistra = gruppo.numero == 12 && i == 0;
            c->setAlignment((aSinistra ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
            // The next cell of the row and the cell below overlap this one.
            c->impostaParteScoperta(QSize(i % 5 < 4 ? passo : lato, i / 5 < 1 ? passo : lato));
            celle_[n][std::size_t(i)] = c;
        }
        bande_[n] = new volterna::BandaColori(celle_[n]);
    }
}
