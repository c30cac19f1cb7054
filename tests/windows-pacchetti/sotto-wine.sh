# Shared by the installer and zip checks (sourced, not run): a fresh Wine
# prefix on the X server of $DISPLAY, and the program used as a person uses
# it: three colour cells clicked with the real pointer, the value read off
# the screen with OCR, "Esci" clicked.
#
# Places and sizes are those of the main window's layout, in pixels of its
# client area, which is the X window Wine maps for it when no window manager
# frames it (xvfb-run starts none).

fallisci() {
    echo "FAIL: $*" >&2
    exit 1
}

for strumento in wine wineboot wineserver xdotool import convert tesseract strings; do
    command -v "$strumento" >/dev/null 2>&1 \
        || fallisci "$strumento is missing (scripts/packages-windows.txt lists it)"
done
[ -n "${DISPLAY:-}" ] || fallisci "no DISPLAY: run under xvfb-run"
locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8' \
    || fallisci "the it_IT.UTF-8 locale is missing (install-deps.sh generates it)"

# A new prefix in $1, Italian regional settings, no Mono or Gecko download
# prompts, and no menu entries written into the real home folder.
prepara_wine() {
    export WINEPREFIX="$1"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LC_ALL=it_IT.UTF-8
    unset WINEPATH
    rm -rf "$WINEPREFIX"
    trap 'wineserver -k 2>/dev/null; rm -f "$cattura"' EXIT
    wineboot -i >/dev/null 2>&1 || fallisci "wineboot could not make the prefix $WINEPREFIX"
    wineserver -w
}

# The Add/Remove Programs entry.
chiave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Volterna'

