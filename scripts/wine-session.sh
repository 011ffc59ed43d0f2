# Sourced: korv_start_wine_session [SCREEN] starts a private X server and a persistent wineserver
# for the project's prefix (each Wine program then starts in a fraction of a second); both end
# when the calling script exits.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

korv_end_wine_session() {
  wineserver -k 2>/dev/null || true
  korv_stop_xvfb
}
korv_start_wine_session() {
  trap korv_end_wine_session EXIT
  korv_start_xvfb "$@"
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 || true
}
