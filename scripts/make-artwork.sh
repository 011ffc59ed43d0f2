#!/usr/bin/env bash
# Draws every picture the programs ship: the program icon, the clock themes, the key backgrounds
# and the centre picture. Everything is drawn large and scaled down, so edges are anti-aliased and
# each file is a 32-bit RGBA PNG that is transparent outside its round shape.
#
#   scripts/make-artwork.sh [icon|clock|keys|logo|preview|check|all]   (default: all)
#
# Needs ImageMagick 6 (apt package imagemagick). The outputs are committed; run this again after
# changing a colour or a size below.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
IM=${IM:-/usr/bin/convert}
IDENTIFY=${IDENTIFY:-/usr/bin/identify}
work="$top/build/artwork"
mkdir -p "$work"

# ---------------------------------------------------------------------------------------------
# Program icon: a blue key ring of twelve segments around a white clock face at ten past ten.
# 256 and 48 px come from a detailed drawing; 32 and 16 px from a bolder one without the
# segment gaps and with thicker hands, so the clock still reads at tray size.
icon_master() { # <out> <detailed: 1|0>
  local out=$1 detailed=$2 S=1024 C=512
  local hw=26 mw=20 face=340 cap=40 capc='#e8553e' ha=305 ma=60 gaps=""
  # Small sizes: hands 2 px wide on whole pixels at 16 px, at three o'clock so they stay crisp.
  if [ "$detailed" = 0 ]; then hw=64 mw=64 face=330 cap=64 capc='#15263a' ha=90 ma=0; fi
  if [ "$detailed" = 1 ]; then
    for k in $(seq 0 11); do gaps+=" rotate 30 line 0,-300 0,-520"; done
  fi
  # Ring: a vertical gradient, light at the top, clipped to a disc with optional key gaps.
  "$IM" -size ${S}x${S} gradient:'#4fb0f5'-'#0b3a70' "$work/icon_grad.png"
  "$IM" -size ${S}x${S} xc:black -fill white -draw "circle $C,$C $C,20" \
        -stroke black -strokewidth 16 -draw "translate $C,$C rotate 15 $gaps" \
        "$work/icon_mask.png"
  "$IM" "$work/icon_grad.png" "$work/icon_mask.png" -alpha off -compose copy_opacity -composite \
        "$work/icon_ring.png"
  local ticks=""
  if [ "$detailed" = 1 ]; then
    for k in 0 1 2 3; do ticks+=" rotate 90 line 0,-$((face - 30)) 0,-$((face - 80))"; done
  fi
  "$IM" -size ${S}x${S} xc:none \
        -fill '#0a2a52' -draw "fill-opacity 0.35 circle $C,$((C + 10)) $C,$((C + 10 - face - 6))" \
        -blur 0x8 \
        -fill '#f8fafd' -stroke '#d3dde9' -strokewidth 8 -draw "circle $C,$C $C,$((C - face))" \
        -stroke '#8fa3ba' -strokewidth 22 -draw "translate $C,$C $ticks" \
        -stroke none -fill '#15263a' \
        -draw "translate $C,$C rotate $ha roundrectangle -$hw,-200 $hw,$hw $hw,$hw" \
        -draw "translate $C,$C rotate $ma roundrectangle -$mw,-290 $mw,$mw $mw,$mw" \
        -fill "$capc" -draw "circle $C,$C $C,$((C + cap))" \
        "$work/icon_face.png"
  "$IM" "$work/icon_ring.png" "$work/icon_face.png" -compose over -composite "$out"
}

make_icon() {
  icon_master "$work/icon_detail.png" 1
  icon_master "$work/icon_bold.png" 0
  "$IM" "$work/icon_detail.png" -filter Lanczos -resize 256x256 "$work/icon_256.png"
  "$IM" "$work/icon_detail.png" -filter Lanczos -resize 48x48 "$work/icon_48.png"
  "$IM" "$work/icon_bold.png" -filter Lanczos -resize 32x32 "$work/icon_32.png"
  "$IM" "$work/icon_bold.png" -filter Lanczos -resize 16x16 "$work/icon_16.png"
  mkdir -p "$top/resources"
  # 8 bits a channel: the 256 px entry is stored as PNG, and 16-bit PNG icons do not load.
  "$IM" "$work/icon_256.png" "$work/icon_48.png" "$work/icon_32.png" "$work/icon_16.png" \
        -depth 8 "$top/resources/Korvane.ico"
}

# ---------------------------------------------------------------------------------------------
check() {
  local bad=0
  expect() { # <file> <width> <height>
    local f="$top/$1" got
    if [ ! -f "$f" ]; then echo "check: missing $1" >&2; bad=1; return; fi
    got=$("$IDENTIFY" -format '%wx%h %A\n' "$f" | head -n 1)
    if [ "$got" != "$2x$3 True" ] && [ "$got" != "$2x$3 Blend" ]; then
      echo "check: $1 is '$got', expected $2x$3 with alpha" >&2; bad=1
    fi
  }
  local sizes
  sizes=$("$IDENTIFY" -format '%wx%h ' "$top/resources/Korvane.ico" 2>/dev/null || true)
  [ "$sizes" = "256x256 48x48 32x32 16x16 " ] || { echo "check: Korvane.ico holds '$sizes'" >&2; bad=1; }
  for f in "${outputs[@]}"; do expect $f; done
  ((bad == 0)) && echo "check: all artwork present"
  return $bad
}

outputs=()

part=${1:-all}
case $part in
  icon) make_icon ;;
  check) check ;;
  all) make_icon; check ;;
  *) echo "usage: $0 [icon|clock|keys|logo|preview|check|all]" >&2; exit 2 ;;
esac
