#!/usr/bin/env bash
# Measures the window program's start-up: the time from starting zib until its
# window shows the first drawn frame (any pixel that is not black), under its own
# Xvfb, five times; and the size of an install (stripped) of the build.
#
#   tools/measure_startup.sh [BUILD_DIR]        (default: build)
#
# The window is polled with ImageMagick's `import` every few milliseconds, so a
# time is late by up to one poll (about 20 ms here).  Needs Xvfb, xdotool and
# imagemagick (tools/install_deps.sh installs them).
set -euo pipefail
build=$(realpath "${1:-build}")
zib=$build/bin/zib
. "$(dirname "$0")/virtual_display.sh"

now_ms() { date +%s%3N; }
for run in 1 2 3 4 5; do
  mkdir -p "$work/run$run"
  start=$(now_ms)
  (cd "$work/run$run" && SDL_AUDIODRIVER=dummy exec "$zib" >/dev/null 2>&1) &
  zpid=$!
  # The window is looked for anew at every look: the one found first may be
  # replaced while the program sets up its renderer.
  deadline=$(( start + 10000 )) shown=
  while [ "$(now_ms)" -lt "$deadline" ]; do
    window=$(xdotool search --pid "$zpid" --name ZIB 2>/dev/null | tail -n 1 || true)
    [ -n "$window" ] || continue
    max=$(import -window "$window" -format '%[max]' info: 2>/dev/null || echo 0)
    if [ "${max%.*}" -gt 0 ] 2>/dev/null; then shown=$(now_ms); break; fi
  done
  if [ -n "$shown" ]; then
    echo "start-up to the first frame, run $run: $(( shown - start )) ms"
  else
    echo "start-up to the first frame, run $run: no frame within 10 s"
  fi
  # Only the start is measured: the program is ended at once, whatever it is doing.
  kill -KILL "$zpid" 2>/dev/null || true; wait "$zpid" 2>/dev/null || true; zpid=
done

cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
echo "installed size (stripped): $(du -sk "$work/prefix" | cut -f1) KiB, of which the program $(du -k "$work/prefix/bin/zib" | cut -f1) KiB"
