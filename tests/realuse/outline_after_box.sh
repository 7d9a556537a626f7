#!/usr/bin/env bash
# A hotspot editor's outline in Test mode, when a window of the program
# closes over it: the outline is on the screen whole or not at all, never
# in pieces, and stays so once the uncovered part is repainted.
# - quorlin2: a saved rectangle loaded by Edit > Edit Hotspots while in
#   Test mode shows its whole outline after the list dialog closes.
# - quorlin4: "A hit!" closed over a closed polygon in Test mode leaves no
#   pieces of its outline; Mode > Define then shows the whole outline.
#   outline_after_box.sh BUILD_DIR quorlin2|quorlin4 wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
program=$2 wm=$3

# sync_with MAIN: the program has handled every input sent before, once a
# menu it opens after them is up (X input arrives in order).
sync_with() {
    keys "$1" alt+m
    wait_window "$RU_PID" "$1"
    local menu=$WIN
    xdotool key Escape || fail "xdotool key Escape failed"
    wait_window_gone "$menu" || fail "Escape did not close the Mode menu"
}

# steady MAIN X Y W H PPM WHAT: the area shows the grab, and still does a
# moment later (a repaint that comes late must not take the outline away).
steady() {
    local main=$1 x=$2 y=$3 w=$4 h=$5 ppm=$6 what=$7
    poll "$RU_POLL_TIMEOUT" same_as "$main" "$x" "$y" "$w" "$h" "$ppm" || fail "$what: $MISMATCH"
    poll 1.5 eval '! same_as "$main" "$x" "$y" "$w" "$h" "$ppm"' && fail "$what, but not for long: $MISMATCH"
    return 0
}

# dismiss_box MAIN TEXT: the message box now up says TEXT; Return closes it.
dismiss_box() {
    local main=$1 text=$2 box
    wait_window "$RU_PID" "$main"
    box=$WIN
    overlapping "$main" "$box" || fail "the message box does not lie over the main window"
    wait_focus "$box" || fail "the message box does not have the focus; it is on $(focus_name)"
    xdotool key Return || fail "xdotool key Return failed"
    wait_window_gone "$box" || fail "Return did not close the box '$text'"
}

start_display $([ "$wm" = wm ] && echo --wm)
start_program "$program"
wait_window "$RU_PID"
main=$WIN
open_picture "$main" "$RU_DIR/map.bmp"
geometry "$main"
W=$GW H=$GH

if [ "$program" = quorlin2 ]; then
    # The first hotspot, saved, is the one loaded again later.
    x=$((W / 2 - 60)) y=$((H / 2 - 40))
    ax=$((x - 4)) ay=$((y - 4)) aw=128 ah=88
    grab "$main" "$RU_TMP/plain.ppm" "$ax" "$ay" "$aw" "$ah"
    drag "$main" "$x" "$y" $((x + 120)) $((y + 80))
    sync_with "$main"
    grab "$main" "$RU_TMP/outline.ppm" "$ax" "$ay" "$aw" "$ah"
    same_as "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/plain.ppm" && fail "the drag drew no outline"
    choose "$main" f s
    wait_window "$RU_PID" "$main"
    dlg=$WIN
    type_text "$dlg" "gate"
    keys "$dlg" Return
    wait_window_gone "$dlg" || fail "Return did not close the link text dialog"
    steady "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/plain.ppm" "after the save the outline is gone"
    # Another rectangle, far from it, makes Test available.
    drag "$main" 20 40 60 70
    choose "$main" m t
    choose "$main" e h
    wait_window "$RU_PID" "$main"
    dlg=$WIN
    expect_eq "$(title_of "$dlg")" "Select Link to Edit" "title of the window Edit > Edit Hotspots opened"
    overlapping "$main" "$dlg" || fail "the list dialog does not lie over the main window"
    keys "$dlg" Down Return
    wait_window_gone "$dlg" || fail "Return did not close the list dialog"
    steady "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/outline.ppm" \
        "after the record was loaded in Test mode its outline is not on the screen"
    note "quorlin2: the record loaded in Test mode shows its whole outline"
else
    # A triangle round the middle of the window, where a message box opens.
    cx=$((W / 2)) cy=$((H / 2))
    ax=$((cx - 110)) ay=$((cy - 80)) aw=220 ah=160
    grab "$main" "$RU_TMP/plain.ppm" "$ax" "$ay" "$aw" "$ah"
    choose "$main" m d
    click_at "$main" $((cx - 100)) $((cy - 70))
    click_at "$main" $((cx + 100)) $((cy - 70))
    click_at "$main" "$cx" $((cy + 70))
    xdotool mousemove --window "$main" "$cx" $((cy + 70)) click 3 || fail "right click failed"
    sync_with "$main"
    grab "$main" "$RU_TMP/outline.ppm" "$ax" "$ay" "$aw" "$ah"
    same_as "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/plain.ppm" && fail "the clicks drew no outline"
    choose "$main" m t
    steady "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/plain.ppm" "Test mode does not hide the outline"
    click_at "$main" "$cx" "$cy"
    dismiss_box "$main" "A hit!"
    # Whole or nothing; pieces fail both.
    _whole_or_none() {
        same_as "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/outline.ppm" && return 0
        same_as "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/plain.ppm"
    }
    poll "$RU_POLL_TIMEOUT" _whole_or_none || fail "after the box closed, pieces of the outline are on the screen: $MISMATCH"
    poll 1.5 eval '! _whole_or_none' && fail "a moment after the box closed, pieces of the outline are on the screen: $MISMATCH"
    choose "$main" m d
    steady "$main" "$ax" "$ay" "$aw" "$ah" "$RU_TMP/outline.ppm" "Mode > Define does not show the whole outline"
    note "quorlin4: a box closed over the polygon in Test mode leaves no pieces; Define shows it whole"
fi
expect_running "$RU_PID" "at the end"
expect_no_abort
