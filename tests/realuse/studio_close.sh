#!/usr/bin/env bash
# hotspot-studio closed with a change not saved: Ctrl+Q asks through a real
# question box over the main window. Esc is Cancel: the box goes, the studio
# stays with its change and has written nothing. Asked again, Return takes
# the default, Save: the rectangle is written and the studio ends with
# status 0.
#   studio_close.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_program hotspot-studio
wait_window "$RU_PID"
main=$WIN
studio_open_picture "$main" "$RU_DIR/map.bmp"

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
keys "$question" Return
expect_clean_exit
expect_eq "$(stat -c %s "$data" 2>/dev/null || echo none)" 272 "size of $data after Return (Save) on the question"
read -r left top right bottom <<<"$(le_ints "$data" 256 4)"
expect_eq "$((right - left)) x $((bottom - top))" "50 x 30" "size of the saved rectangle"
note "hotspot-studio: Esc on the close question keeps the studio unsaved, Return saves and ends it"
