// Starts the real program and saves pictures of its windows as the user sees
// them: the three pages of the main window, the first page as set from the
// keyboard (with the focus mark on a cell) and the about box.
// Usage: volterna_catture DIRECTORY [FILE] (under an X server, e.g. xvfb-run).
// With FILE, only the first page of the main window is saved, under that
// name: the picture at another scale factor (QT_SCALE_FACTOR).
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "Avvio.h"
#include "EtichettaCliccabile.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

QString cartella;
QString soloFinestra;
int errori = 0;

void salva(QWidget* finestra, const QString& nome)
{
    QGuiApplication::processEvents();
    QPixmap immagine = finestra->screen()->grabWindow(finestra->winId());
    const QString percorso = QDir(cartella).filePath(nome);
    if (immagine.isNull() || !immagine.save(percorso)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(percorso));
        ++errori;
    } else {
        std::printf("%s\n", qPrintable(percorso));
    }
}

void fotografa()
{
    TForm1* f = Form1;
    if (!f || f->esecuzioniFormActivate() == 0) {
        QTimer::singleShot(50, fotografa);
        return;
    }
    QTest::qWait(200);
    if (!soloFinestra.isEmpty()) {
        f->PageControl1->setCurrentIndex(0);
        QTest::qWait(100);
        salva(f, soloFinestra);
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        return;
    }
    const char* nomi[] = {"pagina1-resistenza-3-colori.png", "pagina2-resistenza-4-colori.png",
                          "pagina3-legge-di-ohm.png"};
    for (int pagina = 0; pagina < 3; ++pagina) {
        f->PageControl1->setCurrentIndex(pagina);
        QTest::qWait(100);
        salva(f, QString::fromLatin1(nomi[pagina]));
    }
    f->PageControl1->setCurrentIndex(0);

    // The 3-band page set from the keyboard alone (yellow, violet, red), then
    // back to the first band: its yellow cell shows the focus mark.
    const Qt::Key tasti[] = {Qt::Key_Tab,   Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                             Qt::Key_Tab,   Qt::Key_Down,  Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab,
                             Qt::Key_Right, Qt::Key_Right, Qt::Key_Backtab, Qt::Key_Backtab};
    f->PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    for (Qt::Key tasto : tasti)
        QTest::keyClick(f->windowHandle(), tasto, tasto == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QTest::qWait(100);
    salva(f, QStringLiteral("tastiera.png"));

    // The about box is modal: take its picture from inside its loop.
    QTimer::singleShot(0, [] {
        if (!QTest::qWaitForWindowExposed(Form2))
            ++errori;
        QTest::qWait(200);
        salva(Form2, QStringLiteral("informazioni.png"));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(f->Image1, Qt::LeftButton);
    QTest::mouseClick(f->Button1, Qt::LeftButton);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY [FILE]\n", argv[0]);
        return 2;
    }
    cartella = QString::fromLocal8Bit(argv[1]);
    if (argc == 3)
        soloFinestra = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(cartella);
    int argcProgramma = 1;
    // The program itself is started as the user would start it; the pictures
    // are taken from its event loop once the main window has been activated.
    qAddPreRoutine([] { QTimer::singleShot(0, fotografa); });
    const int codice = volterna::avvia(argcProgramma, argv);
    return codice != 0 ? codice : (errori != 0 ? 1 : 0);
}
