#!/usr/bin/env bash
# hotspot-studio closed with a change not saved: Ctrl+Q asks through a real
# question box over the main window. Esc is Cancel: the box goes, the studio
# stays with its change and has written nothing. Asked again, a close
# request for the main window from the window manager (or as it sends one)
# is ignored while the question is up: one question, the studio running,
# nothing written. Return then takes the default, Save: the rectangle is
# written and the studio ends with status 0. The close box asks the same.
#   studio_close.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_studio_on map.bmp
main=$MAIN

studio_drag_rectangle "$main" map.bmp 50 30

ask() {
    keys "$main" ctrl+q
    wait_window "$RU_PID" "$main"
    question=$WIN
    expect_eq "$(title_of "$question")" hotspot-studio "title of the box Ctrl+Q opened"
    expect_true "the question box lies over the main window" inside "$main" "$question"
}

ask
keys "$question" Escape
wait_window_gone "$question" || fail "Esc left the question box open"
expect_running "$RU_PID" "after Esc on the question"
expect_eq "$(title_of "$main")" "map.bmp* - hotspot-studio" "title after Esc"

data=$RU_DIR/IMAGLINK.DAT
[ "$(stat -c %s "$data" 2>/dev/null || echo 0)" = 0 ] || fail "Esc on the question wrote $data"

ask
"$RU_TOOLS/xprobe" close "$main" || fail "cannot ask the main window to close"
no_new_window 1.5 "$main $question" || fail "a close request while the question was up asked again"
expect_running "$RU_PID" "after a close request while the question was up"
windows_of "$RU_PID" | grep -qx "$question" || fail "a close request for the main window took the question away"
[ "$(stat -c %s "$data" 2>/dev/null || echo 0)" = 0 ] || fail "a close request while the question was up wrote $data"
keys "$question" Escape
wait_window_gone "$question" || fail "Esc left the question box open"
expect_running "$RU_PID" "after Esc on the question"

# The close box asks as Ctrl+Q does.
"$RU_TOOLS/xprobe" close "$main" || fail "cannot ask the main window to close"
wait_window "$RU_PID" "$main"
question=$WIN
expect_eq "$(title_of "$question")" hotspot-studio "title of the box a close request opened"
"$RU_TOOLS/xprobe" close "$main" || fail "cannot ask the main window to close"
no_new_window 1.5 "$main $question" || fail "a second close request asked again"
expect_running "$RU_PID" "after a second close request while its question was up"
keys "$question" Return
expect_clean_exit
expect_eq "$(stat -c %s "$data" 2>/dev/null || echo none)" 272 "size of $data after Return (Save) on the question"
read -r left top right bottom <<<"$(le_ints "$data" 256 4)"
expect_eq "$((right - left)) x $((bottom - top))" "50 x 30" "size of the saved rectangle"
note "hotspot-studio: Esc on the close question keeps the studio unsaved, close requests while it is up are ignored, Return saves and ends it"
