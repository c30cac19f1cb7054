// The main window on a high-density screen. ctest starts this test under Xvfb
// three times, with QT_SCALE_FACTOR 1, 1.5 and 2 (Qt reads the factor once,
// when the application object is made): the same checks, in logical pixels,
// must hold at every factor, each point landing on its device pixels.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <QtMath>

#include "EtichettaCliccabile.h"
#include "Sostegno.h"

using prova::coloreAiuto;
using prova::kAiuto;
using prova::trova;

namespace {

// The factor this run was started with: 1, or a whole or fractional factor
// such as 2 or 1.5.
qreal fattoreAtteso()
{
    bool ok = false;
    const qreal fattore = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && fattore > 0 ? fattore : 1.0;
}

// A length of `logici` logical pixels in device pixels at `fattore`, as Qt
// rounds it.
int inDispositivo(int logici, qreal fattore)
{
    return qRound(logici * fattore);
}

// The smallest rectangle of `zona` holding the red text (antialiased edges
// included).
QRect riquadroRosso(const QImage& img, const QRect& zona)
{
    QRect r;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() - c.green() > 64 && c.red() - c.blue() > 64)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

}  // namespace

class ProveAltaDensita : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dimensioneInPixel();
    void colori_data();
    void colori();
    void figuraDiAiutoNitida();
    void corniciFuoriDalleCelle();
    void testiInteri();
    void caratteriInScala();

private:
    // The window as drawn with page `pagina` in front, in device pixels; a
    // null image if it was not drawn at the factor of this run.
    QImage cattura(TForm1& f, int pagina);
};

void ProveAltaDensita::initTestCase()
{
    // The real platform CTest asked for (xcb under Xvfb, windows under Wine),
    // not one that ignores the scale factor.
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), fattoreAtteso());
}

QImage ProveAltaDensita::cattura(TForm1& f, int pagina)
{
    prova::mostraPagina(f, pagina);
    const QPixmap disegno = f.grab();
    if (disegno.devicePixelRatio() != fattoreAtteso())
        return {};
    return disegno.toImage();
}

void ProveAltaDensita::dimensioneInPixel()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    const qreal fattore = fattoreAtteso();
    // The layout is unchanged in logical pixels...
    QCOMPARE(f.size(), QSize(537, 361));
    QCOMPARE(f.windowHandle()->devicePixelRatio(), fattore);
    // ...and the window on the X server is that many times larger.
    const QPixmap sulloSchermo = f.screen()->grabWindow(f.winId());
    QCOMPARE(sulloSchermo.size(), QSize(inDispositivo(537, fattore), inDispositivo(361, fattore)));
    const QPixmap disegno = f.grab();
    QCOMPARE(disegno.size(), QSize(inDispositivo(537, fattore), inDispositivo(361, fattore)));
    QCOMPARE(disegno.devicePixelRatio(), fattore);
}

void ProveAltaDensita::colori_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QPoint>("punto");  // in the control, logical pixels; (-1, -1) is its centre
    QTest::addColumn<QColor>("colore");

    const QPoint centro(-1, -1);
    QTest::newRow("cella grigia") << 0 << "c118" << centro << QColor(0x80, 0x80, 0x80);
    QTest::newRow("cella gialla") << 0 << "c114" << centro << QColor(0xFF, 0xFF, 0x00);
    QTest::newRow("cella blu del moltiplicatore") << 0 << "c136" << centro << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("cella grigia a 4 colori") << 1 << "c228" << centro << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("prima striscia") << 0 << "Shape2" << QPoint(8, 24) << QColor(0xFF, 0x00, 0x00);
    // The outline is as thick as its logical pixel on both sides.
    QTest::newRow("contorno sinistro della striscia") << 0 << "Shape2" << QPoint(0, 24) << QColor(0x00, 0x00, 0x00);
    QTest::newRow("contorno destro della striscia") << 0 << "Shape2" << QPoint(16, 24) << QColor(0x00, 0x00, 0x00);
    QTest::newRow("striscia della tolleranza") << 0 << "Shape5" << QPoint(8, 24) << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("corpo del resistore") << 0 << "Shape1" << QPoint(3, 24) << QColor(0x80, 0x80, 0x00);
    QTest::newRow("fondo della tolleranza") << 0 << "lbltolleranza1" << QPoint(119, 79) << QColor(0x00, 0x00, 0x80);
    // Pixels of the help picture, each the middle of the block its source
    // pixel becomes.
    QTest::newRow("aiuto: angolo argento") << 0 << "Image1" << QPoint(0, 0) << coloreAiuto('.');
    QTest::newRow("aiuto: contorno in alto") << 0 << "Image1" << QPoint(5, 1) << coloreAiuto('#');
    QTest::newRow("aiuto: giallo") << 0 << "Image1" << QPoint(5, 2) << coloreAiuto('Y');
    QTest::newRow("aiuto: ombra oliva") << 0 << "Image1" << QPoint(10, 2) << coloreAiuto('o');
    QTest::newRow("aiuto: punto giallo") << 0 << "Image1" << QPoint(7, 12) << coloreAiuto('Y');
    QTest::newRow("aiuto: sotto il punto") << 0 << "Image1" << QPoint(7, 14) << coloreAiuto('#');
}

