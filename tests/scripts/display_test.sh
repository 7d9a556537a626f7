#!/usr/bin/env bash
# display_test.sh SOURCE [--xvfb]: what ./run says when no window can open.
# Each row sets the display variables and the probes a machine would have
# (a stub on PATH stands for an X server that answers, or a Qt with or
# without Wayland), and names the line expected, or nothing. With --xvfb a
# private Xvfb stands for the display.
set -euo pipefail
source_dir=$1
mode=${2:-}
source "$source_dir/scripts/display.sh"
root=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# PATH folders: an X probe that answers; Qt with and without Wayland.
mkdir -p "$root/answers" "$root/qt-wayland/bin" "$root/qt-wayland/plugins/platforms" "$root/qt-plain/bin" \
  "$root/runtime"
printf '#!/bin/sh\nexit 0\n' >"$root/answers/xdpyinfo"
touch "$root/qt-wayland/plugins/platforms/libqwayland-generic.so"
for qt in qt-wayland qt-plain; do
  printf '#!/bin/sh\necho %s/plugins\n' "$root/$qt" >"$root/$qt/bin/qtpaths6"
done
chmod +x "$root/answers/xdpyinfo" "$root"/qt-*/bin/qtpaths6
perl -MSocket -e 'socket(S, PF_UNIX, SOCK_STREAM, 0) or die; bind(S, sockaddr_un($ARGV[0])) or die' \
  "$root/runtime/wayland-7"

# A display number no server holds, so that the real xdpyinfo fails on it.
free=5917
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done

neither="Cannot open a window: no X11 display (DISPLAY is not set) and no Wayland display (WAYLAND_DISPLAY is not set)."
# extra PATH | environment | expected line
rows=(
  "|-|$neither"
  "|DISPLAY=:$free|Cannot open a window: no X11 display (cannot open DISPLAY=:$free) and no Wayland display (WAYLAND_DISPLAY is not set)."
  "$root/answers|DISPLAY=:$free|"
  "|QT_QPA_PLATFORM=offscreen|"
  "|QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR=$root/runtime|Cannot open a window: no X11 display (DISPLAY is not set)."
  "|QT_QPA_PLATFORM=wayland DISPLAY=:$free|Cannot open a window: no Wayland display (WAYLAND_DISPLAY is not set)."
  "$root/qt-wayland/bin|WAYLAND_DISPLAY=wayland-3 XDG_RUNTIME_DIR=$root/runtime|Cannot open a window: no X11 display (DISPLAY is not set) and no Wayland display (no socket $root/runtime/wayland-3)."
  "$root/qt-wayland/bin|WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR=$root/runtime|"
  "$root/qt-wayland/bin|WAYLAND_DISPLAY=$root/runtime/wayland-7|"
  "$root/qt-plain/bin|WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR=$root/runtime|Cannot open a window: no X11 display (DISPLAY is not set) and no Wayland support in Qt (the package qt6-wayland)."
)
if [ "$mode" = --xvfb ]; then
  Xvfb -displayfd 3 -nolisten tcp -screen 0 320x240x24 3>"$root/number" 2>"$root/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$root/number" ] && break; sleep 0.1; done
  [ -s "$root/number" ] || fail "Xvfb did not start: $(tail -n 3 "$root/xvfb.log")"
  rows=("|DISPLAY=:$(cat "$root/number")|")
fi

for row in "${rows[@]}"; do
  IFS='|' read -r path settings expected <<<"$row"
  [ "$settings" = - ] && settings=
  # shellcheck disable=SC2086
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR $settings \
    PATH="${path:+$path:}$PATH" bash -c "source '$source_dir/scripts/display.sh'; suite_display_problem")
  [ "$got" = "$expected" ] || fail "with '$settings' (PATH +'$path'): got '$got', expected '$expected'"
done

if [ "$mode" != --xvfb ]; then
  # ./run itself: the one line on standard error, status 4, before any build.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$source_dir/run" orbeline \
    >"$root/out" 2>"$root/err" || status=$?
  [ "$status" = 4 ] || fail "./run without a display: status $status, expected 4 ($(cat "$root/err"))"
  [ "$(cat "$root/err")" = "$neither" ] || fail "./run without a display said: $(cat "$root/err")"
  [ ! -s "$root/out" ] || fail "./run without a display printed: $(cat "$root/out")"
fi
echo "ok"
