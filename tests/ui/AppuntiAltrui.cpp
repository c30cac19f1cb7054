#include "AppuntiAltrui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <signal.h>

namespace prova {

AppuntiAltrui::AppuntiAltrui(const QString& testo)
{
    processo_.start(QStringLiteral(VOLTERNA_PROPRIETARIO_APPUNTI), {testo});
    if (!processo_.waitForStarted(5000))
        errore_ = QStringLiteral("proprietario-appunti did not start: ") + processo_.errorString();
    else if (!attendiPronto())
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

bool AppuntiAltrui::attendiPronto()
{
    // Its word, then this program's clipboard no longer its own.
    while (!processo_.canReadLine())
        if (!processo_.waitForReadyRead(5000))
            return false;
    const bool pronto = processo_.readLine().trimmed() == "pronto";
    return pronto && QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 5000);
}

bool AppuntiAltrui::riprendi()
{
    riprendiAdAscoltare();
    processo_.write("prendi\n");
    return attendiPronto();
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
