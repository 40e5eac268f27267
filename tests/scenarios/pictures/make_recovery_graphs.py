#!/usr/bin/env python3
"""Writes the graphs the digitiser scenarios read back: recovery.png, recovery.wmf (linear axes)
and recovery_log.emf (a logarithmic Y axis), each with five red data dots at known values.

One picture unit is one pixel at 96 dots per inch, and a dot's centre lies on a whole unit, so
clicking the pixel of that number reads the dot's value (within one pixel where the value is not
on a whole pixel). Run it from any folder: the files are written beside this script.

Linear graph, 336 x 240: X axis on row 200 from column 40 (X = 0) to 290 (X = 5, a tick);
Y axis on column 40 from row 200 (Y = 0) to row 40 (Y = 80, a tick).
Log graph: the same X; Y = 1 on row 200 and Y = 1000 on row 50 (50 rows per decade).
"""

import math
import os
import struct
import zlib

WIDTH, HEIGHT = 336, 240
ORIGIN = (40, 200)
X_MAX_AT, Y_MAX_AT = 290, 40  # the ticks of X = 5 and of Y = 80 (log: Y = 1000 at row 50)
DOT_RADIUS = 3

LINEAR_POINTS = [(0.4, 15), (1.5, 31), (2.6, 50.5), (3.7, 64), (4.8, 75)]
LOG_POINTS = [(0.4, 2), (1.5, 10), (2.6, 31.6), (3.7, 100), (4.8, 500)]


def column(x):
    return round(ORIGIN[0] + x * (X_MAX_AT - ORIGIN[0]) / 5)


def linear_row(y):
    return round(ORIGIN[1] - y * (ORIGIN[1] - Y_MAX_AT) / 80)


def log_row(y):
    return round(ORIGIN[1] - 50 * math.log10(y))


def axis_segments(log_y):
    top = 50 if log_y else Y_MAX_AT
    return [
        ((ORIGIN[0], ORIGIN[1]), (310, ORIGIN[1])),          # X axis
        ((ORIGIN[0], ORIGIN[1]), (ORIGIN[0], 20)),           # Y axis
        ((X_MAX_AT, ORIGIN[1]), (X_MAX_AT, ORIGIN[1] + 6)),  # tick of X max
        ((ORIGIN[0] - 6, top), (ORIGIN[0], top)),            # tick of Y max
    ]


def dot_centres(log_y):
    points = LOG_POINTS if log_y else LINEAR_POINTS
    row = log_row if log_y else linear_row
    return [(column(x), row(y)) for x, y in points]


# --- PNG: pixels filled where the pixel's centre lies inside a shape -------------------------

def write_png(path, log_y):
    white, black, red = (255, 255, 255), (0, 0, 0), (255, 0, 0)
    pixels = [[white] * WIDTH for _ in range(HEIGHT)]
    for (x0, y0), (x1, y1) in axis_segments(log_y):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                pixels[y][x] = black
    for cx, cy in dot_centres(log_y):
        for y in range(cy - DOT_RADIUS, cy + DOT_RADIUS):
            for x in range(cx - DOT_RADIUS, cx + DOT_RADIUS):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= DOT_RADIUS ** 2:
                    pixels[y][x] = red
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


# --- Windows metafile (placeable), one unit per pixel at 96 per inch --------------------------

