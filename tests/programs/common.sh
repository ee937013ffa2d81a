# shellcheck shell=bash
# Shared by the tests of the built programs. Each takes the build folder as its argument.

set -euo pipefail

build=$(realpath "${1:?Usage: $0 BUILD_FOLDER}")
export PATH="$build/bin:$PATH"
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# expect_refusal STATUS TEXT COMMAND...: it exits so, with one line of error that contains TEXT.
expect_refusal() {
  local expected=$1 text=$2 status=0
  shift 2
  timeout 120 "$@" </dev/null >/dev/null 2>"$scratch/error" || status=$?
  [[ $status == "$expected" ]] || fail "$*: exit status $status, not $expected"
  [[ $(wc -l <"$scratch/error") == 1 ]] || fail "$*: not one line: $(cat "$scratch/error")"
  grep -qF -- "$text" "$scratch/error" || fail "$*: no '$text' in: $(cat "$scratch/error")"
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
  local what=$1 deadline=$((SECONDS + 120))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $what"
    sleep 0.2
  done
}
