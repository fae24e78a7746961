#!/usr/bin/env bash
# Runs the CTest suite of a build folder. A test executable that fails with
# failing test cases gets those cases, and only those, run once more; each
# such case is listed under "Retried test cases:" at the end of every run,
# whether it passed the second time or not, so that a flaky case shows at
# every run. An executable that fails without naming a failing case (a
# crash, an abort, a time-out, a sanitizer's exit) is never run again. The
# run fails when a case fails twice or an executable fails in any other way.
# With KVXL_SANITIZER_REPORTS naming the folder the sanitizers write their
# reports to, a report there after the first run ends the run: nothing is
# retried.
#
# Usage: run-ctest.sh BUILD_FOLDER [ctest options]
set -uo pipefail
build=$(cd "$1" && pwd) || exit 2
shift
results="$build/test-results"
rm -rf "$results" "$build/Testing/Temporary/LastTestsFailed.log"
mkdir -p "$results/first" "$results/again"

cd "$build"
export QT_QPA_PLATFORM=offscreen
GTEST_OUTPUT="xml:$results/first/" ctest --output-on-failure "$@"
first=$?

# The cases of a GoogleTest XML report that failed, one "Suite.Case" a line.
failed_cases() {
  awk '
    /<testcase / {
      name = $0; sub(/.* name="/, "", name); sub(/".*/, "", name)
      suite = $0; sub(/.* classname="/, "", suite); sub(/".*/, "", suite)
      current = suite "." name
      open = $0 !~ /\/>[ \t]*$/
      next
    }
    /<failure/ && open && !(current in told) { print current; told[current] = 1 }
    /<\/testcase>/ { open = 0 }
  ' "$1"
}

reports=${KVXL_SANITIZER_REPORTS:-}
if [ -n "$reports" ] && [ -n "$(ls -A "$reports" 2>/dev/null)" ]; then
  echo "Sanitizer reports after the first run: nothing is retried"
  exit 1
fi

status=0
retried=()
stopped=()
if [ $first -ne 0 ]; then
  failed_tests=$(sed 's/^[0-9]*://' Testing/Temporary/LastTestsFailed.log 2>/dev/null)
  [ -n "$failed_tests" ] || { echo "ctest failed (status $first) without naming a failed test"; exit 1; }
  for test in $failed_tests; do
    report="$results/first/$test.xml"
    cases=$([ -f "$report" ] && failed_cases "$report")
    if [ -z "$cases" ]; then
      stopped+=("$test")
      status=1
      continue
    fi
    filter=$(paste -sd: - <<<"$cases")
    echo "=== Running the failed cases of $test once more: $filter"
    GTEST_FILTER="$filter" GTEST_OUTPUT="xml:$results/again/" ctest --output-on-failure -R "^${test}\$"
    again="$results/again/$test.xml"
    still=$([ -f "$again" ] && failed_cases "$again")
    while IFS= read -r case; do
      if [ ! -f "$again" ]; then
        retried+=("$test $case: failed, then stopped without a result")
      elif grep -qxF "$case" <<<"$still"; then
        retried+=("$test $case: failed twice")
      else
        retried+=("$test $case: failed, then passed")
      fi
    done <<<"$cases"
    [ -f "$again" ] && [ -z "$still" ] || status=1
  done
fi

echo
echo "Retried test cases:"
if [ ${#retried[@]} -eq 0 ]; then
  echo "  none"
else
  printf '  %s\n' "${retried[@]}"
fi
if [ ${#stopped[@]} -gt 0 ]; then
  echo "Failed without a failing test case (a crash, an abort, a time-out or a sanitizer report; never retried):"
  printf '  %s\n' "${stopped[@]}"
fi
exit $status
