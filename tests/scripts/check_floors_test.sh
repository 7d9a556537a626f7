#!/usr/bin/env bash
# check_floors_test.sh SOURCE: the floor check on a tiny tree. Each row puts
# one include into one file and names what the check must say of it: ok, or
# the line it must print.
set -euo pipefail
check=$1/scripts/check-floors.sh
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

tree() {
  rm -rf "$root/tree"
  for header in platform/core/block.h platform/gdi/dc.h platform/ui/wnd.h suite/dib/dib.h programs/q2/doc.h \
    tools/art/art.h tests/support/bmp.h imagemap/area.h hotspot-studio/doc.h suite/hotspots/record_kind.h; do
    mkdir -p "$root/tree/${header%/*}"
    : >"$root/tree/$header"
  done
}

# file | its include line | expected
rows=(
  'platform/gdi/dc.cpp|#include "platform/core/block.h"|ok'
  'platform/gdi/dc.cpp|#include "dc.h"|ok'
  'programs/q2/doc.cpp|#include "doc.h"|ok'
  'tools/art/art.cpp|#include "programs/q2/doc.h"|ok'
  'bench/bench.cpp|#include "tests/support/bmp.h"|ok'
  'tests/q2/doc_test.cpp|#include "tools/art/art.h"|ok'
  'hotspot-studio/doc.cpp|#include "imagemap/area.h"|ok'
  'imagemap/area.cpp|#include "suite/hotspots/record_kind.h"|ok'
  'imagemap/area.cpp|#include "hotspot-studio/doc.h"|imagemap/area.cpp:2: includes "hotspot-studio/doc.h" (hotspot-studio/doc.h), a floor above its own'
  'suite/dib/dib.cpp|#include "imagemap/area.h"|suite/dib/dib.cpp:2: includes "imagemap/area.h" (imagemap/area.h), a floor above its own'
  'programs/q2/doc.cpp|#include "generated/order.inc"|ok'
  'suite/dib/dib.cpp|#include <vector>|ok'
  'suite/dib/dib.cpp|// #include "programs/q2/doc.h"|ok'
  'suite/dib/dib.cpp|#include "programs/q2/doc.h"|suite/dib/dib.cpp:2: includes "programs/q2/doc.h" (programs/q2/doc.h), a floor above its own'
  'suite/dib/dib.cpp|  #  include <programs/q2/doc.h>|suite/dib/dib.cpp:2: includes "programs/q2/doc.h" (programs/q2/doc.h), a floor above its own'
  'platform/core/block.cpp|#include "platform/gdi/dc.h"|platform/core/block.cpp:2: includes "platform/gdi/dc.h" (platform/gdi/dc.h), a floor above its own'
  'platform/gdi/dc.cpp|#include "../ui/wnd.h"|platform/gdi/dc.cpp:2: includes "../ui/wnd.h" (platform/ui/wnd.h), a floor above its own'
  'programs/q2/doc.h|#include "tools/art/art.h"|programs/q2/doc.h:2: includes "tools/art/art.h" (tools/art/art.h), a floor above its own'
  'platform/ui/wnd.cpp|#include "tests/support/bmp.h"|platform/ui/wnd.cpp:2: includes "tests/support/bmp.h" (tests/support/bmp.h), a floor above its own'
)
for row in "${rows[@]}"; do
  IFS='|' read -r file include expected <<<"$row"
  tree
  mkdir -p "$root/tree/${file%/*}"
  printf '// a first line\n%s\n' "$include" >"$root/tree/$file"
  status=0
  bash "$check" "$root/tree" >"$root/out" 2>"$root/err" || status=$?
  if [ "$expected" = ok ]; then
    [ "$status" = 0 ] && [ ! -s "$root/err" ] || fail "$file with '$include': status $status, said '$(cat "$root/err")'"
  else
    [ "$status" = 1 ] || fail "$file with '$include': status $status, expected 1"
    [ "$(cat "$root/err")" = "$expected" ] || fail "$file with '$include' said '$(cat "$root/err")', expected '$expected'"
  fi
done

# Every offender is named, not just the first.
tree
printf '#include "programs/q2/doc.h"\n' >"$root/tree/suite/dib/dib.cpp"
printf '#include "suite/dib/dib.h"\n' >"$root/tree/platform/ui/wnd.cpp"
status=0
bash "$check" "$root/tree" 2>"$root/err" || status=$?
[ "$status" = 1 ] && [ "$(wc -l <"$root/err")" = 2 ] || fail "two offenders: status $status, said '$(cat "$root/err")'"
echo "ok"
