#!/bin/sh
# Installs what is missing, then configures and builds.
#
#   build.sh [--test] [PRESET]
#
# PRESET is a configure preset of CMakePresets.json: dev (the default, into
# build/) or ci (into build-ci/). --test also installs what the tests need.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
deps=""
if [ "${1:-}" = "--test" ]; then
    deps="--test"
    shift
fi
preset=${1:-dev}
"$root/scripts/install-deps.sh" $deps
cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset"
