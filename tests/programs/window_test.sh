#!/usr/bin/env bash
# The game in a real window on a virtual display: it answers a click on the consent panel's button,
# at its first size and after a resize, and quits cleanly when asked to. Without a display or
# OpenGL ES 3 it says so in one line.
# shellcheck source=tests/programs/common.sh
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$scratch/display" 2>/dev/null &
eventually "the display" test -s "$scratch/display"
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY SDL_VIDEODRIVER=x11

expect_refusal 1 display env DISPLAY=:60000 clamber --data-dir "$scratch/none"
expect_refusal 1 "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 clamber --data-dir "$scratch/none"

# Where the driver sees the middle of the button on a screen of that size.
button_centre() {
  printf 'wait accept\nstep 120\nui\n' |
    playtest --data-dir "$scratch/probe" --size "$1" 2>/dev/null |
    sed -n 's/.*"name":"accept","rect":\[\([^]]*\)\].*/\1/p' |
    awk -F, '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'
}

find_window() { window=$(xdotool search --onlyvisible --name '^Clamber$'); }

click_is_answered() {
  xdotool mousemove --window "$window" "$x" "$y" click 1
  compgen -G "$data/data/Is Accepted*" >/dev/null
}

# The button of the wide window lies outside the first one, and the other way round.
for size in 540x960 1200x600; do
  data=$scratch/$size
  read -r x y < <(button_centre $size)
  clamber --data-dir "$data" &
  game=$!
  # A resize while the window is still being set up would be undone.
  eventually "the first scene" test -s "$data/analytics.jsonl"
  eventually "the window" find_window
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  eventually "a click at $x, $y to be answered at $size" click_is_answered
  kill -TERM $game
  wait $game || fail "the game quit with status $?"
done
