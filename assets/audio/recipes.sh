# shellcheck shell=bash
# The sound effects, read by tools/audio/render: recipe_NAME makes NAME.ogg from two or more layers.
#
#   tone  AT DB SHAPE WAVE HZ   an oscillator; 400:100 glides evenly, 400/100 by semitones (in SoX, only a sine can)
#   noise AT DB SHAPE           pink noise
#   notes AT DB PROGRAM ABC     a General MIDI instrument, or "kit" for orchestral percussion; a note lasts 0.1 s
#   mix   SECONDS PEAK_DB       sums the layers, fades both ends and sets the level at which the game plays the effect
#
# AT is a layer's start in seconds and DB its peak beside the other layers. SHAPE is "decay SECONDS" (struck) or
# "swell RISE SECONDS" (blown). Any line may end in SoX effects. Pitched effects keep to D and A, which suit every tune.

readonly CELESTA=8 GLOCKENSPIEL=9 MARIMBA=12 PIZZICATO=45 HARP=46 TIMPANI=47 STRINGS=48 TRUMPET=56 TROMBONE=57
readonly TUBA=58 HORNS=60 WOODBLOCK=115 TAIKO=116

# Interface

# Begins after a few milliseconds of silence, which keep the encoder from smearing its onset over the first sample.
recipe_sfx_button_enter() {
    tone 0.005 0 "decay 0.07" sine 880
    noise 0.005 -12 "decay 0.025" bandpass 2200 1.5q
    mix 0.075 -11.3
}

recipe_sfx_button_press() {
    notes 0 -3 $WOODBLOCK "G" lowpass 4000
    tone 0 -3 "decay 0.09" sine 330/180
    notes 0.03 -3 $MARIMBA "d"
    mix 0.2 -15
}

recipe_sfx_tutorial_arrow_squish() {
    tone 0 0 "swell 0.01 0.09" sine 440/190
    tone 0.07 -3 "swell 0.03 0.15" triangle 220:560 lowpass 1500 tremolo 32 45
    noise 0 -15 "swell 0.015 0.08" bandpass 1100 2q
    mix 0.25 -12.3
}

# Enemies

# grunt SECONDS PITCH FORMANT1 FORMANT2 PEAK_DB: a breath, then a falling voice through the resonances of a vowel. Each
# vowel takes its own peak, so that all sound equally loud: a kill picks one at random.
grunt() {
    noise 0 -17 "swell 0.02 0.08" bandpass "$4" 1.5q
    tone 0.01 0 "swell 0.02 $1" sawtooth "$2" bandpass "$3" 4q bandpass "$3" 1q
    tone 0.01 -7 "swell 0.02 $1" sawtooth "$2" bandpass "$4" 5q bandpass "$4" 2q
    tone 0.01 -21 "swell 0.02 $1" sawtooth "$2" bandpass 2500 7q bandpass 2500 3q
    tone 0.01 -9 "swell 0.02 $1" sawtooth "$2" lowpass 260
    noise "$(calc "$1 / 2")" -22 "swell 0.04 0.12" bandpass "$4" 1q lowpass 3000
    mix "$(calc "$1 + 0.04")" "$5"
}

recipe_sfx_grunt_01() { grunt 0.2 175:100 620 1150 -6.8; }   # "uh"
recipe_sfx_grunt_02() { grunt 0.18 215:125 400 850 -10.2; }  # "oof"
recipe_sfx_grunt_03() { grunt 0.23 150:88 740 1300 -5.8; }   # "agh"
recipe_sfx_grunt_04() { grunt 0.19 195:115 520 1700 -9.9; }  # "eh"

# Towers

recipe_sfx_arrow_fly() {
    tone 0 -3 "decay 0.1" sawtooth 230:170 lowpass 900
    noise 0.01 0 "swell 0.04 0.13" bandpass 2300 1.5q lowpass 3500
    noise 0.06 0 "swell 0.04 0.12" bandpass 1300 2q lowpass 4000
    mix 0.19 -10.5
}

# Begins after a few milliseconds of silence, as the interface's sounds do.
recipe_sfx_arrow_hit() {
    tone 0.005 -2 "decay 0.08" sine 420/130
    noise 0.005 -3 "decay 0.05" bandpass 1200 1q lowpass 4000
    tone 0.017 -12 "decay 0.12" triangle 410:380 tremolo 48 90
    mix 0.135 -6
}

recipe_sfx_canon_shot() {
    tone 0 -3 "decay 0.26" sine 190/48 overdrive 14
    noise 0 0 "decay 0.2" highpass 150 lowpass 1500
    notes 0 -5 $TAIKO "G,3"
    noise 0.02 -9 "swell 0.02 0.32" highpass 90 lowpass 550
    mix 0.38 -9.6
}

# Starts a little late, so that its crack and that of a shot in the same frame do not add up.
recipe_sfx_canon_explosion() {
    noise 0.015 -2 "decay 0.3" highpass 200 lowpass 1800
    noise 0.02 0 "swell 0.04 0.55" highpass 70 lowpass 520 overdrive 12
    tone 0.03 -3 "decay 0.45" sine 105/38
    noise 0.12 -15 "swell 0.05 0.4" bandpass 1900 1q tremolo 23 90
    mix 0.62 -9.7
}

