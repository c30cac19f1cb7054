#include "Unit1.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "CellaColore.h"
#include "scrivania/CopiaValore.h"
#include "EtichettaCliccabile.h"
#include "Errori.h"
#include "accesso/FiltroTasti.h"
#include "accesso/MenuCampo.h"
#include "LeggeOhm.h"
#include "accesso/Modale.h"
#include "PaginaDifferita.h"
#include "DisegnoPagine.h"
#include "scrivania/Posizione.h"
#include "scrivania/SeparatoriRegionali.h"
#include "scrivania/StatoNormale.h"
#include "Unit2.h"

using volterna::CellaColore;
using volterna::EtichettaCliccabile;

volterna::Calcolatori Calcolatori1;
TForm1* Form1 = nullptr;

struct TForm1::CampoOhm {
    QLineEdit* PaginaOhm::*campo;
    std::string volterna::CampiOhm::*testo;
    bool (TForm1::*tastoPremuto)(QKeyEvent*);
};

const TForm1::CampoOhm TForm1::kCampiOhm[3] = {
    {&PaginaOhm::volttext, &volterna::CampiOhm::volt, &TForm1::volttextKeyPress},
    {&PaginaOhm::amperetext, &volterna::CampiOhm::ampere, &TForm1::amperetextKeyPress},
    {&PaginaOhm::ohmtext, &volterna::CampiOhm::ohm, &TForm1::ohmtextKeyPress},
};

