# Shared by the real-use tests: a private X server, the built programs
# started as a user would start them, input from outside the program, and
# checks that fail loudly. Sourced by each test script:
#   source lib.sh; realuse_init BUILD_DIR; start_display [--wm]; start_program NAME
# Everything started here ends with the script (the EXIT trap).

RU_BUILD=
RU_TOOLS=
RU_TMP=
RU_XVFB_PID=
RU_WM_PID=
RU_PIDS=()
RU_PID=       # the program most recently started
RU_DIR=       # its folder, a fresh copy of its demo folder
RU_STDERR=    # its standard error
RU_STATUS=    # its exit status, once wait_exit has seen it end
RU_POLL_TIMEOUT=${RU_POLL_TIMEOUT:-15}

# Text a C library writes when it aborts on a damaged heap or a failed check.
RU_ABORT_PATTERN='malloc|double free|free\(\)|corrupted|Aborted|Segmentation fault|core dumped|terminate called|stack smashing'

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$RU_STDERR" ] && [ -s "$RU_STDERR" ]; then
        echo "--- standard error of the program (last lines):" >&2
        tail -n 20 "$RU_STDERR" >&2
    fi
    exit 1
}

note() { echo "# $*"; }

realuse_init() {
    [ $# -ge 1 ] || fail "usage: $0 BUILD_DIR ..."
    RU_BUILD=$(cd "$1" && pwd) || fail "no build folder $1"
    RU_TOOLS=$RU_BUILD/tests/realuse
    for tool in Xvfb xdotool xprop; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/packages.sh lists it)"
    done
    [ -x "$RU_TOOLS/xprobe" ] || fail "no $RU_TOOLS/xprobe: build the tests first"
    RU_TMP=$(mktemp -d "${TMPDIR:-/tmp}/realuse.XXXXXX") || fail "no temporary folder"
    trap realuse_cleanup EXIT
    trap 'exit 130' INT TERM
}

alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

stop_group() {
    local pid=$1
    alive "$pid" || return 0
    kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 20); do alive "$pid" || return 0; sleep 0.05; done
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
}

realuse_cleanup() {
    local pid
    for pid in "${RU_PIDS[@]}"; do stop_group "$pid"; done
    [ -n "$RU_WM_PID" ] && stop_group "$RU_WM_PID"
    [ -n "$RU_XVFB_PID" ] && stop_group "$RU_XVFB_PID"
    if [ -n "${RU_KEEP:-}" ]; then
        echo "# kept $RU_TMP" >&2
    elif [ -n "$RU_TMP" ]; then
        rm -rf "$RU_TMP"
    fi
}

# poll SECONDS COMMAND...: true as soon as COMMAND is, false after SECONDS.
poll() {
    local limit=$1 start
    shift
    start=$(date +%s.%N)
    while :; do
        "$@" && return 0
        awk -v s="$start" -v l="$limit" -v n="$(date +%s.%N)" 'BEGIN { exit !(n - s > l) }' && return 1
        sleep 0.05
    done
}

