#include "Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "Accessibilita.h"
#include "Aspetto.h"
#include "CellaColore.h"
#include "EtichettaCliccabile.h"
#include "Errori.h"
#include "Forma.h"
#include "LeggeOhm.h"
#include "SchedePagine.h"
#include "Unit2.h"

using volterna::CellaColore;
using volterna::EtichettaCliccabile;
using volterna::Forma;
using volterna::colora;
namespace colori = volterna::colori;

volterna::Calcolatori Calcolatori1;
TForm1* Form1 = nullptr;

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
QLabel* creaEtichettaValore(QWidget* pagina, const char* nome)
{
    auto* l = etichetta(pagina, nome, QStringLiteral("0"), QRect(0, 256, 513, 37));
    // A fixed size: a new text then asks no layout above the label to be
    // redone, which would repaint the whole page control.
    l->setFixedSize(513, 37);
    l->setFont(volterna::caratterePredefinito(32));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    colora(l, QPalette::WindowText, colori::rosso);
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
// edge stays put, so a font wider than the original grows it to the left.
QLabel* didascaliaOhm(QWidget* pagina, const char* nome, const char* testo, QRect posto)
{
    auto* l = etichetta(pagina, nome, QString::fromUtf8(testo), posto);
    l->setFont(volterna::caratterePredefinito(21));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    const int larghezza = std::max(posto.width(), l->sizeHint().width());
    l->setGeometry(posto.x() + posto.width() - larghezza, posto.y(), larghezza, posto.height());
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
    colora(c, QPalette::Text, colori::blu);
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

QString daUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

TForm1::TForm1(QWidget* genitore)
    : QWidget(genitore, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    Q_INIT_RESOURCE(volterna);
    volterna::installaAccessibilita();

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Volterna facile"));
    setFixedSize(537, 361);
    setFont(volterna::caratterePredefinito(11));
    separatori_ = volterna::separatoriDiSistema();

    Image1 = new EtichettaCliccabile(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(392, 0, 33, 33);
    Image1->impostaFigura(volterna::leggiImmagine(QStringLiteral(":/volterna/aiuto.bmp"), "bmp"), Image1->size());
    Image1->setToolTip(QStringLiteral("Aiutooo!"));
    Image1->setAccessibleDescription(QStringLiteral("Mostra le informazioni sul programma"));
    connect(Image1, &EtichettaCliccabile::clic, this, &TForm1::Image1Click);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    volterna::impostaSchedePagine(PageControl1);
    PageControl1->setGeometry(8, 32, 521, 321);
    creaPagina1();
    creaPagina2();
    creaPagina3();
    creaCelle();
    PageControl1->setCurrentWidget(TabSheet1);
    // Assistive technology names each page after its tab.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setAccessibleName(PageControl1->tabText(i));

    Button1 = pulsante(this, "Button1", "Esci", QRect(448, 8, 81, 25));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // The tabs, the visible page's fields and buttons, then "Esci".
    setTabOrder(PageControl1, volttext);
    setTabOrder(volttext, amperetext);
    setTabOrder(amperetext, ohmtext);
    setTabOrder(ohmtext, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button1);

    volterna::centraSulloSchermo(this);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::creaPagina1()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Resistenza a 3 colori"));

    lblvalore1 = creaEtichettaValore(TabSheet1, "lblvalore1");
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

void TForm1::creaPagina2()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Resistenza a 4 colori"));

    lbltolleranza2 = etichettaTolleranza(TabSheet2, "lbltolleranza2", QRect(368, 16, 121, 65));
    lblvalore2 = creaEtichettaValore(TabSheet2, "lblvalore2");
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

    // Each caption names its field for assistive technology.
    StaticText1->setBuddy(volttext);
    Label1->setBuddy(amperetext);
    Label2->setBuddy(ohmtext);
    for (QLineEdit* campo : {volttext, amperetext, ohmtext})
        campo->installEventFilter(this);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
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
            connect(c, &EtichettaCliccabile::clic, this, [this, &gruppo, i] { cellaClick(gruppo, i); });
            celle_[n][std::size_t(i)] = c;
        }
    }
}

QLabel* TForm1::cella(int gruppo, int indice) const
{
    return cellaDi(gruppo, indice);
}

CellaColore* TForm1::cellaDi(int gruppo, int indice) const
{
    for (std::size_t n = 0; n < volterna::GruppiColori.size(); ++n)
        if (volterna::GruppiColori[n].numero == gruppo && indice >= 0 && indice < 10)
            return celle_[n][std::size_t(indice)];
    return nullptr;
}

QLabel* TForm1::etichettaValore(int pagina) const
{
    return pagina == 1 ? lblvalore1 : lblvalore2;
}

// ---- events -------------------------------------------------------------

bool TForm1::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
        // Only the first activation resets the window; later returns of the
        // focus (from the about box, a message box, another program) do not.
        if (esecuzioniFormActivate_ == 0) {
            ++esecuzioniFormActivate_;
            FormActivate();
        }
        break;
    case QEvent::LocaleChange:
        separatori_ = volterna::separatoriDiSistema();
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void TForm1::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Without a window manager nothing activates a new window; ask for it so
    // that the first activation comes on every desktop.
    if (!richiestaAttivazione_) {
        richiestaAttivazione_ = true;
        volterna::centraSulloSchermo(this);
        activateWindow();
    }
}

