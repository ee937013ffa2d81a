#!/usr/bin/env bash
# Fails on an include that points up a layer, or that lets a library out of the platform.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# forbid WHY PATTERN FILES...: no include line may match the pattern.
forbid() {
  local why=$1 pattern=$2 found
  shift 2
  if found=$(grep -rnE "^\s*#\s*include\s*($pattern)" "$@"); then
    printf '%s:\n%s\n' "$why" "$found" >&2
    status=1
  fi
}

# What each layer may not include: those above it, and the one beside it.
declare -A above=(
  [platform]='engine|common|apps|gameplay|shell|factory|content'
  [engine]='common|apps|gameplay|shell|factory|content'
  [common]='apps|gameplay|shell|factory|content'
  [apps]='gameplay|shell|factory|content'
  [gameplay]='shell|factory|content'
  [shell]='factory|content'
  [factory]='shell|content'
)
for layer in "${!above[@]}"; do
  forbid "$layer may include only the layers below it" "[\"<](${above[$layer]})/" "src/$layer"
done
forbid "The game may not include its tools or tests" '["<](playtest|support|e2e)/' src
forbid "Includes start from src/, so that their layer can be told" '"(\.|[^/"]*")' src

libraries='["<](bt[A-Z]|[Bb]ullet|LinearMath|Recast|Detour|recastnavigation|SDL|GL|EGL|KHR|imgui'
libraries+='|ft2build|freetype|stb|pugixml|CLI/)'
mapfile -t outside < <(git ls-files '*.h' '*.cpp' ':!src/platform')
forbid "Only the platform may include these libraries" "$libraries" "${outside[@]}"

# A platform header that includes one of them, or another such header, is private to the platform.
pattern=$libraries
private=
while found=$(cd src && grep -rlE --include='*.h' "^\s*#\s*include\s*($pattern)" platform | sort) &&
  [[ $found != "$private" ]]; do
  private=$found
  pattern="$libraries|\"(${private//$'\n'/|})\""
done
if [[ -n $private ]]; then
  forbid "These headers bring a library with them, so only the platform may include them" \
    "\"(${private//$'\n'/|})\"" "${outside[@]}"
fi

exit $status
