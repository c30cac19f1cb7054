// A filled shape with a 1-pixel black outline: the colour bands and resistor
// bodies of the main window and the frame of the about box. It paints itself
// (no style sheet), with the outline one logical pixel thick at any scale
// factor.
#pragma once

#include <QColor>
#include <QFrame>
#include <QRect>

namespace volterna {

class FiguraContornata : public QFrame {
    Q_OBJECT
public:
    enum class Tipo { Rettangolo, RettangoloArrotondato };

    FiguraContornata(Tipo tipo, const QColor& riempimento, QWidget* genitore = nullptr);
    // Named `nome` (its object name) and placed at `posto` on `genitore`, as
    // the layouts build them.
    FiguraContornata(Tipo tipo, const QColor& riempimento, QWidget* genitore, const char* nome, QRect posto);

    // Corner ellipse of a rounded rectangle: a quarter of the smaller side
    // wide and high (12 for a 177 x 49 body), so its radius is half of that.
    int diametroAngolo() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Tipo tipo_;
    QColor riempimento_;
};

}  // namespace volterna
