#include "FiguraContornata.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace volterna {

namespace {

// A quarter of an ellipse as one cubic Bézier curve: the inner control points
// lie on the tangents at its ends, this fraction of the semi-axis away (the
// usual 4/3 (√2 - 1), rounded as painters round it).
constexpr qreal kKappa = 0.5522847498;

// The parameter of that curve at 45 degrees: where, in the frame of the unit
// circle, its abscissa is cos 45°. Found by halving, when compiled.
constexpr qreal parametroA45Gradi()
{
    constexpr qreal coseno45 = 0.70710678118654752440;
    qreal basso = 0, alto = 1;
    for (int i = 0; i < 100; ++i) {
        const qreal t = (basso + alto) / 2, u = 1 - t;
        const qreal x = u * u * u + 3 * u * u * t + 3 * u * t * t * kKappa;
        (x > coseno45 ? basso : alto) = t;
    }
    return (basso + alto) / 2;
}
constexpr qreal kT45 = parametroA45Gradi();

// The semi-axis of the ellipse inscribed in `r` that points at `gradi`
// (a multiple of 90, counter-clockwise from three o'clock; y grows down).
QPointF semiasse(const QRectF& r, int gradi)
{
    switch ((gradi % 360 + 360) % 360) {
    case 0: return {r.width() / 2, 0};
    case 90: return {0, -r.height() / 2};
    case 180: return {-r.width() / 2, 0};
    default: return {0, r.height() / 2};
    }
}

QPointF tra(const QPointF& a, const QPointF& b, qreal t)
{
    return a + (b - a) * t;
}

// A 45-degree arc of the ellipse inscribed in `r`, from `inizio` over
// `ampiezza` (±45, degrees counter-clockwise), one end on an axis: the half
// of its quarter's curve on that side, cut where the curve is at 45 degrees
// (de Casteljau). No sine or cosine is taken.
QPainterPath arco45(const QRectF& r, int inizio, int ampiezza)
{
    const int fine = inizio + ampiezza;
    const int primo = std::min(inizio, fine), ultimo = std::max(inizio, fine);
    // The quarter from angle q to q + 90 holding the arc.
    const int q = primo % 90 == 0 ? primo : ultimo - 90;
    const QPointF c = r.center();
    const QPointF p0 = c + semiasse(r, q), p3 = c + semiasse(r, q + 90);
    const QPointF p1 = p0 + kKappa * semiasse(r, q + 90), p2 = p3 + kKappa * semiasse(r, q);
    const QPointF p01 = tra(p0, p1, kT45), p12 = tra(p1, p2, kT45), p23 = tra(p2, p3, kT45);
    const QPointF p012 = tra(p01, p12, kT45), p123 = tra(p12, p23, kT45);
    const QPointF meta = tra(p012, p123, kT45);
    const bool primaMeta = primo == q;  // the half from q to q + 45
    QPainterPath arco;
    if (primaMeta && ampiezza > 0) {
        arco.moveTo(p0);
        arco.cubicTo(p01, p012, meta);
    } else if (primaMeta) {
        arco.moveTo(meta);
        arco.cubicTo(p012, p01, p0);
    } else if (ampiezza > 0) {
        arco.moveTo(meta);
        arco.cubicTo(p123, p23, p3);
    } else {
        arco.moveTo(p3);
        arco.cubicTo(p23, p123, meta);
    }
    return arco;
}

}  // namespace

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
// corner is drawn as two 45-degree arcs, one with each neighbouring edge
// (arco45: a path of its own, so painting needs no sine or cosine, whose
// tables would be the C maths library's only pages in use at start-up).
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
            p.drawPath(arco45(arco.angolo, arco.inizio, arco.ampiezza));
    }
}

}  // namespace volterna
