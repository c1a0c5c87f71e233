#!/usr/bin/env bash
# Usage: build.sh PRESET TARGET...   Installs missing packages and builds. All it prints goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

preset=$1
shift
folder=build/$preset
[[ $preset == release ]] && folder=build

tools/install_packages.sh
[[ -f $folder/build.ninja ]] || cmake --preset "$preset"
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@"
