# Sourced by the measuring scripts: makes a scratch directory ($work), starts an
# Xvfb of 1600 x 1200 on a display number it picks itself and points DISPLAY at
# it, and on exit ends the program started as $zpid, the Xvfb and the scratch.
work=$(mktemp -d)
zpid= xpid=
cleanup() {
  [ -n "$zpid" ] && kill "$zpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the file.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
