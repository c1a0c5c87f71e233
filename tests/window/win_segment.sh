#!/usr/bin/env bash
# Usage, under Xvfb: win_segment.sh BUILD_FOLDER. Real mouse events take a fresh profile through consent and win level
# 1's first segment by dragging its hose onto the bath's inlet; the journal tells how far the game got.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
journal=$scratch/profile/journal.jsonl
trap 'kill $(jobs -p) 2>/dev/null || true; tail -5 "$journal" 2>/dev/null; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null

seen() { grep -q "$1" "$journal" 2>/dev/null; }

await() {
    for _ in {1..600}; do
        seen "$1" && return
        sleep 0.1
    done
    echo "never saw $1" >&2
    return 1
}

# Drags the hose's free end onto the bath's inlet.
drag_hose() {
    xdotool mousemove --window "$window" 342 346 mousedown 1
    for step in $(seq 1 16); do
        xdotool mousemove --window "$window" $((342 + step * 10)) $((346 + step * 3))
        sleep 0.05
    done
    sleep 0.5 # the hose's end catches up with the finger
    xdotool mouseup 1
}

"$build/hosework" --profile "$scratch/profile" 2>"$scratch/log" &
pid=$!
for _ in {1..300}; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null) && break
    sleep 0.1
done

# The consent popup's accept button, until the level has started.
for _ in {1..60}; do
    xdotool mousemove --window "$window" 270 680 click 1
    grep -q '"stage_start"' "$journal" 2>/dev/null && break
    sleep 1
done
await '"stage_start"'
sleep 3 # the camera's first look at the room

# A slow machine may still be moving the camera at the first try: the drag is tried again until the segment is won.
for _ in {1..6}; do
    drag_hose
    for _ in {1..100}; do
        seen '"name":"stage_finish".*"result":"win"' && break 2
        sleep 0.1
    done
done
await '"name":"stage_finish".*"result":"win"'
kill -TERM "$pid"
wait "$pid"
