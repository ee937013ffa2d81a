#!/usr/bin/env bash
# A second game on the data folder of one that runs writes nothing, says so and exits; once the
# first is killed, the folder is free again.
# shellcheck source=tests/programs/common.sh
source "$(dirname "$0")/common.sh"

data="$scratch/data"
mkfifo "$scratch/commands"

# The first game plays on for as long as its commands stay open.
playtest --data-dir "$data" <"$scratch/commands" >"$scratch/answers" 2>/dev/null &
first=$!
exec 3>"$scratch/commands"
printf 'wait accept\ntap accept\nwait play\nconsole GetHands 5\nstep 10\nstate\n' >&3
eventually "the first game to save" grep -qF '"coins":5' "$scratch/answers"

listing() { find "$data" -printf '%P %s %T@\n' | sort; }
before=$(listing)
expect_refusal 2 "in use by another game" playtest --data-dir "$data"
SDL_VIDEODRIVER=offscreen expect_refusal 2 "in use by another game" clamber --data-dir "$data"
[[ $(listing) == "$before" ]] || fail "the second game wrote: $(diff <(echo "$before") <(listing))"

kill -KILL $first
wait $first 2>/dev/null || true
exec 3>&-
printf 'state\n' | playtest --data-dir "$data" >"$scratch/answers" 2>/dev/null ||
  fail "a game after the killed one exited with status $?"
grep -qF '"coins":5' "$scratch/answers" || fail "the game after the killed one lost its coins"
