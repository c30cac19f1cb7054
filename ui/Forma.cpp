#include "Forma.h"

#include <QPainter>

#include <algorithm>

namespace volterna {

Forma::Forma(Tipo tipo, const QColor& riempimento, QWidget* genitore)
    : QWidget(genitore), tipo_(tipo), riempimento_(riempimento)
{
    setFocusPolicy(Qt::NoFocus);
}

int Forma::diametroAngolo() const
{
    return std::min(width(), height()) / 4;
}

void Forma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(riempimento_);
    // With a 1-pixel pen the outline covers the outermost pixels of the widget.
    const QRect contorno = rect().adjusted(0, 0, -1, -1);
    if (tipo_ == Tipo::RettangoloArrotondato) {
        const qreal raggio = diametroAngolo() / 2.0;
        p.drawRoundedRect(contorno, raggio, raggio);
    } else {
        p.drawRect(contorno);
    }
}

}  // namespace volterna
