#!/bin/sh
# make_man_page.sh AWK OUT NAME WHATIS VERSION DATE SEEALSO COMMAND...: the
# manual page OUT (gzipped) made by AWK from what COMMAND prints, the help.
set -eu
awk_script=$1 out=$2 name=$3 whatis=$4 version=$5 date=$6 seealso=$7
shift 7
# CMake would split its lists on a semicolon; in the text one travels as
# <semicolon>, as the catalogue's do.
whatis=$(printf '%s\n' "$whatis" | sed 's/<semicolon>/;/g')
# A sanitizer build's tools run here too; a leak report is not the help.
ASAN_OPTIONS=detect_leaks=0 "$@" >"$out.help"
awk -v name="$name" -v whatis="$whatis" -v version="$version" -v date="$date" -v seealso="$seealso" \
  -f "$awk_script" "$out.help" >"$out.1"
# -n: no name or time stamp in the header, so the page is the same each build.
gzip -9nc "$out.1" >"$out.tmp"
mv "$out.tmp" "$out"
rm -f "$out.help" "$out.1"
