#!/usr/bin/env bash
# Plays the real game on a virtual X display until the system lets its files grow no more, quits, and reads in the
# window that opens why the last changes were not saved.
# Usage: quit_test.sh GAME DRIVE
set -euo pipefail

program=$1
drive=$2
source "$(dirname "$0")/../support/script_test.sh"
data=$work/data
# No server answers here, so that nothing but the save is written.
offline=http://127.0.0.1:9
title=青岚渺境未能保存

failed_to_save() { grep -q 'Failed to write local save data' "$work/stderr"; }

printf '%s\n' 'click AcceptButton' 'click NameInput' 'type 青岚' 'click CreateNameDialog/Panel/ConfirmButton' |
  "$drive" --data-dir "$data" --server "$offline" >/dev/null
saved=$(sha256sum <"$data/halvenor.save")
read -r x y width height < <(echo dump | "$drive" --data-dir "$data" --server "$offline" |
  grep -o '"path":"[^"]*/AscendButton","rect":\[[0-9,]*\]' | grep -o '[0-9,]*\]$' | tr ',]' '  ')

# The driver ends as the game does. Its log goes through a pipe, which has no limit.
status=0
{
  (
    trap '' XFSZ
    exec prlimit --fsize=100 -- "$drive" --data-dir "$data" --server "$offline"
  ) <<<$'click AscendButton\nwait 1' 2>&1 >/dev/null | cat >"$work/drive-stderr"
} || status=$?
[[ $status == 1 ]] || fail "the driver: expected status 1, got $status"
tail -n 1 "$work/drive-stderr" | grep -qF "halvenor-drive: cannot save the last changes in $data: " ||
  fail "the driver: expected a line about the unsaved changes, got: $(tail -n 1 "$work/drive-stderr")"
[[ $(sha256sum <"$data/halvenor.save") == "$saved" ]] || fail 'the driver changed the save on the disk'

start_display
# A file that grows past the limit fails to be written, where it would otherwise end the game. The log goes through a
# pipe, which has no such limit.
(
  trap '' XFSZ
  exec "$program" --data-dir "$data" --server "$offline"
) 2> >(cat >"$work/stderr") &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game")
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 540 960 windowfocus --sync "$window"

prlimit --pid "$game" --fsize=100
# The window shows the canvas at half size. The button is clicked until the game is ready to hear it.
ascend() {
  xdotool mousemove --window "$window" $(((x + width / 2) / 2)) $(((y + height / 2) / 2)) click 1
  sleep 0.2
  failed_to_save
}
await ascend

kill "$game"
await has_window "$title"
box=$(window_titled "$title")
if [[ -n ${HALVENOR_SHOTS:-} ]] && command -v import >/dev/null; then
  sleep 1
  import -window "$box" "$HALVENOR_SHOTS/unsaved_changes.png"
fi
press_ok "$box" "$game"
status=0
wait "$game" || status=$?
[[ $status == 1 ]] || fail "expected status 1, got $status"
tail -n 1 "$work/stderr" | grep -qF "halvenor: cannot save the last changes in $data: " ||
  fail "expected a line about the unsaved changes, got: $(tail -n 1 "$work/stderr")"

# The last save that succeeded is still there, whole.
[[ $(sha256sum <"$data/halvenor.save") == "$saved" ]] || fail 'the save on the disk changed'
screen=$(echo dump | "$drive" --data-dir "$data" --server "$offline")
grep -q 'NameInfo","rect":[^}]*"text":"青岚"' <<<"$screen" || fail "the character is not in the save: $screen"