void TForm1::closeEvent(QCloseEvent* evento)
{
    // The main window: closing it ends the program.
    evento->accept();
    QCoreApplication::exit(0);
}

void TForm1::FormActivate()
{
    volterna::eseguiGestore([this] {
        lbltolleranza1->setText(QStringLiteral("Tolleranza:\nOro: 5%\nArgento: 10%"));
        lbltolleranza2->setText(QStringLiteral("Tolleranza:\nMarrone: 1%\nRosso: 2%\nVerde: 5%"));
        Calcolatori1.AzzeraCalcolatori();
        for (const volterna::GruppoColori& gruppo : volterna::GruppiColori)
            cellaDi(gruppo.numero, 0)->seleziona(true);
        lblvalore1->setText(daUtf8(Calcolatori1.CalcolaValore1(separatori_)));
        lblvalore2->setText(daUtf8(Calcolatori1.CalcolaValore2(separatori_)));
    });
}

void TForm1::spostaSegno(const volterna::GruppoColori& gruppo, int indice)
{
    // Each cell is set once, so a click on the marked cell changes nothing
    // and assistive technology hears only of the cells that really change.
    for (int i = 0; i < 10; ++i)
        cellaDi(gruppo.numero, i)->seleziona(i == indice);
}

void TForm1::cellaClick(const volterna::GruppoColori& gruppo, int indice)
{
    volterna::eseguiGestore([&] {
        spostaSegno(gruppo, indice);
        Calcolatori1.impostaStriscia(gruppo, indice);
        etichettaValore(gruppo.pagina)->setText(daUtf8(Calcolatori1.calcolaPagina(gruppo.pagina, separatori_)));
    });
}

void TForm1::Button1Click()
{
    // The loop ends once this handler has returned; nothing is asked.
    QCoreApplication::exit(0);
}

namespace {

volterna::CampiOhm campiDi(const QLineEdit* volt, const QLineEdit* ampere, const QLineEdit* ohm)
{
    volterna::CampiOhm campi;
    campi.volt = volt->text().toStdString();
    campi.ampere = ampere->text().toStdString();
    campi.ohm = ohm->text().toStdString();
    return campi;
}

// Writes an operation's result; a field the operation left alone keeps its
// text, cursor and undo history.
void scriviRisultato(QLineEdit* campo, const std::string& testo)
{
    const QString nuovo = daUtf8(testo);
    if (campo->text() != nuovo)
        campo->setText(nuovo);
}

}  // namespace

