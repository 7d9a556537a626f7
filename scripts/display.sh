# Whether a window can open here. ./run asks before it builds, since without a
# display Qt's only answer is an abort. Sourced by ./run.

# Prints one line naming what is missing, or nothing when a display answers or
# QT_QPA_PLATFORM names a platform that needs none (offscreen, vnc, ...).
suite_display_problem() {
  local platform=${QT_QPA_PLATFORM:-} missing=()
  case $platform in
    '' | *xcb* | *wayland*) ;;
    *) return 0 ;;
  esac
  if [ -z "$platform" ] || [[ $platform == *xcb* ]]; then
    if [ -z "${DISPLAY:-}" ]; then
      missing+=("no X11 display (DISPLAY is not set)")
    elif ! suite_x11_answers; then
      missing+=("no X11 display (cannot open DISPLAY=$DISPLAY)")
    else
      return 0
    fi
  fi
  if [ -z "$platform" ] || [[ $platform == *wayland* ]]; then
    local socket=${WAYLAND_DISPLAY:-}
    [ -n "$socket" ] && [ "${socket#/}" = "$socket" ] && socket=${XDG_RUNTIME_DIR:-/nonexistent}/$socket
    if [ -z "${WAYLAND_DISPLAY:-}" ]; then
      missing+=("no Wayland display (WAYLAND_DISPLAY is not set)")
    elif [ ! -S "$socket" ]; then
      missing+=("no Wayland display (no socket $socket)")
    elif ! suite_qt_has_wayland; then
      missing+=("no Wayland support in Qt (the package qt6-wayland)")
    else
      return 0
    fi
  fi
  local IFS=';'
  local text="${missing[*]}"
  echo "Cannot open a window: ${text//;/ and }."
}

# The cheapest client that opens the display; without one, the program's own
# start will tell.
suite_x11_answers() {
  local probe
  for probe in xdpyinfo "xprop -root"; do
    if command -v "${probe%% *}" >/dev/null; then
      timeout 5 $probe >/dev/null 2>&1
      return
    fi
  done
  return 0
}

suite_qt_has_wayland() {
  local plugins
  plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null) || return 0
  compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null
}
