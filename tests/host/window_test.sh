#!/usr/bin/env bash
# Plays the window probe on a virtual X display with real mouse and keyboard events.
# Usage: window_test.sh PROBE ART_DIRECTORY
set -euo pipefail
probe=$1
art=$2
source "$(dirname "$0")/../support/script_test.sh"

fail() {
  echo "$1; the probe said:" >&2
  cat "$work/out" >&2
  exit 1
}

# Waits for a line of the probe's output, or of another file.
await_line() {
  for _ in $(seq 600); do
    if grep -qsx "$1" "${2:-$work/out}"; then return; fi
    sleep 0.05
  done
  fail "never saw '$1'"
}

# The probe must exit with 1 and one line that gives this reason.
expect_refusal() {
  local status=0
  timeout 30 "$probe" "$2" "$art" >"$work/refusal" 2>&1 || status=$?
  if [[ $status != 1 || $(wc -l <"$work/refusal") != 1 ]] || ! grep -q "$1" "$work/refusal"; then
    fail "expected one line about '$1', got status $status and: $(cat "$work/refusal")"
  fi
}

# Moves to a point of the canvas, which the window shows at half size between two bars of 100 pixels.
point() { xdotool mousemove --window "$window" $((100 + $1 / 2)) $(($2 / 2)); }
click() { point "$1" "$2" && xdotool click 1; }

touch "$work/out"
echo '<fontconfig/>' >"$work/no-fonts.conf"
expect_refusal display "$work/data"
# With the window system's own reason beside the game's.
DISPLAY=:9999 expect_refusal 'cannot open a display (.\+); start' "$work/data"
FONTCONFIG_FILE=$work/no-fonts.conf expect_refusal font "$work/data"
expect_refusal 'cannot write' "$work/out/data"

start_display
"$probe" "$work/data" "$art" >"$work/out" 2>&1 &
game=$!
await_line ready
expect_refusal 'already running' "$work/data"

window=$(xdotool search --onlyvisible --pid "$game")
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 740 960 windowfocus --sync "$window"

click 540 410
await_line copied

click 540 600
xdotool type --delay 200 '青岚a'
xdotool key BackSpace ctrl+v Return
await_line 'typed 青岚存档码'

point 540 1500
xdotool mousedown 1
point 540 1300
point 540 1100
xdotool mouseup 1
click 540 950
await_line 'row 2'
xdotool click --repeat 5 5
click 540 950
await_line 'row 5'
[[ $(grep -c row "$work/out") == 2 ]] || fail 'the drag clicked a row'

if [[ -n ${HALVENOR_SHOTS:-} ]] && command -v import >/dev/null; then
  import -window "$window" "$HALVENOR_SHOTS/window.png"
fi

kill "$game"
wait "$game" || fail 'the window did not close cleanly'
