# shellcheck shell=bash
# What the tests of the native programs share. Each works in a folder of its own, with the programs of $BIN.
set -euo pipefail

BIN=$(realpath "$1")
WORK=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$WORK"
export XDG_DATA_HOME=$WORK SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR
# shellcheck disable=SC2034 # read by the scripts that source this one
readonly SETTINGS=marrowick/marrowick.json CITY=marrowick/marrowick-standard.json

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: repeats it until it succeeds. The limit is only there to end a test that hangs.
eventually() {
    local limit=$((SECONDS + 180))
    until "$@"; do
        ((SECONDS < limit)) || fail "never true: $*"
        sleep 0.05
    done
}

# refuses STATUS TEXT COMMAND...: it must end with that status, and with one line that holds the text.
refuses() {
    local status=0
    "${@:3}" >/dev/null 2>complaint || status=$?
    [[ $status == "$1" && $(wc -l <complaint) == 1 && $(<complaint) == *"$2"* ]] ||
        fail "${*:3} ended with $status and said: $(<complaint)"
}

# drive COMMANDS [OPTION...]: the commands are separated by semicolons.
drive() { tr ';' '\n' <<<"$1" | "$BIN/marrowick-drive" "${@:2}"; }

find_window() {
    kill -0 "$game" || fail "the game has ended"
    # shellcheck disable=SC2034 # read by the scripts that source this one
    window=$(xdotool search --onlyvisible --name '^Marrowick$' 2>/dev/null)
}

# launch [OPTION...]: sets `game` to the process and `window` to its window.
launch() {
    "$BIN/marrowick" "$@" &
    game=$!
    eventually find_window
}

# finish SIGNAL: the game must end in good order.
finish() {
    kill "-$1" "$game"
    wait "$game" || fail "the game ended with $? on SIG$1"
    game=
}

seed_city() {
    mkdir -p marrowick
    echo "{\"coins\":$1}" >"$CITY"
}

# The balance with which the game would start now.
saved_coins() { drive state --data-dir marrowick | grep -oP '"coins":\K[^,]+'; }
