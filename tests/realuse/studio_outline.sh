#!/usr/bin/env bash
# hotspot-studio's Outline and Freehand tools as a user reaches them: O, and
# the real mouse's button held on a picture whose colours name their places
# (red x, green y): the outline shows while the button is down, and the
# release adds it. With the tolerance's 32 a channel, the region round the
# pixel pressed is the 65-pixel square of colours within 32 in red and in
# green. F and a drag round a rectangle draw the second hotspot; Ctrl+S
# saves both as records whose corners are those squares' and that
# rectangle's, four each; Ctrl+Q ends the studio without a question.
#   studio_outline.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_studio_on place.bmp "'$RU_TOOLS/bmpmake' place.bmp 400 300 place"
main=$MAIN
data=$RU_DIR/POLYHOTS.DAT
[ -e "$data" ] && fail "a test starts without hotspots, and $data is there"

geometry "$main"
# Where picture pixel 0,0 shows: the picture is at 1:1 in the canvas at the
# left, and the colour at a point names the picture pixel there.
sx=$((GW * 3 / 8 - 30)) sy=$((GH / 2 - 20))
colours "$main" "$sx" "$sy" 1 1
c=$(head -n 1 <<<"$COLOURS" | cut -d ' ' -f 1)
ox=$((sx - 0x${c:0:2})) oy=$((sy - 0x${c:2:2}))
[ "$((0x${c:4:2}))" = 0 ] || fail "the point chosen shows no pixel of the picture's first 256 x 256"
note "picture pixel 0,0 at $ox,$oy of the window"

# Pressed at 120,120: the square from 88,88 to 152,152.
grab "$main" "$RU_TMP/edge.ppm" $((ox + 86)) $((oy + 100)) 5 40
keys "$main" o
xdotool mousemove --window "$main" $((ox + 120)) $((oy + 120)) mousedown 1 || fail "mouse down failed"
shown() { ! same_as "$main" $((ox + 86)) $((oy + 100)) 5 40 "$RU_TMP/edge.ppm"; }
poll 5 shown || fail "no outline shows at the square's left edge while the button is held"
[[ "$(title_of "$main")" == "place.bmp - "* ]] || fail "the press alone changed the hotspots: '$(title_of "$main")'"
xdotool mouseup 1 || fail "mouse up failed"
poll 5 eval '[[ "$(title_of "$main")" == "place.bmp*"* ]]' ||
    fail "the release added nothing: the main window is called '$(title_of "$main")'"

keys "$main" f
x0=$((ox + 260)) y0=$((oy + 40))
xdotool mousemove --window "$main" "$x0" "$y0" mousedown 1 || fail "mouse down failed"
for step in $(seq 10 10 80); do xdotool mousemove --window "$main" $((x0 + step)) "$y0"; done
for step in $(seq 10 10 60); do xdotool mousemove --window "$main" $((x0 + 80)) $((y0 + step)); done
for step in $(seq 70 -10 0); do xdotool mousemove --window "$main" $((x0 + step)) $((y0 + 60)); done
for step in $(seq 50 -10 10); do xdotool mousemove --window "$main" "$x0" $((y0 + step)); done
xdotool mouseup 1 || fail "mouse up failed"

keys "$main" ctrl+s
poll 5 eval '[ -s "$data" ] && [ "$(($(stat -c %s "$data") / 1060))" = 2 ]' ||
    fail "Ctrl+S did not write two polygons into $data"
corners() {
    local at=$(($1 * 1060)) count
    count=$(le_ints "$data" $((at + 256)) 1)
    echo "$count: $(le_ints "$data" $((at + 260)) $((2 * count)))"
}
expect_eq "$(corners 0)" "4: 88 88 153 88 153 153 88 153" "the outline's record"
expect_eq "$(corners 1)" "4: 260 40 340 40 340 100 260 100" "the freehand polygon's record"

keys "$main" ctrl+q
expect_clean_exit
note "hotspot-studio: an outline shown while held and added, a freehand polygon, both saved as four corners"
