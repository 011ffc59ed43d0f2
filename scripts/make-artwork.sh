#!/usr/bin/env bash
# Draws every picture the programs ship: the program icon, the two clock themes, the key
# backgrounds and the centre picture. Each picture is drawn at a multiple of its size and boxed
# down, so edges are anti-aliased; every PNG is 32-bit RGBA, transparent outside its round shape.
#
#   scripts/make-artwork.sh [icon|clock|keys|logo|menu|about|preview|check|all]   (default: all)
#
# Needs ImageMagick 6 (Debian package imagemagick). The outputs are committed; run this again
# after changing a colour or a size below. "preview" composes build/artwork/preview-*.png the way
# the ring window paints them, for a look before committing.
#
# Sizes follow the default ring: 12 places of 48 px.
#   Half a place's angle a = 180 / 12 = 15 degrees; ring radius R = 24 / sin(15) = 92.73, so
#   neighbouring key circles touch. Outer circle L = R + 24 = 116.73; keys' inner edge
#   R - 24 = 68.73. Centre M = (trunc(R) + 99) AND NOT 99 = 191 AND 0xFF9C = 156; the centre lies
#   at M + 24 = 180 and the window is 360 x 360.
# The painter works in GDI+ coordinates, where a whole number is the centre of a pixel: an image
# laid unturned at a whole position is copied pixel for pixel, and a turned hand's pixel
# (w / 2, h / 2) lands on the pivot pixel. So every picture below is centred on a pixel centre.
#   Clock face: 232 x 232, about the diameter of the outer circle, so the clock at rest covers the
#   disc the ring covers. It is laid with its top-left at (180 - 116, 180 - 116); the pivot is its
#   pixel (232 / 2 + 1, 232 / 2 + 1) = (117, 117), so the dial is drawn around that pixel's centre
#   (117.5, 117.5), not around the picture's middle.
#   Date box: the painter outlines 14 x 14 at ((2 * 232) / 3, 232 / 2 - 6) = (154, 110), that is
#   pixels 154..168 and 110..124, level with the pivot, and writes the day from (154, 110) in
#   8-point Tahoma. The face has a white window from (152, 108) to (171, 127) under it.
#   Hands: each turns about its pixel (w / 2, h / 2) (integer halves), so hand pictures have odd
#   sizes with that pixel in the very middle, and are as tall as twice the hand's reach. The
#   second hand is drawn from the source point (-1, -1), which moves its axis to the pixel
#   (w / 2 - 1, h / 2 - 1) and leaves out its last column and row.
#   Cap and highlights are laid unturned with their pixel (w / 2, h / 2) on the pivot: odd sizes
#   (17 and 231) put it in their middle.
#   Key pictures: stretched to the key size, 48 x 48 by default, so they are 48 x 48 (exact there,
#   scaled down for 32 and up for 64).
#   Centre picture (KorvLogo.png, shown in the middle of the ring): its width is the radius of the
#   zone whose press turns the ring back into the clock. 64 px keeps that zone inside the keys'
#   inner edge (64 < 68.73), so a press on a key never toggles; the picture itself is a 64 px disc
#   laid at (180 - 32, 180 - 32).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
IM=${IM:-/usr/bin/convert}
IDENTIFY=${IDENTIFY:-/usr/bin/identify}
work="$top/build/artwork"
clock="$top/assets/Clock"
background="$top/assets/Background"
mkdir -p "$work"

# ---------------------------------------------------------------------------------------------
# Drawing helpers. A picture is drawn S times larger than its output; coordinates in the MVG
# strings are output pixels measured from the picture's top-left edge (not pixel centres), which
# the prefix maps onto the large canvas.
S=4
at() { echo "translate -0.5,-0.5 scale $S,$S"; }
calc() { awk "BEGIN { printf \"%.3f\", $* }"; }
whole() { awk "BEGIN { printf \"%d\", $* }"; }          # truncated towards zero
bigpx() { whole "($1) * $S"; }
circle() { echo "circle $1,$2 $1,$(calc "$2 - $3")"; }       # centre x, y, radius
# <cx> <cy> <count> <mvg>: the MVG snippet once per step of a full turn about (cx, cy), the
# first step at twelve o'clock.
around() {
  local out="" k
  for ((k = 0; k < $3; k++)); do
    out+=" push graphic-context translate $1,$2 rotate $(calc "360 * $k / $3") $4 pop graphic-context"
  done
  echo "$out"
}

