#!/usr/bin/env python3
"""Renders the game's sounds into assets/sound. Usage: render.py [NAME...]

Needs the Debian packages abcmidi, fluidsynth, fluidr3mono-gm-soundfont, sox and vorbis-tools.
"""

import math
import re
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from effects import EFFECTS, LOOP_SECONDS, LOOPS
from synth import RATE, folded, mix, render_abc, run

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sound"
TUNES = {path.stem: path for path in (SOUNDS / "source").glob("*.abc")}

# Every file is as loud as this in its loudest moment, unless its peak would then pass the limit. sounds.txt sets the
# balance between them.
LOUDNESS, PEAK, MOMENT = 0.16, 0.7, RATE // 5


def tune_seconds(text):
    """The length of a tune in 4/4 whose bars each end in one bar line, its parts played in the order of its header."""
    header, body = re.split(r"^K:.*$", text, maxsplit=1, flags=re.MULTILINE)
    order = re.search(r"^P:(\w+)", header, re.MULTILINE)
    parts = {part[0]: part for part in body.split("\nP:")[1:]}
    bars = sum(parts[name].count("|") for name in order[1]) if order else body.count("|")
    return bars * 4 * 60 / int(re.search(r"Q:1/4=(\d+)", header)[1])


def trimmed(sound):
    """Drops the silence before a sound, and fades out where it has nearly died away."""
    peak = max(map(abs, sound))
    audible = [index for index, sample in enumerate(sound) if abs(sample) > peak / 150]
    sound = sound[max(audible[0] - 40, 0):audible[-1]]
    fade = min(len(sound) // 4, RATE // 10)
    return [sample * min((len(sound) - index) / fade, 1) for index, sample in enumerate(sound)]


def channels_of(name):
    if name in TUNES:
        text = TUNES[name].read_text()
        return [folded(channel, tune_seconds(text)) for channel in render_abc(text)]
    if name in LOOPS:
        return [folded(mix(*LOOPS[name]()), LOOP_SECONDS)]
    return [trimmed(mix(*EFFECTS[name]()))]


def render(name):
    channels = channels_of(name)
    first = channels[0]
    loudest = max(math.hypot(*first[start:start + MOMENT]) for start in range(0, len(first), MOMENT // 2)) / MOMENT**0.5
    gain = min(LOUDNESS / loudest, PEAK / max(max(map(abs, channel)) for channel in channels))
    samples = array("h", (round(sample * gain * 32767) for frame in zip(*channels) for sample in frame))
    run("oggenc", "--raw", "--raw-chan", len(channels), "--raw-rate", RATE, "--quality", 3, "--serial", 1,
        "--output", SOUNDS / f"{name}.ogg", "-", stdin=samples.tobytes())
    return f"{name}: {len(first) / RATE:.2f} s"


if __name__ == "__main__":
    with ProcessPoolExecutor() as pool:
        print("\n".join(pool.map(render, sys.argv[1:] or [*TUNES, *EFFECTS, *LOOPS])))
