#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: try --help.
set -euo pipefail
# shellcheck source=scripts/setup.sh
source "$(dirname "$0")/scripts/setup.sh"

install_packages play.sh
build release clamber
exec "$root/build/release/bin/clamber" "$@"
