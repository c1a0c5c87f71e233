#!/usr/bin/env bash
# Usage: programs_test.sh BUILD_FOLDER. The exit statuses of both programs, and what they say.
set -uo pipefail
cd "$1"
unset DISPLAY WAYLAND_DISPLAY
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect STATUS TEXT SCRIPT COMMAND...
expect() {
    local output status
    output=$(printf '%b' "$3" | "${@:4}" 2>&1)
    status=$?
    [[ $status == "$1" && $output == *"$2"* ]] && return
    echo "FAILED: ${*:4} with '$3' gave $status: $output"
    failures=1
}

expect 0 "Hosework 1" "" ./hosework --version
expect 2 "--wrong" "" ./hosework --wrong
expect 2 "--size" "" ./hosework --size 10x10
expect 2 "Scenes/Boot" "" ./hosework --content "$scratch" --profile "$scratch/profile"
expect 2 "/dev/null/profile" "" ./hosework --profile /dev/null/profile
expect 2 "display" "" ./hosework --profile "$scratch/profile"
expect 2 "--clock" "" ./playtest --clock yesterday -
expect 2 "missing.txt" "" ./playtest missing.txt
expect 1 "line 2" "wait 0\ndance" ./playtest -
expect 1 "Nowhere" "tap Nowhere" ./playtest -
expect 1 "60 seconds" "until event never" ./playtest -
expect 0 '"frame":30' "wait 0.5 # half a second\nlook\nkill\ndance" ./playtest -
expect 0 '"errors":0' "show Templates/Showcase\nshot $scratch/shot.png\nstats" ./playtest -
expect 0 '"object":"Showcase/Screen/Stage/Handyman","shader":"Shaders/Toon","pass":"INK"' "show Templates/Showcase\ndrawn" \
    ./playtest -
[[ -s $scratch/shot.png ]] && exit $failures
