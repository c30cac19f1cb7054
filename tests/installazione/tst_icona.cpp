// The committed application icon files: volterna.png (window and desktop icon,
// reached through the ":/volterna.png" resource) and volterna.ico (Windows).
// Both are written by resources/genera_icona.py; these checks catch a file that
// was regenerated with another tool, edited by hand, or left out of date.
// And the icons for the desktop's larger sizes: the scalable volterna.svg and
// its PNG renderings icone/volterna-<size>.png (resources/genera_icone.sh).
#include <QtEndian>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSet>
#include <QtTest>

namespace {

// The standard 16-colour palette (0xRRGGBB).
const QSet<QRgb> kStandardColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const QString kPngResource = QStringLiteral(":/volterna.png");
const QString kIcoFile = QStringLiteral(VOLTERNA_RESOURCES_DIR "/volterna.ico");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint8 u8(const QByteArray &data, qsizetype at) { return quint8(data.at(at)); }
quint16 le16(const QByteArray &data, qsizetype at) { return qFromLittleEndian<quint16>(data.constData() + at); }
quint32 le32(const QByteArray &data, qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); }
quint32 be32(const QByteArray &data, qsizetype at) { return qFromBigEndian<quint32>(data.constData() + at); }

QString hicolorPng(int size)
{
    return QStringLiteral(VOLTERNA_RESOURCES_DIR "/icone/volterna-%1.png").arg(size);
}

