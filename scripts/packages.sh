# Installs the Debian packages the suite needs, when some are missing.
# Sourced by ./run and ./test.

SUITE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libx11-dev libfontconfig-dev qt6-qpa-plugins
  qt6-image-formats-plugins
  libgumbo-dev
  chromium
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation
  desktop-file-utils
  xvfb xdotool openbox x11-utils
  # bench_first_pixels watches a window's first drawing through X Damage.
  libxdamage-dev libxext-dev
  # The Debian package and its checks: dpkg-dev's dpkg-shlibdeps finds its
  # Depends, lintian judges it, appstream validates its metadata, file tells
  # stripped binaries, man-db renders and indexes the manual pages, and gio
  # (libglib2.0-bin) starts a desktop entry as a desktop does.
  dpkg-dev lintian appstream file man-db libglib2.0-bin
)

suite_missing_packages() {
  local missing=()
  for p in "${SUITE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

suite_install_packages() {
  local missing
  missing=$(suite_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing Debian packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      sudo="sudo -n"
    elif command -v sudo >/dev/null && [ -t 0 ]; then
      sudo="sudo"
    else
      echo "These Debian packages are missing: $missing" >&2
      echo "Install them as root (apt-get install $missing), or give this user sudo, then try again." >&2
      return 1
    fi
  fi
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}
