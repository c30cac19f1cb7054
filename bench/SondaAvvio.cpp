#include "SondaAvvio.h"

#include <QAccessible>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

// Called at "ready" and then at "painted" (right after "ready" when the paint
// came first): a fixed name at which callgrind can cut its profile
// (--dump-before=volterna_banco_traguardo), see istruzioni_avvio.sh.
extern "C" __attribute__((noinline)) void volterna_banco_traguardo(const char* quale)
{
    asm volatile("" : : "r"(quale) : "memory");
}

namespace banco {

namespace {

std::int64_t adessoNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The peak resident set size so far, from /proc/self/status; -1 if unknown.
long picoResidenteKb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char riga[256];
    long kb = -1;
    while (std::fgets(riga, sizeof riga, f))
        if (std::strncmp(riga, "VmHWM:", 6) == 0) {
            kb = std::strtol(riga + 6, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kb;
}

struct Uso {
    long maxRssKb;
    long long cpuUs;  // user + system, all threads
};

Uso uso()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto us = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
    return {u.ru_maxrss, us(u.ru_utime) + us(u.ru_stime)};
}

// Whether the label's text can be read through the accessibility tree: its
// interface names it by that text, and each interface from it up to the
// window's lists the one below among its children, as a screen reader finds
// it through Qt's bridge.
bool leggibileDaAssistenza(QWidget* finestra, QWidget* etichetta)
{
    auto* l = qobject_cast<QLabel*>(etichetta);
    if (!QAccessible::isActive() || !finestra || !l)
        return false;
    QAccessibleInterface* figlio = QAccessible::queryAccessibleInterface(l);
    if (!figlio || figlio->text(QAccessible::Name) != l->text())
        return false;
    QAccessibleInterface* radice = QAccessible::queryAccessibleInterface(finestra);
    for (int passi = 0; figlio != radice && passi < 32; ++passi) {
        QAccessibleInterface* genitore = figlio->parent();
        if (!genitore || genitore->indexOfChild(figlio) < 0)
            return false;
        figlio = genitore;
    }
    return figlio == radice;
}

class Sonda : public QObject, public QAccessible::ActivationObserver {
public:
    explicit Sonda(ObiettiviAvvio obiettivi) : QObject(QCoreApplication::instance()), o_(std::move(obiettivi))
    {
        QCoreApplication::instance()->installEventFilter(this);
        // With VOLTERNA_BANCO_ACCESSIBILITA=1 "ready" also waits for Qt's
        // bridge to assistive technology to be active (a screen reader on
        // the accessibility bus) and for the label to be readable through
        // the accessibility tree. The bridge comes up on its own: it is not
        // polled for, so that the wait does not take the processor from it.
        accessibilita_ = qEnvironmentVariableIntValue("VOLTERNA_BANCO_ACCESSIBILITA") != 0;
        if (accessibilita_)
            QAccessible::installActivationObserver(this);
        // A start-up that never gets there ends the run instead of hanging it.
        QTimer::singleShot(30000, this, [] {
            std::printf("errore: the window was not ready within 30 s\n");
            std::fflush(stdout);
            QCoreApplication::exit(3);
        });
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (finito_)
            return false;
        if (!attivata_ && evento->type() == QEvent::WindowActivate && oggetto == o_.finestra()) {
            attivata_ = true;
            // In case no other event comes: the labels are looked at again
            // as soon as the loop is idle.
            QTimer::singleShot(0, this, [this] { controllaDalTimer(); });
            return false;
        }
        // Each later event is looked at before it is delivered: the first one
        // after the activation handler has set the labels marks "ready".
        if (attivata_ && !pronto_)
            controlla();
        // A paint that shows the final text; it may come before the
        // activation (a label whose text never changes).
        if (!dipinta_ && evento->type() == QEvent::Paint && oggetto == o_.etichetta() && o_.pronto()) {
            dipinta_ = true;
            // Noted once this paint, and the flush of the window that ends
            // it, have been done.
            QTimer::singleShot(0, this, [this] {
                tDipinta_ = adessoNs();
                hwmDipinta_ = picoResidenteKb();
                forseFine();
            });
        }
        return false;
    }

    ~Sonda() override
    {
        if (accessibilita_)
            QAccessible::removeActivationObserver(this);
    }

    void accessibilityActiveChanged(bool attivo) override
    {
        if (attivo && attivata_)
            QTimer::singleShot(0, this, [this] { controlla(); });
    }

private:
    // The labels are right, and (if asked) a screen reader can read them.
    bool pronto() const
    {
        return o_.pronto() && (!accessibilita_ || leggibileDaAssistenza(o_.finestra(), o_.etichetta()));
    }

    void controlla()
    {
        if (pronto_ || !pronto())
            return;
        pronto_ = true;
        volterna_banco_traguardo("ready");
        tPronto_ = adessoNs();
        hwmPronto_ = picoResidenteKb();
        usoPronto_ = uso();
        copiaMappe();
        forseFine();
    }

    void controllaDalTimer()
    {
        controlla();
        // Waiting for the bridge only: its activation calls controlla().
        if (accessibilita_ && !QAccessible::isActive() && o_.pronto())
            return;
        if (!pronto_ && !finito_)
            QTimer::singleShot(0, this, [this] { controllaDalTimer(); });
    }

    // With VOLTERNA_BANCO_MAPPE=FILE, the process's memory map at "ready"
    // (/proc/self/smaps, resident size by mapping) is copied to FILE, to see
    // which library or heap the peak memory is in.
    static void copiaMappe()
    {
        const QByteArray destinazione = qgetenv("VOLTERNA_BANCO_MAPPE");
        if (destinazione.isEmpty())
            return;
        std::FILE* da = std::fopen("/proc/self/smaps", "r");
        std::FILE* a = std::fopen(destinazione.constData(), "w");
        char blocco[4096];
        std::size_t n;
        while (da && a && (n = std::fread(blocco, 1, sizeof blocco, da)) > 0)
            std::fwrite(blocco, 1, n, a);
        if (da)
            std::fclose(da);
        if (a)
            std::fclose(a);
    }

    // Both instants known: "painted" is the later of the paint and "ready".
    void forseFine()
    {
        if (finito_ || !pronto_ || tDipinta_ == 0)
            return;
        finito_ = true;
        volterna_banco_traguardo("painted");
        std::printf("pronto %lld %lld %ld %ld %ld %lld\n", static_cast<long long>(tPronto_),
                    static_cast<long long>(std::max(tPronto_, tDipinta_)), hwmPronto_, usoPronto_.maxRssKb,
                    std::max(hwmPronto_, hwmDipinta_), usoPronto_.cpuUs);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    ObiettiviAvvio o_;
    bool accessibilita_ = false;
    bool attivata_ = false;
    bool pronto_ = false;
    bool dipinta_ = false;
    bool finito_ = false;
    std::int64_t tPronto_ = 0;
    std::int64_t tDipinta_ = 0;
    long hwmPronto_ = -1;
    Uso usoPronto_{-1, -1};
    long hwmDipinta_ = -1;
};

}  // namespace

void sorvegliaAvvio(ObiettiviAvvio obiettivi)
{
    new Sonda(std::move(obiettivi));
}

}  // namespace banco
