#!/bin/sh
# Makes what a Windows user downloads, in dist/:
#   Volterna-<version>-win64.zip   the program folder, to unpack anywhere
#   Volterna-<version>-setup.exe   its installer
# Installs what is missing (install-deps.sh --windows), makes sure Qt for
# Windows is in the cache (windows-qt.sh; the first time it unpacks the
# prepared build beside the clone or builds Qt from source, most of an hour)
# and cross-builds the program in Release (preset windows, into
# build-windows/), which makes both files (packaging/windows/).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --windows

# Qt for Windows, built or unpacked into the cache with its progress shown.
sh "$root/scripts/windows-qt.sh"
qt=$(sh "$root/scripts/windows-qt.sh" --print-prefix)

cd "$root"
cmake --preset windows -DVOLTERNA_QT_WINDOWS="$qt"
cmake --build --preset windows --target pacchetto_windows
mkdir -p dist
versione=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
for file in "Volterna-$versione-win64.zip" "Volterna-$versione-setup.exe"; do
    cp "build-windows/dist/$file" dist/
    echo "dist/$file"
done
