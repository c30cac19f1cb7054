#!/bin/sh
# Installs what is missing, builds the whole project with AddressSanitizer and
# UndefinedBehaviorSanitizer (CMake preset "asan", into build-asan/) and runs
# the test suite there; any sanitizer finding fails its test. Options and the
# leak suppressions (tests/lsan.supp) come with the test preset, which leaves
# out: the bounded fuzzing (label fuzz: a sanitized clang build of its own, run
# by scripts/test.sh ci), valgrind (label valgrind: it cannot run sanitized
# programs) and the slowest checks (label slow: a million characters per
# field, which Qt's line edit and text layout take minutes over under
# AddressSanitizer).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --test
cd "$root"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"
