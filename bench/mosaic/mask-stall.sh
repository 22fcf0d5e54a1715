#!/usr/bin/env bash
# The mosaic steps as a user meets them: bench_mosaicsteps in a window on a
# virtual display with a window manager, the mask menu clicked through the
# window system and the window asked for its clipboard from outside; with
# --busy, beside a busy loop on every core.
#   bench/mosaic/mask-stall.sh BUILD_DIR MASTER TILE_FOLDER [RUNS] [--busy]
# Needs: xvfb, openbox, xdotool, xclip, and the benchmarks built
# (-DZT_BUILD_BENCH=ON).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
bench=$(realpath "$1")/bench/mosaic/bench_mosaicsteps
master=$2; tiles=$3; runs=${4:-3}; busy=${5:-}
[ -x "$bench" ] || { echo "mask-stall: $bench is missing; configure with -DZT_BUILD_BENCH=ON and build" >&2; exit 2; }
for t in xdotool xclip; do
    command -v $t >/dev/null || { echo "mask-stall: $t is missing (apt-get install -y $t)" >&2; exit 2; }
done
. "$here/../startup/virtual-display.sh"
loops=()
stop_loops() {
    for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
    kill $wm $xvfb 2>/dev/null || true
}
trap stop_loops EXIT
if [ "$busy" = --busy ]; then
    for _ in $(seq "$(getconf _NPROCESSORS_ONLN)"); do
        sh -c 'while :; do :; done' & loops+=($!)
    done
    echo "beside ${#loops[@]} busy loops"
fi
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=xcb "$bench" "$master" "$tiles" "$runs"
