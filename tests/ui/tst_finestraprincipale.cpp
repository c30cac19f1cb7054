// The main window as the user sees it: layout, colour cells, value labels,
// the Ohm's law page with its key filter, warning boxes and error report.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTestEventList>

#include <span>

#include "Applicazione.h"
#include "Errori.h"
#include "FiguraContornata.h"
#include "ScalaAttesa.h"
#include "Sostegno.h"
#include "aspetto/SchedePagine.h"

using prova::coloreAiuto;
using prova::kAiuto;
using prova::trova;

namespace {

const QColor kNero(0, 0, 0);
const QColor kBianco(0xFF, 0xFF, 0xFF);

// Number of pixels of exactly this colour.
int contaPixel(const QImage& img, const QColor& colore)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == colore;
    return n;
}

// Number of pixels close to this colour (antialiased text).
int contaSimili(const QImage& img, const QColor& colore)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += qAbs(c.red() - colore.red()) + qAbs(c.green() - colore.green()) + qAbs(c.blue() - colore.blue()) < 96;
        }
    return n;
}

// Leftmost and rightmost columns holding a pixel of this colour.
std::pair<int, int> colonneDi(const QImage& img, const QColor& colore)
{
    int sinistra = img.width(), destra = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colore) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
            }
    return {sinistra, destra};
}

}  // namespace

class ProveFinestraPrincipale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Start-up and the colour cells.
    void statoIniziale();
    void clicSulleCelle_data();
    void clicSulleCelle();

    // Layout.
    void finestraFissa();
    void pagine();
    void celle_data();
    void celle();
    void suggerimentiDiTutteLeCelle();
    void segnoDiC120();
    void etichetteValore();
    void formeDelResistore();
    void angoliDelleForme_data();
    void angoliDelleForme();
    void corniciDelleScatole();
    void corniceTenuta();
    void figuraDiAiuto();
    void figuraDiAiutoSuUnAltroSchermo();
    void paginaOhm();

    // Ohm's law page.
    void leggeDiOhm_data();
    void leggeDiOhm();
    void risultatoRiletto();
    void acceleratori_data();
    void acceleratori();
    void filtroTasti_data();
    void filtroTasti();
    void tastiConModificatori_data();
    void tastiConModificatori();
    void altGrNelCampo();
    void caratteriNonAscii();
    void incollaNonFiltrato();
    void traboccamento();
    void erroriDiOgniGenere_data();
    void erroriDiOgniGenere();
    void testoDelRapporto_data();
    void testoDelRapporto();
    void cambioImpostazioniRegionali();
};

void ProveFinestraPrincipale::initTestCase()
{
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void ProveFinestraPrincipale::statoIniziale()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    QCOMPARE(prova::segni(f), prova::segniDopo());
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 0,00 Ohm"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore2")->text(), QStringLiteral("Valore 0,00 Ohm"));
    QCOMPARE(trova<QLabel>(&f, "lbltolleranza1")->text(), QStringLiteral("Tolleranza:\nOro: 5%\nArgento: 10%"));
    QCOMPARE(trova<QLabel>(&f, "lbltolleranza2")->text(),
             QStringLiteral("Tolleranza:\nMarrone: 1%\nRosso: 2%\nVerde: 5%"));
    const TForm1::PaginaOhm& ohm = f.pagina3();
    for (const QLineEdit* campo : {ohm.volttext, ohm.amperetext, ohm.ohmtext})
        QCOMPARE(campo->text(), QStringLiteral("0"));
    QCOMPARE(trova<QTabWidget>(&f, "PageControl1")->currentWidget(), trova(&f, "TabSheet1"));
}

void ProveFinestraPrincipale::clicSulleCelle_data()
{
    QTest::addColumn<QStringList>("celle");
    QTest::addColumn<QString>("valore1");
    QTest::addColumn<QString>("valore2");

    const QString zero = QStringLiteral("Valore 0,00 Ohm");
    QTest::newRow("arancio nella prima striscia") << QStringList{"c113"} << "Valore 30,00 Ohm" << zero;
    QTest::newRow("giallo viola rosso") << QStringList{"c114", "c127", "c132"} << "Valore 4,70 Kohm" << zero;
    QTest::newRow("un milione di ohm resta in Kohm")
        << QStringList{"c111", "c120", "c135"} << "Valore 1000,00 Kohm" << zero;
    QTest::newRow("marrone nero blu") << QStringList{"c111", "c120", "c136"} << "Valore 10,00 Mohm" << zero;
    QTest::newRow("nero verde nero") << QStringList{"c125"} << "Valore 5,00 Ohm" << zero;
    QTest::newRow("moltiplicatore con cifre nere") << QStringList{"c139"} << zero << zero;
    QTest::newRow("viola rosso bianco, arrotondato a 32 bit")
        << QStringList{"c117", "c122", "c139"} << "Valore 71999,99 Mohm" << zero;
    QTest::newRow("grigio grigio bianco") << QStringList{"c118", "c128", "c139"} << "Valore 88000,01 Mohm" << zero;
    QTest::newRow("il segno torna sul nero") << QStringList{"c113", "c110"} << zero << zero;
    QTest::newRow("clic ripetuto sulla stessa cella") << QStringList{"c113", "c113"} << "Valore 30,00 Ohm" << zero;
    QTest::newRow("marrone nero marrone giallo")
        << QStringList{"c211", "c220", "c231", "c244"} << zero << "Valore 1,01 Mohm";
    QTest::newRow("giallo viola verde rosso")
        << QStringList{"c214", "c227", "c235", "c242"} << zero << "Valore 47,50 Kohm";
    QTest::newRow("bianco viola blu grigio")
        << QStringList{"c219", "c227", "c236", "c248"} << zero << "Valore 97599,99 Mohm";
    QTest::newRow("bianco nel moltiplicatore vale un miliardo")
        << QStringList{"c211", "c249"} << zero << "Valore 100000,00 Mohm";
    QTest::newRow("le due pagine sono indipendenti")
        << QStringList{"c114", "c127", "c132", "c219", "c229", "c239", "c240"} << "Valore 4,70 Kohm"
        << "Valore 999,00 Ohm";
}

