#!/bin/sh
# Volterna's start-up and click benchmarks, in one go:
#
#   sh bench/run.sh [RUNS] [CLICKS]     (defaults 40 and 10000)
#
# Needs what scripts/test.sh installs (Xvfb, the accessibility bus, the
# Italian regional settings) and installs nothing itself. Builds the
# benchmarks in build-bench/ (RelWithDebInfo, as the program ships; set
# VOLTERNA_BENCH_BUILD for another folder), then prints Markdown tables:
#  - start-up of Volterna against a bare Qt Widgets window (one label) and
#    against the same window in plain Qt Widgets, RUNS runs each,
#    interleaved, on the offscreen platform and under Xvfb (X11, no window
#    manager), with neutral (C.UTF-8) and Italian regional settings;
#  - the same under Xvfb with a screen reader's accessibility bus on: a private
#    D-Bus session (dbus-run-session) whose accessibility bus
#    (at-spi-bus-launcher, started by D-Bus on the first request) reports a
#    screen reader, as tests/ui/con-lettore-schermo.sh sets it, so that Qt's
#    bridge to assistive technology connects both programs to it; "ready"
#    then also waits for the bridge and for the value label to be readable
#    through the accessibility tree (VOLTERNA_BANCO_ACCESSIBILITA=1);
#  - CLICKS clicks on the colour cells and on the Ohm's law buttons, on the
#    offscreen platform with Italian settings.
# Everything measured runs on one processor (the last), the X server too: on a
# virtual machine a process that migrates between processors mid-run can take
# a quarter longer, and a wake-up across processors varies as much, which
# made the timings spread over two humps. Nothing else should run on the
# machine meanwhile.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VOLTERNA_BENCH_BUILD:-$root/build-bench}
runs=${1:-40}
clicks=${2:-10000}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTERNA_BUILD_TESTS=OFF -DVOLTERNA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j2 --target volterna_bench_avvio volterna_bench_avvio_nudo volterna_bench_avvio_piano \
    volterna_bench_misura_avvio volterna_bench_interazione

bench=$build/bench
pin="taskset -c $(($(nproc) - 1))"
bare="bare Qt=$bench/volterna_bench_avvio_nudo"
plain="plain Qt=$bench/volterna_bench_avvio_piano"
volterna="Volterna=$bench/volterna_bench_avvio"

status=0
echo
echo "Machine: $(LC_ALL=C lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores," \
    "$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) RAM;" \
    "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?')"
for locale in C.UTF-8 it_IT.UTF-8; do
    echo
    echo "## Start-up, offscreen, LC_ALL=$locale"
    echo
    env LC_ALL="$locale" QT_QPA_PLATFORM=offscreen \
        $pin "$bench/volterna_bench_misura_avvio" "$runs" "$bare" "$plain" "$volterna" || status=1
    echo
    echo "## Start-up, Xvfb (xcb), LC_ALL=$locale"
    echo
    # One X server for all the runs: its own start is not what is measured.
    env LC_ALL="$locale" QT_QPA_PLATFORM=xcb $pin xvfb-run -a -s "-screen 0 1024x768x24" \
        "$bench/volterna_bench_misura_avvio" "$runs" "$bare" "$plain" "$volterna" || status=1
done
for locale in C.UTF-8 it_IT.UTF-8; do
    echo
    echo "## Start-up, Xvfb (xcb), accessibility bus on, LC_ALL=$locale"
    echo
    # The session and accessibility buses run on the same processor too.
    env LC_ALL="$locale" QT_QPA_PLATFORM=xcb VOLTERNA_BANCO_ACCESSIBILITA=1 $pin dbus-run-session -- \
        sh "$root/tests/ui/con-lettore-schermo.sh" xvfb-run -a -s "-screen 0 1024x768x24" \
        "$bench/volterna_bench_misura_avvio" "$runs" "$bare" "$plain" "$volterna" || status=1
done

echo
echo "## Clicks, offscreen, LC_ALL=it_IT.UTF-8"
echo
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=offscreen $pin "$bench/volterna_bench_interazione" "$clicks" 2>/dev/null ||
    status=1
exit $status
