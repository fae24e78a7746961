#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds (default 60), all at
# the same time, each from its seeds and the corpus it grew in earlier runs,
# with its dictionary. The test command builds the targets. New inputs go to
# build/fuzz-corpus/<folder>/, each run's output to build/fuzz-logs/<folder>.log
# and what a run finds (crash-*, leak-*, timeout-*) to
# build/fuzz-findings/<folder>/. Exits non-zero when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
names=()
pids=()
for dir in fuzz/*/; do
  folder="$(basename "$dir")"
  fuzzer="$(find "build/fuzz/$folder" -maxdepth 1 -name '*_fuzzer' -type f)"
  if [ -z "$fuzzer" ]; then
    echo "$folder: no fuzz target built (run: bash scripts/test.sh)" >&2
    exit 1
  fi
  mkdir -p "build/fuzz-corpus/$folder" "build/fuzz-findings/$folder" build/fuzz-logs
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -dict="$(ls "$dir"*.dict)" \
    -artifact_prefix="build/fuzz-findings/$folder/" "build/fuzz-corpus/$folder" "${dir}seeds" \
    > "build/fuzz-logs/$folder.log" 2>&1 &
  names+=("$folder")
  pids+=("$!")
done
failed=0
for i in "${!pids[@]}"; do
  log="build/fuzz-logs/${names[$i]}.log"
  if wait "${pids[$i]}"; then result="no finding"; else result="FOUND SOMETHING, see $log"; failed=1; fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  coverage="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)"
  echo "${names[$i]}: ${runs:-?} runs, ${coverage:-no coverage line}, $result"
done
exit "$failed"
