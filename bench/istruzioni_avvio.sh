#!/bin/sh
# Instructions (callgrind's Ir count, user space only) each start-up program
# executes up to "ready" and up to "painted": the same milestones as
# volterna_bench_misura_avvio, but a count that does not depend on how busy
# the machine is. Useful to weigh a change to the start-up, where the timings
# of a shared machine are too noisy. Slow: about 2 s a program.
#
#   sh bench/istruzioni_avvio.sh [NAME=PROGRAM...]
#
# Without arguments it counts the three programs built by bench/run.sh
# (build-bench/, or $VOLTERNA_BENCH_BUILD). The platform is offscreen unless
# QT_QPA_PLATFORM says otherwise; the locale is the caller's.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${VOLTERNA_BENCH_BUILD:-$root/build-bench}/bench
if [ $# -eq 0 ]; then
    set -- "bare Qt=$bench/volterna_bench_avvio_nudo" "plain Qt=$bench/volterna_bench_avvio_piano" \
        "Volterna=$bench/volterna_bench_avvio"
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The ratios are to the first program; the last column is to the second
# (Volterna against the plain window as well as the bare one).
echo "| Program | instructions to ready | ready → painted | ratio to ready | ratio to painted | ratio to painted, against the second |"
echo "|---|---:|---:|---:|---:|---:|"
first_ready=""
first_painted=""
second_painted=""
for pair in "$@"; do
    name=${pair%%=*}
    program=${pair#*=}
    rm -f "$dir"/cg.*
    valgrind --tool=callgrind --dump-before=volterna_banco_traguardo \
        --callgrind-out-file="$dir/cg" "$program" >/dev/null 2>"$dir/log" || {
        echo "$name: callgrind failed, see:" >&2
        cat "$dir/log" >&2
        exit 1
    }
    # Part 1 ends at "ready", part 2 at "painted".
    ready=$(sed -n 's/^summary: //p' "$dir/cg.1")
    painted=$(sed -n 's/^summary: //p' "$dir/cg.2")
    if [ -z "$first_ready" ]; then
        first_ready=$ready
        first_painted=$((ready + painted))
    elif [ -z "$second_painted" ]; then
        second_painted=$((ready + painted))
    fi
    LC_ALL=C awk -v n="$name" -v r="$ready" -v p="$painted" -v fr="$first_ready" -v fp="$first_painted" \
        -v sp="${second_painted:-0}" \
        'BEGIN { printf "| %s | %.1f M | %.1f M | %.3f | %.3f | %s |\n", n, r / 1e6, p / 1e6, r / fr, (r + p) / fp,
                 (sp > 0 ? sprintf("%.3f", (r + p) / sp) : "–") }'
done
