#!/usr/bin/env bash
# Takes the help file's pictures from the real programs under Wine, on a private X server: the
# clock, the ring, the four options pages and Korvset's sheet. They are committed under
# assets/help/images, so building the help file needs no Wine. Run after ./korv build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/wine-env.sh"
. "$top/scripts/xvfb.sh"

cleanup() {
  wineserver -k 2>/dev/null || true
  korv_stop_xvfb
}
trap cleanup EXIT
korv_start_xvfb 1280x800x24
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true
python3 "$top/scripts/help_pictures.py" "$top/assets/help/images"
