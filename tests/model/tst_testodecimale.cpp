// Numbers written for the user: fixed, grouped and exponent forms.
#include <QtTest>

#include <cfloat>
#include <cmath>

#include "LocaleDiProva.h"
#include "TestoDecimale.h"

using namespace volterna;

class TestTestoDecimale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { verificaLocaleC(); }

    void forme_data()
    {
        QTest::addColumn<float>("valore");
        QTest::addColumn<QString>("fisso");
        QTest::addColumn<QString>("raggruppato");

        QTest::newRow("zero") << 0.0f << "0,00" << "0,00";
        QTest::newRow("zero negativo") << -0.0f << "0,00" << "0,00";
        QTest::newRow("tre decimi di volt") << 0.3f << "0,30" << "0,30";
        QTest::newRow("metà via dallo zero") << 0.125f << "0,13" << "0,13";
        QTest::newRow("metà negativa") << -0.375f << "-0,38" << "-0,38";
        QTest::newRow("appena sotto la metà") << 2.675f << "2,67" << "2,67";  // 2.67499995...
        QTest::newRow("0.005 come float") << 0.005f << "0,00" << "0,00";      // 0.00499999...
        QTest::newRow("arrotonda su a un centesimo") << 0.0051f << "0,01" << "0,01";
        QTest::newRow("negativo minuscolo") << -0.004f << "0,00" << "0,00";
        QTest::newRow("sotto un millesimo") << 0.0009f << "0,00" << "0,00";
        QTest::newRow("il denormale più piccolo") << std::numeric_limits<float>::denorm_min() << "0,00" << "0,00";
        QTest::newRow("5/3") << 5.0f / 3.0f << "1,67" << "1,67";
        QTest::newRow("riporto negli interi") << 9.999f << "10,00" << "10,00";
        QTest::newRow("mille") << 1000.0f << "1000,00" << "1.000,00";
        QTest::newRow("migliaia negative") << -1234567.5f << "-1234567,50" << "-1.234.567,50";
        QTest::newRow("dieci alla dieci") << 1e10f << "10000000000,00" << "10.000.000.000,00";
        // 18 integer digits are still written out.
        QTest::newRow("appena sotto 10^18") << 1e18f << "999999984306749440,00" << "999.999.984.306.749.440,00";
        // Beyond: first digit, the other significant ones (18 in all), exponent.
        QTest::newRow("10^19") << 1e19f << "9,99999998050644787E18" << "9,99999998050644787E18";
        QTest::newRow("2^64") << std::ldexp(1.0f, 64) << "1,84467440737095516E19" << "1,84467440737095516E19";
        QTest::newRow("zero finale tolto") << std::ldexp(1.0f, 70) << "1,1805916207174113E21" << "1,1805916207174113E21";
        QTest::newRow("forma esponenziale negativa") << -1e20f << "-1,00000002004087734E20" << "-1,00000002004087734E20";
        QTest::newRow("il float più grande") << FLT_MAX << "3,4028234663852886E38" << "3,4028234663852886E38";
        QTest::newRow("2^100") << std::ldexp(1.0f, 100) << "1,2676506002282294E30" << "1,2676506002282294E30";
    }

    void forme()
    {
        QFETCH(float, valore);
        QFETCH(QString, fisso);
        QFETCH(QString, raggruppato);
        const Separatori italiano{",", "."};
        QCOMPARE(QString::fromStdString(testoFisso(valore, italiano)), fisso);
        QCOMPARE(QString::fromStdString(testoRaggruppato(valore, italiano)), raggruppato);
    }

    void separatori_data()
    {
        QTest::addColumn<QString>("decimale");
        QTest::addColumn<QString>("migliaia");
        QTest::addColumn<float>("valore");
        QTest::addColumn<QString>("raggruppato");
        QTest::newRow("punto decimale, virgola delle migliaia") << "." << "," << 1234567.25f << "1,234,567.25";
        QTest::newRow("spazio non separabile") << "," << "\u00a0" << 1234.5f << "1\u00a0234,50";
        QTest::newRow("apostrofo") << "." << "'" << 1000000.0f << "1'000'000.00";
        QTest::newRow("l'esponente usa quello decimale") << "," << "." << 1e20f << "1,00000002004087734E20";
    }

    void separatori()
    {
        QFETCH(QString, decimale);
        QFETCH(QString, migliaia);
        QFETCH(float, valore);
        QFETCH(QString, raggruppato);
        const Separatori sep{decimale.toStdString(), migliaia.toStdString()};
        QCOMPARE(QString::fromStdString(testoRaggruppato(valore, sep)), raggruppato);
        QCOMPARE(QString::fromStdString(testoFisso(valore, sep)), QString(raggruppato).remove(migliaia));
    }

    void predefiniti()
    {
        QCOMPARE(QString::fromStdString(testoRaggruppato(1234.5f, Separatori{})), "1,234.50");
    }
};

QTEST_GUILESS_MAIN(TestTestoDecimale)
#include "tst_testodecimale.moc"
