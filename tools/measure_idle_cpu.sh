#!/usr/bin/env bash
# Measures how much of one core the window program uses, under Xvfb's software
# rendering, in three situations of ten seconds each:
#   idle     sitting in the main loop;
#   pointer  the pointer moving over the grid, 50 moves a second, no button down;
#   band     the line tool's rubber band following the pointer, 50 moves a second.
# It starts its own Xvfb on a free display, starts zib in a fresh directory, lets
# start-up finish, then reads the CPU time of all the process's threads (in
# nanoseconds, from /proc/<pid>/task/*/schedstat) before and after each
# measurement.  It also says how many threads the program runs and whether an
# OpenGL driver is mapped into it.
#
#   tools/measure_idle_cpu.sh [path/to/zib]        (default: build/bin/zib)
#
# Needs Xvfb and xdotool (tools/install_deps.sh installs them).  Prints one line
# per measurement, in percent of one core.
set -euo pipefail
zib=${1:-build/bin/zib}
zib=$(realpath "$zib")
seconds=${ZIB_MEASURE_SECONDS:-10}
. "$(dirname "$0")/virtual_display.sh"

mkdir "$work/run"
(cd "$work/run" && SDL_AUDIODRIVER=dummy exec "$zib" >/dev/null 2>&1) &
zpid=$!
sleep 4  # start-up and the two-second banner

# Where frame-buffer pixel (x, y) of the 640 x 480 picture is on the screen: the
# picture is the largest whole multiple that fits the window, centred.
window=$(xdotool search --sync --pid "$zpid" --name ZIB | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
times=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
[ "$times" -ge 1 ] || times=1
ox=$(( X + (WIDTH - 640 * times) / 2 ))
oy=$(( Y + (HEIGHT - 480 * times) / 2 ))
screen_x() { echo $(( ox + $1 * times )); }
screen_y() { echo $(( oy + $1 * times )); }

# One xdotool run that moves the pointer 50 times a second for the whole
# measurement, back and forth over the grid (frame-buffer x 120..520, y 80..400).
moves() {
  local args=() n=$(( seconds * 50 )) i x y
  for ((i = 0; i < n; i++)); do
    x=$(( 120 + (i * 7) % 400 )); y=$(( 80 + (i * 3) % 320 ))
    args+=(mousemove "$(screen_x $x)" "$(screen_y $y)" sleep 0.02)
  done
  xdotool "${args[@]}"
}

# CPU nanoseconds of every thread of the program (threads that ended are
# counted in none, so the program's own threads should live for the run).
cpu_ns() { cat /proc/"$zpid"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%.0f\n", t }'; }
measure() {  # name, then a command to run during the measurement (or none)
  local name=$1 before after helper=
  shift
  before=$(cpu_ns)
  if [ $# -gt 0 ]; then "$@" & helper=$!; fi
  sleep "$seconds"
  after=$(cpu_ns)
  [ -n "$helper" ] && { kill "$helper" 2>/dev/null || true; wait "$helper" 2>/dev/null || true; }
  kill -0 "$zpid"  # still running, so the numbers are the program's own
  awk -v n="$name" -v d=$((after - before)) -v s="$seconds" \
    'BEGIN { printf "%-8s CPU: %6.3f%% of one core (%.1f ms in %d s)\n", n, 100 * d / (s * 1e9), d / 1e6, s }'
}

threads=$(ls /proc/"$zpid"/task | wc -l)
gl=$(grep -c -E 'libGL|libGLX|dri/|swrast|llvmpipe|libLLVM' /proc/"$zpid"/maps || true)
mapped=$(awk '/^VmSize/ { printf "%.0f", $2 / 1024 }' /proc/"$zpid"/status)
echo "threads: $threads; OpenGL driver mappings: $gl; mapped: $mapped MB"

xdotool mousemove "$(screen_x 320)" "$(screen_y 240)"
sleep 1
measure idle
measure pointer moves
# A click on a grid point starts the line tool; its rubber band then follows the
# pointer until the second click.
xdotool mousemove "$(screen_x 112)" "$(screen_y 77)" click 1
sleep 0.5
measure band moves