void ProveAltaDensita::colori()
{
    QFETCH(int, pagina);
    QFETCH(QString, controllo);
    QFETCH(QPoint, punto);
    QFETCH(QColor, colore);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const QImage img = cattura(f, pagina);
    QVERIFY(!img.isNull());
    const qreal fattore = fattoreAtteso();
    QWidget* w = trova(&f, controllo);
    QPointF logico;
    if (w == f.Image1) {
        // Point (x, y) names a pixel of the 16 x 16 source.
        logico = QPointF(w->mapTo(&f, QPoint(0, 0))) + QPointF(punto.x() + 0.5, punto.y() + 0.5) * 33.0 / 16.0;
    } else {
        const QPoint p = punto == QPoint(-1, -1) ? w->rect().center() : punto;
        logico = QPointF(w->mapTo(&f, p)) + QPointF(0.5, 0.5);
    }
    const QPoint dispositivo(qFloor(logico.x() * fattore), qFloor(logico.y() * fattore));
    QCOMPARE(img.pixelColor(dispositivo), colore);
}

void ProveAltaDensita::corniciFuoriDalleCelle()
{
    // Each band group's frame, as drawn, runs around its colour cells: its
    // four lines, found from the pixels, lie outside every cell.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const qreal fattore = fattoreAtteso();
    int scatole = 0;
    for (int pagina = 0; pagina < 2; ++pagina) {
        const QImage img = cattura(f, pagina);
        QVERIFY(!img.isNull());
        QWidget* scheda = f.PageControl1->widget(pagina);
        for (QGroupBox* scatola : scheda->findChildren<QGroupBox*>()) {
            const QRect logico(scatola->mapTo(&f, QPoint(0, 0)), scatola->size());
            const QRect box(qFloor(logico.x() * fattore), qFloor(logico.y() * fattore),
                            inDispositivo(logico.width(), fattore), inDispositivo(logico.height(), fattore));
            QRect celle;
            for (QWidget* cella : scatola->findChildren<QWidget*>())
                celle |= QRect(cella->mapTo(&f, QPoint(0, 0)), cella->size());
            QVERIFY(!celle.isEmpty());
            const QRect celleD(qFloor(celle.x() * fattore), qFloor(celle.y() * fattore),
                               inDispositivo(celle.width(), fattore), inDispositivo(celle.height(), fattore));
            // The page's colour, above the frame at the column between the
            // cells and the box's right-hand side (clear of the title); the
            // first pixel of another colour met from each edge inwards is
            // the frame.
            const int xMezzo = (celleD.right() + box.right()) / 2, yMezzo = celleD.center().y();
            const QColor fondo = img.pixelColor(xMezzo, box.top());
            const auto prima = [&](QPoint da, QPoint passo) {
                for (QPoint p = da; box.contains(p); p += passo)
                    if (img.pixelColor(p) != fondo)
                        return p;
                return QPoint(-1, -1);
            };
            const int sopra = prima({xMezzo, box.top()}, {0, 1}).y();
            const int sotto = prima({xMezzo, box.bottom()}, {0, -1}).y();
            const int sinistra = prima({box.left(), yMezzo}, {1, 0}).x();
            const int destra = prima({box.right(), yMezzo}, {-1, 0}).x();
            const QString dove = QStringLiteral("%1: frame lines y %2, %3, x %4, %5; cells %6,%7 to %8,%9")
                                     .arg(scatola->objectName())
                                     .arg(sopra)
                                     .arg(sotto)
                                     .arg(sinistra)
                                     .arg(destra)
                                     .arg(celleD.left())
                                     .arg(celleD.top())
                                     .arg(celleD.right())
                                     .arg(celleD.bottom());
            QVERIFY2(sopra > box.top() && sopra < celleD.top(), qPrintable(dove));
            QVERIFY2(sotto > celleD.bottom() && sotto <= box.bottom(), qPrintable(dove));
            QVERIFY2(sinistra >= box.left() && sinistra < celleD.left(), qPrintable(dove));
            QVERIFY2(destra > celleD.right() && destra <= box.right(), qPrintable(dove));
            ++scatole;
        }
    }
    QCOMPARE(scatole, 7);
}