void ProveFinestraPrincipale::clicSulleCelle()
{
    QFETCH(QStringList, celle);
    QFETCH(QString, valore1);
    QFETCH(QString, valore2);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QStringList cliccate;
    for (const QString& nome : celle) {
        const int pagina = nome.mid(1, 1).toInt();
        prova::mostraPagina(f, pagina - 1);
        prova::clic(trova(&f, nome));
        cliccate << nome;
        // Only the clicked cell's group moves its mark.
        QCOMPARE(prova::segni(f), prova::segniDopo(cliccate));
    }
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), valore1);
    QCOMPARE(trova<QLabel>(&f, "lblvalore2")->text(), valore2);
}

void ProveFinestraPrincipale::finestraFissa()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QCOMPARE(f.windowTitle(), QStringLiteral("Volterna facile"));
    QCOMPARE(f.size(), QSize(537, 361));
    QCOMPARE(f.minimumSize(), QSize(537, 361));
    QCOMPARE(f.maximumSize(), QSize(537, 361));
    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // "MS Sans Serif", asked for as the face that stands for it: Liberation
    // Sans, installed wherever these tests run (tst_caratteri tries others).
    QCOMPARE(f.font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(f.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // The icon the program holds decoded is the picture of volterna.png.
    QCOMPARE(f.windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(QStringLiteral(":/volterna.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
    QCOMPARE(f.font().pixelSize(), 11);

    auto* esci = trova<QPushButton>(&f, "Button1");
    QCOMPARE(esci->text(), QStringLiteral("Esci"));
    QCOMPARE(esci->geometry(), QRect(448, 8, 81, 25));

    // Centred on the screen.
    const QRect schermo = f.screen()->availableGeometry();
    const QPoint scarto = f.frameGeometry().center() - schermo.center();
    QVERIFY2(scarto.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(scarto.x()).arg(scarto.y())));
}

void ProveFinestraPrincipale::pagine()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    auto* schede = trova<QTabWidget>(&f, "PageControl1");
    QCOMPARE(schede->geometry(), QRect(8, 32, 521, 321));
    QCOMPARE(schede->count(), 3);
    QCOMPARE(schede->tabText(0), QStringLiteral("Resistenza a 3 colori"));
    QCOMPARE(schede->tabText(1), QStringLiteral("Resistenza a 4 colori"));
    QCOMPARE(schede->tabText(2), QStringLiteral("Legge di Ohm"));
    const int fondoLinguette = schede->tabBar()->geometry().bottom();
    for (int i = 0; i < 3; ++i) {
        prova::mostraPagina(f, i);
        QCOMPARE(schede->currentIndex(), i);
        QWidget* pagina = trova(&f, QStringLiteral("TabSheet%1").arg(i + 1));
        QCOMPARE(schede->widget(i), pagina);
        QCOMPARE(pagina->size(), QSize(513, 293));
        // The page lies below the tabs and inside the control.
        const QRect nelControllo(pagina->mapTo(schede, QPoint(0, 0)), pagina->size());
        QVERIFY2(nelControllo.top() > fondoLinguette, qPrintable(QString::number(nelControllo.top())));
        QVERIFY(schede->rect().contains(nelControllo));
    }
}

void ProveFinestraPrincipale::celle_data()
{
    // The colours each cell must show come from the hand-written scale.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("scatola");
    QTest::addColumn<QRect>("posto");

    QTest::newRow("c110") << "c110" << "GroupBox1" << QRect(8, 24, 25, 25);
    QTest::newRow("c113") << "c113" << "GroupBox1" << QRect(80, 24, 25, 25);
    QTest::newRow("c124") << "c124" << "GroupBox2" << QRect(104, 24, 25, 25);
    QTest::newRow("c135") << "c135" << "GroupBox3" << QRect(8, 48, 25, 25);
    QTest::newRow("grigio a 3 strisce") << "c118" << "GroupBox1" << QRect(80, 48, 25, 25);
    QTest::newRow("c139") << "c139" << "GroupBox3" << QRect(104, 48, 25, 25);
    QTest::newRow("c210") << "c210" << "GroupBox4" << QRect(8, 24, 18, 18);
    QTest::newRow("c221") << "c221" << "GroupBox5" << QRect(24, 24, 18, 18);
    QTest::newRow("grigio a 4 strisce") << "c238" << "GroupBox6" << QRect(56, 40, 18, 18);
    QTest::newRow("c246") << "c246" << "GroupBox7" << QRect(24, 40, 18, 18);
    QTest::newRow("c247") << "c247" << "GroupBox7" << QRect(40, 40, 18, 18);
    QTest::newRow("c249") << "c249" << "GroupBox7" << QRect(72, 40, 18, 18);
}

void ProveFinestraPrincipale::celle()
{
    QFETCH(QString, nome);
    QFETCH(QString, scatola);
    QFETCH(QRect, posto);
    const bool treStrisce = nome.at(1) == QLatin1Char('1');
    const prova::ColoreAtteso& colore = prova::kScalaAttesa[std::size_t(nome.mid(3, 1).toInt())];
    const QColor fondo = QColor::fromRgb(QRgb(treStrisce ? colore.fondoTreStrisce : colore.fondoQuattroStrisce));
    const QColor segno = QColor::fromRgb(QRgb(colore.segno));

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    auto* cella = trova<QLabel>(&f, nome);
    QCOMPARE(cella->parentWidget(), trova(&f, scatola));
    QCOMPARE(cella->geometry(), posto);
    // Only its group's marked cell is a stop of the Tab chain, and never for a click.
    QCOMPARE(cella->focusPolicy(), cella->text() == QLatin1String("*") ? Qt::TabFocus : Qt::NoFocus);

    prova::mostraPagina(f, treStrisce ? 0 : 1);
    prova::clic(cella);
    QCOMPARE(cella->text(), QStringLiteral("*"));
    QCOMPARE(cella->focusPolicy(), Qt::TabFocus);
    QVERIFY(!cella->hasFocus());
    // The cells to the right and below overlap this one by 1 (page 1) or 2
    // (page 2) pixels: look at the part that stays visible.
    const int lato = posto.width();
    const QImage img = prova::vista(cella).copy(0, 0, lato - 2, lato - 2);
    QCOMPARE(img.pixelColor(0, 0), fondo);
    QCOMPARE(img.pixelColor(1, img.height() - 1), fondo);
    QCOMPARE(img.pixelColor(img.width() - 1, img.height() - 1), fondo);
    // The mark, laid out from the top edge, is drawn in its colour.
    QVERIFY(cella->alignment().testFlag(Qt::AlignTop));
    QVERIFY2(contaPixel(img, segno) >= 6, "the mark is not drawn in its colour");
}

void ProveFinestraPrincipale::suggerimentiDiTutteLeCelle()
{
    // Each cell shows its colour's tooltip, in the multiplier groups too
    // (where it still names the digit); c210 alone has always spelled it with
    // a lower-case "colore".
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    for (int gruppo : {11, 12, 13, 21, 22, 23, 24})
        for (int indice = 0; indice < 10; ++indice) {
            const QString nome = QStringLiteral("c%1%2").arg(gruppo).arg(indice);
            const QString atteso = nome == QLatin1String("c210")
                                       ? QStringLiteral("colore nero (vale 0)")
                                       : QString::fromUtf8(prova::kScalaAttesa[std::size_t(indice)].suggerimento);
            QCOMPARE(trova<QLabel>(&f, nome)->toolTip(), atteso);
        }
}

void ProveFinestraPrincipale::segnoDiC120()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    auto* c110 = trova<QLabel>(&f, "c110");
    auto* c120 = trova<QLabel>(&f, "c120");
    QCOMPARE(c120->text(), QStringLiteral("*"));
    const auto [sinistra110, destra110] = colonneDi(prova::vista(c110), kBianco);
    const auto [sinistra120, destra120] = colonneDi(prova::vista(c120), kBianco);
    // Centred in c110: as much ground left as right (the neighbour covers the last column).
    QVERIFY2(qAbs(sinistra110 - (24 - destra110)) <= 2, qPrintable(QStringLiteral("%1 %2").arg(sinistra110).arg(destra110)));
    // At the left in c120.
    QVERIFY2(sinistra120 + 3 <= sinistra110, qPrintable(QStringLiteral("%1 %2").arg(sinistra120).arg(sinistra110)));
    QVERIFY(sinistra120 <= 3);
    QVERIFY(c120->alignment().testFlag(Qt::AlignLeft));
    QVERIFY(c110->alignment().testFlag(Qt::AlignHCenter));
}

void ProveFinestraPrincipale::etichetteValore()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    for (int pagina = 1; pagina <= 2; ++pagina) {
        prova::mostraPagina(f, pagina - 1);
        auto* etichetta = trova<QLabel>(&f, QStringLiteral("lblvalore%1").arg(pagina));
        QCOMPARE(etichetta->parentWidget(), trova(&f, QStringLiteral("TabSheet%1").arg(pagina)));
        QCOMPARE(etichetta->geometry(), QRect(0, 256, 513, 37));
        QCOMPARE(etichetta->font().pixelSize(), 32);
        // Red text against the right-hand edge of the page.
        const auto [sinistra, destra] = colonneDi(prova::vista(etichetta), QColor(0xFF, 0, 0));
        QVERIFY2(destra >= 500 && sinistra > 200, qPrintable(QStringLiteral("%1..%2").arg(sinistra).arg(destra)));

        auto* legenda = trova<QLabel>(&f, QStringLiteral("lbltolleranza%1").arg(pagina));
        QCOMPARE(legenda->geometry(), pagina == 1 ? QRect(336, 16, 121, 81) : QRect(368, 16, 121, 65));
        const QImage img = prova::vista(legenda);
        QCOMPARE(img.pixelColor(legenda->width() - 2, legenda->height() - 2), QColor(0, 0, 0x80));
        QVERIFY(contaSimili(img, QColor(0, 0xFF, 0)) > 20);
    }
}

