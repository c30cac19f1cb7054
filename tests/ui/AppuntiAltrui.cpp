#include "AppuntiAltrui.h"

#include <signal.h>

namespace prova {

AppuntiAltrui::AppuntiAltrui(const QString& testo)
{
    processo_.start(QStringLiteral(VOLTERNA_PROPRIETARIO_APPUNTI), {testo});
    if (!processo_.waitForStarted(5000))
        errore_ = QStringLiteral("proprietario-appunti did not start: ") + processo_.errorString();
    else if (risposta() != "pronto")
        errore_ = QStringLiteral("proprietario-appunti did not take the clipboard");
}

AppuntiAltrui::~AppuntiAltrui()
{
    if (processo_.state() == QProcess::NotRunning)
        return;
    riprendiAdAscoltare();
    processo_.closeWriteChannel();
    if (!processo_.waitForFinished(3000)) {
        processo_.kill();
        processo_.waitForFinished(3000);
    }
}

QByteArray AppuntiAltrui::risposta()
{
    while (!processo_.canReadLine())
        if (!processo_.waitForReadyRead(5000))
            return {};
    return processo_.readLine().trimmed();
}

bool AppuntiAltrui::riprendi()
{
    riprendiAdAscoltare();
    processo_.write("prendi\n");
    return risposta() == "pronto";
}

bool AppuntiAltrui::possiede()
{
    riprendiAdAscoltare();
    processo_.write("chi\n");
    return risposta() == "mio";
}

void AppuntiAltrui::ferma()
{
    if (!fermo_ && processo_.state() == QProcess::Running)
        ::kill(pid_t(processo_.processId()), SIGSTOP);
    fermo_ = true;
}

void AppuntiAltrui::riprendiAdAscoltare()
{
    if (fermo_ && processo_.state() == QProcess::Running)
        ::kill(pid_t(processo_.processId()), SIGCONT);
    fermo_ = false;
}

}  // namespace prova
