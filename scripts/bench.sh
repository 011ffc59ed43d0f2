#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private X server, from a fresh copy of the
# program folder (the benchmark starts the Korvane.exe beside it).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
. "$top/scripts/wine-env.sh"
. "$top/scripts/xvfb.sh"
folder="$top/build/bench-run"
rm -rf "$folder" && cp -r "$top/build/dist" "$folder"
cp "$top/build/tree/bench/ring_bench.exe" "$folder/"
# The settings a first start keeps (without its shortcut), so that no options sheet opens.
cat > "$folder/Config.xml" <<'XML'
<?xml version="1.0" ?>
<KRV>
    <Config>
        <General AutoStart="0" TrayIcon="0" Transparent="100" />
        <OSK DisplaySenseEdge="0" EdgeCount="12" KeySize="48" LayoutStartAngle="-90" />
    </Config>
</KRV>
XML
cleanup() {
  wineserver -k 2>/dev/null || true
  korv_stop_xvfb
}
trap cleanup EXIT
korv_start_xvfb
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true
wine "$folder/ring_bench.exe" 2>"$top/build/bench-run.log"
