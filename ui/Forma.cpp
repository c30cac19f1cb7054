#include "Forma.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace volterna {

namespace {

// A 45-degree stretch of the outline of a rounded corner: `angolo` is the
// corner's ellipse, `inizio` and `ampiezza` in degrees (counter-clockwise).
void arcoAngolo(QPainter& p, const QRectF& angolo, int inizio, int ampiezza)
{
    p.drawArc(angolo, inizio * 16, ampiezza * 16);
}

}  // namespace

Forma::Forma(Tipo tipo, const QColor& riempimento, QWidget* genitore)
    : QFrame(genitore), tipo_(tipo), riempimento_(riempimento)
{
    setFocusPolicy(Qt::NoFocus);
}

int Forma::diametroAngolo() const
{
    return std::min(width(), height()) / 4;
}

// The outline is drawn edge by edge, bottom, right, left, top, each a strip
// one pixel wide over its side, smoothed at fractional scale factors; a
// rounded body's straight strips stop where its corners begin, and each
// corner is drawn as two 45-degree arcs, one with each neighbouring edge.
// The fill goes under all of it: the whole rectangle, or for a rounded body
// the rounded rectangle through the middle of the outline.
void Forma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal l = width();
    const qreal a = height();
    const int r = tipo_ == Tipo::RettangoloArrotondato ? diametroAngolo() / 2 : 0;
    // Corners that would not fit are left square.
    const bool arrotondato = r > 0 && 2 * r <= width() && 2 * r <= height();

    if (!arrotondato) {
        p.fillRect(rect(), riempimento_);
    } else {
        QPainterPath sagoma;
        sagoma.addRoundedRect(QRectF(0.5, 0.5, l - 1, a - 1), r - 0.5, r - 0.5);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(sagoma, riempimento_);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const qreal s = arrotondato ? r : 0;
    p.drawRect(QRectF(s, a - 1, l - 2 * s, 1));  // bottom
    if (arrotondato) {
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
    }
    const qreal d = 2 * s - 1;  // a corner ellipse's diameter, through the middle of the outline
    const QRectF altoSinistra(0.5, 0.5, d, d);
    const QRectF altoDestra(l - 2 * s + 0.5, 0.5, d, d);
    const QRectF bassoSinistra(0.5, a - 2 * s + 0.5, d, d);
    const QRectF bassoDestra(l - 2 * s + 0.5, a - 2 * s + 0.5, d, d);
    if (arrotondato) {
        arcoAngolo(p, bassoSinistra, 270, -45);
        arcoAngolo(p, bassoDestra, 270, 45);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
    }
    p.drawRect(QRectF(l - 1, s, 1, a - 2 * s));  // right
    if (arrotondato) {
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        arcoAngolo(p, altoDestra, 45, -45);
        arcoAngolo(p, bassoDestra, 315, 45);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
    }
    p.drawRect(QRectF(0, s, 1, a - 2 * s));  // left
    if (arrotondato) {
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        arcoAngolo(p, altoSinistra, 135, 45);
        arcoAngolo(p, bassoSinistra, 180, 45);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
    }
    p.drawRect(QRectF(s, 0, l - 2 * s, 1));  // top
    if (arrotondato) {
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        arcoAngolo(p, altoSinistra, 135, -45);
        arcoAngolo(p, altoDestra, 45, 45);
    }
}

}  // namespace volterna
