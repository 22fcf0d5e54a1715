#!/usr/bin/env bash
# tst_desktopinstall.sh CMAKE BUILD_DIR APP_ID
#
# Installs the built application into temporary prefixes and checks what a
# desktop sees there: exactly the expected files under the prefix and none
# outside it, a valid desktop entry whose Exec names the installed program,
# the icon at every size, the MIME package, and, with the test home's data
# folder pointing into the prefix, ".rvx2" files recognised and the entry
# registered as their default application.
# Everything happens in a temporary folder with its own HOME and XDG folders.
# Exits 77 (skipped) when a desktop tool is missing.
set -u

cmake=$1 build=$(cd "$2" && pwd) id=$3
mime=application/x-zenvoro-collage
icon_sizes=(16 22 24 32 48 64 128 256)

missing=()
need() { command -v "$1" >/dev/null 2>&1 || missing+=("$1 ($2)"); }
need desktop-file-validate desktop-file-utils
need update-desktop-database desktop-file-utils
need xmllint libxml2-utils
need update-mime-database shared-mime-info
need xdg-mime xdg-utils
need mimetype libfile-mimeinfo-perl
need gio libglib2.0-bin
if [ ${#missing[@]} -gt 0 ]; then
    printf -v list '%s, ' "${missing[@]}"
    echo "SKIP: missing ${list%, }; scripts/setup.sh test installs them"
    exit 77
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zt-desktop-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state XDG_RUNTIME_DIR=$tmp/runtime
export XDG_CONFIG_DIRS=$tmp/etc-xdg
# The system's MIME base types only; nothing the machine may have installed
# under /usr/local stands in for the files checked here.
export XDG_DATA_DIRS=/usr/share
export GIO_USE_VFS=local
unset DBUS_SESSION_BUS_ADDRESS KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID DESKTOP_SESSION
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# install_into PREFIX: installs under a staging root, checks the files, then
# links PREFIX to the staged tree so that the entry's paths are real.
install_into() {
    local prefix=$1 stage=$tmp/stage$RANDOM
    local root=$stage$prefix
    if ! DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
        fail "install into '$prefix' failed:"; cat "$tmp/install.log"; return 1
    fi

    local expected=(
        "bin/zenvoro-tarmeno"
        "bin/zenvoro-tarmeno-texttrial"
        "share/applications/$id.desktop"
        "share/mime/packages/$id.xml"
        "share/icons/hicolor/scalable/apps/$id.svg")
    for s in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
    local want have
    want=$(printf '%s\n' "${expected[@]/#/$root/}" | LC_ALL=C sort)
    have=$(find "$stage" -type f -o -type l | LC_ALL=C sort)
    [ "$want" = "$have" ] || fail "installed files under '$prefix' differ:"$'\n'"$(diff <(echo "$want") <(echo "$have"))"
    [ -x "$root/bin/zenvoro-tarmeno" ] || fail "the program is not executable"
    [ -x "$root/bin/zenvoro-tarmeno-texttrial" ] || fail "the trial of texts is not executable"

    local entry=$root/share/applications/$id.desktop
    local report
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry: $report"
    echo "$report" | grep -qiE 'error|warning' && fail "desktop-file-validate: $report"
    check_key "$entry" Name "Zenvoro Tarmeno"
    check_key "$entry" Type "Application"
    check_key "$entry" Icon "$id"
    check_key "$entry" Categories "Graphics;Photography;"
    check_key "$entry" MimeType "$mime;"
    check_key "$entry" Exec "$(expected_exec "$prefix/bin/zenvoro-tarmeno") %F"

    xmllint --noout "$root/share/mime/packages/$id.xml" || fail "xmllint cannot read the MIME package"
    xmllint --noout "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "xmllint cannot read the scalable icon"
    for s in "${icon_sizes[@]}"; do
        local png=$root/share/icons/hicolor/${s}x${s}/apps/$id.png
        # The PNG signature, then the header chunk's width and height (big-endian).
        local head
        head=$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')
        [ "${head:0:16}" = "89504e470d0a1a0a" ] || { fail "$png is not a PNG file"; continue; }
        local w=$((16#${head:32:8})) h=$((16#${head:40:8}))
        [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "$png is ${w}x${h}, not ${s}x${s}"
    done

    mkdir -p "$(dirname "$prefix")"
    ln -s "$root" "$prefix"
}

check_key() { # ENTRY KEY VALUE: the untranslated key holds exactly VALUE
    local got
    got=$(grep -m1 "^$2=" "$1" | cut -d= -f2-)
    [ "$got" = "$3" ] || fail "$2 is '$got', expected '$3'"
}

expected_exec() { # PATH: the path as the entry's Exec line must write it
    case $1 in
        *[!A-Za-z0-9/._+-]*)
            local q=${1//\\/\\\\}; q=${q//\"/\\\"}; q=${q//\`/\\\`}; q=${q//\$/\\\$}
            q="\"$q\""; q=${q//\\/\\\\}; q=${q//%/%%}
            printf '%s' "$q" ;;
        *) printf '%s' "$1" ;;
    esac
}

# A plain prefix, used for the desktop checks below, and two whose paths need
# quoting and escaping in the Exec line.
plain=$tmp/prefix
quoted=$tmp/odd\ path/\$HOME\ \"x\"\ \`y\`
percent=$tmp/100%
install_into "$plain"
install_into "$quoted" || true
install_into "$percent" || true

# A relative prefix is taken from the working folder, for the entry too.
mkdir -p "$tmp/relative"
if (cd "$tmp/relative" && "$cmake" --install "$build" --prefix local >"$tmp/install.log" 2>&1); then
    check_key "$tmp/relative/local/share/applications/$id.desktop" Exec "$tmp/relative/local/bin/zenvoro-tarmeno %F"
else
    fail "install into a relative prefix failed:"; cat "$tmp/install.log"
fi

# Started the way a file manager starts the entry, the program gets each file
# as one argument. A stand-in program records them. (GLib cannot start a
# program whose path holds "%", so the quoted prefix serves.)
project=$tmp/work/holiday.rvx2
picture="$tmp/work/beach day.png"
mkdir -p "$tmp/work"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<Collage format="2" version="1.0.0"><canvas/></Collage>\n' >"$project"
: >"$picture"
stand_in=$quoted/bin/zenvoro-tarmeno
rm -f "$stand_in"
printf '#!/bin/sh\nprintf "%%s\\n" "$0" "$@" >"$ZT_ARGS.part" && mv "$ZT_ARGS.part" "$ZT_ARGS"\n' >"$stand_in"
chmod +x "$stand_in"
export ZT_ARGS=$tmp/arguments
gio launch "$quoted/share/applications/$id.desktop" "$project" "$picture" || fail "gio cannot start the entry"
for i in $(seq 50); do [ -e "$ZT_ARGS" ] && break; sleep 0.1; done
want=$(printf '%s\n' "$stand_in" "$project" "$picture")
[ "$(cat "$ZT_ARGS" 2>/dev/null)" = "$want" ] || fail "the entry started: $(cat "$ZT_ARGS" 2>/dev/null), expected: $want"

data=$plain/share
# With the prefix as the user's data folder: first unknown, then recognised
# once the MIME database is built there, by the generic backend and by GIO's.
export XDG_DATA_HOME=$data
got=$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype "$project")
[ "$got" != "$mime" ] || fail "the type is known before update-mime-database: the test does not isolate the machine"

report=$(update-mime-database "$data/mime" 2>&1) || fail "update-mime-database failed: $report"
[ -z "$report" ] || fail "update-mime-database: $report"
# Its lines are "namespace local-name type"; the project's root has no namespace.
grep -qxF " Collage $mime" "$data/mime/XMLnamespaces" || fail "the root element \"Collage\" is not in the MIME database"
for desktop in X-Generic GNOME; do
    got=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$project")
    [ "$got" = "$mime" ] || fail "xdg-mime query filetype on $desktop gives '$got'"
done

report=$(update-desktop-database "$data/applications" 2>&1) || fail "update-desktop-database failed: $report"
grep -qx "$mime=$id.desktop;" "$data/applications/mimeinfo.cache" \
    || fail "mimeinfo.cache does not list the entry for $mime"

XDG_CURRENT_DESKTOP=X-Generic xdg-mime default "$id.desktop" "$mime" || fail "xdg-mime default failed"
grep -qx "$mime=$id.desktop" "$XDG_CONFIG_HOME/mimeapps.list" || fail "the default is not in the test home's mimeapps.list"
got=$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default "$mime")
[ "$got" = "$id.desktop" ] || fail "xdg-mime query default gives '$got'"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all desktop installation checks passed"
