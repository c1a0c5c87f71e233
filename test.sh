#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. --sanitize does so under ASan and UBSan, --tsan under TSan;
# other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

preset=release folder=build
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize folder=build/sanitize
    shift
elif [[ ${1:-} == --tsan ]]; then
    preset=tsan folder=build/tsan
    export TSAN_OPTIONS="suppressions=$PWD/tools/tsan.supp"
    shift
fi

tools/build.sh "$preset" all
ctest --test-dir "$folder" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
