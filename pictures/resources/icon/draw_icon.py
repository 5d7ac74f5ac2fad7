#!/usr/bin/env python3
"""Draws the program's icon (PNG, 16 to 256 pixels): a concrete slab cast on profiled decking.

The icon is ours, drawn with the toolbar pictures' canvas (shell/resources/toolbar/
draw_pictures.py) so that every title bar, the task bar and the desktop show the program's own
picture. Run it from this folder after changing the shape; the PNG files it writes are kept beside
it and built into the program.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "shell", "resources", "toolbar"))
import draw_pictures  # noqa: E402

CONCRETE = (168, 168, 168)
CONCRETE_TOP = (110, 110, 110)
DECK_BLUE = (0, 51, 153)

# The drawing is laid out on 48 units; each size scales it.
UNITS = 48.0


class ScaledCanvas(draw_pictures.Canvas):
    def __init__(self, size):
        draw_pictures.SIZE = size
        super().__init__()
        self.scale = size / UNITS

    def shape(self, inside, colour):
        s = self.scale
        super().shape(lambda x, y: inside(x / s, y / s), colour)


def draw(size):
    c = ScaledCanvas(size)
    # The slab: concrete above the deck, filling its troughs.
    c.rect(3, 9, 45, 29, CONCRETE)
    c.rect(3, 9, 45, 11, CONCRETE_TOP)
    ribs = [(4, 16), (18, 30), (32, 44)]
    for left, right in ribs:
        c.polygon([(left, 29), (right, 29), (right - 3, 39), (left + 3, 39)], CONCRETE)
    # The deck under it: flats, webs and trough bottoms in one line.
    profile = [(3, 29)]
    for left, right in ribs:
        profile += [(left, 29), (left + 3, 39), (right - 3, 39), (right, 29)]
    profile.append((45, 29))
    c.line(profile, 2.2, DECK_BLUE)
    return c


if __name__ == "__main__":
    for size in (16, 32, 48, 256):
        draw(size).save("vxdesign-%d.png" % size)
