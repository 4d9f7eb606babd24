"""The few ways in which the game's sounds are made. A sound is a list of samples, 44,100 to the second."""

import math
import random
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"


def run(*command, stdin=None):
    return subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=True).stdout


def render_abc(text):
    """Plays a tune with the sound font, and gives its left and right channels."""
    with tempfile.TemporaryDirectory() as name:
        tune, midi, raw = (Path(name) / file for file in ("tune.abc", "tune.mid", "tune.raw"))
        tune.write_text(text)
        # Both tools exit with 0 whatever they are given.
        report = run("abc2midi", tune, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{report}\n{text}")
        run("fluidsynth", "-ni", "-C0", "-g", 0.5, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        samples = array("f", raw.read_bytes())
    if max(samples, default=0) < 0.002:
        raise ValueError(f"silent:\n{text}")
    return list(samples[::2]), list(samples[1::2])


def notes(instrument, tune, step=0.07):
    """ABC notes on a General MIDI instrument, a plain note lasting `step` seconds."""
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI program {instrument}\n%%MIDI beat 100 100 100 1\n"
    return levelled([left + right for left, right in zip(*render_abc(f"{header}{tune}\n"))])


def levelled(sound):
    peak = max(map(abs, sound))
    return [sample / peak for sample in sound]


def filtered(sound, *effects):
    """Passes a sound through sox's effects."""
    raw = ("-t", "f32", "-r", RATE, "-c", 1, "-")
    quiet = array("f", (sample / 8 for sample in levelled(sound))).tobytes()
    return levelled(array("f", run("sox", *raw, *raw, *effects, stdin=quiet)))


def noise(seconds, low, high):
    """Steady noise between two frequencies."""
    generator = random.Random(f"{seconds} {low} {high}")
    white = [generator.uniform(-1, 1) for _ in range(round(seconds * RATE))]
    return filtered(white, "highpass", low, "lowpass", high, "lowpass", high)


def tone(seconds, *pitches, harmonics=(1,)):
    """A tone that glides through the given frequencies."""
    sound, phase = [], 0
    count = round(seconds * RATE)
    for index in range(count):
        phase += 2 * math.pi * along(pitches, index / count) / RATE
        sound.append(sum(level * math.sin(number * phase) for number, level in enumerate(harmonics, 1)))
    return levelled(sound)


def along(values, share):
    """The value at a share of the way through evenly spaced ones."""
    place = share * (len(values) - 1)
    first = int(place)
    return values[first] + (values[min(first + 1, len(values) - 1)] - values[first]) * (place - first)


def shaped(sound, *levels):
    """Makes the loudness follow evenly spaced levels."""
    return [sample * along(levels, index / len(sound)) for index, sample in enumerate(sound)]


def struck(sound):
    """A sharp start that has died away by the end."""
    attack = 0.002 * RATE
    return [sample * min(index / attack, 1) * (1 - index / len(sound)) ** 3 for index, sample in enumerate(sound)]


def pulsing(sound, hertz, depth):
    step = 2 * math.pi * hertz / RATE
    return [sample * (1 - depth * (1 + math.cos(index * step)) / 2) for index, sample in enumerate(sound)]


def mix(*parts):
    """Lays sounds over each other; each part is (start in seconds, level, sound)."""
    total = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in parts)
    for start, level, sound in parts:
        for index, sample in enumerate(sound, round(start * RATE)):
            total[index] += sample * level
    return total


def folded(sound, seconds):
    """Cuts a sound to a loop, laying what rings on past its end over its start."""
    length = round(seconds * RATE)
    loop = (sound + [0.0] * length)[:length]
    for index, sample in enumerate(sound[length:]):
        loop[index % length] += sample
    return loop
