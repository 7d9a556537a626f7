#!/usr/bin/env bash
# library_order_test.sh PROGRAM...: each program names Qt and the C and C++
# runtimes before every other library it needs, so that the symbol lookups
# of its start find their symbols without searching the others first.
set -euo pipefail
first="libQt6Widgets libQt6Core libQt6Gui libstdc++ libm libgcc_s libc"
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(lib[^.]*\)\..*/\1/p' | tr '\n' ' ')
  [ -n "$needed" ] || { echo "FAIL: $program names no libraries" >&2; exit 1; }
  position=0
  for lib in $needed; do
    position=$((position + 1))
    case " $first " in
      *" $lib "*) [ "$position" -le 7 ] || { echo "FAIL: $program: $lib comes late in: $needed" >&2; exit 1; } ;;
      *) [ "$position" -gt 7 ] || { echo "FAIL: $program: $lib comes before the runtimes in: $needed" >&2; exit 1; } ;;
    esac
  done
  echo "ok: $program: $needed"
done
