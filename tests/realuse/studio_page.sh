#!/usr/bin/env bash
# hotspot-studio started on a web page from the command line edits its map
# in the page itself: Ctrl+0, the rectangle dragged with the real mouse and
# nudged with an arrow key, F2, a new link typed, Return, Ctrl+S. The page
# then differs from what it was in that one area's tag alone, its alt text
# and the circle's tag as written; Ctrl+Q ends the studio without a question.
#   studio_page.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
# The picture's colours name their places, so a grab tells where it is shown.
page_text='<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Where</title></head>
<body>
<p>Before the map: caf&eacute; &amp; more.</p>
<IMG SRC="place.bmp" WIDTH=300 HEIGHT=200 USEMAP="#where" ALT="Where">
<map name="where">
  <area shape="rect" coords="40,30,120,90" href="first.html" alt="First">
  <area shape="circle" coords="200,120,30" href="second.html" alt="Second">
</map>
<p>After the map.</p>
</body></html>'
printf '%s\n' "$page_text" >"$RU_TMP/page.html"
start_program hotspot-studio "'$RU_TOOLS/bmpmake' place.bmp 300 200 place && cp '$RU_TMP/page.html' ." page.html
wait_window "$RU_PID"
main=$WIN
poll 10 eval '[ "$(title_of "$main")" = "page.html #where - hotspot-studio" ]' ||
    fail "the page did not open: the main window is called '$(title_of "$main")'"
page=$RU_DIR/page.html
keys "$main" ctrl+0

# place_at X Y: sets AT to "X,Y", the picture pixel whose colour the window
# shows at X,Y (the commonest of a small square, so an outline cannot fool it).
place_at() {
    local c
    colours "$main" $(($1 - 1)) $(($2 - 1)) 3 3
    c=$(head -n 1 <<<"$COLOURS" | cut -d ' ' -f 1)
    AT="$((0x${c:0:2} + 256 * (0x${c:4:2} & 15))),$((0x${c:2:2} + 256 * (0x${c:4:2} >> 4)))"
}
# The picture is centred in the canvas at the left; at 1:1 two pixels side
# by side name neighbours.
geometry "$main"
sx=$((GW * 3 / 8)) sy=$((GH / 2))
one_to_one() {
    local left
    place_at "$sx" "$sy"
    left=$AT
    place_at $((sx + 1)) "$sy"
    [ "$((${left%,*} + 1)),${left#*,}" = "$AT" ]
}
poll 5 one_to_one || fail "Ctrl+0 did not show the picture 1:1 (at $sx,$sy: $AT)"
place_at "$sx" "$sy"
ox=$((sx - ${AT%,*})) oy=$((sy - ${AT#*,}))
note "picture pixel 0,0 is at $ox,$oy of the main window"

# Select, then drag the rectangle by 10, 5 and nudge it one to the right.
keys "$main" s
click_at "$main" $((ox + 80)) $((oy + 60))
drag "$main" $((ox + 80)) $((oy + 60)) $((ox + 90)) $((oy + 65))
poll 5 eval '[[ "$(title_of "$main")" == "page.html #where*"* ]]' || fail "the drag changed nothing"
keys "$main" Right
keys "$main" F2
type_text "$main" "moved.html"
keys "$main" Return

before=$(md5sum "$page")
keys "$main" ctrl+s
poll 5 eval '[ "$(md5sum "$page")" != "$before" ]' || fail "Ctrl+S did not write $page"
poll 5 eval '[ "$(title_of "$main")" = "page.html #where - hotspot-studio" ]' ||
    fail "after Ctrl+S the title is '$(title_of "$main")'"

expected=${page_text/coords=\"40,30,120,90\" href=\"first.html\"/coords=\"51,35,131,95\" href=\"moved.html\"}
printf '%s\n' "$expected" >"$RU_TMP/expected.html"
cmp -s "$page" "$RU_TMP/expected.html" ||
    fail "the saved page is not the page with the rectangle moved and its link changed:
$(diff "$RU_TMP/expected.html" "$page")"

keys "$main" ctrl+q
expect_clean_exit
note "hotspot-studio: the page's map was edited with the real mouse and keys and saved in place"
