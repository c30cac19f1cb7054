// The windows under a desktop colour scheme (qt6ct, with a scheme file of
// tests/ui/colori/ named by VOLTERNA_SCHEMA): the window's ground, the
// labels' text, the fields and the about box's ground follow the desktop; the
// program's fixed colours stay; every text reads at 4.5:1 or more against
// its ground, a fixed text colour giving way to the desktop's where it would
// not.
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Sostegno.h"

using prova::trova;

namespace {

// What a scheme gives, and the text colours the program then shows.
struct Schema {
    QColor fondoFinestra;   // Window
    QColor testoFinestra;   // WindowText
    QColor fondoCampi;      // Base
    QColor ombraPulsanti;   // Dark: the about box's ground
    QColor testoValore;     // red where it reads, else the desktop's WindowText
    QColor testoCampi;      // blue where it reads, else the desktop's Text
};

QColor rgb(QRgb valore)
{
    return QColor::fromRgb(valore);
}

const QHash<QString, Schema>& schemi()
{
    static const QHash<QString, Schema> tabella{
        // Red reads at under 4.5:1 on dark grey, blue on near black.
        {QStringLiteral("scuro"),
         {rgb(0x2d2d2d), rgb(0xe0e0e0), rgb(0x1a1a1a), rgb(0x1e1e1e), rgb(0xe0e0e0), rgb(0xf0f0f0)}},
        // Red reads on black (5.3:1), blue does not (2.4:1).
        {QStringLiteral("contrasto"),
         {rgb(0x000000), rgb(0xffffff), rgb(0x000000), rgb(0x000000), rgb(0xff0000), rgb(0xffffff)}},
    };
    return tabella;
}

double luminanza(QRgb c)
{
    const auto lineare = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(c)) + 0.7152 * lineare(qGreen(c)) + 0.0722 * lineare(qBlue(c));
}

double contrasto(QRgb a, QRgb b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as the window shows it: its ground is the commonest colour of the
// picture, its colour the one that stands out most from that ground (the
// strokes' cores; their anti-aliased edges lie in between).
struct TestoVisto {
    QRgb fondo = 0;
    QRgb testo = 0;
};

TestoVisto leggi(const QImage& immagine)
{
    QHash<QRgb, int> conta;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            ++conta[immagine.pixel(x, y) | 0xff000000];
    TestoVisto visto;
    int massimo = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > massimo) {
            massimo = it.value();
            visto.fondo = it.key();
        }
    double migliore = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (contrasto(it.key(), visto.fondo) > migliore) {
            migliore = contrasto(it.key(), visto.fondo);
            visto.testo = it.key();
        }
    return visto;
}

// The inside of a field, without its frame.
QImage internoCampo(QLineEdit* campo)
{
    return prova::vista(campo).copy(campo->rect().adjusted(3, 3, -3, -3));
}

QString nomeColore(QRgb c)
{
    return QColor(c).name();
}

}  // namespace

class ProveColori : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fondiETestiDelDesktop();
    void coloriFissi();
    void boxInformazioni();
    void contrastoDiOgniTesto_data();
    void contrastoDiOgniTesto();

private:
    Schema schema_;
};

void ProveColori::initTestCase()
{
    const QString nome = qEnvironmentVariable("VOLTERNA_SCHEMA");
    QVERIFY2(schemi().contains(nome), "VOLTERNA_SCHEMA names no scheme of this test");
    schema_ = schemi().value(nome);
}

void ProveColori::fondiETestiDelDesktop()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());

    // The window's ground, left of the help picture.
    QCOMPARE(nomeColore(prova::vista(&f).pixel(4, 4)), schema_.fondoFinestra.name());

    // The Ohm's law captions in the desktop's text colour; the fields' ground
    // and text.
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    for (const char* nome : {"Label1", "Label2", "StaticText1"})
        QCOMPARE(nomeColore(leggi(prova::vista(trova(&f, nome))).testo), schema_.testoFinestra.name());
    for (QLineEdit* campo : {campi.volt, campi.ampere, campi.ohm}) {
        campo->setText(QStringLiteral("12345"));
        const TestoVisto visto = leggi(internoCampo(campo));
        QCOMPARE(nomeColore(visto.fondo), schema_.fondoCampi.name());
        QCOMPARE(nomeColore(visto.testo), schema_.testoCampi.name());
    }
    QCOMPARE(trova<QLineEdit>(&f, "volttext")->palette().color(QPalette::Base), schema_.fondoCampi);
}

