#!/usr/bin/env bash
# Runs every fuzz target for a fixed number of runs, starting from the seeds
# its build wrote (fuzz/seeds_NAME for target fuzz_NAME). Paths are absolute:
# a target may change its current folder, as the programs read fixed names.
set -euo pipefail
build=$(realpath "${1:-build-fuzz}")
runs=${FUZZ_RUNS:-20000}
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
  if ! "$target" -runs="$runs" -seed=1 -max_len=65536 "${dirs[@]}" >"$build/fuzz/$name.log" 2>&1; then
    tail -60 "$build/fuzz/$name.log"
    exit 1
  fi
  tail -1 "$build/fuzz/$name.log"
done
