// Activation and the about box: the parts of the main window that depend on
// how the window system activates windows and blocks them under a modal box.
// Run with the offscreen platform and under a real X server, without and with
// a window manager. The focus order, and Escape and Return on the about box,
// are checked in tst_tastiera.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "aspetto/Aspetto.h"
#include "FiguraContornata.h"
#include "Sostegno.h"

using prova::trova;

class ProveInterazione : public QObject {
    Q_OBJECT

private slots:
    void attivazioneUnaVolta();
    void finestraInformazioni();
    void informazioniModale();
    void informazioniPiuVolte();
};

void ProveInterazione::attivazioneUnaVolta()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    QCOMPARE(f.esecuzioniFormActivate(), 1);
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 0,00 Ohm"));
    prova::clic(trova(&f, "c114"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 40,00 Ohm"));

    // Another window takes the focus, then the main window gets it back.
    QWidget altra;
    altra.resize(100, 100);
    altra.show();
    altra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&altra));
    QVERIFY(!f.isActiveWindow());
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));

    QCOMPARE(f.esecuzioniFormActivate(), 1);
    QCOMPARE(prova::segni(f), QList<int>({4, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 40,00 Ohm"));
}

void ProveInterazione::finestraInformazioni()
{
    prova::Finestre finestre;
    TForm2& d = finestre.f2();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.objectName(), QStringLiteral("Form2"));
    QVERIFY(d.windowFlags().testFlag(Qt::FramelessWindowHint));

    QSize dimensione;
    QImage vista;
    bool attiva = false;
    QWidget* fuoco = nullptr;
    QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&finestre.f1(), "Image1")); }, [&] {
        attiva = QTest::qWaitForWindowActive(&d);
        dimensione = d.size();
        // The focus arrives with the activation, which a loaded X server may deliver late.
        (void)QTest::qWaitFor([&] { return QApplication::focusWidget() == trova(&d, "Button1"); });
        fuoco = QApplication::focusWidget();
        vista = d.grab().toImage();
    }));
    QVERIFY(attiva);
    QCOMPARE(dimensione, QSize(338, 167));
    QCOMPARE(fuoco, trova(&d, "Button1"));
    QCOMPARE(trova<QPushButton>(&d, "Button1")->text(), QStringLiteral("OK"));
    QCOMPARE(trova<QPushButton>(&d, "Button1")->geometry(), QRect(136, 112, 65, 33));
    QCOMPARE(trova<QLabel>(&d, "Label1")->text(), QStringLiteral("Da un'idea del mio amico Zelfo, detto 'brivolo'."));

    const QColor fucsia(0xFF, 0, 0xFF), nero(0, 0, 0), grigio(0x80, 0x80, 0x80);
    // The fuchsia frame with its black outlines, on the button-shadow ground.
    QCOMPARE(vista.pixelColor(100, 4), fucsia);
    QCOMPARE(vista.pixelColor(100, 0), nero);
    QCOMPARE(vista.pixelColor(100, 164), fucsia);
    QCOMPARE(vista.pixelColor(4, 120), fucsia);
    QCOMPARE(vista.pixelColor(333, 120), fucsia);
    // Where the desktop gives colours of its own (Windows does), the ground
    // is its button shadow and the credits may take its text colour (the
    // colour tests check that rule); elsewhere the classic grey and aqua.
    const bool coloriDesktop = prova::coloriDelDesktop();
    const QColor acqua(0, 0xFF, 0xFF);
    QCOMPARE(vista.pixelColor(60, 130),
             coloriDesktop ? QApplication::palette().color(QPalette::Active, QPalette::Dark) : grigio);
    const QColor credito = trova<QLabel>(&d, "Label1")->palette().color(QPalette::WindowText);
    if (!coloriDesktop)
        QCOMPARE(credito, acqua);
    // The navy band and the credits inside the frame.
    QCOMPARE(vista.pixelColor(60, 90), QColor(0, 0, 0x80));
    int tratti = 0;
    for (int y = 16; y < 73; ++y)
        for (int x = 0; x < 338; ++x)
            tratti += vista.pixelColor(x, y) == credito;
    QVERIFY(tratti > 100);
}

void ProveInterazione::informazioniModale()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLabel* valore = trova<QLabel>(&f, "lblvalore1");
    bool aperta = false;
    QVERIFY(prova::dentroModale(&finestre.f2(), [&] { prova::clic(trova(&f, "Image1")); }, [&] {
        aperta = finestre.f2().isVisible();
        // Clicks and keys for the main window do nothing while the box is open.
        prova::clic(trova(&f, "c113"));
        prova::clic(trova(&f, "Image1"));
        prova::tasto(&f, Qt::Key_Tab);
    }));
    QVERIFY(aperta);
    QCOMPARE(valore->text(), QStringLiteral("Valore 0,00 Ohm"));
    QCOMPARE(prova::segni(f), prova::segniDopo());
    QVERIFY(!finestre.f2().isVisible());

    // Once it has closed, the main window takes clicks again.
    prova::clic(trova(&f, "c113"));
    QCOMPARE(valore->text(), QStringLiteral("Valore 30,00 Ohm"));
}

void ProveInterazione::informazioniPiuVolte()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::clic(trova(&f, "c117"));
    prova::mostraPagina(f, 1);
    prova::clic(trova(&f, "c224"));
    prova::apriPaginaOhm(f);
    prova::digita(trova(&f, "volttext"), QStringLiteral("12,5"));
    prova::digita(trova(&f, "ohmtext"), QStringLiteral("abc"));

    for (int volta = 0; volta < 3; ++volta) {
        bool aperta = false;
        QVERIFY(prova::dentroModale(&finestre.f2(), [&] { prova::clic(trova(&f, "Image1")); }, [&] {
            aperta = finestre.f2().isVisible();
            prova::clic(trova(&finestre.f2(), "Button1"));
        }));
        QVERIFY(aperta);
        QVERIFY(!finestre.f2().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }

    QCOMPARE(f.esecuzioniFormActivate(), 1);
    QCOMPARE(prova::segni(f), QList<int>({7, 0, 0, 0, 4, 0, 0}));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 70,00 Ohm"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore2")->text(), QStringLiteral("Valore 40,00 Ohm"));
    QCOMPARE(trova<QLineEdit>(&f, "volttext")->text(), QStringLiteral("12,5"));
    QCOMPARE(trova<QLineEdit>(&f, "ohmtext")->text(), QString());
    QCOMPARE(trova<QTabWidget>(&f, "PageControl1")->currentIndex(), 2);
}

int main(int argc, char** argv)
{
    ProveInterazione prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_interazione.moc"
