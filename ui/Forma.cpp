#include "Forma.h"

#include <algorithm>

namespace volterna {

Forma::Forma(Tipo tipo, const QColor& riempimento, QWidget* genitore)
    : QFrame(genitore), tipo_(tipo), riempimento_(riempimento)
{
    setFocusPolicy(Qt::NoFocus);
    aggiornaStile();
}

int Forma::diametroAngolo() const
{
    return std::min(width(), height()) / 4;
}

void Forma::resizeEvent(QResizeEvent* evento)
{
    QFrame::resizeEvent(evento);
    // The corners of a rounded body follow its size.
    if (tipo_ == Tipo::RettangoloArrotondato)
        aggiornaStile();
}

void Forma::aggiornaStile()
{
    const int raggio = tipo_ == Tipo::RettangoloArrotondato ? diametroAngolo() / 2 : 0;
    setStyleSheet(QStringLiteral("volterna--Forma { background-color: %1; border: 1px solid black; border-radius: %2px; }")
                      .arg(riempimento_.name())
                      .arg(raggio));
}

}  // namespace volterna
