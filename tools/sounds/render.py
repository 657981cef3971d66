#!/usr/bin/env python3
"""Renders assets/sounds/ from effects.py and tunes/*.abc: all of it, or the sounds named.

Needs the Debian packages abcmidi, fluidsynth, fluid-soundfont-gm and vorbis-tools.
"""

import array
import itertools
import math
import random
import re
import subprocess
import sys
from pathlib import Path

from effects import EFFECTS
from synth import RATE, peak, samples, swell, synthesise

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sounds"
TUNE_LOUDNESS = -18  # dB over the whole tune; the game plays music at 0.4 of that
CEILING = 0.72  # leaves room for the encoder's overshoot below -1 dB
QUALITY = "2"


def level(signal, window):
    """The root mean square of the loudest `window` samples."""
    energy = [0, *itertools.accumulate(sample * sample for sample in signal)]
    reach = min(window, len(signal))
    return math.sqrt(max(b - a for a, b in zip(energy, energy[reach:])) / window)


def levelled(signal, loudness, window):
    """Brings a signal to `loudness`, rounding off the few peaks that would pass the ceiling."""
    gain = min(10 ** (loudness / 20) / level(signal, window), 2 * CEILING / peak(signal))
    return [CEILING * math.tanh(sample * gain / CEILING) for sample in signal]


def encode(name, signal, channels):
    pcm = array.array("h", (round(sample * 32767) for sample in signal))
    subprocess.run(["oggenc", "--quiet", "--raw", "-C", str(channels), "-R", str(RATE), "-q", QUALITY,
                    "--serial", "1", "-o", OUTPUT / f"{name}.ogg", "-"], input=pcm.tobytes(), check=True)


def render_effect(name):
    make, loudness = EFFECTS[name]
    random.seed(name)
    # The encoder smears an attack backwards; the lead-in keeps that off the first sample.
    lead_in = [0.0] * samples(0.008)
    encode(name, lead_in + levelled(swell(make(), 0.0005, 0.01), loudness, samples(0.1)), channels=1)


def loop_length(abc):
    """In samples, from the tempo and the tune's "N:loop of ... quarter notes" line."""
    tempo = int(re.search(r"^Q:1/4=(\d+)", abc, re.M)[1])
    quarters = int(re.search(r"^N:loop of (\d+) quarter notes", abc, re.M)[1])
    return samples(quarters * 60 / tempo)


def folded(signal, length):
    """Lays what still rings after the last bar over the first, so that the loop has no seam."""
    loop, tail = signal[:length], signal[length:]
    for i, sample in enumerate(tail):
        loop[i] += sample * (1 - i / len(tail))
    # Too short to hear before the downbeat, but the first start does not click.
    return swell(loop, 0.002, 0.002)


def render_tune(name):
    abc = (HERE / "tunes" / f"{name}.abc").read_text()
    left, right = (folded(side, loop_length(abc)) for side in synthesise(abc))
    both = [sample for pair in zip(left, right) for sample in pair]
    encode(name, levelled(both, TUNE_LOUDNESS, len(both)), channels=2)


def main():
    tunes = sorted(path.stem for path in HERE.glob("tunes/*.abc"))
    for name in sys.argv[1:] or [*EFFECTS, *tunes]:
        (render_tune if name in tunes else render_effect)(name)


if __name__ == "__main__":
    main()
