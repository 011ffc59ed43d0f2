#!/usr/bin/env bash
# Makes the click sounds shipped in assets/Sound: short mono 16-bit PCM WAV files at 44100 Hz with the
# plain 44-byte header, each a few tens of milliseconds with a fast attack and a quick decay, peaking
# well below full scale so that a click never startles. Repeatable: noise is seeded, no dither.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/assets/Sound"
mkdir -p "$out"

click() {  # name, channels to synthesise, then the effects that shape and mix them down to mono
  local name=$1 channels=$2; shift 2
  sox -R -D -r 44100 -c "$channels" -n -c 1 -b 16 -e signed-integer "$out/$name.wav" "$@"
}

# Band-limited noise burst: a light, crisp tick.
click Tick 1 synth 0.012 whitenoise sinc 2500-9000 fade l 0.0003 0.012 0.0115 gain -n -10
# Sine falling from 520 to 260 Hz: a soft, round tap.
click Tap  1 synth 0.05 sine 520:260 fade l 0.0008 0.05 0.049 gain -n -6
# Two inharmonic partials: a small wood block.
click Wood 2 synth 0.045 sine 950 sine 2610 remix 1v0.6,2v0.4 fade l 0.0005 0.045 0.044 gain -n -8
# Sine rising from 500 to 1500 Hz with a gentle onset: a bubble pop.
click Pop  1 synth 0.025 sine 500:1500 fade h 0.002 0.025 0.02 gain -n -9
