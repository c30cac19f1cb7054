#!/bin/sh
# The installer tried as a user would, in a fresh Wine prefix on an X server
# (run it under xvfb-run): silent install; the Start-menu shortcut and the
# Add/Remove Programs entry; the licences; the program started from the
# shortcut; while it runs, a silent install and a silent uninstall both end
# with code 2 and leave the install whole; the program set to "Valore 4,70
# Kohm" with the pointer and read back from the screen, closed with "Esci"
# and exit code 0; silent uninstall; nothing of it left.
#
#   prova-installatore.sh SETUP.EXE VERSION PUBLISHER WORK_DIR
set -u
setup=$1 versione=$2 editore=$3 lavoro=$4
. "$(dirname "$0")/sotto-wine.sh"

[ -f "$setup" ] || fallisci "no installer at $setup"
mkdir -p "$lavoro"
prepara_wine "$lavoro/wine"

cartella="$WINEPREFIX/drive_c/Program Files/Volterna"
collegamento="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Volterna.lnk"

wine "$setup" /S || fallisci "the silent install ended with code $?"
wineserver -w
[ -f "$cartella/volterna.exe" ] || fallisci "no volterna.exe in C:\\Program Files\\Volterna"
[ -f "$collegamento" ] || fallisci "no shortcut \"Volterna\" in the all-users Start menu"

atteso DisplayName "REG_SZ Volterna"
atteso DisplayVersion "REG_SZ $versione"
atteso Publisher "REG_SZ $editore"
atteso DisplayIcon 'REG_SZ C:\Program Files\Volterna\volterna.exe,0'
atteso UninstallString 'REG_SZ "C:\Program Files\Volterna\disinstalla.exe"'
atteso QuietUninstallString 'REG_SZ "C:\Program Files\Volterna\disinstalla.exe" /S'
atteso InstallLocation 'REG_SZ C:\Program Files\Volterna'
atteso_dimensione "$cartella"

# Started as from the Start menu: what the shortcut opens, where it opens
# it. (Wine's "start /wait" returns at once for a shortcut, so the program is
# run from the shortcut's target itself, to read its exit code.)
destinazione=$(strings -a "$collegamento" | tr -d '\r' | grep -x '[A-Z]:\\.*\.exe')
[ "$destinazione" = 'C:\Program Files\Volterna\volterna.exe' ] \
    || fallisci "the shortcut opens \"$destinazione\", not the installed volterna.exe"
strings -a -el "$collegamento" | grep -qx 'C:\\Program Files\\Volterna' \
    || fallisci "the shortcut does not start the program in its folder"
(cd "$cartella" && exec wine "$destinazione") &
programma=$!
attendi_finestra 120 "$programma"

# While it runs, neither the installer nor the uninstaller may touch its
# files: each ends with code 2 and the install stays as it was.
prima=$(cd "$cartella" && find . -type f -printf '%p %s %T@\n' | sort)
controlla_intatta() {
    dopo=$(cd "$cartella" && find . -type f -printf '%p %s %T@\n' | sort)
    [ "$dopo" = "$prima" ] || fallisci "$1 changed the installed files while Volterna ran"
    [ -f "$collegamento" ] || fallisci "$1 removed the shortcut while Volterna ran"
    atteso DisplayName "REG_SZ Volterna"
}
codice=0
wine "$setup" /S || codice=$?
[ "$codice" -eq 2 ] || fallisci "the silent install with Volterna open ended with code $codice, not 2"
controlla_intatta "the installer"
codice=0
wine "$cartella/disinstalla.exe" /S || codice=$?
[ "$codice" -eq 2 ] || fallisci "the silent uninstall with Volterna open ended with code $codice, not 2"
controlla_intatta "the uninstaller"

usa_programma "$programma"

# The licences, as in the zip.
controlla_licenze "$cartella"

# The uninstaller's own file goes once it has ended: wait for all.
wine "$cartella/disinstalla.exe" /S || fallisci "the silent uninstall ended with code $?"
wineserver -w
[ ! -e "$cartella" ] || fallisci "the uninstall left C:\\Program Files\\Volterna: $(ls -A "$cartella")"
[ ! -e "$collegamento" ] || fallisci "the uninstall left the Start-menu shortcut"
wine reg query "$chiave" >/dev/null 2>&1 && fallisci "the uninstall left the Add/Remove Programs entry"
echo "installed, used, uninstalled: PASS"
