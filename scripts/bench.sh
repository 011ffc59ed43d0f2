#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private X server: the redraws' cost, from a
# fresh copy of the program folder, then a running Korvane's CPU use and key latency, and the
# click player's delay from Play to the device.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
. "$top/scripts/wine-session.sh"
folder="$top/build/bench-run"
rm -rf "$folder" && cp -r "$top/build/dist" "$folder"
cp "$top/build/tree/bench/ring_bench.exe" "$folder/"
korv_start_wine_session
echo "click player:"
"$top/scripts/wine-run-sink" "$top/build/tree/tests/sound_latency.exe"
wine "$folder/ring_bench.exe" 2>"$top/build/bench-run.log"
KORV_XVFB_PID=$KORV_XVFB_PID python3 "$top/tests/bench/running_ring.py"