namespace {

// A rounded body as Qt's own primitives draw it: the fill, then each edge's
// strip followed by the two 45-degree arcs (QPainter::drawArc) of the corners
// it reaches, in the order the shape paints them.
QImage corpoDaQt(QSize lato, qreal scala, const QColor& colore)
{
    QImage img(lato * scala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scala);
    img.fill(Qt::white);
    QPainter p(&img);
    const qreal l = lato.width(), a = lato.height();
    const qreal s = std::min(lato.width(), lato.height()) / 4 / 2;
    const qreal d = 2 * s - 1;
    QPainterPath sagoma;
    sagoma.addRoundedRect(QRectF(0.5, 0.5, l - 1, a - 1), s - 0.5, s - 0.5);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(sagoma, colore);
    const QRectF as(0.5, 0.5, d, d), ad(l - 2 * s + 0.5, 0.5, d, d);
    const QRectF bs(0.5, a - 2 * s + 0.5, d, d), bd(l - 2 * s + 0.5, a - 2 * s + 0.5, d, d);
    struct Arco { QRectF angolo; int inizio, ampiezza; };
    struct Lato { QRectF striscia; Arco archi[2]; };
    const Lato lati[] = {
        {QRectF(s, a - 1, l - 2 * s, 1), {{bs, 270, -45}, {bd, 270, 45}}},
        {QRectF(l - 1, s, 1, a - 2 * s), {{ad, 45, -45}, {bd, 315, 45}}},
        {QRectF(0, s, 1, a - 2 * s), {{as, 135, 45}, {bs, 180, 45}}},
        {QRectF(s, 0, l - 2 * s, 1), {{as, 135, -45}, {ad, 45, 45}}},
    };
    for (const Lato& lato : lati) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(lato.striscia);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        for (const Arco& arco : lato.archi)
            p.drawArc(arco.angolo, arco.inizio * 16, arco.ampiezza * 16);
    }
    return img;
}

}  // namespace

