#!/usr/bin/env bash
# Measures how much of one core the window host uses while the program sits idle in
# its main loop: starts zib in a virtual X display (Xvfb), lets start-up finish,
# then reads the process's user + system time from /proc/<pid>/stat over 10 s.
#
#   tools/measure_idle_cpu.sh [path/to/zib]        (default: build/bin/zib)
#
# Needs Xvfb (apt-get install -y xvfb).  Prints the idle CPU use in percent of one core.
set -euo pipefail
zib=${1:-build/bin/zib}
zib=$(realpath "$zib")
seconds=${ZIB_MEASURE_SECONDS:-10}
work=$(mktemp -d)
trap 'kill "$zpid" 2>/dev/null || true; [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true; rm -rf "$work"' EXIT

if [ -z "${DISPLAY:-}" ]; then
  display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  export DISPLAY=$display
  sleep 1
fi

(cd "$work" && SDL_AUDIODRIVER=dummy exec "$zib" >/dev/null 2>&1) &
zpid=$!
sleep 4  # start-up and the two-second banner

ticks() { awk '{print $14 + $15}' "/proc/$zpid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill -0 "$zpid"  # still running, so the numbers are the idle loop's
awk -v d=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle CPU: %.2f%% of one core (%d ticks in %d s)\n", 100 * d / (hz * s), d, s }'
