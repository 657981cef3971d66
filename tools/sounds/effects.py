"""The sound effects. Each is as long as what it goes with on the screen."""

from random import uniform

from synth import (band, curve, hiss, mix, phrase, scatter, shape, struck, swell, tone, wobble)

CELESTA, GLOCKENSPIEL, MARIMBA, HARP, TRUMPET, BASSOON = 8, 9, 12, 46, 56, 70
CRASH_CYMBAL, WOOD_BLOCK = "^C,8", "e"
BAKING_SECONDS = 6.0

# Sound name -> (maker, loudness in dB of its loudest tenth of a second).
EFFECTS = {}


def effect(name, loudness=-18):
    def register(make):
        EFFECTS[name] = (make, loudness)
        return make

    return register


# Materials

def snap(centre, seconds=0.02):
    return struck(hiss(centre, seconds, 1.5), 0.0003)


def thud(pitch, seconds=0.16):
    falling = curve((0, pitch * 1.8), (0.03, pitch), (seconds, pitch * 0.8))
    return struck(tone(falling, seconds, (1, 0.4, 0.15)))


def ring(pitch, seconds, overtones):
    """A struck body: the higher an overtone, the weaker and the shorter."""
    return mix((0, 0.5, snap(min(pitch * 3, 7000), 0.01)),
               *[(0, 1 / ratio, struck(tone(pitch * ratio, seconds / ratio ** 0.5)))
                 for ratio in (1, *overtones)])


def wood(pitch, seconds=0.09):
    return ring(pitch, seconds, (1.58, 2.31, 3.9))


def china(pitch, seconds=0.25):
    return ring(pitch, seconds, (2.32, 4.25))


def metal(pitch, seconds=0.4):
    return ring(pitch, seconds, (1.41, 2.09, 2.76, 3.63, 5.4))


def bubble(pitch, seconds=0.06):
    return struck(tone(curve((0, pitch), (seconds, pitch * 1.9)), seconds), 0.003)


def crackle(count, seconds, low, high):
    return scatter(count, seconds, lambda _: snap(uniform(low, high), uniform(0.004, 0.016)))


def squelch(start, end, seconds):
    return swell(shape(hiss(curve((0, start), (seconds, end)), seconds, 5), wobble(1, 0.7, 38)),
                 seconds * 0.2, seconds * 0.6)


def pour(seconds, pitch, bubbles, bubble_seconds):
    """A stream whose bubbles rise in pitch as the vessel fills."""
    filling = curve((0, pitch), (seconds, pitch * 1.6))
    stream = hiss(wobble(lambda t: filling(t) * 3, 0.2, 11), seconds, 2)
    gurgle = scatter(bubbles, seconds, lambda t: bubble(filling(t) * uniform(0.6, 1.7),
                                                        bubble_seconds * uniform(0.6, 1.3)))
    return swell(mix((0, 0.25, stream), (0, 1, gurgle)), 0.04, seconds * 0.35)


# Buttons and verdicts

@effect("ClipButton", -24)
def hover():
    return mix((0, 0.7, bubble(780, 0.07)), (0.045, 1, bubble(1170, 0.1)))


@effect("click", -21)
def pick_up():
    return mix((0, 1, bubble(520, 0.1)), (0, 0.4, phrase("drums", WOOD_BLOCK, 0.12)))


@effect("btpress", -20)
def panel_button():
    return mix((0, 0.6, wood(900, 0.04)), (0.01, 1, phrase(MARIMBA, "g c'2", 0.3)))


@effect("buttonSnd", -21)
def switch():
    return mix((0, 0.7, wood(1500, 0.04)), (0.055, 1, wood(950, 0.07)), (0.055, 0.5, thud(220, 0.08)))


@effect("butt", -20)
def lever():
    return mix((0, 0.5, crackle(4, 0.04, 1500, 2500)), (0.04, 1, thud(170)), (0.04, 0.5, metal(620, 0.15)))


@effect("objsound")
def choose_page():
    return mix((0, 0.7, bubble(390, 0.09)), (0, 1, phrase(HARP, "c e g c'4", 0.65)),
               (0.15, 0.6, phrase(CELESTA, "[gc']4", 0.5)))


@effect("yesobj", -17)
def right():
    return mix((0, 1, phrase(MARIMBA, "e2 g2 [ec']6", 0.8)),
               (0, 0.7, phrase(GLOCKENSPIEL, "e2 g2 c'6", 0.9)))


@effect("noobj")
def wrong():
    """A gentle "uh-oh": nothing is ever lost by a wrong pick."""
    return mix((0, 1, phrase(BASSOON, "_E2 z A,5", 0.55)), (0, 0.6, phrase(MARIMBA, "_E2 z A,5", 0.5)))


@effect("beep", -23)
def scanner():
    """Over before the next one, which can come two frames later."""
    return swell(tone(1568, 0.07, (1, 0.1, 0.12)), 0.004, 0.02)


