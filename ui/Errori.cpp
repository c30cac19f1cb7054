#include "Errori.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace volterna {

EventoErrore::EventoErrore(QString messaggio) : QEvent(tipo()), messaggio_(std::move(messaggio)) {}

QEvent::Type EventoErrore::tipo()
{
    static const auto registrato = static_cast<QEvent::Type>(QEvent::registerEventType());
    return registrato;
}

QString erroreImprevisto()
{
    return QStringLiteral("Errore imprevisto");
}

void segnalaErrore(const QString& messaggio)
{
    EventoErrore evento(messaggio);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !QCoreApplication::sendEvent(app, &evento))
        qCritical("%s", qUtf8Printable(messaggio));
}

}  // namespace volterna
