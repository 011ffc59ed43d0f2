#!/usr/bin/env bash
# Installs what the build, the Wine bench and the artwork need, fetches TinyXML's source and
# creates the private Wine prefix. Idempotent: a second run only checks and returns.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps="$top/build/deps"

packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix mingw-w64-tools googletest
          wine wine64 fonts-wine xvfb xdotool imagemagick sox fp-utils p7zip-full openssl python3 x11-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# apt-get source needs a deb-src entry; derive one from the machine's own Debian sources.
has_deb_src() {
  grep -rqsE '^[[:space:]]*(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_deb_src; then
  src_list=/etc/apt/sources.list.d/korv-deb-src.sources
  stanzas=$(for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN{RS=""; ORS="\n\n"} /debian-archive-keyring/ && /Types:[^\n]*deb/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done)
  printf '%s\n' "$stanzas" > "$src_list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/korv-deb-src.list
  fi
  [ -s "$src_list" ] || rm -f "$src_list"
  apt-get update -qq
fi

if [ ! -f "$deps/tinyxml/tinyxml.h" ]; then
  echo "setup: fetching TinyXML source"
  rm -rf "$deps/tinyxml-src" && mkdir -p "$deps/tinyxml-src"
  (cd "$deps/tinyxml-src" && apt-get source -qq tinyxml >/dev/null 2>&1)
  srcdir=$(find "$deps/tinyxml-src" -maxdepth 2 -name tinyxml.h -printf '%h\n' | head -n 1)
  [ -n "$srcdir" ] || { echo "setup: apt-get source tinyxml failed" >&2; exit 1; }
  rm -rf "$deps/tinyxml" && cp -r "$srcdir" "$deps/tinyxml"
fi

"$top/scripts/wine-prefix.sh"
