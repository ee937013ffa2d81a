#!/usr/bin/env bash
# Both programs explain themselves, and refuse what they cannot use in one line.
# shellcheck source=tests/programs/common.sh
source "$(dirname "$0")/common.sh"

echo '<map' >"$scratch/broken.tmx"

for program in clamber playtest; do
  [[ $($program --help) == *--data-dir* ]] || fail "$program --help"
  [[ $($program --version) =~ ^$program\ [0-9.]+$ ]] || fail "$program --version"

  run=("$program" --data-dir "$scratch/data")
  expect_refusal 2 --jump "${run[@]}" --jump
  expect_refusal 2 --size "${run[@]}" --size 540
  expect_refusal 2 --size "${run[@]}" --size 0x960
  expect_refusal 2 missing.tmx "${run[@]}" --level "$scratch/missing.tmx"
  expect_refusal 2 broken.tmx "${run[@]}" --level "$scratch/broken.tmx"
done

expect_refusal 2 --data-dir playtest
expect_refusal 2 --fps playtest --data-dir "$scratch/data" --fps 0
expect_refusal 2 --seed playtest --data-dir "$scratch/data" --seed -1

expect_refusal 1 display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  XDG_DATA_HOME="$scratch/xdg" clamber
[[ -d $scratch/xdg/clamber ]] || fail "the XDG data folder was not used"

answers=$(printf 'step 3\nnonsense\nstate' | playtest --data-dir "$scratch/data" | cut -c1-10)
[[ $answers == $'{"ok":true\n{"ok":fals\n{"ok":true' ]] || fail "not one answer a line: $answers"
