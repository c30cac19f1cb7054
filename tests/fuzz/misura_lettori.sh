#!/bin/sh
# The measurement of misura_lettori.cpp on both C libraries: built with g++
# against glibc, and cross-built with MinGW-w64 and run under Wine (a prefix
# of its own under the output folder), without Qt or the project's build.
#
#   sh tests/fuzz/misura_lettori.sh OUTPUT_DIR [ARGUMENTS...]
#
# The arguments go to both runs (e.g. --casuali 100000 --difficili 2000, or
# --velocita 2 for the speed); the fuzz corpus is always added. Each run's
# report is printed and kept in OUTPUT_DIR/{linux,windows}.txt. The exit status
# is 1 when either library differed from decimaleEsteso.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
sorgenti="$root/model/DecimaleEsteso.cpp $root/tests/fuzz/misura_lettori.cpp"

# shellcheck disable=SC2086 # the two source files
g++ -std=c++20 -O2 -I"$root/model" $sorgenti -o "$out/misura_lettori" || exit 2
# shellcheck disable=SC2086
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -I"$root/model" $sorgenti -o "$out/misura_lettori.exe" || exit 2

# Runs one build, keeping its report and its exit status.
esito=0
esegui() {
    nome=$1
    shift
    { "$@"; echo $? >"$out/$nome.rc"; } | tee "$out/$nome.txt"
    [ "$(cat "$out/$nome.rc")" = 0 ] || esito=1
}

cd "$root"  # Wine reaches the corpus through the current folder (drive Z:)
echo "== Linux"
esegui linux "$out/misura_lettori" "$@" tests/fuzz/corpus/fuzz_lettura
echo "== Windows (Wine)"
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
esegui windows wine "$out/misura_lettori.exe" "$@" tests/fuzz/corpus/fuzz_lettura
exit $esito
