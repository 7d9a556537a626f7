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

# The picture is centred in the canvas at the left; its middle is well
# inside any window the studio opens with.
geometry "$main"
x0=$((GW * 3 / 8 - 30)) y0=$((GH / 2 - 20))
keys "$main" r
drag "$main" "$x0" "$y0" $((x0 + 60)) $((y0 + 40))
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp*"* ]]' ||
    fail "the drag changed nothing: the main window is called '$(title_of "$main")'"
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
