#!/bin/sh
# Compares two memory maps that the start-up probe copied at "ready"
# (VOLTERNA_BANCO_MAPPE=FILE, see SondaAvvio.h): resident kB by library,
# program, heap and anonymous memory, the largest differences first.
#
#   sh bench/mappe_avvio.sh FIRST SECOND [ROWS]     (default 25 rows)
set -eu
[ $# -ge 2 ] || { echo "usage: $0 FIRST SECOND [ROWS]" >&2; exit 2; }
echo "| mapping | first, kB | second, kB | difference |"
echo "|---|---:|---:|---:|"
LC_ALL=C awk '
    FNR == 1 { file++ }
    /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
    /^Rss:/ { kb[name, file] += $2; names[name] = 1; total[file] += $2 }
    END {
        # The total first (sorted above every row), then one row per mapping that differs.
        printf "%d\t| all | %d | %d | %+d |\n", 1e12, total[1], total[2], total[2] - total[1]
        for (n in names) {
            d = kb[n, 2] - kb[n, 1]
            if (d != 0) printf "%d\t| %s | %d | %d | %+d |\n", (d < 0 ? -d : d), n, kb[n, 1], kb[n, 2], d
        }
    }' "$1" "$2" | sort -rn | head -n "$((${3:-25} + 1))" | cut -f2-
