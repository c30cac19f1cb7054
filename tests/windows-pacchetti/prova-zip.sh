#!/bin/sh
# The portable zip, unpacked into an empty folder in a fresh Wine prefix on an
# X server (run it under xvfb-run), carries a notice in LICENZE/ for each of
# its programs and DLLs, and starts with nothing else installed: set to
# "Valore 4,70 Kohm" with the pointer, read back from the screen, closed with
# "Esci" and exit code 0.
#
#   prova-zip.sh ZIP WORK_DIR
set -u
zip=$1 lavoro=$2
. "$(dirname "$0")/sotto-wine.sh"

[ -f "$zip" ] || fallisci "no zip at $zip"
rm -rf "$lavoro/vuota"
mkdir -p "$lavoro/vuota"
(cd "$lavoro/vuota" && cmake -E tar xf "$zip") || fallisci "the zip does not unpack"
programma=$(find "$lavoro/vuota" -name volterna.exe)
[ "$(printf '%s\n' "$programma" | wc -l)" -eq 1 ] && [ -n "$programma" ] \
    || fallisci "the zip holds no single volterna.exe"
controlla_licenze "$(dirname "$programma")"
prepara_wine "$lavoro/wine"

wine "$programma" &
usa_programma $!
echo "unpacked, used: PASS"
