// A label that reports a click: the colour cells and the help picture.
#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>

namespace volterna {

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(QWidget* genitore = nullptr);

    // Shows `figura` stretched to `dimensione` logical pixels without
    // smoothing. The copy on screen is scaled from `figura` straight to the
    // screen's device pixels, so that on a high-density screen each source
    // pixel stays a sharp block instead of being enlarged twice and blurred.
    void impostaFigura(const QImage& figura, QSize dimensione);

    // A click that does not come from the mouse (assistive technology). It is
    // reported once control is back in the event loop, so that whatever it
    // opens, such as a modal box, never runs inside the caller; should a
    // modal box hold the label's window by then, it does nothing, as a click
    // would.
    void premi();

    // A click from the keyboard: reported at once, as a mouse click is.
    void clicca();

signals:
    // A left-button press and release, both over the label, premi() or clicca().
    void clic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    // Sets the label's pixmap: figura_ scaled for the current device pixel ratio.
    void aggiornaFigura();

    bool premuto_ = false;
    QImage figura_;
    QSize dimensioneFigura_;
};

}  // namespace volterna
