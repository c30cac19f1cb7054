#include "EtichettaCliccabile.h"

#include <QMouseEvent>

namespace volterna {

EtichettaCliccabile::EtichettaCliccabile(QWidget* genitore) : QLabel(genitore)
{
    setFocusPolicy(Qt::NoFocus);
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

}  // namespace volterna
