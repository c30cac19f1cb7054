#include "Avvio.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include "accesso/Accessibilita.h"
#include "Applicazione.h"
#include "aspetto/Aspetto.h"
#include "Traduzioni.h"
#include "scrivania/Wayland.h"
#include "volterna_pixel.h"

// The program's resources: the icon, and the help picture of the main
// window (outside any namespace, as Qt asks).
static void caricaRisorse()
{
    Q_INIT_RESOURCE(icona);
    Q_INIT_RESOURCE(volterna);
}

namespace volterna {

namespace {

// Qt 6.4's Wayland plugin (seen with Qt 6.4.2, Debian 12, under Weston) can
// hang for good while it disconnects, if the main thread has just asked its
// reader thread for the compositor's next messages and that thread has not
// yet started waiting for them. With the windows gone, the messages that
// their destruction brings are handled and the reader thread given time to
// wait again before the application object goes. No upstream report was
// found; with a later Qt the wait is left out, and tst_uscita_esci_weston
// shows whether the hang came back.
void lasciaQuietareWayland()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (!suWayland())
        return;
    QElapsedTimer trascorso;
    trascorso.start();
    while (trascorso.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(5);
    }
#endif
}

}  // namespace

void preparaApplicazione(Applicazione& app)
{
    // Qt splits a large blended fill over its shared thread pool, which then
    // starts one thread per processor, each with its stack and its allocator
    // arena, for a window that paints in a few milliseconds: one thread is
    // enough.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // One name for the desktop to match the window with its menu entry: the
    // desktop entry's file name is the Wayland app id (from the desktop file
    // name) and the X11 class (from the application name; the instance is
    // the program's file name, "volterna", which the entry starts). The
    // name the user knows, "Volterna", captions the error report.
    QCoreApplication::setApplicationName(QStringLiteral(VOLTERNA_ID_APPLICAZIONE));
    QGuiApplication::setDesktopFileName(QStringLiteral(VOLTERNA_ID_APPLICAZIONE));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOLTERNA_VERSIONE));
    caricaRisorse();
    installaTraduzioneQt(app);
    // The picture of resources/volterna.png, held decoded.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(
        figuraIndicizzata(pixel::kIconaLato, pixel::kIconaLato, pixel::kIcona, pixel::kIconaTavolozza))));
    preparaAspetto();
    installaAccessibilita();
}

Finestre::Finestre()
{
    Form1 = &principale_;
}

Finestre::~Finestre()
{
    Form2 = nullptr;
    Form1 = nullptr;
}

int avvia(int& argc, char** argv)
{
    // The program reads no command line, and Qt is given none: its options
    // (a title, a geometry, a mirrored layout, a style sheet, a style, a
    // platform) would make the window other than its layout says. Qt still
    // reads the platform and the scale from the environment.
    static char volterna[] = "volterna";
    int soloIlNome = 1;
    char* nome[] = {argc > 0 && argv[0] ? argv[0] : volterna, nullptr};
    Applicazione app(soloIlNome, nome);
    preparaApplicazione(app);

    int codice = 0;
    {
        Finestre finestre;
        finestre.principale().show();
        codice = app.exec();
    }
    lasciaQuietareWayland();
    return codice;
}

}  // namespace volterna
