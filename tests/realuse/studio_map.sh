#!/usr/bin/env bash
# hotspot-studio's image-map commands through the real file dialogs: Ctrl+I
# imports a web page's map (a rectangle and a circle) into the picture, as
# one step that Ctrl+Z takes back and Ctrl+Shift+Z brings again; Ctrl+S
# asks before the circle becomes a polygon, then writes the rectangle to
# IMAGLINK.DAT and the circle, as a polygon, to POLYHOTS.DAT; Ctrl+E writes
# them as JSON.
#   studio_map.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_studio_on map.bmp "printf '%s' '<map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,40\" href=\"a.html\"><area shape=\"circle\" coords=\"100,80,20\" href=\"c.html\"></map>' >page.html"
main=$MAIN

# file_dialog KEYS TITLE PATH: the dialog KEYS open, PATH typed, Return.
file_dialog() {
    local dialog
    keys "$main" "$1"
    wait_window "$RU_PID" "$main"
    dialog=$WIN
    expect_eq "$(title_of "$dialog")" "$2" "title of the window $1 opened"
    type_text "$dialog" "$3"
    keys "$dialog" Return
    wait_window_gone "$dialog" || fail "the '$2' dialog stayed open after Return"
}

file_dialog ctrl+i "Import Image Map" "$RU_DIR/page.html"
wait_window "$RU_PID" "$main"
box=$WIN
expect_eq "$(title_of "$box")" hotspot-studio "title of the box after the import"
keys "$box" Return
wait_window_gone "$box" || fail "the box after the import stayed open after Return"
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp*"* ]]' ||
    fail "the import changed nothing: the main window is called '$(title_of "$main")'"

keys "$main" ctrl+z
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp -"* ]]' ||
    fail "Ctrl+Z did not take the import back: the main window is called '$(title_of "$main")'"
keys "$main" ctrl+shift+z
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp*"* ]]' ||
    fail "Ctrl+Shift+Z did not bring the import again: the main window is called '$(title_of "$main")'"

keys "$main" ctrl+s
# The circle came in as a circle: the save asks before a record holds it
# as a polygon.
wait_window "$RU_PID" "$main"
question=$WIN
expect_eq "$(title_of "$question")" hotspot-studio "title of the question before a record loses the circle"
keys "$question" alt+s
wait_window_gone "$question" || fail "Alt+S did not answer the question"
poll 5 eval '[ "$(stat -c %s "$RU_DIR/IMAGLINK.DAT" 2>/dev/null)" = 272 ]' ||
    fail "after Ctrl+S IMAGLINK.DAT holds $(stat -c %s "$RU_DIR/IMAGLINK.DAT" 2>/dev/null || echo no) bytes, not one record"
read -r left top right bottom <<<"$(le_ints "$RU_DIR/IMAGLINK.DAT" 256 4)"
expect_eq "$left,$top,$right,$bottom" "10,10,60,40" "the imported rectangle as saved"
[ -s "$RU_DIR/POLYHOTS.DAT" ] || fail "after Ctrl+S there is no POLYHOTS.DAT for the circle"
grep -q c.html "$RU_DIR/POLYHOTS.DAT" || fail "POLYHOTS.DAT does not hold the circle's link"

file_dialog ctrl+e "Export Hotspots" "$RU_DIR/out.json"
poll 5 test -s "$RU_DIR/out.json" || fail "Ctrl+E wrote no out.json"
grep -q '"a.html"' "$RU_DIR/out.json" && grep -q '"c.html"' "$RU_DIR/out.json" ||
    fail "out.json does not hold both links: $(head -c 300 "$RU_DIR/out.json")"

keys "$main" ctrl+q
expect_clean_exit
note "hotspot-studio: an image map imported, undone, redone, saved and exported through the real dialogs"
