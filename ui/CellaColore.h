// A colour cell of the main window: one colour of the scale in one band
// group. The selected cell of a group carries the "*" mark.
#pragma once

#include "EtichettaCliccabile.h"
#include "CalcolatoriPagine.h"

namespace volterna {

class CellaColore : public EtichettaCliccabile {
    Q_OBJECT
public:
    // Named c<group><colour>, with the tooltip and the accessible name taken
    // from the colour table.
    CellaColore(const GruppoColori& gruppo, const Colore& colore, QWidget* genitore = nullptr);

    const GruppoColori& gruppo() const { return gruppo_; }
    const Colore& colore() const { return colore_; }

    // Whether the cell shows the "*" mark.
    bool selezionata() const;
    // Shows or removes the mark, and tells assistive technology when that
    // changes the cell's checked state.
    void seleziona(bool selezionata);

    // Whether the keyboard focus is on this very cell. QWidget::hasFocus()
    // also answers yes for the cells that pass their focus on to the marked
    // one (BandaColori.h).
    bool haIlFuoco() const;

    // The part of the cell, from its top left corner, that the cells to the
    // right and below leave uncovered (they overlap this one by a pixel or
    // two). The focus mark is drawn along its edges.
    void impostaParteScoperta(QSize parte) { parteScoperta_ = parte; }

signals:
    // The mark has come (true) or gone (false).
    void segnoCambiato(bool selezionata);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    // By how many pixels the ink of the "*", set at the top of the cell as a
    // label sets it, reaches past the cell's bottom (zero or less: none).
    // Measured once for each font, size and pixel ratio the cell is painted
    // with: a mark's repaint then costs what a label's does.
    int sporgenzaDelSegno() const;
    int misuraSporgenza() const;

    const GruppoColori& gruppo_;
    const Colore& colore_;
    QSize parteScoperta_;
    struct Sporgenza {
        QString carattere;  // QFont::key()
        QSize lato;
        qreal scala = 0;
        int pixel = 0;
    };
    mutable Sporgenza sporgenza_;
};

}  // namespace volterna
