#!/usr/bin/env bash
# Installs what is missing, builds, then runs the application or every test.
#   scripts/setup.sh run [ARGS...]   build and start the application
#   scripts/setup.sh test [CTEST ARGS...]   build and run the test suite headless
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in run|test) ;; *) echo "usage: $0 run|test [args...]" >&2; exit 2 ;; esac

packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-image-formats-plugins
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libqt6opengl6-dev qt6-svg-dev libgl-dev libxcb1-dev
    libheif-dev libraw-dev libwebp-dev libjpeg-dev libssl-dev
)
if [ "$mode" = run ]; then
    # Fonts for the sixteen interface languages: DejaVu draws the Latin,
    # Greek, Cyrillic and Arabic ones, Noto CJK Chinese and Japanese.
    packages+=(fonts-dejavu-core fonts-noto-cjk)
fi
if [ "$mode" = test ]; then
    # Window-manager tests and screenshots run on a virtual display.
    packages+=(xvfb openbox xdotool openssl)
    # The installation test checks the desktop entry and MIME package with
    # the desktop's own tools.
    packages+=(desktop-file-utils xdg-utils shared-mime-info libxml2-utils
               libfile-mimeinfo-perl libglib2.0-bin)
    # The print tests read the PDF files they write with poppler's tools.
    packages+=(poppler-utils)
    # The format check lays the sources out with the checked-in .clang-format.
    packages+=(clang-format)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
build=${BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$jobs"

if [ "$mode" = run ]; then
    exec "$build/app/zenvoro-tarmeno" "$@"
fi
status=0
ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@" || status=$?
# What was left out, and why: a missing tool, or the folder of real samples.
log="$build/Testing/Temporary/LastTest.log"
if [ -f "$log" ] && grep -q '^SKIP ' "$log"; then
    echo "Skipped checks:"
    grep '^SKIP ' "$log" | sed 's/^SKIP *: */  /' | sort -u
fi
exit "$status"