void ProveColori::coloriFissi()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());

    // The legend, lime on navy.
    const TestoVisto legenda = leggi(prova::vista(trova(&f, "lbltolleranza1")));
    QCOMPARE(nomeColore(legenda.fondo), QStringLiteral("#000080"));
    QCOMPARE(nomeColore(legenda.testo), QStringLiteral("#00ff00"));
    // The resistor's olive body between two bands, and the bands.
    const QImage pagina = prova::vista(trova(&f, "TabSheet1"));
    QCOMPARE(nomeColore(pagina.pixel(154, 40)), QStringLiteral("#808000"));
    QCOMPARE(nomeColore(pagina.pixel(176, 40)), QStringLiteral("#ff0000"));
    QCOMPARE(nomeColore(pagina.pixel(304, 40)), QStringLiteral("#c0c0c0"));
    // The colour cells: brown, yellow and the page's grey, each with its mark
    // (white on brown, black on yellow).
    prova::clic(trova(&f, "c111"));
    prova::clic(trova(&f, "c124"));
    const TestoVisto marrone = leggi(prova::vista(trova(&f, "c111")).copy(1, 1, 23, 23));
    QCOMPARE(nomeColore(marrone.fondo), QStringLiteral("#800000"));
    QCOMPARE(nomeColore(marrone.testo), QStringLiteral("#ffffff"));
    const TestoVisto giallo = leggi(prova::vista(trova(&f, "c124")).copy(1, 1, 23, 23));
    QCOMPARE(nomeColore(giallo.fondo), QStringLiteral("#ffff00"));
    QCOMPARE(nomeColore(giallo.testo), QStringLiteral("#000000"));
    QCOMPARE(nomeColore(prova::vista(trova(&f, "c138")).pixel(12, 20)), QStringLiteral("#808080"));
    // The value: red where red reads on the desktop's ground.
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 14,00 Ohm"));
    QCOMPARE(nomeColore(leggi(prova::vista(trova(&f, "lblvalore1"))).testo), schema_.testoValore.name());
}

void ProveColori::boxInformazioni()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    TForm2& d = finestre.f2();
    QImage box;
    QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&f, "Image1")); }, [&] { box = d.grab().toImage(); }));
    // The ground is the desktop's button shadow; the aqua text, the navy
    // band and the fuchsia frame stay.
    QCOMPARE(nomeColore(box.pixel(20, 120)), schema_.ombraPulsanti.name());
    const TestoVisto credito = leggi(box.copy(trova(&d, "Label1")->geometry().adjusted(10, 0, -10, 0)));
    QCOMPARE(nomeColore(credito.testo), QStringLiteral("#00ffff"));
    QCOMPARE(nomeColore(box.pixel(20, 85)), QStringLiteral("#000080"));
    QCOMPARE(nomeColore(box.pixel(4, 4)), QStringLiteral("#ff00ff"));
}

void ProveColori::contrastoDiOgniTesto_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("nome");
    QTest::newRow("value, 3 bands") << 0 << QStringLiteral("lblvalore1");
    QTest::newRow("legend, 3 bands") << 0 << QStringLiteral("lbltolleranza1");
    QTest::newRow("value, 4 bands") << 1 << QStringLiteral("lblvalore2");
    QTest::newRow("legend, 4 bands") << 1 << QStringLiteral("lbltolleranza2");
    QTest::newRow("Volt") << 2 << QStringLiteral("StaticText1");
    QTest::newRow("Ampere") << 2 << QStringLiteral("Label1");
    QTest::newRow("Ohm") << 2 << QStringLiteral("Label2");
    QTest::newRow("volttext") << 2 << QStringLiteral("volttext");
    QTest::newRow("amperetext") << 2 << QStringLiteral("amperetext");
    QTest::newRow("ohmtext") << 2 << QStringLiteral("ohmtext");
    QTest::newRow("about box, credits") << -1 << QStringLiteral("Label1");
}

void ProveColori::contrastoDiOgniTesto()
{
    QFETCH(int, pagina);
    QFETCH(QString, nome);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    TestoVisto visto;
    if (pagina < 0) {
        TForm2& d = finestre.f2();
        QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&f, "Image1")); }, [&] {
            visto = leggi(d.grab(trova(&d, nome)->geometry().adjusted(10, 0, -10, 0)).toImage());
        }));
    } else {
        prova::mostraPagina(f, pagina);
        QWidget* w = trova(&f, nome);
        if (auto* campo = qobject_cast<QLineEdit*>(w)) {
            campo->setText(QStringLiteral("1.234,5"));
            visto = leggi(internoCampo(campo));
        } else {
            visto = leggi(prova::vista(w));
        }
    }
    QVERIFY2(visto.testo != visto.fondo, "no text seen");
    const double rapporto = contrasto(visto.testo, visto.fondo);
    QVERIFY2(rapporto >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                             .arg(nomeColore(visto.testo), nomeColore(visto.fondo))
                                             .arg(rapporto, 0, 'f', 2)));
}

int main(int argc, char** argv)
{
    ProveColori prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_colori.moc"
