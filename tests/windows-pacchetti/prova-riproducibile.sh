#!/bin/sh
# The zip and the installer are the same bytes whoever builds them, where,
# when and how: the sources of this build are copied to another folder and
# built there again (the program and the two files only), under another
# umask, time zone and time, and both files must equal this build's.
#
#   prova-riproducibile.sh SOURCE_DIR BUILD_DIR WORK_DIR
#
# The copy has no git history: it is given the time this build's files
# carry (the last commit's when it was packaged) as SOURCE_DATE_EPOCH.
set -eu
sorgente=$1 build=$2 lavoro=$3
fallisci() {
    echo "FAIL: $*" >&2
    exit 1
}
qt=$(sed -n 's/^VOLTERNA_QT_WINDOWS:[A-Z]*=//p' "$build/CMakeCache.txt")
versione=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$qt" ] || fallisci "$build was configured without VOLTERNA_QT_WINDOWS"
SOURCE_DATE_EPOCH=$(cat "$build/packaging/windows/epoca.txt")
export SOURCE_DATE_EPOCH

rm -rf "$lavoro"
mkdir -p "$lavoro"
altrove="$lavoro/un/altro/percorso"
mkdir -p "$altrove"
# The sources as they are in this tree, committed or not.
(cd "$sorgente" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$altrove")
(
    umask 077
    export TZ=Pacific/Chatham
    cmake -S "$altrove" -B "$altrove/costruzione" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$altrove/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVOLTERNA_BUILD_TESTS=OFF \
        -DVOLTERNA_QT_WINDOWS="$qt" >"$lavoro/configura.log" 2>&1 \
        || { cat "$lavoro/configura.log"; fallisci "the second build did not configure"; }
    cmake --build "$altrove/costruzione" -j 2 --target pacchetto_windows >"$lavoro/costruisci.log" 2>&1 \
        || { cat "$lavoro/costruisci.log"; fallisci "the second build failed"; }
)
for file in "Volterna-$versione-win64.zip" "Volterna-$versione-setup.exe"; do
    cmp "$build/dist/$file" "$altrove/costruzione/dist/$file" \
        || fallisci "$file differs between $build and a build of the same sources in $altrove"
    echo "$file: the same $(wc -c <"$build/dist/$file") bytes from both builds"
done
echo "built twice, the same zip and installer: PASS"
