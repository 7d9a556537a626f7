#!/bin/sh
# manual_pages_test.sh MAN1 TOOL...: the build's manual pages say what the
# tools' --help says: each TOOL's page has its synopsis word for word and an
# item for every option the help lists. Every page in MAN1 has a NAME line
# apropos reads and renders without a warning from groff.
set -eu
man1=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Rendered as plain text, a paragraph a line, without bold overstrikes.
render() { MANWIDTH=2000 man -E ascii -P cat -l "$1" 2>/dev/null | sed 's/.\x08//g'; }
squeeze() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
# The lines of a section of the rendered page, its heading left out.
section() { awk -v s="$1" '/^[A-Z]/ { inside = ($0 == s); next } inside'; }

for tool in "$@"; do
  name=${tool##*/}
  page=$man1/$name.1.gz
  [ -f "$page" ] || { fail "no manual page $page for $name"; continue; }
  env -u DISPLAY -u WAYLAND_DISPLAY "$tool" --help >"$work/help"
  render "$page" >"$work/page"
  usage=$(awk 'NF == 0 { exit } { print }' "$work/help" | squeeze | sed 's/^Usage: //')
  synopsis=$(section SYNOPSIS <"$work/page" | squeeze)
  [ -n "$usage" ] || fail "$name --help has no usage"
  [ "$synopsis" = "$usage" ] || fail "$name: the page's synopsis is '$synopsis', --help says '$usage'"
  section OPTIONS <"$work/page" >"$work/options"
  for option in $(sed -n 's/^\(-[^ ]*\).*/\1/p' "$work/help"); do
    grep -q -- "^ *$option\( \|$\)" "$work/options" || fail "$name: --help lists $option, the page's OPTIONS do not"
  done
done

pages=0
for page in "$man1"/*.1.gz; do
  [ -f "$page" ] || continue
  pages=$((pages + 1))
  name=${page##*/}
  name=${name%.1.gz}
  # lexgrog reads the NAME line as man-db's index (apropos, whatis) does.
  whatis=$(lexgrog "$page" 2>&1) || fail "$name: lexgrog reads no NAME line: $whatis"
  case $whatis in *": \"$name - "?*) ;; *) fail "$name: the NAME line reads $whatis" ;; esac
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "$name: man failed"
  [ -z "$warnings" ] || fail "$name: groff warns: $warnings"
done
[ "$pages" -gt 0 ] || fail "no manual pages in $man1"
[ "$failures" -eq 0 ] || exit 1
echo "manual pages: $pages checked, $# against their --help"
