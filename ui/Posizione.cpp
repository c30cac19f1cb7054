#include "Posizione.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace volterna {

void centraSulloSchermo(QWidget* finestra)
{
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    // The frame, where the window system has told its size, is centred with
    // the client area; move() places the frame's top-left corner.
    const QMargins cornice = finestra->windowHandle() ? finestra->windowHandle()->frameMargins() : QMargins();
    QRect r(QPoint(0, 0), finestra->size().grownBy(cornice));
    r.moveCenter(schermo->availableGeometry().center());
    finestra->move(r.topLeft());
}

}  // namespace volterna
