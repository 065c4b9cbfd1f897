#!/usr/bin/env bash
# Makes every picture of the manual (docs/images/*.png) with the designer's own
# headless modes, from the event scripts in docs/screenshots/:
#   sample.txt draws the sample design and saves it as SAMPLE.SPL;
#   every other script runs with SAMPLE.SPL opened from the command line, and
#   each of its `shot NAME.png` lines is one picture;
#   the exported picture and the print preview strip are drawn from SAMPLE.SPL.
# Usage: tools/make_screenshots.sh [ZIB_BINARY [OUT_DIR]]
#   (defaults: build/bin/zib and docs/images, which it empties of PNG files first)
# After a change that alters the screen, run it and commit the pictures.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
zib="$(realpath "${1:-$top/build/bin/zib}")"
out="${2:-$top/docs/images}"
scripts="$top/docs/screenshots"
[ -x "$zib" ] || { echo "make_screenshots: no program at $zib (build it first)" >&2; exit 1; }
mkdir -p "$out"
out="$(realpath "$out")"
rm -f "$out"/*.png

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The runs see no drive, port or program-file setting of the caller.
for v in $(env | sed -n 's/^\(ZIB[A-Z0-9_]*\)=.*/\1/p'); do unset "$v"; done
export SDL_VIDEODRIVER=dummy

run() {  # run SCRIPT [ARG...]: one headless run in the work directory
  local script="$1"; shift
  local status=0
  (cd "$work/charts" && "$zib" --script "$script" --shots "$out" "$@") >"$work/log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "make_screenshots: $(basename "$script") ended with status $status:" >&2
    cat "$work/log" >&2
    exit 1
  fi
}

mkdir -p "$work/charts"
run "$scripts/sample.txt"
[ -f "$work/charts/SAMPLE.SPL" ] || { echo "make_screenshots: sample.txt saved no SAMPLE.SPL" >&2; exit 1; }
for script in "$scripts"/*.txt; do
  [ "$(basename "$script")" = sample.txt ] && continue
  run "$script" "$work/charts/SAMPLE.SPL"
done

# The exported picture and one strip of the 9-pin printer's print preview.
"$zib" --export "$work/charts/SAMPLE.SPL" --to "$out/export.png" --scale 12 >/dev/null
"$zib" --print-preview "$work/charts/SAMPLE.SPL" --printer 9pin --out "$work/preview" >/dev/null
cp "$work/preview/strip01.png" "$out/print-preview.png"
printf 'make_screenshots: %s pictures in %s\n' "$(ls "$out"/*.png | wc -l)" "$out" >&2
