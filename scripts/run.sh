#!/bin/sh
# Installs what building and running need, builds the program, and starts it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset dev >/dev/null
cmake --build --preset dev --target volterna
exec "$root/build/app/volterna" "$@"
