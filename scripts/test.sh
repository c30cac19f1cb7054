#!/bin/sh
# Installs what is missing, builds, and runs the test suite.
#
#   test.sh          the default suite (test preset dev, in build/): everything
#                    but bounded fuzzing (label fuzz) and the slowest checks
#                    (label slow)
#   test.sh ci       all of it, in build-ci/ with warnings as errors; what CI runs
#
# Further arguments go to ctest.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=dev
if [ "${1:-}" = "ci" ] || [ "${1:-}" = "dev" ]; then
    preset=$1
    shift
fi
"$root/scripts/build.sh" --test "$preset"
cd "$root"
ctest --preset "$preset" "$@"