# <out> <w> <h> <mvg>: a transparent layer with the MVG drawn on it.
layer() {
  "$IM" -size "$(bigpx "$2")x$(bigpx "$3")" xc:none -stroke none -draw "$(at) $4" "$1"
}
# <out> <w> <h> <angle> <colour 1> <colour 2>: a linear gradient from colour 1 towards the
# angle (0 up, 90 right, 180 down).
linear() {
  "$IM" -size "$(bigpx "$2")x$(bigpx "$3")" -define gradient:angle="$4" gradient:"$5"-"$6" "$1"
}
# <out> <w> <h> <cx> <cy> <radius> <inner colour> <outer colour>: a radial gradient.
radial() {
  "$IM" -size "$(bigpx "$2")x$(bigpx "$3")" \
        -define gradient:center="$(bigpx "$4"),$(bigpx "$5")" \
        -define gradient:radii="$(bigpx "$6"),$(bigpx "$6")" radial-gradient:"$7"-"$8" "$1"
}
# <out> <paint> <mvg>: the paint, kept where the MVG draws.
shaped() {
  "$IM" "$2" -alpha set \( +clone -alpha transparent -fill white -stroke none -draw "$(at) $3" \) \
        -compose DstIn -composite "$1"
}
# <out> <paint> <shape>: the paint, kept where the shape layer is opaque.
clip() { "$IM" "$2" -alpha set "$3" -compose DstIn -composite "$1"; }
# <out> <layer> <shape>: the layer with the shape taken out.
punch() { "$IM" "$2" "$3" -compose DstOut -composite "$1"; }
# <out> <layers...>: stacks the layers, first at the bottom.
stack() { local out=$1; shift; "$IM" "$@" -background none -flatten "$out"; }
# <out> <big picture> <w> <h>: boxes the large drawing down to its output size, 8 bits RGBA.
finish() {
  "$IM" "$2" -filter box -resize "$3x$4!" -depth 8 -strip -define png:exclude-chunks=date,time PNG32:"$1"
}
# <out> <text> <font> <size px> <colour> [kerning]: the text's ink, trimmed, at the large scale.
ink() {
  "$IM" -background none -fill "$5" -font "$3" -pointsize "$(bigpx "$4")" \
        -kerning "$(bigpx "${6:-0}")" label:"$2" -trim +repage "$1"
}
# <canvas> <ink picture> <cx> <cy>: lays the ink centred on (cx, cy) in output pixels.
place() {
  local w h
  read -r w h <<<"$("$IDENTIFY" -format '%w %h' "$2")"
  "$IM" "$1" "$2" -geometry "+$(whole "($3) * $S - $w / 2")+$(whole "($4) * $S - $h / 2")" \
        -compose over -composite "$1"
}

