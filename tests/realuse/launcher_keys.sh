#!/usr/bin/env bash
# The launcher of the build tree closes on a key, as a user presses it with
# the list in focus: Esc or Ctrl+Q. It ends with status 0, its window gone.
#   launcher_keys.sh BUILD_DIR Escape|ctrl+q wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
key=$2 wm=$3

start_display $([ "$wm" = wm ] && echo --wm)
launcher=$RU_BUILD/launcher/suite-launcher
[ -x "$launcher" ] || fail "no built launcher $launcher"
mkdir -p "$RU_TMP/home" "$RU_TMP/config" "$RU_TMP/runtime"
chmod 700 "$RU_TMP/runtime"
RU_STDERR=$RU_TMP/launcher.stderr
(cd "$RU_TMP" && exec env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u WAYLAND_DISPLAY \
    HOME="$RU_TMP/home" XDG_CONFIG_HOME="$RU_TMP/config" XDG_RUNTIME_DIR="$RU_TMP/runtime" \
    QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" setsid "$launcher" >"$RU_TMP/launcher.stdout" 2>"$RU_STDERR") &
RU_PID=$!
RU_PIDS+=("$RU_PID")
wait_window "$RU_PID"
main=$WIN
expect_eq "$(title_of "$main")" "Multimedia suite" "title of the launcher's window"

keys "$main" "$key"
wait_window_gone "$main" || fail "$key left the launcher's window open"
expect_clean_exit
