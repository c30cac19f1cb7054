#!/bin/sh
# Builds Volterna, starts it under Xvfb (Italian regional settings) and saves
# pictures of the three pages of the main window, of the first page as set
# from the keyboard (tastiera.png, with the focus mark on a cell) and of the
# about box into docs/screenshots/, then the main window once more at scale
# factor 2 (finestra-2x.png), as a high-density screen shows it, and under a
# dark desktop colour scheme (scuro.png: the scheme of tests/ui/colori/,
# through qt6ct).
#
# The pictures are this release's: Qt's style and the font packages draw
# frames and glyphs a little differently from one release to the next.
# docs/screenshots/ holds those of the release its origine.txt names; on any
# other the pictures go to docs/screenshots/ID-VERSION (e.g. debian-13/), each
# folder with an origine.txt naming the release and the packages that drew it.
# The tests compare the window with the pictures of the release they run on
# (volterna_catture_confronto).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# Needs what test.sh installs (Xvfb, the Italian regional settings).
"$root/scripts/build.sh"
. /etc/os-release
release="$ID-$VERSION_ID"
out="$root/docs/screenshots"
if [ "$release" != "$(sed -n 's/^release=//p' "$out/origine.txt")" ]; then
    out="$out/$release"
fi
mkdir -p "$out"
{
    echo "# The release and packages these pictures were made with (scripts/screenshot.sh)."
    echo "release=$release"
    for pacchetto in qt6-base-dev fonts-liberation fonts-dejavu-core qt6ct; do
        echo "$pacchetto=$(dpkg-query -W -f '${Version}' "$pacchetto")"
    done
} >"$out/origine.txt"
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    "$root/build/tests/ui/volterna_catture" "$out"
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$root/build/tests/ui/volterna_catture" "$out" finestra-2x.png
scuro=$(mktemp -d)
trap 'rm -rf "$scuro"' EXIT
mkdir -p "$scuro/qt6ct"
printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' \
    "$root/tests/ui/colori/scuro.conf" >"$scuro/qt6ct/qt6ct.conf"
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$scuro" \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    "$root/build/tests/ui/volterna_catture" "$out" scuro.png
