#!/bin/sh
# Installs what is missing, builds the whole project with AddressSanitizer and
# UndefinedBehaviorSanitizer (CMake preset "asan", into build-asan/) and runs
# the test suite there; any sanitizer finding fails its test. Options and the
# leak suppressions (tests/lsan.supp) come with the test preset, which leaves
# out: the fuzz tests (label fuzz: a sanitized clang build of their own, run in
# the normal suite), valgrind (label valgrind: it cannot run sanitized
# programs) and tst_testienormi (a million characters per field: Qt's line
# edit and text layout take over its 120 s limit under AddressSanitizer).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"
