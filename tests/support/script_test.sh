# What the tests that run a real program share, sourced by each: a scratch directory that goes at the end with whatever
# the script started, a clean environment, and a virtual X display on request.

work=$(mktemp -d)
trap 'kill $(jobs -pr) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XMODIFIERS
export LC_ALL=C.UTF-8
# The system's graphics and font libraries keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$1" >&2
  exit 1
}

# Runs the command until it succeeds, for 30 seconds at most.
await() {
  for _ in $(seq 300); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "gave up on: $*"
}

# Starts a virtual X display for the rest of the script.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  await test -s "$work/display"
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
}

# The ids of the windows titled $1, and whether there is one.
window_titled() { xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}'; }
has_window() { [[ -n $(window_titled "$1") ]]; }

# Presses 确定, centred at the foot of the game's message box WINDOW, until the program PID has ended, for 30 seconds at
# most. The box may not hear the first clicks.
press_ok() {
  local width height
  width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  for _ in $(seq 150); do
    kill -0 "$2" 2>/dev/null || return 0
    xdotool mousemove --window "$1" $((width / 2)) $((height - 76)) click 1 2>/dev/null || true
    sleep 0.2
  done
}
