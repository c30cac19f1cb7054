// Another program holding the clipboard, for the tests: it takes the
// clipboard (X's CLIPBOARD selection) with the text given, says "pronto" on
// its standard output, and answers for it until it ends; each line "prendi"
// on its standard input makes it take the clipboard again. The tests stop it
// (SIGSTOP) to make an owner that does not answer.
// Usage: proprietario-appunti TEXT
#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    const QString testo = QString::fromLocal8Bit(argv[1]);
    const auto prendi = [&testo] {
        QGuiApplication::clipboard()->setText(testo);
        std::printf("pronto\n");
        std::fflush(stdout);
    };
    prendi();
    QSocketNotifier ingresso(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&ingresso, &QSocketNotifier::activated, [&] {
        char riga[64];
        const ssize_t letti = read(STDIN_FILENO, riga, sizeof riga);
        if (letti <= 0)
            QCoreApplication::quit();
        else
            prendi();
    });
    return app.exec();
}
