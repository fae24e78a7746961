#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the same
# suite once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh"
"$here/check-layers.sh"
"$here/build.sh" -DKVXL_BUILD_FUZZ=ON
(cd "$here/../build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
"$here/test-sanitizers.sh"
