#include "Traduzioni.h"

#include <QCoreApplication>
#include <QTranslator>

// The embedded translation (outside any namespace, as Qt asks).
static void caricaTraduzioni()
{
    Q_INIT_RESOURCE(traduzioni);
}

namespace volterna {

bool installaTraduzioneQt(QCoreApplication& app)
{
    caricaTraduzioni();
    auto* traduzione = new QTranslator(&app);
    if (!traduzione->load(QStringLiteral(":/traduzioni/qtbase_it.qm"))) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}

}  // namespace volterna
