# Sourced: korv_audio_sink DIR turns DIR into a private audio sink: an ALSA configuration whose default
# device writes every stream played on it to DIR/capture/RATE_CHANNELS_BITS.raw (the next stream of the
# same format to that name plus .0001, and so on), and exports ALSA_CONFIG_PATH and KORV_AUDIO_CAPTURE
# for the programs started afterwards.
korv_audio_sink() {
  mkdir -p "$1/capture"
  cat > "$1/alsa.conf" <<ALSA
</usr/share/alsa/alsa.conf>
pcm.!default {
  type file
  slave.pcm "null"
  file "$1/capture/%r_%c_%b.raw"
  format "raw"
  truncate false
}
ALSA
  export ALSA_CONFIG_PATH="$1/alsa.conf" KORV_AUDIO_CAPTURE="$1/capture"
}
