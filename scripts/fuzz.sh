#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for FUZZ_SECONDS each (default 60), starting from
# the seed corpus fuzz/corpus/<target>. Inputs found on the way are kept in
# <build>/fuzz-corpus/<target>, and an input that breaks a target in <build>/fuzz-findings/.
# Prints, per target, the executions and the coverage reached; fails on the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
# A small quarantine: the font renderer allocates much, and fresh pages cost more than checks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
# Memory that system libraries keep until the end is not a finding.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp}

mkdir -p "$build/fuzz-findings"
printf '%-12s %12s %10s %10s\n' target executions coverage features
for binary in "$build"/fuzz/fuzz_*; do
  target=${binary##*/fuzz_}
  work=$build/fuzz-corpus/$target
  log=$build/fuzz-findings/$target.log
  mkdir -p "$work"
  if ! "$binary" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$target-" >"$log" 2>&1; then
    echo "FINDING in $target:"
    tail -n 40 "$log"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 | awk '{print $2, $4}')
  printf '%-12s %12s %10s %10s\n' "$target" "$runs" ${coverage}
done
