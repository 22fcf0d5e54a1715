#!/usr/bin/env bash
# Time from process start to the main window on screen, under a virtual display
# with a window manager; prints every run and the median.
#   bench/startup/startup-time.sh build/app/zenvoro-tarmeno [RUNS]
# Needs: xvfb, openbox, xdotool.
set -euo pipefail
app=$(realpath "$1"); runs=${2:-7}
. "$(dirname "$(realpath "$0")")/virtual-display.sh"
home=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$home"' EXIT
times=()
for i in $(seq "$runs"); do
    start=$(date +%s%N)
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share "$app" >/dev/null 2>&1 & pid=$!
    xdotool search --sync --onlyvisible --name 'Zenvoro Tarmeno' >/dev/null
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    times+=("$ms"); echo "run $i: $ms ms"
    kill $pid; wait $pid 2>/dev/null || true
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median: " a[int((NR+1)/2)] " ms"}'
