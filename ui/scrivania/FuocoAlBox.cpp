/*
 * Gives the X input focus back to the active modal box when a window that the box blocks receives
 * it. A native event filter, installed once, picks out the focus-in events and matches their
 * window to a top-level widget. It acts only when no window manager is found on the root window,
 * and lets each event go on to Qt.
 */
#include "scrivania/FuocoAlBox.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include "accesso/Modale.h"

namespace volterna {

namespace {

xcb_connection_t* connessioneX()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether a window manager runs: it names its check window on the root.
bool conGestore(xcb_connection_t* x, xcb_window_t radice)
{
    static const char kNome[] = "_NET_SUPPORTING_WM_CHECK";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atomo(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kNome - 1, kNome), nullptr), &std::free);
    // The atom is looked up without being created (the 1 above), so XCB_NONE means that no client
    // has named it yet.
    if (!atomo || atomo->atom == XCB_NONE)
        return false;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> valore(
        xcb_get_property_reply(x, xcb_get_property(x, 0, radice, atomo->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return valore && xcb_get_property_value_length(valore.get()) > 0;
}

// The top-level widget of this program whose X window is `finestra`.
QWidget* widgetDi(xcb_window_t finestra)
{
    // internalWinId() only reads the id; winId() would create a native window for widgets that
    // have none.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == finestra)
            return w;
    return nullptr;
}

class Sentinella : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(messaggio);
        // The top bit marks an event sent by another client: 0x89 & 0x7f gives 9, XCB_FOCUS_IN.
        if ((evento->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto* fuoco = reinterpret_cast<const xcb_focus_in_event_t*>(evento);
        if (fuoco->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        QWidget* box = QApplication::activeModalWidget();
        QWidget* tenuta = widgetDi(fuoco->event);
        if (!box || !box->isVisible() || !tenuta || !bloccatoDaModale(tenuta))
            return false;
        xcb_connection_t* x = connessioneX();
        const xcb_setup_t* impostazioni = x ? xcb_get_setup(x) : nullptr;
        if (!impostazioni)
            return false;
        const xcb_window_t radice = xcb_setup_roots_iterator(impostazioni).data->root;
        // Waits for replies from the X server, so it comes after the tests that need none.
        if (conGestore(x, radice))
            return false;
        // "Now" is never older than the change that brought the focus here.
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, xcb_window_t(box->winId()), XCB_CURRENT_TIME);
        // XCB buffers requests; without the flush this one could wait unsent.
        xcb_flush(x);
        return false;
    }
};

}  // namespace

void installaFuocoAlBox()
{
    // The first call's result is kept, even false: called before the application exists, the
    // filter would never be installed.
    static const bool installata = [] {
        if (!connessioneX())
            return false;
        static Sentinella sentinella;
        QCoreApplication::instance()->installNativeEventFilter(&sentinella);
        return true;
    }();
    Q_UNUSED(installata);
}

}  // namespace volterna
