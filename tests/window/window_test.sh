#!/usr/bin/env bash
# Usage, under Xvfb: window_test.sh BUILD_FOLDER. A real click arrives, and closing and SIGTERM both quit in order.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null

launch() {
    "$build/$1" --profile "$scratch/$2" 2>"$scratch/log" &
    pid=$!
    for _ in {1..300}; do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null) && return
        sleep 0.1
    done
    return 1
}

click_play() {
    for _ in {1..100}; do
        xdotool mousemove --window "$window" 270 880 click 1 sleep 0.3
        grep -q clicked "$scratch/log" && return
    done
    return 1
}

# The quit hook, then the scene's last hooks while all of it is readable, then the store.
quit_in_order() {
    [[ $(grep -oE "quit hook|destroyed beside PlayButton|saved" "$scratch/log" | paste -sd,) == \
        "quit hook,destroyed beside PlayButton,saved" ]]
}

launch window_probe closed
click_play
python3 "$(dirname "$0")/close_window.py" "$window"
wait "$pid"
grep -q clicked "$scratch/closed/prefs.json"
quit_in_order

launch window_probe terminated
click_play
kill -TERM "$pid"
wait "$pid"
grep -q clicked "$scratch/terminated/prefs.json"
quit_in_order

launch hosework game
status=0
"$build/hosework" --profile "$scratch/game" || status=$?
[[ $status == 2 ]] # The profile is in use.
kill -TERM "$pid"
wait "$pid"
