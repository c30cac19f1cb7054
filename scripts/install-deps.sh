#!/bin/sh
# Installs whatever Debian packages Volterna needs and is missing, and the
# Italian locale the tests also run under. Safe to run again.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

missing=""
for pkg in $(grep -v '^#' "$here/packages.txt"); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $pkg"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi

if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
    $sudo localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi
