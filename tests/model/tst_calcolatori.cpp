// The colour scale and the two colour-code calculators.
#include <QtTest>

#include "Calcolatori.h"
#include "LocaleDiProva.h"

using namespace volterna;

namespace {

const Separatori kItaliano{",", "."};

}  // namespace

class TestCalcolatori : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { verificaLocaleC(); }

    void scalaColori()
    {
        // Every multiplier is the exact power of ten, up to white's 10^9.
        float potenza = 1;
        for (const auto& c : ScalaColori) {
            QCOMPARE(c.moltiplicatore, potenza);
            QCOMPARE(c.cifra, float(c.indice));
            potenza *= 10;
        }
        QCOMPARE(ScalaColori[9].moltiplicatore, 1e9f);
        QCOMPARE(double(ScalaColori[9].moltiplicatore), 1000000000.0);

        // Grey is the only colour whose ground differs between the pages.
        for (const auto& c : ScalaColori) {
            if (c.indice == 8)
                continue;
            QCOMPARE(c.fondo(1), c.fondo(2));
        }
        QCOMPARE(ScalaColori[8].fondo(1), Rgb(0x808080));
        QCOMPARE(ScalaColori[8].fondo(2), Rgb(0xC0C0C0));
        QCOMPARE(ScalaColori[3].fondo(1), Rgb(0xFF8000));

        // Black marks on the light grounds only.
        for (const auto& c : ScalaColori)
            QCOMPARE(c.coloreSegno, (c.indice == 4 || c.indice == 9) ? kNero : kBianco);
    }

    void suggerimenti_data()
    {
        QTest::addColumn<int>("gruppo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("testo");
        QTest::newRow("c210 lower case") << 21 << 0 << "colore nero (vale 0)";
        QTest::newRow("c110") << 11 << 0 << "Colore nero (vale 0)";
        QTest::newRow("c240") << 24 << 0 << "Colore nero (vale 0)";
        QTest::newRow("c211") << 21 << 1 << "Colore marrone (valore 1)";
        QTest::newRow("c133 multiplier names the digit") << 13 << 3 << "Colore arancio (valore 3)";
        QTest::newRow("c126") << 12 << 6 << "Colore blu (vale 6)";
        QTest::newRow("c238") << 23 << 8 << "Colore grigio (vale 8)";
        QTest::newRow("c249") << 24 << 9 << "Colore bianco (vale 9)";
    }

    void suggerimenti()
    {
        QFETCH(int, gruppo);
        QFETCH(int, indice);
        QFETCH(QString, testo);
        QCOMPARE(QString::fromUtf8(suggerimentoCella(gruppo, indice)), testo);
    }

    void valori_data()
    {
        // Colour indexes for the bands of one page, most significant first;
        // the last one is the multiplier.
        QTest::addColumn<QList<int>>("colori");
        QTest::addColumn<QString>("testo");

        QTest::newRow("reset, 3 bands") << QList<int>{0, 0, 0} << "Valore 0,00 Ohm";
        QTest::newRow("reset, 4 bands") << QList<int>{0, 0, 0, 0} << "Valore 0,00 Ohm";
        QTest::newRow("yellow-violet-red") << QList<int>{4, 7, 2} << "Valore 4,70 Kohm";
        QTest::newRow("one million is still kilo") << QList<int>{1, 0, 5} << "Valore 1000,00 Kohm";
        QTest::newRow("brown-black-blue") << QList<int>{1, 0, 6} << "Valore 10,00 Mohm";
        QTest::newRow("1000 is kilo") << QList<int>{1, 0, 2} << "Valore 1,00 Kohm";
        QTest::newRow("white-white-black") << QList<int>{9, 9, 0} << "Valore 99,00 Ohm";
        QTest::newRow("all white, 3 bands") << QList<int>{9, 9, 9} << "Valore 99000,00 Mohm";
        QTest::newRow("999 stays ohm") << QList<int>{9, 9, 9, 0} << "Valore 999,00 Ohm";
        QTest::newRow("100 x 10") << QList<int>{1, 0, 0, 1} << "Valore 1,00 Kohm";
        QTest::newRow("1010000 is mega") << QList<int>{1, 0, 1, 4} << "Valore 1,01 Mohm";
        QTest::newRow("1000000 on 4 bands") << QList<int>{1, 0, 0, 4} << "Valore 1000,00 Kohm";
        QTest::newRow("yellow-violet-green-red") << QList<int>{4, 7, 5, 2} << "Valore 47,50 Kohm";
        QTest::newRow("all white, 4 bands") << QList<int>{9, 9, 9, 9} << "Valore 999000,00 Mohm";
        // Values stored in 32 bits show in the last decimals.
        QTest::newRow("72 x 10^9") << QList<int>{7, 2, 9} << "Valore 71999,99 Mohm";
        QTest::newRow("88 x 10^9") << QList<int>{8, 8, 9} << "Valore 88000,01 Mohm";
        QTest::newRow("976 x 10^8") << QList<int>{9, 7, 6, 8} << "Valore 97599,99 Mohm";
        QTest::newRow("leading black digit") << QList<int>{0, 5, 0} << "Valore 5,00 Ohm";
        QTest::newRow("black digits, white multiplier") << QList<int>{0, 0, 9} << "Valore 0,00 Ohm";
        QTest::newRow("black digits, 4 bands") << QList<int>{0, 0, 0, 7} << "Valore 0,00 Ohm";
    }

    void valori()
    {
        QFETCH(QList<int>, colori);
        QFETCH(QString, testo);
        const int pagina = colori.size() == 3 ? 1 : 2;

        Calcolatori calc;
        calc.AzzeraCalcolatori();
        const std::string altraPagina = calc.calcolaPagina(3 - pagina, kItaliano);
        for (int banda = 0; banda < colori.size(); ++banda)
            calc.impostaStriscia(*gruppo(pagina * 10 + banda + 1), colori[banda]);

        QCOMPARE(QString::fromStdString(calc.calcolaPagina(pagina, kItaliano)), testo);
        // The other calculator is untouched.
        QCOMPARE(calc.calcolaPagina(3 - pagina, kItaliano), altraPagina);
    }

    void azzera()
    {
        Calcolatori calc;
        QCOMPARE(calc.striscia13, 0.0f);  // before the first reset everything is 0
        calc.impostaStriscia(*gruppo(11), 5);
        calc.impostaStriscia(*gruppo(24), 9);
        calc.AzzeraCalcolatori();
        for (const auto& g : GruppiColori)
            QCOMPARE(calc.striscia(g), g.moltiplicatore ? 1.0f : 0.0f);
    }

    void valoreMemorizzato()
    {
        Calcolatori calc;
        calc.AzzeraCalcolatori();
        calc.impostaStriscia(*gruppo(24), 9);
        QCOMPARE(calc.striscia24, 1e9f);
        calc.impostaStriscia(*gruppo(21), 4);
        calc.impostaStriscia(*gruppo(22), 7);
        calc.impostaStriscia(*gruppo(24), 3);
        QCOMPARE(QString::fromStdString(calc.CalcolaValore2(kItaliano)), "Valore 470,00 Kohm");
        QCOMPARE(calc.valore2, 470.0f);  // in the unit of the text
        QCOMPARE(calc.valore1, 0.0f);
    }

    void separatoriPredefiniti()
    {
        Calcolatori calc;
        calc.AzzeraCalcolatori();
        calc.impostaStriscia(*gruppo(11), 4);
        calc.impostaStriscia(*gruppo(12), 7);
        calc.impostaStriscia(*gruppo(13), 2);
        QCOMPARE(QString::fromStdString(calc.CalcolaValore1(Separatori{})), "Valore 4.70 Kohm");
    }
};

QTEST_GUILESS_MAIN(TestCalcolatori)
#include "tst_calcolatori.moc"
