#!/usr/bin/env bash
# morvist with a 24-bit "hibisc2.bmp", which has no colour table: first the
# application's message box (caption "morvist", the program's name) with
# the keyboard focus, alone on the screen; Return dismisses it; then the
# dialog, still running, shows the first picture (a built-in picture of
# several colours, not the plain dialog background); eight key presses run
# the dissolve to its end, where the new picture shows from the client
# area's top left corner in its own colours.
#   morvist_24bit.sh BUILD_DIR wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
wm=$2

start_display $([ "$wm" = wm ] && echo --wm)
start_program morvist "\"$RU_TOOLS/bmpmake\" hibisc2.bmp 320 240 24"
dismiss_startup_box morvist
main=$MAIN
geometry "$main"
w=$GW h=$GH

# At least four colours, none covering more than 60 per cent: a picture,
# not one plain colour with a few pixels of something else.
_first_picture() {
    colours "$main" 0 0 "$w" "$h"
    local n top
    n=$(wc -l <<<"$COLOURS")
    read -r _ top <<<"$(head -n 1 <<<"$COLOURS")"
    [ "$n" -ge 4 ] && [ $((top * 100)) -lt $((w * h * 60)) ]
}
poll "$RU_POLL_TIMEOUT" _first_picture ||
    fail "the dialog's ${w}x$h client area shows no picture; its colours: $(head -n 4 <<<"$COLOURS" | tr '\n' ' ')"
expect_running "$RU_PID" "after Return dismissed the message box"

keys "$main" space space space space space space space space
show_w=$((320 < w ? 320 : w)) show_h=$((240 < h ? 240 : h))
expect_shows_bmp "$main" 0 0 "$show_w" "$show_h" "$RU_DIR/hibisc2.bmp"
expect_running "$RU_PID" "after the dissolve"
expect_no_abort
note "morvist: a 24-bit picture gives the palette message, then the first picture and the dissolve"
