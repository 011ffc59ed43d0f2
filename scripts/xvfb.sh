# Sourced: korv_start_xvfb starts a private X server on a free display and exports DISPLAY;
# korv_stop_xvfb ends it by its pid.
korv_start_xvfb() {
  local n
  for n in $(seq 90 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${1:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
    KORV_XVFB_PID=$!
    for _ in $(seq 100); do
      [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
      kill -0 "$KORV_XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
  done
  echo "no free X display" >&2
  return 1
}
korv_stop_xvfb() {
  [ -n "${KORV_XVFB_PID:-}" ] && kill "$KORV_XVFB_PID" 2>/dev/null && wait "$KORV_XVFB_PID" 2>/dev/null
  KORV_XVFB_PID=
}
