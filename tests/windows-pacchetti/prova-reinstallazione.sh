#!/bin/sh
# Installing again, in a fresh Wine prefix on an X server (run it under
# xvfb-run): after a silent install into a folder of the user's choice
# (/D=), a second silent install goes to that folder, not to the default
# one, and the Add/Remove entry still names it, with the size of every file
# there; while only the portable zip's copy runs, from a folder of its own,
# neither install is held up by it (that copy locks none of the files being
# replaced), and it still works and closes with exit code 0 afterwards; the
# uninstaller of the entry removes that install whole.
#
#   prova-reinstallazione.sh SETUP.EXE ZIP WORK_DIR
set -u
setup=$1 zip=$2 lavoro=$3
. "$(dirname "$0")/sotto-wine.sh"

[ -f "$setup" ] || fallisci "no installer at $setup"
[ -f "$zip" ] || fallisci "no zip at $zip"
mkdir -p "$lavoro"
prepara_wine "$lavoro/wine"

scelta="$WINEPREFIX/drive_c/Strumenti/Volterna"
predefinita="$WINEPREFIX/drive_c/Program Files/Volterna"
portatile="$WINEPREFIX/drive_c/Portatile"

# The portable copy, running from its own folder the whole time. (So no
# "wineserver -w" until it has ended: wine returns when the installer has.)
mkdir -p "$portatile"
(cd "$portatile" && cmake -E tar xf "$zip") || fallisci "the zip does not unpack"
programma=$(find "$portatile" -name volterna.exe)
[ -n "$programma" ] || fallisci "the zip holds no volterna.exe"
(cd "$(dirname "$programma")" && exec wine ./volterna.exe) &
portatile_pid=$!
attendi_finestra 120 "$portatile_pid"

codice=0
wine "$setup" /S '/D=C:\Strumenti\Volterna' || codice=$?
[ "$codice" -eq 0 ] || fallisci "the install into C:\\Strumenti\\Volterna, with only the portable copy open, ended with code $codice"
[ -f "$scelta/volterna.exe" ] || fallisci "no volterna.exe in C:\\Strumenti\\Volterna"
atteso InstallLocation 'REG_SZ C:\Strumenti\Volterna'

# A file lost from the install comes back with the second install, which
# must go where the first went.
rm -f "$scelta/LICENZE/winpthreads.txt"
codice=0
wine "$setup" /S || codice=$?
[ "$codice" -eq 0 ] || fallisci "the second install, with only the portable copy open, ended with code $codice"
[ ! -e "$predefinita" ] || fallisci "the second install went to C:\\Program Files\\Volterna, not to the folder installed before"
[ -f "$scelta/LICENZE/winpthreads.txt" ] || fallisci "the second install did not write C:\\Strumenti\\Volterna again"
atteso InstallLocation 'REG_SZ C:\Strumenti\Volterna'
atteso UninstallString 'REG_SZ "C:\Strumenti\Volterna\disinstalla.exe"'
atteso_dimensione "$scelta"

# The portable copy was left alone and still works.
usa_programma "$portatile_pid"

codice=0
wine "$scelta/disinstalla.exe" /S || codice=$?
[ "$codice" -eq 0 ] || fallisci "the uninstall ended with code $codice"
wineserver -w
[ ! -e "$scelta" ] || fallisci "the uninstall left C:\\Strumenti\\Volterna: $(ls -A "$scelta")"
wine reg query "$chiave" >/dev/null 2>&1 && fallisci "the uninstall left the Add/Remove Programs entry"
[ -f "$programma" ] || fallisci "the uninstall touched the portable copy"
echo "installed into a chosen folder, installed again there, portable copy open: PASS"
