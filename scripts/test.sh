#!/bin/sh
# Installs what is missing, builds, and runs the test suite.
#
#   test.sh          the default suite (test preset dev, in build/): everything
#                    but bounded fuzzing (label fuzz) and the slowest checks
#                    (label slow)
#   test.sh ci       all of it, in build-ci/ with warnings as errors; what CI runs
#
# Further arguments go to ctest. Every desktop the GUI tests run on is
# required: a tool missing for one of them stops the configure and is named.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=dev
if [ "${1:-}" = "ci" ] || [ "${1:-}" = "dev" ]; then
    preset=$1
    shift
fi
"$root/scripts/install-deps.sh" --test
"$root/scripts/build.sh" "$preset" -DVOLTERNA_REQUIRE_TEST_DESKTOPS=ON
cd "$root"
ctest --preset "$preset" "$@"
