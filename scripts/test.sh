#!/usr/bin/env bash
# Runs every registered test on a private X server with a persistent wineserver.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/wine-session.sh"
korv_start_wine_session 1920x1200x24
cd "$top/build/tree"
ctest --output-on-failure -j"${KORV_TEST_JOBS:-8}" "$@"
