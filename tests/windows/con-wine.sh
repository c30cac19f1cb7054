#!/bin/sh
# Runs one program of the Windows build under Wine: the test emulator of the
# windows preset, so every test of build-windows/ starts through it.
#
#   con-wine.sh PROGRAM.exe [ARGUMENT...]
#
# The Wine prefix, the X display and the DLL folders are those the fixture
# ambiente-wine.sh set up for the build holding PROGRAM. Wine hands a program
# no QT_* variable of its own environment, only WINEQT_* ones renamed, so each
# QT_* variable goes across that way; Qt Test writes to stderr (not to the
# debugger channel), and the offscreen platform finds its fonts.
set -eu

programma=$1
cartella=$(cd "$(dirname "$programma")" && pwd)
while [ ! -f "$cartella/CMakeCache.txt" ]; do
    [ "$cartella" != / ] || { echo "con-wine.sh: $programma is in no build folder" >&2; exit 2; }
    cartella=$(dirname "$cartella")
done
stato=$cartella/wine
if [ ! -s "$stato/display" ]; then
    echo "con-wine.sh: no Wine set up in $stato; run the tests with ctest --preset windows" >&2
    exit 2
fi
# WINEPREFIX, WINEPATH (Qt's and MinGW's DLLs), WINEDEBUG.
. "$stato/ambiente.sh"
DISPLAY=$(cat "$stato/display")
export DISPLAY

# A test that needs a Wine of its own (say, one that sees other fonts: Wine
# lists the fonts once per prefix and wineserver session) names a prefix
# under the build's Wine folder in VOLTERNA_WINE_PREFISSO. It is made the
# first time, in the test's environment, with the fonts of the folder
# VOLTERNA_WINE_CARATTERI (if set) in its C:\windows\Fonts; its wineserver,
# detached from CTest's pipes, is stopped when the test ends.
avvia_wineserver() {
    WINEDLLOVERRIDES="mscoree,mshtml=" setsid wineserver -p </dev/null >>"$registro" 2>&1
}
if [ -n "${VOLTERNA_WINE_PREFISSO:-}" ]; then
    WINEPREFIX=$stato/$VOLTERNA_WINE_PREFISSO
    export WINEPREFIX
    mkdir -p "$WINEPREFIX"
    registro=$stato/$VOLTERNA_WINE_PREFISSO.log
    avvia_wineserver
    trap 'wineserver -k 2>/dev/null || true' EXIT
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating the Wine prefix $WINEPREFIX"
        WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i </dev/null >>"$registro" 2>&1
        if [ -n "${VOLTERNA_WINE_CARATTERI:-}" ]; then
            cp "$VOLTERNA_WINE_CARATTERI"/* "$WINEPREFIX/drive_c/windows/Fonts/"
            # A new session, so that Wine lists the fonts again.
            wineserver -k
            avvia_wineserver
        fi
    fi
fi

: "${QT_FORCE_STDERR_LOGGING:=1}"
: "${QT_QPA_FONTDIR:=Z:/usr/share/fonts/truetype/liberation}"
export QT_FORCE_STDERR_LOGGING QT_QPA_FONTDIR
for nome in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "WINE$nome=\$$nome"
    export "WINE$nome"
done

# Past ten minutes a test hangs: stop it (and the Windows program with it).
#
# Under Wine a program has now and then not ended after its last line: once
# a Qt Test program that had printed its results (all passed) in 36 ms was
# still there ten minutes later, in CI, while other Wine sessions started and
# stopped on the same X server. A Qt Test program that has printed the end
# of its run and is still running a minute later is stopped, and its own
# totals decide: failed if it counted any failure, or printed none.
registro=$(mktemp)
trap 'rm -f "$registro"; [ -z "${VOLTERNA_WINE_PREFISSO:-}" ] || wineserver -k 2>/dev/null || true' EXIT
timeout -k 10 600 wine "$@" >"$registro" 2>&1 &
programma_pid=$!
tail -n +1 -s 0.2 -f --pid=$programma_pid "$registro" &
lettore_pid=$!
finito_da=0
while kill -0 $programma_pid 2>/dev/null; do
    if [ $finito_da -eq 0 ] && grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of ' "$registro"; then
        finito_da=$(date +%s)
    elif [ $finito_da -ne 0 ] && [ $(($(date +%s) - finito_da)) -ge 60 ]; then
        pkill -KILL -P $programma_pid 2>/dev/null || true
        kill -KILL $programma_pid 2>/dev/null || true
        wait $lettore_pid 2>/dev/null || true
        echo "con-wine.sh: $1 had not ended 60 s after printing its results; stopped (a Wine hang at exit)"
        grep -q '^Totals: [0-9]* passed, 0 failed' "$registro"
        exit $?
    fi
    sleep 0.2
done
esito=0
wait $programma_pid || esito=$?
wait $lettore_pid 2>/dev/null || true
exit $esito
