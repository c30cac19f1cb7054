#include "Posizione.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "Wayland.h"

namespace volterna {

namespace {

bool compositoreDecide()
{
    return suWayland();
}

QMargins corniceAttuale(const QWidget* finestra)
{
    return finestra->windowHandle() ? finestra->windowHandle()->frameMargins() : QMargins();
}

void colloca(QWidget* finestra, const QMargins& cornice)
{
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    QRect r(QPoint(0, 0), finestra->size().grownBy(cornice));
    r.moveCenter(schermo->availableGeometry().center());
    // move() places the frame's top-left corner (the client area's before the
    // window exists, when the two are the same).
    finestra->move(r.topLeft());
}

// Watches a window just shown until it is on the screen. The window manager
// has framed it by the time it is exposed, and usually says where the frame
// went a moment before: whichever comes first, if the frame is not the one
// the window was centred with, the window is centred again, once.
class AttesaCornice : public QObject {
public:
    AttesaCornice(QWidget* finestra, const QMargins& usata)
        : QObject(finestra), finestra_(finestra), usata_(usata)
    {
        setObjectName(nome());
        finestra->windowHandle()->installEventFilter(this);
    }

    static QString nome() { return QStringLiteral("attesaCornice"); }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::Move && tipo != QEvent::Expose)
            return false;
        auto* finestra = static_cast<QWindow*>(oggetto);
        const QMargins cornice = finestra->frameMargins();
        if (cornice != usata_) {
            finestra->removeEventFilter(this);
            deleteLater();
            colloca(finestra_, cornice);
        } else if (tipo == QEvent::Expose && finestra->isExposed()) {
            finestra->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* finestra_;
    QMargins usata_;
};

}  // namespace

void centraSulloSchermo(QWidget* finestra)
{
    if (compositoreDecide())
        return;
    const QMargins cornice = corniceAttuale(finestra);
    colloca(finestra, cornice);
    if (!finestra->windowHandle() || finestra->windowHandle()->isExposed())
        return;
    // Shown but not yet on the screen: the frame may still change.
    delete finestra->findChild<QObject*>(AttesaCornice::nome(), Qt::FindDirectChildrenOnly);
    new AttesaCornice(finestra, cornice);
}

bool chiediAttivazione(QWidget* finestra)
{
    if (compositoreDecide())
        return false;
    finestra->activateWindow();
    return true;
}

}  // namespace volterna
