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
    QTest::newRow("nero su bianco") << rgb(0x000000) << rgb(0xffffff) << 21.0;
    QTest::newRow("bianco su nero, lo stesso") << rgb(0xffffff) << rgb(0x000000) << 21.0;
    QTest::newRow("un solo colore") << rgb(0x808080) << rgb(0x808080) << 1.0;
    QTest::newRow("rosso su nero") << rgb(0xff0000) << rgb(0x000000) << 5.252;
    QTest::newRow("blu su bianco") << rgb(0x0000ff) << rgb(0xffffff) << 8.5925;
    QTest::newRow("acqua sull'ombra classica dei pulsanti") << rgb(0x00ffff) << rgb(0x808080) << 3.1498;
    QTest::newRow("rosso su una scheda scura") << rgb(0xff0000) << rgb(0x535355) << 1.9194;
    QTest::newRow("blu su un campo grigio inattivo") << rgb(0x0000ff) << rgb(0x969696) << 2.905;
    // Just under the least ratio, as grey #777777 on white.
    QTest::newRow("grigio medio su bianco") << rgb(0x777777) << rgb(0xffffff) << 4.4781;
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
    QTest::newRow("il colore proprio si legge") << rgb(0xff0000) << rgb(0x000000) << rgb(0xf7f7f7)
                                      << rgb(0xffffff) << rgb(0xff0000);
    // Aqua on #7f7f7f (3.19:1) reads better than on its own #808080 (3.15:1).
    QTest::newRow("non peggio che nell'aspetto proprio")
        << rgb(0x00ffff) << rgb(0x7f7f7f) << rgb(0x808080) << rgb(0x000000) << rgb(0x00ffff);
    QTest::newRow("il fondo proprio stesso") << rgb(0x00ffff) << rgb(0x808080) << rgb(0x808080)
                                       << rgb(0xffffff) << rgb(0x00ffff);
    // Red on the darker scheme's tab page, 1.92:1: white reads at 7.67:1.
    QTest::newRow("cede al testo del desktop")
        << rgb(0xff0000) << rgb(0x535355) << rgb(0xf7f7f7) << rgb(0xffffff) << rgb(0xffffff);
    // The desktop's text #323232 reads at 4.33:1 on #969696: black (7.1:1).
    QTest::newRow("testo del desktop troppo tenue: nero")
        << rgb(0x0000ff) << rgb(0x969696) << rgb(0xffffff) << rgb(0x323232) << rgb(0x000000);
    // A white button shadow with white texts: aqua (1.25:1) and white both
    // vanish; black reads.
    QTest::newRow("testo del desktop del colore del fondo: nero")
        << rgb(0x00ffff) << rgb(0xffffff) << rgb(0x808080) << rgb(0xffffff) << rgb(0x000000);
    QTest::newRow("fondo scuro, testo del desktop scuro: bianco")
        << rgb(0x000080) << rgb(0x000000) << rgb(0xffffff) << rgb(0x101010) << rgb(0xffffff);
    QTest::newRow("nessun testo del desktop: nero o bianco")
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