void ProveAltaDensita::figuraDiAiutoNitida()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const QImage img = cattura(f, 0);
    QVERIFY(!img.isNull());
    const qreal fattore = fattoreAtteso();
    // The picture is scaled to whole device pixels, rounded up.
    const int lato = qCeil(33 * fattore);
    QImage figura =
        img.copy(QRect(f.Image1->pos() * fattore, QSize(lato, lato))).convertToFormat(QImage::Format_RGB32);
    figura.setDevicePixelRatio(1);

    // Only the picture's four colours: nothing blended by smoothing.
    int fuori = 0;
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x) {
            const QColor c = figura.pixelColor(x, y);
            fuori += c != coloreAiuto('.') && c != coloreAiuto('#') && c != coloreAiuto('Y') && c != coloreAiuto('o');
        }
    QCOMPARE(fuori, 0);

    // Every source pixel is a block that takes up its share of the device
    // pixels: blocks of 4 or 5 at factor 2, not the 4 or 6 of a picture first
    // stretched to 33 and then doubled.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int vx = int((x + 0.5) * lato / 16), vy = int((y + 0.5) * lato / 16);
            QCOMPARE(figura.pixelColor(vx, vy), coloreAiuto(kAiuto[y][x]));
        }
    // And every device pixel has the colour of the source pixel its centre
    // falls in; a centre right on the line between two takes either's.
    // The centre of device pixel v, in source pixels, is (2v + 1) * 8 / lato.
    const auto sorgenti = [lato](int v) {
        const int centro = (2 * v + 1) * 8;
        const int dentro = centro / lato;
        return centro % lato == 0 && dentro > 0 ? QList<int>{dentro, dentro - 1} : QList<int>{dentro};
    };
    QStringList difetti;
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x) {
            bool giusto = false;
            for (int sy : sorgenti(y))
                for (int sx : sorgenti(x))
                    giusto = giusto || figura.pixelColor(x, y) == coloreAiuto(kAiuto[sy][sx]);
            if (!giusto)
                difetti << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.mid(0, 12).join(QLatin1Char(' '))));
}

void ProveAltaDensita::testiInteri()
{
    // Every caption, legend, field and button is as large as its text at this
    // factor; the value labels with the longest value they can show.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    for (const char* cella : {"c118", "c128", "c139"})
        prova::clic(trova(&f, cella));
    prova::mostraPagina(f, 1);
    for (const char* cella : {"c219", "c227", "c236", "c248"})
        prova::clic(trova(&f, cella));
    QCOMPARE(f.lblvalore1->text(), QStringLiteral("Valore 88000,01 Mohm"));
    QCOMPARE(f.lblvalore2->text(), QStringLiteral("Valore 97599,99 Mohm"));

    const TForm1::PaginaOhm& o = f.pagina3();
    QList<QWidget*> controlli{f.lblvalore1, f.lblvalore2, f.lbltolleranza1, f.lbltolleranza2, o.Label1,
                              o.Label2,     o.StaticText1, o.volttext,     o.amperetext,     o.ohmtext,
                              f.Button1,    o.Button2,     o.Button3,      o.Button4};
    for (QWidget* w : controlli) {
        const QSize richiesta = w->sizeHint();
        QVERIFY2(richiesta.width() <= w->width() && richiesta.height() <= w->height(),
                 qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                .arg(w->objectName())
                                .arg(richiesta.width())
                                .arg(richiesta.height())
                                .arg(w->width())
                                .arg(w->height())));
    }
    // Group box titles fit above their cells.
    for (QGroupBox* g : f.findChildren<QGroupBox*>())
        QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) < g->width() - 8, qPrintable(g->objectName()));
}

void ProveAltaDensita::caratteriInScala()
{
    // Fonts given in pixels are logical pixels: drawn at this factor, the
    // value text is that many times taller and wider in device pixels than
    // the same label drawn at ratio 1.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const QImage img = cattura(f, 0);
    QVERIFY(!img.isNull());
    const qreal fattore = fattoreAtteso();
    const QRect nellaFinestra =
        riquadroRosso(img, QRect(f.lblvalore1->mapTo(&f, QPoint(0, 0)) * fattore, f.lblvalore1->size() * fattore));

    QImage unoAUno(f.lblvalore1->size(), QImage::Format_RGB32);
    unoAUno.setDevicePixelRatio(1);
    unoAUno.fill(Qt::white);
    f.lblvalore1->render(&unoAUno, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect allaBase = riquadroRosso(unoAUno, unoAUno.rect());

    QVERIFY(!allaBase.isEmpty());
    const QString misure = QStringLiteral("%1x%2 device pixels, %3x%4 at ratio 1")
                               .arg(nellaFinestra.width())
                               .arg(nellaFinestra.height())
                               .arg(allaBase.width())
                               .arg(allaBase.height());
    QVERIFY2(qAbs(nellaFinestra.height() - allaBase.height() * fattore) <= fattore, qPrintable(misure));
    QVERIFY2(qAbs(nellaFinestra.width() - allaBase.width() * fattore) <= 2 * fattore, qPrintable(misure));
}

int main(int argc, char** argv)
{
    ProveAltaDensita prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_altadensita.moc"
