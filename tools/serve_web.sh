#!/usr/bin/env bash
# Serves the web page built by tools/build_web.sh on http://127.0.0.1:PORT/ (8080
# unless PORT is given), for trying it in a browser on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
[ -f build-web/site/index.html ] || { echo "serve_web: run tools/build_web.sh first" >&2; exit 1; }
echo "the designer is at http://127.0.0.1:$port/ (Ctrl+C ends the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