namespace {

QString daUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

TForm1::TForm1(QWidget* genitore)
    : QWidget(genitore, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    disponiControlli();
    collegaEventi();
    separatori_ = volterna::separatoriDiSistema();
    // Fixed size: no maximising, no full screen, and whole on the screen
    // whatever the screens do.
    volterna::restaNormale(this);
    volterna::tieniSulloSchermo(this);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::collegaEventi()
{
    connect(Image1, &EtichettaCliccabile::clic, this, &TForm1::Image1Click);
    collegaPulsante(Button1, &TForm1::Button1Click);
    // F1 opens the about box as the help picture does; Ctrl+C copies the
    // value (in an Ohm's law field the field's own copy comes first).
    auto* aiuto = new QShortcut(QKeySequence(Qt::Key_F1), this);
    aiuto->setObjectName(QStringLiteral("scorciatoiaAiuto"));
    connect(aiuto, &QShortcut::activated, this, &TForm1::Image1Click);
    auto* copia = new QShortcut(QKeySequence::Copy, this);
    copia->setObjectName(QStringLiteral("scorciatoiaCopia"));
    connect(copia, &QShortcut::activated, this, &TForm1::copiaValore);
    for (const volterna::DisegnoPagina& pagina : volterna::DisegniDellePagine)
        if (this->*pagina.valore)
            collegaPaginaColori(pagina);
}

void TForm1::collegaPaginaColori(const volterna::DisegnoPagina& pagina)
{
    volterna::offriCopiaValore(this->*pagina.valore, [this, &pagina] { return valoreDaCopiare(pagina); });
    // The seventy colour cells share one handler: group and colour decide the rest.
    for (const volterna::GruppoColori& gruppo : pagina.calcolo->gruppi())
        for (CellaColore* c : celle_[std::size_t(&gruppo - volterna::GruppiColori.data())])
            connect(c, &EtichettaCliccabile::clic, this, [this, c] { cellaClick(c->gruppo(), c->colore().indice); });
}

void TForm1::collegaPagina3()
{
    const PaginaOhm& p = *pagina3_;
    collegaPulsante(p.Button2, &TForm1::Button2Click);
    collegaPulsante(p.Button3, &TForm1::Button3Click);
    collegaPulsante(p.Button4, &TForm1::Button4Click);
    for (const CampoOhm& c : kCampiOhm)
        (p.*c.campo)->installEventFilter(this);
}

void TForm1::collegaPulsante(QPushButton* pulsante, void (TForm1::*gestore)())
{
    // A press from assistive technology lands 100 ms after it was asked for
    // (the button shows itself pressed meanwhile): should a modal box hold
    // the window by then, it does nothing, as a click would.
    connect(pulsante, &QPushButton::clicked, this, [this, pulsante, gestore] {
        if (!volterna::bloccatoDaModale(pulsante))
            (this->*gestore)();
    });
}

CellaColore* TForm1::cellaDi(int gruppo, int indice) const
{
    for (std::size_t n = 0; n < volterna::GruppiColori.size(); ++n)
        if (volterna::GruppiColori[n].numero == gruppo && indice >= 0 && indice < 10)
            return celle_[n][std::size_t(indice)];
    return nullptr;
}

void TForm1::mostraValore(const volterna::DisegnoPagina& pagina)
{
    (this->*pagina.valore)
        ->setText(daUtf8(volterna::testoEtichettaValore(Calcolatori1.valore(*pagina.calcolo), separatori_)));
}

QString TForm1::valoreDaCopiare(const volterna::DisegnoPagina& pagina) const
{
    return daUtf8(volterna::testoResistenza(Calcolatori1.valore(*pagina.calcolo), separatori_));
}

// ---- events -------------------------------------------------------------

bool TForm1::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
        primaAttivazione();
        break;
    case QEvent::LocaleChange:
        separatori_ = volterna::separatoriDiSistema();
        // The values shown so far are written again with the new separators.
        if (esecuzioniFormActivate_ > 0)
            for (const volterna::DisegnoPagina& pagina : volterna::DisegniDellePagine)
                if (this->*pagina.valore)
                    mostraValore(pagina);
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void TForm1::setVisible(bool visibile)
{
    // Centred when first shown, before the window system has the window.
    if (visibile && !centrata_) {
        centrata_ = true;
        volterna::centraSulloSchermo(this);
    }
    QWidget::setVisible(visibile);
}

void TForm1::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Without a window manager nothing activates a new window; ask for it so
    // that the first activation comes on every desktop. Where a program may
    // not ask (Wayland), the compositor may activate the window late or never
    // (one without a keyboard): the first-activation sequence runs now, before
    // the window is on the screen and can take a click, and not again.
    if (!richiestaAttivazione_) {
        richiestaAttivazione_ = true;
        if (!volterna::chiediAttivazione(this))
            primaAttivazione();
    }
}

void TForm1::primaAttivazione()
{
    // Only the first activation resets the window; later returns of the
    // focus (from the about box, a message box, another program) do not.
    if (esecuzioniFormActivate_ == 0) {
        ++esecuzioniFormActivate_;
        FormActivate();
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
        Calcolatori1.AzzeraCalcolatori();
        for (const volterna::DisegnoPagina& pagina : volterna::DisegniDellePagine) {
            Calcolatori1.calcolaPagina(*pagina.calcolo);
            // A page not built yet gets it when it is (costruisciPaginaColori).
            if (this->*pagina.valore)
                azzeraPaginaColori(pagina);
        }
    });
}

void TForm1::azzeraPaginaColori(const volterna::DisegnoPagina& pagina)
{
    static const QString legende[] = {QStringLiteral("Tolleranza:\nOro: 5%\nArgento: 10%"),
                                      QStringLiteral("Tolleranza:\nMarrone: 1%\nRosso: 2%\nVerde: 5%")};
    (this->*pagina.legenda)->setText(legende[std::size_t(&pagina - volterna::DisegniDellePagine.data())]);
    for (const volterna::GruppoColori& gruppo : pagina.calcolo->gruppi())
        cellaDi(gruppo.numero, 0)->seleziona(true);
    mostraValore(pagina);
}

void TForm1::PulisciGruppo(const volterna::GruppoColori& gruppo, int segnata)
{
    // Each cell is set once, so a click on the marked cell changes nothing
    // and assistive technology hears only of the cells that really change.
    for (int i = 0; i < 10; ++i)
        cellaDi(gruppo.numero, i)->seleziona(i == segnata);
}

void TForm1::cellaClick(const volterna::GruppoColori& gruppo, int indice)
{
    volterna::eseguiGestore([&] {
        PulisciGruppo(gruppo, indice);
        Calcolatori1.impostaStriscia(gruppo, indice);
        const volterna::DisegnoPagina& pagina = volterna::disegnoDi(gruppo);
        Calcolatori1.calcolaPagina(*pagina.calcolo);
        mostraValore(pagina);
    });
}

