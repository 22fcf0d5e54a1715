#!/usr/bin/env bash
# Times the compositing warps beside OpenCV's warpers on the same photo.
#   bench/panorama/compare_warp.sh BUILD_DIR [width height focal]
# Needs a build with -DZT_BUILD_BENCH=ON and Debian's python3-opencv.
set -euo pipefail
build=$(realpath "$1"); shift
size=("${@:-6000 4000 5000}")
read -r width height focal <<<"${size[*]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/panorama/bench_warp" --save "$work/photo.bmp" "$width" "$height" "$focal"
/usr/bin/python3 "$(dirname "$0")/opencv_warp.py" "$work/photo.bmp" "$focal"