# One value of the entry, as "TYPE VALUE".
valore() {
    wine reg query "$chiave" /v "$1" 2>/dev/null | tr -d '\r' \
        | sed -n "s/^ *$1  *\(REG_[A-Z]*\)  *\(.*\)$/\1 \2/p"
}
atteso() {
    letto=$(valore "$1")
    [ "$letto" = "$2" ] || fallisci "Add/Remove Programs: $1 is \"$letto\", not \"$2\""
}
# The entry's size is that of every file in the install folder $1 (the
# uninstaller too), in KiB.
atteso_dimensione() {
    byte=$(find "$1" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
    atteso EstimatedSize "REG_DWORD 0x$(printf '%x' $(( (byte + 1023) / 1024 )))"
}

finestra=""
cattura="${TMPDIR:-/tmp}/volterna-cattura-$$.png"

# Waits up to $1 seconds for the main window "Volterna facile" of the
# program in process $2, which must not end meanwhile.
attendi_finestra() {
    for attesa in $(seq "$1"); do
        finestra=$(xdotool search --onlyvisible --name '^Volterna facile$' 2>/dev/null | head -n 1)
        [ -n "$finestra" ] && break
        if ! kill -0 "$2" 2>/dev/null; then
            codice=0
            wait "$2" || codice=$?
            fallisci "the program ended with code $codice before showing its window"
        fi
        sleep 1
    done
    [ -n "$finestra" ] || fallisci "no window \"Volterna facile\" within $1 s"
    geometria=$(xdotool getwindowgeometry "$finestra" | sed -n 's/.*Geometry: //p')
    [ "$geometria" = "537x361" ] || fallisci "the client area is $geometria, not 537x361"
}

# The value label lblvalore1 as OCR reads it: the 3-band page lies at (12, 56)
# in the client area (page control at 8, 32; the pages 4 pixels in and below
# 24 pixels of tabs) and the label at (0, 256) in the page, 513 x 37.
leggi_valore() {
    import -window "$finestra" "$cattura" 2>/dev/null || fallisci "no screenshot of the window"
    convert "$cattura" -crop 513x37+12+312 +repage -colorspace Gray -resize 200% "$cattura"
    tesseract "$cattura" - --psm 7 2>/dev/null | tr -s ' \n\f' '  ' | sed 's/^ *//; s/ *$//'
}

# Reads the value label until it shows $1, for at most 30 tries.
attendi_valore() {
    letto=""
    for tentativo in $(seq 30); do
        letto=$(leggi_valore)
        [ "$letto" = "$1" ] && return 0
        sleep 1
    done
    fallisci "the value label reads \"$letto\", not \"$1\""
}

clicca() {
    xdotool mousemove --window "$finestra" "$1" "$2" click 1
    sleep 0.3
}

# Yellow (4) in "1a Striscia", violet (7) in "2a Striscia", red (2) in "3a
# Striscia": 47 x 100 ohms. Group boxes at (8, 104), (160, 104), (320, 104) in
# the page; in a box the cell of colour i is 25 x 25 at (8 + 24 (i mod 5),
# 24 + 24 (i div 5)). Clicks go to the cell's centre.
imposta_giallo_viola_rosso() {
    for cella in "8 4" "160 7" "320 2"; do
        set -- $cella
        x=$((12 + $1 + 8 + 24 * ($2 % 5) + 12))
        y=$((56 + 104 + 24 + 24 * ($2 / 5) + 12))
        clicca "$x" "$y"
    done
}

# "Esci" is 81 x 25 at (448, 8).
clicca_esci() {
    clicca 488 20
}

# The program's exit code, once process $1 has ended (at most $2 seconds).
attendi_fine() {
    for attesa in $(seq "$2"); do
        kill -0 "$1" 2>/dev/null || break
        sleep 1
    done
    kill -0 "$1" 2>/dev/null && fallisci "the program did not end within $2 s of \"Esci\""
    wait "$1"
}

# The whole use: waits for the window, for the first value, sets 4,70 Kohm,
# exits; fails unless the program (process $1) ends with code 0.
usa_programma() {
    [ -n "$finestra" ] || attendi_finestra 120 "$1"
    attendi_valore "Valore 0,00 Ohm"
    imposta_giallo_viola_rosso
    attendi_valore "Valore 4,70 Kohm"
    clicca_esci
    codice=0
    attendi_fine "$1" 60 || codice=$?
    [ "$codice" -eq 0 ] || fallisci "the program ended with code $codice"
}

# Each program and DLL of the folder $1 and the notice in LICENZE/ that must
# travel with it, with a phrase that notice must hold. A DLL missing from
# the table fails: whoever ships a new one adds its notice.
avvisi='
volterna.exe                    volterna-GPL-3.0.txt      GNU GENERAL PUBLIC LICENSE
Qt6Core.dll                     qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
Qt6Core.dll                     qt-componenti-terzi.txt   src/3rdparty/pcre2/
Qt6Core.dll                     qt-componenti-terzi.txt   src/3rdparty/double-conversion/
Qt6Core.dll                     qt-componenti-terzi.txt   src/3rdparty/zlib/
Qt6Gui.dll                      qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
Qt6Gui.dll                      qt-componenti-terzi.txt   src/3rdparty/libpng/
Qt6Gui.dll                      qt-componenti-terzi.txt   src/3rdparty/freetype/
Qt6Gui.dll                      qt-componenti-terzi.txt   src/3rdparty/harfbuzz-ng/
Qt6Gui.dll                      qt-componenti-terzi.txt   src/3rdparty/md4c/
Qt6Widgets.dll                  qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
platforms/qwindows.dll          qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
styles/qwindowsvistastyle.dll   qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
imageformats/qgif.dll           qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
imageformats/qico.dll           qt-LGPL-3.0.txt           GNU LESSER GENERAL PUBLIC LICENSE
libstdc++-6.dll                 gcc-runtime.txt           GCC RUNTIME LIBRARY EXCEPTION
libstdc++-6.dll                 volterna-GPL-3.0.txt      GNU GENERAL PUBLIC LICENSE
libgcc_s_seh-1.dll              gcc-runtime.txt           GCC RUNTIME LIBRARY EXCEPTION
libgcc_s_seh-1.dll              volterna-GPL-3.0.txt      GNU GENERAL PUBLIC LICENSE
libwinpthread-1.dll             winpthreads.txt           Permission is hereby granted, free of charge
disinstalla.exe                 volterna-GPL-3.0.txt      GNU GENERAL PUBLIC LICENSE
'
controlla_licenze() {
    binari="${TMPDIR:-/tmp}/volterna-binari-$$"
    (cd "$1" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./||') > "$binari"
    while read -r binario; do
        righe=$(printf '%s\n' "$avvisi" | awk -v b="$binario" '$1 == b')
        [ -n "$righe" ] || fallisci "$binario is shipped without a notice in LICENZE/ (add it to the table)"
        printf '%s\n' "$righe" | while read -r _ nota frase; do
            [ -f "$1/LICENZE/$nota" ] || fallisci "LICENZE/$nota, the notice of $binario, is missing"
            grep -qF "$frase" "$1/LICENZE/$nota" \
                || fallisci "LICENZE/$nota does not hold \"$frase\" for $binario"
        done || exit 1
    done < "$binari"
    rm -f "$binari"
}
