#!/bin/sh
# Configures and builds; installs nothing (run.sh and test.sh install what
# they need first).
#
#   build.sh [PRESET] [CMAKE_ARGUMENTS...]
#
# PRESET is a configure preset of CMakePresets.json: dev (the default, into
# build/) or ci (into build-ci/). The further arguments go to the configure
# step, e.g. -DVOLTERNA_REQUIRE_TEST_DESKTOPS=ON.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=dev
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    preset=$1
    shift
fi
cd "$root"
cmake --preset "$preset" "$@"
cmake --build --preset "$preset"
