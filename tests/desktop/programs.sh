#!/usr/bin/env bash
# Tests of the native programs as a user runs them.
#
# usage: xvfb-run programs.sh BIN_DIR CASE
# shellcheck disable=SC2317 # the cases are called by name
source "$(dirname "$0")/common.sh"

# Clouds, flags and water are never at the same point of their motion in two runs.
readonly TOLERANCE=0.03
readonly LOADING_TOLERANCE=0.12

# looks_like PICTURE [TOLERANCE]: whether the window does, by the root mean square of their difference.
looks_like() {
    local difference
    import -silent -window "$window" -resize 256x192! window.ppm
    difference=$(convert "$1" -resize 256x192! window.ppm -metric RMSE -compare -format '%[distortion]' info:)
    awk "BEGIN { exit !($difference < ${2:-$TOLERANCE}) }"
}

# tap_and_see_it_leave X Y: a play button does nothing until the pages have arrived.
tap_and_see_it_leave() {
    looks_like loading.png $LOADING_TOLERANCE || return 0
    xdotool mousemove --window "$window" "$1" "$2" click 1
    return 1
}

# leave_loading_screen BUTTON [OPTION...]: of a game with those options, in a window 768 high.
leave_loading_screen() {
    local bounds x y width height
    bounds=$(drive 'wait 2;tree;shot loading.png' "${@:2}" | grep -oP "\"name\":\"$1\",\"bounds\":\[\K[^]]+")
    IFS=, read -r x y width height <<<"$bounds"
    local band=$((($(identify -format %w loading.png) - 1024) / 2))
    eventually looks_like loading.png $LOADING_TOLERANCE
    eventually tap_and_see_it_leave $((band + x + width / 2)) $((y + height / 2))
}

case_BadOptionsAreNamed() {
    local program
    for program in "$BIN/marrowick" "$BIN/marrowick-drive"; do
        refuses 2 --fullscreen "$program" --fullscreen
        refuses 2 tablet "$program" --edition tablet
        refuses 2 --data-dir "$program" --data-dir
        for screen in 800 0x600 800x-1 800x600x2 99999999999x1; do refuses 2 "$screen" "$program" --screen "$screen"; done
        [[ $("$program" --help) == *--edition* && $("$program" --version) == marrowick* ]] || fail "no help or version"
    done
    refuses 2 --seed "$BIN/marrowick" --seed 1
    refuses 2 soon "$BIN/marrowick-drive" --clock=soon
}

case_AMissingDisplayOrDriverIsExplained() {
    refuses 1 DISPLAY env -u DISPLAY "$BIN/marrowick"
    refuses 1 OpenGL env SDL_VIDEODRIVER=dummy "$BIN/marrowick"
}

case_MissingAssetsAreExplained() {
    mkdir bin
    cp "$BIN/marrowick" bin
    refuses 1 "assets is missing" bin/marrowick
    cp -r "$BIN/../assets" bin
    truncate --size 100 bin/assets/page1.webp
    refuses 1 "page1.webp is damaged" bin/marrowick
    rm bin/assets/clips.xml
    refuses 1 "clips.xml is missing" bin/marrowick
}

case_ASecondInstanceIsTurnedAway() {
    launch
    refuses 1 "already running" "$BIN/marrowick"
    refuses 1 "already running" drive state --data-dir marrowick
    finish TERM
}

case_StartsUpToTheBattleWithoutAudio() {
    drive 'start;wait 5;shot battle.png'
    SDL_AUDIODRIVER=none launch
    leave_loading_screen btnPlay
    eventually looks_like battle.png

    drive 'start;wait 5;shot narrow.png' --screen 600x768
    xdotool windowsize "$window" 600 768
    eventually looks_like narrow.png
    finish TERM
}

case_TheMobileEditionFillsAWideWindow() {
    local options=(--edition mobile --screen 1600x768)
    drive 'start;wait 5;shot battle.png' "${options[@]}"
    launch "${options[@]}"
    leave_loading_screen btnMobilePlay "${options[@]}"
    eventually looks_like battle.png
    finish TERM
}

case_LeavingTheMobileEditionSaves() {
    seed_city 4321
    launch --edition mobile
    xdotool windowunmap "$window"
    eventually grep -q towers "$CITY"
    finish TERM
}

