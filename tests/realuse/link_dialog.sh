#!/usr/bin/env bash
# The "Enter Link Text" dialog of a hotspot editor, reached as a user
# reaches it: open a picture through the file dialog, mark a hotspot with
# the mouse (quorlin2: drag a rectangle; quorlin4: Mode > Define, three
# clicks and a right click), File > Save Hotspot.
# - The dialog is a new window over the main window and has the keyboard
#   focus; it is modal: a click on the main window's menu bar opens no menu
#   while it is up (the same click opens the File menu once it is gone).
# - Text typed at once lands in its field: after Return the data file holds
#   a record of the picture with that text and the hotspot as marked.
# - A second hotspot, text typed, Tab to Cancel (label, field, OK, Cancel),
#   Return: the dialog closes, the data file is unchanged byte for byte and
#   the outline is on the screen as before.
#   link_dialog.sh BUILD_DIR quorlin2|quorlin4 wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
program=$2 wm=$3

case $program in
    quorlin2) data=IMAGLINK.DAT record=272 ;;
    quorlin4) data=POLYHOTS.DAT record=1060 ;;
    *) fail "no link-dialog case for $program" ;;
esac

start_display $([ "$wm" = wm ] && echo --wm)
start_program "$program"
wait_window "$RU_PID"
main=$WIN
open_picture "$main" "$RU_DIR/map.bmp"
[ -f "$RU_DIR/$data" ] || fail "$program made no $data at start"
geometry "$main"
main_y=$GY

# First hotspot, saved with a text.
mark_hotspot "$program" "$main" 40 60
open_link_dialog "$main"
overlapping "$main" "$DLG" || fail "the dialog does not lie over the main window"
# "File", the first title of the menu bar; the dialog must leave it open to clicks.
menu_x=20 menu_y=9
geometry "$DLG"
[ $((main_y + menu_y)) -lt "$GY" ] || fail "the dialog covers the main window's menu bar (its top is at $GY)"
click_at "$main" "$menu_x" "$menu_y"
no_new_window 1.5 "$main $DLG" ||
    fail "a click on the menu bar opened a window ('$(title_of "$(_new_window "$RU_PID" "$main $DLG")")') while the dialog was up"
windows_of "$RU_PID" | grep -qx "$DLG" || fail "the dialog went away after a click on the main window"
wait_focus "$DLG" || fail "after the click on the main window the keyboard focus is not back in the dialog but on $(focus_name)"

text="gate to the north $program"
xdotool type --delay 20 "$text" || fail "xdotool type failed"
xdotool key Return || fail "xdotool key Return failed"
wait_window_gone "$DLG" || fail "Return did not close the link text dialog"

file=$RU_DIR/$data
_saved() { [ "$(stat -c %s "$file")" -ge "$record" ] && [ "$(c_text "$file" 128 128)" = "$text" ]; }
poll "$RU_POLL_TIMEOUT" _saved ||
    fail "$data does not hold the typed text: it is $(stat -c %s "$file") bytes, link text '$(c_text "$file" 128 128)'"
expect_eq "$(stat -c %s "$file")" "$record" "size of $data after one save"
expect_eq "$(c_text "$file" 0 128)" map.bmp "picture name of the saved record"
if [ "$program" = quorlin2 ]; then
    read -r left top right bottom <<<"$(le_ints "$file" 256 4)"
    expect_eq "$left $right $((bottom - top))" "40 120 50" "left, right and height of the saved rectangle"
    bar=$((60 - top))
else
    read -r count x1 y1 x2 y2 x3 y3 <<<"$(le_ints "$file" 256 7)"
    expect_eq "$count $x1 $x2 $x3 $((y3 - y1)) $((y2 - y1))" "3 40 120 80 50 0" "points of the saved polygon"
    bar=$((60 - y1))
fi

# With no dialog up, the same click opens the File menu.
click_at "$main" "$menu_x" "$menu_y"
wait_window "$RU_PID" "$main"
menu=$WIN
xdotool key Escape || fail "xdotool key Escape failed"
wait_window_gone "$menu" || fail "Escape did not close the File menu"

# Second hotspot, cancelled by the keyboard. The dialog opens over the
# rows above it; the outline itself is grabbed only once the dialog is up,
# since by then the program has certainly drawn the whole drag.
cp "$file" "$RU_TMP/saved.dat"
mark_hotspot "$program" "$main" 300 200
above_y=20 above_h=175
grab "$main" "$RU_TMP/above.ppm" 0 "$above_y" 480 "$above_h"
open_link_dialog "$main"
geometry "$main"
main_x=$GX main_y=$GY
geometry "$DLG"
[ $((GY + GH - main_y)) -lt $((above_y + above_h)) ] && [ "$GY" -gt "$main_y" ] ||
    fail "the dialog (at $((GX - main_x)),$((GY - main_y)), ${GW}x$GH in the main window) is not over the rows above the hotspot"
mark_x=295 mark_y=195 mark_w=90 mark_h=60
grab "$main" "$RU_TMP/marked.ppm" "$mark_x" "$mark_y" "$mark_w" "$mark_h"
# The view starts below the menu bar, as many rows down as the first record shows.
bmp_hex "$RU_DIR/map.bmp" "$mark_x" $((mark_y - bar)) "$mark_w" "$mark_h" >"$RU_TMP/plain.hex" ||
    fail "cannot read map.bmp"
ppm_hex "$RU_TMP/marked.ppm" | cmp -s - "$RU_TMP/plain.hex" &&
    fail "no outline of the second hotspot is on the screen: the area shows the bare picture"
xdotool type --delay 20 "not to be saved" || fail "xdotool type failed"
xdotool key --delay 60 Tab Tab Return || fail "xdotool key failed"
wait_window_gone "$DLG" || fail "Tab, Tab, Return did not close the link text dialog"
expect_running "$RU_PID" "after the dialog was cancelled"
cmp -s "$file" "$RU_TMP/saved.dat" ||
    fail "$data changed though the dialog was cancelled: now $(stat -c %s "$file") bytes, last link text '$(c_text "$file" $(($(stat -c %s "$file") - record + 128)) 128)'"
poll "$RU_POLL_TIMEOUT" same_as "$main" 0 "$above_y" 480 "$above_h" "$RU_TMP/above.ppm" ||
    fail "where the dialog was, the view does not show what it showed before: $MISMATCH"
same_as "$main" "$mark_x" "$mark_y" "$mark_w" "$mark_h" "$RU_TMP/marked.ppm" ||
    fail "after the cancelled dialog the hotspot's outline is not as it was: $MISMATCH"
expect_no_abort
note "$program: the link text dialog is modal, takes typed text at once and saves it; Cancel saves nothing"
