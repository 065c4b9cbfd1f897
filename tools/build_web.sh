#!/usr/bin/env bash
# Builds the designer's web page into build-web/site/: index.html, zib.js,
# zib.wasm and zib.data (ZIB.DAT, the fonts and the glyph files), static files
# that any web server can serve.  The program files come from the native build
# (build/, made first when it is missing), since their generators run natively.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ZIB_JOBS:-$(nproc)}
if ! command -v em++ >/dev/null; then
  echo "build_web: em++ is missing (tools/install_deps.sh installs Debian's emscripten)" >&2
  exit 1
fi
# Debian's emscripten finds its JavaScript tools through Debian's node modules,
# also when the node on the PATH is another one.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
native=${ZIB_NATIVE_BUILD:-build}
if [ ! -f "$native/bin/ZIB.DAT" ] || [ ! -f "$native/bin/ZIBFONT.DAT" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$native" -j"$jobs" --target zib_runtime_files
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DZIB_WEB_DATA_DIR="$PWD/$native/bin" >/dev/null
cmake --build build-web -j"$jobs"
echo "the web page is in build-web/site/ (tools/serve_web.sh serves it on 127.0.0.1)"
