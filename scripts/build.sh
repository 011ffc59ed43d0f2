#!/usr/bin/env bash
# Configures and builds everything; the program folder is staged in build/dist. Configuring
# every time (under a second) picks up folders that gained a CMakeLists.txt.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree="$top/build/tree"
if [ ! -f "$tree/build.ninja" ]; then
  cmake -S "$top" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" >/dev/null
else
  cmake -S "$top" -B "$tree" >/dev/null
fi
log="$top/build/build.log"
if ! cmake --build "$tree" -- -j"$(nproc)" >"$log" 2>&1; then
  grep -vE '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 60 >&2
  echo "build failed; the whole log is in build/build.log" >&2
  exit 1
fi
