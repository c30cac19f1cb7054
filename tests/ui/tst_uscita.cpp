// Ending the program: the real start-up runs its event loop, and the user
// either clicks "Esci" with text in the fields or closes the main window
// (after using the about box): as the close box does, or, with "gestore",
// through the window manager's own close action (wmctrl asks the window
// manager, which asks the window). No warning may be printed meanwhile.
// With "argomenti" the program is started with Qt's command-line options (a
// title, a geometry, a mirrored layout, a style sheet) and its window must
// be what its layout says, then "Esci" ends it.
// Usage: tst_uscita esci|chiudi|gestore|argomenti
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "Avvio.h"
#include "Sostegno.h"

namespace {

enum class Modo { esci, chiudi, gestore, argomenti };
Modo modo = Modo::esci;
bool gestoreTornato = false;
bool finestraVisibileDopoGestore = false;
bool ciclo = false;
bool primaDiUscire = false;
int boxAperti = 0;
int attivazioni = -1;
QString informazioniAperte;
int chiusuraChiesta = -1;
QStringList avvisi;
QtMessageHandler gestorePrecedente = nullptr;
// What the window looked like when started with Qt's options.
QString titolo, direzione, foglioDiStile;
QSize dimensione;
QPoint posizione;

// Under Wine, which lacks it, Qt's windows platform warns that
// EnableNonClientDpiScaling() failed for each window it makes (Wine 8): the
// one message tolerated, and only there; Windows 10 and 11 have the call.
bool sottoWine()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

bool avvisoNoto(const QString& messaggio)
{
    static const bool wine = sottoWine();
    return wine && messaggio.startsWith(QLatin1String("EnableNonClientDpiScaling() failed"));
}

void annotaAvvisi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg && !avvisoNoto(messaggio))
        avvisi.append(messaggio);
    if (gestorePrecedente)
        gestorePrecedente(tipo, contesto, messaggio);
}

void guida()
{
    TForm1* f = Form1;
    if (!f || f->esecuzioniFormActivate() == 0) {
        QTimer::singleShot(10, guida);
        return;
    }
    ciclo = true;
    // From here on (the platform set up), whatever Qt prints is the program's.
    gestorePrecedente = qInstallMessageHandler(annotaAvvisi);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { primaDiUscire = true; });
    // Any box that opens from here on is a question the program must not ask.
    auto* sonda = new QTimer(qApp);
    QObject::connect(sonda, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != Form2 && m->isVisible()) {
            ++boxAperti;
            m->close();
        }
    });
    sonda->start(10);

    prova::apriPaginaOhm(*f);
    prova::digita(f->findChild<QWidget*>("volttext"), QStringLiteral("12"));
    prova::digita(f->findChild<QWidget*>("ohmtext"), QStringLiteral("3,5"));

    if (modo == Modo::chiudi || modo == Modo::gestore) {
        // The about box exists (hidden) after it has been used once.
        prova::dentroModale(&f->informazioni(), [&] { prova::clic(f->findChild<QWidget*>("Image1")); },
                            [] { prova::clic(Form2->findChild<QWidget*>("Button1")); });
        informazioniAperte = Form2 && !Form2->isVisible() ? QStringLiteral("chiusa") : QStringLiteral("aperta");
        attivazioni = f->esecuzioniFormActivate();
        if (modo == Modo::chiudi) {
            f->windowHandle()->close();  // as the close box does
        } else {
            chiusuraChiesta = QProcess::execute(QStringLiteral("wmctrl"),
                                                {QStringLiteral("-i"), QStringLiteral("-c"),
                                                 QStringLiteral("0x%1").arg(f->winId(), 0, 16)});
        }
    } else {
        attivazioni = f->esecuzioniFormActivate();
        titolo = f->windowTitle() + QLatin1Char('|') + f->windowHandle()->title();
        direzione = QGuiApplication::layoutDirection() == Qt::LeftToRight && f->layoutDirection() == Qt::LeftToRight
                        ? QStringLiteral("da sinistra")
                        : QStringLiteral("rovesciata");
        foglioDiStile = qApp->styleSheet();
        dimensione = f->size();
        posizione = f->geometry().topLeft();
        prova::clic(f->findChild<QWidget*>("Button1"));
    }
    gestoreTornato = true;
    finestraVisibileDopoGestore = Form1 && Form1->isVisible();
}

