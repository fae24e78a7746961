#!/usr/bin/env bash
# The test command's suite once more, built Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (the benchmarks and fuzz targets
# left out: the fuzz targets carry both sanitizers already), and run headless.
# Any report, a leak included, fails its test and so the run.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh"
cd "$here/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVXL_BUILD_BENCH=OFF -DKVXL_BUILD_FUZZ=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
