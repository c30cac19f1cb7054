// Starts each program RUNS times, interleaved (one warm-up round first, not
// counted), and prints a Markdown table of the medians: the time from just
// before the process is spawned to "ready" and to "painted", the processor
// time the process has used by "ready" and its peak resident memory then, as
// the probe of SondaAvvio.h reports them. The first program is the reference
// for the ratios: beside the ratio of the medians, the median of the ratios
// within each round ("paired", to ready and to painted), which a machine
// whose speed drifts disturbs less. With three programs or more a second
// table gives the later ones against the second program. The environment
// (platform, display, locale) is passed on unchanged.
//
//   volterna_bench_misura_avvio RUNS NAME=PROGRAM [NAME=PROGRAM...]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::int64_t adessoNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Programma {
    std::string nome;
    std::string percorso;
    std::vector<double> prontoMs, dipintoMs, cpuMs, hwmKb;
    int falliti = 0;
};

struct Esito {
    bool ok = false;
    double prontoMs = 0, dipintoMs = 0, cpuMs = 0, hwmKb = 0;
};

// One run: spawn, read stdout up to the probe's line, wait for the exit.
Esito esegui(const std::string& percorso)
{
    Esito esito;
    int tubo[2];
    if (pipe(tubo) != 0)
        return esito;
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    posix_spawn_file_actions_addclose(&azioni, tubo[1]);
    // Qt's warnings (e.g. the offscreen platform's) would only cost both
    // programs a terminal write.
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char> argomento(percorso.begin(), percorso.end());
    argomento.push_back('\0');
    char* argv[] = {argomento.data(), nullptr};

    const std::int64_t inizio = adessoNs();
    pid_t pid = -1;
    const int errore = posix_spawn(&pid, percorso.c_str(), &azioni, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    if (errore != 0) {
        close(tubo[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", percorso.c_str(), std::strerror(errore));
        return esito;
    }

    std::string uscita;
    char blocco[512];
    ssize_t n;
    while ((n = read(tubo[0], blocco, sizeof blocco)) > 0)
        uscita.append(blocco, std::size_t(n));
    close(tubo[0]);
    int stato = 0;
    waitpid(pid, &stato, 0);

    const auto posto = uscita.find("pronto ");
    long long tPronto = 0, tDipinto = 0;
    long hwm = 0, rss = 0, hwmDipinto = 0;
    long long cpuUs = 0;
    if (posto == std::string::npos ||
        std::sscanf(uscita.c_str() + posto, "pronto %lld %lld %ld %ld %ld %lld", &tPronto, &tDipinto, &hwm, &rss,
                    &hwmDipinto, &cpuUs) != 6 ||
        !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        std::fprintf(stderr, "%s: no ready line (exit status %d): %s\n", percorso.c_str(), stato, uscita.c_str());
        return esito;
    }
    esito.ok = true;
    esito.prontoMs = double(tPronto - inizio) / 1e6;
    esito.dipintoMs = double(tDipinto - inizio) / 1e6;
    esito.cpuMs = double(cpuUs) / 1e3;
    esito.hwmKb = double(hwm);
    return esito;
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const double posto = q * double(v.size() - 1);
    const auto i = std::size_t(posto);
    const double resto = posto - double(i);
    return i + 1 < v.size() ? v[i] * (1 - resto) + v[i + 1] * resto : v[i];
}

}  // namespace

int main(int argc, char** argv)
{
    const int giri = argc > 1 ? std::atoi(argv[1]) : 0;
    if (giri < 1 || argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME=PROGRAM...]\n", argv[0]);
        return 2;
    }
    std::vector<Programma> programmi;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const auto uguale = a.find('=');
        if (uguale == std::string::npos) {
            std::fprintf(stderr, "not NAME=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        Programma p;
        p.nome = a.substr(0, uguale);
        p.percorso = a.substr(uguale + 1);
        programmi.push_back(p);
    }

    // Every counted round, each program's run in it.
    std::vector<std::vector<Esito>> rounds;
    // Round 0 warms the page cache and the display server up.
    for (int giro = 0; giro <= giri; ++giro) {
        std::vector<Esito> esiti(programmi.size());
        for (std::size_t k = 0; k < programmi.size(); ++k) {
            // Each round starts with a different program, so that none of
            // them always runs right after the same neighbour.
            const std::size_t i = (k + std::size_t(giro)) % programmi.size();
            esiti[i] = esegui(programmi[i].percorso);
        }
        if (giro == 0)
            continue;
        rounds.push_back(esiti);
        for (std::size_t i = 0; i < programmi.size(); ++i) {
            Programma& p = programmi[i];
            const Esito& e = esiti[i];
            if (!e.ok) {
                ++p.falliti;
                continue;
            }
            p.prontoMs.push_back(e.prontoMs);
            p.dipintoMs.push_back(e.dipintoMs);
            p.cpuMs.push_back(e.cpuMs);
            p.hwmKb.push_back(e.hwmKb);
        }
    }

    for (const Programma& p : programmi)
        if (p.prontoMs.empty()) {
            std::printf("%s: no run succeeded\n", p.nome.c_str());
            return 1;
        }
    // Ratios to program `r`: of the medians, and "paired", the median of
    // the ratios within each round where both ran (the machine's speed
    // drifts from one round to the next; the ratio within a round less).
    struct Rapporti {
        double pronto, prontoAppaiato, dipinto, dipintoAppaiato, memoria;
    };
    const auto rapporti = [&](std::size_t i, std::size_t r) {
        std::vector<double> pronti, dipinti;
        for (const std::vector<Esito>& giro : rounds)
            if (giro[i].ok && giro[r].ok) {
                pronti.push_back(giro[i].prontoMs / giro[r].prontoMs);
                dipinti.push_back(giro[i].dipintoMs / giro[r].dipintoMs);
            }
        const Programma &p = programmi[i], &rif = programmi[r];
        return Rapporti{quantile(p.prontoMs, 0.5) / quantile(rif.prontoMs, 0.5), quantile(pronti, 0.5),
                        quantile(p.dipintoMs, 0.5) / quantile(rif.dipintoMs, 0.5), quantile(dipinti, 0.5),
                        quantile(p.hwmKb, 0.5) / quantile(rif.hwmKb, 0.5)};
    };
    std::printf("| Program | runs | ready, median ms | ready, IQR ms | painted, median ms | processor time to ready, "
                "median ms | peak RSS at ready, kB | ready ratio | ready ratio, paired | painted ratio "
                "| painted ratio, paired | memory ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    int falliti = 0;
    for (std::size_t i = 0; i < programmi.size(); ++i) {
        const Programma& p = programmi[i];
        falliti += p.falliti;
        const Rapporti x = rapporti(i, 0);
        std::printf("| %s | %zu | %.1f | %.1f–%.1f | %.1f | %.1f | %.0f | %.3f | %.3f | %.3f | %.3f | %.3f |\n",
                    p.nome.c_str(), p.prontoMs.size(), quantile(p.prontoMs, 0.5), quantile(p.prontoMs, 0.25),
                    quantile(p.prontoMs, 0.75), quantile(p.dipintoMs, 0.5), quantile(p.cpuMs, 0.5),
                    quantile(p.hwmKb, 0.5), x.pronto, x.prontoAppaiato, x.dipinto, x.dipintoAppaiato, x.memoria);
    }
    // With three programs or more, the later ones against the second too
    // (the start-up: Volterna against the plain window as well as the bare one).
    if (programmi.size() >= 3) {
        std::printf("\n| Against %s | ready ratio | ready ratio, paired | painted ratio | painted ratio, paired "
                    "| memory ratio |\n",
                    programmi[1].nome.c_str());
        std::printf("|---|---:|---:|---:|---:|---:|\n");
        for (std::size_t i = 2; i < programmi.size(); ++i) {
            const Rapporti x = rapporti(i, 1);
            std::printf("| %s | %.3f | %.3f | %.3f | %.3f | %.3f |\n", programmi[i].nome.c_str(), x.pronto,
                        x.prontoAppaiato, x.dipinto, x.dipintoAppaiato, x.memoria);
        }
    }
    if (falliti)
        std::printf("\n%d run(s) failed and are not counted.\n", falliti);
    return falliti ? 1 : 0;
}
