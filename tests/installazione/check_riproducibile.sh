#!/bin/sh
# Builds the Debian package twice from the same commit and compares the two
# byte for byte: two clones in folders of different names and depths, built
# with umask 022 and 002, in two time zones, one after the other (so at
# different times, from files of different times). Any difference is a
# package that cannot be rebuilt and checked by anyone else.
#
#   check_riproducibile.sh SOURCE_DIR WORK_DIR
#
# The commit checked out in SOURCE_DIR is built (what is not committed is
# not).
set -eu
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

# build LABEL FOLDER UMASK TZ: clone, configure, build, package into FOLDER.
build() {
    folder=$work/$2
    mkdir -p "$folder"
    # (A subshell whose status is tested ignores set -e: each step is chained.)
    (
        umask "$3" &&
        TZ=$4 && export TZ &&
        git clone --quiet --no-hardlinks "$source_dir" "$folder/src" >"$folder/log" 2>&1 &&
        cmake -S "$folder/src" -B "$folder/build" -G Ninja \
              -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTERNA_BUILD_TESTS=OFF >>"$folder/log" 2>&1 &&
        cmake --build "$folder/build" -j 4 >>"$folder/log" 2>&1 &&
        cd "$folder/build" &&
        cpack -G DEB -B "$folder/deb" >>"$folder/log" 2>&1
    ) || { echo "build $1 failed:" >&2; tail -40 "$folder/log" >&2; exit 1; }
    ls "$folder"/deb/*.deb
}

first=$(build first uno 022 UTC)
# Files of another time than the first clone's.
sleep 2
second=$(build second altra/cartella/piu/profonda 002 Pacific/Auckland)

if cmp "$first" "$second"; then
    echo "the two packages are byte-identical: $(sha256sum "$first" | cut -d' ' -f1)"
    exit 0
fi
echo "the two packages differ:" >&2
for deb in "$first" "$second"; do
    dir=${deb%.deb}.x
    mkdir -p "$dir"
    dpkg-deb -c "$deb" >"$dir.listing"
    dpkg-deb -R "$deb" "$dir"
done
diff "${first%.deb}.x.listing" "${second%.deb}.x.listing" >&2 || true
diff -r "${first%.deb}.x" "${second%.deb}.x" >&2 || true
exit 1
