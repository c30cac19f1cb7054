#!/bin/sh
# The Windows build and its tests under Wine: installs what is missing
# (install-deps.sh --windows), makes sure Qt for Windows is in the cache
# (windows-qt.sh: the first time it unpacks the prepared build beside the clone
# or builds Qt from source, most of an hour), cross-builds the program and its
# tests (preset windows, into build-windows/) and runs them (ctest --preset
# windows). Further arguments go to ctest.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
inizio=$(date +%s)
"$root/scripts/install-deps.sh" --windows

# Qt for Windows, built or unpacked into the cache with its progress shown.
sh "$root/scripts/windows-qt.sh"
qt=$(sh "$root/scripts/windows-qt.sh" --print-prefix)

cd "$root"
cmake --preset windows -DVOLTERNA_QT_WINDOWS="$qt"
cmake --build --preset windows
pronto=$(date +%s)
esito=0
ctest --preset windows "$@" || esito=$?
fine=$(date +%s)
echo "Windows: Qt and the build $((pronto - inizio)) s, the tests under Wine $((fine - pronto)) s"
exit $esito
