#include "Avvio.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <cfenv>

#include "Applicazione.h"
#include "Aspetto.h"

// The resource of the program's icon (outside any namespace, as Qt asks).
static void caricaIcona()
{
    Q_INIT_RESOURCE(icona);
}

namespace volterna {

void preparaApplicazione(Applicazione& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Volterna"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOLTERNA_VERSIONE));
    app.impostaTitolo(QStringLiteral("Volterna"));
    caricaIcona();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(leggiImmagine(QStringLiteral(":/volterna.png"), "png"))));
    preparaAspetto();
}

Finestre::Finestre()
{
    Form1 = &principale_;
    Form2 = &informazioni_;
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
