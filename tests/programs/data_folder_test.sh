#!/usr/bin/env bash
# With a data folder that cannot be created or written to, both programs say so and start; with
# none that can be used at all, they say what to change and exit.
# shellcheck source=tests/programs/common.sh
source "$(dirname "$0")/common.sh"

touch "$scratch/file"
mkdir -m 555 "$scratch/locked"

# Permission bits bind root only once it has given up its right to ignore them.
restricted=()
((EUID != 0)) || restricted=(setpriv --bounding-set -dac_override --inh-caps -dac_override)
# And to read, as well as to write.
rights=-dac_override,-dac_read_search
unreading=()
((EUID != 0)) || unreading=(setpriv --inh-caps "$rights" --bounding-set "$rights")

for data in "$scratch/file" "$scratch/file/below" "$scratch/locked" "$scratch/locked/below"; do
  warning="warning: $data cannot be written to"

  printf 'wait accept\ntap accept\nwait play\nbot\n' |
    "${restricted[@]}" playtest --data-dir "$data" >"$scratch/answers" 2>"$scratch/log"
  grep -qF '"result":"won"' "$scratch/answers" || fail "playtest with $data: no level was won"
  grep -qF "$warning" "$scratch/log" || fail "playtest with $data: no warning"

  # The first analytics event is sent from the loading scene, so the game is running by then.
  : >"$scratch/log"
  SDL_VIDEODRIVER=offscreen "${restricted[@]}" clamber --data-dir "$data" --size 90x160 \
    2>"$scratch/log" &
  game=$!
  eventually "clamber to run with $data" grep -qF "Cannot write $data/analytics" "$scratch/log"
  grep -qF "$warning" "$scratch/log" || fail "clamber with $data: no warning"
  kill -TERM $game
  wait $game || fail "clamber with $data quit with status $?"
done

# Only the preferences and the analytics lie in the folder itself: with that read-only, the progress
# in its data folder can be saved all the same, and the game does not claim otherwise.
mkdir -p "$scratch/shut/data"
chmod 555 "$scratch/shut"
printf 'wait accept\ntap accept\nwait play\nbot\n' |
  "${restricted[@]}" playtest --data-dir "$scratch/shut" >"$scratch/answers" 2>"$scratch/log"
grep -qF '"result":"won"' "$scratch/answers" || fail "with a read-only folder: no level was won"
grep -qF "but its data folder can" "$scratch/log" || fail "with a read-only folder: no warning"
! grep -qF "will not be saved" "$scratch/log" || fail "a read-only folder claims too much"

# Where no folder can be found or used, the line says why, and what to do.
(
  unset HOME XDG_DATA_HOME
  expect_refusal 2 "Neither XDG_DATA_HOME nor HOME is set" clamber
  XDG_DATA_HOME=relative expect_refusal 2 \
    "XDG_DATA_HOME is not an absolute path and HOME is not set" clamber
)
expect_refusal 2 "too long a path" playtest --data-dir "$scratch/$(printf 'long/%.0s' {1..800})"
expect_refusal 2 "a name longer than 255 bytes" playtest --data-dir "$scratch/$(printf 'n%.0s' {1..300})"

# A folder that can be neither opened nor given a lock file cannot be held for one game.
mkdir -m 100 "$scratch/closed"
expect_refusal 2 "cannot be locked for this game" \
  "${unreading[@]}" playtest --data-dir "$scratch/closed"

# What a game run as another user leaves behind is told, and said to be theirs.
if ((EUID == 0)); then
  printf 'wait accept\ntap accept\nwait play\nbot\n' | playtest --data-dir "$scratch/theirs" \
    >/dev/null 2>&1
  find "$scratch/theirs" -type f -exec chown 65534:65534 {} +
  printf 'wait accept\ntap accept\nwait save-notice\nui\n' |
    "${unreading[@]}" playtest --data-dir "$scratch/theirs" >"$scratch/answers" 2>"$scratch/log"
  grep -qF 'level progress' "$scratch/answers" || fail "another user's files: no notice"
  grep -qF "it belongs to another user" "$scratch/log" || fail "another user's files: not said so"
fi
