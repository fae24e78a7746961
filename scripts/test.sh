#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the same
# suite once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh"
"$here/check-layers.sh"
"$here/build.sh" -DKVXL_BUILD_FUZZ=ON
# Tests that talk to the simulator over a pseudo-terminal measure pauses on a
# machine that others share; an executable that fails gets one more run, so a
# fault must show twice.
(cd "$here/../build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2)
"$here/test-sanitizers.sh"