@effect("fireworks", -16)
def celebration():
    rocket = swell(tone(wobble(curve((0, 700), (0.4, 2100)), 0.015, 30), 0.4), 0.1, 0.1)
    bursts = [(start, 0.8, mix((0, 1, thud(pitch, 0.4)), (0, 0.8, struck(hiss(1100, 0.5, 0.5))),
                               (0.12, 0.5, struck(crackle(110, 1.0, 2500, 7000), 0.1))))
              for start, pitch in ((0.4, 95), (0.95, 120), (1.3, 85))]
    fanfare = "[EG]2 [Gc]2 [ce]2 [eg]4 [ce]2 [egc']14"
    return mix((0, 0.2, rocket), *bursts, (0.4, 0.8, phrase(TRUMPET, fanfare, 2.0)),
               (0.4, 0.4, phrase(GLOCKENSPIEL, fanfare, 2.0)),
               (1.0, 0.25, phrase("drums", CRASH_CYMBAL, 1.4)))


# Putting things down

@effect("Put")
def place_decoration():
    return mix((0, 1, bubble(300, 0.12)), (0, 0.5, thud(190, 0.1)), (0.05, 0.45, phrase(CELESTA, "g'2", 0.35)))


@effect("AddSnd")
def add_ingredient():
    return mix((0, 0.5, squelch(1500, 600, 0.12)), (0.02, 1, bubble(260, 0.16)),
               (0.08, 0.5, phrase(GLOCKENSPIEL, "g e'3", 0.45)))


@effect("objectPut")
def drop_in_bowl():
    return mix((0, 1, thud(160)), (0, 0.5, china(830)), (0.12, 0.5, thud(210, 0.1)), (0.2, 0.25, thud(250, 0.08)))


@effect("cupopen", -19)
def cupboard():
    hinge = band(tone(curve((0, 190), (0.22, 330)), 0.22, [1] * 9), 1300, 3)
    return mix((0, 0.7, wood(760, 0.05)), (0.04, 0.25, swell(hinge, 0.06, 0.1)), (0.26, 1, wood(280, 0.16)))


# Eggs

@effect("eggt", -20)
def egg_knock():
    return mix((0, 1, wood(1250, 0.05)), (0, 0.5, china(1900, 0.13)))


@effect("eggc")
def egg_crack():
    return mix((0, 0.8, wood(1400, 0.04)), (0.01, 1, crackle(22, 0.12, 1800, 5500)),
               (0.13, 0.4, squelch(1700, 600, 0.2)), (0.3, 0.7, bubble(210, 0.15)))


@effect("egg")
def egg_knock_and_crack():
    return mix((0, 0.8, egg_knock()), (0.16, 1, egg_crack()))


# Liquids and creams

@effect("Milk")
def milk():
    glugs = [(0.04 + 0.15 * n, 0.7, bubble(220 + 24 * n, 0.12)) for n in range(5)]
    return mix((0, 1, pour(0.95, 560, 80, 0.05)), *glugs)


@effect("oilPouring")
def oil():
    glugs = [(0.03 + 0.23 * n, 1 - 0.15 * n, bubble(160 + 18 * n, 0.24)) for n in range(4)]
    return mix((0, 0.5, pour(1.0, 290, 26, 0.11)), *glugs)


@effect("waterput")
def water():
    return mix((0, 0.6, struck(hiss(2600, 0.35, 0.6), 0.01)), (0, 1, pour(0.7, 950, 90, 0.035)))


@effect("boiling", -21)
def boiling():
    bubbles = scatter(130, 3.0, lambda _: bubble(uniform(170, 720), uniform(0.04, 0.12)))
    return swell(mix((0, 1, bubbles), (0, 0.2, crackle(350, 3.0, 3000, 7000))), 0.4, 0.8)


@effect("creamsound", -20)
def cream_machine():
    pump = tone(wobble(curve((0, 120), (0.65, 175)), 0.06, 9), 0.65, (1, 0.7, 0.5, 0.2))
    return mix((0, 0.3, swell(pump, 0.05, 0.2)), (0, 1, squelch(600, 1700, 0.6)),
               (0, 0.3, swell(hiss(4200, 0.55), 0.05, 0.3)), (0.56, 0.6, bubble(380, 0.1)))


@effect("cre", -20)
def cream_squirt():
    return mix((0, 1, squelch(900, 2400, 0.28)), (0.24, 0.6, bubble(480, 0.08)))


@effect("paste1", -20)
def spread():
    return mix((0, 1, squelch(1100, 500, 0.25)), (0.2, 0.8, squelch(550, 1000, 0.25)))


# Dry goods

@effect("powder", -21)
def one_shake():
    return mix((0, 0.6, struck(hiss(4200, 0.12), 0.03)), (0.07, 1, struck(hiss(5400, 0.2), 0.015)),
               (0.07, 0.5, struck(crackle(40, 0.2, 3500, 8000))))


