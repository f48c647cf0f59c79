# Sourced by the tests that play the game in a real window on a virtual display. Before sourcing, the test sets `name`,
# how its messages call it. The game writes to $work/game.log, and the test keeps its process id in $game and in `pids`,
# whose processes all end with the test.
skipped=77

# Skips the test unless every tool named is there.
require_tools() {
    local tool
    for tool; do
        if ! command -v "$tool" >/dev/null; then
            echo "$name skipped: $tool is missing (./check installs it from packages.txt)"
            exit $skipped
        fi
    done
}

# In a sanitized build, the leak checker should judge only our own memory.
export LSAN_OPTIONS=suppressions=$root/tools/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}

work=$(mktemp -d)
pids=()
game=
stop_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop_all EXIT

fail() {
    echo "$name failed: $*"
    echo "--- the game's log:"
    grep -v 'is not built yet' "$work/game.log" | tail -n 20 || true
    exit 1
}

# Waits up to $2 seconds for the game to log $1, $3 times (once by default).
await_log() {
    local deadline=$((SECONDS + $2))
    until (($(grep -c "$1" "$work/game.log") >= ${3:-1})); do
        ((SECONDS < deadline)) || return 1
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
}

# Starts Xvfb on a free display and a window manager on it, and points DISPLAY there; skips the test where that fails.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    if [[ ! -s $work/display ]]; then
        echo "$name skipped: the virtual display did not start ($(tail -n 1 "$work/xvfb.log"))"
        exit $skipped
    fi
    export DISPLAY=:$(cat "$work/display")
    # The window manager is what gives a window the focus, and turns a close request into the message a closing window
    # gets.
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
}
