// The contrast ratio of two colours, and the colour a text takes so that it
// reads, worked out by hand for the colours the windows meet.
#include <QTest>

#include "aspetto/Contrasto.h"

using volterna::coloreLeggibile;
using volterna::rapportoContrasto;

namespace {

QColor rgb(QRgb valore)
{
    return QColor::fromRgb(valore);
}

}  // namespace

class ProveContrasto : public QObject {
    Q_OBJECT

private slots:
    void rapporto_data();
    void rapporto();
    void sceltaDelColore_data();
    void sceltaDelColore();
};

void ProveContrasto::rapporto_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("atteso");
    QTest::newRow("black on white") << rgb(0x000000) << rgb(0xffffff) << 21.0;
    QTest::newRow("white on black, the same") << rgb(0xffffff) << rgb(0x000000) << 21.0;
    QTest::newRow("one colour") << rgb(0x808080) << rgb(0x808080) << 1.0;
    QTest::newRow("red on black") << rgb(0xff0000) << rgb(0x000000) << 5.252;
    QTest::newRow("blue on white") << rgb(0x0000ff) << rgb(0xffffff) << 8.5925;
    QTest::newRow("aqua on the classic button shadow") << rgb(0x00ffff) << rgb(0x808080) << 3.1498;
    QTest::newRow("red on a dark tab page") << rgb(0xff0000) << rgb(0x535355) << 1.9194;
    QTest::newRow("blue on an inactive grey field") << rgb(0x0000ff) << rgb(0x969696) << 2.905;
    // Just under the least ratio, as grey #777777 on white.
    QTest::newRow("mid grey on white") << rgb(0x777777) << rgb(0xffffff) << 4.4781;
}

void ProveContrasto::rapporto()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, atteso);
    QVERIFY2(std::abs(rapportoContrasto(a, b) - atteso) < 0.0005,
             qPrintable(QString::number(rapportoContrasto(a, b), 'f', 4)));
}

void ProveContrasto::sceltaDelColore_data()
{
    QTest::addColumn<QColor>("proprio");
    QTest::addColumn<QColor>("fondo");
    QTest::addColumn<QColor>("fondoProprio");
    QTest::addColumn<QColor>("testoDesktop");
    QTest::addColumn<QColor>("atteso");
    // Red reads at 5.25:1 on black.
    QTest::newRow("own colour reads") << rgb(0xff0000) << rgb(0x000000) << rgb(0xf7f7f7)
                                      << rgb(0xffffff) << rgb(0xff0000);
    // Aqua on #7f7f7f (3.19:1) reads better than on its own #808080 (3.15:1).
    QTest::newRow("no worse than in the own look")
        << rgb(0x00ffff) << rgb(0x7f7f7f) << rgb(0x808080) << rgb(0x000000) << rgb(0x00ffff);
    QTest::newRow("own ground itself") << rgb(0x00ffff) << rgb(0x808080) << rgb(0x808080)
                                       << rgb(0xffffff) << rgb(0x00ffff);
    // Red on the darker scheme's tab page, 1.92:1: white reads at 7.67:1.
    QTest::newRow("gives way to the desktop's text")
        << rgb(0xff0000) << rgb(0x535355) << rgb(0xf7f7f7) << rgb(0xffffff) << rgb(0xffffff);
    // The desktop's text #323232 reads at 4.33:1 on #969696: black (7.1:1).
    QTest::newRow("desktop's text too faint: black")
        << rgb(0x0000ff) << rgb(0x969696) << rgb(0xffffff) << rgb(0x323232) << rgb(0x000000);
    // A white button shadow with white texts: aqua (1.25:1) and white both
    // vanish; black reads.
    QTest::newRow("desktop's text is the ground's colour: black")
        << rgb(0x00ffff) << rgb(0xffffff) << rgb(0x808080) << rgb(0xffffff) << rgb(0x000000);
    QTest::newRow("dark ground, dark desktop text: white")
        << rgb(0x000080) << rgb(0x000000) << rgb(0xffffff) << rgb(0x101010) << rgb(0xffffff);
    QTest::newRow("no desktop text: black or white")
        << rgb(0x0000ff) << rgb(0x1a1a1a) << rgb(0xffffff) << QColor() << rgb(0xffffff);
}

void ProveContrasto::sceltaDelColore()
{
    QFETCH(QColor, proprio);
    QFETCH(QColor, fondo);
    QFETCH(QColor, fondoProprio);
    QFETCH(QColor, testoDesktop);
    QFETCH(QColor, atteso);
    QCOMPARE(coloreLeggibile(proprio, fondo, fondoProprio, testoDesktop).name(), atteso.name());
}

QTEST_APPLESS_MAIN(ProveContrasto)

#include "tst_contrasto.moc"
