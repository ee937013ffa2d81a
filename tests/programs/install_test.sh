#!/usr/bin/env bash
# An installed game is whole: it can be moved, and needs nothing of the source or the build folder.
# shellcheck source=tests/programs/common.sh
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
cd "$scratch/moved"

[[ -z $(find . -type l) ]] || fail "links were installed: $(find . -type l)"
for file in bin/clamber share/applications/clamber.desktop share/pixmaps/clamber.png; do
  [[ -f $file ]] || fail "$file is missing"
done

# The driver finds its files as the game does, so beside it, it plays the installed ones.
cp "$build/bin/playtest" bin/
answers=$(printf 'wait accept\ntap accept\nwait play\n' | bin/playtest --data-dir "$scratch/data" 2>&1)
[[ $answers != *error* ]] || fail "the installed game does not reach its menu: $answers"

echo '{' >share/clamber/assets/ad_rules.json
expect_refusal 2 ad_rules.json bin/clamber --data-dir "$scratch/data"
