#!/usr/bin/env bash
# Starts the real game where it cannot run, on a virtual X display, and reads the reason in the window that it opens.
# Usage: startup_test.sh GAME DRIVE
set -euo pipefail

program=$1
drive=$2
source "$(dirname "$0")/../support/script_test.sh"

# Starts the game on DIR, finds its window titled TITLE, presses 确定, and expects exit 1 and one line with REASON.
expect_refusal() {
  local directory=$1 title=$2 reason=$3 name=$4 window status=0
  "$program" --data-dir "$directory" 2>"$work/stderr" &
  local game=$!
  await has_window "$title"
  window=$(window_titled "$title")
  if [[ -n ${HALVENOR_SHOTS:-} ]] && command -v import >/dev/null; then
    sleep 1
    import -window "$window" "$HALVENOR_SHOTS/$name.png"
  fi
  press_ok "$window" "$game"
  wait "$game" || status=$?
  [[ $status == 1 ]] || fail "$name: expected status 1, got $status"
  [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q "$reason" "$work/stderr" ||
    fail "$name: expected one line about '$reason', got: $(cat "$work/stderr")"
}

start_display

touch "$work/file"
ln -s "$work/nowhere" "$work/link"
expect_refusal "$work/file" 青岚渺境无法启动 'cannot write' file
expect_refusal "$work/link" 青岚渺境无法启动 'cannot write' dangling_link

# A second copy is refused, even once the files of the first are deleted from under it.
mkfifo "$work/commands"
"$drive" --data-dir "$work/data" <"$work/commands" >"$work/answers" &
exec 4>"$work/commands"
echo dump >&4
await test -s "$work/answers"
find "$work/data" -mindepth 1 -delete
expect_refusal "$work/data" 青岚渺境已经打开 'already running' second_copy
exec 4>&-
wait %2 || fail 'the first copy did not end cleanly'
