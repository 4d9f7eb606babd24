"""The recipe of every sound effect and plant loop, under its name in the game. The tuned ones are in C, like the music."""

import math
import random

from synth import RATE, filtered, folded, mix, noise, notes, pulsing, shaped, struck, tone

# General MIDI instruments.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
PIZZICATO, HARP, TIMPANI, TRUMPET, HORN, BRASS, KALIMBA = 45, 46, 47, 56, 60, 61, 108

LOOP_SECONDS = 6


def pop(low, high, seconds=0.09):
    return struck(tone(seconds, low, high, high, harmonics=(1, 0.15)))


def knock(pitch):
    return mix((0, 1, struck(tone(0.11, pitch * 1.5, pitch, pitch, pitch, harmonics=(1, 0.3, 0.2)))),
               (0, 0.5, struck(noise(0.03, 900, 3500))))


def clink(pitch):
    """A coin: metal rings in overtones that are not in tune."""
    return mix(*((0, level, struck(tone(seconds, pitch * ratio)))
                 for ratio, level, seconds in ((1, 1, 0.3), (2.32, 0.35, 0.16), (3.9, 0.12, 0.08))))


def coins(count, seconds):
    generator = random.Random(count)
    return mix(*((seconds * index / count + generator.uniform(0, 0.02), generator.uniform(0.4, 0.8),
                  clink(generator.choice((1568, 1760, 2093, 2349, 2637)))) for index in range(count)))


def whoosh(seconds, low, high):
    return shaped(noise(seconds, low, high), 0, 0.25, 0.8, 1, 0.55, 0.2, 0.05, 0)


def creak(*pitches):
    """Wood that sticks and slips: a slow train of clicks through a narrow resonance."""
    clicks = tone(0.34, *pitches, harmonics=(1,) * 30)
    return shaped(filtered(clicks, "bandpass", 850, "2q", "equalizer", 1500, "4q", 9), 0, 1, 0.7, 0.9, 0.4, 0)


def syllable(seconds, pitches, formants):
    """A cartoon voice: a buzz through a vowel's two resonances."""
    buzz = tone(seconds, *pitches, harmonics=[1 / number for number in range(1, 16)])
    vowel = mix(*((0, level, filtered(buzz, "bandpass", formant, "4q")) for formant, level in zip(formants, (1, 0.45))))
    return shaped(vowel, 0, 0.9, 1, 1, 0.8, 0.45, 0)


def horn(tune):
    return mix((0, 1, notes(HORN, tune, 0.11)), (0, 0.45, notes(TRUMPET, tune, 0.11)))


def bed(low, high):
    """Noise that loops: its ends cross over each other at a constant power."""
    sound = noise(LOOP_SECONDS + 1, low, high)
    for index in range(RATE):
        fade = math.sin(index / RATE * math.pi / 2)
        sound[index] *= fade
        sound[-1 - index] *= fade
    return folded(sound, LOOP_SECONDS)


def hum(pitch, *harmonics):
    return tone(LOOP_SECONDS, pitch, harmonics=harmonics)


def beats(count, sound):
    return mix(*((LOOP_SECONDS * index / count, 1, sound) for index in range(count)))


def scattered(count, make):
    """Short sounds at odd moments; `make` takes a number from 0 to 1 that varies them."""
    generator = random.Random(count)
    return mix(*((generator.uniform(0, LOOP_SECONDS), generator.uniform(0.3, 1), make(generator.random()))
                 for _ in range(count)))


def bubble(size):
    return pop(180 + 300 * size, 420 + 500 * size, 0.08)


