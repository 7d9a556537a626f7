#!/usr/bin/env bash
# File > Exit as a user chooses it, from the keyboard (Alt+F, X) or with the
# mouse (the File title, then Exit): the program ends with status 0 and
# without a C library abort. With "open", a picture is opened through the
# real file dialog first, and the recent-file list must then be in the
# profile the program leaves behind.
#   exit.sh BUILD_DIR PROGRAM keys|mouse wm|nowm [open]
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
program=$2 how=$3 wm=$4 open=${5:-}

start_display $([ "$wm" = wm ] && echo --wm)
# A folder without a picture (pavek2 opens any file) gets one of ours.
start_program "$program" "${open:+[ -e map.bmp ] || \"$RU_TOOLS/bmpmake\" map.bmp 40 30 8}"
wait_window "$RU_PID"
main=$WIN

# The menu title "File" is the first in the bar, at its left end.
open_file_menu() {
    if [ "$how" = keys ]; then
        keys "$main" alt+f
    else
        click_at "$main" 20 9
    fi
    wait_window "$RU_PID" "$main"
    menu=$WIN
}

if [ -n "$open" ]; then
    picture=$RU_DIR/map.bmp
    open_picture "$main" "$picture"
fi

open_file_menu
if [ "$how" = keys ]; then
    xdotool key x
else
    # Exit is the last item of the menu.
    geometry "$menu"
    click_at "$menu" 30 $((GH - 12))
fi
expect_clean_exit

if [ -n "$open" ]; then
    profile=$RU_TMP/config/multimedia-suite/$program.ini
    [ -f "$profile" ] || fail "no profile $profile was written (config holds: $(cd "$RU_TMP/config" && find . -type f))"
    # QSettings writes the spaces of a group name as %20.
    first=$(awk '/^\[/ { in_list = ($0 == "[Recent%20File%20List]" || $0 == "[Recent File List]") }
                 in_list && /^File1=/ { sub(/^File1=/, ""); print }' "$profile")
    expect_eq "$first" "$picture" "first entry of the recent-file list in $profile"
fi
note "$program: Exit by $how${open:+ after opening a picture} ended cleanly"
