// The windows on a real desktop: the first activation, where the windows
// appear (frame included) and where they go when the screen changes size, the
// about box and the message boxes above the main window and the focus back to
// it afterwards, minimising and no maximising nor full screen, and the name
// by which a dock matches the window with its desktop entry.
// Run offscreen, under Xvfb without a window manager, under Xvfb with openbox
// (VOLTERNA_GESTORE_FINESTRE=openbox: then what the window manager itself
// says is checked too, through xprop) and on Weston's headless Wayland
// backend. Any warning Qt prints while a test runs fails it.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWindow>

#include "Sostegno.h"
#include "scrivania/Wayland.h"

using prova::trova;
using volterna::suWayland;

namespace {

bool suX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window manager the test runs under, as CTest says ("" for none).
QString gestoreFinestre()
{
    return qEnvironmentVariable("VOLTERNA_GESTORE_FINESTRE");
}

// What `xprop` prints for a property of the X window `id` (0: the root).
QString xprop(WId id, const QString& proprieta)
{
    QProcess p;
    const QStringList dove = id ? QStringList{QStringLiteral("-id"), QString::number(id)} : QStringList{QStringLiteral("-root")};
    p.start(QStringLiteral("xprop"), dove + QStringList{proprieta});
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The values of a list property ("NAME(TYPE) = 1, 1, 20, 1" or
// "NAME(WINDOW): window id # 0x400006, 0x600003").
QStringList valori(const QString& riga)
{
    const qsizetype inizio = riga.indexOf(QRegularExpression(QStringLiteral("[=#] ")));
    if (inizio < 0)
        return {};
    return riga.mid(inizio + 2).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

QList<WId> finestreX(const QString& riga)
{
    QList<WId> id;
    for (const QString& v : valori(riga))
        id.append(WId(v.toULongLong(nullptr, 16)));
    return id;
}

// Runs a program to its end without handling any event of this one, as a
// busy program would; its standard output.
QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where the X server has the client area of the window `id` (xwininfo), and
// whether it is on the screen; asked of the server, not of Qt.
struct StatoX {
    bool visibile = false;
    QPoint cliente;
};

StatoX statoX(WId id)
{
    const QString info = esegui(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    const auto numero = [&info](const char* voce) {
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1String(voce) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return {info.contains(QLatin1String("IsViewable")),
            QPoint(numero("Absolute upper-left X"), numero("Absolute upper-left Y"))};
}

// Waits, handling no event of this program (as a busy program would not),
// until the window manager has framed the window `id`: where the X server
// has it, and the frame's extents (left, right, top, bottom).
struct Incorniciata {
    StatoX stato;
    QStringList estensioni;
};

Incorniciata attendiCornice(WId id)
{
    Incorniciata c;
    for (int prova = 0; prova < 100 && (!c.stato.visibile || c.estensioni.size() != 4); ++prova) {
        QThread::msleep(50);
        c.stato = statoX(id);
        c.estensioni = valori(xprop(id, QStringLiteral("_NET_FRAME_EXTENTS")));
    }
    return c;
}

// The window the window manager has made active.
WId attivaSecondoIlGestore()
{
    return finestreX(xprop(0, QStringLiteral("_NET_ACTIVE_WINDOW"))).value(0);
}

// Waits (a few seconds at most) until the window system has put the frame of
// `finestra` where Qt sees it centred: the window manager frames and moves
// the window asynchronously.
void attendiCentrata(QWidget* finestra)
{
    (void)QTest::qWaitFor([finestra] {
        const QPoint scarto = finestra->frameGeometry().center() - finestra->screen()->availableGeometry().center();
        return !finestra->windowHandle()->frameMargins().isNull() && qAbs(scarto.x()) <= 1 && qAbs(scarto.y()) <= 1;
    }, 3000);
}

// Checks that `finestra` is centred on its screen, frame included (±1 px).
// Under a window manager the frame is what the window manager reports
// (_NET_FRAME_EXTENTS), not only what Qt computed.
void controllaCentrata(QWidget* finestra)
{
    QRect cornice = finestra->frameGeometry();
    if (!gestoreFinestre().isEmpty() && !finestra->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const QStringList estensioni = valori(xprop(finestra->winId(), QStringLiteral("_NET_FRAME_EXTENTS")));
        QCOMPARE(estensioni.size(), 4);
        const QMargins delGestore(estensioni[0].toInt(), estensioni[2].toInt(), estensioni[1].toInt(),
                                  estensioni[3].toInt());
        QVERIFY2(!delGestore.isNull(), "the window manager put no frame around the window");
        cornice = finestra->geometry().marginsAdded(delGestore);
        QCOMPARE(finestra->frameGeometry(), cornice);
    }
    const QRect schermo = finestra->screen()->availableGeometry();
    const QPoint scarto = cornice.center() - schermo.center();
    QVERIFY2(qAbs(scarto.x()) <= 1 && qAbs(scarto.y()) <= 1,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 is off the centre of %5x%6 by %7,%8")
                            .arg(cornice.x())
                            .arg(cornice.y())
                            .arg(cornice.width())
                            .arg(cornice.height())
                            .arg(schermo.width())
                            .arg(schermo.height())
                            .arg(scarto.x())
                            .arg(scarto.y())));
}

// What a program run to its end wrote, and whether it ended well.
struct Esito {
    bool riuscito = false;
    QString uscita;
};

Esito eseguiFino(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    const bool finito = p.waitForFinished(5000);
    return {finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// The X screen set to another size through RandR for the object's life, as
// when the monitor's resolution is changed, and set back at its end. Xvfb
// offers only its starting size, and shrinks to a mode added to its output.
class AltroSchermo {
public:
    explicit AltroSchermo(QSize dimensione)
    {
        const QString stato = esegui(QStringLiteral("xrandr"), {});
        const auto riga = [&stato](const char* modello) {
            return QRegularExpression(QLatin1String(modello), QRegularExpression::MultilineOption)
                .match(stato)
                .captured(1);
        };
        // "screen connected 1024x768+0+0 ..." and "   1024x768  0.00*": the
        // output and its current mode.
        uscita_ = riga("^(\\S+) connected");
        modoPrima_ = riga("^\\s+(\\S+)\\s+[0-9.]+\\*");
        dimensionePrima_ = QGuiApplication::primaryScreen()->geometry().size();
        const int l = dimensione.width(), a = dimensione.height();
        const QString modo = QStringLiteral("volterna%1x%2").arg(l).arg(a);
        // Already there after an earlier row on the same server: then these
        // two fail, and change nothing.
        eseguiFino(QStringLiteral("xrandr"), QStringList{QStringLiteral("--newmode"), modo, QStringLiteral("25")} +
                                                 numeri({l, l + 16, l + 112, l + 160, a, a + 10, a + 12, a + 45}));
        eseguiFino(QStringLiteral("xrandr"), {QStringLiteral("--addmode"), uscita_, modo});
        const Esito esito = imposta(modo, dimensione);
        errore_ = esito.riuscito ? QString() : QStringLiteral("xrandr: ") + esito.uscita;
    }

    ~AltroSchermo()
    {
        if (errore_.isEmpty())
            imposta(modoPrima_, dimensionePrima_);
    }

    // Empty once Qt sees the screen at its new size; what went wrong otherwise.
    QString errore() const { return errore_; }

private:
    static QStringList numeri(std::initializer_list<int> n)
    {
        QStringList testi;
        for (int v : n)
            testi << QString::number(v);
        return testi;
    }

    Esito imposta(const QString& modo, QSize dimensione)
    {
        const Esito esito = eseguiFino(QStringLiteral("xrandr"),
                                       {QStringLiteral("--output"), uscita_, QStringLiteral("--mode"), modo,
                                        QStringLiteral("--fb"),
                                        QStringLiteral("%1x%2").arg(dimensione.width()).arg(dimensione.height())});
        if (esito.riuscito && !QTest::qWaitFor([dimensione] {
                return QGuiApplication::primaryScreen()->geometry().size() == dimensione;
            }, 5000))
            return {false, QStringLiteral("Qt did not see the screen at its new size")};
        return esito;
    }

    QString uscita_;
    QString modoPrima_;
    QSize dimensionePrima_;
    QString errore_;
};

// The window states an object is seen to take, for the watcher's life.
class StatiVisti : public QObject {
public:
    explicit StatiVisti(QWidget* finestra) : finestra_(finestra) { finestra->installEventFilter(this); }
    Qt::WindowStates stati;

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == finestra_ && evento->type() == QEvent::WindowStateChange)
            stati |= finestra_->windowState();
        return false;
    }

private:
    QWidget* finestra_;
};

// Whether the frame of `finestra` lies wholly on its screen's work area.
bool tuttaSulloSchermo(QWidget* finestra)
{
    return finestra->screen()->availableGeometry().contains(finestra->frameGeometry());
}

// Whether the frame of `finestra` is centred on its screen's work area (±1 px).
bool centrataOra(QWidget* finestra)
{
    const QPoint scarto = finestra->frameGeometry().center() - finestra->screen()->availableGeometry().center();
    return qAbs(scarto.x()) <= 1 && qAbs(scarto.y()) <= 1;
}

}  // namespace

class ProveScrivania : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void primaAttivazione();
    void centrate();
    void boxSopraEFuocoIndietro();
    void riduzioneSenzaIngrandimento();
    void centrataDopoUnAvvioLento();
    void spostataDuranteUnAvvioLento();
    void tornaSulloSchermo_data();
    void tornaSulloSchermo();
    void nienteSchermoIntero_data();
    void nienteSchermoIntero();
    void identitaDellaVoceDesktop();
};

void ProveScrivania::initTestCase()
{
    // The environment CTest meant: a missing window manager must not turn
    // its checks into those of a bare X server.
    if (!gestoreFinestre().isEmpty()) {
        QVERIFY(suX11());
        QVERIFY2(xprop(0, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains(QLatin1String("window id")),
                 "no window manager manages the screen");
    }
}

void ProveScrivania::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void ProveScrivania::primaAttivazione()
{
    volterna::Finestre finestre;
    TForm1& f = finestre.principale();
    f.show();
    if (suWayland()) {
        // The compositor gives the focus, and the headless one never does:
        // the sequence has run as the window was shown, before any input.
        QCOMPARE(f.esecuzioniFormActivate(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
    } else {
        // Elsewhere it waits for the window system's activation.
        QCOMPARE(f.esecuzioniFormActivate(), 0);
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }
    QCOMPARE(f.esecuzioniFormActivate(), 1);
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 0,00 Ohm"));
    QCOMPARE(trova<QLabel>(&f, "lbltolleranza1")->text(), QStringLiteral("Tolleranza:\nOro: 5%\nArgento: 10%"));
    QCOMPARE(prova::segni(f), prova::segniDopo());

    // yellow, violet, red
    prova::clic(trova(&f, "c114"));
    prova::clic(trova(&f, "c127"));
    prova::clic(trova(&f, "c132"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 4,70 Kohm"));
    // Whatever the window system delivers later changes nothing.
    QVERIFY(prova::dopoGliEventiInCorso(&f));
    QCOMPARE(f.esecuzioniFormActivate(), 1);
    QCOMPARE(prova::segni(f), QList<int>({4, 7, 2, 0, 0, 0, 0}));
}

void ProveScrivania::centrate()
{
    if (suWayland())
        QSKIP("on Wayland the compositor places the windows");
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    if (!gestoreFinestre().isEmpty())
        attendiCentrata(&f);
    controllaCentrata(&f);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(prova::dentroModale(&finestre.f2(), [&] { prova::clic(trova(&f, "Image1")); }, [&] {
        if (QTest::qWaitForWindowExposed(&finestre.f2()))
            controllaCentrata(&finestre.f2());
    }));
}

void ProveScrivania::boxSopraEFuocoIndietro()
{
    // Weston's headless backend has no seat, so no window ever has the
    // focus there: only what Qt itself does with the boxes is checked.
    const bool conFuoco = !suWayland();
    volterna::Finestre finestre;
    TForm1& f = finestre.principale();
    TForm2& d = finestre.informazioni();
    f.show();
    QVERIFY(conFuoco ? QTest::qWaitForWindowActive(&f) : QTest::qWaitForWindowExposed(&f));
    const bool conGestore = !gestoreFinestre().isEmpty();
    const WId principale = f.winId();
    if (conGestore)
        QTRY_COMPARE(attivaSecondoIlGestore(), principale);

    // On top and focused while open: the window manager stacks it above the
    // main window (_NET_CLIENT_LIST_STACKING lists bottom to top).
    auto controllaSopra = [&](QWidget* box, QWidget* fuocoAtteso) {
        QCOMPARE(QApplication::activeModalWidget(), box);
        // A click on the main window does nothing while the box is open.
        prova::clic(trova(&f, "c113"));
        if (!conFuoco) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            return;
        }
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTRY_COMPARE(QApplication::focusWidget(), fuocoAtteso);
        if (!conGestore)
            return;
        QTRY_COMPARE(attivaSecondoIlGestore(), box->winId());
        const QList<WId> pila = finestreX(xprop(0, QStringLiteral("_NET_CLIENT_LIST_STACKING")));
        QVERIFY(pila.contains(principale) && pila.contains(box->winId()));
        QVERIFY(pila.indexOf(box->winId()) > pila.indexOf(principale));
    };
    // Back to the main window once it has closed, without a new first activation.
    auto controllaRitorno = [&](QWidget* fuocoAtteso) {
        QCOMPARE(f.esecuzioniFormActivate(), 1);
        if (!conFuoco)
            return;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_COMPARE(QApplication::focusWidget(), fuocoAtteso);
        if (conGestore)
            QTRY_COMPARE(attivaSecondoIlGestore(), principale);
        QCOMPARE(f.esecuzioniFormActivate(), 1);
    };

    QWidget* fuocoPrima = QApplication::focusWidget();
    QVERIFY(!conFuoco || (fuocoPrima && fuocoPrima->window() == &f));
    QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&f, "Image1")); },
                                [&] { controllaSopra(&d, trova(&d, "Button1")); }));
    if (QTest::currentTestFailed())
        return;
    controllaRitorno(fuocoPrima);
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 0,00 Ohm"));

    // The "not numeric" warning, from the Ohm's law page.
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    prova::clic(campi.volt);
    prova::digita(campi.volt, QStringLiteral("12"));
    campi.ohm->setText(QStringLiteral("abc"));
    QString testo;
    QVERIFY(prova::dentroBox([&] { prova::clic(trova(&f, "Button3")); }, [&](QMessageBox* box) {
        testo = box->text();
        controllaSopra(box, box->buttons().value(0));
    }));
    QCOMPARE(testo, QStringLiteral("Attenzione, i valori immessi devono essere numerici."));
    if (QTest::currentTestFailed())
        return;
    controllaRitorno(trova(&f, "Button3"));
    QCOMPARE(campi.ampere->text(), QStringLiteral("Infinita"));
}

void ProveScrivania::riduzioneSenzaIngrandimento()
{
    if (!suX11())
        QSKIP("minimising and maximising are asked of an X window manager here");
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    prova::clic(trova(&f, "c114"));

    // Fixed size: the window tells any window manager that it cannot grow.
    const QString suggerimenti = xprop(f.winId(), QStringLiteral("WM_NORMAL_HINTS"));
    QVERIFY2(suggerimenti.contains(QLatin1String("minimum size: 537 by 361")), qPrintable(suggerimenti));
    QVERIFY2(suggerimenti.contains(QLatin1String("maximum size: 537 by 361")), qPrintable(suggerimenti));
    if (gestoreFinestre().isEmpty())
        return;

    // The window manager offers minimising and closing, not maximising.
    const QStringList azioni = valori(xprop(f.winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")));
    QVERIFY2(azioni.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(azioni.join(' ')));
    QVERIFY2(azioni.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(azioni.join(' ')));
    QVERIFY2(!azioni.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_HORZ")), qPrintable(azioni.join(' ')));
    QVERIFY2(!azioni.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_VERT")), qPrintable(azioni.join(' ')));

    f.showMinimized();
    QTRY_VERIFY(xprop(f.winId(), QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic")));
    QTRY_VERIFY(f.isMinimized());
    f.showNormal();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_VERIFY(xprop(f.winId(), QStringLiteral("WM_STATE")).contains(QLatin1String("Normal")));
    QCOMPARE(f.esecuzioniFormActivate(), 1);
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 40,00 Ohm"));
    QCOMPARE(f.size(), QSize(537, 361));
}

void ProveScrivania::centrataDopoUnAvvioLento()
{
    if (gestoreFinestre().isEmpty())
        QSKIP("without a window manager there is no frame to wait for");
    volterna::Finestre finestre;
    TForm1& f = finestre.principale();
    f.show();
    // A slow start: the window manager has framed the window, and said so,
    // before the program handles its first event.
    const Incorniciata prima = attendiCornice(f.winId());
    QVERIFY2(prima.stato.visibile && prima.estensioni.size() == 4, "the window manager did not frame the window");
    QVERIFY(QTest::qWaitForWindowActive(&f));
    attendiCentrata(&f);
    controllaCentrata(&f);
}

void ProveScrivania::spostataDuranteUnAvvioLento()
{
    if (gestoreFinestre().isEmpty())
        QSKIP("the user moves a window by its title bar, which a window manager draws");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool (scripts/packages-test.txt) drags the window");
    volterna::Finestre finestre;
    TForm1& f = finestre.principale();
    f.show();
    const WId id = f.winId();
    // The program watches the window it has just placed (see the end).
    QVERIFY(f.findChild<QObject*>(QStringLiteral("centratura"), Qt::FindDirectChildrenOnly));

    // A slow start: the program handles no event while the window manager
    // frames the window and the user drags it by its title bar.
    const Incorniciata prima = attendiCornice(id);
    QVERIFY2(prima.stato.visibile && prima.estensioni.size() == 4, "the window manager did not frame the window");
    const QPoint titolo = prima.stato.cliente + QPoint(f.width() / 2, -prima.estensioni[2].toInt() / 2);
    const QPoint spostamento(-150, -100);
    QStringList trascina{QStringLiteral("mousemove"), QString::number(titolo.x()), QString::number(titolo.y()),
                         QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int passo = 1; passo <= 10; ++passo) {
        const QPoint p = titolo + spostamento * passo / 10;
        trascina << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
                 << QString::number(p.x()) << QString::number(p.y());
    }
    trascina << QStringLiteral("mouseup") << QStringLiteral("1");
    esegui(QStringLiteral("xdotool"), trascina);
    const QPoint voluto = prima.stato.cliente + spostamento;
    StatoX dopo = statoX(id);
    for (int prova = 0; prova < 60 && dopo.cliente != voluto; ++prova) {
        QThread::msleep(50);
        dopo = statoX(id);
    }
    QCOMPARE(dopo.cliente, voluto);

    // The program catches up: it sees the window where the user put it,
    // and stops watching it (the watcher, named so, is gone); only then can
    // nothing move it any more.
    QTRY_COMPARE(f.geometry().topLeft(), voluto);
    QTRY_VERIFY(!f.findChild<QObject*>(QStringLiteral("centratura"), Qt::FindDirectChildrenOnly));
    QCOMPARE(f.geometry().topLeft(), voluto);
    QCOMPARE(statoX(id).cliente, voluto);
}

void ProveScrivania::tornaSulloSchermo_data()
{
    QTest::addColumn<bool>("spostata");
    QTest::addColumn<QPoint>("cornice");
    QTest::addColumn<bool>("ricentrata");

    // The window's frame on a 1024×768 screen that turns 640×480: where the
    // program put it (its right and bottom edges then fall outside), or
    // where it was moved to.
    QTest::newRow("al centro") << false << QPoint() << true;
    QTest::newRow("spostata, poi in parte fuori") << true << QPoint(400, 360) << true;
    QTest::newRow("spostata, ancora tutta dentro") << true << QPoint(20, 30) << false;
}

void ProveScrivania::tornaSulloSchermo()
{
    QFETCH(bool, spostata);
    QFETCH(QPoint, cornice);
    QFETCH(bool, ricentrata);
    if (!suX11())
        QSKIP("the screen changes size through the X server's RandR");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty(),
             "xrandr (scripts/packages-test.txt) changes the screen's size");
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    if (!gestoreFinestre().isEmpty())
        attendiCentrata(&f);
    if (spostata) {
        f.windowHandle()->setFramePosition(cornice);
        QTRY_COMPARE(f.frameGeometry().topLeft(), cornice);
    }
    const QRect prima = f.frameGeometry();

    const AltroSchermo piccolo(QSize(640, 480));
    QVERIFY2(piccolo.errore().isEmpty(), qPrintable(piccolo.errore()));
    // The work area follows the screen (a window manager reports it late).
    QTRY_COMPARE(f.screen()->availableGeometry(), QRect(0, 0, 640, 480));
    if (ricentrata && gestoreFinestre() == QLatin1String("metacity")) {
        // metacity brings the window back on the screen itself, where it
        // chooses, and the program then leaves it there.
        QTRY_VERIFY(tuttaSulloSchermo(&f));
        return;
    }
    const bool centrata = QTest::qWaitFor([&f] { return centrataOra(&f) && tuttaSulloSchermo(&f); }, 3000);
    if (ricentrata) {
        const QPoint dove = f.frameGeometry().topLeft();
        QVERIFY2(centrata, qPrintable(QStringLiteral("frame at %1,%2").arg(dove.x()).arg(dove.y())));
        controllaCentrata(&f);
        QCOMPARE(statoX(f.winId()).cliente, f.geometry().topLeft());
    } else {
        QCOMPARE(f.frameGeometry(), prima);
        QCOMPARE(statoX(f.winId()).cliente, f.geometry().topLeft());
    }
    QCOMPARE(f.size(), QSize(537, 361));
}

void ProveScrivania::nienteSchermoIntero_data()
{
    QTest::addColumn<QString>("richiesta");
    QTest::addColumn<Qt::WindowState>("stato");
    // As wmctrl names the window manager's states.
    QTest::newRow("schermo intero") << "fullscreen" << Qt::WindowFullScreen;
    QTest::newRow("ingrandita") << "maximized_vert,maximized_horz" << Qt::WindowMaximized;
}

void ProveScrivania::nienteSchermoIntero()
{
    QFETCH(QString, richiesta);
    QFETCH(Qt::WindowState, stato);
    if (gestoreFinestre().isEmpty())
        QSKIP("a window manager makes windows full screen or maximised");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("wmctrl")).isEmpty(),
             "wmctrl (scripts/packages-test.txt) asks the window manager");
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    attendiCentrata(&f);
    // The client area: the frame openbox draws again afterwards may reach Qt late.
    const QRect prima = f.geometry();

    const StatiVisti visti(&f);
    const Esito esito = eseguiFino(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"),
                                                             QString::number(f.winId()), QStringLiteral("-b"),
                                                             QStringLiteral("add,") + richiesta});
    QVERIFY2(esito.riuscito, qPrintable(esito.uscita));
    // The window manager may carry the request out (the window then asks to
    // be normal again at once) or refuse it.
    (void)QTest::qWaitFor([&] { return visti.stati.testFlag(stato); }, 2000);
    QTRY_COMPARE(f.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(f.geometry(), prima);
    QTRY_COMPARE(statoX(f.winId()).cliente, prima.topLeft());
    const QString statoX11 = xprop(f.winId(), QStringLiteral("_NET_WM_STATE"));
    QVERIFY2(!statoX11.contains(QLatin1String("FULLSCREEN")) && !statoX11.contains(QLatin1String("MAXIMIZED")),
             qPrintable(statoX11));
}

// The desktop entry's name (its file name without ".desktop"), its
// StartupWMClass, the Wayland app id the compositor received and the X11
// class the window carries are one name, or a dock cannot tell that the
// window belongs to the menu entry that started it.
void ProveScrivania::identitaDellaVoceDesktop()
{
    if (!suWayland() && !suX11())
        QSKIP("a desktop entry is what Linux desktops start programs from");
    const QString id = QFileInfo(QStringLiteral(VOLTERNA_VOCE_DESKTOP)).completeBaseName();
    QFile voce(QStringLiteral(VOLTERNA_VOCE_DESKTOP));
    QVERIFY(voce.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch classe =
        QRegularExpression(QStringLiteral("(?m)^StartupWMClass=(.*)$")).match(QString::fromUtf8(voce.readAll()));
    QVERIFY2(classe.hasMatch(), "the desktop entry has no StartupWMClass");
    QCOMPARE(classe.captured(1), id);

    volterna::Finestre finestre;
    TForm1& f = finestre.principale();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (suWayland()) {
        // What Weston received, from its protocol log (con-weston.sh).
        const QString registro = qEnvironmentVariable("VOLTERNA_WESTON_LOG");
        QVERIFY2(!registro.isEmpty(), "con-weston.sh gives Weston's log in VOLTERNA_WESTON_LOG");
        QString idApp;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            QFile file(registro);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                return false;
            // The last window to ask is this test's.
            auto richieste = QRegularExpression(QStringLiteral("set_app_id\\(\"([^\"]*)\"\\)"))
                                 .globalMatch(QString::fromUtf8(file.readAll()));
            while (richieste.hasNext())
                idApp = richieste.next().captured(1);
            return !idApp.isEmpty();
        }()), 3000);
        QCOMPARE(idApp, id);
    } else {
        QVERIFY(suX11());
        // WM_CLASS(STRING) = "instance", "class": the class names the program.
        const QStringList parti = valori(xprop(f.winId(), QStringLiteral("WM_CLASS")));
        QCOMPARE(parti.size(), 2);
        QCOMPARE(parti.at(1), QLatin1Char('"') + id + QLatin1Char('"'));
    }
}

int main(int argc, char** argv)
{
    ProveScrivania prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_scrivania.moc"
