// The colour scale and the two colour-code calculators.
#include <QtTest>

#include "Calcolatori.h"
#include "CalcolatoriPagine.h"
#include "LocaleDiProva.h"
#include "ScalaAttesa.h"

using namespace volterna;

namespace {

const Separatori kItaliano{",", "."};

std::string etichetta(const Resistenza& valore)
{
    return testoEtichettaValore(valore, kItaliano);
}

// The page with as many bands as colours given, and the other one.
const CalcolatorePagina& paginaPer(const QList<int>& colori)
{
    return colori.size() == 3 ? PaginaTreStrisce : PaginaQuattroStrisce;
}

const CalcolatorePagina& altraPagina(const CalcolatorePagina& pagina)
{
    return &pagina == &PaginaTreStrisce ? PaginaQuattroStrisce : PaginaTreStrisce;
}

void impostaBande(Calcolatori& calc, const CalcolatorePagina& pagina, const QList<int>& colori)
{
    QCOMPARE(pagina.gruppi().size(), std::size_t(colori.size()));
    for (int banda = 0; banda < colori.size(); ++banda)
        calc.impostaStriscia(pagina.gruppi()[std::size_t(banda)], colori[banda]);
}

}  // namespace

class TestCalcolatori : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { verificaLocaleC(); }

    void scalaColori_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < 10; ++i)
            QTest::newRow(prova::kScalaAttesa[std::size_t(i)].nome) << i;
    }

    void scalaColori()
    {
        QFETCH(int, indice);
        const Colore& colore = ScalaColori[std::size_t(indice)];
        const prova::ColoreAtteso& atteso = prova::kScalaAttesa[std::size_t(indice)];
        QCOMPARE(colore.indice, indice);
        QCOMPARE(std::string(colore.nome), std::string(atteso.nome));
        QCOMPARE(QString::fromUtf8(colore.suggerimento), QString::fromUtf8(atteso.suggerimento));
        QCOMPARE(fondoCella(PaginaTreStrisce, colore), Rgb(atteso.fondoTreStrisce));
        QCOMPARE(fondoCella(PaginaQuattroStrisce, colore), Rgb(atteso.fondoQuattroStrisce));
        QCOMPARE(colore.coloreSegno, Rgb(atteso.segno));
        // Exact: white's multiplier is 10^9 to the last bit.
        QCOMPARE(colore.cifra, atteso.cifra);
        QCOMPARE(double(colore.moltiplicatore), double(atteso.moltiplicatore));
    }

    void valori_data()
    {
        // Colour indexes for the bands of one page, most significant first;
        // the last one is the multiplier.
        QTest::addColumn<QList<int>>("colori");
        QTest::addColumn<QString>("testo");

        QTest::newRow("azzerato, 3 strisce") << QList<int>{0, 0, 0} << "Valore 0,00 Ohm";
        QTest::newRow("azzerato, 4 strisce") << QList<int>{0, 0, 0, 0} << "Valore 0,00 Ohm";
        QTest::newRow("giallo viola rosso") << QList<int>{4, 7, 2} << "Valore 4,70 Kohm";
        QTest::newRow("un milione resta in Kohm") << QList<int>{1, 0, 5} << "Valore 1000,00 Kohm";
        QTest::newRow("marrone nero blu") << QList<int>{1, 0, 6} << "Valore 10,00 Mohm";
        QTest::newRow("1000 è in Kohm") << QList<int>{1, 0, 2} << "Valore 1,00 Kohm";
        QTest::newRow("bianco bianco nero") << QList<int>{9, 9, 0} << "Valore 99,00 Ohm";
        QTest::newRow("tutto bianco, 3 strisce") << QList<int>{9, 9, 9} << "Valore 99000,00 Mohm";
        QTest::newRow("999 resta in Ohm") << QList<int>{9, 9, 9, 0} << "Valore 999,00 Ohm";
        QTest::newRow("100 x 10") << QList<int>{1, 0, 0, 1} << "Valore 1,00 Kohm";
        QTest::newRow("1010000 è in Mohm") << QList<int>{1, 0, 1, 4} << "Valore 1,01 Mohm";
        QTest::newRow("1000000 a 4 strisce") << QList<int>{1, 0, 0, 4} << "Valore 1000,00 Kohm";
        QTest::newRow("giallo viola verde rosso") << QList<int>{4, 7, 5, 2} << "Valore 47,50 Kohm";
        QTest::newRow("tutto bianco, 4 strisce") << QList<int>{9, 9, 9, 9} << "Valore 999000,00 Mohm";
        // Values stored in 32 bits show in the last decimals.
        QTest::newRow("72 x 10^9") << QList<int>{7, 2, 9} << "Valore 71999,99 Mohm";
        QTest::newRow("88 x 10^9") << QList<int>{8, 8, 9} << "Valore 88000,01 Mohm";
        QTest::newRow("976 x 10^8") << QList<int>{9, 7, 6, 8} << "Valore 97599,99 Mohm";
        QTest::newRow("prima cifra nera") << QList<int>{0, 5, 0} << "Valore 5,00 Ohm";
        QTest::newRow("cifre nere, moltiplicatore bianco") << QList<int>{0, 0, 9} << "Valore 0,00 Ohm";
        QTest::newRow("cifre nere, 4 strisce") << QList<int>{0, 0, 0, 7} << "Valore 0,00 Ohm";
    }

    void valori()
    {
        QFETCH(QList<int>, colori);
        QFETCH(QString, testo);
        const CalcolatorePagina& pagina = paginaPer(colori);

        Calcolatori calc;
        calc.AzzeraCalcolatori();
        const std::string valoreAltraPagina = etichetta(calc.calcolaPagina(altraPagina(pagina)));
        impostaBande(calc, pagina, colori);

        QCOMPARE(QString::fromStdString(etichetta(calc.calcolaPagina(pagina))), testo);
        // The other calculator is untouched.
        QCOMPARE(etichetta(calc.calcolaPagina(altraPagina(pagina))), valoreAltraPagina);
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

    void etichettaEAppunti_data()
    {
        // The same value, as its label and as the clipboard take it.
        QTest::addColumn<QList<int>>("colori");
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<QString>("appunti");
        QTest::newRow("azzerato") << QList<int>{0, 0, 0} << "Valore 0,00 Ohm" << "0,00 Ohm";
        QTest::newRow("kilo-ohm") << QList<int>{4, 7, 0, 3} << "Valore 470,00 Kohm" << "470,00 Kohm";
        QTest::newRow("mega-ohm") << QList<int>{1, 0, 6} << "Valore 10,00 Mohm" << "10,00 Mohm";
    }

    void etichettaEAppunti()
    {
        QFETCH(QList<int>, colori);
        QFETCH(QString, etichetta);
        QFETCH(QString, appunti);
        const CalcolatorePagina& pagina = paginaPer(colori);
        Calcolatori calc;
        calc.AzzeraCalcolatori();
        impostaBande(calc, pagina, colori);
        calc.calcolaPagina(pagina);
        // The last value stays until the page is computed again.
        QCOMPARE(QString::fromStdString(testoEtichettaValore(calc.valore(pagina), kItaliano)), etichetta);
        QCOMPARE(QString::fromStdString(testoResistenza(calc.valore(pagina), kItaliano)), appunti);
    }

    void separatoriPredefiniti()
    {
        Calcolatori calc;
        calc.AzzeraCalcolatori();
        calc.impostaStriscia(*gruppo(11), 4);
        calc.impostaStriscia(*gruppo(12), 7);
        calc.impostaStriscia(*gruppo(13), 2);
        QCOMPARE(QString::fromStdString(testoEtichettaValore(calc.CalcolaValore1(), Separatori{})),
                 "Valore 4.70 Kohm");
    }
};

QTEST_GUILESS_MAIN(TestCalcolatori)
#include "tst_calcolatori.moc"
