// Volterna's own start-up, for volterna_bench_misura_avvio: main() is the
// program's (volterna::avvia, unchanged); the probe, installed while the
// application object is constructed, waits for the main window's first
// activation and for the value labels to read "Valore 0,00 Ohm" (with the
// decimal separator of the regional settings): the first page's, and the
// second page's once that page is built (it is not, until it is shown or a
// screen reader asks for it). It prints the instants and ends the run. See
// SondaAvvio.h.

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QString>

#include "Avvio.h"
#include "SondaAvvio.h"

namespace {

bool valoriIniziali()
{
    if (!Form1 || Form1->esecuzioniFormActivate() != 1)
        return false;
    const QString atteso = QStringLiteral("Valore 0") + QLocale::system().decimalPoint() + QStringLiteral("00 Ohm");
    return Form1->lblvalore1->text() == atteso && (!Form1->lblvalore2 || Form1->lblvalore2->text() == atteso);
}

void installaSonda()
{
    banco::sorvegliaAvvio({
        [] { return static_cast<QWidget*>(Form1); },
        valoriIniziali,
        [] { return Form1 ? static_cast<QWidget*>(Form1->lblvalore1) : nullptr; },
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installaSonda)

int main(int argc, char** argv)
{
    return volterna::avvia(argc, argv);
}
