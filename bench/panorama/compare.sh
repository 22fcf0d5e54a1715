#!/usr/bin/env bash
# Stitches every photo set with ours (pano_stitch), OpenCV's stitcher and
# Hugin's command-line chain, each whole process timed by /usr/bin/time -v,
# then checks every output (check_outputs.py) and prints one table.
#   bench/panorama/compare.sh BUILD_DIR SETS_DIR OUT_DIR [--size 0|1|2] [--runs N] [--no-hugin] [SET...]
# SETS_DIR comes from make_sets.py. OpenCV stitches a set of crops of one
# picture (every photo's map in truth.json a pure shift) in its scans mode,
# which fits flat pictures shifted against each other, and every other set in
# its panorama mode (a camera turned about its centre). Each of the N runs
# (default 1) stitches a set with ours and then with each peer, so that a
# change in the machine's load falls on all of them; the table gives the
# median wall time and the checks of the last run's outputs. All run at the
# same thread count: ours starts one thread per core, OpenCV is given as many
# (setNumThreads), Hugin too (cpfind --ncores, OMP_NUM_THREADS for the rest).
# Needs a build with -DZT_BUILD_BENCH=ON; installs Debian's hugin-tools,
# enblend and time when they are missing.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "$1")
sets=$(realpath "$2")
out=$(realpath -m "$3")
shift 3
size=0
runs=1
hugin=1
while [[ ${1:-} == --* ]]; do
    case $1 in
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --no-hugin) hugin=0; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
chosen=("$@")

tools=(/usr/bin/time:time)
((hugin)) && tools+=(pto_gen:hugin-tools enblend:enblend)
missing=()
for tool in "${tools[@]}"; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
    sudo=$([[ $(id -u) == 0 ]] || echo sudo)
    $sudo apt-get install -y "${missing[@]}"
fi

# Ours starts as many threads as the system has processors online.
threads=$(getconf _NPROCESSORS_ONLN)
peers="OpenCV $threads"
((hugin)) && peers+=", Hugin $threads"
echo "threads: ours $threads (one per core), $peers; $runs run(s), ours first in each; load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2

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

record() { # set tool mode run report-file
    read -r seconds kib status < <(measure "$5")
    printf '{"set": "%s", "tool": "%s", "mode": "%s", "threads": %d, "run": %d, "seconds": %s, "peak_mib": %d, "exit": %d}\n' \
        "$1" "$2" "$3" "$threads" "$4" "$seconds" $((kib / 1024)) "$status" >>"$results"
}

for folder in "$sets"/*/; do
    name=$(basename "$folder")
    if ((${#chosen[@]})) && [[ ! " ${chosen[*]} " == *" $name "* ]]; then
        continue
    fi
    read -r style mode < <(/usr/bin/python3 - "$folder/truth.json" <<'EOF_PY'
import json, sys
truth = json.load(open(sys.argv[1]))
def shift(H):
    return H is not None and all(abs(H[r][c] - (r == c)) < 1e-9 for r in range(3) for c in range(3) if r == 2 or c != 2)
crops = truth["photos"] and all(shift(photo["H"]) for photo in truth["photos"])
print(truth["style"], "scans" if crops else "panorama")
EOF_PY
    )
    mapfile -t photos < <(find "$folder" -maxdepth 1 -name '*.jpg' | sort)
    work="$out/$name"
    rm -rf "$work"
    mkdir -p "$work"
    echo "== $name (${#photos[@]} photos, style $style, OpenCV in $mode mode)" >&2

    for ((run = 1; run <= runs; run++)); do
        /usr/bin/time -v -o "$work/ours.time" "$build/bench/panorama/pano_stitch" "${photos[@]}" --style "$style" \
            --size "$size" --out "$work/ours.png" --json "$work/ours.json" >"$work/ours.log" 2>&1 || true
        record "$name" ours "style $style" "$run" "$work/ours.time"

        /usr/bin/time -v -o "$work/opencv.time" /usr/bin/python3 "$here/opencv_stitch.py" --mode "$mode" \
            --threads "$threads" "$work/opencv.png" "${photos[@]}" >"$work/opencv.log" 2>&1 || true
        record "$name" opencv "$mode" "$run" "$work/opencv.time"

        ((hugin)) || continue
        (
            cd "$work"
            OMP_NUM_THREADS=$threads /usr/bin/time -v -o hugin.time bash -c '
                set -e
                threads=$1
                shift
                pto_gen -o hugin.pto "$@"
                cpfind --multirow --ncores="$threads" -o hugin.pto hugin.pto
                cpclean -o hugin.pto hugin.pto
                autooptimiser -a -m -l -s -o hugin.pto hugin.pto
                pano_modify --canvas=AUTO --crop=AUTO --projection=1 -o hugin.pto hugin.pto
                nona -m TIFF_m -o hugin_part hugin.pto
                enblend -o hugin.tif hugin_part*.tif
                rm -f hugin_part*.tif' hugin "$threads" "${photos[@]}" >hugin.log 2>&1 || true
        )
        record "$name" hugin "cylindrical" "$run" "$work/hugin.time"
    done

    outputs=(ours="$work/ours.png" opencv="$work/opencv.png")
    ((hugin)) && outputs+=(hugin="$work/hugin.tif")
    /usr/bin/python3 "$here/check_outputs.py" "$folder" "${outputs[@]}" >>"$results"
done

/usr/bin/python3 - "$results" <<'EOF'
import collections, json, statistics, sys
rows = collections.OrderedDict()
for line in open(sys.argv[1]):
    r = json.loads(line)
    row = rows.setdefault((r["set"], r["tool"]), {"seconds": [], "peak_mib": [], "exit": []})
    for key in ("seconds", "peak_mib", "exit"):
        if key in r:
            row[key].append(r.pop(key))
    row.update(r)
print("| set | tool | mode | threads | runs | median wall s | peak MiB | exit | found | seam px | seam dE | output |")
print("|---|---|---|---|---|---|---|---|---|---|---|---|")
for (name, tool), r in rows.items():
    size = "x".join(map(str, r["size"])) if "size" in r else r.get("status", "")
    exits = "/".join(str(e) for e in sorted(set(r["exit"])))
    print("| %s | %s | %s | %s | %d | %s | %s | %s | %s | %s | %s | %s |" % (
        name, tool, r.get("mode", ""), r.get("threads", ""), len(r["seconds"]),
        "%.2f" % statistics.median(r["seconds"]) if r["seconds"] else "", max(r["peak_mib"], default=""), exits,
        r.get("found", "-"), r.get("seam_px", "-"), r.get("seam_de", "-"), size))
EOF
