#!/usr/bin/env bash
# Creates the private Wine prefix once: fonts, no crash dialog, ALSA audio into capture files.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
stamp="$WINEPREFIX/.korv-ready"
[ -f "$stamp" ] && exit 0

echo "setup: creating the Wine prefix"
rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX" "$HOME" "$KORV_AUDIO_CAPTURE"
cat > "$ALSA_CONFIG_PATH" <<ALSA
</usr/share/alsa/alsa.conf>
pcm.!default {
  type file
  slave.pcm "null"
  file "$KORV_AUDIO_CAPTURE/%r_%c_%b.raw"
  format "raw"
}
ALSA
wineboot -i >"$WINEPREFIX/../wineboot.log" 2>&1
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
cat > "$WINEPREFIX/../bench.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"="alsa"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Auto"="0"
"Debugger"=-
REG
wine regedit /S "$(winepath -w "$WINEPREFIX/../bench.reg")" >/dev/null 2>&1
wineserver -w
touch "$stamp"
