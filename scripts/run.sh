#!/usr/bin/env bash
# Starts Korvane from a run folder, refreshed from the staged program folder (build/dist) but
# keeping its Config.xml between runs, as an installed copy would. With a display the program
# runs there until it ends (Ctrl+C ends it too); without one it runs on a private X server, a
# screenshot is saved after a few seconds, its path printed, and the program ended.
#   KORV_RUN_DIR     the run folder (build/run)
#   KORV_SCREENSHOT  where the screenshot goes without a display (build/run-screenshot.png)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
run_dir=$(realpath -m "${KORV_RUN_DIR:-$top/build/run}")
screenshot=${KORV_SCREENSHOT:-$top/build/run-screenshot.png}
log=$run_dir.log
. "$top/scripts/wine-env.sh"
. "$top/scripts/xvfb.sh"

mkdir -p "$run_dir"
find "$run_dir" -mindepth 1 -maxdepth 1 ! -name Config.xml -exec rm -rf {} +
cp -r "$top/build/dist/." "$run_dir/"

pid=
stop_program() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

cd "$run_dir"
if [ -n "${DISPLAY:-}" ]; then
  trap 'stop_program; exit 130' INT TERM
  wine Korvane.exe >"$log" 2>&1 &
  pid=$!
  echo "Korvane runs from $run_dir (Ctrl+C ends it)"
  wait "$pid" || true
  exit 0
fi

# A desktop of its own, so that nothing else of the Wine session is tied to this X server; the
# launcher ends the program with it.
trap 'stop_program; korv_stop_xvfb' EXIT
korv_start_xvfb 1280x1024x24
wine "$top/build/tree/bench/desktop_run.exe" korvrun 1280x1024 - "Z:${run_dir//\//\\}\\Korvane.exe" >"$log" 2>&1 &
pid=$!
sleep "${KORV_RUN_SETTLE:-4}"
kill -0 "$pid" 2>/dev/null || { echo "Korvane ended early; see $log" >&2; exit 1; }
import -window root "$screenshot"
stop_program
echo "$screenshot"
