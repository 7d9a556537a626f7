#!/usr/bin/env bash
# hotspot-studio's Ctrl+wheel zoom as a user gives it: a picture whose
# colours name their places, opened through the real file dialog, Ctrl+0,
# the real pointer moved well away from the middle of the view, then ten
# notches of Ctrl+wheel up to 32 x and four back down. At every step the
# colour under the pointer (the commonest of a small grab there, so a grid
# line cannot fool it) names the picture pixel that was under it at 1:1, and
# one a little to its right names the pixel the zoom puts there.
#   studio_zoom.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_studio_on place.bmp "'$RU_TOOLS/bmpmake' place.bmp 1024 768 place"
main=$MAIN
keys "$main" ctrl+0

# place_at X Y HALF: sets AT to "X,Y", the picture pixel that the commonest
# colour of the (2 HALF + 1)-wide square around window pixel X,Y names.
place_at() {
    local c
    colours "$main" $(($1 - $3)) $(($2 - $3)) $((2 * $3 + 1)) $((2 * $3 + 1))
    c=$(head -n 1 <<<"$COLOURS" | cut -d ' ' -f 1)
    AT="$((0x${c:0:2} + 256 * (0x${c:4:2} & 15))),$((0x${c:2:2} + 256 * (0x${c:4:2} >> 4)))"
}

geometry "$main"
# Left of the middle of the canvas and below it, on the picture at 1:1.
px=$((GW / 6)) py=$((GH * 3 / 5))
xdotool mousemove --window "$main" "$px" "$py" || fail "cannot move the pointer"
# At 1:1 each screen pixel is a picture pixel: the one up and to the left of
# the pointer, clear of its arrow, tells which is under it.
one_to_one() {
    local left
    place_at $((px - 5)) $((py - 4)) 0
    left=$AT
    place_at $((px - 4)) $((py - 4)) 0
    [ "$((${left%,*} + 1)),${left#*,}" = "$AT" ]
}
poll 5 one_to_one || fail "Ctrl+0 did not show the picture 1:1 (at $px,$py: $AT)"
ax=$((${AT%,*} + 4)) ay=$((${AT#*,} + 4))
note "at 1:1 the pointer is over picture pixel $ax,$ay"
[ "$ax" -gt 0 ] && [ "$ax" -lt 1024 ] && [ "$ay" -gt 0 ] && [ "$ay" -lt 768 ] ||
    fail "the pointer at $px,$py is not over the picture at 1:1 (pixel $ax,$ay)"

# shows ZOOM_PERCENT: true when, at that zoom, the pointer's pixel is
# ax,ay and the one D screen pixels right of it lies D / zoom (within a
# screen pixel or two) right of ax: the zoom has happened, about the pointer.
# From 8 x on a grid line lies between pixels: there D is two pixels' width,
# which puts it in the middle of one.
shows() {
    local z=$1 half=$(($1 / 400)) lo hi
    D=40
    [ "$z" -ge 800 ] && D=$(((2 * z + 50) / 100))
    place_at "$px" "$py" "$half"
    [ "$AT" = "$ax,$ay" ] || return 1
    place_at $((px + D)) "$py" $((half < 1 ? 0 : 1))
    lo=$(awk -v a="$ax" -v d=$((D - 2)) -v z="$z" 'BEGIN { print int(a + 0.5 + d * 100 / z) }')
    hi=$(awk -v a="$ax" -v d=$((D + 2)) -v z="$z" 'BEGIN { print int(a + 0.5 + d * 100 / z) }')
    [ "${AT%,*}" -ge "$lo" ] && [ "${AT%,*}" -le "$hi" ] && [ "${AT#*,}" = "$ay" ]
}

# Zoom percentages of the steps: up by the square root of two, to 3200 %.
step=0
for z in 141 200 283 400 566 800 1131 1600 2263 3200 2263 1600 1131 800; do
    step=$((step + 1))
    if [ "$step" -le 10 ]; then button=4; else button=5; fi
    xdotool keydown ctrl click "$button" keyup ctrl || fail "Ctrl+wheel failed"
    poll 5 shows "$z" ||
        fail "step $step ($z %): the pointer is over picture pixel $(place_at "$px" "$py" $((z / 400)); echo "$AT"), not $ax,$ay; $D pixels right of it $(place_at $((px + D)) "$py" 1; echo "$AT")"
done
expect_no_abort
note "hotspot-studio: ten Ctrl+wheel steps up and four down kept picture pixel $ax,$ay under the pointer"
