#!/bin/sh
# command_line_test.sh VERSION EXPORT STUDIO LAUNCHER WRAPPER: the tools beside
# the eight programs answer --help and --version without a display, all with
# the suite's one version, and refuse what they do not know.
set -eu
version=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# No display of any kind: what needs a window would fail here.
quiet() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$root/out" 2>"$root/err"; }

for tool in "$@"; do
  name=${tool##*/}
  for option in --help -h; do
    if quiet "$tool" $option; then :; else fail "$name $option: exit status $?: $(cat "$root/err")"; continue; fi
    case $(head -n 1 "$root/out") in "Usage: $name"*) ;; *) fail "$name $option printed: $(head -n 1 "$root/out")" ;; esac
    grep -q -- --version "$root/out" || fail "$name $option does not name --version"
    [ ! -s "$root/err" ] || fail "$name $option wrote to standard error: $(cat "$root/err")"
  done
  if quiet "$tool" --version; then :; else fail "$name --version: exit status $?: $(cat "$root/err")"; continue; fi
  [ "$(cat "$root/out")" = "$name $version" ] || fail "$name --version printed '$(cat "$root/out")', not '$name $version'"
  [ ! -s "$root/err" ] || fail "$name --version wrote to standard error: $(cat "$root/err")"
done

# An unknown option is a usage error (status 2) that says where help is; the
# Qt tools look at it once Qt has started, so they get a platform.
for tool in "$@"; do
  name=${tool##*/}
  status=0
  QT_QPA_PLATFORM=offscreen "$tool" --bogus >"$root/out" 2>"$root/err" </dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$name --bogus: exit status $status, not 2"
  grep -q -- "--bogus" "$root/err" || fail "$name --bogus: the error does not name it: $(cat "$root/err")"
  grep -q -- "--help" "$root/err" || fail "$name --bogus: the error does not name --help: $(cat "$root/err")"
done
[ "$failures" -eq 0 ] || exit 1
echo "command lines: all cases passed"
