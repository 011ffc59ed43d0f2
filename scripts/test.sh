#!/usr/bin/env bash
# Runs every registered test on a private X server with a persistent wineserver.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/wine-env.sh"
. "$top/scripts/xvfb.sh"

cleanup() {
  wineserver -k 2>/dev/null || true
  korv_stop_xvfb
}
trap cleanup EXIT
korv_start_xvfb 1920x1200x24
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true
cd "$top/build/tree"
ctest --output-on-failure -j"${KORV_TEST_JOBS:-8}" "$@"