# ---------------------------------------------------------------------------------------------
# Program icon: a blue key ring of twelve segments around a white clock face at ten past ten.
# 256 and 48 px come from a detailed drawing; 32 and 16 px from a bolder one without the
# segment gaps, with thick hands at three o'clock, so the clock still reads at tray size.
icon_master() { # <out> <detailed: 1|0>
  S=4
  local out=$1 c=128 face=85 hw=6.5 mw=5 cap=10 capc='#e8553e' ha=305 ma=60 gaps="" ticks=""
  if [ "$2" = 0 ]; then hw=16 mw=16 face=82.5 cap=16 capc='#15263a' ha=90 ma=0; fi
  if [ "$2" = 1 ]; then
    gaps=$(around $c $c 12 "rotate 15 stroke white stroke-width 4 line 0,-70 0,-130")
    ticks=$(around $c $c 4 "stroke '#8fa3ba' stroke-width 5.5 line 0,-$(calc "$face - 7.5") 0,-$(calc "$face - 20")")
  fi
  linear "$work/icon_grad.png" 256 256 180 '#4fb0f5' '#0b3a70'
  layer "$work/icon_disc.png" 256 256 "fill white $(circle $c $c 123)"
  layer "$work/icon_gaps.png" 256 256 "$gaps"
  punch "$work/icon_mask.png" "$work/icon_disc.png" "$work/icon_gaps.png"
  clip "$work/icon_ring.png" "$work/icon_grad.png" "$work/icon_mask.png"
  layer "$work/icon_shadow.png" 256 256 "fill 'rgba(10,42,82,0.35)' $(circle $c $((c + 2)) $(calc "$face + 1.5"))"
  "$IM" "$work/icon_shadow.png" -blur 0x8 "$work/icon_shadow.png"
  layer "$work/icon_face.png" 256 256 "
      fill '#f8fafd' stroke '#d3dde9' stroke-width 2 $(circle $c $c $face) stroke none
      $ticks
      fill '#15263a'
      push graphic-context translate $c,$c rotate $ha roundrectangle -$hw,-50 $hw,$hw $hw,$hw pop graphic-context
      push graphic-context translate $c,$c rotate $ma roundrectangle -$mw,-72.5 $mw,$mw $mw,$mw pop graphic-context
      fill '$capc' $(circle $c $c $cap)"
  stack "$out" "$work/icon_ring.png" "$work/icon_shadow.png" "$work/icon_face.png"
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
# Clock themes. Face 232 x 232 with the dial around the centre of the pivot pixel (117, 117); the
# painter's date box covers the pixels (154, 110) to (168, 124).
F=232 P=117.5 G=231
date_window() { # <fill> <frame>: MVG of the white window under the painter's date box
  echo "fill '$1' stroke '$2' stroke-width 0.8 roundrectangle 152,108 171,127 1.5,1.5 stroke none"
}
# Lays twelve labels (12 o'clock first) on the face, each pulled in so that its ink keeps the
# same gap to the minute track whatever its width.
numerals() { # <canvas> <font> <size> <colour> <outer radius> <labels...>
  local canvas=$1 font=$2 size=$3 colour=$4 edge=$5 k=0 label w h r
  shift 5
  for label in "$@"; do
    ink "$work/numeral.png" "$label" "$font" "$size" "$colour"
    read -r w h <<<"$("$IDENTIFY" -format '%w %h' "$work/numeral.png")"
    r=$(calc "$edge - ($w / 2 * sqrt(sin($k * 3.14159265 / 6) ^ 2) + $h / 2 * sqrt(cos($k * 3.14159265 / 6) ^ 2)) / $S")
    place "$canvas" "$work/numeral.png" "$(calc "$P + $r * sin($k * 3.14159265 / 6)")" \
          "$(calc "$P - $r * cos($k * 3.14159265 / 6)")"
    k=$((k + 1))
  done
}
# <out> <w> <h> <axis shift> <mvg around (0, 0), pointing up>: one hand picture, its axis at the
# centre of pixel (w / 2 - shift, h / 2 - shift); odd sizes put that pixel in the very middle.
hand() {
  layer "$work/hand_big.png" "$2" "$3" "translate $(calc "int($2 / 2) - $4 + 0.5"),$(calc "int($3 / 2) - $4 + 0.5") $5"
  # A soft, direction-free shade keeps the hand off the dial at any angle.
  "$IM" "$work/hand_big.png" \( +clone -fill 'rgba(0,0,0,0.45)' -colorize 100 -channel A -evaluate multiply 0.45 \
        +channel -blur 0x$(bigpx 1.2) \) +swap -background none -flatten "$work/hand_big.png"
  finish "$1" "$work/hand_big.png" "$2" "$3"
}

clock_trad() {
  S=4
  local t=$work/trad
  # Steel bezel with a turned groove, ivory dial.
  linear "$t-steel.png" $F $F 135 '#fbfbf9' '#7b7f86'
  linear "$t-groove.png" $F $F 135 '#8a8e95' '#f4f4f2'
  radial "$t-ivory.png" $F $F $P 100 126 '#fffdf6' '#ece2cc'
  shaped "$t-l1.png" "$t-steel.png" "$(circle $P $P 114)"
  layer "$t-edge.png" $F $F "fill none stroke 'rgba(0,0,0,0.35)' stroke-width 0.8 $(circle $P $P 113.6)"
  shaped "$t-l2.png" "$t-groove.png" "$(circle $P $P 109.5)"
  shaped "$t-l3.png" "$t-ivory.png" "$(circle $P $P 106)"
  # Railway minute track, hour strokes, maker's name, date window.
  layer "$t-track.png" $F $F "
      fill none stroke '#3b362d' stroke-width 0.6 $(circle $P $P 100.5) $(circle $P $P 95.5)
      $(around $P $P 60 "stroke '#3b362d' stroke-width 0.7 line 0,-95.5 0,-100.5")
      $(around $P $P 12 "stroke '#2a2620' stroke-width 2.6 line 0,-92 0,-101.5")
      $(date_window '#fffefb' '#9a917e')"
  stack "$t-big.png" "$t-l1.png" "$t-edge.png" "$t-l2.png" "$t-l3.png" "$t-track.png"
  numerals "$t-big.png" C059-Roman 15 '#262219' 89 XII I II III IIII V VI VII VIII IX X XI
  ink "$work/name.png" "KORVANE" C059-Roman 7 '#6f6552' 1.2
  place "$t-big.png" "$work/name.png" $P "$(calc "$P - 42")"
  finish "$clock/trad.png" "$t-big.png" $F $F

  # Leaf hands in blued steel, a red seconds hand with a counterweight.
  local blue='#131a27'
  hand "$clock/trad_h.png" 21 125 0 "fill '$blue'
      path 'M 0,-58 C 5.5,-45 6.5,-26 3.4,-9 L 3,3 C 2.6,5 -2.6,5 -3,3 L -3.4,-9 C -6.5,-26 -5.5,-45 0,-58 Z'
      $(circle 0 0 5.5)"
  hand "$clock/trad_m.png" 17 185 0 "fill '$blue'
      path 'M 0,-89 C 3.9,-70 4.5,-40 2.5,-9 L 2.3,7 C 2,9 -2,9 -2.3,7 L -2.5,-9 C -4.5,-40 -3.9,-70 0,-89 Z'
      $(circle 0 0 4.5)"
  # Drawn from (-1, -1): the axis is one pixel up and left of the middle, the last column and
  # row stay empty.
  hand "$clock/trad_s.png" 13 205 1 "fill '#b3172c'
      stroke '#b3172c' stroke-width 1.1 line 0,-97 0,22 stroke none
      $(circle 0 20 3) $(circle 0 0 3.4) fill '#e9c46a' $(circle 0 0 1.2)"
  layer "$t-dot.png" 17 17 "fill '#0e131d' $(circle 8.5 8.5 5.5) fill '#56627a' $(circle 8.5 8.5 4)
      fill '#2a3346' $(circle 8.5 9.1 3.4) fill 'rgba(255,255,255,0.55)' $(circle 7.3 7.1 1.1)"
  finish "$clock/trad_dot.png" "$t-dot.png" 17 17

  glass "$clock/trad_highlights.png" 0.30 105.5
}

# <out> <strength> <dial radius>: the highlights picture, a sheen of glass over the upper dial.
# It is laid unturned with its pixel (115, 115) on the pivot, the middle of a 231 px picture.
glass() {
  local g=$work/glass c=$(calc "$G / 2")
  linear "$g-sheen.png" $G $G 180 "rgba(255,255,255,$2)" 'rgba(255,255,255,0)'
  layer "$g-shape.png" $G $G "fill white ellipse $c,$(calc "$c - 70") 84,40 0,360"
  "$IM" "$g-shape.png" -blur 0x$(bigpx 6) "$g-shape.png"
  shaped "$g-shape.png" "$g-shape.png" "$(circle $c $c "$3")"
  clip "$g-big.png" "$g-sheen.png" "$g-shape.png"
  finish "$1" "$g-big.png" $G $G
}

# A modern theme: charcoal dial, white batons, orange seconds.
clock_slate() {
  S=4
  local t=$work/slate white='#f3f5f8' orange='#ff8a1f'
  radial "$t-dial.png" $F $F $P 96 130 '#3b424d' '#15181d'
  shaped "$t-l1.png" "$t-dial.png" "$(circle $P $P 114)"
  layer "$t-marks.png" $F $F "
      fill none stroke 'rgba(0,0,0,0.6)' stroke-width 1 $(circle $P $P 113.5)
      stroke 'rgba(255,255,255,0.16)' stroke-width 1 $(circle $P $P 112.3) stroke none
      $(around $P $P 60 "fill 'rgba(255,255,255,0.42)' $(circle 0 -104 0.75)")
      $(around $P $P 12 "fill '$white' roundrectangle -1.7,-101 1.7,-85 1.7,1.7")
      $(date_window '#f4f5f7' '#0d0f12')"
  # Twelve o'clock gets a double baton in place of the single one.
  layer "$t-twelve.png" $F $F "fill white rectangle $(calc "$P - 1.8"),$(calc "$P - 102") $(calc "$P + 1.8"),$(calc "$P - 84")"
  punch "$t-marks.png" "$t-marks.png" "$t-twelve.png"
  "$IM" "$t-marks.png" -fill "$white" -draw "$(at) translate $P,$P
      roundrectangle -5.6,-101 -2.2,-83 1.7,1.7 roundrectangle 2.2,-101 5.6,-83 1.7,1.7" "$t-marks.png"
  stack "$t-big.png" "$t-l1.png" "$t-marks.png"
  ink "$work/name.png" "KORVANE" DejaVu-Sans 6.5 'rgba(243,245,248,0.7)' 1.6
  place "$t-big.png" "$work/name.png" $P "$(calc "$P - 44")"
  finish "$clock/slate.png" "$t-big.png" $F $F

  hand "$clock/slate_h.png" 17 125 0 "fill '$white' roundrectangle -3.2,-58 3.2,6 3.2,3.2"
  hand "$clock/slate_m.png" 13 189 0 "fill '$white' roundrectangle -2.3,-91 2.3,8 2.3,2.3"
  # Drawn from (-1, -1), like every second hand: axis (w / 2 - 1, h / 2 - 1).
  hand "$clock/slate_s.png" 13 205 1 "fill '$orange'
      roundrectangle -0.7,-98 0.7,22 0.7,0.7 $(circle 0 0 3.6) fill '#15181d' $(circle 0 0 1.3)"
  layer "$t-dot.png" 17 17 "fill '$orange' $(circle 8.5 8.5 4.6) fill '#15181d' $(circle 8.5 8.5 1.6)"
  finish "$clock/slate_dot.png" "$t-dot.png" 17 17
  glass "$clock/slate_highlights.png" 0.10 112
}

# ---------------------------------------------------------------------------------------------
# Key backgrounds, 48 x 48: a light cap for black captions, warm amber while hovered.
key() { # <out> <top colour> <bottom colour> <edge colour>
  S=8
  local k=$work/key
  linear "$k-body.png" 48 48 180 "$2" "$3"
  shaped "$k-cap.png" "$k-body.png" "$(circle 24 24 22.6)"
  layer "$k-shade.png" 48 48 "fill 'rgba(0,0,0,0.30)' $(circle 24 24.8 23)"
  "$IM" "$k-shade.png" -blur 0x$(bigpx 0.7) "$k-shade.png"
  linear "$k-gloss.png" 48 48 180 'rgba(255,255,255,0.75)' 'rgba(255,255,255,0)'
  shaped "$k-gloss-cap.png" "$k-gloss.png" "ellipse 24,14 15,9.5 0,360"
  layer "$k-edge.png" 48 48 "fill none stroke '$4' stroke-width 0.9 $(circle 24 24 22.6)"
  stack "$k-big.png" "$k-shade.png" "$k-cap.png" "$k-gloss-cap.png" "$k-edge.png"
  finish "$1" "$k-big.png" 48 48
}

make_keys() {
  mkdir -p "$background"
  key "$background/BK.png" '#ffffff' '#d9e0e8' '#8e9aa8'
  key "$background/BKHot.png" '#fff6c8' '#ffc53a' '#c48a0a'
}

# Centre picture, 64 x 64: the blue disc of the icon with the letter K.
make_logo() {
  S=8
  local l=$work/logo
  mkdir -p "$background"
  linear "$l-grad.png" 64 64 180 '#4fb0f5' '#0b3a70'
  shaped "$l-body.png" "$l-grad.png" "$(circle 32 32 31)"
  layer "$l-ring.png" 64 64 "fill none stroke 'rgba(255,255,255,0.85)' stroke-width 1.6 $(circle 32 32 27)"
  layer "$l-gaps.png" 64 64 "$(around 32 32 12 "rotate 15 stroke white stroke-width 2.2 line 0,-24 0,-30")"
  punch "$l-ring.png" "$l-ring.png" "$l-gaps.png"
  stack "$l-big.png" "$l-body.png" "$l-ring.png"
  ink "$l-k.png" K DejaVu-Sans-Bold 30 white
  place "$l-big.png" "$l-k.png" 32.5 32
  finish "$background/KorvLogo.png" "$l-big.png" 64 64
}

# ---------------------------------------------------------------------------------------------
# Previews, composed as the ring window paints them (build/artwork only, not shipped).
day_font() {
  local f
  f=$(dpkg -L fonts-wine 2>/dev/null | grep -i '/tahoma.ttf$' | head -n 1 || true)
  echo "${f:-DejaVu-Sans}"
}
# <out> <theme> <second hand 0|1>: the clock at 10:10:30 on the 18th, in a 360 x 360 window.
preview_clock() {
  local dir=$clock t=$2 w h px py hw hh k
  read -r w h <<<"$("$IDENTIFY" -format '%w %h' "$dir/$t.png")"
  px=$((w / 2 + 1)) py=$((h / 2 + 1))
  turned() { # <picture> <angle> <axis x> <axis y>
    "$IM" "$1" -background none -virtual-pixel transparent -define distort:viewport=${w}x$h+0+0 \
          -distort SRT "$3,$4 1 $2 $px.5,$py.5" +repage "$work/turned.png"
    "$IM" "$work/centre.png" "$work/turned.png" -compose over -composite "$work/centre.png"
  }
  unturned() { # <picture>
    read -r hw hh <<<"$("$IDENTIFY" -format '%w %h' "$1")"
    "$IM" "$work/centre.png" "$1" -geometry "+$((px - hw / 2))+$((py - hh / 2))" -compose over \
          -composite "$work/centre.png"
  }
  axis() { "$IDENTIFY" -format "%[fx:int(w/2)-$2+0.5] %[fx:int(h/2)-$2+0.5]" "$1"; }
  "$IM" "$dir/$t.png" +antialias -fill none -stroke black -strokewidth 1 \
        -draw "rectangle $((2 * w / 3)),$((w / 2 - 6)) $((2 * w / 3 + 14)),$((w / 2 - 6 + 14))" \
        -antialias -stroke none -fill black -font "$(day_font)" -pointsize 10.67 -gravity NorthWest \
        -annotate "+$((2 * w / 3 + 2))+$((w / 2 - 6))" 18 "$work/centre.png"
  turned "$dir/${t}_h.png" 305 $(axis "$dir/${t}_h.png" 0)
  turned "$dir/${t}_m.png" 60 $(axis "$dir/${t}_m.png" 0)
  if [ "$3" = 1 ]; then turned "$dir/${t}_s.png" 180 $(axis "$dir/${t}_s.png" 1)
  else unturned "$dir/${t}_dot.png"; fi
  unturned "$dir/${t}_highlights.png"
  "$IM" -size 360x360 xc:none "$work/centre.png" -geometry "+$((180 - w / 2))+$((180 - w / 2))" \
        -compose over -composite "$1"
}

# <out>: the default ring, place 2 hovered with its sense edge, place 5 the one that fired last.
preview_ring() {
  local out=$1 i deg x y cx cy cap font size R=92.729 L=116.729
  local captions=(a b c d e f g h i j NEXT MAIN)
  "$IM" -size 360x360 xc:none -fill none -stroke yellow -strokewidth 4 \
        -draw "arc $(calc "180 - $L"),$(calc "180 - $L") $(calc "180 + $L"),$(calc "180 + $L") -30 0" "$out"
  for i in $(seq 0 11); do
    deg=$((-75 + 30 * i))
    x=$(whole "180 + $R * cos($deg * 3.14159265 / 180) - 24")
    y=$(whole "180 + $R * sin($deg * 3.14159265 / 180) - 24")
    if [ $i = 5 ]; then
      "$IM" "$out" -fill blue -draw "rectangle $x,$y $((x + 47)),$((y + 47))" "$out"
    else
      local pic=$background/BK.png
      [ $i = 2 ] && pic=$background/BKHot.png
      "$IM" "$out" "$pic" -geometry +$x+$y -compose over -composite "$out"
    fi
    cap=${captions[$i]} font=DejaVu-Sans size=16
    [ ${#cap} = 1 ] && size=18.67
    "$IM" -background none -fill black -font "$font" -pointsize $size label:"$cap" -trim +repage "$work/cap.png"
    S=1 place "$out" "$work/cap.png" "$(calc "$x + 24")" "$(calc "$y + 25.6")"
  done
  "$IM" "$out" "$background/KorvLogo.png" -geometry +148+148 -compose over -composite "$out"
}

make_preview() {
  local p=$work/preview
  preview_ring "$p-ring.png"
  preview_clock "$p-trad.png" trad 0
  preview_clock "$p-trad-s.png" trad 1
  preview_clock "$p-slate.png" slate 0
  preview_clock "$p-slate-s.png" slate 1
  "$IM" -size 1800x360 gradient:'#8fa9c2'-'#1f3347' \
        \( "$p-ring.png" "$p-trad.png" "$p-trad-s.png" "$p-slate.png" "$p-slate-s.png" +append \) \
        -compose over -composite "$p.png"
  "$IM" "$p.png" -crop 540x360+0+0 +repage -scale 200% "$p-zoom.png"
  echo "preview: $p.png, $p-zoom.png"
}

# ---------------------------------------------------------------------------------------------
# Tray-menu pictures: 16 x 16, 24 bits, on white, which the menu draws transparent. Near-white
# edge pixels become white, so no pale fringe shows on the menu's own colour.
menu_picture() { # <out> <mvg>
  S=4
  "$IM" -size 64x64 xc:white -stroke none -draw "$(at) $2" -filter box -resize 16x16! \
        -fuzz 4% -fill white -opaque white -alpha off -type TrueColor BMP3:"$1"
}

make_menu() {
  local m="$top/resources/menu" paper="'#f1efe2'"
  mkdir -p "$m"
  menu_picture "$m/option.bmp" "fill $paper stroke '#5a6b7d' stroke-width 1 rectangle 2.5,1.5 11.5,14.5
      stroke '#9aa8b6' line 4.5,4.5 9.5,4.5 line 4.5,7 9.5,7 line 4.5,9.5 8,9.5 line 4.5,12 7,12 stroke none
      push graphic-context translate 11.5,8.5 rotate 35
        fill '#f2b632' rectangle -1.6,-6 1.6,3.5 fill '#e8553e' rectangle -1.6,-7.5 1.6,-6
        fill '#3a3a3a' polygon -1.6,3.5 1.6,3.5 0,6.5
      pop graphic-context"
  menu_picture "$m/help.bmp" "fill '#2a6fd6' $(circle 8 8 7.2)
      fill white font Helvetica-Bold font-size 12.5 text 4.6,12.6 '?'"
  menu_picture "$m/website.bmp" "fill '#c0392b' polygon 0.8,8.2 8,1.5 15.2,8.2
      fill '#e9d8a6' stroke '#7a5c3a' stroke-width 1 rectangle 3.5,7.5 12.5,14.5 stroke none
      fill '#7a5c3a' rectangle 7,10 9.5,14.5 fill '#6fb7e8' rectangle 4.8,9 6.3,10.5"
  menu_picture "$m/support.bmp" "fill $paper stroke '#6b5b3e' stroke-width 1 rectangle 1.5,3.5 14.5,12.5
      fill none polyline 1.5,3.5 8,9 14.5,3.5"
  menu_picture "$m/report.bmp" "fill '#2d3a4a' rectangle 1,1.5 15,11.5 fill '#cfe6f7' rectangle 2.5,3 13.5,10
      fill '#5a6b7d' rectangle 6.5,11.5 9.5,13 rectangle 4,13 12,14.5
      stroke '#1d7a36' stroke-width 0.7 line 5,5 11,8 line 5,8 11,5 line 8,3.6 8,4.6 stroke none
      fill '#2fa84f' ellipse 8,6.6 2.1,2.6 0,360 fill '#1d7a36' $(circle 8 4.2 1)"
  menu_picture "$m/updates.bmp" "fill '#3b8fd9' $(circle 7 7 6.3)
      fill none stroke '#bfe0ff' stroke-width 0.8 ellipse 7,7 2.8,6.3 0,360 line 0.7,7 13.3,7
      line 1.8,3.8 12.2,3.8 line 1.8,10.2 12.2,10.2 stroke none
      fill '#f28c28' stroke '#b35c0f' stroke-width 0.6 polygon 10.8,6.5 14.2,6.5 14.2,10.5 16,10.5 12.5,15.2 9,10.5 10.8,10.5"
  menu_picture "$m/exit.bmp" "stroke '#d62d20' stroke-width 3.2 stroke-linecap round
      line 3.5,3.5 12.5,12.5 line 12.5,3.5 3.5,12.5"
  # The program's logo badge: the icon's own 16 px picture.
  "$IM" "$top/resources/Korvane.ico[3]" -background white -alpha remove -alpha off \
        -fuzz 4% -fill white -opaque white -type TrueColor BMP3:"$m/about.bmp"
}

# The About box's side picture, 164 x 314, 24 bits: the icon's ring and face on the key blue.
make_about() {
  "$IM" -size 164x314 gradient:'#4fb0f5'-'#0b3a70' \
        \( "$top/resources/Korvane.ico[0]" -resize 128x128 \) -geometry +18+60 -compose over -composite \
        -alpha off -type TrueColor BMP3:"$top/resources/about.bmp"
}

# ---------------------------------------------------------------------------------------------
check() {
  local bad=0 f w h got sizes
  sizes=$("$IDENTIFY" -format '%wx%h ' "$top/resources/Korvane.ico" 2>/dev/null || true)
  [ "$sizes" = "256x256 48x48 32x32 16x16 " ] || { echo "check: Korvane.ico holds '$sizes'" >&2; bad=1; }
  while read -r f w h; do
    if [ ! -f "$top/$f" ]; then echo "check: missing $f" >&2; bad=1; continue; fi
    got=$("$IDENTIFY" -format '%wx%h %[channels] %[fx:p{0,0}.a]' "$top/$f")
    [ "$got" = "${w}x$h srgba 0" ] || { echo "check: $f is '$got', expected ${w}x$h srgba, clear corner" >&2; bad=1; }
  done <<EOF
assets/Clock/trad.png 232 232
assets/Clock/trad_h.png 21 125
assets/Clock/trad_m.png 17 185
assets/Clock/trad_s.png 13 205
assets/Clock/trad_dot.png 17 17
assets/Clock/trad_highlights.png 231 231
assets/Clock/slate.png 232 232
assets/Clock/slate_h.png 17 125
assets/Clock/slate_m.png 13 189
assets/Clock/slate_s.png 13 205
assets/Clock/slate_dot.png 17 17
assets/Clock/slate_highlights.png 231 231
assets/Background/BK.png 48 48
assets/Background/BKHot.png 48 48
assets/Background/KorvLogo.png 64 64
EOF
  for f in option help website support report updates exit about; do
    got="$("$IDENTIFY" -format "%wx%h %[fx:p{0,0}.r==1 && p{0,0}.g==1 && p{0,0}.b==1]" "$top/resources/menu/$f.bmp" 2>/dev/null || true) bits$(od -An -tu2 -j28 -N2 "$top/resources/menu/$f.bmp" 2>/dev/null | tr -d " ")"
    [ "$got" = "16x16 1 bits24" ] || { echo "check: resources/menu/$f.bmp is '$got', expected 16x16 on white" >&2; bad=1; }
  done
  got=$("$IDENTIFY" -format '%wx%h' "$top/resources/about.bmp" 2>/dev/null || true)
  [ "$got" = "164x314" ] || { echo "check: resources/about.bmp is '$got'" >&2; bad=1; }
  ((bad == 0)) && echo "check: all artwork present"
  return $bad
}

part=${1:-all}
case $part in
  icon) make_icon ;;
  clock) mkdir -p "$clock"; clock_trad; clock_slate ;;
  keys) make_keys ;;
  logo) make_logo ;;
  menu) make_menu ;;
  about) make_about ;;
  preview) make_preview ;;
  check) check ;;
  all) make_icon; mkdir -p "$clock"; clock_trad; clock_slate; make_keys; make_logo; make_menu; make_about; check ;;
  *) echo "usage: $0 [icon|clock|keys|logo|menu|about|preview|check|all]" >&2; exit 2 ;;
esac
