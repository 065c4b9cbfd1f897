#!/usr/bin/env bash
# Builds the designer and runs every test: the file readers' fuzz targets briefly,
# then the normal build's tests, a Release build of everything (tests and
# benchmarks included), then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer.  Every build here treats warnings as errors.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
ZIB_WITH_FUZZ=1 tools/install_deps.sh
jobs=${ZIB_JOBS:-$(nproc)}

if [ "${ZIB_SKIP_FUZZ:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIB_FUZZ=ON -DZIB_WARNINGS_AS_ERRORS=ON \
    -DZIB_BUILD_TESTS=OFF -DZIB_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs" --target graph_fuzz settings_fuzz font_fuzz glyph_fuzz
  # A fixed seed and number of runs keep the result the same from run to run, so
  # a red run points at the commit that caused it.  ZIB_FUZZ_SEED=0 picks a new
  # seed each time for longer hunts by hand.
  scratch=$(mktemp -d)
  for target in graph settings font glyph; do
    mkdir -p "$scratch/$target"
    # About half a minute each: the graph reader turns most inputs away at once,
    # while every font that loads is drawn all over a screen and every glyph
    # file that loads is printed on four printers.
    case $target in
      graph) runs=400000 ;;
      font) runs=8000 ;;
      glyph) runs=4000 ;;
      *) runs=40000 ;;
    esac
    runs=${ZIB_FUZZ_RUNS:-$runs}
    echo "fuzzing the $target reader: $runs runs, seed ${ZIB_FUZZ_SEED:-1}"
    build-fuzz/bin/${target}_fuzz -seed="${ZIB_FUZZ_SEED:-1}" -runs="$runs" \
      -max_total_time="${ZIB_FUZZ_SECONDS:-120}" -artifact_prefix="$scratch/" \
      "$scratch/$target" "tests/fixtures/fuzz/$target" >"$scratch/$target.log" 2>&1 ||
      { tail -n 40 "$scratch/$target.log"
        for crash in "$scratch"/crash-* "$scratch"/timeout-* "$scratch"/oom-*; do
          [ -e "$crash" ] && { echo "input that failed ($crash):"; od -c "$crash" | head -n 40; }
        done
        exit 1; }
    tail -n 1 "$scratch/$target.log"
  done
  rm -rf "$scratch"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIB_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The optimiser's deeper analysis finds warnings the other builds do not, so
# everything is built once more as a user's Release build would be.
if [ "${ZIB_SKIP_RELEASE:-0}" != 1 ]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZIB_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build build-release -j"$jobs"
fi

# The web page in Debian's Chromium, against the native program just built.
if [ "${ZIB_SKIP_WEB:-0}" != 1 ]; then
  if command -v em++ >/dev/null && command -v chromium >/dev/null && command -v npm >/dev/null; then
    ZIB_JOBS=$jobs tools/build_web.sh
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    web_scratch=$(mktemp -d)
    node tests/web/web_test.mjs build-web/site build/bin/zib "$web_scratch"
    rm -rf "$web_scratch"
  else
    echo "the web page test is skipped: emscripten, Chromium or npm could not be installed"
  fi
fi

if [ "${ZIB_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZIB_SANITIZE=ON -DZIB_BUILD_BENCH=OFF -DZIB_WARNINGS_AS_ERRORS=ON \
    >/dev/null
  cmake --build build-asan -j"$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
fi
