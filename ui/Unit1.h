// The main window: the two colour-code pages, the Ohm's law page, the help
// picture and the exit button.
#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>

#include "Calcolatori.h"
#include "LeggeOhm.h"
#include "CalcolatoriPagine.h"
#include "TestoDecimale.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TForm2;

namespace volterna {
class BandaColori;
class CellaColore;
class EtichettaCliccabile;
class FiguraContornata;
class PaginaDifferita;
struct DisegnoPagina;
}  // namespace volterna

// The band values of both calculators; they live for the whole run.
extern volterna::Calcolatori Calcolatori1;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* genitore = nullptr);
    ~TForm1() override;

    // The about box, built the first time it is needed (the help picture,
    // F1, a screen reader's press): few runs ever open it. It is this
    // window's child, and the global Form2 from then on.
    TForm2& informazioni();

    // How many times the first-activation sequence has run (0 or 1).
    int esecuzioniFormActivate() const { return esecuzioniFormActivate_; }

    // Controls on the window.
    volterna::EtichettaCliccabile* Image1;
    QTabWidget* PageControl1;
    QPushButton* Button1;

    // "Resistenza a 3 colori"
    QWidget* TabSheet1;
    QLabel* lblvalore1;
    volterna::FiguraContornata *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    QLabel* lbltolleranza1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;

    // "Resistenza a 4 colori". The page is there from the start; its controls
    // (null until then) are built the first time it is shown, a screen reader
    // asks for them, or cella() is asked for one of its cells.
    QWidget* TabSheet2;
    QLabel* lbltolleranza2 = nullptr;
    QLabel* lblvalore2 = nullptr;
    volterna::FiguraContornata *Shape10 = nullptr, *Shape6 = nullptr, *Shape7 = nullptr, *Shape8 = nullptr,
                               *Shape9 = nullptr, *Shape11 = nullptr;
    QGroupBox *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;

    // "Legge di Ohm". The page is there from the start; its controls are
    // built the first time it is shown, a screen reader asks for them, or
    // pagina3() is called.
    volterna::PaginaDifferita* TabSheet3;
    struct PaginaOhm {
        QLabel *Label1, *Label2, *StaticText1;
        QLineEdit *volttext, *amperetext, *ohmtext;
        QPushButton *Button2, *Button3, *Button4;
    };
    // The controls of "Legge di Ohm", built first if they are not yet.
    const PaginaOhm& pagina3();

public slots:
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Image1Click();
    // The key presses of the three Ohm's law fields, alike: the key filter
    // (FiltroTasti.h). True when the key must not reach the field.
    bool volttextKeyPress(QKeyEvent* tasto);
    bool amperetextKeyPress(QKeyEvent* tasto);
    bool ohmtextKeyPress(QKeyEvent* tasto);
    // Ctrl+C: the value of the page in front, when it has one, goes to the clipboard.
    void copiaValore();

    // Shown centred on the screen, frame included.
    void setVisible(bool visibile) override;

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The layout (Unit1Disposizione.cpp): every control in its place.
    void disponiControlli();
    // A colour-code page from its description: the page in front at start-up
    // with its controls, the other one empty (PaginaDifferita), filled by
    // costruisciPaginaColori() when first wanted.
    void creaDisegnoPagina(const volterna::DisegnoPagina& pagina);
    void riempiPaginaColori(const volterna::DisegnoPagina& pagina);
    void costruisciPaginaColori(const volterna::DisegnoPagina& pagina);
    // What the first activation sets on a colour-code page whose controls
    // are built: the legend, the first colour of each band marked, the value.
    void azzeraPaginaColori(const volterna::DisegnoPagina& pagina);
    void creaCelle(std::size_t gruppo, QGroupBox* scatola, const volterna::DisegnoPagina& pagina);
    // The "Legge di Ohm" page, empty; costruisciPagina3() fills it.
    void creaPagina3();
    void costruisciPagina3();
    // The Tab chain: the tabs, the visible page's band groups (one stop
    // each, in band order) or, once built, the Ohm's law fields and buttons,
    // then "Esci".
    void concatenaTab();
    // The controls' events to their handlers; those of "Legge di Ohm" once
    // it is built.
    void collegaEventi();
    void collegaPaginaColori(const volterna::DisegnoPagina& pagina);
    void collegaPagina3();
    // A button's click to its handler, unless a modal box holds the window.
    void collegaPulsante(QPushButton* pulsante, void (TForm1::*gestore)());

    // The click of any colour cell: group and colour index decide the rest.
    void cellaClick(const volterna::GruppoColori& gruppo, int indice);
    // Empties the captions of the group's ten cells, in colour order; the
    // cell of colour `segnata` (the one clicked) takes the "*" in its turn
    // instead, so each cell is set once.
    void PulisciGruppo(const volterna::GruppoColori& gruppo, int segnata = -1);
    // Writes the value label of a colour-code page from its calculator's
    // last value, with the regional separators.
    void mostraValore(const volterna::DisegnoPagina& pagina);
    // That value with its unit, as the clipboard takes it ("4,70 Kohm").
    QString valoreDaCopiare(const volterna::DisegnoPagina& pagina) const;
    volterna::CellaColore* cellaDi(int gruppo, int indice) const;

    // The key filter the three fields' key handlers share.
    bool filtraTastoOhm(QLineEdit* campo, QKeyEvent* tasto);

    // The click of a button of the Ohm's law page: runs `operazione` on the
    // three field texts and writes back the one field it computes.
    using OperazioneOhm = void (*)(volterna::CampiOhm&, const volterna::Separatori&,
                                   const volterna::MostraAvviso&);
    void calcolaOhm(OperazioneOhm operazione, QLineEdit* PaginaOhm::*campo,
                    std::string volterna::CampiOhm::*risultato);
    // The three fields in page order, each with its text for the
    // operations and its key handler: the one list of them.
    struct CampoOhm;
    static const CampoOhm kCampiOhm[3];

    // The "not numeric" warning box, modal to this window.
    void AvvisoNonNumerico();

    // Runs FormActivate the first time it is called.
    void primaAttivazione();

    volterna::Separatori separatori_;
    std::array<std::array<volterna::CellaColore*, 10>, volterna::GruppiColori.size()> celle_{};
    // Each group's keyboard behaviour (BandaColori.h).
    std::array<volterna::BandaColori*, volterna::GruppiColori.size()> bande_{};
    int esecuzioniFormActivate_ = 0;
    bool richiestaAttivazione_ = false;
    bool centrata_ = false;
    TForm2* informazioni_ = nullptr;
    std::optional<PaginaOhm> pagina3_;
};

// The main window, created first at start-up.
extern TForm1* Form1;
