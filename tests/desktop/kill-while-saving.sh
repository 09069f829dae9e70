#!/usr/bin/env bash
# Kills the real game with SIGKILL in the middle of a save, again and again, and checks each time what it would start
# from. Prints what the kills left behind.
#
# usage: xvfb-run kill-while-saving.sh BIN_DIR TIMES
source "$(dirname "$0")/common.sh"

readonly TIMES=$2
declare -A outcomes=([old]=0 [new]=0)

for ((round = 1; outcomes[old] + outcomes[new] < TIMES; ++round)); do
    ((round <= 5 * TIMES + 20)) || fail "the game keeps finishing before it can be killed"
    # A save fills in the keys that this one lacks, so there is always something to write.
    seed_city "$round"
    rm -f marrowick/*.tmp
    launch --screen 320x240

    # Built-in commands only, because a write is over in about a millisecond.
    kill -TERM "$game"
    until [[ -e $CITY.tmp ]] || ! kill -0 "$game" 2>/dev/null; do :; done
    for ((pause = RANDOM % (1 << RANDOM % 11); pause > 0; --pause)); do :; done
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
    game=
    [[ $status == 0 || $status == 137 ]] || fail "round $round: the game ended with $status"

    outcome=old
    if grep -qs towers "$CITY"; then outcome=new; fi
    if ((status != 0)); then ((++outcomes[$outcome])); fi
    coins=$(saved_coins 2>complaints)
    [[ $coins == "$round" && ! -s complaints ]] || fail "round $round: $coins coins; $(<complaints)"
done
echo "$TIMES kills: ${outcomes[old]} left the old save and ${outcomes[new]} the new one, all whole"
