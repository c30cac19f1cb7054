// The probe shared by the two start-up benchmark programs (the real start-up
// of Volterna and the bare Qt program it is compared with). Installed as an
// application-wide event filter while the application object is being
// constructed, it notes two instants on CLOCK_MONOTONIC:
//
//  - "ready": the first moment after the main window has received its
//    WindowActivate event at which `pronto()` holds (the value labels read
//    their text), with the peak resident memory (VmHWM) and the processor
//    time used so far (user + system, all threads) at that moment;
//    With VOLTERNA_BANCO_ACCESSIBILITA=1 in the environment, "ready" also
//    needs Qt's bridge to assistive technology to be active and the text
//    of `etichetta()` to be readable through the accessibility tree (see
//    bench/run.sh, which starts a private accessibility bus for it);
//  - "painted": the end of the first paint of `etichetta()` that shows that
//    text (with its window's flush), or "ready" if that paint came earlier
//    (a text that does not change at activation).
//
// Once it knows both it prints one line on stdout and ends the event loop:
//
//   pronto <ready ns> <painted ns> <VmHWM kB at ready> <ru_maxrss kB at ready>
//          <VmHWM kB at painted> <processor µs at ready>
//
// With VOLTERNA_BANCO_MAPPE=FILE it also copies /proc/self/smaps to FILE at
// "ready" (bench/mappe_avvio.sh compares two such copies).
//
// The process's own start is not known to it with any precision
// (/proc/self/stat counts in 10 ms ticks): volterna_bench_misura_avvio takes
// the clock just before it spawns the process and subtracts.
#pragma once

#include <functional>

class QWidget;

namespace banco {

struct ObiettiviAvvio {
    std::function<QWidget*()> finestra;   // the main window, nullptr until it exists
    std::function<bool()> pronto;         // its labels read what they must after start-up
    std::function<QWidget*()> etichetta;  // the label whose first paint is timed
};

// Call from a Q_COREAPP_STARTUP_FUNCTION, i.e. inside the application
// object's constructor, before any window exists.
void sorvegliaAvvio(ObiettiviAvvio obiettivi);

}  // namespace banco
