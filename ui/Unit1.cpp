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
#include "PagineColori.h"
#include "scrivania/Posizione.h"
#include "scrivania/SeparatoriRegionali.h"
#include "scrivania/StatoNormale.h"
#include "Unit2.h"

using volterna::CellaColore;
using volterna::EtichettaCliccabile;

volterna::Calcolatori Calcolatori1;
TForm1* Form1 = nullptr;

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
    for (const volterna::PaginaColori& pagina : volterna::PagineColori)
        volterna::offriCopiaValore(this->*pagina.valore, [this, &pagina] { return valoreDaCopiare(pagina); });
    // The seventy colour cells share one handler: group and colour decide the rest.
    for (const auto& celleGruppo : celle_)
        for (CellaColore* c : celleGruppo)
            connect(c, &EtichettaCliccabile::clic, this, [this, c] { cellaClick(c->gruppo(), c->colore().indice); });
}

void TForm1::collegaPagina3()
{
    const PaginaOhm& p = *pagina3_;
    collegaPulsante(p.Button2, &TForm1::Button2Click);
    collegaPulsante(p.Button3, &TForm1::Button3Click);
    collegaPulsante(p.Button4, &TForm1::Button4Click);
    for (QLineEdit* campo : {p.volttext, p.amperetext, p.ohmtext})
        campo->installEventFilter(this);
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

void TForm1::mostraValore(const volterna::PaginaColori& pagina)
{
    (this->*pagina.valore)
        ->setText(daUtf8(volterna::testoEtichettaValore(Calcolatori1.valore(*pagina.calcolo), separatori_)));
}

QString TForm1::valoreDaCopiare(const volterna::PaginaColori& pagina) const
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
            for (const volterna::PaginaColori& pagina : volterna::PagineColori)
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
        lbltolleranza1->setText(QStringLiteral("Tolleranza:\nOro: 5%\nArgento: 10%"));
        lbltolleranza2->setText(QStringLiteral("Tolleranza:\nMarrone: 1%\nRosso: 2%\nVerde: 5%"));
        Calcolatori1.AzzeraCalcolatori();
        for (const volterna::GruppoColori& gruppo : volterna::GruppiColori)
            cellaDi(gruppo.numero, 0)->seleziona(true);
        for (const volterna::PaginaColori& pagina : volterna::PagineColori) {
            Calcolatori1.calcolaPagina(*pagina.calcolo);
            mostraValore(pagina);
        }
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
        const volterna::PaginaColori& pagina = volterna::paginaColoriDi(gruppo);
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
        volterna::CampiOhm campi = campiDi(p.volttext, p.amperetext, p.ohmtext);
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
    for (const volterna::PaginaColori& pagina : volterna::PagineColori)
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

QLineEdit* TForm1::campoOhmDa(QObject* oggetto) const
{
    if (!pagina3_)
        return nullptr;
    for (QLineEdit* campo : {pagina3_->volttext, pagina3_->amperetext, pagina3_->ohmtext})
        if (oggetto == campo)
            return campo;
    return nullptr;
}

bool TForm1::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (QLineEdit* campo = campoOhmDa(oggetto)) {
        if (evento->type() == QEvent::KeyPress)
            return campoOhmKeyPress(campo, static_cast<QKeyEvent*>(evento));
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

bool TForm1::campoOhmKeyPress(QLineEdit* campo, QKeyEvent* tasto)
{
    return volterna::filtraTasto(campo, tasto, volterna::carattereDecimale(separatori_));
}