def write_wmf(path, log_y):
    records = []

    def record(function, *words):
        records.append(struct.pack("<IH", 3 + len(words), function) +
                       b"".join(struct.pack("<H", w & 0xFFFF) for w in words))

    def colour_words(r, g, b):
        return (g << 8 | r, b)

    record(0x020B, 0, 0)                 # SETWINDOWORG y, x
    record(0x020C, HEIGHT, WIDTH)        # SETWINDOWEXT y, x
    record(0x02FC, 0, *colour_words(255, 255, 255), 0)  # CREATEBRUSHINDIRECT white: object 0
    record(0x012D, 0)                    # SELECTOBJECT
    record(0x02FA, 5, 0, 0, 0, 0)        # CREATEPENINDIRECT null pen: object 1
    record(0x012D, 1)
    record(0x041B, HEIGHT + 1, WIDTH + 1, 0, 0)  # RECTANGLE bottom, right, top, left: the paper
    record(0x02FA, 0, 1, 0, *colour_words(0, 0, 0))  # solid black pen 1 wide: object 2
    record(0x012D, 2)
    for (x0, y0), (x1, y1) in axis_segments(log_y):
        record(0x0214, y0, x0)           # MOVETO y, x
        record(0x0213, y1, x1)           # LINETO y, x
    record(0x02FC, 0, *colour_words(255, 0, 0), 0)  # red brush: object 3
    record(0x012D, 3)
    record(0x01F0, 1)                    # DELETEOBJECT: the null pen's slot is free again
    record(0x02FA, 5, 0, 0, 0, 0)        # null pen again: object 1
    record(0x012D, 1)
    for cx, cy in dot_centres(log_y):
        r = DOT_RADIUS
        record(0x0418, cy + r, cx + r, cy - r, cx - r)  # ELLIPSE bottom, right, top, left
    records.append(struct.pack("<IH", 3, 0))        # EOF

    body = b"".join(records)
    words = 9 + len(body) // 2
    largest = max(len(r) // 2 for r in records)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 4, largest, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, WIDTH, HEIGHT, 96, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    with open(path, "wb") as out:
        out.write(placeable + struct.pack("<H", checksum) + header + body)


# --- Enhanced metafile, one unit per pixel of a 96 per inch reference device ------------------

def write_emf(path, log_y):
    records = []

    def record(kind, payload):
        records.append(struct.pack("<II", kind, 8 + len(payload)) + payload)

    def colour(r, g, b):
        return r | g << 8 | b << 16

    record(39, struct.pack("<IIII", 1, 0, colour(255, 255, 255), 0))  # CREATEBRUSHINDIRECT
    record(37, struct.pack("<I", 1))                                    # SELECTOBJECT
    record(37, struct.pack("<I", 0x80000008))                           # stock NULL_PEN
    record(43, struct.pack("<iiii", 0, 0, WIDTH, HEIGHT))               # RECTANGLE: the paper
    # EXTCREATEPEN, a geometric pen, black, 2 wide: this format's lines are drawn smoothed, and a
    # line 2 wide on a whole unit covers the pixels on both sides of it fully.
    record(95, struct.pack("<IIIIIIIIIII", 2, 0, 0, 0, 0, 0x00010000, 2, 0, colour(0, 0, 0), 0, 0))
    record(37, struct.pack("<I", 2))
    for (x0, y0), (x1, y1) in axis_segments(log_y):
        record(27, struct.pack("<ii", x0, y0))                          # MOVETOEX
        record(54, struct.pack("<ii", x1, y1))                          # LINETO
    record(39, struct.pack("<IIII", 3, 0, colour(255, 0, 0), 0))       # red brush
    record(37, struct.pack("<I", 3))
    record(37, struct.pack("<I", 0x80000008))
    for cx, cy in dot_centres(log_y):
        r = DOT_RADIUS
        record(42, struct.pack("<iiii", cx - r, cy - r, cx + r, cy + r))  # ELLIPSE
    record(14, struct.pack("<III", 0, 16, 20))                          # EOF

    body = b"".join(records)
    header_size = 88
    total = header_size + len(body)
    hundredths_of_mm = lambda pixels: round(pixels * 2540 / 96)
    header = struct.pack(
        "<II iiii iiii IIIIHHIII ii ii",
        1, header_size,
        0, 0, WIDTH - 1, HEIGHT - 1,                                    # bounds, inclusive
        0, 0, hundredths_of_mm(WIDTH) - 1, hundredths_of_mm(HEIGHT) - 1,  # frame, inclusive
        0x464D4520, 0x10000, total, len(records) + 1, 4, 0, 0, 0, 0,
        960, 960, 254, 254)                                             # a 96 per inch device
    with open(path, "wb") as out:
        out.write(header + body)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "recovery.png"), log_y=False)
    write_wmf(os.path.join(here, "recovery.wmf"), log_y=False)
    write_emf(os.path.join(here, "recovery_log.emf"), log_y=True)
    for x, y in LINEAR_POINTS:
        print(f"linear X={x} Y={y} at pixel ({column(x)}, {linear_row(y)})")
    for x, y in LOG_POINTS:
        print(f"log    X={x} Y={y} at pixel ({column(x)}, {log_row(y)})")
