#include "EtichettaCliccabile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace volterna {

EtichettaCliccabile::EtichettaCliccabile(QWidget* genitore) : QLabel(genitore)
{
    setFocusPolicy(Qt::NoFocus);
}

void EtichettaCliccabile::impostaFigura(const QImage& figura, QSize dimensione)
{
    figura_ = figura;
    dimensioneFigura_ = dimensione;
    copiaFigura_ = QPixmap();
    update();
}

void EtichettaCliccabile::premi()
{
    QMetaObject::invokeMethod(
        this, [this] { emit clic(); }, Qt::QueuedConnection);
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

void EtichettaCliccabile::paintEvent(QPaintEvent* evento)
{
    if (figura_.isNull()) {
        QLabel::paintEvent(evento);
        return;
    }
    // The ratio can change while the program runs (the window moves to
    // another screen): the copy follows the ratio of this paint.
    const qreal rapporto = devicePixelRatioF();
    if (copiaFigura_.isNull() || copiaFigura_.devicePixelRatio() != rapporto) {
        const QSize pixelDispositivo(qCeil(dimensioneFigura_.width() * rapporto),
                                     qCeil(dimensioneFigura_.height() * rapporto));
        copiaFigura_ = QPixmap::fromImage(
            figura_.scaled(pixelDispositivo, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        copiaFigura_.setDevicePixelRatio(rapporto);
    }
    QPainter pittore(this);
    pittore.drawPixmap(0, 0, copiaFigura_);
}

}  // namespace volterna
