#!/usr/bin/env bash
# Time from process start to the first frame of the home screen, under a
# virtual display with a window manager; prints every run and the median.
#   bench/startup/first-frame.sh build/app/zenvoro-tarmeno [RUNS]
# Needs: xvfb, openbox, and the benchmarks built (-DZT_BUILD_BENCH=ON).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
app=$(realpath "$1"); runs=${2:-7}
bench=$(dirname "$app")/../bench/startup/bench_firstframe
[ -x "$bench" ] || { echo "first-frame: $bench is missing; configure with -DZT_BUILD_BENCH=ON and build" >&2; exit 2; }
. "$here/virtual-display.sh"
"$bench" "$app" "$runs"
