#!/bin/sh
# Installs the Debian packages Volterna needs and is missing; safe to run again.
#
#   install-deps.sh          what building and running need (packages-run.txt)
#   install-deps.sh --test   that, and what the tests add (packages-test.txt),
#                            with the regional settings the tests run under
#                            (locales-test.txt)
#   install-deps.sh --windows
#                            that, and the Windows cross-build with Wine and
#                            what its tests use (packages-windows.txt), with
#                            the same regional settings
#   install-deps.sh --root   debootstrap alone, with which scripts/in-root.sh
#                            makes the root of another release
#
# As root it installs with apt-get, otherwise through sudo when there is one;
# with neither it names what to install and stops, and goes on quietly when
# everything is already there.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

lists="$here/packages-run.txt"
locales=""
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--windows" ]; then
    locales=$(grep -v '^#' "$here/locales-test.txt")
fi
# The Windows build runs none of the Linux desktops' tools: its list names
# what its tests under Wine use.
if [ "${1:-}" = "--test" ]; then
    lists="$lists $here/packages-test.txt"
elif [ "${1:-}" = "--windows" ]; then
    lists="$lists $here/packages-windows.txt"
elif [ "${1:-}" = "--root" ]; then
    lists="$here/packages-root.txt"
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    sudo="none"
fi

missing=""
for pkg in $(cat $lists | grep -v '^#'); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $pkg"
    fi
done

if [ -n "$missing" ]; then
    if [ "$sudo" = none ]; then
        echo "Volterna needs these Debian packages; install them as root: apt-get install$missing" >&2
        exit 1
    fi
    echo "Installing:$missing"
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi

# Each a UTF-8 locale such as it_IT.UTF-8, which locale -a lists as it_IT.utf8.
for loc in $locales; do
    lang=${loc%%.*}
    if ! locale -a 2>/dev/null | grep -qix "$lang\.utf-\?8"; then
        if [ "$sudo" = none ]; then
            echo "The tests need the $loc locale; generate it as root: localedef -i $lang -f UTF-8 $loc" >&2
            exit 1
        fi
        $sudo localedef -i "$lang" -f UTF-8 "$loc"
    fi
done
