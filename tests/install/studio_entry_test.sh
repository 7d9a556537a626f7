#!/usr/bin/env bash
# studio_entry_test.sh BUILD: hotspot-studio's installed desktop entry as a
# desktop uses it. GIO, the desktop's own library, lists it for every media
# type the studio opens, and `gio launch` with a picture (its path with
# blanks, as a file manager passes it) starts the installed studio through
# the start wrapper, in a folder of the user's data folder, on that picture:
# its window names it.
source "$(dirname "$0")/../realuse/lib.sh"
realuse_init "$1"
command -v gio >/dev/null || fail "gio is not installed (scripts/packages.sh lists it)"

prefix="$RU_TMP/install root"
cmake --install "$RU_BUILD" --prefix "$prefix" >"$RU_TMP/install.log" 2>&1 || fail "install: $(tail -n 5 "$RU_TMP/install.log")"
entry=$prefix/share/applications/hotspot-studio.desktop
[ -f "$entry" ] || fail "no $entry"
# GLib hands a file on even to an Exec without a field code for it; other
# desktops do not.
grep -q '^Exec=.* %[fF]$' "$entry" || fail "the entry's Exec takes no file: $(grep '^Exec=' "$entry")"
export HOME=$RU_TMP/home XDG_DATA_HOME=$RU_TMP/data XDG_CONFIG_HOME=$RU_TMP/config XDG_RUNTIME_DIR=$RU_TMP/runtime
# The system's folder too, for its database of media types.
export XDG_DATA_DIRS=$prefix/share:/usr/share
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# What desktop-file-utils' trigger does for an installed package's entries:
# GIO looks a media type up in the cache it makes.
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"
for type in image/bmp image/png image/jpeg image/gif image/webp text/html; do
    gio mime "$type" >"$RU_TMP/mime" 2>&1 || true
    # The registered ones follow their heading, one a line, indented.
    sed -n '/^Registered applications:/,/^[^ \t]/p' "$RU_TMP/mime" | grep -qx '[[:space:]]*hotspot-studio.desktop' ||
        fail "GIO does not offer hotspot-studio for $type: $(cat "$RU_TMP/mime")"
done

start_display
pictures="$RU_TMP/my pictures"
mkdir -p "$pictures"
cp "$RU_BUILD/demo/hotspot-studio/map.bmp" "$pictures/harbour map.bmp"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER
(cd "$RU_TMP" && exec setsid gio launch "$entry" "$pictures/harbour map.bmp" >"$RU_TMP/gio.log" 2>&1)
studio_window() { xdotool search --onlyvisible --name '^harbour map\.bmp' 2>/dev/null | head -n 1; }
poll "$RU_POLL_TIMEOUT" eval '[ -n "$(studio_window)" ]' ||
    fail "no studio window on the picture: $(cat "$RU_TMP/gio.log"); windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
window=$(studio_window)
pid=$(xdotool getwindowpid "$window") || fail "the studio's window names no process"
RU_PIDS+=("$pid")
expect_eq "$(readlink "/proc/$pid/exe")" "$prefix/bin/hotspot-studio" "the program the entry started"
# The start wrapper chose its folder: one of the user's data folder's.
case $(readlink "/proc/$pid/cwd") in
    "$XDG_DATA_HOME"/multimedia-suite/?*) ;;
    *) fail "the studio runs in $(readlink "/proc/$pid/cwd"), not in a folder the start wrapper gives it" ;;
esac
expect_eq "$(tr '\0' '\n' <"/proc/$pid/cmdline" | tail -n +2)" "$pictures/harbour map.bmp" "the file it was given"
note "hotspot-studio's entry opened the picture given to it"
