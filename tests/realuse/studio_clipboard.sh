#!/usr/bin/env bash
# hotspot-studio's clipboard from one studio to another on the same X
# server: a rectangle drawn in the first, its link typed, Ctrl+S, Ctrl+C;
# a second studio process, started afterwards in a folder of its own, takes
# it with Ctrl+V, and Ctrl+S writes it there: one record with the link and
# the size, ten picture pixels down and right of the first's. A second
# Ctrl+V lands ten more on, and both studios end without a question.
#   studio_clipboard.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)

# read_record FILE N: sets LINK, X, Y, W, H from record N of FILE.
read_record() {
    LINK=$(c_text "$1" $(($2 * 272 + 128)) 128)
    local right bottom
    read -r X Y right bottom <<<"$(le_ints "$1" $(($2 * 272 + 256)) 4)"
    W=$((right - X)) H=$((bottom - Y))
}
# save MAIN FILE: Ctrl+S, until FILE changes.
save() {
    local file=$2 before
    before=$(md5sum "$file" 2>/dev/null)
    keys "$1" ctrl+s
    poll 5 eval '[ "$(md5sum "$file" 2>/dev/null)" != "$before" ]' || fail "Ctrl+S did not write $file"
}

start_studio_on map.bmp
first=$MAIN first_pid=$RU_PID
first_data=$RU_DIR/IMAGLINK.DAT
studio_drag_rectangle "$first" map.bmp 60 40
keys "$first" F2
type_text "$first" "copied.html"
keys "$first" Return
save "$first" "$first_data"
read_record "$first_data" 0
x=$X y=$Y
expect_eq "$LINK" copied.html "link of the first studio's record"
keys "$first" ctrl+c

start_studio_on map.bmp
second=$MAIN
second_data=$RU_DIR/IMAGLINK.DAT
expect_ne "$second_data" "$first_data" "the second studio's folder"
keys "$second" ctrl+v
poll 5 eval '[[ "$(title_of "$second")" == "map.bmp*"* ]]' ||
    fail "Ctrl+V in the second studio changed nothing: it is called '$(title_of "$second")'"
save "$second" "$second_data"
expect_eq "$(stat -c %s "$second_data")" 272 "size of the second studio's file (one record)"
read_record "$second_data" 0
expect_eq "$LINK" copied.html "link of the pasted record"
expect_eq "$W x $H" "60 x 40" "size of the pasted rectangle"
expect_eq "$((X - x)),$((Y - y))" "10,10" "where the paste landed from the copied rectangle"

keys "$second" ctrl+v
save "$second" "$second_data"
expect_eq "$(stat -c %s "$second_data")" 544 "size of the second studio's file (two records)"
read_record "$second_data" 1
expect_eq "$LINK,$((X - x)),$((Y - y))" "copied.html,20,20" "the second paste, a step further on"

keys "$second" ctrl+q
expect_clean_exit
keys "$first" ctrl+q
wait_exit "$first_pid"
expect_eq "$RU_STATUS" 0 "exit status of the first studio"
note "hotspot-studio: a hotspot copied in one studio was pasted and saved by another"
