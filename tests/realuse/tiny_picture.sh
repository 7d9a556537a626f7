#!/usr/bin/env bash
# A program that sizes its window from a picture, given a picture far smaller
# than any window can be (orbeline: 4 x 4, window twice as tall; morvist:
# 40 x 20, window as large as the picture): no message box, a window that
# is mapped and no smaller than the classic smallest window, the picture
# itself shown at the top left (orbeline at once; morvist after eight key
# presses have run the dissolve to its end), and the program still running.
#   tiny_picture.sh BUILD_DIR orbeline|morvist wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
program=$2 wm=$3

# The classic smallest window is 112 x 27 from edge to edge; less the
# nominal frame (3-pixel borders, an 18-pixel caption) that is a client
# area of 106 x 3.
least_w=106 least_h=3

case $program in
    orbeline) file=orbeline.bmp pic_w=4 pic_h=4 ;;
    morvist) file=hibisc2.bmp pic_w=40 pic_h=20 ;;
    *) fail "no tiny-picture case for $program" ;;
esac

start_display $([ "$wm" = wm ] && echo --wm)
start_program "$program" "\"$RU_TOOLS/bmpmake\" $file $pic_w $pic_h 8"
wait_window "$RU_PID"
main=$WIN
expect_eq "$(title_of "$main")" "$program" "title of the first window (a message box would have another)"
geometry "$main"
[ "$GW" -ge "$least_w" ] && [ "$GH" -ge "$least_h" ] ||
    fail "the window's client area is ${GW}x$GH, smaller than the least ${least_w}x$least_h"
xwininfo -id "$main" | grep -q 'Map State: IsViewable' || fail "the window is not viewable: $(xwininfo -id "$main" | grep 'Map State')"

if [ "$program" = morvist ]; then
    # Any key but Enter and Esc moves the dissolve one step; eight end it.
    keys "$main" space space space space space space space space
fi
show_w=$((pic_w < GW ? pic_w : GW)) show_h=$((pic_h < GH ? pic_h : GH))
expect_shows_bmp "$main" 0 0 "$show_w" "$show_h" "$RU_DIR/$file"

expect_eq "$(count_windows "$RU_PID")" 1 "number of windows of $program (no message box)"
expect_running "$RU_PID" "after showing the tiny picture"
expect_no_abort
note "$program: a ${pic_w}x$pic_h picture gives a ${GW}x$GH window showing it"
