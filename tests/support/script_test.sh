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
