#!/usr/bin/env bash
# Installs what is missing, builds, and plays. With --build-only it stops after the build; other arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/build.sh" release hosework playtest
[[ ${1:-} == --build-only ]] && exit 0
exec "$root/build/hosework" "$@"
