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

: "${QT_FORCE_STDERR_LOGGING:=1}"
: "${QT_QPA_FONTDIR:=Z:/usr/share/fonts/truetype/liberation}"
export QT_FORCE_STDERR_LOGGING QT_QPA_FONTDIR
for nome in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "WINE$nome=\$$nome"
    export "WINE$nome"
done

# Past ten minutes a test hangs: stop it (and the Windows program with it).
exec timeout -k 10 600 wine "$@"
