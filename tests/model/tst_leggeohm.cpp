// The Ohm's law page without its window: key filter, reading a field, and the
// three operations on the field texts.
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include "LeggeOhm.h"
#include "LocaleDiProva.h"

using namespace volterna;

namespace {

const Separatori kItaliano{",", "."};

// Field texts as (volt, ampere, ohm).
using Campi = QStringList;

CampiOhm daCampi(const Campi& c)
{
    return {c[0].toStdString(), c[1].toStdString(), c[2].toStdString()};
}

Campi inCampi(const CampiOhm& c)
{
    return {QString::fromStdString(c.volt), QString::fromStdString(c.ampere), QString::fromStdString(c.ohm)};
}

// An extended value as the C library writes it exactly ("0xc.ccccccccccccccdp-7").
QByteArray esadecimale(long double x)
{
    char testo[64];
    std::snprintf(testo, sizeof testo, "%La", x);
    return testo;
}

enum Operazione { Tensione, Corrente, Resistenza };

void esegui(Operazione op, CampiOhm& campi, const MostraAvviso& avviso)
{
    switch (op) {
    case Tensione: calcolaTensione(campi, kItaliano, avviso); break;
    case Corrente: calcolaCorrente(campi, kItaliano, avviso); break;
    case Resistenza: calcolaResistenza(campi, kItaliano, avviso); break;
    }
}

}  // namespace

