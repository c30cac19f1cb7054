#include "Avvio.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <cfenv>

#include "Accessibilita.h"
#include "Applicazione.h"
#include "Aspetto.h"

// The program's resources: the icon, and the help picture of the main
// window (outside any namespace, as Qt asks).
static void caricaRisorse()
{
    Q_INIT_RESOURCE(icona);
    Q_INIT_RESOURCE(volterna);
}

namespace volterna {

void preparaApplicazione(Applicazione& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Volterna"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOLTERNA_VERSIONE));
    app.impostaTitolo(QStringLiteral("Volterna"));
    caricaRisorse();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(leggiImmagine(QStringLiteral(":/volterna.png"), "png"))));
    preparaAspetto();
    installaAccessibilita();
}

Finestre::Finestre() : informazioni_(new TForm2(&principale_))
{
    Form1 = &principale_;
    Form2 = informazioni_;
}

Finestre::~Finestre()
{
    Form2 = nullptr;
    Form1 = nullptr;
}

int avvia(int& argc, char** argv)
{
    // Round to nearest. Overflow is detected by the Ohm's law operations
    // themselves, so no floating-point trap is enabled.
    std::fesetround(FE_TONEAREST);

    Applicazione app(argc, argv);
    preparaApplicazione(app);

    Finestre finestre;
    finestre.principale().show();
    return app.exec();
}

}  // namespace volterna
