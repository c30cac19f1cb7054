#!/bin/sh
# Renders the scalable icon volterna.svg into the PNG sizes desktops ask for
# (hicolor 48, 64, 128 and 256 px), as icone/volterna-<size>.png next to this
# script. Run it after changing volterna.svg and commit the PNGs; the build
# does not need it. Needs rsvg-convert (Debian package librsvg2-bin).
# (The 32 x 32 16-colour picture, volterna.png, is genera_icona.py's.)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/icone"
for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/icone/volterna-$size.png" "$here/volterna.svg"
done
