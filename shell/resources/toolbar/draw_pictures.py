#!/usr/bin/env python3
"""Draws the main window's toolbar pictures (48 x 48 PNG) from simple shapes.

The pictures are ours: sheets, a folder, a disk, a printer, a lens and a gear, drawn here so
that the toolbar shows them on a machine without an icon theme. Run it from this folder after
changing a shape; the PNG files it writes are kept beside it and built into the program.
"""
import math
import struct
import zlib

SIZE = 48
SS = 4  # subsamples per pixel side


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def shape(self, inside, colour):
        """Paints colour where inside(x, y) holds, x and y in pixels, edges smoothed."""
        r, g, b = colour
        for py in range(SIZE):
            for px in range(SIZE):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS):
                            hits += 1
                if not hits:
                    continue
                a = hits / (SS * SS)
                br, bg, bb, ba = self.px[py][px]
                ba /= 255.0
                oa = a + ba * (1 - a)
                mix = lambda c, d: int(round((c * a + d * ba * (1 - a)) / oa)) if oa else 0
                self.px[py][px] = (mix(r, br), mix(g, bg), mix(b, bb), int(round(oa * 255)))

    def rect(self, x0, y0, x1, y1, colour):
        self.shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def frame(self, x0, y0, x1, y1, w, fill, edge):
        self.rect(x0, y0, x1, y1, edge)
        self.rect(x0 + w, y0 + w, x1 - w, y1 - w, fill)

    def polygon(self, pts, colour):
        def inside(x, y):
            c = False
            n = len(pts)
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                    c = not c
            return c
        self.shape(inside, colour)

    def line(self, pts, w, colour):
        def inside(x, y):
            for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
                dx, dy = xb - xa, yb - ya
                t = max(0, min(1, ((x - xa) * dx + (y - ya) * dy) / (dx * dx + dy * dy)))
                if math.hypot(x - xa - t * dx, y - ya - t * dy) <= w / 2:
                    return True
            return False
        self.shape(inside, colour)

    def disc(self, cx, cy, r, colour):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) <= r, colour)

    def ring(self, cx, cy, r, w, colour):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2, colour)

    def save(self, name):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(name, "wb") as f:
            f.write(png)


EDGE = (70, 70, 70)
PAPER = (255, 255, 255)
BLUE = (40, 90, 180)
WORD_BLUE = (30, 80, 160)
YELLOW = (240, 190, 60)
DARK_YELLOW = (190, 140, 30)
GREY = (150, 150, 150)
LIGHT_GREY = (210, 210, 210)
GREEN = (50, 150, 60)


def sheet(c, x0=10, y0=4, x1=38, y1=44, fill=PAPER):
    """A sheet of paper with its top right corner folded."""
    c.polygon([(x0, y0), (x1 - 9, y0), (x1, y0 + 9), (x1, y1), (x0, y1)], EDGE)
    c.polygon([(x0 + 2, y0 + 2), (x1 - 10, y0 + 2), (x1 - 2, y0 + 10), (x1 - 2, y1 - 2),
               (x0 + 2, y1 - 2)], fill)
    c.polygon([(x1 - 10, y0 + 1), (x1 - 1, y0 + 10), (x1 - 10, y0 + 10)], LIGHT_GREY)


def text_lines(c, x0, x1, ys):
    for y in ys:
        c.rect(x0, y, x1, y + 1.6, GREY)


def printer(c, paper_lines=True):
    c.frame(13, 4, 35, 20, 2, PAPER, EDGE)  # paper going in
    if paper_lines:
        text_lines(c, 17, 31, [9, 13])
    c.frame(4, 18, 44, 36, 2, LIGHT_GREY, EDGE)  # body
    c.rect(36, 22, 40, 25, GREEN)  # power light
    c.frame(11, 30, 37, 44, 2, PAPER, EDGE)  # printed sheet
    text_lines(c, 15, 33, [35, 39])


def word_sheet(c):
    sheet(c, 8, 4, 36, 44)
    c.rect(3, 14, 24, 35, WORD_BLUE)
    c.line([(6, 18), (9.5, 31), (13.5, 21), (17.5, 31), (21, 18)], 2.6, PAPER)
    text_lines(c, 27, 33, [18, 23, 28, 33, 38])


def draw_new():
    c = Canvas()
    sheet(c)
    # A spark: the sheet is new.
    for a in range(4):
        ang = a * math.pi / 4
        dx, dy = 7 * math.cos(ang), 7 * math.sin(ang)
        c.line([(34 - dx, 36 - dy), (34 + dx, 36 + dy)], 2.6, DARK_YELLOW)
    c.disc(34, 36, 3.5, YELLOW)
    return c


def draw_open():
    c = Canvas()
    c.polygon([(3, 10), (16, 10), (20, 14), (41, 14), (41, 40), (3, 40)], DARK_YELLOW)
    c.frame(12, 6, 36, 30, 2, PAPER, EDGE)
    text_lines(c, 16, 32, [12, 17, 22])
    c.polygon([(3, 40), (10, 22), (46, 22), (41, 40)], YELLOW)
    c.line([(3, 40), (10, 22), (46, 22), (41, 40), (3, 40)], 1.6, DARK_YELLOW)
    return c


def draw_save():
    c = Canvas()
    c.polygon([(5, 5), (38, 5), (43, 10), (43, 43), (5, 43)], BLUE)
    c.rect(12, 5, 34, 18, LIGHT_GREY)
    c.rect(27, 7, 31, 16, BLUE)
    c.frame(10, 25, 38, 43, 1.5, PAPER, (20, 50, 110))
    text_lines(c, 14, 34, [30, 35])
    return c


def draw_print():
    c = Canvas()
    printer(c)
    return c


def draw_preview():
    c = Canvas()
    sheet(c, 6, 3, 34, 43)
    text_lines(c, 10, 24, [10, 15, 20, 25, 30, 35])
    c.ring(28, 27, 8, 3.2, EDGE)
    c.disc(28, 27, 6.4, (200, 225, 250))
    c.line([(34, 33), (43, 42)], 5, EDGE)
    return c


def draw_print_setup():
    c = Canvas()
    printer(c, paper_lines=False)
    # A gear: the printer's settings.
    cx, cy = 33, 12
    for a in range(8):
        ang = a * math.pi / 4
        c.line([(cx, cy), (cx + 10 * math.cos(ang), cy + 10 * math.sin(ang))], 4, EDGE)
    c.disc(cx, cy, 7.5, EDGE)
    c.disc(cx, cy, 3, LIGHT_GREY)
    return c


def draw_word():
    c = Canvas()
    word_sheet(c)
    return c


def draw_word_file():
    c = Canvas()
    word_sheet(c)
    # The small disk: the document is kept as a file.
    c.polygon([(27, 27), (43, 27), (46, 30), (46, 46), (27, 46)], BLUE)
    c.rect(31, 27, 41, 33, LIGHT_GREY)
    c.rect(30, 37, 43, 46, PAPER)
    return c


PICTURES = {
    "document-new.png": draw_new,
    "document-open.png": draw_open,
    "document-save.png": draw_save,
    "document-print.png": draw_print,
    "document-print-preview.png": draw_preview,
    "printer-setup.png": draw_print_setup,
    "word-output.png": draw_word,
    "word-document-file.png": draw_word_file,
}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        draw().save(name)
