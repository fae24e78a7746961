#!/usr/bin/env bash
# Tries the tool without a controller: builds what is missing, starts the
# simulated four-axis controller, points COM1 of a fresh configuration folder
# at it and starts the tool. While the tool runs, lines typed here go to the
# simulator's control channel ("help" lists its commands: inputs, joystick).
# Options are passed on to vxl-sim (see build/sim/vxl-sim --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
[ -f "$root/build/build.ninja" ] || cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build" --target kestrane-vxl vxl-sim

work="$(mktemp -d)"
sim_pid=""
tool_pid=""
cleanup() {
    [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null || true
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$root/build/sim/vxl-sim" --version "VXL1540 Rev 2.2" "$@" > "$work/sim.out" &
sim_pid=$!
for _ in $(seq 50); do
    [ "$(wc -l < "$work/sim.out")" -ge 2 ] && break
    sleep 0.1
done
device="$(sed -n 1p "$work/sim.out")"
channel="$(sed -n 2p "$work/sim.out")"
[ -n "$channel" ] || { echo "vxl-sim did not start" >&2; exit 1; }

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/kestrane-vxl"
printf '[Ports]\r\nCOM1=%s\r\n' "$device" > "$XDG_CONFIG_HOME/kestrane-vxl/ports.ini"

"$root/build/kestrane-vxl" &
tool_pid=$!

cat <<TEXT
Kestrane VXL runs on the simulated controller at $device.
Its control channel is $channel. Type its commands here, for example:
  in 3 0          input 3 low        stick 0.5 -0.2   deflect the joystick
  press           joystick button    help             all commands
From another terminal: exec 3<>$channel; echo 'in 3 0' >&3; read -r reply <&3
The simulator stops when the tool ends.
TEXT

exec 3<>"$channel"
typed=""
interactive=1
[ -t 0 ] || interactive=0
while kill -0 "$tool_pid" 2>/dev/null; do
    if [ "$interactive" = 0 ]; then
        sleep 1
        continue
    fi
    part=""
    status=0
    IFS= read -r -t 1 part || status=$?
    if [ "$status" -gt 128 ]; then
        typed="$typed$part"
        continue
    fi
    [ "$status" -eq 0 ] || interactive=0
    line="$typed$part"
    typed=""
    [ -n "${line// }" ] || continue
    printf '%s\n' "$line" >&3
    # Each command is answered with one line; "help" with several.
    while IFS= read -r -t 0.3 reply <&3; do
        printf '%s\n' "${reply%$'\r'}"
    done
done
