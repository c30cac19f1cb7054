#include "scrivania/Posizione.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QMargins>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "scrivania/Wayland.h"

namespace volterna {

namespace {

QMargins corniceAttuale(const QWidget* finestra)
{
    return finestra->windowHandle() ? finestra->windowHandle()->frameMargins() : QMargins();
}

// Where the program put a window: the frame's top-left corner it asked for,
// and where the client area is with the frame it knew of then. A window
// manager that frames the window keeps one of the two in place.
struct Posto {
    QPoint cornice;
    QPoint cliente;
};

Posto colloca(QWidget* finestra, const QMargins& cornice)
{
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return {finestra->frameGeometry().topLeft(), finestra->geometry().topLeft()};
    QRect r(QPoint(0, 0), finestra->size().grownBy(cornice));
    r.moveCenter(schermo->availableGeometry().center());
    // The frame's top-left corner, asked as such of the window system, so
    // that a window manager puts its frame's corner there (not the client
    // area's) and says where the client area went. Until the window is on
    // the screen, the widget's own move() does it: the widget hands its
    // place to the window system as it shows it.
    QWindow* w = finestra->windowHandle();
    if (w && w->isVisible())
        w->setFramePosition(r.topLeft());
    else
        finestra->move(r.topLeft());
    return {r.topLeft(), r.topLeft() + QPoint(cornice.left(), cornice.top())};
}

// Keeps a window just shown centred, frame included, while the window
// manager frames it: the frame may come after the window is on the screen
// and may change once more after that. The window is centred again each time
// its frame turns out other than the one it was centred with, but only while
// it is still where the program put it: once the user (or the window manager
// for reasons of its own) has moved it, it is never moved again.
class Centratura : public QObject {
public:
    Centratura(QWidget* finestra, const QMargins& usata, const Posto& posto)
        : QObject(finestra), finestra_(finestra), usata_(usata), posti_{posto}
    {
        setObjectName(nome());
        if (!osservaFinestra())
            finestra->installEventFilter(this);
    }

    static QString nome() { return QStringLiteral("centratura"); }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        // A window placed before it existed in the window system: watched
        // from the moment it does, and centred at once with the frame the
        // platform knows of then (one that draws its own frames knows it).
        if (oggetto == finestra_) {
            if (tipo == QEvent::Show && osservaFinestra()) {
                finestra_->removeEventFilter(this);
                verifica();
            }
            return false;
        }
        // Decided once the window system's events of the moment have all
        // been handled: a move the user made while the program was busy
        // comes after the framing that it follows.
        if ((tipo == QEvent::Move || tipo == QEvent::Expose || tipo == QEvent::Resize) && !inAttesa_) {
            inAttesa_ = true;
            QTimer::singleShot(0, this, &Centratura::verifica);
        }
        return false;
    }

private:
    bool osservaFinestra()
    {
        QWindow* w = finestra_->windowHandle();
        if (w)
            w->installEventFilter(this);
        return w;
    }

    bool alPostoDelProgramma() const
    {
        const QPoint cornice = finestra_->frameGeometry().topLeft();
        const QPoint cliente = finestra_->geometry().topLeft();
        for (const Posto& p : posti_)
            if (p.cornice == cornice || p.cliente == cliente)
                return true;
        return false;
    }

    void verifica()
    {
        inAttesa_ = false;
        if (!finestra_->isVisible())
            return;
        if (!alPostoDelProgramma()) {
            deleteLater();
            return;
        }
        const QMargins cornice = corniceAttuale(finestra_);
        if (cornice == usata_)
            return;
        usata_ = cornice;
        posti_.append(colloca(finestra_, cornice));
    }

    QWidget* finestra_;
    QMargins usata_;
    QList<Posto> posti_;
    bool inAttesa_ = false;
};

// Watches the screens for a window shown on them: after any change of theirs
// (decided once the window system's events of the moment have been handled:
// a window manager may move the window itself, and reports the work area
// after the screen's size), a window whose frame leaves the screens' work
// areas is centred again.
class Guardiano : public QObject {
public:
    explicit Guardiano(QWidget* finestra) : QObject(finestra), finestra_(finestra)
    {
        for (QScreen* s : QGuiApplication::screens())
            osservaSchermo(s);
        connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
            osservaSchermo(s);
            controllaPresto();
        });
        connect(qApp, &QGuiApplication::screenRemoved, this, &Guardiano::controllaPresto);
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, &Guardiano::controllaPresto);
        finestra->installEventFilter(this);
        osservaFinestra();
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // The window system's window may come later than this watcher.
        if (oggetto == finestra_ && evento->type() == QEvent::Show)
            osservaFinestra();
        return false;
    }

private:
    void osservaSchermo(QScreen* s)
    {
        connect(s, &QScreen::geometryChanged, this, &Guardiano::controllaPresto);
        connect(s, &QScreen::availableGeometryChanged, this, &Guardiano::controllaPresto);
    }

    void osservaFinestra()
    {
        QWindow* w = finestra_->windowHandle();
        if (w && w != osservata_) {
            osservata_ = w;
            connect(w, &QWindow::screenChanged, this, &Guardiano::controllaPresto);
        }
    }

    void controllaPresto()
    {
        if (inAttesa_)
            return;
        inAttesa_ = true;
        QTimer::singleShot(0, this, &Guardiano::controlla);
    }

    void controlla()
    {
        inAttesa_ = false;
        if (!finestra_->isVisible() || finestra_->isMinimized())
            return;
        QRegion fuori(finestra_->frameGeometry());
        for (const QScreen* s : QGuiApplication::screens())
            fuori -= s->availableGeometry();
        if (!fuori.isEmpty())
            centraSulloSchermo(finestra_);
    }

    QWidget* finestra_;
    QWindow* osservata_ = nullptr;
    bool inAttesa_ = false;
};

}  // namespace

void centraSulloSchermo(QWidget* finestra)
{
    // The compositor places the windows there.
    if (suWayland())
        return;
    delete finestra->findChild<QObject*>(Centratura::nome(), Qt::FindDirectChildrenOnly);
    const QMargins cornice = corniceAttuale(finestra);
    const Posto posto = colloca(finestra, cornice);
    new Centratura(finestra, cornice, posto);
}

void tieniSulloSchermo(QWidget* finestra)
{
    // The compositor keeps the windows on its outputs.
    if (suWayland())
        return;
    new Guardiano(finestra);
}

bool chiediAttivazione(QWidget* finestra)
{
    // The compositor gives the focus there.
    if (suWayland())
        return false;
    finestra->activateWindow();
    return true;
}

}  // namespace volterna