void ProveFinestraPrincipale::angoliDelleForme_data()
{
    QTest::addColumn<QSize>("lato");
    QTest::addColumn<qreal>("scala");
    // The resistor's body at every scale factor the tests run at and at the
    // fractional ones of desktops; smaller and larger corners too.
    for (qreal scala : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        for (QSize lato : {QSize(177, 49), QSize(30, 16), QSize(40, 24), QSize(60, 100), QSize(200, 240)})
            QTest::addRow("%dx%d a %g", lato.width(), lato.height(), scala) << lato << scala;
}

void ProveFinestraPrincipale::angoliDelleForme()
{
    // The shape builds its corner arcs itself, without sine or cosine: it
    // must draw every pixel as Qt's own arcs do.
    QFETCH(QSize, lato);
    QFETCH(qreal, scala);
    const QColor oliva(0x80, 0x80, 0);
    volterna::FiguraContornata forma(volterna::FiguraContornata::Tipo::RettangoloArrotondato, oliva);
    forma.resize(lato);
    QImage propria(lato * scala, QImage::Format_ARGB32_Premultiplied);
    propria.setDevicePixelRatio(scala);
    propria.fill(Qt::white);
    forma.render(&propria, QPoint(), QRegion(), QWidget::DrawChildren);  // the shape alone, on white
    const QImage diQt = corpoDaQt(lato, scala, oliva);
    for (int y = 0; y < propria.height(); ++y)
        for (int x = 0; x < propria.width(); ++x)
            if (propria.pixel(x, y) != diQt.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of Qt's %4")
                                     .arg(x).arg(y)
                                     .arg(propria.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(diQt.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void ProveFinestraPrincipale::corniciDelleScatole()
{
    // The program draws the band groups' frames itself, from Fusion's own
    // picture: each box, title and cells included, is the same pixel for
    // pixel as Fusion draws it.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::preparaPagine(&f);  // the 4-band page too, as the program builds it
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    const QList<QGroupBox*> scatole = f.findChildren<QGroupBox*>();
    QCOMPARE(scatole.size(), 7);
    for (QGroupBox* scatola : scatole) {
        const QImage proprio = scatola->grab().toImage();
        QStyle* stile = scatola->style();
        scatola->setStyle(fusion.get());
        const QImage diFusion = scatola->grab().toImage();
        scatola->setStyle(stile);
        QVERIFY2(proprio == diFusion, qPrintable(scatola->objectName()));
    }
    // Boxes the window does not have, drawn by the same style: without a
    // title, and with a check box.
    QWidget* pagina = trova(&f, "TabSheet1");
    QGroupBox spoglia(pagina);
    QGroupBox spuntabile(QStringLiteral("Con spunta"), pagina);
    spuntabile.setCheckable(true);
    for (QGroupBox* scatola : {&spoglia, &spuntabile}) {
        scatola->setStyle(f.PageControl1->style());
        scatola->setGeometry(0, 0, 120, 80);
        const QImage proprio = scatola->grab().toImage();
        scatola->setStyle(fusion.get());
        QVERIFY2(proprio == scatola->grab().toImage(), qPrintable(scatola->title()));
    }
}

void ProveFinestraPrincipale::corniceTenuta()
{
    // The frame picture the program holds in place of Fusion's is this Qt's
    // own, pixel for pixel: a Qt whose picture has changed fails here, and
    // its version must leave the list the held picture is used for.
    const QImage diQt(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    const QImage tenuta = volterna::corniceTenuta();
    if (tenuta.isNull())
        QSKIP("This Qt's frame picture is read from its resources: no held picture stands for it");
    QVERIFY(!diQt.isNull());
    QCOMPARE(tenuta.size(), diQt.size());
    QCOMPARE(tenuta.format(), diQt.format());
    for (int y = 0; y < diQt.height(); ++y)
        for (int x = 0; x < diQt.width(); ++x)
            QVERIFY2(tenuta.pixel(x, y) == diQt.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void ProveFinestraPrincipale::formeDelResistore()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const QColor oliva(0x80, 0x80, 0), rosso(0xFF, 0, 0), argento(0xC0, 0xC0, 0xC0);

    struct Striscia { const char* nome; int x; QColor colore; const char* suggerimento; };
    const Striscia pagina1[] = {{"Shape2", 168, rosso, "Prima striscia di colore"},
                                {"Shape3", 200, rosso, "Seconda striscia di colore"},
                                {"Shape4", 232, rosso, "Terza striscia di colore"},
                                {"Shape5", 296, argento, "Striscia della tolleranza"}};
    const Striscia pagina2[] = {{"Shape6", 160, rosso, "Prima striscia di colore"},
                                {"Shape7", 184, rosso, "Seconda striscia di colore"},
                                {"Shape8", 208, rosso, "Terza striscia di colore"},
                                {"Shape11", 232, rosso, "Quarta striscia di colore"},
                                {"Shape9", 304, argento, "Striscia della tolleranza"}};

    for (int p = 0; p < 2; ++p) {
        prova::mostraPagina(f, p);
        QWidget* pagina = trova(&f, QStringLiteral("TabSheet%1").arg(p + 1));
        auto* corpo = trova<QWidget>(pagina, p == 0 ? "Shape1" : "Shape10");
        QCOMPARE(corpo->geometry(), QRect(p == 0 ? 144 : 152, 16, 177, 49));
        QVERIFY(corpo->toolTip().isEmpty());
        const QImage img = prova::vista(pagina);
        const int x0 = corpo->x(), y0 = 16;
        const QColor sfondo = img.pixelColor(2, 2);
        // Rounded corners show the page; the straight edges are black.
        QCOMPARE(img.pixelColor(x0, y0), sfondo);
        QCOMPARE(img.pixelColor(x0 + 176, y0 + 48), sfondo);
        QCOMPARE(img.pixelColor(x0, y0 + 24), kNero);
        QCOMPARE(img.pixelColor(x0 + 12, y0), kNero);
        QCOMPARE(img.pixelColor(x0 + 3, y0 + 24), oliva);
        for (const Striscia& s : (p == 0 ? std::span<const Striscia>(pagina1) : std::span<const Striscia>(pagina2))) {
            auto* forma = trova<QWidget>(pagina, s.nome);
            QCOMPARE(forma->geometry(), QRect(s.x, 16, 17, 49));
            QCOMPARE(forma->toolTip(), QString::fromUtf8(s.suggerimento));
            QCOMPARE(img.pixelColor(s.x + 8, 40), s.colore);
            QCOMPARE(img.pixelColor(s.x, 40), kNero);
            QCOMPARE(img.pixelColor(s.x + 16, 40), kNero);
        }
    }
}

void ProveFinestraPrincipale::figuraDiAiuto()
{
    // The picture as stored: 16 x 16 in the 16-colour palette.
    const QImage originale(QStringLiteral(":/volterna/aiuto.bmp"));
    QCOMPARE(originale.size(), QSize(16, 16));
    QCOMPARE(originale.colorCount(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(originale.pixelColor(x, y), coloreAiuto(kAiuto[y][x]));

    // As shown: stretched to 33 x 33 without smoothing.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    auto* immagine = trova<QLabel>(&f, "Image1");
    QCOMPARE(immagine->geometry(), QRect(392, 0, 33, 33));
    QCOMPARE(immagine->toolTip(), QStringLiteral("Aiutooo!"));
    const QImage vista = prova::vista(immagine);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The middle of the block that source pixel (x, y) becomes.
            const int vx = int((x + 0.5) * 33 / 16), vy = int((y + 0.5) * 33 / 16);
            QCOMPARE(vista.pixelColor(vx, vy), coloreAiuto(kAiuto[y][x]));
        }
    const int colori = contaPixel(vista, coloreAiuto('.')) + contaPixel(vista, coloreAiuto('#')) +
                       contaPixel(vista, coloreAiuto('Y')) + contaPixel(vista, coloreAiuto('o'));
    QCOMPARE(colori, 33 * 33);
}

void ProveFinestraPrincipale::figuraDiAiutoSuUnAltroSchermo()
{
    // The window moved to a screen of another pixel density scales the help
    // picture again from its 16 x 16 source, to that screen's device pixels.
    // Run with two screens, at device pixel ratios 1 and 2: the screens' own
    // (due-schermi.json) or Qt's scale factors (due-schermi-fattori.json).
    QScreen* normale = nullptr;
    QScreen* denso = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        (s->devicePixelRatio() == 2 ? denso : normale) = s;
    if (!normale || !denso)
        QSKIP("needs a screen at device pixel ratio 1 and one at 2");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The screen's own ratio, not Qt's scale factor: Qt 6.8's offscreen
    // platform leaves a window at 1 on any screen.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
        !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        QSKIP("Qt 6.8's offscreen windows take no device pixel ratio from their screen; "
              "tst_finestraprincipale_due_schermi_fattori_offscreen moves the window through Qt's scale factors");
#endif

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    auto* immagine = trova<QLabel>(&f, "Image1");
    const QImage sorgente(QStringLiteral(":/volterna/aiuto.bmp"));
    for (QScreen* schermo : {denso, normale}) {
        f.windowHandle()->setScreen(schermo);
        f.move(schermo->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(f.devicePixelRatio(), schermo->devicePixelRatio());
        const int lato = 33 * int(schermo->devicePixelRatio());
        const QPixmap figura = immagine->pixmap();
        QCOMPARE(figura.devicePixelRatio(), schermo->devicePixelRatio());
        QCOMPARE(figura.size(), QSize(lato, lato));
        // Sharp blocks, as the source scaled straight to the device pixels.
        QImage attesa = sorgente.scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_RGB32);
        attesa.setDevicePixelRatio(schermo->devicePixelRatio());
        QCOMPARE(figura.toImage().convertToFormat(QImage::Format_RGB32), attesa);
    }
}

void ProveFinestraPrincipale::paginaOhm()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::apriPaginaOhm(f);
    struct Campo { const char* nome; QRect posto; };
    for (const Campo& c : {Campo{"volttext", {96, 32, 225, 28}}, Campo{"amperetext", {96, 96, 225, 28}},
                           Campo{"ohmtext", {96, 152, 225, 28}}}) {
        auto* campo = trova<QLineEdit>(&f, c.nome);
        QCOMPARE(campo->geometry(), c.posto);
        QCOMPARE(campo->font().pixelSize(), 16);
        QCOMPARE(campo->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
    }
    struct Pulsante { const char* nome; const char* testo; int y; };
    for (const Pulsante& p : {Pulsante{"Button2", "&Calcola tensione necessaria", 24},
                              Pulsante{"Button3", "C&alcola corrente risultante", 88},
                              Pulsante{"Button4", "Ca&lcola resistenza necessaria", 144}}) {
        auto* b = trova<QPushButton>(&f, p.nome);
        QCOMPARE(b->text(), QString::fromUtf8(p.testo));
        QCOMPARE(b->geometry(), QRect(336, p.y, 169, 33));
    }
    // The captions end where the layout puts their right-hand edge and show
    // their whole text.
    struct Didascalia { const char* nome; const char* testo; int destra; int y; };
    for (const Didascalia& d : {Didascalia{"StaticText1", "Volt", 75, 32}, Didascalia{"Label1", "Ampere", 75, 96},
                                Didascalia{"Label2", "Ohm", 73, 152}}) {
        auto* l = trova<QLabel>(&f, d.nome);
        QCOMPARE(l->text(), QString::fromUtf8(d.testo));
        QCOMPARE(l->geometry().right(), d.destra);
        QCOMPARE(l->y(), d.y);
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        QCOMPARE(l->font().pixelSize(), 21);
    }
}

void ProveFinestraPrincipale::leggeDiOhm_data()
{
    QTest::addColumn<QString>("volt");
    QTest::addColumn<QString>("ampere");
    QTest::addColumn<QString>("ohm");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("voltDopo");
    QTest::addColumn<QString>("ampereDopo");
    QTest::addColumn<QString>("ohmDopo");
    QTest::addColumn<int>("avvisi");

    QTest::newRow("tensione dai valori iniziali") << "0" << "0" << "0" << "Button2" << "0,00" << "0" << "0" << 0;
    QTest::newRow("corrente con tensione zero: nulla cambia")
        << "0" << "0" << "0" << "Button3" << "0" << "0" << "0" << 0;
    QTest::newRow("resistenza con tensione zero: nulla cambia")
        << "0" << "7" << "0" << "Button4" << "0" << "7" << "0" << 0;
    QTest::newRow("tensione 0,1 per 3") << "0" << "0,1" << "3" << "Button2" << "0,30" << "0,1" << "3" << 0;
    QTest::newRow("il punto diventa virgola")
        << "0" << "0.125" << "1" << "Button2" << "0,13" << "0,125" << "1" << 0;
    QTest::newRow("corrente 5 su 3") << "5" << "0" << "3" << "Button3" << "5" << "1,67" << "3" << 0;
    QTest::newRow("corrente con le migliaia")
        << "1000" << "0" << "1" << "Button3" << "1000" << "1.000,00" << "1" << 0;
    QTest::newRow("corrente infinita") << "5" << "0" << "0" << "Button3" << "5" << "Infinita" << "0" << 0;
    QTest::newRow("resistenza infinita") << "5" << "0" << "0" << "Button4" << "5" << "0" << "Infinita" << 0;
    QTest::newRow("resistenza 10 su 4") << "10" << "4" << "0" << "Button4" << "10" << "4" << "2,50" << 0;
    QTest::newRow("volt vuoto: un avviso, corrente invariata")
        << "" << "0" << "3" << "Button3" << "" << "0" << "3" << 1;
    QTest::newRow("ohm illeggibile: un avviso, poi Infinita")
        << "5" << "0" << "1.234,00" << "Button3" << "5" << "Infinita" << "1,234,00" << 1;
    QTest::newRow("entrambi illeggibili: due avvisi, poi 0,00")
        << "0" << "1,2,3" << "" << "Button2" << "0,00" << "1,2,3" << "" << 2;
    QTest::newRow("una virgola sola vale zero senza avviso")
        << "0" << "," << "5" << "Button2" << "0,00" << "," << "5" << 0;
    QTest::newRow("1, vale uno e ,5 vale mezzo") << "0" << "1," << ",5" << "Button2" << "0,50" << "1," << ",5" << 0;
    QTest::newRow("lettere, segni e spazi non entrano")
        << "0" << "a-b +2" << "3" << "Button2" << "6,00" << "2" << "3" << 0;
    QTest::newRow("quaranta cifre: avviso, vale zero")
        << QString(40, QLatin1Char('9')) << "0" << "3" << "Button3" << QString(40, QLatin1Char('9')) << "0" << "3"
        << 1;
}

void ProveFinestraPrincipale::leggeDiOhm()
{
    QFETCH(QString, volt);
    QFETCH(QString, ampere);
    QFETCH(QString, ohm);
    QFETCH(QString, pulsante);
    QFETCH(QString, voltDopo);
    QFETCH(QString, ampereDopo);
    QFETCH(QString, ohmDopo);
    QFETCH(int, avvisi);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const auto [campoVolt, campoAmpere, campoOhm] = prova::apriPaginaOhm(f);
    prova::digita(campoVolt, volt);
    prova::digita(campoAmpere, ampere);
    prova::digita(campoOhm, ohm);

    prova::RispondiAiBox risposte;
    prova::clic(trova(&f, pulsante));

    QCOMPARE(campoVolt->text(), voltDopo);
    QCOMPARE(campoAmpere->text(), ampereDopo);
    QCOMPARE(campoOhm->text(), ohmDopo);
    QCOMPARE(risposte.visti.size(), avvisi);
    for (const prova::BoxVisto& box : risposte.visti) {
        QCOMPARE(box.titolo, QStringLiteral("Attenzione!!"));
        QCOMPARE(box.testo, QStringLiteral("Attenzione, i valori immessi devono essere numerici."));
        QCOMPARE(box.icona, QMessageBox::NoIcon);
        QVERIFY(!box.pixmapIcona);
        QCOMPARE(box.pulsanti, QStringList{QStringLiteral("OK")});
    }
}

void ProveFinestraPrincipale::risultatoRiletto()
{
    // A result with a thousands separator does not read back as a number.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::apriPaginaOhm(f);
    prova::digita(trova(&f, "volttext"), QStringLiteral("1000"));
    prova::digita(trova(&f, "ohmtext"), QStringLiteral("1"));
    prova::RispondiAiBox risposte;
    prova::clic(trova(&f, "Button3"));
    QCOMPARE(trova<QLineEdit>(&f, "amperetext")->text(), QStringLiteral("1.000,00"));
    QCOMPARE(risposte.visti.size(), 0);
    prova::clic(trova(&f, "Button4"));
    QCOMPARE(risposte.visti.size(), 1);
    QCOMPARE(trova<QLineEdit>(&f, "ohmtext")->text(), QStringLiteral("Infinita"));
}

void ProveFinestraPrincipale::acceleratori_data()
{
    // Alt and the underlined letter press a button of the Ohm's law page,
    // also from inside a field, which then gets no character.
    QTest::addColumn<QStringList>("campi");  // volt, ampere, ohm as typed
    QTest::addColumn<QString>("fuoco");      // the field holding the focus, or none
    QTest::addColumn<int>("lettera");
    QTest::addColumn<QStringList>("dopo");

    QTest::newRow("Alt+C: tensione") << QStringList{"0", "2", "4"} << "" << int(Qt::Key_C)
                                     << QStringList{"8,00", "2", "4"};
    QTest::newRow("Alt+A: corrente") << QStringList{"8", "0", "16"} << "" << int(Qt::Key_A)
                                     << QStringList{"8", "0,50", "16"};
    QTest::newRow("Alt+L: resistenza") << QStringList{"8", "0,25", "0"} << "" << int(Qt::Key_L)
                                       << QStringList{"8", "0,25", "32,00"};
    QTest::newRow("Alt+C da un campo") << QStringList{"0", "2", "4"} << "ohmtext" << int(Qt::Key_C)
                                       << QStringList{"8,00", "2", "4"};
}

void ProveFinestraPrincipale::acceleratori()
{
    // A pressed-button animation runs first, so the result comes a little later.
    QFETCH(QStringList, campi);
    QFETCH(QString, fuoco);
    QFETCH(int, lettera);
    QFETCH(QStringList, dopo);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const auto [campoVolt, campoAmpere, campoOhm] = prova::apriPaginaOhm(f);
    prova::digita(campoVolt, campi[0]);
    prova::digita(campoAmpere, campi[1]);
    prova::digita(campoOhm, campi[2]);
    if (!fuoco.isEmpty())
        trova(&f, fuoco)->setFocus();
    prova::tasto(&f, Qt::Key(lettera), Qt::AltModifier);
    QTRY_COMPARE(QStringList({campoVolt->text(), campoAmpere->text(), campoOhm->text()}), dopo);
}

void ProveFinestraPrincipale::filtroTasti_data()
{
    QTest::addColumn<QTestEventList>("tasti");
    QTest::addColumn<QString>("testo");

    QTestEventList l;
    l.addKeyClicks("3.5");
    QTest::newRow("il punto diventa virgola") << l << "3,5";
    l.clear();
    l.addKeyClick(Qt::Key_Period, Qt::KeypadModifier);
    l.addKeyClick(Qt::Key_5, Qt::KeypadModifier);
    QTest::newRow("tastierino numerico") << l << ",5";
    l.clear();
    l.addKeyClicks("0123456789,");
    QTest::newRow("cifre e virgola passano") << l << "0123456789,";
    l.clear();
    l.addKeyClicks("aZ-+ *e");
    QTest::newRow("lettere, segni e spazio non inseriscono nulla") << l << "";
    l.clear();
    l.addKeyClicks("12");
    l.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace cancella") << l << "1";
    l.clear();
    l.addKeyClicks("13");
    l.addKeyClick(Qt::Key_Left);
    l.addKeyClicks("2");
    QTest::newRow("freccia a sinistra") << l << "123";
    l.clear();
    l.addKeyClicks("123");
    l.addKeyClick(Qt::Key_Home);
    l.addKeyClick(Qt::Key_Delete);
    l.addKeyClick(Qt::Key_End);
    l.addKeyClicks("4");
    QTest::newRow("inizio, canc e fine") << l << "234";
    l.clear();
    l.addKeyClicks("123");
    l.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    l.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    l.addKeyClicks("9");
    QTest::newRow("selezione sostituita") << l << "19";
    l.clear();
    l.addKeyClicks("123");
    l.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    l.addKeyClick(Qt::Key_C, Qt::ControlModifier);
    l.addKeyClick(Qt::Key_End);
    l.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("copia e incolla") << l << "123123";
    l.clear();
    l.addKeyClicks("12");
    l.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    l.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    l.addKeyClicks("3");
    l.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("taglia e incolla") << l << "312";
    l.clear();
    l.addKeyClicks("12");
    l.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    l.addKeyClick(Qt::Key_Delete);
    l.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("annulla") << l << "12";
    l.clear();
    l.addKeyClicks("1");
    l.addKeyClick(Qt::Key_Return);
    l.addKeyClick(Qt::Key_Escape);
    l.addKeyClicks("2");
    QTest::newRow("invio ed esc non inseriscono nulla") << l << "12";
}

void ProveFinestraPrincipale::filtroTasti()
{
    QFETCH(QTestEventList, tasti);
    QFETCH(QString, testo);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::apriPaginaOhm(f);
    for (const char* nome : {"volttext", "amperetext", "ohmtext"}) {
        auto* campo = trova<QLineEdit>(&f, nome);
        campo->setFocus();
        prova::digita(campo, QString());
        QCOMPARE(campo->text(), QString());
        tasti.simulate(campo);
        QCOMPARE(campo->text(), testo);
    }
}

void ProveFinestraPrincipale::tastiConModificatori_data()
{
    // Keys written as QKeySequence writes them, separated by spaces.
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("testo");
    QTest::newRow("lettere e segni con Alt, Super o Ctrl+Alt: nulla")
        << "Alt+X Meta+X Ctrl+Alt+X Alt+E Meta+- Ctrl+Alt+Q" << "";
    QTest::newRow("cifre e punto con Alt, Super o Ctrl+Alt: filtrati") << "Alt+5 Ctrl+Alt+7 Meta+. Alt+3" << "57,3";
    QTest::newRow("le scorciatoie del campo restano") << "1 2 Ctrl+A Ctrl+C End Ctrl+V Ctrl+A Ctrl+X 3 Ctrl+V Ctrl+Z"
                                                      << "3";
    // Ctrl with a keypad key or with Super is no shortcut of the field: the
    // key types through the filter, and the keypad's "." and "," give the
    // regional separator.
    QTest::newRow("ctrl e tastierino: segni nulla, cifre e separatore filtrati")
        << "Ctrl+Num+- Ctrl+Num++ Ctrl+Num+* Ctrl+Num+/ Ctrl+Num+5 Ctrl+Num+. Ctrl+Num+2 Ctrl+Num+," << "5,2,";
    QTest::newRow("ctrl e super: segni nulla, punto filtrato") << "Ctrl+Meta+. Ctrl+Meta+- Ctrl+Meta+3 Ctrl+Meta++"
                                                               << ",3";
    QTest::newRow("ctrl da solo: cifre e punto filtrati") << "Ctrl+1 Ctrl+. Ctrl+- Ctrl+Shift+- Ctrl+Shift+." << "1,,";
    QTest::newRow("tastierino con alt e shift") << "Alt+Num+- Shift+Num+. Alt+Num+7 Meta+Num+* Shift+Alt+Num+," << ",7,";
}

void ProveFinestraPrincipale::tastiConModificatori()
{
    // Through the window, as typed: shortcuts first, then the field's filter.
    QFETCH(QString, tasti);
    QFETCH(QString, testo);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const auto [campoVolt, campoAmpere, campoOhm] = prova::apriPaginaOhm(f);
    for (QLineEdit* campo : {campoVolt, campoAmpere, campoOhm}) {
        campo->setFocus();
        prova::digita(campo, QString());
        for (const QString& nome : tasti.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QKeySequence sequenza = QKeySequence::fromString(nome, QKeySequence::PortableText);
            QVERIFY2(sequenza.count() == 1, qPrintable(nome));
            const QKeyCombination tasto = sequenza[0];
            prova::tasto(&f, tasto.key(), tasto.keyboardModifiers());
        }
        QCOMPARE(campo->text(), testo);
    }
}

void ProveFinestraPrincipale::altGrNelCampo()
{
    // AltGr reaches Qt on Windows as Ctrl+Alt with the character it types.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* campo = prova::apriPaginaOhm(f).ohm;
    campo->setFocus();
    prova::digita(campo, QStringLiteral("1"));
    const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_E, QString::fromUtf8("€"), altGr);
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_Q, QStringLiteral("@"), altGr);
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_8, QStringLiteral("["), altGr);
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_2, QStringLiteral("2"), altGr);
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_Period, QStringLiteral("."), altGr);
    QCOMPARE(campo->text(), QStringLiteral("12,"));
}

void ProveFinestraPrincipale::caratteriNonAscii()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* campo = prova::apriPaginaOhm(f).ampere;
    prova::digita(campo, QStringLiteral("1"));
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_Egrave, QString::fromUtf8("è"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString::fromUtf8("€"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString::fromUtf8("\U0001F600"), Qt::NoModifier);
    // A character composed by an input method goes through the same filter.
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("2.a5"));
    QCoreApplication::sendEvent(campo, &composto);
    QCOMPARE(campo->text(), QStringLiteral("12,5"));
}

void ProveFinestraPrincipale::incollaNonFiltrato()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* campo = prova::apriPaginaOhm(f).volt;
    campo->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("-1.5e3 V"));
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo->text(), QStringLiteral("-1.5e3 V"));
}

