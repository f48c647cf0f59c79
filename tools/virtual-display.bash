# Sourced by the tests that play the game in a real window on a virtual display. Before sourcing, the test sets `name`,
# how its messages call it, and may set `hang_seconds`. The game writes to $work/game.log, and the test keeps its
# process id in $game and in `pids`, whose processes all end with the test.
#
# A busy machine slows the game down without making it wrong, so the waits are counted in the processor time the game
# itself has spent, not in seconds of the clock on the wall. Only a game that stops working altogether, such as one
# stuck waiting for the display, is given up by the clock on the wall, after `hang_seconds` from the start of the test.
skipped=77
hang_seconds=${hang_seconds:-600}
ticks_per_second=$(getconf CLK_TCK)

# Skips the test, saying why; where GRINDMAW_REQUIRE_DISPLAY is set, as in CI, it fails instead.
skip_test() {
    if [[ -n ${GRINDMAW_REQUIRE_DISPLAY:-} ]]; then
        echo "$name failed: $*, and GRINDMAW_REQUIRE_DISPLAY asks for a real window"
        exit 1
    fi
    echo "$name skipped: $*"
    exit $skipped
}

# Skips the test unless every tool named is there.
require_tools() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || skip_test "$tool is missing (./check installs it from packages-check.txt)"
    done
}

# In a sanitized build, the leak checker should judge only our own memory.
export LSAN_OPTIONS=suppressions=$root/tools/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}

work=$(mktemp -d)
# There before the game opens it, so that a wait never reads a file the game has not yet made.
: >"$work/game.log"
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
    describe_game
    echo "--- the game's log:"
    grep -v 'is not built yet' "$work/game.log" | tail -n 20 || true
    exit 1
}

# The processor time the game has spent so far, its threads included, in clock ticks; 0 once it has ended.
game_ticks() {
    local stat fields
    stat=$(cat "/proc/$game/stat" 2>/dev/null) || {
        echo 0
        return
    }
    # The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    read -ra fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}

# True while the game runs; one that has ended but is not yet reaped counts as ended.
game_running() {
    local stat
    stat=$(cat "/proc/$game/stat" 2>/dev/null) || return 1
    [[ ${stat##*) } != Z* ]]
}

# What the game was doing when a wait gave up: how long it ran, and where each of its threads sleeps in the kernel.
describe_game() {
    [[ -n $game ]] && game_running || return 0
    echo "--- the game, after $SECONDS s on the clock and $(($(game_ticks) / ticks_per_second)) s of processor time:"
    local what pid
    for what in "display:${pids[0]}" "window manager:${pids[1]}"; do
        pid=${what##*:}
        kill -0 "$pid" 2>/dev/null && echo "  the ${what%:*} runs" || echo "  the ${what%:*} has gone"
    done
    local thread
    for thread in "/proc/$game"/task/*; do
        echo "  $(cat "$thread/comm" 2>/dev/null) waits in $(cat "$thread/wchan" 2>/dev/null)"
    done | sort | uniq -c
}

# Waits for the game to log $1, $3 times (once by default), while it spends up to $2 seconds of processor time.
await_log() {
    local budget=$(($(game_ticks) + $2 * ticks_per_second))
    until (($(grep -c -- "$1" "$work/game.log") >= ${3:-1})); do
        game_running || return 1
        (($(game_ticks) < budget && SECONDS < hang_seconds)) || return 1
        sleep 0.2
    done
}

# Waits for the game to end by itself, while it spends up to $1 seconds of processor time.
await_exit() {
    local budget=$(($(game_ticks) + $1 * ticks_per_second))
    while game_running; do
        (($(game_ticks) < budget && SECONDS < hang_seconds)) || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display and a window manager on it, and points DISPLAY there; skips the test where that fails.
# The screen is 1280x800 unless the test sets `screen`.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 "${screen:-1280x800}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    local xvfb=$! deadline=$((SECONDS + 60))
    # A busy machine may take a while to start it; one that gave up says so in its log.
    until [[ -s $work/display ]] || ! kill -0 "$xvfb" 2>/dev/null || ((SECONDS > deadline)); do
        sleep 0.1
    done
    [[ -s $work/display ]] || skip_test "the virtual display did not start ($(tail -n 1 "$work/xvfb.log"))"
    export DISPLAY=:$(cat "$work/display")
    # The window manager is what gives a window the focus, and turns a close request into the message a closing window
    # gets.
    openbox >"$work/openbox.log" 2>&1 &
    local manager=$!
    pids+=($manager)
    # A new window waits until it is shown, and a manager still starting up may drop the request to show it, leaving
    # the game stuck before its first frame: so the game starts only once the manager has taken the display.
    deadline=$((SECONDS + 60))
    until wmctrl -m >/dev/null 2>&1; do
        kill -0 "$manager" 2>/dev/null || fail "the window manager ended ($(tail -n 1 "$work/openbox.log"))"
        ((SECONDS < deadline)) || fail "the window manager did not take the display"
        sleep 0.1
    done
}
