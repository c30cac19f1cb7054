#!/bin/sh
# Installs what is missing, builds, and starts Volterna.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/build/app/volterna" "$@"
