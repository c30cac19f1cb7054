#!/bin/sh
# Builds the libFuzzer targets with clang into BUILD_DIR and runs them over
# their seed corpus for a bounded number of inputs.
#
#   run_fuzz.sh [--build-only | --no-build] [--runs N] [--time SECONDS]
#               BUILD_DIR [TARGET...] [-- LIBFUZZER_OPTION...]
#
# Without TARGET every target runs in turn. --runs and --time bound each target
# (defaults: 200000 inputs, 60 s); --runs -1 means no bound on the inputs.
# Inputs that reach new code are kept in BUILD_DIR/corpus/TARGET for the next
# run; a failing input is written to BUILD_DIR/artifacts/ and the script fails.
# Reproduce one with: BUILD_DIR/TARGET BUILD_DIR/artifacts/FILE
set -eu
here=$(cd "$(dirname "$0")" && pwd)

build=yes
run=yes
runs=200000
time=60
while [ $# -gt 0 ]; do
    case $1 in
        --build-only) run=no ;;
        --no-build) build=no ;;
        --runs) runs=$2; shift ;;
        --time) time=$2; shift ;;
        -*) echo "run_fuzz.sh: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
    shift
done
if [ $# -eq 0 ]; then
    echo "usage: run_fuzz.sh [--build-only | --no-build] [--runs N] [--time SECONDS] BUILD_DIR [TARGET...] [-- OPTION...]" >&2
    exit 2
fi
out=$1
shift

targets=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    targets="$targets $1"
    shift
done
[ $# -gt 0 ] && shift  # the rest goes to libFuzzer
[ -n "$targets" ] || targets="fuzz_lettura fuzz_testo"

if [ $build = yes ]; then
    # The release's default clang, whose libFuzzer runtime packages-test.txt
    # installs with it (libclang-rt-dev).
    if ! command -v clang++ >/dev/null; then
        echo "run_fuzz.sh: clang++ not found (scripts/install-deps.sh --test installs clang and libclang-rt-dev)" >&2
        exit 1
    fi
    if [ ! -f "$out/CMakeCache.txt" ]; then
        cmake -S "$here/libfuzzer" -B "$out" -G Ninja \
              -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$out" -j2
fi
[ $run = yes ] || exit 0

# Without llvm-symbolizer (package llvm, not needed otherwise) the stacks are
# symbolised with addr2line.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allow_addr2line=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}allow_addr2line=1:print_stacktrace=1"
mkdir -p "$out/artifacts"
for target in $targets; do
    case $target in
        fuzz_lettura) own="-dict=$here/fuzz_lettura.dict" ;;
        fuzz_testo) own="-max_len=5" ;;
        *) echo "run_fuzz.sh: unknown target $target" >&2; exit 2 ;;
    esac
    mkdir -p "$out/corpus/$target"
    echo "== $target: up to $runs inputs, $time s"
    # shellcheck disable=SC2086
    "$out/$target" $own -runs="$runs" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" "$@" \
        "$out/corpus/$target" "$here/corpus/$target"
done