# A private X server on a display number nobody holds; Xvfb's own lock file
# decides a race with another test, so a lost number just means the next.
start_display() {
    local with_wm=
    [ "${1:-}" = --wm ] && with_wm=1
    local n
    for n in $(seq 91 190); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$RU_TMP/xvfb.log" 2>&1 &
        RU_XVFB_PID=$!
        # The socket may be another test's server that won the number while
        # ours is still on its way out: the lock file names the winner.
        if poll 10 test -S "/tmp/.X11-unix/X$n" && alive "$RU_XVFB_PID" &&
            [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$RU_XVFB_PID" ]; then
            export DISPLAY=":$n"
            break
        fi
        stop_group "$RU_XVFB_PID"
        RU_XVFB_PID=
    done
    [ -n "$RU_XVFB_PID" ] || fail "no X server could be started: $(tail -n 3 "$RU_TMP/xvfb.log" 2>/dev/null)"
    poll 10 eval 'xprop -root >/dev/null 2>&1' || fail "X server on $DISPLAY does not answer"
    if [ -n "$with_wm" ]; then
        command -v openbox >/dev/null || fail "openbox is not installed (scripts/packages.sh lists it)"
        HOME=$RU_TMP XDG_CONFIG_HOME=$RU_TMP/wm-config setsid openbox --sm-disable >"$RU_TMP/wm.log" 2>&1 &
        RU_WM_PID=$!
        poll 10 wm_running || fail "openbox did not start: $(tail -n 3 "$RU_TMP/wm.log")"
    fi
    note "display $DISPLAY${with_wm:+ with openbox}"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_program NAME [SETUP [ARG...]]: the built NAME in a fresh copy of
# its demo folder, with a home and configuration folder of its own, in a
# session of its own. SETUP, when given, is run in the folder first (to
# change a file); the ARGs are the program's command line.
start_program() {
    local name=$1 setup=${2:-}
    shift $(($# < 2 ? $# : 2))
    local exe=$RU_BUILD/programs/$name
    [ -x "$exe" ] || fail "no built program $exe"
    RU_DIR=$RU_TMP/$name.$((${#RU_PIDS[@]} + 1))
    mkdir -p "$RU_DIR" "$RU_TMP/home" "$RU_TMP/config" "$RU_TMP/runtime"
    chmod 700 "$RU_TMP/runtime"
    cp -R "$RU_BUILD/demo/$name/." "$RU_DIR/" || fail "no demo folder for $name"
    # Each test starts from pictures without hotspots and makes its own.
    rm -f "$RU_DIR/IMAGLINK.DAT" "$RU_DIR/POLYHOTS.DAT"
    if [ -n "$setup" ]; then (cd "$RU_DIR" && eval "$setup") || fail "setting up $name's folder failed"; fi
    RU_STDERR=$RU_DIR.stderr
    RU_STATUS=
    # A background job of a script is no group leader, so setsid makes the
    # session in place: $! is the program itself.
    (cd "$RU_DIR" && exec env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u WAYLAND_DISPLAY \
        HOME="$RU_TMP/home" XDG_CONFIG_HOME="$RU_TMP/config" XDG_RUNTIME_DIR="$RU_TMP/runtime" \
        QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" setsid "$exe" "$@" >"$RU_DIR.stdout" 2>"$RU_STDERR") &
    RU_PID=$!
    RU_PIDS+=("$RU_PID")
    poll 5 session_of_own "$RU_PID" || fail "$name did not start in a session of its own"
}

# start_installed PREFIX NAME [ARG...]: the program installed under PREFIX,
# started as its desktop entry starts it (through multimedia-suite-start),
# with the user's data folder $RU_TMP/data. running_folder tells where it
# runs once its window is up (the wrapper changes folder first).
start_installed() {
    local prefix=$1 name=$2
    shift 2
    mkdir -p "$RU_TMP/home" "$RU_TMP/config" "$RU_TMP/runtime" "$RU_TMP/data"
    chmod 700 "$RU_TMP/runtime"
    RU_STDERR=$RU_TMP/$name.$((${#RU_PIDS[@]} + 1)).stderr
    RU_STATUS=
    (cd "$RU_TMP" && exec env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u WAYLAND_DISPLAY \
        HOME="$RU_TMP/home" XDG_CONFIG_HOME="$RU_TMP/config" XDG_RUNTIME_DIR="$RU_TMP/runtime" \
        XDG_DATA_HOME="$RU_TMP/data" QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" \
        setsid "$prefix/bin/multimedia-suite-start" "$name" "$@" >/dev/null 2>"$RU_STDERR") &
    RU_PID=$!
    RU_PIDS+=("$RU_PID")
    poll 5 session_of_own "$RU_PID" || fail "$name did not start in a session of its own"
}
running_folder() { RU_DIR=$(cd "/proc/$RU_PID/cwd" 2>/dev/null && pwd -P); }

session_of_own() {
    ! alive "$1" && return 0  # ended already; wait_exit reports that
    [ "$(ps -o sid= -p "$1" | tr -d ' ')" = "$1" ]
}

# Visible windows of a process, one id a line, in the order the X server has them.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort -n; }

count_windows() { windows_of "$1" | wc -l; }

_new_window() {
    local pid=$1 known=$2 w
    for w in $(windows_of "$pid"); do
        case " $known " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    return 1
}

# wait_window PID [KNOWN_IDS]: sets WIN to the first visible window of PID
# not in KNOWN_IDS (space separated) as soon as one appears; fails after the
# limit. (Helpers that can fail set variables rather than print: a failure
# inside $(...) would end only the subshell.)
wait_window() {
    local pid=$1 known=${2:-}
    WIN=
    poll "$RU_POLL_TIMEOUT" _new_window "$pid" "$known" >/dev/null && WIN=$(_new_window "$pid" "$known")
    [ -n "$WIN" ] && return 0
    alive "$pid" || { exit_status "$pid"; fail "the program ended (status $RU_EXIT) before a new window appeared"; }
    fail "no new visible window of process $pid within ${RU_POLL_TIMEOUT}s (windows: $(windows_of "$pid" | tr '\n' ' '))"
}

# wait_window_gone WID: true once WID is no longer a visible window of the program.
wait_window_gone() { poll "$RU_POLL_TIMEOUT" window_gone "$1"; }
window_gone() { ! windows_of "$RU_PID" | grep -qx "$1"; }

title_of() { xdotool getwindowname "$1" 2>/dev/null; }

# geometry WID: sets GX GY GW GH to the root position and size of the
# window's own area.
geometry() {
    local g
    g=$("$RU_TOOLS/xprobe" geometry "$1") || fail "no geometry of window $1"
    read -r GX GY GW GH <<<"$g"
}

# pixel WID X Y: sets PIX to RRGGBB.
pixel() { PIX=$("$RU_TOOLS/xprobe" pixel "$@") || fail "cannot read pixel $2,$3 of window $1"; }
# colours WID X Y W H: sets COLOURS to "RRGGBB COUNT" lines, most frequent first.
colours() { COLOURS=$("$RU_TOOLS/xprobe" colours "$@") || fail "cannot read the colours of window $1"; }
grab() { "$RU_TOOLS/xprobe" grab "$@" || fail "cannot grab window $1"; }
cover() { "$RU_TOOLS/xprobe" cover "$@" || fail "cannot cover $*"; }

# Input goes through the X server as from a keyboard and mouse (XTEST), not
# as sent events, which programs may treat differently.
focus() { xdotool windowfocus --sync "$1" || fail "cannot focus window $1"; }
keys() {
    local w=$1
    shift
    focus "$w"
    xdotool key --clearmodifiers --delay 60 "$@" || fail "xdotool key $* failed"
}
type_text() {
    focus "$1"
    xdotool type --clearmodifiers --delay 20 "$2" || fail "xdotool type failed"
}
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "click at $2,$3 failed"; }
drag() {
    local w=$1 x0=$2 y0=$3 x1=$4 y1=$5
    xdotool mousemove --window "$w" "$x0" "$y0" mousedown 1 || fail "mouse down failed"
    xdotool mousemove --window "$w" $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) || fail "mouse move failed"
    xdotool mousemove --window "$w" "$x1" "$y1" mouseup 1 || fail "mouse up failed"
}

# open_picture MAIN_WID PATH: File > Open Picture, the path typed into the
# real file dialog, Return; waits until the main window's title names it.
open_picture() {
    local main=$1 path=$2 menu dialog
    keys "$main" alt+f
    wait_window "$RU_PID" "$main"
    menu=$WIN
    # The popup holds the keyboard, so the key needs no focus of its own.
    xdotool key o
    wait_window_gone "$menu" || fail "the File menu stayed open after O"
    wait_window "$RU_PID" "$main"
    dialog=$WIN
    expect_eq "$(title_of "$dialog")" Open "title of the window that File > Open Picture opened"
    type_text "$dialog" "$path"
    keys "$dialog" Return
    wait_window_gone "$dialog" || fail "the file dialog stayed open after Return"
    poll 5 eval '[[ "$(title_of "$main")" == "${path##*/}"* ]]' ||
        fail "the picture did not open: the main window is called '$(title_of "$main")'"
}

# studio_open_picture MAIN_WID PATH: hotspot-studio's Ctrl+O, the path typed
# into the real file dialog, Return; waits until the title names it.
studio_open_picture() {
    local main=$1 path=$2 dialog
    keys "$main" ctrl+o
    wait_window "$RU_PID" "$main"
    dialog=$WIN
    expect_eq "$(title_of "$dialog")" "Open Picture or Page" "title of the window Ctrl+O opened"
    type_text "$dialog" "$path"
    keys "$dialog" Return
    wait_window_gone "$dialog" || fail "the file dialog stayed open after Return"
    poll 5 eval '[[ "$(title_of "$main")" == "${path##*/}"* ]]' ||
        fail "the picture did not open: the main window is called '$(title_of "$main")'"
}

# start_studio_on PICTURE [SETUP]: hotspot-studio started (SETUP as for
# start_program), PICTURE of its folder opened through Ctrl+O; sets MAIN.
start_studio_on() {
    start_program hotspot-studio "${2:-}"
    wait_window "$RU_PID"
    MAIN=$WIN
    studio_open_picture "$MAIN" "$RU_DIR/$1"
}

# studio_drag_rectangle MAIN PICTURE W H: the rectangle tool (R) and a drag
# of W x H screen pixels on the picture, after which the title must be
# PICTURE marked changed. The picture is centred in the canvas at the left;
# the drag starts well inside any window the studio opens with.
studio_drag_rectangle() {
    local main=$1 picture=$2 x0 y0
    geometry "$main"
    x0=$((GW * 3 / 8 - 30)) y0=$((GH / 2 - 20))
    keys "$main" r
    drag "$main" "$x0" "$y0" $((x0 + $3)) $((y0 + $4))
    poll 5 eval '[[ "$(title_of "$main")" == "$picture*"* ]]' ||
        fail "the drag changed nothing: the main window is called '$(title_of "$main")'"
}

# exit_status PID: sets RU_EXIT to the status of a program that has ended.
# Only this shell can wait for its child: inside $(...) a child that has not
# been reaped yet is no child of the subshell, and bash answers -1.
exit_status() {
    RU_EXIT=0
    wait "$1" 2>/dev/null || RU_EXIT=$?
}

# wait_exit [PID]: waits for the program to end and sets RU_STATUS.
wait_exit() {
    local pid=${1:-$RU_PID}
    poll "$RU_POLL_TIMEOUT" eval '! alive '"$pid" ||
        fail "the program is still running ${RU_POLL_TIMEOUT}s after it was told to end"
    exit_status "$pid"
    RU_STATUS=$RU_EXIT
}

# The checks below print what was expected and what was seen.
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
expect_ne() { [ "$1" != "$2" ] || fail "$3: expected anything but '$2'"; }
expect_true() {
    local what=$1
    shift
    "$@" || fail "$what"
}

expect_running() {
    alive "${1:-$RU_PID}" && return 0
    exit_status "${1:-$RU_PID}"
    fail "$2: the program ended (status $RU_EXIT)"
}

expect_no_abort() {
    if grep -Eq "$RU_ABORT_PATTERN" "$RU_STDERR"; then
        fail "the C library reported a fault: $(grep -Em1 "$RU_ABORT_PATTERN" "$RU_STDERR")"
    fi
}

# expect_clean_exit: ended with status 0 and no abort text, as a user's
# Exit must end.
expect_clean_exit() {
    wait_exit
    expect_no_abort
    local signal=
    [ "$RU_STATUS" -gt 128 ] && signal=" (signal $((RU_STATUS - 128)))"
    expect_eq "$RU_STATUS" 0 "exit status$signal"
}

# inside OUTER_WID INNER_WID: true when the inner window lies within the
# outer one's area on the screen.
inside() {
    local ox oy ow oh
    geometry "$1"
    ox=$GX oy=$GY ow=$GW oh=$GH
    geometry "$2"
    [ "$GX" -ge "$ox" ] && [ "$GY" -ge "$oy" ] && [ $((GX + GW)) -le $((ox + ow)) ] &&
        [ $((GY + GH)) -le $((oy + oh)) ]
}

# choose MAIN_WID MENU_KEY ITEM_KEY: a menu command by its mnemonics, as a
# user types it (Alt+letter opens the menu, the item's letter chooses it).
choose() {
    local main=$1 menu_key=$2 item_key=$3 menu
    keys "$main" "alt+$menu_key"
    wait_window "$RU_PID" "$main"
    menu=$WIN
    # The popup holds the keyboard, so the key needs no focus of its own.
    xdotool key "$item_key" || fail "xdotool key $item_key failed"
    wait_window_gone "$menu" || fail "the menu of Alt+$menu_key stayed open after $item_key"
}

# wait_focus WID: true once the keyboard focus is on WID, the way a user's
# typing would reach it without clicking first.
wait_focus() { poll "$RU_POLL_TIMEOUT" eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "'"$1"'" ]'; }
focus_name() {
    local w
    w=$(xdotool getwindowfocus 2>/dev/null) && echo "$w '$(title_of "$w")'"
}

# no_new_window SECONDS KNOWN_IDS: true when no visible window of the program
# outside KNOWN_IDS shows up within SECONDS. (Showing that something does not
# happen needs a wait; it is the only kind of fixed wait here.)
no_new_window() { ! poll "$1" _new_window "$RU_PID" "$2" >/dev/null; }

# overlapping A_WID B_WID: true when the two windows share screen area.
overlapping() {
    local ax ay aw ah
    geometry "$1"
    ax=$GX ay=$GY aw=$GW ah=$GH
    geometry "$2"
    [ "$GX" -lt $((ax + aw)) ] && [ "$ax" -lt $((GX + GW)) ] && [ "$GY" -lt $((ay + ah)) ] &&
        [ "$ay" -lt $((GY + GH)) ]
}

# same_as WID X Y W H PPM: true when that area of the window shows exactly
# the pixels of an earlier grab of the same area; MISMATCH says where not.
same_as() {
    ppm_hex "$6" >"$RU_TMP/then.hex"
    _shows_hex "$RU_TMP/then.hex" "$1" "$2" "$3" "$4" "$5"
}

# ppm_hex PPM: the pixels of a grab, one RRGGBB a line.
ppm_hex() {
    # The header is three lines: P6, the size, 255.
    tail -n +4 "$1" | od -An -v -t x1 -w3 | tr -d ' ' | tr a-f A-F
}

# le_ints FILE OFFSET COUNT: COUNT little-endian signed 32-bit numbers.
le_ints() { od -An -v -t d4 -j "$2" -N $((4 * $3)) "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# c_text FILE OFFSET SIZE: the text of a field ended by a zero byte.
c_text() { head -c $(($2 + $3)) "$1" | tail -c "$3" | tr '\0' '\n' | head -n 1; }

# bmp_hex BMP SX SY W H: the W x H pixels of an uncompressed, bottom-up 8- or
# 24-bit BMP from SX,SY (rows counted from the top), one RRGGBB a line.
bmp_hex() {
    od -An -v -t u1 "$1" | awk -v sx="$2" -v sy="$3" -v w="$4" -v h="$5" '
        { for (i = 1; i <= NF; i++) b[n++] = $i + 0 }
        function le(at, size,   v, i) { v = 0; for (i = size - 1; i >= 0; i--) v = v * 256 + b[at + i]; return v }
        END {
            offset = le(10, 4); hsize = le(14, 4); bw = le(18, 4); bh = le(22, 4); bits = le(28, 2)
            if ((bits != 8 && bits != 24) || le(30, 4) != 0 || bh <= 0) { print "unreadable"; exit 2 }
            if (sx + w > bw || sy + h > bh) { print "outside"; exit 2 }
            row = int((bw * bits / 8 + 3) / 4) * 4
            for (y = sy; y < sy + h; y++) for (x = sx; x < sx + w; x++) {
                o = offset + (bh - 1 - y) * row + x * bits / 8
                if (bits == 8) o = 14 + hsize + 4 * b[o]
                printf "%02X%02X%02X\n", b[o + 2], b[o + 1], b[o]
            }
        }'
}

# grab_hex WID X Y W H: the pixels the window shows there, one RRGGBB a line.
grab_hex() {
    "$RU_TOOLS/xprobe" grab "$1" "$RU_TMP/hex.ppm" "$2" "$3" "$4" "$5" 2>/dev/null && ppm_hex "$RU_TMP/hex.ppm"
}

_shows_hex() {
    local want=$1 wid=$2 x=$3 y=$4 w=$5 h=$6 line
    grab_hex "$wid" "$x" "$y" "$w" "$h" >"$RU_TMP/got.hex" || { MISMATCH="no grab"; return 1; }
    cmp -s "$want" "$RU_TMP/got.hex" && return 0
    line=$(cmp "$want" "$RU_TMP/got.hex" 2>/dev/null | awk '{ print $NF }')
    [[ "$line" =~ ^[0-9]+$ ]] || line=1
    MISMATCH="$(paste -d ' ' "$want" "$RU_TMP/got.hex" | awk '$1 != $2' | wc -l) pixels differ, the first at $((x + (line - 1) % w)),$((y + (line - 1) / w)): expected $(sed -n "${line}p" "$want"), got $(sed -n "${line}p" "$RU_TMP/got.hex")"
    return 1
}

# shows_bmp WID X Y W H BMP [SX SY]: true once the window's area at X,Y of
# size W x H shows the picture's pixels from SX,SY (0,0 unless given);
# MISMATCH says where it differs.
shows_bmp() {
    local want=$RU_TMP/want.hex
    bmp_hex "$6" "${7:-0}" "${8:-0}" "$4" "$5" >"$want" || fail "cannot read ${6##*/} ($(head -n 1 "$want"))"
    poll "$RU_POLL_TIMEOUT" _shows_hex "$want" "$1" "$2" "$3" "$4" "$5"
}
expect_shows_bmp() {
    shows_bmp "$@" || fail "window $1 does not show ${6##*/}${7:+ from $7,$8} in its area $2,$3 ${4}x$5: $MISMATCH"
}

# Hotspot editors (quorlin2, quorlin4); both take PROGRAM and MAIN_WID.
# mark_hotspot PROGRAM MAIN_WID X Y: a hotspot whose top left corner is X,Y,
# 80 x 50 pixels (quorlin2: a dragged rectangle; quorlin4: Mode > Define,
# three clicks and a right click). Places are in main-window pixels; the
# view, and so the records, start below the menu bar.
mark_hotspot() {
    local program=$1 main=$2 x=$3 y=$4
    if [ "$program" = quorlin2 ]; then
        drag "$main" "$x" "$y" $((x + 80)) $((y + 50))
    else
        choose "$main" m d
        click_at "$main" "$x" "$y"
        click_at "$main" $((x + 80)) "$y"
        click_at "$main" $((x + 40)) $((y + 50))
        xdotool mousemove --window "$main" $((x + 40)) $((y + 50)) click 3 || fail "right click failed"
    fi
}

# open_link_dialog MAIN_WID: File > Save Hotspot; sets DLG to the dialog,
# which must have the keyboard focus.
open_link_dialog() {
    local main=$1
    choose "$main" f s
    wait_window "$RU_PID" "$main"
    DLG=$WIN
    expect_eq "$(title_of "$DLG")" "Enter Link Text" "title of the window that File > Save Hotspot opened"
    wait_focus "$DLG" || fail "the link text dialog does not have the keyboard focus; it is on $(focus_name)"
}

# dismiss_startup_box PROGRAM: a dialog program that could not use a file
# says so in the application's box before its dialog shows; Return takes it
# away. Sets MAIN to the dialog that follows.
dismiss_startup_box() {
    local program=$1 box
    wait_window "$RU_PID"
    box=$WIN
    expect_eq "$(title_of "$box")" "$program" "caption of the message box (the application's box carries the program's name)"
    expect_eq "$(count_windows "$RU_PID")" 1 "windows shown while the message box is up (the dialog comes after set-up)"
    wait_focus "$box" || fail "the message box does not have the keyboard focus; it is on $(focus_name)"
    xdotool key Return || fail "xdotool key Return failed"
    wait_window_gone "$box" || fail "Return did not dismiss the message box"
    wait_window "$RU_PID" "$box"
    MAIN=$WIN
    expect_eq "$(title_of "$MAIN")" "$program" "title of the dialog"
}
