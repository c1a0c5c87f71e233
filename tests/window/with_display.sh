#!/usr/bin/env bash
# Usage: with_display.sh COMMAND... Runs COMMAND on a virtual screen of its own. The server picks a free number itself
# and tells it once it is ready, so runs side by side, in this build or another, never share or lose their screen.
set -euo pipefail
scratch=$(mktemp -d)
mkfifo "$scratch/number"
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp 3>"$scratch/number" 2>"$scratch/log" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$scratch"' EXIT
if ! read -r number <"$scratch/number"; then
    cat "$scratch/log" >&2
    exit 1
fi
export DISPLAY=":$number"
"$@"
