#!/usr/bin/env bash
# Makes tile-photo fixtures and times our mosaic against metapixel's
# prepare + compose on the same photos and tile size.
#   bench/mosaic/compare.sh BUILD_DIR WORK_DIR [COUNTS...]   (default counts: 100 300 1000)
# Needs: metapixel and GNU time (apt-get install metapixel time), a build with -DZT_BUILD_BENCH=ON.
set -euo pipefail
build=$(realpath "$1"); work=$(realpath -m "$2"); shift 2
if [ $# -gt 0 ]; then counts=("$@"); else counts=(100 300 1000); fi
bench=$build/bench/mosaic
for n in "${counts[@]}"; do
    dir=$work/photos-$n
    [ -f "$dir/master.jpg" ] || "$bench/mosaic_fixtures" "$dir" "$n"
    echo "== $n photos"
    /usr/bin/time -f "ours: %e s wall, %M KB peak" "$bench/mosaic_bench" "$dir/master.jpg" "$dir/tiles" --out "$work/ours-$n.png"
    # metapixel needs its own library of prepared tiles first; 20 x 20 tiles and
    # 100 columns over the 1600-pixel master as ours (scale 2000 / 1600).
    rm -rf "$work/lib-$n"; mkdir -p "$work/lib-$n"
    /usr/bin/time -o "$work/time.txt" -f "metapixel-prepare: %e s wall, %M KB peak" \
        metapixel-prepare --width=20 --height=20 "$dir/tiles" "$work/lib-$n" >/dev/null 2>&1 || true
    cat "$work/time.txt"
    /usr/bin/time -o "$work/time.txt" -f "metapixel compose: %e s wall, %M KB peak" \
        metapixel --width=20 --height=20 --scale=1.25 --library="$work/lib-$n" \
        --metapixel "$dir/master.jpg" "$work/theirs-$n.png" >/dev/null 2>&1 || true
    cat "$work/time.txt"
done
