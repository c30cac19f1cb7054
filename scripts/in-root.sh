#!/bin/sh
# Runs a command in a Debian root of a given release, with a copy of this
# source tree (and of ../shared beside it) inside, as on a fresh machine of
# that release. Needs root.
#
#   in-root.sh [--windows | --bare] RELEASE DIR COMMAND...
#
# DIR is made with `debootstrap --variant=minbase RELEASE` from this
# machine's Debian mirror when it holds no system yet (debootstrap is
# installed when missing); an existing root of that release is reused as it
# is. The tree is copied to /volterna/volterna in it (the build folders left
# out; those of an earlier run there are kept), ../shared to /volterna/shared.
# The root gets this machine's /etc/hosts and /etc/resolv.conf, and /proc,
# /sys, /dev, /dev/pts (and /dev/shm) mounted for the command; they are
# unmounted however the command ends.
#
# First `sh scripts/install-deps.sh --test` (and with --windows also
# `--windows`, for scripts/test-windows.sh) runs there with the network; then
# COMMAND runs in the source tree in a network namespace of its own, so that
# the X servers and buses its tests start (abstract sockets, which a chroot
# does not separate) cannot meet those of a test suite running beside it.
# With --bare nothing is installed first and COMMAND keeps the network (to
# install a package into the bare root, say).
# CI is passed on when set.
#
#   in-root.sh trixie /tmp/trixie sh scripts/test.sh ci
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
deps="--test"
netns=unshare
case "${1:-}" in
    --windows) deps="--test --windows"; shift ;;
    --bare) deps=""; netns=""; shift ;;
esac
if [ $# -lt 3 ]; then
    echo "usage: $0 [--windows | --bare] RELEASE DIR COMMAND..." >&2
    exit 2
fi
release=$1
dir=$2
shift 2
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: debootstrap, mount and chroot need root" >&2
    exit 1
fi

# The machine's Debian mirror: the first URI of its sources that serves the
# main archive (not the security one).
mirror() {
    {
        sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null
        sed -n 's/^deb[[:space:]]\{1,\}\(\[[^]]*\][[:space:]]*\)\{0,1\}\([^[:space:]]*\).*/\2/p' \
            /etc/apt/sources.list 2>/dev/null
    } | tr ' ' '\n' | grep -v -e '^$' -e security | head -n 1
}

if [ ! -e "$dir/etc/os-release" ]; then
    "$root/scripts/install-deps.sh" --root
    url=$(mirror)
    url=${url:-http://deb.debian.org/debian}
    echo "in-root.sh: debootstrap $release from $url into $dir"
    debootstrap --variant=minbase "$release" "$dir" "$url"
fi
dir=$(cd "$dir" && pwd)
found=$(. "$dir/etc/os-release" && echo "${VERSION_CODENAME:-}")
if [ "$found" != "$release" ]; then
    echo "$0: $dir holds Debian ${found:-of no known release}, not $release" >&2
    exit 1
fi

mounted=""
unmount_all() {
    for m in $mounted; do
        umount "$m" || umount -l "$m"
    done
    mounted=""
}
trap unmount_all EXIT
trap 'exit 130' INT TERM HUP

# The later mounts first in the list: they are unmounted first.
for m in /proc /sys /dev /dev/pts /dev/shm; do
    mountpoint -q "$m" || continue
    mkdir -p "$dir$m"
    if ! mountpoint -q "$dir$m"; then
        mount --bind "$m" "$dir$m"
        mounted="$dir$m $mounted"
    fi
done
cp /etc/hosts /etc/resolv.conf "$dir/etc/"

# The source tree as a fresh clone would have it, and ../shared beside it;
# the build folders of an earlier run in this root are kept.
mkdir -p "$dir/volterna/volterna"
find "$dir/volterna/volterna" -mindepth 1 -maxdepth 1 ! -name build ! -name 'build-*' \
    -exec rm -rf {} +
tar -C "$root" --exclude='./build' --exclude='./build-*' -cf - . |
    tar -C "$dir/volterna/volterna" -xf -
if [ -d "$root/../shared" ]; then
    rm -rf "$dir/volterna/shared"
    cp -a "$root/../shared" "$dir/volterna/shared"
fi

# chroot_in [unshare --net] COMMAND...: COMMAND in the source tree in the root.
chroot_in() {
    ns=""
    if [ "$1" = unshare ]; then
        ns="unshare --net"
        shift 2
    fi
    $ns chroot "$dir" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI} \
        sh -c 'cd /volterna/volterna && exec "$@"' sh "$@"
}
for d in $deps; do
    chroot_in sh scripts/install-deps.sh "$d"
done
chroot_in $netns ${netns:+--net} "$@"
