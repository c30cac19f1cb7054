#include "Applicazione.h"

#include <QMessageBox>

#include <exception>

#include "Errori.h"
#include "scrivania/Posizione.h"

namespace volterna {

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {}

QString Applicazione::titolo()
{
    return QStringLiteral("Volterna");
}

QString Applicazione::testoRapporto(const QString& messaggio)
{
    if (!messaggio.isEmpty() && messaggio.back() > QLatin1Char('.'))
        return messaggio + QLatin1Char('.');
    return messaggio;
}

void Applicazione::mostraRapporto(const QString& messaggio)
{
    QWidget* finestra = activeWindow();
    QMessageBox rapporto(QMessageBox::Critical, titolo(), testoRapporto(messaggio),
                         QMessageBox::Ok, finestra);
    rapporto.setTextFormat(Qt::PlainText);
    rapporto.exec();
    // The focus back to the window the report interrupted.
    if (finestra)
        chiediAttivazione(finestra);
}

bool Applicazione::event(QEvent* evento)
{
    if (evento->type() == EventoErrore::tipo()) {
        mostraRapporto(static_cast<EventoErrore*>(evento)->messaggio());
        return true;
    }
    return QApplication::event(evento);
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento)
{
    // The handlers of the windows report their own errors; this is the last
    // line for anything else, so that an error never ends the program.
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const std::exception& e) {
        mostraRapporto(QString::fromUtf8(e.what()));
        return true;
    } catch (...) {
        mostraRapporto(erroreImprevisto());
        return true;
    }
}

}  // namespace volterna