case_TheDailyRewardOutlivesAKill() {
    local options=(--edition mobile) answers coins
    mkdir -p marrowick
    # The second day is due, in a city whose lessons are over.
    echo "{\"dailyReward\":0,\"dailyRewardTimestamp\":{\"\$date\":$((($(date +%s) - 25 * 3600) * 1000))}}" >"$SETTINGS"
    local played=(intro intro_mobile raid boss_intro boss_0 boss_1 boss_2 boss_3 boss_4 wave_complete boss_complete
        spell_instructions burst_instructions badge_instructions absence hardcore_failed rate_game)
    printf -v played '"cinematic_%s",' "${played[@]}"
    echo "{\"coins\":0,\"cinematics\":[$played\"golden_tree\"]}" >"$CITY"

    launch "${options[@]}"
    leave_loading_screen btnMobilePlay "${options[@]}"
    # The day counts as begun once it is on the disk, and the window is open.
    eventually grep -q '"dailyReward":1' "$SETTINGS"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    game=

    # Offered again, and paid once. The balance also holds the few seconds away.
    [[ $(drive 'start;wait 1;visible btnClaim' "${options[@]}" --data-dir marrowick --clock "$(date +%s)") == true ]] ||
        fail "the day was not offered again"
    mapfile -t answers < <(drive 'start;wait 1;click btnClaim;wait 1;state;visible btnClaim' \
        "${options[@]}" --data-dir marrowick --clock "$(date +%s)")
    coins=$(grep -oP '"coins":\K[^,]+' <<<"${answers[0]}")
    [[ ${answers[1]} == false ]] || fail "the window stayed after the claim: ${answers[*]}"
    awk "BEGIN { exit !($coins >= 1000 && $coins < 1100) }" || fail "the claim left $coins coins"
    [[ $(drive 'start;wait 1;visible btnClaim' "${options[@]}" --data-dir marrowick --clock "$(date +%s)") == false ]] ||
        fail "the day was offered twice"
    coins=$(saved_coins)
    awk "BEGIN { exit !($coins >= 1000 && $coins < 1100) }" || fail "a start without the window left $coins coins"
}

case_TheSaveSurvivesASignalAndARestart() {
    seed_city 1234.5678901234567
    launch
    leave_loading_screen btnPlayNoSound
    finish TERM
    grep -q '"music":false' "$SETTINGS" || fail "SIGTERM did not save the settings"

    seed_city "$(saved_coins)"
    launch
    finish INT
    grep -q towers "$CITY" || fail "SIGINT did not save the city"
    grep -q '"music":false' "$SETTINGS" || fail "the settings were lost"
    [[ $(saved_coins) == 1234.5678901234567 ]] || fail "the balance became $(saved_coins)"
}

case_DriveAnswersQueriesAndRepeatsItself() {
    local answers
    mapfile -t answers < <(drive 'visible btnPlay;;visible btnMobilePlay;focus;start;state')
    [[ ${answers[*]} == 'true false none {"screen":"Level",'* ]] || fail "the answers were: ${answers[*]}"

    drive 'start;wait 9;shot a b.png' --seed 7
    drive 'start;wait 9;shot same.png' --seed 7
    drive 'start;wait 9;shot other.png' --seed 8
    cmp 'a b.png' same.png || fail "one seed gave two runs"
    ! cmp -s same.png other.png || fail "two seeds gave one run"
    [[ ! -e marrowick ]] || fail "it saved without --data-dir"

    refuses 1 dance drive dance
    refuses 1 "btnNothing is not shown" drive 'click btnNothing'
    refuses 1 "wait SECONDS" drive wait
    refuses 1 -1 drive 'away -1'
    refuses 1 3,y drive 'click 3,y'
    refuses 1 nowhere/shot.png drive 'shot nowhere/shot.png'
}

case_TheBakeKeepsEdgesCleanAndNamesBadSources() {
    mkdir -p art clips
    local svg='<svg xmlns="http://www.w3.org/2000/svg"'
    echo "$svg"' viewBox="-5 -2 10.2 4"><rect x="-5" y="-2" width="11" height="4" fill="red" opacity=".5"/></svg>' >art/a.svg
    "$BIN/marrowick-bake" index . out
    grep -qF '"a":[1,2,2,21,8,-5,-2,10.2,4]' out/sprites.json || fail "the index is: $(<out/sprites.json)"
    for cache in cold warm; do
        "$BIN/marrowick-bake" pages . out cache fast
        [[ $(convert out/page1.webp -crop 25x12+0+0 -unique-colors -format '%w %[hex:p{0,0}]' info:) == '1 FF000080' ]] ||
            fail "with a $cache cache, the sprite and its gutter are not one straight colour"
    done

    echo '<clips><clip></clips>' >clips/broken.xml
    refuses 1 broken.xml "$BIN/marrowick-bake" index . out
    for name in b c d; do echo "$svg"' viewBox="0 0 2000 2000"/>' >"art/$name.svg"; done
    refuses 1 "128 MB" "$BIN/marrowick-bake" index . out
    echo "$svg/>" >art/boundless.svg
    refuses 1 boundless.svg "$BIN/marrowick-bake" index . out
}

"case_$2"
