#!/usr/bin/env bash
# The test command's suite once more, built Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (the benchmarks and fuzz targets
# left out: the fuzz targets carry both sanitizers already), and run headless.
# Any sanitizer report, a leak included, fails the run. The reports go to
# build-asan/sanitizer-reports/ and are judged there, so that a test whose
# timing the slower build upsets may run once more without a report ever
# being retried away.
set -euo pipefail
here="$(dirname "$0")"
cd "$here/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVXL_BUILD_BENCH=OFF -DKVXL_BUILD_FUZZ=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
reports="$PWD/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2 || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/*
  echo "Sanitizer reports: see above and $reports" >&2
  exit 1
fi
exit "$status"
