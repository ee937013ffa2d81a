# shellcheck shell=bash
# What play.sh, test.sh and .ci/run share: getting the packages, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages of packages.txt, down to the end of the section "# For $1".
listed_packages() {
  awk -v section="$1" '/^# For / { if (reached) exit; reached = ($3 == section) }
                       /^[^#]/ { print $1 }' "$root/packages.txt"
}

# Installs what is missing of those, with sudo when not root.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: going on in the hope that what packages.txt lists is installed." >&2
    return
  fi

  local package missing=() as_root=()
  for package in $(listed_packages "$1"); do
    if [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) != *"ok installed"* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() (
  cd "$root" || exit
  cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" --target "${2:-all}"
)
