// Starts the real program and saves pictures of its windows as the user sees
// them: the three pages of the main window, the first page as set from the
// keyboard (with the focus mark on a cell) and the about box.
// Usage: volterna_catture [--confronta] DIRECTORY [FILE] (under an X server,
// e.g. xvfb-run). With FILE, only the first page of the main window is saved,
// under that name: the picture at another scale factor (QT_SCALE_FACTOR).
//
// With --confronta nothing is saved: each picture is compared with the one of
// that name in DIRECTORY (docs/screenshots/, made on another release maybe)
// for what the window fixes: its size, and every pixel outside the text (the
// labels, buttons, fields, tabs and group captions) - the cells, frames,
// shapes and colours, the focus mark. Glyph edges and line spacing, which a
// font package update moves, are not compared.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "Avvio.h"
#include "EtichettaCliccabile.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

QString cartella;
QString soloFinestra;
bool confronta = false;
int errori = 0;

// Where `finestra` shows text, in its logical pixels.
QRegion testi(QWidget* finestra)
{
    QRegion zona;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QPoint origine = w->mapTo(finestra, QPoint(0, 0));
        const auto* etichetta = qobject_cast<QLabel*>(w);
        if ((etichetta && !etichetta->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QTabBar*>(w)) {
            zona += QRect(origine, w->size());
        } else if (auto* scatola = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox opzione;
            opzione.initFrom(scatola);
            opzione.text = scatola->title();
            opzione.textAlignment = scatola->alignment();
            opzione.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opzione.lineWidth = 1;
            zona += scatola->style()
                        ->subControlRect(QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxLabel, scatola)
                        .translated(origine);
        }
    }
    return zona;
}

// Compares `immagine` of `finestra` with the picture `percorso` outside the
// text; says what differs on the standard error.
bool comeLaCattura(QWidget* finestra, const QImage& immagine, const QString& percorso)
{
    const QImage riferimento = QImage(percorso).convertToFormat(QImage::Format_RGB32);
    const QImage vista = immagine.convertToFormat(QImage::Format_RGB32);
    if (riferimento.isNull() || riferimento.size() != vista.size()) {
        std::fprintf(stderr, "%s: %d x %d, the window %d x %d\n", qPrintable(percorso), riferimento.width(),
                     riferimento.height(), vista.width(), vista.height());
        return false;
    }
    const QRegion testo = testi(finestra);
    const qreal rapporto = qreal(vista.width()) / finestra->width();
    QRect diversi;
    int quanti = 0;
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x)
            if (vista.pixel(x, y) != riferimento.pixel(x, y) &&
                !testo.contains(QPoint(int(x / rapporto), int(y / rapporto)))) {
                diversi |= QRect(x, y, 1, 1);
                ++quanti;
            }
    if (quanti > 0)
        std::fprintf(stderr, "%s: %d pixels outside the text differ, within %d,%d %d x %d\n", qPrintable(percorso),
                     quanti, diversi.x(), diversi.y(), diversi.width(), diversi.height());
    return quanti == 0;
}

void salva(QWidget* finestra, const QString& nome)
{
    QGuiApplication::processEvents();
    QPixmap immagine = finestra->screen()->grabWindow(finestra->winId());
    const QString percorso = QDir(cartella).filePath(nome);
    if (confronta) {
        if (immagine.isNull() || !comeLaCattura(finestra, immagine.toImage(), percorso))
            ++errori;
        else
            std::printf("%s: as the window\n", qPrintable(percorso));
        return;
    }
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
    int primo = 1;
    if (argc > 1 && std::strcmp(argv[1], "--confronta") == 0) {
        confronta = true;
        ++primo;
    }
    if (argc - primo < 1 || argc - primo > 2) {
        std::fprintf(stderr, "usage: %s [--confronta] DIRECTORY [FILE]\n", argv[0]);
        return 2;
    }
    cartella = QString::fromLocal8Bit(argv[primo]);
    if (argc - primo == 2)
        soloFinestra = QString::fromLocal8Bit(argv[primo + 1]);
    if (!confronta)
        QDir().mkpath(cartella);
    int argcProgramma = 1;
    // The program itself is started as the user would start it; the pictures
    // are taken from its event loop once the main window has been activated.
    qAddPreRoutine([] { QTimer::singleShot(0, fotografa); });
    const int codice = volterna::avvia(argcProgramma, argv);
    return codice != 0 ? codice : (errori != 0 ? 1 : 0);
}
