// A band group from the keyboard. Its ten colour cells are one stop of the
// Tab chain, like a group of radio buttons: the marked cell takes the focus,
// from the keyboard only (a mouse click never moves it), and the arrows move
// the mark within the group.
//
//   Left, Right   the colour before or after, along a row of five
//   Up, Down      the same column in the other row
//   Home, End     black (0), white (9)
//   Space, Enter  selects the focused cell
//
// Moving the focus is a click on the cell it reaches: the cell's `clic`, so
// the mark and the value label change exactly as for the mouse. When the mark
// moves while the group holds the focus (from the mouse, too), the focus goes
// with it. Whatever moves the mark moves the group's focus stop too, so the
// focus never lands on a cell without the mark.
#pragma once

#include <QObject>

#include <array>
#include <span>

class QWidget;

namespace volterna {

class CellaColore;

class BandaColori : public QObject {
    Q_OBJECT
public:
    // The ten cells of one group, in colour order; the band is their parent's child.
    explicit BandaColori(const std::array<CellaColore*, 10>& celle);

    // Lays the Tab chain: `prima`, each band in the order given, then `dopo`.
    static void mettiInCatena(QWidget* prima, std::span<BandaColori* const> bande, QWidget* dopo);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The mark has come to or gone from `cella`.
    void segnoCambiato(CellaColore* cella, bool selezionata);
    // Only the marked cell is a stop of the Tab chain, and the others pass
    // the focus on to it.
    void aggiornaFermata();
    // The colour the key leads to from colour `da`, or -1 for a key of no
    // meaning here.
    static int destinazione(int da, int tasto);

    std::array<CellaColore*, 10> celle_;
    // The cell that takes the group's focus: the marked one.
    CellaColore* fermata_ = nullptr;
};

}  // namespace volterna