void ProveFinestraPrincipale::traboccamento()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const auto [campoVolt, campoAmpere, campoOhm] = prova::apriPaginaOhm(f);
    // Texts the filter would not let through arrive as a paste would.
    campoVolt->setText(QStringLiteral("1e38"));
    campoOhm->setText(QStringLiteral("0,001"));
    campoAmpere->setText(QStringLiteral("7"));

    {
        prova::RispondiAiBox risposte;
        prova::clic(trova(&f, "Button3"));
        QCOMPARE(risposte.visti.size(), 1);
        const prova::BoxVisto& box = risposte.visti.first();
        QCOMPARE(box.titolo, QStringLiteral("Volterna"));
        QCOMPARE(box.testo, QStringLiteral("Floating point overflow."));
        QCOMPARE(box.icona, QMessageBox::Critical);
        QCOMPARE(box.pulsanti, QStringList{QStringLiteral("OK")});
    }
    QCOMPARE(campoVolt->text(), QStringLiteral("1e38"));
    QCOMPARE(campoAmpere->text(), QStringLiteral("7"));
    QCOMPARE(campoOhm->text(), QStringLiteral("0,001"));

    // The program goes on working.
    prova::digita(campoOhm, QStringLiteral("4"));
    prova::digita(campoVolt, QStringLiteral("10"));
    prova::clic(trova(&f, "Button3"));
    QCOMPARE(campoAmpere->text(), QStringLiteral("2,50"));
}

