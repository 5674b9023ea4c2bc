#!/usr/bin/env bash
# Starts the real game where it cannot run, on a virtual X display, and reads the reason in the window that it opens.
# Usage: startup_test.sh GAME DRIVE
set -euo pipefail

program=$1
drive=$2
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

await() {
  for _ in $(seq 300); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "gave up on: $*"
}

window_titled() { xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}'; }
has_window() { [[ -n $(window_titled "$1") ]]; }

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
  # The button is centred at the foot of the window. It is clicked until the box is ready to hear it.
  local width height
  width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  for _ in $(seq 150); do
    kill -0 "$game" 2>/dev/null || break
    xdotool mousemove --window "$window" $((width / 2)) $((height - 76)) click 1 2>/dev/null || true
    sleep 0.2
  done
  wait "$game" || status=$?
  [[ $status == 1 ]] || fail "$name: expected status 1, got $status"
  [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q "$reason" "$work/stderr" ||
    fail "$name: expected one line about '$reason', got: $(cat "$work/stderr")"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
await test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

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
rm -f "$work/data/halvenor.lock"
expect_refusal "$work/data" 青岚渺境已经打开 'already running' second_copy
exec 4>&-
wait %2 || fail 'the first copy did not end cleanly'
