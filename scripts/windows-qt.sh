#!/bin/sh
# Makes sure a Qt for 64-bit Windows (MinGW-w64) is built and cached, and
# prints its prefix as the last line of its output.
#
#   windows-qt.sh                 reuse the cache; else seed it from the
#                                 prebuilt archive when that is allowed; else
#                                 build Qt from Debian's source package
#   windows-qt.sh --from-source   never seed: build from source when the
#                                 cache lacks it
#   windows-qt.sh --print-prefix  only print where the cache is
#
# The Qt is the same version as the host's qt6-base-dev, whose moc, rcc and
# uic it uses, built with the configure line below. The cache is named by the
# Qt version and a hash of that line, so a changed line builds anew; a build
# is installed into a staging folder and moved into place only when it has
# finished, so a failed or interrupted build leaves no half cache.
#
# Seeding: a prebuilt archive of exactly this build may sit in
# ../shared/qt-windows/ beside the clone (or in VOLTERNA_QT_SEED_DIR). It is
# used only when the configure line in its README is this script's line and
# its sha256 is the one below.
#
# Building needs: qt6-base-dev, cmake, ninja-build, g++-mingw-w64-x86-64-posix,
# dpkg-dev (to unpack the source package), perl (Qt's header sync) and network
# access to the machine's Debian mirror. On 2 cores it takes most of an hour.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

mode=cache
case "${1:-}" in
    --from-source) mode=source ;;
    --print-prefix) mode=print ;;
    "") ;;
    *) echo "usage: $0 [--from-source | --print-prefix]" >&2; exit 2 ;;
esac

seed_sha256=cc496d6fd9ff1c026bf3d2eb144807ee9a4c2c716ad53fd363fadf60cc70d51b
seed_dir=${VOLTERNA_QT_SEED_DIR:-$root/../shared/qt-windows}

# The configure line, with <prefix> and <toolchain> standing for the paths
# filled in at build time. What each choice is for:
#   -qt-host-path, QT_HOST_PATH_CMAKE_DIR  the host's Qt tools; Debian keeps
#       their CMake files in the multiarch folder. Qt records both, and the
#       program's Windows build takes them from there: this is the one place
#       they are written.
#   -qt-freetype                without it Qt builds no offscreen plugin,
#       which the tests run on
#   -no-feature-tabletevent     the +dfsg source lacks the Wintab headers
#   the other -no-*             what the program does not use
configure_line='configure -prefix <prefix> -release -shared -qt-host-path /usr
  -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -no-libjpeg
  -no-feature-sql -no-feature-network -no-feature-printsupport
  -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=<toolchain>
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake'

one_line() { tr -s ' \t\n\\' '   ' | sed 's/^ *//; s/ *$//'; }

line=$(printf '%s' "$configure_line" | one_line)
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
    echo "windows-qt.sh: the host's qt6-base-dev is not installed" >&2; exit 1; }
qt_version=${debian_version%%+*}
hash=$(printf '%s\n%s\n' "$debian_version" "$line" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/volterna
prefix="$cache_root/qt-$qt_version-mingw-$hash"

if [ "$mode" = print ]; then
    echo "$prefix"
    exit 0
fi
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "Qt $qt_version for Windows: cached"
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/.work-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM HUP
started=$(date +%s)

seed_allowed() {
    [ "$mode" = cache ] && [ -f "$seed_dir/qt6-mingw-$qt_version.tar.xz" ] \
        && [ -f "$seed_dir/README.md" ] || return 1
    # The indented configure block of the README, as one line.
    seed_line=$(awk '/^    configure /{on=1} on&&/^$/{exit} on' "$seed_dir/README.md" | one_line)
    [ "$seed_line" = "$line" ] || { echo "Qt seed: its configure line differs; building from source"; return 1; }
    echo "$seed_sha256  $seed_dir/qt6-mingw-$qt_version.tar.xz" | sha256sum -c --quiet - \
        || { echo "Qt seed: checksum mismatch; building from source"; return 1; }
}

if seed_allowed; then
    echo "Qt $qt_version for Windows: unpacking the checked prebuilt archive"
    tar -xJf "$seed_dir/qt6-mingw-$qt_version.tar.xz" -C "$work"
    mv "$work/qt6-mingw" "$prefix"
    echo "Qt $qt_version for Windows: ready in $(( $(date +%s) - started )) s"
    echo "$prefix"
    exit 0
fi

# CI (CI=true) builds no Qt: that takes most of an hour. A host whose
# qt6-base-dev has no prepared archive here (Debian 13's Qt 6.8.2, say: see
# docs/windows.md) stops instead, unless asked with --from-source.
if [ "$mode" = cache ] && [ "${CI:-}" = true ]; then
    echo "windows-qt.sh: no prepared Qt $qt_version for Windows in $seed_dir, and CI builds none" \
         "(most of an hour): seed one, or build it once with $0 --from-source (docs/windows.md)" >&2
    exit 1
fi

for tool in cmake ninja x86_64-w64-mingw32-g++-posix dpkg-source perl; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "windows-qt.sh: $tool is missing (sh scripts/install-deps.sh --windows installs it)" >&2
        exit 1; }
done

# The source, through an apt configuration of its own: deb-src entries for
# the machine's own Debian mirrors, in the work folder. The machine's apt
# sources stay as they are.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: > "$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$apt_dir/sources.list"
fi
for list in /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >> "$apt_dir/sources.list"
done
for stanza in /etc/apt/sources.list.d/*.sources; do
    [ -f "$stanza" ] && sed 's/^Types:.*/Types: deb-src/' "$stanza" > "$apt_dir/sources.list.d/$(basename "$stanza")"
done
private_apt() {
    apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list" \
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
        -o APT::Sandbox::User=root "$@"
}
echo "Qt $qt_version for Windows: fetching the source of qt6-base $debian_version"
private_apt update
(cd "$work" && private_apt source "qt6-base=$debian_version")
src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)
[ -n "$src" ] || { echo "windows-qt.sh: the source did not unpack" >&2; exit 1; }

echo "Qt $qt_version for Windows: configuring"
mkdir "$work/build"
configure_args=$(printf '%s' "$line" | sed "s|<prefix>|$prefix|; s|<toolchain>|$toolchain|; s|^configure ||")
# The toolchain adds the prefix to the find root, as Qt's own packages are
# looked for there while it builds.
# shellcheck disable=SC2086
(cd "$work/build" && VOLTERNA_QT_WINDOWS="$prefix" "$src/configure" $configure_args)
configured=$(date +%s)

echo "Qt $qt_version for Windows: building (progress below; most of an hour on 2 cores)"
cmake --build "$work/build" --parallel "${VOLTERNA_JOBS:-2}"
DESTDIR="$work/stage" cmake --install "$work/build" >/dev/null
mv "$work/stage$prefix" "$prefix"

finished=$(date +%s)
echo "Qt $qt_version for Windows: configured in $(( configured - started )) s," \
     "built and installed in $(( finished - configured )) s," \
     "$(( (finished - started) / 60 )) min in all"
echo "$prefix"