void TForm1::Button2Click()
{
    calcolaOhm(volterna::calcolaTensione, volttext, &volterna::CampiOhm::volt);
}

void TForm1::Button3Click()
{
    calcolaOhm(volterna::calcolaCorrente, amperetext, &volterna::CampiOhm::ampere);
}

void TForm1::Button4Click()
{
    calcolaOhm(volterna::calcolaResistenza, ohmtext, &volterna::CampiOhm::ohm);
}

void TForm1::calcolaOhm(OperazioneOhm operazione, QLineEdit* campo, std::string volterna::CampiOhm::*risultato)
{
    volterna::eseguiGestore([&] {
        volterna::CampiOhm campi = campiDi(volttext, amperetext, ohmtext);
        operazione(campi, separatori_, [this] { AvvisoNonNumerico(); });
        scriviRisultato(campo, campi.*risultato);
    });
}

void TForm1::AvvisoNonNumerico()
{
    QMessageBox avviso(QMessageBox::NoIcon, QStringLiteral("Attenzione!!"),
                       QStringLiteral("Attenzione, i valori immessi devono essere numerici."), QMessageBox::Ok,
                       this);
    avviso.setTextFormat(Qt::PlainText);
    avviso.exec();
}

void TForm1::Image1Click()
{
    if (!Form2)
        return;
    Form2->exec();
    // Back to the main window, as after any modal box; the first-activation
    // sequence does not run again.
    activateWindow();
}

// ---- key filter ---------------------------------------------------------

bool TForm1::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (oggetto == volttext)
            return volttextKeyPress(tasto);
        if (oggetto == amperetext)
            return amperetextKeyPress(tasto);
        if (oggetto == ohmtext)
            return ohmtextKeyPress(tasto);
    } else if (evento->type() == QEvent::InputMethod) {
        // Characters composed by an input method are typed characters too.
        auto* composto = static_cast<QInputMethodEvent*>(evento);
        auto* campo = qobject_cast<QLineEdit*>(oggetto);
        if (campo && (campo == volttext || campo == amperetext || campo == ohmtext) &&
            !composto->commitString().isEmpty()) {
            QString filtrato;
            for (char32_t c : composto->commitString().toUcs4())
                if (const char32_t f = volterna::filtraCarattere(c); f != 0)
                    filtrato.append(QString::fromUcs4(&f, 1));
            composto->setCommitString(filtrato, composto->replacementStart(), composto->replacementLength());
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

bool TForm1::volttextKeyPress(QKeyEvent* tasto)
{
    return filtraTasto(volttext, tasto);
}

bool TForm1::amperetextKeyPress(QKeyEvent* tasto)
{
    return filtraTasto(amperetext, tasto);
}

bool TForm1::ohmtextKeyPress(QKeyEvent* tasto)
{
    return filtraTasto(ohmtext, tasto);
}

// True when the key press has been dealt with here and must not reach the field.
bool TForm1::filtraTasto(QLineEdit* campo, QKeyEvent* tasto)
{
    // The field's own editing keys and shortcuts (arrows, Home/End, Delete,
    // selection, copy/cut/paste, undo, focus movement) are not characters.
    if (tasto->text().isEmpty())
        return false;
    if (tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (tasto->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    return filtraTestoDigitato(campo, tasto->text());
}

bool TForm1::filtraTestoDigitato(QLineEdit* campo, const QString& digitato)
{
    QString inserito;
    bool cambiato = false;
    for (char32_t c : digitato.toUcs4()) {
        const char32_t f = volterna::filtraCarattere(c);
        cambiato = cambiato || f != c;
        if (f != 0)
            inserito.append(QString::fromUcs4(&f, 1));
    }
    if (!cambiato)
        return false;  // digits, "," and backspace: the field handles them as usual
    if (!inserito.isEmpty())
        campo->insert(inserito);
    return true;
}