# Each effect is a list of parts: a start in seconds, a level and a sound.
EFFECTS = {
    "sfx_TapButton": lambda: [(0, 1, pop(420, 784, 0.08)), (0, 0.2, struck(noise(0.015, 1500, 5000)))],
    "sfx_PopUpOpen": lambda: [(0, 0.25, whoosh(0.2, 500, 2500)), (0.03, 1, pop(262, 523, 0.13)), (0.1, 0.8, pop(392, 784, 0.16))],
    "sfx_BackToInGameSCR": lambda: [(0, 0.25, whoosh(0.22, 400, 1800)), (0, 1, notes(MARIMBA, "g c2"))],
    "sfx_PopUpMessageBlue": lambda: [(0, 1, notes(VIBRAPHONE, "e a3", 0.09))],
    "sfx_PlantPlus1": lambda: [(0, 0.7, knock(262)), (0, 1, struck(tone(0.16, 523, harmonics=(1, 0, 0, 0.25))))],
    "sfx_getMoneyPlants": lambda: [(0, 0.5, pop(330, 660)), (0.01, 0.7, clink(1568)), (0.07, 0.8, clink(2093))],
    "sfx_CatchCoin": lambda: [(0, 1, clink(2637))],
    "build_income": lambda: [(0, 0.9, knock(196)), (0.13, 0.9, knock(220)), (0.26, 1, knock(262)),
                             (0.39, 0.8, notes(XYLOPHONE, "[cg]2"))],
    "Unlock": lambda: [(0, 0.7, knock(330)), (0.07, 0.9, knock(165)), (0.14, 1, notes(MARIMBA, "C E G c e [gc']4", 0.055)),
                       (0.41, 0.45, notes(GLOCKENSPIEL, "[c'e']6"))],
    "creak_1": lambda: [(0, 1, creak(48, 70, 95, 80))],
    "creak_2": lambda: [(0, 1, creak(90, 76, 55, 42))],
    "get_cash": lambda: [(0, 0.6, pulsing(struck(noise(0.16, 1200, 5000)), 38, 0.9)), (0.1, 1, notes(GLOCKENSPIEL, "[e'g']6")),
                         (0.14, 0.45, coins(4, 0.2))],
    "LevelUP": lambda: [(0, 1, notes(BRASS, "G c e [ceg]2 e [egc']5", 0.1)), (0.6, 0.5, notes(GLOCKENSPIEL, "c' e' g' c''4", 0.06))],
    "Tutor_complete": lambda: [(0, 1, notes(TRUMPET, "G G G [Ec]3 [Fd]3 [Ge]2 [Af] [Bg]3 [ec']8", 0.11)),
                               (0, 0.6, notes(TIMPANI, "z3 C,3 G,,3 C,3 G,, G,, G,, C,8", 0.11)),
                               (1.65, 0.5, notes(HARP, "c e g c' e' g' c''6", 0.05))],
    "quest_done": lambda: [(0, 1, notes(PIZZICATO, "C G c2", 0.1)), (0.2, 0.8, notes(CELESTA, "e g [c'e']5", 0.1))],
    "bonus": lambda: [(0, 1, notes(MUSIC_BOX, "c e g a g [c'e']6", 0.08)), (0.4, 0.3, coins(5, 0.3))],
    "OpenGift": lambda: [(0, 0.5, pulsing(whoosh(0.2, 1500, 6000), 45, 0.7)), (0.16, 0.8, pop(300, 900)),
                         (0.2, 1, notes(KALIMBA, "e g a [c'e']5"))],
    "SendGift": lambda: [(0, 0.45, whoosh(0.45, 700, 3500)), (0.05, 1, notes(KALIMBA, "G c g3", 0.09))],
    "Popup_GetDrawing": lambda: [(0, 0.9, knock(147)), (0.08, 1, notes(CELESTA, "a g e' d' g'5", 0.075))],
    "Get_Drawing": lambda: [(0, 0.8, notes(HARP, "C D E G A c d e g a c'4", 0.04)), (0, 0.2, whoosh(0.55, 2000, 7000)),
                            (0.42, 1, notes(CELESTA, "[c'e'g'd'']9"))],
    "Start_clouds": lambda: [(0, 1, whoosh(1.6, 180, 1100)), (0.3, 0.5, notes(HARP, "G, C G c d g6", 0.11))],
    "sfx_upgradeBuyCoins": lambda: [(0, 0.7, coins(7, 0.28)), (0.05, 1, notes(MARIMBA, "G c [eg]3"))],
    "sfx_UpgradeBuyDiamonds": lambda: [(0, 1, notes(GLOCKENSPIEL, "g c' d' g' c''5", 0.055)),
                                       (0, 0.5, notes(VIBRAPHONE, "[cg]9"))],
    "sfx_upgradeBuyShares": lambda: [(0, 0.4, whoosh(0.14, 2000, 7000)), (0.1, 1, knock(131)),
                                     (0.18, 0.9, notes(VIBRAPHONE, "[Ge] [cg]5", 0.1))],
    "Start_Father": lambda: [(0, 1, syllable(0.16, (131, 150, 147), (480, 860))),
                             (0.19, 1, syllable(0.26, (175, 200, 170, 140), (520, 900)))],
    "Start_Girl": lambda: [(0, 1, syllable(0.12, (392, 440), (420, 2300))),
                           (0.13, 1, syllable(0.24, (523, 600, 560, 500), (850, 1700)))],
    "horn_short": lambda: [(0, 1, horn("[CG]3"))],
    "horn_med": lambda: [(0, 1, horn("[CG] [Ec]4"))],
    "horn_Long": lambda: [(0, 1, horn("[CG] [Ec] [Ge] [ceg]7"))],
}

# Every rate and pitch here fits a whole number of times into the loop.
LOOPS = {
    "plant_coal": lambda: [(0, 0.5, bed(60, 260)), (0, 0.5, beats(10, struck(noise(0.35, 250, 1100))))],
    "plant_geo": lambda: [(0, 0.25, bed(50, 200)), (0, 0.5, scattered(26, bubble))],
    "plant_wind": lambda: [(0, 1, pulsing(bed(250, 900), 1, 0.75))],
    "plant_oil": lambda: [(0, 0.2, bed(50, 180)), (0, 0.5, beats(3, knock(98))), (1, 0.2, beats(3, creak(40, 52, 46)))],
    "plant_heat": lambda: [(0, 0.5, bed(90, 420)), (0, 0.3, scattered(34, lambda size: struck(tone(0.008, 1200 + 1500 * size))))],
    "plant_gas": lambda: [(0, 0.2, pulsing(bed(1800, 4200), 0.5, 0.4)), (0, 0.7, pulsing(bed(120, 400), 7, 0.35))],
    "plant_hydro": lambda: [(0, 0.8, bed(350, 2400)), (0, 0.12, scattered(40, lambda size: bubble(1 + 2 * size)))],
    "plant_sun": lambda: [(0, 0.3, pulsing(hum(523, 1), 1 / 6, 1)), (0, 0.2, pulsing(hum(784, 1), 1 / 3, 1)),
                          (0, 0.15, bed(500, 1400))],
    "plant_nuke": lambda: [(0, 1, pulsing(hum(65.5, 1, 0.6, 0.3, 0.12), 0.5, 0.5)), (0, 0.3, bed(200, 700))],
}
