// What the GUI tests share: the application object as the program sets it up,
// the two real windows, clicks and keys that travel the user's path through
// the window system, and an answerer for modal boxes.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

#include "Avvio.h"

class QLineEdit;
class QMenu;
class QTabWidget;

namespace prova {

// main() of a GUI test: the program's application object, name, title and
// look, then the test object's functions.
int eseguiProve(int argc, char** argv, QObject& prove);

// Builds the pages under `dove` whose controls are built when first wanted
// (PaginaDifferita), as the program builds them; false if there was none.
bool preparaPagine(const QObject* dove);

// The child of `dove` named `nome`, building the pages not yet built if it is
// on none of the others; throws when there is none, so that a renamed
// control fails the test instead of crashing it.
template <typename T = QWidget>
T* trova(const QObject* dove, const QString& nome)
{
    T* w = dove->findChild<T*>(nome);
    if (!w && preparaPagine(dove))
        w = dove->findChild<T*>(nome);
    if (!w)
        throw std::runtime_error("no control named " + nome.toStdString());
    return w;
}

// The windows of the program, created as at start-up; the main window is
// shown and the call returns once it has been activated.
class Finestre {
public:
    Finestre();
    TForm1& f1() { return finestre_->principale(); }
    TForm2& f2() { return finestre_->informazioni(); }
    bool attivata() const { return attivata_; }

private:
    std::unique_ptr<volterna::Finestre> finestre_;
    bool attivata_ = false;
};

// A left click in the middle of `w`, delivered to its window as the window
// system would (so a window blocked by a modal box does not get it).
void clic(QWidget* w);

// Brings a page of the main window to the front by clicking its tab.
void mostraPagina(TForm1& f, int indice);
// Clicks the tab of the page that holds `controllo`.
void mostraPaginaDi(TForm1& f, QWidget* controllo);

// The three fields of the Ohm's law page.
struct CampiOhm {
    QLineEdit* volt;
    QLineEdit* ampere;
    QLineEdit* ohm;
};

// Brings the Ohm's law page to the front and returns its fields.
CampiOhm apriPaginaOhm(TForm1& f);

// Empties a field and types `testo` into it key by key.
void digita(QWidget* campo, const QString& testo);

// Keys sent to a window as the window system would send them: they go to the
// window's focus widget, and not at all when a modal box blocks the window.
void tasto(QWidget* finestra, Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);

// The colour cell `c<gruppo><indice>`: cella(f, 13, 4) is c134.
QLabel* cella(TForm1& f, int gruppo, int indice);

// Whether the desktop gives colours of its own (a dark or high-contrast
// scheme, say) rather than leaving the program its own look.
bool coloriDelDesktop();

// The colour index of each of the seven groups' marked cell, in group order,
// e.g. {4, 7, 2, 0, 0, 0, 0}: -1 for a group with no mark, -2 for more than one.
QList<int> segni(TForm1& f);

// What segni() gives once the cells named ("c114") have been clicked, in
// that order, after the start: every other group on black.
QList<int> segniDopo(const QStringList& celle = {});

// What a modal box must leave alone in the main window: the page, both value
// labels, then each Ohm's law field's text, cursor position and selection
// (volt, ampere, ohm), then each band group's mark as segni() gives it.
QStringList statoPrincipale(TForm1& f);

// What a message box showed.
struct BoxVisto {
    QString titolo;
    QString testo;
    QMessageBox::Icon icona;
    bool pixmapIcona;
    QStringList pulsanti;
};

// While it lives, answers every message box that opens modally by clicking
// its first button, after noting what it showed.
class RispondiAiBox : public QObject {
public:
    RispondiAiBox();
    QList<BoxVisto> visti;

private:
    void controlla();
    QTimer sonda_;
};

// Runs `azione` once on the window `aperta` returns (nullptr while there is
// none) as soon as `innesco` has opened it: inside its modal loop for a box,
// or up to two seconds after `innesco` for a popup that opens later. Then
// closes the window if it is still open, so that a failing test never hangs
// in its loop. Returns false if none opened.
bool dentroAperta(const std::function<QWidget*()>& aperta, const std::function<void()>& innesco,
                  const std::function<void(QWidget*)>& azione);

// dentroAperta() for the modal window `finestra`.
bool dentroModale(QWidget* finestra, const std::function<void()>& innesco,
                  const std::function<void()>& azione);

// dentroAperta() for the first message box that `innesco` opens.
bool dentroBox(const std::function<void()>& innesco, const std::function<void(QMessageBox*)>& azione);

// dentroAperta() for the popup menu that `innesco` opens.
bool dentroMenu(const std::function<void()>& innesco, const std::function<void(QMenu*)>& azione);

// Returns once whatever a screen reader asked before the call has had its
// effect, so that a test can then see that it had none: a button pressed
// from assistive technology clicks 100 ms later, from a timer, and a press on
// a cell or the help picture comes from the event loop; a button of the
// test's own, pressed the same way now, clicks after both. False if it never
// clicked.
bool dopoLeRichiesteInCorso();

// Returns once the window system has delivered what it had sent the program
// before the call: a small window of the test's own, shown over `finestra`
// without taking the focus, is exposed only after that. False if it never
// was.
bool dopoGliEventiInCorso(QWidget* finestra);

// What the window shows in the rectangle of `w` (siblings drawn over it
// included), in the coordinates of `w`.
QImage vista(QWidget* w);

// The help picture, top row first: "." silver, "#" black, "Y" yellow, "o" olive.
extern const char* const kAiuto[16];

// The colour of a character of kAiuto.
QColor coloreAiuto(char c);

}  // namespace prova