QImage decoded(const QString &path)
{
    QImage image(path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestIcona : public QObject
{
    Q_OBJECT

private slots:
    // PNG: 32 x 32, palette image of 4 bits per pixel, at most 16 entries.
    void pngIsA16ColourPaletteImage()
    {
        const QByteArray png = readAll(kPngResource);
        QVERIFY2(png.size() > 33, "resource :/volterna.png is missing (resources/icona.qrc)");
        QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
        QCOMPARE(be32(png, 16), 32u);  // width
        QCOMPARE(be32(png, 20), 32u);  // height
        QCOMPARE(u8(png, 24), quint8(4));  // bits per pixel
        QCOMPARE(u8(png, 25), quint8(3));  // colour type: palette

        // Walk the chunks to the palette.
        qsizetype at = 8;
        quint32 paletteLength = 0;
        while (at + 8 <= png.size()) {
            const quint32 length = be32(png, at);
            if (png.mid(at + 4, 4) == "PLTE") {
                paletteLength = length;
                break;
            }
            at += 12 + qsizetype(length);
        }
        QVERIFY2(paletteLength > 0, "no PLTE chunk");
        QVERIFY(paletteLength % 3 == 0);
        QVERIFY(paletteLength / 3 <= 16);
    }

    // ICO: one 32 x 32 image of 16 colours, stored as a 4-bit bitmap.
    void icoIsOne16ColourImage()
    {
        const QByteArray ico = readAll(kIcoFile);
        QVERIFY2(ico.size() > 6 + 16 + 40, "resources/volterna.ico is missing or short");
        QCOMPARE(le16(ico, 0), quint16(0));  // reserved
        QCOMPARE(le16(ico, 2), quint16(1));  // type: icon
        QCOMPARE(le16(ico, 4), quint16(1));  // one image

        QCOMPARE(u8(ico, 6), quint8(32));   // width
        QCOMPARE(u8(ico, 7), quint8(32));   // height
        QCOMPARE(u8(ico, 8), quint8(16));   // colours
        QCOMPARE(le16(ico, 12), quint16(4));  // bits per pixel
        const quint32 bytes = le32(ico, 14);
        const quint32 offset = le32(ico, 18);
        QCOMPARE(qsizetype(offset) + qsizetype(bytes), ico.size());

        // The image itself: BITMAPINFOHEADER, colour bitmap plus mask.
        QCOMPARE(le32(ico, offset), 40u);
        QCOMPARE(le32(ico, offset + 4), 32u);
        QCOMPARE(le32(ico, offset + 8), 64u);
        QCOMPARE(le16(ico, offset + 14), quint16(4));
        QCOMPARE(le32(ico, offset + 16), 0u);  // uncompressed
    }

    void picturesUseTheStandardPalette_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("png") << kPngResource;
        QTest::newRow("ico") << kIcoFile;
    }

    // Every pixel is transparent or one of the 16 standard colours, and the
    // picture is neither empty nor a filled square.
    void picturesUseTheStandardPalette()
    {
        QFETCH(QString, path);
        const QImage image = decoded(path);
        QVERIFY2(!image.isNull(), qPrintable(path + " does not decode"));
        QCOMPARE(image.size(), QSize(32, 32));

        int transparent = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    ++transparent;
                    continue;
                }
                QVERIFY2(qAlpha(pixel) == 255,
                         qPrintable(QStringLiteral("half-transparent pixel at %1,%2").arg(x).arg(y)));
                const QRgb rgb = pixel & 0xFFFFFF;
                QVERIFY2(kStandardColours.contains(rgb),
                         qPrintable(QStringLiteral("colour %1 at %2,%3 is not a standard one")
                                        .arg(rgb, 6, 16, QLatin1Char('0')).arg(x).arg(y)));
                colours.insert(rgb);
            }
        }
        QVERIFY(transparent > 0);
        QVERIFY(transparent < 32 * 32);
        QVERIFY(colours.size() >= 3);
    }

    void hicolorSizes_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }

    // Each larger icon is drawn at its own size, not the 32 px picture
    // scaled up: of its own size, with soft (antialiased) edges, and the
    // picture of the scalable icon as rsvg-convert renders it now.
    void hicolorSizes()
    {
        QFETCH(int, size);
        const QImage image = decoded(hicolorPng(size));
        QVERIFY2(!image.isNull(), qPrintable(hicolorPng(size) + " does not decode"));
        QCOMPARE(image.size(), QSize(size, size));
        int halfTransparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                halfTransparent += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
        QVERIFY2(halfTransparent > size, "hard edges: a scaled-up picture, not a rendering");
        QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 0));

        const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
        if (rsvg.isEmpty())
            QSKIP("rsvg-convert (librsvg2-bin, scripts/packages-test.txt) is not installed");
        QProcess render;
        render.start(rsvg, {QStringLiteral("--width"), QString::number(size), QStringLiteral("--height"),
                            QString::number(size), QStringLiteral(VOLTERNA_RESOURCES_DIR "/volterna.svg")});
        QVERIFY(render.waitForFinished(10000));
        QCOMPARE(render.exitCode(), 0);
        const QImage fresh = QImage::fromData(render.readAllStandardOutput()).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(fresh.size(), image.size());
        // Another librsvg may round an edge pixel differently, nothing more.
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = fresh.pixel(x, y);
                const int far = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                     qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
                differing += far > 8;
            }
        }
        QVERIFY2(differing <= size * size / 100,
                 qPrintable(QStringLiteral("%1 pixels differ from volterna.svg: run resources/genera_icone.sh")
                                .arg(differing)));
    }

    // The two files hold the same picture.
    void pngAndIcoMatch()
    {
        const QImage png = decoded(kPngResource);
        const QImage ico = decoded(kIcoFile);
        QVERIFY(!png.isNull() && !ico.isNull());
        QCOMPARE(png.size(), ico.size());
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                const QRgb a = png.pixel(x, y);
                const QRgb b = ico.pixel(x, y);
                const bool same = (qAlpha(a) == 0 && qAlpha(b) == 0) || a == b;
                QVERIFY2(same, qPrintable(QStringLiteral("pixel %1,%2: png %3, ico %4")
                                              .arg(x).arg(y)
                                              .arg(a, 8, 16, QLatin1Char('0'))
                                              .arg(b, 8, 16, QLatin1Char('0'))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIcona)
#include "tst_icona.moc"
