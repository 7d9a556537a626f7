#!/bin/sh
# check_install.sh files|validate BUILD EXPECTED: installs BUILD into a fresh
# prefix (with a space in its name, as Exec must quote) and checks it.
#   files:    every file in EXPECTED is there; every Exec and Icon of every
#             desktop entry names a file that is there, the icons
#             compressed; no build-tree marker.
#   validate: desktop-file-validate reports no error or warning on any entry,
#             nor appstreamcli on the AppStream metadata, each of whose
#             launchables is an installed entry.
set -eu
mode=$1 build=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/install root"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
find "$prefix/share/applications" -name '*.desktop' | sort >"$work/entries"
[ -s "$work/entries" ] || { echo "FAIL: no desktop entries installed" >&2; exit 1; }

case $mode in
files)
  while IFS= read -r file; do
    [ -z "$file" ] || [ -e "$prefix/$file" ] || fail "missing $file"
  done <"$expected"
  [ ! -e "$prefix/bin/suite-launcher.build-tree" ] || fail "the build-tree marker was installed"
  while IFS= read -r entry; do
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    case $exec_line in
      \"*) program=${exec_line#\"}; program=${program%%\"*}; rest=${exec_line#\"*\"} ;;
      *) program=${exec_line%% *}; rest=${exec_line#"$program"} ;;
    esac
    rest=${rest# }
    rest=${rest% %[fFuU]}  # the file a desktop hands on
    [ -x "$program" ] || fail "$entry: Exec names $program, which is not an installed executable"
    case $program in "$prefix"/bin/*) ;; *) fail "$entry: Exec $program is outside the prefix" ;; esac
    # The start wrapper's argument is a program beside it.
    if [ -n "$rest" ]; then [ -x "$prefix/bin/$rest" ] || fail "$entry: Exec starts $rest, not installed"; fi
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 16 32 48 256; do
      png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
      [ -f "$png" ] || { fail "$entry: no icon $png"; continue; }
      # Compressed: a quarter of the raw pixels' bytes and the chunks at most.
      bytes=$(wc -c <"$png")
      [ "$bytes" -lt $((size * size + 256)) ] || fail "$png takes $bytes bytes: not compressed"
    done
  done <"$work/entries"
  ;;
validate)
  command -v desktop-file-validate >/dev/null || { echo "FAIL: desktop-file-validate is not installed" >&2; exit 1; }
  while IFS= read -r entry; do
    report=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: $report"
    [ -z "$report" ] || echo "$report"
    case $report in *error:* | *warning:*) fail "$entry is not clean" ;; esac
  done <"$work/entries"
  command -v appstreamcli >/dev/null || { echo "FAIL: appstreamcli is not installed" >&2; exit 1; }
  set -- "$prefix"/share/metainfo/*.metainfo.xml
  [ -f "$1" ] || fail "no AppStream metadata installed"
  for metainfo in "$@"; do
    [ -f "$metainfo" ] || continue
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$metainfo: $report"
    case $report in *"E: "* | *"W: "*) fail "$metainfo is not clean: $report" ;; esac
    launchables=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ -n "$launchables" ] || fail "$metainfo names no desktop entry to launch"
    for id in $launchables; do
      [ -f "$prefix/share/applications/$id" ] || fail "$metainfo launches $id, which is not installed"
    done
    echo "checked ${metainfo##*/}"
  done
  ;;
*) echo "usage: check_install.sh files|validate BUILD EXPECTED" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "checked $(wc -l <"$work/entries") desktop entries"
