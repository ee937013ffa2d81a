#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Flags go to ctest: try -R e2e.
# PRESET=sanitize runs them under the address and undefined-behaviour sanitizers.
set -euo pipefail
# shellcheck source=scripts/setup.sh
source "$(dirname "$0")/scripts/setup.sh"

preset=${PRESET:-release}
install_packages test.sh
build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
