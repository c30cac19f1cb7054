// A million characters pasted into the Ohm's law fields: each field keeps the
// whole paste, every button warns once per unreadable field it reads, writes
// only its own field, and the window goes on answering clicks afterwards.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Sostegno.h"

using prova::trova;

namespace {

constexpr qsizetype kMilione = 1'000'000;

// A million nines: far beyond the largest value a field can hold.
QString cifre()
{
    static const QString testo(kMilione, QLatin1Char('9'));
    return testo;
}

// "0," then zeros and a final "1", a million characters in all: a value far
// below the smallest one a field can hold, which reads as 0.
QString zeri()
{
    static const QString testo =
        QStringLiteral("0,") + QString(kMilione - 3, QLatin1Char('0')) + QLatin1Char('1');
    return testo;
}

// A million letters.
QString lettere()
{
    static const QString testo = QStringLiteral("abcdefghij").repeated(kMilione / 10);
    return testo;
}

// A text short enough for a failure message.
QString breve(const QString& testo)
{
    if (testo.size() <= 40)
        return QLatin1Char('"') + testo + QLatin1Char('"');
    return QStringLiteral("%1 characters \"%2...%3\"").arg(testo.size()).arg(testo.left(12), testo.right(12));
}

// Puts `testo` on the clipboard, clicks the field and pastes over its whole
// text with the keyboard, as a user would.
void incolla(TForm1& f, QLineEdit* campo, const QString& testo)
{
    QApplication::clipboard()->setText(testo);
    prova::clic(campo);
    prova::tasto(&f, Qt::Key_A, Qt::ControlModifier);
    prova::tasto(&f, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class ProveTestiEnormi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void operazione_data();
    void operazione();
};

void ProveTestiEnormi::initTestCase()
{
    QCOMPARE(cifre().size(), kMilione);
    QCOMPARE(zeri().size(), kMilione);
    QCOMPARE(lettere().size(), kMilione);
}

void ProveTestiEnormi::operazione_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("volt");
    QTest::addColumn<QString>("ampere");
    QTest::addColumn<QString>("ohm");
    QTest::addColumn<QString>("voltDopo");
    QTest::addColumn<QString>("ampereDopo");
    QTest::addColumn<QString>("ohmDopo");
    QTest::addColumn<int>("avvisi");

    // The same huge text in all three fields. Voltage reads ampere and ohm
    // and writes the product; current and resistance read the voltage, and
    // a voltage of 0 leaves their field as it was.
    struct Tipo { const char* nome; QString testo; int avvisiPerCampo; };
    const Tipo tipi[] = {{"un milione di cifre", cifre(), 1},
                         {"zero virgola zeri e un uno", zeri(), 0},
                         {"un milione di lettere", lettere(), 1}};
    for (const Tipo& t : tipi) {
        const QString& x = t.testo;
        QTest::addRow("tensione, %s ovunque", t.nome)
            << "Button2" << x << x << x << "0,00" << x << x << 2 * t.avvisiPerCampo;
        QTest::addRow("corrente, %s ovunque", t.nome)
            << "Button3" << x << x << x << x << x << x << 2 * t.avvisiPerCampo;
        QTest::addRow("resistenza, %s ovunque", t.nome)
            << "Button4" << x << x << x << x << x << x << 2 * t.avvisiPerCampo;
    }

    // One or two huge texts among ordinary values.
    QTest::newRow("tensione sopra un milione di cifre")
        << "Button2" << cifre() << "2" << "3" << "6,00" << "2" << "3" << 0;
    QTest::newRow("tensione: zeri letti come 0, lettere avvisano")
        << "Button2" << "1" << zeri() << lettere() << "0,00" << zeri() << lettere() << 1;
    QTest::newRow("corrente sopra le lettere, ohm zero: Infinita")
        << "Button3" << "6" << lettere() << zeri() << "6" << "Infinita" << zeri() << 0;
    QTest::newRow("corrente con tensione illeggibile: invariata")
        << "Button3" << cifre() << "5" << "2" << cifre() << "5" << "2" << 1;
    QTest::newRow("resistenza sopra un milione di cifre")
        << "Button4" << "6" << "3" << cifre() << "6" << "3" << "2,00" << 0;
    QTest::newRow("resistenza con corrente illeggibile: Infinita")
        << "Button4" << "6" << lettere() << "1" << "6" << lettere() << "Infinita" << 1;
}

void ProveTestiEnormi::operazione()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, volt);
    QFETCH(QString, ampere);
    QFETCH(QString, ohm);
    QFETCH(QString, voltDopo);
    QFETCH(QString, ampereDopo);
    QFETCH(QString, ohmDopo);
    QFETCH(int, avvisi);

    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    const prova::CampiOhm pagina = prova::apriPaginaOhm(f);
    struct Campo { QLineEdit* campo; QString prima; QString dopo; };
    const Campo campi[] = {{pagina.volt, volt, voltDopo},
                           {pagina.ampere, ampere, ampereDopo},
                           {pagina.ohm, ohm, ohmDopo}};

    // The whole paste arrives, not a truncated part of it.
    for (const Campo& c : campi) {
        incolla(f, c.campo, c.prima);
        QVERIFY2(c.campo->text() == c.prima,
                 qPrintable(QStringLiteral("%1 holds %2 after pasting %3")
                                .arg(c.campo->objectName(), breve(c.campo->text()), breve(c.prima))));
    }

    {
        prova::RispondiAiBox risposte;
        prova::clic(trova(&f, pulsante));
        QCOMPARE(risposte.visti.size(), avvisi);
        for (const prova::BoxVisto& box : risposte.visti) {
            QCOMPARE(box.titolo, QStringLiteral("Attenzione!!"));
            QCOMPARE(box.testo, QStringLiteral("Attenzione, i valori immessi devono essere numerici."));
            QCOMPARE(box.pulsanti, QStringList{QStringLiteral("OK")});
        }
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    for (const Campo& c : campi)
        QVERIFY2(c.campo->text() == c.dopo, qPrintable(QStringLiteral("%1 holds %2 instead of %3")
                                                           .arg(c.campo->objectName(), breve(c.campo->text()),
                                                                breve(c.dopo))));

    // The window still answers an ordinary click.
    prova::mostraPagina(f, 0);
    prova::clic(trova(&f, "c114"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 40,00 Ohm"));
    QCOMPARE(prova::segni(f), QList<int>({4, 0, 0, 0, 0, 0, 0}));
}

int main(int argc, char** argv)
{
    ProveTestiEnormi prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_testienormi.moc"
