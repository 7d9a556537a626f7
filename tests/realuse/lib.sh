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
# decides a race with another test, so a refused number just means the next.
start_display() {
    local with_wm=
    [ "${1:-}" = --wm ] && with_wm=1
    local n
    for n in $(seq 91 190); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$RU_TMP/xvfb.log" 2>&1 &
        RU_XVFB_PID=$!
        if poll 10 test -S "/tmp/.X11-unix/X$n" && alive "$RU_XVFB_PID"; then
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

# start_program NAME [SETUP]: the built NAME in a fresh copy of its demo
# folder, with a home and configuration folder of its own, in a session of
# its own. SETUP, when given, is run in the folder first (to change a file).
start_program() {
    local name=$1 setup=${2:-}
    local exe=$RU_BUILD/programs/$name
    [ -x "$exe" ] || fail "no built program $exe"
    RU_DIR=$RU_TMP/$name.$((${#RU_PIDS[@]} + 1))
    mkdir -p "$RU_DIR" "$RU_TMP/home" "$RU_TMP/config" "$RU_TMP/runtime"
    chmod 700 "$RU_TMP/runtime"
    cp -R "$RU_BUILD/demo/$name/." "$RU_DIR/" || fail "no demo folder for $name"
    if [ -n "$setup" ]; then (cd "$RU_DIR" && eval "$setup") || fail "setting up $name's folder failed"; fi
    RU_STDERR=$RU_DIR.stderr
    RU_STATUS=
    # A background job of a script is no group leader, so setsid makes the
    # session in place: $! is the program itself.
    (cd "$RU_DIR" && exec env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u WAYLAND_DISPLAY \
        HOME="$RU_TMP/home" XDG_CONFIG_HOME="$RU_TMP/config" XDG_RUNTIME_DIR="$RU_TMP/runtime" \
        QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" setsid "$exe" >"$RU_DIR.stdout" 2>"$RU_STDERR") &
    RU_PID=$!
    RU_PIDS+=("$RU_PID")
    poll 5 session_of_own "$RU_PID" || fail "$name did not start in a session of its own"
}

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
    alive "$pid" || fail "the program ended (status $(exit_status_of "$pid")) before a new window appeared"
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

exit_status_of() {
    local status=0
    wait "$1" 2>/dev/null || status=$?
    echo "$status"
}

# wait_exit [PID]: waits for the program to end and sets RU_STATUS.
wait_exit() {
    local pid=${1:-$RU_PID}
    poll "$RU_POLL_TIMEOUT" eval '! alive '"$pid" ||
        fail "the program is still running ${RU_POLL_TIMEOUT}s after it was told to end"
    RU_STATUS=$(exit_status_of "$pid")
}

# The checks below print what was expected and what was seen.
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
expect_ne() { [ "$1" != "$2" ] || fail "$3: expected anything but '$2'"; }
expect_true() {
    local what=$1
    shift
    "$@" || fail "$what"
}

expect_running() { alive "${1:-$RU_PID}" || fail "$2: the program ended (status $(exit_status_of "${1:-$RU_PID}"))"; }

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
