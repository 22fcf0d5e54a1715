#!/usr/bin/env bash
# The application's own window watched from outside while it opens projects:
# bench_windowopen on a virtual display with a window manager; the options
# go to it (see bench_windowopen.cpp).
#   bench/appliances/window-open.sh BUILD_DIR [OPTIONS]
# Needs: xvfb, openbox, and the benchmarks built (-DZT_BUILD_BENCH=ON); for
# the memory rows, root and a cgroup v1 memory controller.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
bench=$(realpath "$1")/bench/appliances/bench_windowopen
shift
[ -x "$bench" ] || { echo "window-open: $bench is missing; configure with -DZT_BUILD_BENCH=ON and build" >&2; exit 2; }
. "$here/../startup/virtual-display.sh"
QT_QPA_PLATFORM=xcb "$bench" "$@"
