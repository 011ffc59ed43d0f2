#!/usr/bin/env bash
# Takes the help file's pictures from the real programs under Wine, on a private X server: the
# clock, the ring, the four options pages and Korvset's sheet. They are committed under
# assets/help/images, so building the help file needs no Wine. Run after ./korv build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/wine-session.sh"
korv_start_wine_session 1280x800x24
python3 "$top/scripts/help_pictures.py" "$top/assets/help/images"
