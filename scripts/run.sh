#!/usr/bin/env bash
# Starts Korvane from a run folder, refreshed from the staged program folder (build/dist) but
# keeping its Config.xml between runs, as an installed copy would. With a display the program
# runs there until it ends (Ctrl+C ends it too); without one it runs on a private X server, a
# screenshot is saved after a few seconds, its path printed, and the program ended. The program
# is ended as its Exit command ends it, so that it saves its settings; by force only when that
# fails.
#   KORV_RUN_DIR     the run folder (build/run)
#   KORV_SCREENSHOT  where the screenshot goes without a display (build/run-screenshot.png)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
run_dir=$(realpath -m "${KORV_RUN_DIR:-$top/build/run}")
screenshot=${KORV_SCREENSHOT:-$top/build/run-screenshot.png}
log=$run_dir.log
pid_file=$run_dir.pid
bench=$top/build/tree/bench
. "$top/scripts/wine-env.sh"
. "$top/scripts/xvfb.sh"

mkdir -p "$run_dir"
find "$run_dir" -mindepth 1 -maxdepth 1 ! -name Config.xml -exec rm -rf {} +
cp -r "$top/build/dist/." "$run_dir/"

win_path() { local path=$1; echo "Z:${path//\//\\}"; }

# On the display the program runs on the ordinary desktop ("-"); on the private X server on a
# desktop of its own, so that nothing else of the Wine session is tied to that server.
desktop=-
size=1280x1024
in_desktop() {
  wine "$bench/desktop_run.exe" "$desktop" "$size" - "$(win_path "$bench/$1") ${*:2}"
}

pid=
start_program() {
  rm -f "$pid_file"
  set -m   # its own process group: Ctrl+C reaches this script, which ends the program properly
  wine "$bench/desktop_run.exe" "$desktop" "$size" "$(win_path "$pid_file")" \
       "$(win_path "$run_dir/Korvane.exe")" >"$log" 2>&1 &
  pid=$!
  set +m
}

stop_program() {
  [ -n "$pid" ] || return 0
  local hwnd
  # A first run shows its options first: OK keeps the defaults, then the ring window comes.
  if kill -0 "$pid" 2>/dev/null && [ -f "$pid_file" ] &&
     hwnd=$(in_desktop inspect.exe window "$(cat "$pid_file")" Preferences 2>/dev/null); then
    in_desktop inspect.exe post "$hwnd" 273 1 0 >/dev/null 2>&1 || true   # WM_COMMAND, OK
    for _ in $(seq 50); do
      in_desktop inspect.exe window "$(cat "$pid_file")" Korvane >/dev/null 2>&1 && break
      sleep 0.1
    done
  fi
  if kill -0 "$pid" 2>/dev/null && [ -f "$pid_file" ] &&
     hwnd=$(in_desktop inspect.exe window "$(cat "$pid_file")" Korvane 2>/dev/null); then
    in_desktop inspect.exe send "$hwnd" 273 32789 0 >/dev/null 2>&1 || true   # WM_COMMAND, Exit
  fi
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true   # ending the launcher ends the program with it
  wait "$pid" 2>/dev/null || true
  pid=
  rm -f "$pid_file"
}

if [ -n "${DISPLAY:-}" ]; then
  trap 'stop_program; exit 130' INT TERM
  start_program
  echo "Korvane runs from $run_dir (Ctrl+C ends it)"
  wait "$pid" || true
  exit 0
fi

desktop=korvrun
trap 'stop_program; korv_stop_xvfb' EXIT
korv_start_xvfb "${size}x24"
start_program
sleep "${KORV_RUN_SETTLE:-4}"
kill -0 "$pid" 2>/dev/null || { echo "Korvane ended early; see $log" >&2; exit 1; }
import -window root "$screenshot"
stop_program
echo "$screenshot"
