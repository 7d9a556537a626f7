#!/usr/bin/env bash
# The "Enter Link Text" dialog opening with a text already in its field, as
# it does for a saved hotspot loaded again: the field has the focus with the
# whole text selected, so what the user types replaces it; the same holds
# when the field gets the focus back by Tab or Shift+Tab (label, field, OK,
# Cancel: the label is no stop, three presses go round).
# - A hotspot saved as "first link", loaded with Edit > Edit Hotspots, saved
#   again with "far" typed at once: its record holds "far".
# - Loaded again, End (nothing selected), Tab three times, "near": "near".
# - Loaded again, End, Shift+Tab three times, "west": "west".
# The record keeps its slot: the data file holds one record throughout.
#   link_text_preset.sh BUILD_DIR quorlin2|quorlin4 wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
program=$2 wm=$3

case $program in
    quorlin2) data=IMAGLINK.DAT record=272 list_title="Select Link to Edit" edit_item=h ;;
    # quorlin4's item has no mnemonic; the menu opens on it, the only one.
    quorlin4) data=POLYHOTS.DAT record=1060 list_title="Edit Hotspot" edit_item=Return ;;
    *) fail "no link-dialog case for $program" ;;
esac

# load_saved: Edit > Edit Hotspots, the first line, Return.
load_saved() {
    local dlg
    choose "$main" e "$edit_item"
    wait_window "$RU_PID" "$main"
    dlg=$WIN
    expect_eq "$(title_of "$dlg")" "$list_title" "title of the window Edit > Edit Hotspots opened"
    keys "$dlg" Down Return
    wait_window_gone "$dlg" || fail "Return did not close the list dialog"
}

link_text() { c_text "$file" 128 128; }

# expect_saved BEFORE WANT WHAT: once the record's link text is no longer
# BEFORE, it is WANT, in the one record of the picture.
expect_saved() {
    local before=$1 want=$2 what=$3
    poll "$RU_POLL_TIMEOUT" eval '[ "$(link_text)" != "$before" ]' ||
        fail "$what: the record still holds '$before'"
    expect_eq "$(link_text)" "$want" "$what: link text of the record"
    expect_eq "$(stat -c %s "$file")" "$record" "$what: size of $data"
    expect_eq "$(c_text "$file" 0 128)" map.bmp "$what: picture name of the record"
}

# save_loaded BEFORE TEXT WHAT [KEYS...]: the loaded hotspot saved again, KEYS
# pressed in the dialog before TEXT is typed; the record must then hold TEXT.
save_loaded() {
    local before=$1 text=$2 what=$3
    shift 3
    load_saved
    open_link_dialog "$main"
    [ $# -gt 0 ] && keys "$DLG" "$@"
    type_text "$DLG" "$text"
    keys "$DLG" Return
    wait_window_gone "$DLG" || fail "$what: Return did not close the link text dialog"
    expect_saved "$before" "$text" "$what"
}

start_display $([ "$wm" = wm ] && echo --wm)
start_program "$program"
wait_window "$RU_PID"
main=$WIN
open_picture "$main" "$RU_DIR/map.bmp"
file=$RU_DIR/$data

mark_hotspot "$program" "$main" 40 60
open_link_dialog "$main"
type_text "$DLG" "first link"
keys "$DLG" Return
wait_window_gone "$DLG" || fail "Return did not close the link text dialog"
expect_saved "" "first link" "first save"

save_loaded "first link" far "typed at once"
save_loaded far near "after End and Tab, Tab, Tab" End Tab Tab Tab
save_loaded near west "after End and Shift+Tab three times" End shift+Tab shift+Tab shift+Tab
expect_running "$RU_PID" "at the end"
expect_no_abort
note "$program: a preset link text is selected when the field gets the focus, at the start and by Tab"
