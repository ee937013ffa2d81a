#!/usr/bin/env bash
# Builds the fuzzer and runs it on each kind of file: for SECONDS on reading alone, and as long
# again on playing what is accepted. What it has learnt and found stays in build/fuzz/work.
#
#     scripts/fuzz.sh [SECONDS [levels|assets|saves]...]
set -euo pipefail
# shellcheck source=scripts/setup.sh
source "$(dirname "$0")/setup.sh"

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]} > 0)) || targets=(levels assets saves)

install_packages scripts/fuzz.sh
build fuzz fuzz

# fuzz TARGET read|play
fuzz() {
  local work=$root/build/fuzz/work/$1-$2
  mkdir -p "$work/corpus"
  if "$root/build/fuzz/bin/fuzz" "--$1" "--$2" --seeds="$work/corpus" "$work/corpus" \
    -max_total_time="$seconds" -timeout=60 -max_len=16384 -close_fd_mask=2 \
    -artifact_prefix="$work/" 2>"$work/log"; then
    echo "$1, $2: $(tail -n 1 "$work/log")"
  else
    echo "$1, $2: FAILED; see $work/log" && return 1
  fi
}

status=0
for depth in read play; do
  running=()
  for target in "${targets[@]}"; do
    fuzz "$target" "$depth" &
    running+=($!)
  done
  for job in "${running[@]}"; do wait "$job" || status=1; done
done
exit $status
