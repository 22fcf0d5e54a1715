#!/usr/bin/env bash
# Checks that every tracked C++ source is laid out as the checked-in
# .clang-format says, with clang-format 14 (Debian 12's). Lists each place that
# differs and fails; skipped (exit 77) without clang-format 14 or outside a git
# checkout. To mend a file: clang-format-14 -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -q 'version 14\.'; then
        tool=$candidate
        break
    fi
done
if [ -z "$tool" ]; then
    echo "skipped: clang-format 14 not found (Debian 12: apt-get install clang-format)"
    exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "skipped: not a git checkout, so the tracked sources are unknown"
    exit 77
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.c' '*.cc' '*.hpp')
echo "checking ${#files[@]} files with $("$tool" --version)"
"$tool" --dry-run --Werror "${files[@]}"