recipe_sfx_ninja_stars() {
    noise 0 0 "swell 0.06 0.3" bandpass 3000 2q lowpass 7000 tremolo 26 95
    tone 0 -12 "decay 0.25" sine 3520/3300
    tone 0.05 -14 "decay 0.25" sine 2349/2200
    mix 0.31 -6.2
}

recipe_sfx_freeze() {
    noise 0 -4 "decay 0.09" highpass 2500 lowpass 9000 tremolo 70 90
    notes 0.01 0 $CELESTA "a''/2 e''/2 d''/2 a'2"
    noise 0.02 -9 "swell 0.08 0.42" bandpass 5500 2q tremolo 37 50
    mix 0.5 -11.8 reverb 35
}

recipe_sfx_construction() {
    local at
    for at in 0 0.2 0.4 1.1 1.3; do
        noise $at 0 "decay 0.06" bandpass 1500 1q
        tone $at -2 "decay 0.11" sine 290/170
        tone $at -15 "decay 0.12" sine 2350
    done
    notes 0 -3 $WOODBLOCK "C2 D2 E7 D2 G2"
    noise 0.6 -7 "swell 0.1 0.21" bandpass 1700 2q tremolo 62 90
    noise 0.82 -8 "swell 0.1 0.22" bandpass 1200 2q tremolo 48 90
    mix 1.55 -6.6 reverb 20
}

recipe_sfx_tower_level_up() {
    notes 0 0 $HARP "d/2 e/2 a/2 d'4"
    notes 0.1 -4 $CELESTA "a'/2 d''4"
    mix 0.65 -10.8 reverb 30
}

# The player's hand

# strike SWISH_HZ RING_HZ THUD_HZ PEAK_DB: a blade's swish, its bite, and two partials of ringing steel; each as loud as
# the others, since a click picks one at random
strike() {
    noise 0 -5 "swell 0.025 0.06" bandpass "$1" 1.2q
    noise 0.025 0 "decay 0.08" bandpass 1500 0.7q lowpass 6000
    tone 0.025 -2 "decay 0.11" sine "$3/80"
    tone 0.025 -11 "decay 0.2" sine "$2"
    tone 0.025 -16 "decay 0.14" sine "$(calc "$2 * 2.76")"
    mix 0.23 "$4"
}

recipe_sfx_click_attack_01() { strike 2600 1175 250 -3.2; }
recipe_sfx_click_attack_02() { strike 3300 1319 290 -2.4; }
recipe_sfx_click_attack_03() { strike 2100 880 215 -1.7; }

recipe_sfx_collect_coin() {
    tone 0 -4 "decay 0.12" sine 1760
    tone 0.05 0 "decay 0.26" sine 2349
    tone 0.05 -9 "decay 0.22" sine 1175
    tone 0.05 -20 "decay 0.08" sine 6480
    mix 0.3 -13.1
}

# Waves

recipe_sfx_wave_win() {
    notes 0 0 $TRUMPET "A d e a6"
    notes 0 -3 $HORNS "[A,D] z [A,E] [DAd]6"
    notes 0.3 -9 $GLOCKENSPIEL "a d' a'4"
    notes 0.3 -6 $TIMPANI "D,6"
    mix 1.5 -7.7 reverb 40
}

recipe_sfx_wave_lose() {
    notes 0 0 $TROMBONE "A,2 G,2 E,2 D,7"
    notes 0 -4 $HORNS "F2 D2 ^C2 [A,D]7"
    notes 0.6 -5 $TIMPANI "D,,6"
    mix 1.8 -10.7 reverb 40
}

# Intros

# The sponsor: a harp sweep and a drum roll into a fanfare that climbs through two borrowed chords.
recipe_halvixintro() {
    notes 0 -5 $HARP "D, A, D E ^F A d e ^f4 z18 d/2 ^f/2 a/2 d'/2 ^f'8"
    notes 0.8 0 $TRUMPET "A3 A d4 =f3 d g3 e3 a17"
    notes 0.8 -3 $HORNS "[D^F]8 [D=F_B]4 [EGc]6 [^FAd]17"
    notes 0 -7 $STRINGS "[D,A,D]16 [_B,D=F]4 [CEG]6 [D^FAd]20"
    notes 0.8 -7 $TUBA "D,,8 _B,,,4 C,,6 D,,17"
    notes 0.4 -5 $TIMPANI "!p! A,, A,, !mp! A,, A,, !f! D,8 _B,,4 C,4 A,, A,, !ff! D,12"
    notes 2.6 -12 kit "A,24"
    notes 3.6 -13 $GLOCKENSPIEL "a ^f a d'8"
    mix 5.5 -9 reverb 55
}

# The developer: five bubbles rise, and a little tune bounces out of them.
recipe_audio_bloops_04() {
    local bubble
    for bubble in 0.05:294 0.25:370 0.42:440 0.56:587 0.68:740; do
        tone "${bubble%:*}" -2 "swell 0.012 0.13" sine "$(calc "${bubble#*:} * 0.6")/$(calc "${bubble#*:} * 2")"
    done
    notes 0.9 0 $MARIMBA "a2 ^f b2 g e3 [^fd']8"
    notes 0.9 -4 $PIZZICATO "D,3 G,3 A,3 [D,A,^F]8"
    notes 1.8 -5 $CELESTA "[d^fa] e' ^f' a'10"
    notes 1.75 -12 $STRINGS "[DA^f]10"
    tone 2.6 -8 "swell 0.012 0.12" sine 700/2349
    mix 3.5 -10 reverb 50
}
