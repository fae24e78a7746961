#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the same
# suite once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh"
"$here/check-layers.sh"
"$here/test-check-layers.sh"
"$here/build.sh" -DKVXL_BUILD_FUZZ=ON
# A failing test case runs once more and is named in the log; a crash never does.
"$here/run-ctest.sh" "$here/../build" --parallel "$(nproc)"
"$here/test-sanitizers.sh"
