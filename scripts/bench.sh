#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private X server: the redraws' cost, from a
# fresh copy of the program folder, then a running Korvane's CPU use and key latency.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
. "$top/scripts/wine-env.sh"
. "$top/scripts/xvfb.sh"
folder="$top/build/bench-run"
rm -rf "$folder" && cp -r "$top/build/dist" "$folder"
cp "$top/build/tree/bench/ring_bench.exe" "$folder/"
cleanup() {
  wineserver -k 2>/dev/null || true
  korv_stop_xvfb
}
trap cleanup EXIT
korv_start_xvfb
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true
wine "$folder/ring_bench.exe" 2>"$top/build/bench-run.log"
KORV_XVFB_PID=$KORV_XVFB_PID python3 "$top/tests/bench/running_ring.py"
