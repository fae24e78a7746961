#!/usr/bin/env bash
# The test command's suite once more, built Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (the benchmarks and fuzz targets
# left out: the fuzz targets carry both sanitizers already), and run headless.
# Any sanitizer report, a leak included, fails the run and is never retried:
# the reports go to build-asan/sanitizer-reports/ and are judged there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVXL_BUILD_BENCH=OFF -DKVXL_BUILD_FUZZ=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-asan --parallel "$(nproc)"
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
status=0
KVXL_SANITIZER_REPORTS="$reports" "$here/run-ctest.sh" build-asan --parallel "$(nproc)" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/*
  echo "Sanitizer reports: see above and $reports" >&2
  exit 1
fi
exit "$status"
