#include "Forma.h"

#include <QImage>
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
    // The shape is drawn one pixel per logical pixel and then enlarged block
    // by block. Drawn straight at a device pixel ratio of 2, the 1-pixel
    // outline would come out one device pixel thick on the left and top, two
    // on the right and bottom, with the last device column left unpainted;
    // enlarged, it is as thick as its logical pixel on every side and the
    // rounded corners keep their steps.
    QImage disegno(size(), QImage::Format_ARGB32_Premultiplied);
    disegno.fill(Qt::transparent);
    {
        QPainter p(&disegno);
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
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(rect(), disegno);
}

}  // namespace volterna
