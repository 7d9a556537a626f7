#!/usr/bin/env bash
# hotspot-studio's link field gives the keys back: a rectangle drawn, F2,
# a link typed, Return; then S and a drag move the rectangle, R and a drag
# draw a second one and Delete deletes it, so Ctrl+S writes one record with
# the link exactly as typed. F2, other text, Esc, then an arrow key: the
# link stays, the rectangle moves by a pixel. With a change unsaved, Ctrl+Q
# asks; Alt+D (Discard) ends the studio without writing it. The window
# carries the studio's icon.
#   studio_link_keys.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_studio_on map.bmp
main=$MAIN
xprop -id "$main" _NET_WM_ICON | grep -q "Icon (32 x 32)" ||
    fail "the main window has no 32 x 32 icon: $(xprop -id "$main" _NET_WM_ICON | head -c 200)"

studio_drag_rectangle "$main" map.bmp 60 40
geometry "$main"
x0=$((GW * 3 / 8 - 30)) y0=$((GH / 2 - 20))
data=$RU_DIR/IMAGLINK.DAT

# save: Ctrl+S, and the file must hold one record; sets LINK, X, Y to its
# link and the rectangle's top left corner.
save() {
    local before
    before=$(md5sum "$data" 2>/dev/null)
    keys "$main" ctrl+s
    poll 5 eval '[ "$(md5sum "$data" 2>/dev/null)" != "$before" ]' || fail "Ctrl+S did not write $data"
    read_record
}
read_record() {
    expect_eq "$(stat -c %s "$data")" 272 "size of $data (one record)"
    LINK=$(c_text "$data" 128 128)
    read -r X Y right bottom <<<"$(le_ints "$data" 256 4)"
    expect_eq "$((right - X)) x $((bottom - Y))" "60 x 40" "size of the saved rectangle"
}

save
x=$X y=$Y
# Return keeps the link and gives the keys back: S and a drag move the
# rectangle, R and a drag draw another, Delete deletes that one.
keys "$main" F2
type_text "$main" "one-island.html"
keys "$main" Return
keys "$main" s
drag "$main" $((x0 + 30)) $((y0 + 20)) $((x0 + 50)) $((y0 + 30))
keys "$main" r
drag "$main" "$x0" $((y0 + 100)) $((x0 + 40)) $((y0 + 130))
keys "$main" Delete
save
expect_eq "$LINK" one-island.html "link text after F2, typing and Return"
expect_eq "$((X - x)),$((Y - y))" "20,10" "how far S and the drag moved the rectangle"

# Esc takes the typing back and gives the keys back: the arrow nudges.
keys "$main" s
click_at "$main" $((x0 + 50)) $((y0 + 30))
keys "$main" F2
type_text "$main" "two.html"
keys "$main" Escape
keys "$main" Right
save
expect_eq "$LINK" one-island.html "link text after F2, typing and Esc"
expect_eq "$((X - x)),$((Y - y))" "21,10" "how far the arrow after Esc moved the rectangle"

keys "$main" Right
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp*"* ]]' || fail "the arrow key changed nothing"
keys "$main" ctrl+q
wait_window "$RU_PID" "$main"
question=$WIN
keys "$question" alt+d
expect_clean_exit
read_record
expect_eq "$((X - x)),$((Y - y))" "21,10" "the rectangle after Alt+D (Discard) on the question"
note "hotspot-studio: Return and Esc in the link field gave the keys back, and Alt+D discarded"
