#!/usr/bin/env bash
# Makes tile-photo fixtures and times our mosaic against metapixel's
# prepare + compose on the same photos, tile size and output size.
#   bench/mosaic/compare.sh BUILD_DIR WORK_DIR [--runs N] [COUNTS...]
# (default: 3 runs, counts 100 300 1000). metapixel works on one thread, so
# both run pinned to the same single core (taskset; ours then decodes on one
# thread); each run times ours and then metapixel, and the figures are medians.
# Ours on every core follows, for reference: no peer runs at that count.
# metapixel's scale is our output's width over the master's, both read from
# ours' report, so that it lays the same 20 x 20 tiles over the same picture.
# Needs: metapixel and GNU time (apt-get install metapixel time), a build with -DZT_BUILD_BENCH=ON.
set -euo pipefail
build=$(realpath "$1"); work=$(realpath -m "$2"); shift 2
runs=3
if [[ ${1:-} == --runs ]]; then runs=$2; shift 2; fi
if [ $# -gt 0 ]; then counts=("$@"); else counts=(100 300 1000); fi
bench=$build/bench/mosaic
cores=$(getconf _NPROCESSORS_ONLN)
core=$((cores - 1))
echo "ours and metapixel on one thread each, pinned to core $core; $runs runs, ours first in each; load average $(cut -d' ' -f1-3 /proc/loadavg)"

# Runs a command under GNU time, appending "wall-seconds peak-KB
# CPU-seconds" to the file $1.
timed() {
    local into=$1; shift
    /usr/bin/time -o "$work/time.txt" -f "%e %M %U %S" "$@" || true
    tail -n 1 "$work/time.txt" >>"$into"
}

# The median of a column of numbers.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Medians of wall and CPU seconds and the largest peak of a file of timed
# lines; on a loaded machine the CPU time shows what waiting for a core adds.
summary() {
    local wall cpu peak
    wall=$(awk '{ print $1 }' "$1" | median)
    cpu=$(awk '{ print $3 + $4 }' "$1" | median)
    peak=$(awk '$2 > m { m = $2 } END { print int(m / 1024) }' "$1")
    printf '%.2f s wall, %.2f s CPU (medians of %d), %d MB peak\n' "$wall" "$cpu" "$(wc -l <"$1")" "$peak"
}

for n in "${counts[@]}"; do
    dir=$work/photos-$n
    [ -f "$dir/master.jpg" ] || "$bench/mosaic_fixtures" "$dir" "$n"
    echo "== $n photos"
    rm -f "$work"/*-$n.times
    for ((run = 1; run <= runs; run++)); do
        timed "$work/ours-$n.times" taskset -c "$core" "$bench/mosaic_bench" "$dir/master.jpg" "$dir/tiles" \
            --out "$work/ours-$n.png" >"$work/ours-$n.log" 2>/dev/null
        # "master WxH ... output WxH": the scale that gives metapixel our width.
        scale=$(awk '/^master [0-9]+x[0-9]+ / { split($2, m, "x"); for (i = 1; i < NF; i++) if ($i == "output") split($(i + 1), o, "x"); printf "%.6g", o[1] / m[1] }' "$work/ours-$n.log")
        [ -n "$scale" ] || { echo "ours made no mosaic:"; cat "$work/ours-$n.log"; exit 1; }
        # metapixel needs its own library of prepared tiles first.
        rm -rf "$work/lib-$n"; mkdir -p "$work/lib-$n"
        timed "$work/prepare-$n.times" taskset -c "$core" \
            metapixel-prepare --width=20 --height=20 "$dir/tiles" "$work/lib-$n" >/dev/null 2>&1
        timed "$work/compose-$n.times" taskset -c "$core" metapixel --width=20 --height=20 --scale="$scale" \
            --library="$work/lib-$n" --metapixel "$dir/master.jpg" "$work/theirs-$n.png" >/dev/null 2>&1
    done
    for ((run = 1; run <= runs; run++)); do
        timed "$work/all-$n.times" "$bench/mosaic_bench" "$dir/master.jpg" "$dir/tiles" >/dev/null 2>&1
    done
    paste -d' ' "$work/prepare-$n.times" "$work/compose-$n.times" \
        | awk '{ print $1 + $5, ($2 > $6 ? $2 : $6), $3 + $7, $4 + $8 }' \
        >"$work/metapixel-$n.times"
    echo "ours, 1 thread:             $(summary "$work/ours-$n.times"); $(head -n 1 "$work/ours-$n.log")"
    echo "metapixel-prepare, 1 thread: $(summary "$work/prepare-$n.times")"
    echo "metapixel compose, 1 thread: $(summary "$work/compose-$n.times"); --scale=$scale, $(file -b "$work/theirs-$n.png" | cut -d, -f2)"
    echo "metapixel both, 1 thread:   $(summary "$work/metapixel-$n.times")"
    echo "ours, $cores threads:            $(summary "$work/all-$n.times")"
done
