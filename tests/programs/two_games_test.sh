#!/usr/bin/env bash
# A second game on the data folder of one that runs writes nothing, says so and exits, whatever
# lies where the lock goes, and after that has been deleted too; once the first is killed, the
# folder is free again.
# shellcheck source=tests/programs/common.sh
source "$(dirname "$0")/common.sh"

# Permission bits bind root only once it has given up its right to ignore them.
rights=-dac_override,-dac_read_search
restricted=()
((EUID != 0)) || restricted=(setpriv --inh-caps "$rights" --bounding-set "$rights")

listing() { find "$data" -printf '%P %y %s %T@\n' | sort; }
# Nothing in the folder changes for half a second.
settled() {
  local now
  now=$(listing)
  sleep 0.5
  [[ $(listing) == "$now" ]]
}

for lock in file folder "link to nowhere" "link to a file" read-only "another user's" deleted; do
  data="$scratch/$lock"
  mkdir -p "$data"
  case $lock in
    folder) mkdir "$data/lock" ;;
    "link to nowhere") ln -s nowhere "$data/lock" ;;
    "link to a file") ln -s preferences.json "$data/lock" ;;
    read-only) touch "$data/lock" && chmod 400 "$data/lock" ;;
    "another user's")
      # Only root can give a file away.
      ((EUID == 0)) || continue
      touch "$data/lock" && chmod 600 "$data/lock" && chown 65534:65534 "$data/lock"
      ;;
  esac
  rm -f "$scratch/commands"
  mkfifo "$scratch/commands"

  # The first game plays on for as long as its commands stay open.
  "${restricted[@]}" playtest --data-dir "$data" <"$scratch/commands" >"$scratch/answers" \
    2>/dev/null &
  first=$!
  exec 3>"$scratch/commands"
  printf 'wait accept\ntap accept\nwait play\nconsole GetHands 5\nstep 10\nstate\n' >&3
  eventually "the first game to save with the lock $lock" grep -qF '"coins":5' "$scratch/answers"
  # Its saves and its journal reach the disk from threads of their own, a little later.
  eventually "the first game's coins on the disk with the lock $lock" \
    grep -qsF '"totalCoins": 5' "$data/data/Engine.Coin.DataCoins.0.json"
  eventually "the first game's files to settle with the lock $lock" settled
  [[ $lock != deleted ]] || rm "$data/lock"

  before=$(listing)
  expect_refusal 2 "in use by another game" "${restricted[@]}" playtest --data-dir "$data"
  SDL_VIDEODRIVER=offscreen expect_refusal 2 "in use by another game" \
    "${restricted[@]}" clamber --data-dir "$data"
  [[ $(listing) == "$before" ]] ||
    fail "with the lock $lock, the second game wrote: $(diff <(echo "$before") <(listing))"

  kill -KILL $first
  wait $first 2>/dev/null || true
  exec 3>&-
  printf 'state\n' | "${restricted[@]}" playtest --data-dir "$data" >"$scratch/answers" \
    2>/dev/null || fail "with the lock $lock, a game after the killed one exited with status $?"
  grep -qF '"coins":5' "$scratch/answers" ||
    fail "with the lock $lock, the game after the killed one lost its coins"
done
