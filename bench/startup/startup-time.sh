#!/usr/bin/env bash
# Time from process start to the main window on screen, under a virtual display
# with a window manager; prints every run and the median.
#   bench/startup/startup-time.sh build/app/zenvoro-tarmeno [RUNS]
# Needs: xvfb, openbox, xdotool.
set -euo pipefail
app=$(realpath "$1"); runs=${2:-7}
n=$((200 + RANDOM % 300)); while [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
export DISPLAY=:$n
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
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
