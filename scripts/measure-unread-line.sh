#!/usr/bin/env bash
# Resident memory of the tool on a line that keeps sending junk (vxl-sim
# --garbage) while nothing reads it, for the given seconds (default 60):
#  1. the tool itself at the offline chooser after the silent probe (the probe
#     port stays open);
#  2. SendCmd's "not responding" question left open on the main port
#     (build/bench/memory/unread_line_question).
# Headless (offscreen); the configuration folder is a temporary one. Needs the
# build of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
export QT_QPA_PLATFORM=offscreen
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$XDG_CONFIG_HOME"' EXIT

rss() { sed -n 's/^VmRSS: *//p' "/proc/$1/status"; }

sim_out="$XDG_CONFIG_HOME/sim.out"
build/sim/vxl-sim --garbage > "$sim_out" &
pids+=("$!")
for _ in $(seq 50); do [ -s "$sim_out" ] && break; sleep 0.1; done
device="$(grep -o '/dev/[^ ]*' "$sim_out" | head -1)"
mkdir -p "$XDG_CONFIG_HOME/kestrane-vxl"
printf '[Ports]\r\nCOM1=%s\r\n' "$device" > "$XDG_CONFIG_HOME/kestrane-vxl/ports.ini"

build/kestrane-vxl > /dev/null 2>&1 &
tool="$!"
pids+=("$tool")
# The probe gives up after at most 5 s; the chooser is up well before 10 s.
sleep 10
echo "offline chooser open: $(rss "$tool")"
sleep "$seconds"
echo "after $seconds s: $(rss "$tool")"
kill "$tool"

build/bench/memory/unread_line_question "$seconds"
