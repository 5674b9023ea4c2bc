#!/usr/bin/env bash
# Plays the real game on a virtual X display: consents, types a name, quits, and finds the character again.
# Usage: smoke_test.sh GAME DRIVE
set -euo pipefail

program=$1
drive=$2
source "$(dirname "$0")/../support/script_test.sh"
export XDG_DATA_HOME=$work
data=$work/Halvenor/青岚渺境

# The window shows the canvas at half size. The button is clicked until the game is ready to hear it.
consent() {
  xdotool mousemove --window "$window" $((345 / 2)) $((1495 / 2)) click 1
  grep -rqs PrivacyAccepted "$data"
}

start_display

"$program" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game")
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 540 960 windowfocus --sync "$window"
await consent

xdotool mousemove --window "$window" $((540 / 2)) $((1220 / 2)) click 1
xdotool type --delay 300 '青岚'
xdotool key Return
await test -s "$data/halvenor.save"

kill "$game"
wait "$game" || fail 'the game did not quit cleanly'
screen=$(echo dump | "$drive" --data-dir "$data")
grep -q 'NameInfo","rect":[^}]*"text":"青岚"' <<<"$screen" || fail "the character is not in the save: $screen"
