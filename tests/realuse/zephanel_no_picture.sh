#!/usr/bin/env bash
# zephanel without a usable "ZEPHANEL.BMP" (missing, or a file that is no
# picture): first the application's message box, alone, with the keyboard
# focus; Return dismisses it. The dialog then opens with no control holding
# the focus, so Return on it presses the default button, OK: the program
# ends cleanly, as the other dialog programs do, and Forward is not pressed.
#   zephanel_no_picture.sh BUILD_DIR missing|broken wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
picture=$2 wm=$3

case $picture in
    missing) setup="rm -f ZEPHANEL.BMP" ;;
    # Text where the picture should be: no "BM" mark.
    broken) setup="yes picture | head -c 600 >ZEPHANEL.BMP" ;;
    *) fail "no picture case $picture" ;;
esac

start_display $([ "$wm" = wm ] && echo --wm)
start_program zephanel "$setup"
dismiss_startup_box zephanel
main=$MAIN
geometry "$main"
# 185 x 111 dialog units (6 x 13 base units).
expect_eq "${GW}x$GH" "$((185 * 6 / 4))x$((111 * 13 / 8))" "client size of the dialog"
# Forward at 24,89, 50 x 14 dialog units: it goes grey when pressed.
fx=$((24 * 6 / 4)) fy=$((89 * 13 / 8)) fw=$((50 * 6 / 4)) fh=$((14 * 13 / 8))
wait_focus "$main" || fail "the dialog does not have the keyboard focus; it is on $(focus_name)"
grab "$main" "$RU_TMP/forward.ppm" "$fx" "$fy" "$fw" "$fh"

keys "$main" Return
if ! poll "$RU_POLL_TIMEOUT" eval '! alive "$RU_PID"'; then
    same_as "$main" "$fx" "$fy" "$fw" "$fh" "$RU_TMP/forward.ppm" ||
        fail "Return pressed Forward (the button went grey) instead of ending the program"
    fail "the program is still running ${RU_POLL_TIMEOUT}s after Return on the dialog"
fi
expect_clean_exit
note "zephanel with its picture $picture: Return on the dialog after the message box ended the program"