int verifica(bool condizione, const char* descrizione, int& falliti, int& passati)
{
    std::printf("%s: %s\n", condizione ? "PASS" : "FAIL", descrizione);
    (condizione ? passati : falliti)++;
    return condizione;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* const modi[] = {"esci", "chiudi", "gestore", "argomenti"};
    const auto scelto = std::find_if(std::begin(modi), std::end(modi),
                                     [&](const char* m) { return argc >= 2 && std::strcmp(argv[1], m) == 0; });
    if (scelto == std::end(modi)) {
        std::fprintf(stderr, "usage: %s esci|chiudi|gestore|argomenti\n", argv[0]);
        return 2;
    }
    modo = Modo(scelto - std::begin(modi));
    qAddPreRoutine([] { QTimer::singleShot(0, guida); });

    // Qt's options, as a user might give them (the style sheet would paint
    // every window red).
    QTemporaryFile foglio;
    if (!foglio.open() || foglio.write("* { background: red; color: yellow; }") < 0)
        return 2;
    foglio.close();
    const QByteArray percorsoFoglio = foglio.fileName().toLocal8Bit();
    std::vector<char*> argomenti{argv[0]};
    static char opzioni[][32] = {"-qwindowtitle", "Pippo", "-title", "Bar", "-geometry", "200x100+0+0",
                                 "-qwindowgeometry", "200x100+0+0", "-reverse", "-stylesheet"};
    if (modo == Modo::argomenti) {
        for (char* o : opzioni)
            argomenti.push_back(o);
        argomenti.push_back(const_cast<char*>(percorsoFoglio.constData()));
    }
    int argcProgramma = int(argomenti.size());
    argomenti.push_back(nullptr);

    const int codice = volterna::avvia(argcProgramma, argomenti.data());

    int falliti = 0, passati = 0;
    verifica(ciclo, "the main window was activated in the event loop", falliti, passati);
    verifica(attivazioni == 1, "the first-activation sequence ran once", falliti, passati);
    verifica(gestoreTornato, "the handler returned before the loop ended", falliti, passati);
    if (modo == Modo::gestore)
        verifica(chiusuraChiesta == 0, "the window manager was asked to close the window", falliti, passati);
    if (modo == Modo::chiudi || modo == Modo::gestore) {
        verifica(informazioniAperte == QLatin1String("chiusa"), "the about box was opened and closed", falliti,
                 passati);
    } else {
        verifica(finestraVisibileDopoGestore, "the main window stays until the loop ends", falliti, passati);
    }
    if (modo == Modo::argomenti) {
        verifica(titolo == QLatin1String("Volterna facile|Volterna facile"), "the title is the window's own",
                 falliti, passati);
        verifica(dimensione == QSize(537, 361), "the size is the layout's", falliti, passati);
        verifica(posizione != QPoint(0, 0), "the window is not placed at 0,0", falliti, passati);
        verifica(direzione == QLatin1String("da sinistra"), "the layout is not mirrored", falliti, passati);
        verifica(foglioDiStile.isEmpty(), "no style sheet was read", falliti, passati);
        std::printf("  title \"%s\", %dx%d at %d,%d, %s, style sheet \"%s\"\n", qPrintable(titolo),
                    dimensione.width(), dimensione.height(), posizione.x(), posizione.y(), qPrintable(direzione),
                    qPrintable(foglioDiStile));
    }
    verifica(boxAperti == 0, "no question was asked", falliti, passati);
    verifica(avvisi.isEmpty(), "no warning was printed", falliti, passati);
    for (const QString& a : avvisi)
        std::printf("  warning: %s\n", qPrintable(a));
    verifica(primaDiUscire, "the event loop ended", falliti, passati);
    verifica(codice == 0, "exit code 0", falliti, passati);
    verifica(Form1 == nullptr && Form2 == nullptr, "both windows destroyed", falliti, passati);
    std::printf("%d passed, %d failed\n", passati, falliti);
    return falliti == 0 ? 0 : 1;
}