@effect("powder2", -21)
def flour():
    return mix((0, 1, swell(hiss(curve((0, 2600), (0.6, 1100)), 0.6, 0.6), 0.07, 0.45)),
               (0.08, 0.7, struck(hiss(260, 0.35), 0.03)))


@effect("Sugar", -22)
def sugar():
    return swell(mix((0, 1, crackle(420, 0.7, 4500, 9000)), (0, 0.3, hiss(6500, 0.7))), 0.06, 0.4)


# Knives and teeth

@effect("scratch", -20)
def scrape():
    rasp = shape(hiss(curve((0, 1500), (0.26, 3200)), 0.26, 2), wobble(1, 0.9, 62))
    return mix((0, 1, swell(rasp, 0.03, 0.12)), (0, 0.7, crackle(16, 0.22, 1000, 3000)))


@effect("cut", -19)
def chop():
    return mix((0, 0.6, crackle(12, 0.04, 1500, 4500)), (0.04, 1, wood(330, 0.13)))


@effect("cut1", -19)
def slice_through():
    return mix((0, 0.45, swell(hiss(curve((0, 3800), (0.15, 1400)), 0.15, 2), 0.06, 0.04)),
               (0.13, 1, wood(400, 0.12)), (0.13, 0.6, thud(150, 0.1)))


@effect("Knifesnd", -22)
def blade():
    return mix((0, 1, swell(hiss(curve((0, 3000), (0.16, 6500)), 0.16, 6), 0.1, 0.04)),
               (0.12, 0.7, metal(2300, 0.35)))


@effect("eatsoundeff")
def bite():
    def crunch(top):
        return mix((0, 1, struck(crackle(70, 0.17, 700, top), 0.004)), (0, 0.4, thud(150, 0.09)))

    return mix((0, 1, crunch(4800)), (0.19, 0.55, crunch(2600)), (0.36, 0.3, crunch(1700)))


# Machines

@effect("OvenOpen", -19)
def oven_opens():
    return mix((0, 1, metal(540, 0.14)), (0.03, 0.4, swell(hiss(curve((0, 450), (0.4, 1500)), 0.4), 0.15, 0.2)),
               (0.36, 0.6, metal(310, 0.28)))


@effect("OvenClose", -17)
def oven_closes():
    return mix((0, 0.25, swell(hiss(curve((0, 1200), (0.09, 500)), 0.09), 0.06, 0.02)),
               (0.07, 1, thud(105, 0.28)), (0.07, 0.7, metal(250, 0.35)), (0.14, 0.4, wood(1300, 0.04)))


def ticking():
    """One tick for each number of the baking countdown."""
    step = 0.3
    return mix(*[(n * step, 1, wood(820 if n % 2 else 1150, 0.08)) for n in range(round(BAKING_SECONDS / step))])


@effect("clocktime", -24)
def kitchen_timer():
    return ticking()


@effect("ovanrun", -24)
def oven_runs():
    hum = tone(curve((0, 70), (0.5, 110)), BAKING_SECONDS, (1, 0.8, 0.4, 0.25))
    fan = shape(hiss(650, BAKING_SECONDS, 0.8), wobble(1, 0.2, 7))
    return swell(mix((0, 0.5, hum), (0, 0.6, fan), (0, 0.7, ticking())), 0.25, 0.6)


@effect("Mixer", -22)
def mixer():
    """Outlasts the longest mix of a bowl; letting go stops it."""
    seconds = 4.5
    speed = curve((0, 70), (0.25, 185), (seconds - 0.4, 195), (seconds, 80))
    motor = tone(wobble(speed, 0.02, 6), seconds, (0.7, 1, 0.6, 0.5, 0.25, 0.3, 0.1, 0.12))
    batter = shape(hiss(wobble(1000, 0.35, 6), seconds, 2), wobble(1, 0.6, 12))
    whisk = scatter(45, seconds - 0.4, lambda _: china(uniform(1500, 1800), 0.04))
    return swell(mix((0, 0.8, motor), (0, 0.8, batter), (0.1, 0.3, whisk)), 0.04, 0.35)


@effect("treakmill", -19)
def toy_train():
    """Whistles, then chuffs for the five seconds that a station takes to arrive."""
    def whistle(seconds):
        pipes = [(0, 1, tone(curve((0, pitch * 0.94), (0.06, pitch)), seconds, (1, 0.2)))
                 for pitch in (659, 784, 988)]
        return swell(mix(*pipes, (0, 0.6, hiss(2000, seconds))), 0.03, 0.08)

    chuffs = [(n * 0.2, 0.6 if n % 2 else 1, struck(hiss(1500 if n % 2 else 950, 0.3, 0.8), 0.02))
              for n in range(24)]
    rails = [(n * 0.8 + lag, 0.5, wood(260)) for n in range(6) for lag in (0.4, 0.5)]
    return mix((0, 1, swell(mix(*chuffs, *rails), 0.3, 1.0)), (0, 0.6, whistle(0.18)), (0.24, 0.6, whistle(0.42)))
