#!/bin/sh
# The Debian package as a user of a release gets it: installs DEB with apt
# into a bare minbase root of RELEASE (made in DIR by scripts/in-root.sh when
# DIR holds none), checks that the X11 platform plugin finds every library it
# needs there, and starts the program on Qt's offscreen platform: it must
# still be running 5 seconds later. Needs root.
#
#   test-deb-in-root.sh RELEASE DIR DEB
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 3 ] || [ ! -f "$3" ]; then
    echo "usage: $0 RELEASE DIR DEB" >&2
    exit 2
fi
release=$1
dir=$2
deb=$3

[ -e "$dir/etc/os-release" ] || sh "$here/in-root.sh" --bare "$release" "$dir" true
cp "$deb" "$dir/tmp/volterna.deb"
# shellcheck disable=SC2016
sh "$here/in-root.sh" --bare "$release" "$dir" sh -c '
    set -eu
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/volterna.deb
    plugin=$(find /usr/lib -path "*/qt6/plugins/platforms/libqxcb.so" | head -n 1)
    if [ -z "$plugin" ] || ldd "$plugin" | grep "not found"; then
        echo "test-deb-in-root.sh: the X11 platform plugin lacks libraries: ${plugin:-none}" >&2
        exit 1
    fi
    status=0
    QT_QPA_PLATFORM=offscreen timeout 5 volterna >/tmp/volterna.out 2>&1 || status=$?
    cat /tmp/volterna.out
    if [ "$status" -ne 124 ]; then
        echo "test-deb-in-root.sh: volterna ended with exit status $status within 5 s" >&2
        exit 1
    fi
    echo "test-deb-in-root.sh: volterna $(dpkg-query -W -f="\${Version}" volterna) installed and started on $(. /etc/os-release && echo "$PRETTY_NAME")"
'
