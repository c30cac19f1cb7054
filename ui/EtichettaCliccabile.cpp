#include "EtichettaCliccabile.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QtMath>

#include "accesso/Modale.h"

namespace volterna {

EtichettaCliccabile::EtichettaCliccabile(QWidget* genitore) : QLabel(genitore)
{
    setFocusPolicy(Qt::NoFocus);
}

void EtichettaCliccabile::impostaFigura(const QImage& figura, QSize dimensione)
{
    figura_ = figura;
    dimensioneFigura_ = dimensione;
    aggiornaFigura();
}

void EtichettaCliccabile::aggiornaFigura()
{
    if (figura_.isNull())
        return;
    const qreal rapporto = devicePixelRatioF();
    const QSize pixelDispositivo(qCeil(dimensioneFigura_.width() * rapporto),
                                 qCeil(dimensioneFigura_.height() * rapporto));
    QPixmap copia = QPixmap::fromImage(figura_.scaled(pixelDispositivo, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    copia.setDevicePixelRatio(rapporto);
    setPixmap(copia);
}

void EtichettaCliccabile::premi()
{
    // Whether a modal box holds the window was asked when the press came
    // (accesso/RichiesteDelLettore.h); it is asked again when the press is carried
    // out, since a box may have opened in between.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!bloccatoDaModale(this))
                emit clic();
        },
        Qt::QueuedConnection);
}

void EtichettaCliccabile::clicca()
{
    emit clic();
}

void EtichettaCliccabile::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        premuto_ = true;
        evento->accept();
        return;
    }
    QLabel::mousePressEvent(evento);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && premuto_) {
        premuto_ = false;
        evento->accept();
        if (rect().contains(evento->position().toPoint()))
            emit clic();
        return;
    }
    QLabel::mouseReleaseEvent(evento);
}

bool EtichettaCliccabile::event(QEvent* evento)
{
    // The window moved to a screen of another pixel density: scale again
    // from the source picture rather than let the label enlarge the copy.
    if (evento->type() == QEvent::ScreenChangeInternal && !figura_.isNull())
        aggiornaFigura();
    return QLabel::event(evento);
}

}  // namespace volterna
