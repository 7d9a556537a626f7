#!/usr/bin/env bash
# run_then_install_test.sh SOURCE: a new user's first two steps, on a clean
# copy of the tree: `./run quorlin3`, which builds only what it starts before
# starting it, then at once `cmake --install build --prefix P`, which must
# install every file it promises (what ./run builds in the background
# included). Then a build that lacks a file: the install copies nothing and
# says what to build, and what it says to do works.
# ./run needs a window; Qt's offscreen platform is one without a display.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
clone=$work/clone
run_pid=
cleanup() {
  [ -n "$run_pid" ] && kill "$run_pid" 2>/dev/null
  # A background build that is still going would write into what is removed.
  [ -e "$clone/build/run-build.lock" ] && flock -w 600 "$clone/build/run-build.lock" true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# What a commit of the working tree would hold: the tracked files as they
# are now and the new ones git does not ignore; no build folder.
mkdir -p "$clone" "$work/home"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z -c -o --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -C "$clone" -xf -
else
  tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$clone" -xf -
fi
[ -x "$clone/run" ] || fail "the copy of the tree has no ./run"

cd "$clone"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/home QT_QPA_PLATFORM=offscreen \
  ./run quorlin3 </dev/null >"$work/run.log" 2>&1 &
run_pid=$!
# ./run becomes the program (exec) once what it starts is built.
program=$clone/build/programs/quorlin3
started=$(date +%s)
until [ "$(readlink "/proc/$run_pid/exe" 2>/dev/null)" = "$program" ]; do
  if ! kill -0 "$run_pid" 2>/dev/null; then
    status=0
    wait "$run_pid" || status=$?
    run_pid=
    fail "./run ended with status $status before it started quorlin3: $(tail -n 20 "$work/run.log")"
  fi
  [ $(($(date +%s) - started)) -lt 1200 ] || fail "./run did not start quorlin3 within 20 minutes"
  sleep 0.2
done
kill "$run_pid"
wait "$run_pid" 2>/dev/null || true
run_pid=

expected=$clone/build/tests/install/expected-files.txt
[ -s "$expected" ] || fail "the build has no list of the files an install puts in place"
prefix="$work/prefix one"
cmake --install build --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "the install right after ./run failed: $(tail -n 20 "$work/install.log")"
if grep -q "Waiting for the build that ./run started" "$work/install.log"; then
  echo "# the install waited for the build ./run runs in the background"
fi
missing=0
while IFS= read -r file; do
  [ -z "$file" ] || [ -e "$prefix/$file" ] || { echo "missing $file" >&2; missing=$((missing + 1)); }
done <"$expected"
[ "$missing" -eq 0 ] || fail "$missing files the install promises are not installed"

# A file the install copies is not built: nothing is installed, and the
# message names it and the command that builds it.
rm build/hotspot-export/hotspot-export
prefix="$work/prefix two"
status=0
cmake --install build --prefix "$prefix" >"$work/install.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "an install from an incomplete build succeeded"
for said in "Nothing was installed" "Not built yet: hotspot-export." "cmake --build \"$clone/build\" --target suite_installables"; do
  grep -qF -- "$said" "$work/install.log" || fail "the failed install does not say '$said': $(cat "$work/install.log")"
done
if [ -e "$prefix" ] && [ -n "$(find "$prefix" ! -type d)" ]; then
  fail "a failed install left files behind: $(find "$prefix" ! -type d | head -n 5)"
fi
cmake --build build --target suite_installables >"$work/build.log" 2>&1 ||
  fail "the build the message names failed: $(tail -n 20 "$work/build.log")"
cmake --install build --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "the install after the build the message names failed: $(tail -n 20 "$work/install.log")"
[ -x "$prefix/bin/hotspot-export" ] || fail "hotspot-export is not installed after all"
echo "install after ./run: all cases passed"
