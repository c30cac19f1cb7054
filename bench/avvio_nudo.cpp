// The bare Qt Widgets program Volterna's start-up is compared with: one
// fixed-size window (the size of Volterna's) holding one text label, shown
// and asked to become active as Volterna's main window is. The label's text
// is laid out before the window shows, so the fonts are loaded as in the
// program. The same probe as avvio_volterna.cpp times it.

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "SondaAvvio.h"

namespace {

const QString kTesto = QStringLiteral("Valore 0,00 Ohm");

QWidget* finestra = nullptr;
QLabel* etichetta = nullptr;

void installaSonda()
{
    banco::sorvegliaAvvio({
        [] { return finestra; },
        [] { return etichetta && etichetta->text() == kTesto; },
        [] { return static_cast<QWidget*>(etichetta); },
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installaSonda)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Nudo"));
    w.setFixedSize(537, 361);
    QLabel l(kTesto, &w);
    l.move(8, 8);
    l.adjustSize();
    finestra = &w;
    etichetta = &l;
    w.show();
    // No window manager activates a window under Xvfb: ask, as Volterna does.
    w.activateWindow();
    return app.exec();
}
