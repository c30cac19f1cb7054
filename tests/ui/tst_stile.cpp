// The program keeps its own look whatever style the desktop asks for: the
// window drawn after "-style windows" or under QT_STYLE_OVERRIDE=windows (as
// KDE and other desktops set it) is the same, pixel for pixel, as the window
// drawn with nothing asked.
//
// One run with nothing asked saves the pictures (VOLTERNA_STILE=salva:DIR);
// the other runs compare theirs with them (VOLTERNA_STILE=confronta:DIR).
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "Sostegno.h"

namespace {

struct Modo {
    bool salva = false;
    QString cartella;
};

Modo modo()
{
    const QString valore = qEnvironmentVariable("VOLTERNA_STILE");
    const qsizetype dueppunti = valore.indexOf(QLatin1Char(':'));
    return {valore.left(dueppunti) == QLatin1String("salva"), valore.mid(dueppunti + 1)};
}

// How many pixels of `a` and `b` differ (all of them when the sizes do).
qsizetype pixelDiversi(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qsizetype(a.width()) * a.height();
    qsizetype diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            diversi += a.pixel(x, y) != b.pixel(x, y);
    return diversi;
}

}  // namespace

class ProveStile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!modo().cartella.isEmpty(), "VOLTERNA_STILE=salva:DIR or confronta:DIR");
        QVERIFY(QDir().mkpath(modo().cartella));
        finestre_ = std::make_unique<prova::Finestre>();
        QVERIFY(finestre_->attivata());
    }

    void stessiPixel_data()
    {
        QTest::addColumn<int>("pagina");  // -1: the about box
        QTest::newRow("Resistenza a 3 colori") << 0;
        QTest::newRow("Resistenza a 4 colori") << 1;
        QTest::newRow("Legge di Ohm") << 2;
        QTest::newRow("informazioni") << -1;
    }

    void stessiPixel()
    {
        QFETCH(int, pagina);
        QImage vista;
        if (pagina >= 0) {
            prova::mostraPagina(finestre_->f1(), pagina);
            QCOMPARE(finestre_->f1().PageControl1->currentIndex(), pagina);
            vista = finestre_->f1().grab().toImage();
        } else {
            vista = finestre_->f2().grab().toImage();
        }
        const QString file =
            QDir(modo().cartella).filePath(QStringLiteral("%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
        if (modo().salva) {
            QVERIFY(vista.save(file));
            return;
        }
        const QImage riferimento(file);
        QVERIFY2(!riferimento.isNull(), qPrintable(file));
        const qsizetype diversi = pixelDiversi(vista.convertToFormat(riferimento.format()), riferimento);
        QVERIFY2(diversi == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(diversi)));
    }

    void cleanupTestCase() { finestre_.reset(); }

private:
    std::unique_ptr<prova::Finestre> finestre_;
};

int main(int argc, char** argv)
{
    ProveStile prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_stile.moc"
