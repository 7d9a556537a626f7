#!/usr/bin/env bash
# orbeline: a click copies the upper half of the window onto the lower half;
# then another window covers a part of it that holds both picture rows and
# rows of the copy below the picture, and goes away again. The uncovered
# part must show what the first paint showed there (the picture, and the
# plain background below it), not the copy; the rest of the copy, which
# nothing covered, stays.
#   uncover.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_program orbeline
wait_window "$RU_PID"
main=$WIN
expect_eq "$(title_of "$main")" orbeline "title of the first window"
picture=$RU_DIR/orbeline.bmp
read -r pic_w pic_h <<<"$(le_ints "$picture" 18 2)"
geometry "$main"
win_x=$GX win_y=$GY w=$GW h=$GH
[ "$h" -gt "$pic_h" ] || fail "the window (${w}x$h) is not taller than the picture (${pic_w}x$pic_h)"
shown_w=$((pic_w < w ? pic_w : w))
expect_shows_bmp "$main" 0 0 "$shown_w" "$pic_h" "$picture"
colours "$main" 0 "$pic_h" "$w" $((h - pic_h))
[ "$(wc -l <<<"$COLOURS")" -eq 1 ] ||
    fail "below the picture the window is not one plain background colour: $(head -n 3 <<<"$COLOURS" | tr '\n' ' ')"

# The covered part: 40 rows of the picture and 60 of the copy below it.
cx=20 cy=$((pic_h - 40)) cw=$((w / 2)) ch=100
[ $((cy + ch)) -le "$h" ] || fail "the window (${w}x$h) is too small for the covered part"
grab "$main" "$RU_TMP/painted.ppm" "$cx" "$cy" "$cw" "$ch"

click_at "$main" $((w / 2)) 10
half=$((h / 2))
grab "$main" "$RU_TMP/upper.ppm" 0 0 "$w" "$half"
poll "$RU_POLL_TIMEOUT" same_as "$main" 0 "$half" "$w" "$half" "$RU_TMP/upper.ppm" ||
    fail "after the click the lower $half rows do not show the upper $half rows: $MISMATCH"
same_as "$main" "$cx" "$cy" "$cw" "$ch" "$RU_TMP/painted.ppm" &&
    fail "the click changed nothing in the part to be covered, so the test would prove nothing"
# Right of the covered part, the copy that must survive.
rx=$((cx + cw + 10)) rw=$((w - cx - cw - 10))
grab "$main" "$RU_TMP/copy.ppm" "$rx" "$half" "$rw" "$half"

cover $((win_x + cx)) $((win_y + cy)) "$cw" "$ch"
if ! poll "$RU_POLL_TIMEOUT" same_as "$main" "$cx" "$cy" "$cw" "$ch" "$RU_TMP/painted.ppm"; then
    seen=$MISMATCH
    colours "$main" "$cx" "$pic_h" "$cw" $((cy + ch - pic_h))
    fail "the uncovered part does not show the first paint again ($seen); below the picture it shows the colours $(head -n 3 <<<"$COLOURS" | tr '\n' ' ')"
fi
same_as "$main" "$rx" "$half" "$rw" "$half" "$RU_TMP/copy.ppm" ||
    fail "the copy changed where nothing covered the window: $MISMATCH"

expect_running "$RU_PID" "after the uncover"
expect_no_abort
note "orbeline: the uncovered part shows the picture and the background again, not the copy"
