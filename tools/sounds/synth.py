"""Building blocks for sounds. A signal is a list of samples at RATE; times are in seconds.

A pitch or a cut-off is a number of hertz, or a function from the time to one.
"""

import array
import math
import random
import subprocess
import tempfile
from pathlib import Path

RATE = 32000
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def samples(seconds):
    return round(seconds * RATE)


def over_time(value):
    return value if callable(value) else lambda _: value


def curve(*points):
    """The straight lines through (time, value) points, level beyond the last one."""

    def value(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
        return points[-1][1]

    return value


def wobble(centre, depth, hertz):
    """Swings around `centre` by the fraction `depth`."""
    centre = over_time(centre)
    return lambda t: centre(t) * (1 + depth * math.sin(math.tau * hertz * t))


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(samples(seconds))]


def tone(pitch, seconds, harmonics=(1,)):
    pitch, phase, signal = over_time(pitch), 0.0, []
    for i in range(samples(seconds)):
        signal.append(sum(gain * math.sin(n * phase) for n, gain in enumerate(harmonics, 1)))
        phase += math.tau * pitch(i / RATE) / RATE
    return signal


def band(signal, centre, sharpness=1.0):
    """A resonant band-pass (state-variable, so that the centre may sweep)."""
    centre, first, second, passed = over_time(centre), 0.0, 0.0, []
    for i, sample in enumerate(signal):
        g = math.tan(math.pi * centre(i / RATE) / RATE)
        out = (first + g * (sample - second)) / (1 + g * (g + 1 / sharpness))
        first, second = 2 * out - first, second + 2 * g * out
        passed.append(out)
    return passed


def hiss(centre, seconds, sharpness=1.0):
    return band(band(noise(seconds), centre, sharpness), centre, 0.7)


def shape(signal, gain):
    return [sample * gain(i / RATE) for i, sample in enumerate(signal)]


def swell(signal, rise, fall):
    end = len(signal) / RATE
    return shape(signal, lambda t: min(1, t / rise, (end - t) / fall))


def struck(signal, attack=0.001):
    """Starts at once and dies away over the length of the signal."""
    end = len(signal) / RATE
    return shape(signal, lambda t: min(1, t / attack) * math.exp(-5 * t / end) * (1 - t / end))


def peak(signal):
    return max(map(abs, signal))


def mix(*layers):
    """Sums (start, peak, signal) layers."""
    total = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, level, signal in layers:
        gain = level / peak(signal)
        for i, sample in enumerate(signal, samples(start)):
            total[i] += gain * sample
    return total


def scatter(count, seconds, make):
    """`count` results of `make(start)` at random starts and levels."""
    starts = [random.uniform(0, seconds) for _ in range(count)]
    return mix(*[(start, random.uniform(0.25, 1), make(start)) for start in starts])


def synthesise(abc):
    """Plays ABC text on the sound font and gives the left and the right signal."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        source.write_text(abc)
        report = subprocess.check_output(["abc2midi", source, "-o", midi], text=True)
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        subprocess.check_output(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw",
                                 "-O", "float", "-F", raw, SOUND_FONT, midi])
        both = array.array("f", raw.read_bytes())
    return list(both[0::2]), list(both[1::2])


def phrase(program, notes, seconds):
    """ABC notes, 50 ms each, on a General MIDI instrument ("drums" for the kit)."""
    voice = "channel 10" if program == "drums" else f"program {program}"
    left, right = synthesise(
        f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI {voice}\n%%MIDI nobeataccents\n{notes} z32\n")
    return swell([a + b for a, b in zip(left, right)][:samples(seconds)], 0.001, seconds / 2)
