#!/usr/bin/env bash
# Talks to halvenor-drive line by line, so that an answer that was not flushed would never arrive.
# Usage: drive_test.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../support/script_test.sh"

# Sends a command, whose answer must match the pattern.
ask() {
  local answer pattern=${2:-'{"ok":true}'}
  echo "$1" >&3
  read -r -t 60 answer <&4 || fail "no answer to '$1'"
  # shellcheck disable=SC2053
  [[ $answer == $pattern ]] || fail "'$1' was answered with: $answer"
}

mkfifo "$work/in" "$work/out"
"$drive" --data-dir "$work/data" --seed 7 <"$work/in" >"$work/out" &
game=$!
exec 3>"$work/in" 4<"$work/out"

ask 'fly' '{"ok":false,"error":"unknown command: fly"}'
ask 'click AscendButton' '{"ok":false,"error":"AscendButton is hidden"}'
ask 'click AcceptButton'
ask 'type 青岚x'
ask 'key backspace'
ask 'key enter'
ask 'click SettingsButton'
ask 'click UploadButton'
ask 'wait 0.5'
ask 'dump' '{"ok":true,"objects":*NameInfo","rect":*"text":"青岚","clipped":false*"text":"上传成功 *'
ask "shot $work/screen.png"
[[ $(head -c 4 "$work/screen.png" | tail -c 3) == PNG ]] || fail 'the shot is no PNG'

exec 3>&-
wait "$game" || fail 'the end of the input was not a clean exit'

# A save without its guard is not loaded, but kept in a backup, and the player is told where in a window that waits:
# at the next start too, until they press 确定. Only then does the name dialog come.
rm "$work/data/halvenor.integrity"
screen=$(echo dump | "$drive" --data-dir "$work/data")
[[ ! -e $work/data/halvenor.save ]] || fail 'the save is still in place'
backup=$(compgen -G "$work/data/backup-*/halvenor.save") || fail 'the save is not in a backup'
told() {
  grep -q '"text":"本地存档校验未通过，已另存为备份"' <<<"$1" && grep -qF "\"text\":\"${backup%/*}\"" <<<"$1"
}
told "$screen" || fail "the player is not told where: $screen"
! grep -q '"text":"创建角色"' <<<"$screen" || fail "the name dialog is shown with the window: $screen"
mapfile -t answers < <(printf 'dump\nclick SaveSetAsideDialog/Panel/ConfirmButton\ndump\n' | "$drive" --data-dir "$work/data")
told "${answers[0]}" || fail "not told again after a run that ended with the window open: ${answers[0]}"
[[ ${answers[1]} == '{"ok":true}' ]] || fail "确定 was answered with: ${answers[1]}"
grep -q '"text":"创建角色"' <<<"${answers[2]}" || fail "no name dialog after 确定: ${answers[2]}"
screen=$(echo dump | "$drive" --data-dir "$work/data")
! told "$screen" || fail "told twice: $screen"
if "$drive" --seed never </dev/null 2>/dev/null; then fail 'a bad seed was accepted'; fi
