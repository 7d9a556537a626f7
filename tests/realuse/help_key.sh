#!/usr/bin/env bash
# F1 in a dialog program, pressed as a user presses it: the desktop's opener
# (a stand-in xdg-open first on the path) is started once, with the page the
# build made for that program; no message box comes and the program runs
# on until Esc ends it. zephanel has the focus on its Forward button when F1
# comes, the others on the dialog itself.
#   help_key.sh BUILD_DIR PROGRAM wm|nowm
source "$(dirname "$0")/lib.sh"
realuse_init "$1"
program=$2 wm=$3

opener=$RU_TMP/opener
opened=$RU_TMP/opened
mkdir -p "$opener"
cat >"$opener/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$opened"
EOF
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"

start_display $([ "$wm" = wm ] && echo --wm)
start_program "$program"
wait_window "$RU_PID"
main=$WIN
expect_eq "$(title_of "$main")" "$program" "title of the dialog"
wait_focus "$main" || fail "the dialog does not have the keyboard focus; it is on $(focus_name)"
keys "$main" F1

poll "$RU_POLL_TIMEOUT" test -s "$opened" || fail "F1 started no opener"
no_new_window 1 "$main" || fail "a window came up after F1: '$(title_of "$WIN")'"
page=$(cd "$RU_BUILD" && pwd -P)/help/$program.html
expect_eq "$(cat "$opened")" "file://$page" "what the opener was asked to open, and how often"
[ -s "$page" ] || fail "the build made no page $page"
grep -q "<title>$program help</title>" "$page" || fail "$page is not the help of $program"
expect_running "$RU_PID" "after F1"

keys "$main" Escape
expect_clean_exit
note "$program: F1 asked the opener for $page"