void TForm1::Button1Click()
{
    // The loop ends once this handler has returned; nothing is asked.
    QCoreApplication::exit(0);
}

namespace {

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
    calcolaOhm(volterna::calcolaTensione, &PaginaOhm::volttext, &volterna::CampiOhm::volt);
}

void TForm1::Button3Click()
{
    calcolaOhm(volterna::calcolaCorrente, &PaginaOhm::amperetext, &volterna::CampiOhm::ampere);
}

void TForm1::Button4Click()
{
    calcolaOhm(volterna::calcolaResistenza, &PaginaOhm::ohmtext, &volterna::CampiOhm::ohm);
}

void TForm1::calcolaOhm(OperazioneOhm operazione, QLineEdit* PaginaOhm::*campo,
                        std::string volterna::CampiOhm::*risultato)
{
    volterna::eseguiGestore([&] {
        const PaginaOhm& p = pagina3();
        volterna::CampiOhm campi;
        for (const CampoOhm& c : kCampiOhm)
            campi.*c.testo = (p.*c.campo)->text().toStdString();
        operazione(campi, separatori_, [this] { AvvisoNonNumerico(); });
        scriviRisultato(p.*campo, campi.*risultato);
    });
}

void TForm1::AvvisoNonNumerico()
{
    QMessageBox avviso(QMessageBox::NoIcon, QStringLiteral("Attenzione!!"),
                       QStringLiteral("Attenzione, i valori immessi devono essere numerici."), QMessageBox::Ok,
                       this);
    avviso.setTextFormat(Qt::PlainText);
    avviso.exec();
    // Back to the main window, as after the about box.
    volterna::chiediAttivazione(this);
}

void TForm1::copiaValore()
{
    for (const volterna::DisegnoPagina& pagina : volterna::DisegniDellePagine)
        if (PageControl1->currentWidget() == this->*pagina.scheda)
            volterna::copiaNegliAppunti(valoreDaCopiare(pagina));
}

TForm2& TForm1::informazioni()
{
    if (!informazioni_) {
        informazioni_ = new TForm2(this);
        Form2 = informazioni_;
    }
    return *informazioni_;
}

void TForm1::Image1Click()
{
    informazioni().exec();
    // Back to the main window, as after any modal box; the first-activation
    // sequence does not run again.
    volterna::chiediAttivazione(this);
}

// ---- key filter ---------------------------------------------------------

bool TForm1::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (pagina3_)
        for (const CampoOhm& c : kCampiOhm) {
            QLineEdit* campo = (*pagina3_).*c.campo;
            if (oggetto != campo)
                continue;
            if (evento->type() == QEvent::KeyPress)
                return (this->*c.tastoPremuto)(static_cast<QKeyEvent*>(evento));
            // Qt's edit menu, each entry with its key.
            if (evento->type() == QEvent::ContextMenu) {
                volterna::apriMenuCampo(campo, static_cast<QContextMenuEvent*>(evento)->globalPos());
                return true;
            }
            // Characters composed by an input method are typed characters too.
            if (evento->type() == QEvent::InputMethod)
                volterna::filtraComposizione(static_cast<QInputMethodEvent*>(evento),
                                             volterna::carattereDecimale(separatori_));
        }
    return QWidget::eventFilter(oggetto, evento);
}

bool TForm1::volttextKeyPress(QKeyEvent* tasto)
{
    return filtraTastoOhm(pagina3_->volttext, tasto);
}

bool TForm1::amperetextKeyPress(QKeyEvent* tasto)
{
    return filtraTastoOhm(pagina3_->amperetext, tasto);
}

bool TForm1::ohmtextKeyPress(QKeyEvent* tasto)
{
    return filtraTastoOhm(pagina3_->ohmtext, tasto);
}

bool TForm1::filtraTastoOhm(QLineEdit* campo, QKeyEvent* tasto)
{
    return volterna::filtraTasto(campo, tasto, volterna::carattereDecimale(separatori_));
}
