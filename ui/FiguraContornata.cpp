#include "FiguraContornata.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace volterna {

FiguraContornata::FiguraContornata(Tipo tipo, const QColor& riempimento, QWidget* genitore)
    : QFrame(genitore), tipo_(tipo), riempimento_(riempimento)
{
    setFocusPolicy(Qt::NoFocus);
}

FiguraContornata::FiguraContornata(Tipo tipo, const QColor& riempimento, QWidget* genitore, const char* nome,
                                   QRect posto)
    : FiguraContornata(tipo, riempimento, genitore)
{
    setObjectName(QString::fromLatin1(nome));
    setGeometry(posto);
}

int FiguraContornata::diametroAngolo() const
{
    return std::min(width(), height()) / 4;
}

// The outline is drawn edge by edge, bottom, right, left, top, each a strip
// one pixel wide over its side, smoothed at fractional scale factors; a
// rounded body's straight strips stop where its corners begin, and each
// corner is drawn as two 45-degree arcs, one with each neighbouring edge.
// The fill goes under all of it: the whole rectangle, or for a rounded body
// the rounded rectangle through the middle of the outline.
void FiguraContornata::paintEvent(QPaintEvent*)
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

    // Each edge as a strip, then (on a rounded body) the two 45-degree arcs
    // of the corners it has just reached, in the order the style draws them.
    const qreal s = arrotondato ? r : 0;
    const qreal d = 2 * s - 1;  // a corner ellipse's diameter, through the middle of the outline
    const QRectF altoSinistra(0.5, 0.5, d, d);
    const QRectF altoDestra(l - 2 * s + 0.5, 0.5, d, d);
    const QRectF bassoSinistra(0.5, a - 2 * s + 0.5, d, d);
    const QRectF bassoDestra(l - 2 * s + 0.5, a - 2 * s + 0.5, d, d);
    struct Arco {
        QRectF angolo;
        int inizio, ampiezza;  // degrees, counter-clockwise
    };
    struct Lato {
        QRectF striscia;
        Arco archi[2];
    };
    const Lato lati[] = {
        {QRectF(s, a - 1, l - 2 * s, 1), {{bassoSinistra, 270, -45}, {bassoDestra, 270, 45}}},
        {QRectF(l - 1, s, 1, a - 2 * s), {{altoDestra, 45, -45}, {bassoDestra, 315, 45}}},
        {QRectF(0, s, 1, a - 2 * s), {{altoSinistra, 135, 45}, {bassoSinistra, 180, 45}}},
        {QRectF(s, 0, l - 2 * s, 1), {{altoSinistra, 135, -45}, {altoDestra, 45, 45}}},
    };
    p.setRenderHint(QPainter::Antialiasing);
    const QPen tratto(Qt::black, 1, Qt::SolidLine, Qt::SquareCap);
    for (const Lato& lato : lati) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(lato.striscia);
        if (!arrotondato)
            continue;
        p.setPen(tratto);
        p.setBrush(Qt::NoBrush);
        for (const Arco& arco : lato.archi)
            p.drawArc(arco.angolo, arco.inizio * 16, arco.ampiezza * 16);
    }
}

}  // namespace volterna