namespace {

// How a test error is thrown.
enum class Lancio { EccezioneDaUnEvento, IntDaUnEvento, TestoDaUnEvento, IntDaUnGestore, EccezioneDaUnGestore };

// An object whose event handler fails.
class GestoreCheFallisce : public QObject {
public:
    explicit GestoreCheFallisce(Lancio lancio) : lancio_(lancio) {}
    bool event(QEvent* evento) override
    {
        if (evento->type() == QEvent::User) {
            if (lancio_ == Lancio::EccezioneDaUnEvento)
                throw std::runtime_error("Errore di prova");
            if (lancio_ == Lancio::TestoDaUnEvento)
                throw "testo";
            throw 42;
        }
        return QObject::event(evento);
    }

private:
    Lancio lancio_;
};

}  // namespace

void ProveFinestraPrincipale::erroriDiOgniGenere_data()
{
    QTest::addColumn<int>("lancio");
    QTest::addColumn<QString>("testo");
    QTest::newRow("una std::exception da un evento") << int(Lancio::EccezioneDaUnEvento) << "Errore di prova.";
    QTest::newRow("un int da un evento") << int(Lancio::IntDaUnEvento) << "Errore imprevisto.";
    QTest::newRow("un testo C da un evento") << int(Lancio::TestoDaUnEvento) << "Errore imprevisto.";
    QTest::newRow("un int da un gestore") << int(Lancio::IntDaUnGestore) << "Errore imprevisto.";
    QTest::newRow("una std::exception da un gestore") << int(Lancio::EccezioneDaUnGestore) << "Errore di prova.";
}

