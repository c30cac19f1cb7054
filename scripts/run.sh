#!/bin/sh
# Installs what building and running need, builds the program, and starts it.
# The program alone (preset programma, into build-programma/): the tests are
# not configured, so none of their tools is looked for, and CI=true in the
# environment asks for none of them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset programma >/dev/null
cmake --build --preset programma --target volterna
exec "$root/build-programma/app/volterna" "$@"
