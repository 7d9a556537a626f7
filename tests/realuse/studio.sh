#!/usr/bin/env bash
# hotspot-studio as a user meets it: File > Open through the real file
# dialog (Ctrl+O), the rectangle tool (R), a drag on the picture, its link
# typed after F2 (the letters of the tools' own keys among it), Ctrl+S,
# Ctrl+Q. The data file then holds one rectangle record of the picture, as
# large as the drag at 100 %, with the link as typed, and the program ends
# with status 0 without a question, since everything is saved.
#   studio.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_program hotspot-studio
wait_window "$RU_PID"
main=$WIN
picture=$RU_DIR/map.bmp

studio_open_picture "$main" "$picture"

studio_drag_rectangle "$main" map.bmp 60 40
keys "$main" F2
type_text "$main" "Spot Test.html"
keys "$main" Return
keys "$main" ctrl+s
data=$RU_DIR/IMAGLINK.DAT
poll 5 eval '[ "$(stat -c %s "$data" 2>/dev/null)" = 272 ]' ||
    fail "after Ctrl+S $data holds $(stat -c %s "$data" 2>/dev/null || echo no) bytes, not one 272-byte record"
expect_eq "$(c_text "$data" 0 128)" map.bmp "picture name of the saved record"
expect_eq "$(c_text "$data" 128 128)" "Spot Test.html" "link text of the saved record"
read -r left top right bottom <<<"$(le_ints "$data" 256 4)"
expect_eq "$((right - left)) x $((bottom - top))" "60 x 40" "size of the saved rectangle ($left,$top)-($right,$bottom)"

keys "$main" ctrl+q
expect_clean_exit
note "hotspot-studio: a dragged rectangle saved and the program ended cleanly"