void ProveFinestraPrincipale::erroriDiOgniGenere()
{
    // Whatever a handler throws is reported, and the program goes on.
    QFETCH(int, lancio);
    QFETCH(QString, testo);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    {
        prova::RispondiAiBox risposte;
        switch (Lancio(lancio)) {
        case Lancio::EccezioneDaUnEvento:
        case Lancio::IntDaUnEvento:
        case Lancio::TestoDaUnEvento: {
            GestoreCheFallisce gestore{Lancio(lancio)};
            QEvent evento(QEvent::User);
            QCoreApplication::sendEvent(&gestore, &evento);
            break;
        }
        case Lancio::IntDaUnGestore:
            volterna::eseguiGestore([] { throw 42; });
            break;
        case Lancio::EccezioneDaUnGestore:
            volterna::eseguiGestore([] { throw std::runtime_error("Errore di prova"); });
            break;
        }
        QCOMPARE(risposte.visti.size(), 1);
        QCOMPARE(risposte.visti.first().titolo, QStringLiteral("Volterna"));
        QCOMPARE(risposte.visti.first().testo, testo);
        QCOMPARE(risposte.visti.first().icona, QMessageBox::Critical);
        QCOMPARE(risposte.visti.first().pulsanti, QStringList{QStringLiteral("OK")});
    }
    prova::clic(trova(&f, "c114"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 40,00 Ohm"));
}

void ProveFinestraPrincipale::testoDelRapporto_data()
{
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("testo");
    QTest::newRow("lettera finale") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("già con il punto") << "Errore." << "Errore.";
    QTest::newRow("punto esclamativo, prima del punto") << "Errore!" << "Errore!";
    QTest::newRow("parentesi, prima del punto") << "Errore (1)" << "Errore (1)";
    QTest::newRow("barra, dopo il punto") << "a/" << "a/.";
    QTest::newRow("cifra") << "Codice 7" << "Codice 7.";
    QTest::newRow("vuoto") << "" << "";
}

void ProveFinestraPrincipale::testoDelRapporto()
{
    QFETCH(QString, messaggio);
    QFETCH(QString, testo);
    QCOMPARE(volterna::Applicazione::testoRapporto(messaggio), testo);
}

void ProveFinestraPrincipale::cambioImpostazioniRegionali()
{
    // Where the platform announces changed regional settings, the window
    // writes and reads its numbers with the new separators from then on.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    for (const char* cella : {"c114", "c127", "c132"})
        prova::clic(trova(&f, cella));
    QCOMPARE(f.lblvalore1->text(), QStringLiteral("Valore 4,70 Kohm"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QEvent cambio(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&f, &cambio);
    // The values shown are written again at once, before any click.
    const QString riscritto1 = f.lblvalore1->text();
    const QString riscritto2 = trova<QLabel>(&f, "lblvalore2")->text();
    prova::clic(trova(&f, "c133"));
    const QString valore = f.lblvalore1->text();
    auto [volt, ampere, ohm] = prova::apriPaginaOhm(f);
    ampere->setFocus();
    prova::digita(ampere, QStringLiteral("1000,5"));
    const QString digitato = ampere->text();
    ohm->setFocus();
    prova::digita(ohm, QStringLiteral("2"));
    prova::clic(f.pagina3().Button2);
    const QString tensione = volt->text();
    QLocale::setDefault(QLocale::system());

    QCOMPARE(riscritto1, QStringLiteral("Valore 4.70 Kohm"));
    QCOMPARE(riscritto2, QStringLiteral("Valore 0.00 Ohm"));
    QCOMPARE(valore, QStringLiteral("Valore 47.00 Kohm"));
    QCOMPARE(digitato, QStringLiteral("1000.5"));
    QCOMPARE(tensione, QStringLiteral("2,001.00"));
}

int main(int argc, char** argv)
{
    ProveFinestraPrincipale prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_finestraprincipale.moc"
