#!/bin/sh
# Installs what building and running need, builds, and starts Volterna.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" dev
exec "$root/build/app/volterna" "$@"
