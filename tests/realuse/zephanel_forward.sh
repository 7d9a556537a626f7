#!/usr/bin/env bash
# zephanel: the keyboard focus goes to the Forward button (where it starts,
# or by Tab or Shift+Tab, since Forward is the only enabled tab stop while
# Reverse is disabled), and Return presses it: the program keeps running and
# plays forward, the frame area showing frame after frame until it rests on
# the last frame of the picture; Reverse then looks enabled.
#   zephanel_forward.sh BUILD_DIR none|KEY[,KEY...] wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
moves=$2 wm=$3

start_display $([ "$wm" = wm ] && echo --wm)
start_program zephanel
wait_window "$RU_PID"
main=$WIN
expect_eq "$(title_of "$main")" zephanel "title of the dialog"
picture=$RU_DIR/ZEPHANEL.BMP
geometry "$main"
# Where the frame is drawn: centred across, a twentieth of the height down.
fx=$(((GW - 126) / 2)) fy=$((GH / 20)) fw=126 fh=133
# Reverse at 107,89, 50 x 14 dialog units (6 x 13 base units).
rx=$((107 * 6 / 4)) ry=$((89 * 13 / 8)) rw=$((50 * 6 / 4)) rh=$((14 * 13 / 8))

# Frame (1,1) is the picture's area at 4,5; frame (4,4) the one at 424,425.
expect_shows_bmp "$main" "$fx" "$fy" "$fw" "$fh" "$picture" 4 5
grab "$main" "$RU_TMP/first.ppm" "$fx" "$fy" "$fw" "$fh"
grab "$main" "$RU_TMP/reverse.ppm" "$rx" "$ry" "$rw" "$rh"

wait_focus "$main" || fail "the dialog does not have the keyboard focus; it is on $(focus_name)"
[ "$moves" = none ] || keys "$main" ${moves//,/ }
keys "$main" Return

# Every frame seen, until the last frame is shown.
bmp_hex "$picture" 424 425 "$fw" "$fh" >"$RU_TMP/last.hex" || fail "cannot read the last frame of ZEPHANEL.BMP"
seen=$RU_TMP/seen
: >"$seen"
_at_last_frame() {
    alive "$RU_PID" || return 0
    grab_hex "$main" "$fx" "$fy" "$fw" "$fh" >"$RU_TMP/now.hex" || return 1
    md5sum <"$RU_TMP/now.hex" >>"$seen"
    cmp -s "$RU_TMP/now.hex" "$RU_TMP/last.hex"
}
poll "$RU_POLL_TIMEOUT" _at_last_frame
expect_running "$RU_PID" "after Return with the focus moved by '$moves' (Return did not press Forward)"
expect_shows_bmp "$main" "$fx" "$fy" "$fw" "$fh" "$picture" 424 425
first=$(ppm_hex "$RU_TMP/first.ppm" | md5sum)
last=$(md5sum <"$RU_TMP/last.hex")
between=$(sort -u "$seen" | grep -vxF -e "$first" -e "$last" | wc -l)
[ "$between" -ge 1 ] || fail "the frame area went from the first frame to the last without a frame in between"
same_as "$main" "$rx" "$ry" "$rw" "$rh" "$RU_TMP/reverse.ppm" &&
    fail "the Reverse button looks as it did while disabled"

expect_running "$RU_PID" "after playing forward"
expect_no_abort
note "zephanel: Return on Forward (focus moved by '$moves') showed $((between + 2)) distinct frames up to the last one"
