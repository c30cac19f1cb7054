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
class QTabWidget;

namespace prova {

// main() of a GUI test: the program's application object, name, title and
// look, then the test object's functions.
int eseguiProve(int argc, char** argv, QObject& prove);

// The child of `dove` named `nome`; throws when there is none, so that a
// renamed control fails the test instead of crashing it.
template <typename T = QWidget>
T* trova(const QObject* dove, const QString& nome)
{
    T* w = dove->findChild<T*>(nome);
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

// The colour index of each of the seven groups' marked cell, in group order,
// e.g. {0, 0, 0, 0, 0, 0, 0}: -1 for a group with no mark, -2 for more than one.
QList<int> segni(TForm1& f);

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

// Runs `azione` once inside the modal loop of `finestra` as soon as it is the
// active modal widget, then makes sure the window is closed, so that a
// failing test never hangs in the loop. Returns false if the window never
// became modal while `innesco` ran.
bool dentroModale(QWidget* finestra, const std::function<void()>& innesco,
                  const std::function<void()>& azione);

// Runs `azione` inside the first message box that `innesco` opens, then
// closes the box; returns false if none opened.
bool dentroBox(const std::function<void()>& innesco, const std::function<void(QMessageBox*)>& azione);

// What the window shows in the rectangle of `w` (siblings drawn over it
// included), in the coordinates of `w`.
QImage vista(QWidget* w);

// The help picture, top row first: "." silver, "#" black, "Y" yellow, "o" olive.
extern const char* const kAiuto[16];

// The colour of a character of kAiuto.
QColor coloreAiuto(char c);

}  // namespace prova
