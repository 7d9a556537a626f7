#!/usr/bin/env bash
# Runs every fuzz target for a fixed number of runs, starting from the seeds
# its build wrote (fuzz/seeds_NAME for target fuzz_NAME). Paths are absolute:
# a target may change its current folder, as the programs read fixed names.
# An input that takes longer than FUZZ_TIMEOUT seconds is a finding, as a
# crash is: the programs draw what they load, and a slow drawing hangs them.
set -euo pipefail
build=$(realpath "${1:-build-fuzz}")
runs=${FUZZ_RUNS:-20000}
timeout=${FUZZ_TIMEOUT:-5}
export ASAN_OPTIONS=detect_leaks=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/fuzz/corpus_${name#fuzz_}"
  seeds="$build/fuzz/seeds_${name#fuzz_}"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "-- $name: $runs runs"
  if ! "$target" -runs="$runs" -seed=1 -max_len=65536 -timeout="$timeout" "${dirs[@]}" >"$build/fuzz/$name.log" 2>&1; then
    tail -60 "$build/fuzz/$name.log"
    exit 1
  fi
  tail -1 "$build/fuzz/$name.log"
done
