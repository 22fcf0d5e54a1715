#!/usr/bin/env bash
# Stitches every photo set with ours (pano_stitch), OpenCV's panorama stitcher
# and Hugin's command-line chain, each whole process timed by /usr/bin/time -v,
# then checks every output (check_outputs.py) and prints one table.
#   bench/panorama/compare.sh BUILD_DIR SETS_DIR OUT_DIR [--size 0|1|2] [SET...]
# SETS_DIR comes from make_sets.py. Needs a build with -DZT_BUILD_BENCH=ON;
# installs Debian's hugin-tools, enblend and time when they are missing.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "$1")
sets=$(realpath "$2")
out=$(realpath -m "$3")
shift 3
size=0
if [[ ${1:-} == --size ]]; then
    size=$2
    shift 2
fi
chosen=("$@")

missing=()
for tool in pto_gen:hugin-tools enblend:enblend /usr/bin/time:time; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
    sudo=$([[ $(id -u) == 0 ]] || echo sudo)
    $sudo apt-get install -y "${missing[@]}"
fi

mkdir -p "$out"
results="$out/results.jsonl"
: >"$results"

# "seconds peak-KiB exit-status" of a /usr/bin/time -v report.
measure() {
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
                /Maximum resident set size/ { m = $2 }
                /Exit status/ { e = $2 }
                END { printf "%.2f %d %d\n", s, m, e }' "$1"
}

record() { # set tool report-file
    read -r seconds kib status < <(measure "$3")
    printf '{"set": "%s", "tool": "%s", "seconds": %s, "peak_mib": %d, "exit": %d}\n' \
        "$1" "$2" "$seconds" $((kib / 1024)) "$status" >>"$results"
}

for folder in "$sets"/*/; do
    name=$(basename "$folder")
    if ((${#chosen[@]})) && [[ ! " ${chosen[*]} " == *" $name "* ]]; then
        continue
    fi
    style=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["style"])' "$folder/truth.json")
    mapfile -t photos < <(find "$folder" -maxdepth 1 -name '*.jpg' | sort)
    work="$out/$name"
    rm -rf "$work"
    mkdir -p "$work"
    echo "== $name (${#photos[@]} photos, $style)" >&2

    /usr/bin/time -v -o "$work/ours.time" "$build/bench/panorama/pano_stitch" "${photos[@]}" --style "$style" \
        --size "$size" --out "$work/ours.png" --json "$work/ours.json" >"$work/ours.log" 2>&1 || true
    record "$name" ours "$work/ours.time"

    /usr/bin/time -v -o "$work/opencv.time" /usr/bin/python3 "$here/opencv_stitch.py" "$work/opencv.png" \
        "${photos[@]}" >"$work/opencv.log" 2>&1 || true
    record "$name" opencv "$work/opencv.time"

    (
        cd "$work"
        /usr/bin/time -v -o hugin.time bash -c '
            set -e
            pto_gen -o hugin.pto "$@"
            cpfind --multirow -o hugin.pto hugin.pto
            cpclean -o hugin.pto hugin.pto
            autooptimiser -a -m -l -s -o hugin.pto hugin.pto
            pano_modify --canvas=AUTO --crop=AUTO --projection=1 -o hugin.pto hugin.pto
            nona -m TIFF_m -o hugin_part hugin.pto
            enblend -o hugin.tif hugin_part*.tif
            rm -f hugin_part*.tif' hugin "${photos[@]}" >hugin.log 2>&1 || true
    )
    record "$name" hugin "$work/hugin.time"

    /usr/bin/python3 "$here/check_outputs.py" "$folder" ours="$work/ours.png" opencv="$work/opencv.png" \
        hugin="$work/hugin.tif" >>"$results"
done

/usr/bin/python3 - "$results" <<'EOF'
import collections, json, sys
rows = collections.OrderedDict()
for line in open(sys.argv[1]):
    r = json.loads(line)
    rows.setdefault((r["set"], r["tool"]), {}).update(r)
print("| set | tool | wall s | peak MiB | exit | found | seam px | seam dE | output |")
print("|---|---|---|---|---|---|---|---|---|")
for (name, tool), r in rows.items():
    size = "x".join(map(str, r["size"])) if "size" in r else r.get("status", "")
    print("| %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (name, tool, r.get("seconds", ""), r.get("peak_mib", ""),
          r.get("exit", ""), r.get("found", "-"), r.get("seam_px", "-"), r.get("seam_de", "-"), size))
EOF
