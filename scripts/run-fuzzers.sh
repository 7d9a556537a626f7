#!/usr/bin/env bash
# Runs every fuzz target for a fixed number of runs from its seed corpus.
set -euo pipefail
build=${1:-build-fuzz}
runs=${FUZZ_RUNS:-20000}
export ASAN_OPTIONS=detect_leaks=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="$build/fuzz/seeds-$name"
  echo "-- $name: $runs runs"
  "$target" -runs="$runs" -seed=1 -max_len=65536 "$corpus" ${seeds:+$( [ -d "$seeds" ] && echo "$seeds")} \
    2>"$build/fuzz/$name.log" || { tail -50 "$build/fuzz/$name.log"; exit 1; }
  tail -1 "$build/fuzz/$name.log"
done