class TestLeggeOhm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { verificaLocaleC(); }

    void filtro_data()
    {
        QTest::addColumn<uint>("separatore");
        QTest::addColumn<uint>("digitato");
        QTest::addColumn<uint>("inserito");
        const uint virgola = ',';
        const uint punto = '.';
        QTest::newRow("0") << virgola << uint('0') << uint('0');
        QTest::newRow("9") << virgola << uint('9') << uint('9');
        QTest::newRow("virgola, italiano") << virgola << uint(',') << virgola;
        QTest::newRow("il punto diventa virgola, italiano") << virgola << uint('.') << virgola;
        QTest::newRow("la virgola diventa punto, inglese") << punto << uint(',') << punto;
        QTest::newRow("punto, inglese") << punto << uint('.') << punto;
        QTest::newRow("punto, separatore arabo") << uint(U'\u066B') << uint('.') << uint(U'\u066B');
        QTest::newRow("cifra, inglese") << punto << uint('7') << uint('7');
        QTest::newRow("tasto backspace") << virgola << 8u << 8u;
        QTest::newRow("lettera") << virgola << uint('a') << 0u;
        QTest::newRow("lettera dell'esponente") << virgola << uint('E') << 0u;
        QTest::newRow("meno") << virgola << uint('-') << 0u;
        QTest::newRow("più") << virgola << uint('+') << 0u;
        QTest::newRow("spazio") << virgola << uint(' ') << 0u;
        QTest::newRow("invio") << virgola << 13u << 0u;
        QTest::newRow("esc") << virgola << 27u << 0u;
        QTest::newRow("lettera accentata") << virgola << uint(U'è') << 0u;
        QTest::newRow("cifra arabo-indiana") << virgola << uint(U'\u0663') << 0u;
        QTest::newRow("il separatore arabo stesso") << uint(U'\u066B') << uint(U'\u066B') << uint(U'\u066B');
        QTest::newRow("separatore arabo, italiano") << virgola << uint(U'\u066B') << 0u;
    }

    void filtro()
    {
        QFETCH(uint, separatore);
        QFETCH(uint, digitato);
        QFETCH(uint, inserito);
        QCOMPARE(uint(filtraCarattere(char32_t(digitato), char32_t(separatore))), inserito);
    }

    void lettura_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<float>("valore");

        QTest::newRow("intero") << QByteArray("12") << true << 12.0f;
        QTest::newRow("frazione") << QByteArray("0,125") << true << 0.125f;
        QTest::newRow("spazi intorno") << QByteArray("   12,5  ") << true << 12.5f;
        QTest::newRow("segno più") << QByteArray("+3") << true << 3.0f;
        QTest::newRow("segno meno") << QByteArray(" -3,5") << true << -3.5f;
        QTest::newRow("separatore da solo") << QByteArray(",") << true << 0.0f;
        QTest::newRow("separatore con segno") << QByteArray("-,") << true << -0.0f;
        QTest::newRow("separatore in fondo") << QByteArray("1,") << true << 1.0f;
        QTest::newRow("separatore in testa") << QByteArray(",5") << true << 0.5f;
        QTest::newRow("esponente") << QByteArray("1,5e3") << true << 1500.0f;
        QTest::newRow("esponente con segno") << QByteArray("25E-1") << true << 2.5f;
        QTest::newRow("esponente vuoto") << QByteArray("7e") << true << 7.0f;
        QTest::newRow("esponente con il solo segno") << QByteArray("7E+ ") << true << 7.0f;
        QTest::newRow("separatore ed esponente") << QByteArray(",e5") << true << 0.0f;
        QTest::newRow("zeri in testa") << QByteArray("000000000000000000000000000042") << true << 42.0f;
        QTest::newRow("il float più grande") << QByteArray("3,4028235e38") << true << FLT_MAX;
        QTest::newRow("denormale") << QByteArray("1e-40") << true << 1e-40f;
        QTest::newRow("sotto il minimo: 0") << QByteArray("1e-50") << true << 0.0f;
        QTest::newRow("sotto l'intervallo esteso") << QByteArray("1e-5000") << true << 0.0f;
        QTest::newRow("esponente negativo di 50 cifre")
            << QByteArray("1e-" + QByteArray(50, '9')) << true << 0.0f;
        QTest::newRow("zero, esponente di 50 cifre") << QByteArray("0e" + QByteArray(50, '9')) << true << 0.0f;
        QTest::newRow("appena sotto il punto medio sotto 2: 2 a 32 bit")
            << QByteArray("1,999999999999999999945789891375724") << true << 2.0f;
        QTest::newRow("frazione lunga")
            << QByteArray("0," + QByteArray(100000, '0') + "1") << true << 0.0f;

        QTest::newRow("vuoto") << QByteArray("") << false << 0.0f;
        QTest::newRow("spazi") << QByteArray("   ") << false << 0.0f;
        QTest::newRow("solo il segno") << QByteArray("-") << false << 0.0f;
        QTest::newRow("solo l'esponente") << QByteArray("e5") << false << 0.0f;
        QTest::newRow("due separatori") << QByteArray("1,2,3") << false << 0.0f;
        QTest::newRow("separatore delle migliaia") << QByteArray("1.234,00") << false << 0.0f;
        QTest::newRow("punto") << QByteArray("1.5") << false << 0.0f;
        QTest::newRow("lettera") << QByteArray("12a") << false << 0.0f;
        QTest::newRow("spazio interno") << QByteArray("1 2") << false << 0.0f;
        QTest::newRow("tabulazione") << QByteArray("\t1") << false << 0.0f;
        QTest::newRow("due segni") << QByteArray("+-1") << false << 0.0f;
        QTest::newRow("NUL nel mezzo") << QByteArray("1\0002", 3) << false << 0.0f;
        QTest::newRow("NUL in fondo") << QByteArray("1\000", 2) << false << 0.0f;
        QTest::newRow("cifra a larghezza piena") << QByteArray("\xef\xbc\x91") << false << 0.0f;
        QTest::newRow("infinito") << QByteArray("inf") << false << 0.0f;
        QTest::newRow("esadecimale") << QByteArray("0x10") << false << 0.0f;
        QTest::newRow("troppo grande per 32 bit") << QByteArray("3,5e38") << false << 0.0f;
        QTest::newRow("40 cifre") << QByteArray("1234567890123456789012345678901234567890") << false << 0.0f;
        QTest::newRow("oltre l'intervallo esteso") << QByteArray("1e5000") << false << 0.0f;
        QTest::newRow("esponente di 50 cifre") << QByteArray("1e" + QByteArray(50, '9')) << false << 0.0f;
        QTest::newRow("100000 cifre") << QByteArray(100000, '1') << false << 0.0f;
    }

    void lettura()
    {
        QFETCH(QByteArray, testo);
        QFETCH(bool, numero);
        QFETCH(float, valore);

        const auto letto = leggiNumero(std::string_view(testo.constData(), size_t(testo.size())), ",");
        QCOMPARE(letto.has_value(), numero);

        int avvisi = 0;
        const float campo = LeggiCampo(std::string_view(testo.constData(), size_t(testo.size())), kItaliano,
                                       [&] { ++avvisi; });
        QCOMPARE(avvisi, numero ? 0 : 1);
        QCOMPARE(campo, valore);
        QCOMPARE(std::signbit(campo), std::signbit(valore));
    }

    // The field's extended-precision value: the text rounded once to the
    // nearest long double, halves to even. The expected values are literals
    // the compiler rounds; a reading through double precision (MinGW's
    // std::from_chars) misses most of them.
    void letturaEstesa_data()
    {
        using Lim = std::numeric_limits<long double>;
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QByteArray>("atteso");  // esadecimale(), or empty: not read

        QTest::newRow("un decimo") << QByteArray("0,1") << esadecimale(0.1L);
        QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << esadecimale(9007199254740993.0L);
        QTest::newRow("uno più 10^-19")
            << QByteArray("1,0000000000000000001") << esadecimale(1.0000000000000000001L);
        QTest::newRow("2^64 + 1, a metà: giù al pari")
            << QByteArray("18446744073709551617") << esadecimale(18446744073709551616.0L);
        QTest::newRow("2^64 + 3, a metà: su al pari")
            << QByteArray("18446744073709551619") << esadecimale(18446744073709551620.0L);
        QTest::newRow("2^64 + 1 e un 1 30000 cifre dopo: su")
            << QByteArray("18446744073709551617," + QByteArray(30000, '0') + "1")
            << esadecimale(18446744073709551618.0L);
        QTest::newRow("sotto metà del denormale più piccolo: 0")
            << QByteArray("1,8225997659412373012e-4951") << esadecimale(0.0L);
        QTest::newRow("sopra metà del denormale più piccolo")
            << QByteArray("1,8225997659412373013e-4951") << esadecimale(Lim::denorm_min());
        QTest::newRow("un denormale") << QByteArray("1e-4940") << esadecimale(1e-4940L);
        QTest::newRow("sotto la soglia di traboccamento: il più grande")
            << QByteArray("1,1897314953572317650e4932") << esadecimale(Lim::max());
        QTest::newRow("sopra la soglia di traboccamento") << QByteArray("1,1897314953572317651e4932") << QByteArray();
        // Just below the point halfway between a power of two and the long
        // double under it, which has all 64 mantissa bits set: MinGW-w64's
        // strtold (gdtoa) gets these wrong, by 2^-63 or by a factor of 2^-63.
        QTest::newRow("appena sotto il punto medio sotto 2")
            << QByteArray("1,999999999999999999945789891375724") << esadecimale(2.0L - 0x1p-63L);
        QTest::newRow("appena sotto il punto medio sotto 1024")
            << QByteArray("1023,999999999999999972244424384371") << esadecimale(1024.0L - 0x1p-54L);
        QTest::newRow("appena sotto il punto medio sotto 2^-14")
            << QByteArray("6103515624999999999834563877489394465025718261e-50") << esadecimale(0x1p-14L - 0x1p-78L);
    }

    void letturaEstesa()
    {
        QFETCH(QByteArray, testo);
        QFETCH(QByteArray, atteso);
        const auto letto = leggiTestoDecimale(std::string_view(testo.constData(), size_t(testo.size())), ",");
        QCOMPARE(letto ? esadecimale(*letto) : QByteArray(), atteso);
    }

    void separatoreRegionale()
    {
        // Under settings with a "." decimal separator the typed "," no longer reads.
        QCOMPARE(leggiNumero("1,5", "."), std::nullopt);
        QCOMPARE(leggiNumero("1.5", "."), std::optional<float>(1.5f));
        // Separators of more than one byte.
        QCOMPARE(leggiNumero("2\u066b5", "\u066b"), std::optional<float>(2.5f));
        QCOMPARE(leggiNumero("2\xd9", "\u066b"), std::nullopt);
    }

    void operazioni_data()
    {
        QTest::addColumn<int>("operazione");
        QTest::addColumn<Campi>("prima");
        QTest::addColumn<Campi>("dopo");
        QTest::addColumn<int>("avvisi");
        // Texts the user leaves in the fields while each warning is open (an
        // empty entry leaves that field alone).
        QTest::addColumn<Campi>("durante");

        // Fields are (volt, ampere, ohm).
        QTest::newRow("V, testi iniziali") << int(Tensione) << Campi{"0", "0", "0"} << Campi{"0,00", "0", "0"} << 0 << Campi{};
        QTest::newRow("I, testi iniziali") << int(Corrente) << Campi{"0", "0", "0"} << Campi{"0", "0", "0"} << 0 << Campi{};
        QTest::newRow("R, testi iniziali") << int(Resistenza) << Campi{"0", "0", "0"} << Campi{"0", "0", "0"} << 0 << Campi{};
        QTest::newRow("V = 0,1 x 3") << int(Tensione) << Campi{"0", "0,1", "3"} << Campi{"0,30", "0,1", "3"} << 0 << Campi{};
        QTest::newRow("V, metà via dallo zero") << int(Tensione) << Campi{"0", "0,125", "1"} << Campi{"0,13", "0,125", "1"} << 0 << Campi{};
        QTest::newRow("I = 5 / 3") << int(Corrente) << Campi{"5", "0", "3"} << Campi{"5", "1,67", "3"} << 0 << Campi{};
        QTest::newRow("I raggruppata") << int(Corrente) << Campi{"1000", "x", "1"} << Campi{"1000", "1.000,00", "1"} << 0 << Campi{};
        QTest::newRow("R = 12 / 0,5") << int(Resistenza) << Campi{"12", "0,5", "9"} << Campi{"12", "0,5", "24,00"} << 0 << Campi{};
        QTest::newRow("R = 10 / 4") << int(Resistenza) << Campi{"10", "4", "0"} << Campi{"10", "4", "2,50"} << 0 << Campi{};
        QTest::newRow("R, senza volt: nulla cambia") << int(Resistenza) << Campi{"0", "7", "0"} << Campi{"0", "7", "0"} << 0 << Campi{};
        QTest::newRow("V, un separatore da solo vale 0") << int(Tensione) << Campi{"0", ",", "5"} << Campi{"0,00", ",", "5"} << 0 << Campi{};
        QTest::newRow("V = 1, x ,5") << int(Tensione) << Campi{"0", "1,", ",5"} << Campi{"0,50", "1,", ",5"} << 0 << Campi{};
        QTest::newRow("I infinita") << int(Corrente) << Campi{"5", "7", "0"} << Campi{"5", "Infinita", "0"} << 0 << Campi{};
        QTest::newRow("R infinita") << int(Resistenza) << Campi{"5", "0", "7"} << Campi{"5", "0", "Infinita"} << 0 << Campi{};
        QTest::newRow("I, volt vuoto") << int(Corrente) << Campi{"", "2", "3"} << Campi{"", "2", "3"} << 1 << Campi{};
        QTest::newRow("I, ohm lasciato raggruppato") << int(Corrente) << Campi{"5", "2", "1.234,00"}
                                             << Campi{"5", "Infinita", "1.234,00"} << 1 << Campi{};
        QTest::newRow("V, entrambi illeggibili") << int(Tensione) << Campi{"9", "a", "b"} << Campi{"0,00", "a", "b"} << 2 << Campi{};
        QTest::newRow("V, due separatori e vuoto") << int(Tensione) << Campi{"0", "1,2,3", ""} << Campi{"0,00", "1,2,3", ""}
                                                     << 2 << Campi{};
        QTest::newRow("R, entrambi illeggibili") << int(Resistenza) << Campi{"?", "!", "1"} << Campi{"?", "!", "1"} << 2 << Campi{};
        QTest::newRow("V, 40 cifre") << int(Tensione) << Campi{"1", "1234567890123456789012345678901234567890", "2"}
                                      << Campi{"0,00", "1234567890123456789012345678901234567890", "2"} << 1 << Campi{};
        QTest::newRow("I, volt di 40 cifre") << int(Corrente) << Campi{QString(40, QLatin1Char('9')), "0", "3"}
                                           << Campi{QString(40, QLatin1Char('9')), "0", "3"} << 1 << Campi{};
        QTest::newRow("V in forma esponenziale") << int(Tensione) << Campi{"0", "1e10", "1e10"}
                                         << Campi{"1,00000002004087734E20", "1e10", "1e10"} << 0 << Campi{};
        QTest::newRow("V appena sotto 10^18") << int(Tensione) << Campi{"0", "1e9", "1e9"}
                                            << Campi{"999.999.984.306.749.440,00", "1e9", "1e9"} << 0 << Campi{};
        QTest::newRow("I sotto il minimo: 0") << int(Corrente) << Campi{"1e-30", "1", "1e30"}
                                           << Campi{"1e-30", "0,00", "1e30"} << 0 << Campi{};
        QTest::newRow("negativo incollato") << int(Tensione) << Campi{"0", "-2", "1,5"} << Campi{"-3,00", "-2", "1,5"} << 0 << Campi{};
        // The second field is read only after the warning about the first has
        // been closed: a text changed meanwhile is the one read, and warns
        // again. Read in the other order, the rows see one warning only.
        QTest::newRow("V legge ampere, poi ohm") << int(Tensione) << Campi{"9", "a", "4"} << Campi{"0,00", "a", "x"} << 2
                                                  << Campi{"", "", "x"};
        QTest::newRow("I legge volt, poi ohm") << int(Corrente) << Campi{"a", "7", "4"} << Campi{"a", "7", "x"} << 2
                                                << Campi{"", "", "x"};
        QTest::newRow("R legge ampere, poi volt") << int(Resistenza) << Campi{"4", "a", "7"} << Campi{"x", "a", "7"}
                                                   << 2 << Campi{"x", "", ""};
    }

    void operazioni()
    {
        QFETCH(int, operazione);
        QFETCH(Campi, prima);
        QFETCH(Campi, dopo);
        QFETCH(int, avvisi);
        QFETCH(Campi, durante);

        CampiOhm campi = daCampi(prima);
        int mostrati = 0;
        esegui(Operazione(operazione), campi, [&] {
            ++mostrati;
            std::string* testi[] = {&campi.volt, &campi.ampere, &campi.ohm};
            for (qsizetype i = 0; i < durante.size(); ++i)
                if (!durante[i].isEmpty())
                    *testi[i] = durante[i].toStdString();
        });
        QCOMPARE(inCampi(campi), dopo);
        QCOMPARE(mostrati, avvisi);
    }

    void overflow_data()
    {
        QTest::addColumn<int>("operazione");
        QTest::addColumn<Campi>("campi");
        QTest::newRow("V troppo grande") << int(Tensione) << Campi{"1", "1e30", "1e30"};
        QTest::newRow("I troppo grande") << int(Corrente) << Campi{"3e38", "1", "1e-10"};
        QTest::newRow("R troppo grande") << int(Resistenza) << Campi{"-3e38", "1e-40", "1"};
    }

    void overflow()
    {
        QFETCH(int, operazione);
        QFETCH(Campi, campi);
        CampiOhm valori = daCampi(campi);
        try {
            esegui(Operazione(operazione), valori, [] { QFAIL("no field is unreadable"); });
            QFAIL("the overflow was not reported");
        } catch (const FloatingPointOverflow& e) {
            QCOMPARE(e.what(), "Floating point overflow");
        }
        QCOMPARE(inCampi(valori), campi);
    }
};

QTEST_GUILESS_MAIN(TestLeggeOhm)
#include "tst_leggeohm.moc"
