#!/usr/bin/env bash
# hotspot-studio's circle and area panel as a user reaches them: C and a
# drag of the real mouse from the centre out draw a circle, shown round
# (its rim changes the canvas, the corner of its box does not); Alt+I
# reaches the panel's title field, the title is typed and Return commits it
# and hands the keys back, so that Ctrl+Z takes back the title alone: Ctrl+S
# then asks before a record loses the circle, Alt+S saves it as a polygon
# on its rim, and a second Ctrl+Z takes the circle away, leaving the canvas
# as it was. Ctrl+Q asks; Alt+D ends the studio.
#   studio_circle.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_studio_on map.bmp
main=$MAIN
data=$RU_DIR/POLYHOTS.DAT
records=$(($(stat -c %s "$data") / 1060))

geometry "$main"
# On the picture, which shows 1:1 in the middle of the canvas at the left.
cx=$((GW * 3 / 8 - 30)) cy=$((GH / 2 - 20)) r=40
grab "$main" "$RU_TMP/before.ppm" $((cx - r - 5)) $((cy - r - 5)) $((2 * r + 11)) $((2 * r + 11))
# Where the rim runs at 45 degrees, and the corner of the circle's box.
rim_x=$((cx + r * 707 / 1000 - 2)) rim_y=$((cy + r * 707 / 1000 - 2))
corner_x=$((cx + r - 4)) corner_y=$((cy + r - 4))
grab "$main" "$RU_TMP/rim.ppm" "$rim_x" "$rim_y" 5 5
grab "$main" "$RU_TMP/corner.ppm" "$corner_x" "$corner_y" 5 5

keys "$main" c
drag "$main" "$cx" "$cy" $((cx + r)) "$cy"
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp*"* ]]' ||
    fail "C and the drag drew nothing: the main window is called '$(title_of "$main")'"
changed() { ! same_as "$main" "$rim_x" "$rim_y" 5 5 "$RU_TMP/rim.ppm"; }
poll 5 changed || fail "no rim shows where the circle's rim runs at 45 degrees"
same_as "$main" "$corner_x" "$corner_y" 5 5 "$RU_TMP/corner.ppm" ||
    fail "the corner of the circle's box changed, as a square's would: $MISMATCH"

keys "$main" alt+i
type_text "$main" "Round island"
keys "$main" Return
# The title alone: with the keys back on the canvas Ctrl+Z undoes a step of
# the history, not the typing in the field.
keys "$main" ctrl+z
before=$(md5sum "$data")
keys "$main" ctrl+s
wait_window "$RU_PID" "$main"
question=$WIN
expect_eq "$(title_of "$question")" hotspot-studio "title of the question before a record loses the circle"
keys "$question" alt+s
wait_window_gone "$question" || fail "Alt+S did not answer the question"
poll 5 eval '[ "$(md5sum "$data")" != "$before" ]' || fail "Alt+S (Save Anyway) did not write $data"
expect_eq "$(($(stat -c %s "$data") / 1060))" $((records + 1)) "records in $data after the save"

# The new record: a polygon whose corners lie on a circle of radius r.
at=$((records * 1060))
count=$(le_ints "$data" $((at + 256)) 1)
[ "$count" -ge 8 ] && [ "$count" -le 100 ] || fail "the saved circle has $count corners"
radii=$(le_ints "$data" $((at + 260)) $((2 * count)) | tr ' ' '\n' | paste - - | awk '
    { x[NR] = $1; y[NR] = $2; sx += $1; sy += $2 }
    END {
        mx = sx / NR; my = sy / NR; lo = 1e9; hi = 0
        for (i = 1; i <= NR; i++) { d = sqrt((x[i] - mx) ^ 2 + (y[i] - my) ^ 2); if (d < lo) lo = d; if (d > hi) hi = d }
        printf "%d %d\n", lo + 0.5, hi + 0.5
    }')
read -r lo hi <<<"$radii"
[ "$lo" -ge $((r - 2)) ] && [ "$hi" -le $((r + 2)) ] ||
    fail "the saved corners lie $lo to $hi pixels from their middle, not $r"
changed || fail "the circle is gone after one Ctrl+Z: the title was no step of its own"

keys "$main" ctrl+z
poll 5 same_as "$main" $((cx - r - 5)) $((cy - r - 5)) $((2 * r + 11)) $((2 * r + 11)) "$RU_TMP/before.ppm" ||
    fail "the second Ctrl+Z did not take the circle away: $MISMATCH"
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp*"* ]]' || fail "taking the saved circle back changed nothing"
keys "$main" ctrl+q
wait_window "$RU_PID" "$main"
keys "$WIN" alt+d
expect_clean_exit
expect_eq "$(($(stat -c %s "$data") / 1060))" $((records + 1)) "records in $data after Alt+D (Discard)"
note "hotspot-studio: a circle drawn, its title committed with Return and undone alone, saved as its rim"
