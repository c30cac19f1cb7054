#!/bin/sh
# Builds Volterna, starts it under Xvfb (Italian regional settings) and saves
# pictures of the three pages of the main window, of the first page as set
# from the keyboard (tastiera.png, with the focus mark on a cell) and of the
# about box into docs/screenshots/, then the main window once more at scale
# factor 2 (finestra-2x.png), as a high-density screen shows it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# Needs what test.sh installs (Xvfb, the Italian regional settings).
"$root/scripts/build.sh"
out="$root/docs/screenshots"
mkdir -p "$out"
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    "$root/build/tests/ui/volterna_catture" "$out"
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$root/build/tests/ui/volterna_catture" "$out" finestra-2x.png
