# Sourced: korv_start_xvfb starts a private X server on a free display and exports DISPLAY;
# korv_stop_xvfb ends it by its pid.
# The server picks its display itself (-displayfd), taking the lock atomically, so callers
# started side by side never share one.
korv_start_xvfb() {
  local answer display=
  answer=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$answer" >/dev/null 2>&1 &
  KORV_XVFB_PID=$!
  for _ in $(seq 600); do
    # the number is written with its newline once the server listens
    if [ "$(wc -l <"$answer")" -ge 1 ]; then
      display=$(head -n 1 "$answer")
      break
    fi
    kill -0 "$KORV_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$answer"
  if [ -z "$display" ]; then
    korv_stop_xvfb
    echo "no free X display" >&2
    return 1
  fi
  export DISPLAY=":$display"
}
korv_stop_xvfb() {
  [ -n "${KORV_XVFB_PID:-}" ] && kill "$KORV_XVFB_PID" 2>/dev/null && wait "$KORV_XVFB_PID" 2>/dev/null
  KORV_XVFB_PID=
}
