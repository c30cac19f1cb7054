#!/bin/sh
# Reads the text of a picture with OCR and compares it with the one expected:
#
#   leggi-testo.sh PICTURE "EXPECTED TEXT"
#
# The tools (ImageMagick's convert, tesseract) are in
# scripts/packages-windows.txt.
set -eu
immagine=$1
atteso=$2
for strumento in convert tesseract; do
    command -v "$strumento" >/dev/null 2>&1 \
        || { echo "FAIL: $strumento is missing (scripts/packages-windows.txt lists it)" >&2; exit 1; }
done
[ -f "$immagine" ] || { echo "FAIL: no picture $immagine" >&2; exit 1; }
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
# In greys and twice the size: tesseract reads small screen text better so.
convert "$immagine" -colorspace Gray -resize 200% "$lavoro/testo.png"
letto=$(tesseract "$lavoro/testo.png" - --psm 7 2>/dev/null | tr -s ' \n\f' '  ' | sed 's/^ *//; s/ *$//')
if [ "$letto" != "$atteso" ]; then
    echo "FAIL: $immagine reads \"$letto\", not \"$atteso\"" >&2
    exit 1
fi
echo "$immagine reads \"$letto\""
