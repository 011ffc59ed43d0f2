# Sourced: the environment of the project's private Wine prefix.
korv_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$korv_top/build/wine/prefix"
export HOME="$korv_top/build/wine/home"
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export ALSA_CONFIG_PATH="$korv_top/build/wine/alsa.conf"
export KORV_AUDIO_CAPTURE=${KORV_AUDIO_CAPTURE:-$korv_top/build/wine/audio}
unset http_proxy https_proxy
