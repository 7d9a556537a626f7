#!/usr/bin/env bash
# The installed hotspot tools share one folder: a rectangle saved in
# quorlin2, started as its desktop entry starts it, is among the hotspots
# hotspot-studio (started the same way) exports, beside the sample polygons
# of quorlin4's file.
#   shared_folder.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

prefix=$RU_TMP/prefix
cmake --install "$RU_BUILD" --prefix "$prefix" >"$RU_TMP/install.log" 2>&1 ||
    fail "the install failed: $(tail -n 3 "$RU_TMP/install.log")"
start_display $([ "$wm" = wm ] && echo --wm)

start_installed "$prefix" quorlin2
wait_window "$RU_PID"
main=$WIN
running_folder
shared=$RU_TMP/data/multimedia-suite/hotspots
expect_eq "$RU_DIR" "$(cd "$shared" && pwd -P)" "the folder quorlin2 runs in"
open_picture "$main" "$RU_DIR/map.bmp"
mark_hotspot quorlin2 "$main" 40 60
open_link_dialog "$main"
link="shared-$$.html"
xdotool type --delay 20 "$link" || fail "xdotool type failed"
keys "$DLG" Return
wait_window_gone "$DLG" || fail "Return did not close the link text dialog"
poll 5 grep -q "$link" "$shared/IMAGLINK.DAT" || fail "quorlin2 did not save into the shared folder"
choose "$main" f x
expect_clean_exit

start_installed "$prefix" hotspot-studio "$shared/map.bmp"
wait_window "$RU_PID"
main=$WIN
running_folder
expect_eq "$RU_DIR" "$(cd "$shared" && pwd -P)" "the folder hotspot-studio runs in"
poll 5 eval '[[ "$(title_of "$main")" == "map.bmp"* ]]' ||
    fail "the studio did not open map.bmp: its window is called '$(title_of "$main")'"
keys "$main" ctrl+e
wait_window "$RU_PID" "$main"
dialog=$WIN
expect_eq "$(title_of "$dialog")" "Export Hotspots" "title of the window Ctrl+E opened"
type_text "$dialog" "$RU_TMP/out.json"
keys "$dialog" Return
wait_window_gone "$dialog" || fail "the export dialog stayed open after Return"
poll 5 test -s "$RU_TMP/out.json" || fail "Ctrl+E wrote no out.json"
grep -q "\"$link\"" "$RU_TMP/out.json" || fail "the studio does not have quorlin2's rectangle: $(head -c 400 "$RU_TMP/out.json")"
grep -q '"east-island.html"' "$RU_TMP/out.json" ||
    fail "the studio does not have the polygons of the shared POLYHOTS.DAT: $(head -c 400 "$RU_TMP/out.json")"
keys "$main" ctrl+q
expect_clean_exit
note "quorlin2 and hotspot-studio, installed, work on one folder"
