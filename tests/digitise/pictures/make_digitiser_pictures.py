#!/usr/bin/env python3
"""Writes the graphs that the digitiser's extraction tests read back, drawn from known functions
with anti-aliased lines, so that the tests can say how far each recovered point lies from the
truth. Needs python3-numpy, and ImageMagick's convert for the JPEG. Run it from any folder: the
files are written beside this script.

Every picture is 640 x 480. Positions are in the picture's own coordinates: the centre of pixel
(i, j) is at (i, j). Lines are drawn 4 x 4 supersampled, so their edges are soft as real graphs
are.

Linear graphs (line_markers.png, crossing.png, line_markers.jpg, rotated.png):
  X = 0 at x = 80, X = 10 at x = 600 (52 pixels per unit);
  Y = 0 at y = 420, Y = 20 at y = 40 (19 pixels per unit).
  Light grey grid lines every 1 in X and 2 in Y, black axes with ticks, and black strokes in
  place of the tick labels, outside the axes.
  line_markers: a blue curve Y = 2 + 3 X - 0.15 X^2 (colour #1E5AC8, 2 pixels wide) and red
  markers (#DC1E1E, radius 4) on the same curve at X = 0.5, 1.5, ..., 9.5, drawn over it.
  crossing: the blue curve Y = 10 + 8 sin(0.6 X) and a red straight line Y = 2 + 1.6 X drawn
  over it, crossing it.
  line_markers.jpg: line_markers at JPEG quality 75.
  rotated: line_markers turned by 2 degrees (counter-clockwise as seen) about (319.5, 239.5).
Logarithmic graph (log_axes.png):
  X = 1 at x = 80, X = 1000 at x = 599 (173 pixels per decade);
  Y = 1 at y = 420, Y = 100 at y = 40 (190 pixels per decade);
  a green curve Y = 1 + 0.3 X^0.8 (#009600, 2 pixels wide), grid lines at the decades and 2..9.
"""

import math
import os
import struct
import subprocess
import zlib

import numpy as np

WIDTH, HEIGHT = 640, 480
SUPER = 4
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (200, 200, 200)
BLUE = (0x1E, 0x5A, 0xC8)
RED = (0xDC, 0x1E, 0x1E)
GREEN = (0x00, 0x96, 0x00)
ROTATION_DEGREES = 2.0
ROTATION_CENTRE = ((WIDTH - 1) / 2, (HEIGHT - 1) / 2)


def linear_x(x):
    return 80 + 52 * x


def linear_y(y):
    return 420 - 19 * y


def log_x(x):
    return 80 + 173 * math.log10(x)


def log_y(y):
    return 420 - 190 * math.log10(y)


def line_markers_curve(x):
    return 2 + 3 * x - 0.15 * x * x


def crossing_curve(x):
    return 10 + 8 * math.sin(0.6 * x)


def crossing_line(x):
    return 2 + 1.6 * x


def log_curve(x):
    return 1 + 0.3 * x ** 0.8


class Canvas:
    """A picture drawn shape by shape, each shape's coverage taken from its supersamples."""

    def __init__(self, transform=lambda p: p):
        self.pixels = np.full((HEIGHT, WIDTH, 3), 255.0)
        self.transform = transform
        # The supersamples' centres in picture coordinates.
        self.sx = (np.arange(WIDTH * SUPER) + 0.5) / SUPER - 0.5
        self.sy = (np.arange(HEIGHT * SUPER) + 0.5) / SUPER - 0.5

    def _blend(self, mask, colour):
        coverage = mask.reshape(HEIGHT, SUPER, WIDTH, SUPER).mean(axis=(1, 3))
        for channel in range(3):
            self.pixels[:, :, channel] = (self.pixels[:, :, channel] * (1 - coverage) +
                                          colour[channel] * coverage)

    def _window(self, left, top, right, bottom):
        c0 = max(0, int(math.floor((left + 0.5) * SUPER)))
        c1 = min(WIDTH * SUPER, int(math.ceil((right + 0.5) * SUPER)) + 1)
        r0 = max(0, int(math.floor((top + 0.5) * SUPER)))
        r1 = min(HEIGHT * SUPER, int(math.ceil((bottom + 0.5) * SUPER)) + 1)
        return c0, c1, r0, r1

    def polyline(self, points, width, colour):
        points = [self.transform(p) for p in points]
        mask = np.zeros((HEIGHT * SUPER, WIDTH * SUPER), dtype=bool)
        half = width / 2
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            c0, c1, r0, r1 = self._window(min(ax, bx) - half, min(ay, by) - half,
                                          max(ax, bx) + half, max(ay, by) + half)
            if c0 >= c1 or r0 >= r1:
                continue
            px = self.sx[c0:c1][None, :]
            py = self.sy[r0:r1][:, None]
            dx, dy = bx - ax, by - ay
            length2 = dx * dx + dy * dy
            t = np.clip(((px - ax) * dx + (py - ay) * dy) / length2, 0, 1) if length2 else 0
            distance2 = (px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2
            mask[r0:r1, c0:c1] |= distance2 <= half * half
        self._blend(mask, colour)

    def disc(self, centre, radius, colour):
        cx, cy = self.transform(centre)
        mask = np.zeros((HEIGHT * SUPER, WIDTH * SUPER), dtype=bool)
        c0, c1, r0, r1 = self._window(cx - radius, cy - radius, cx + radius, cy + radius)
        px = self.sx[c0:c1][None, :]
        py = self.sy[r0:r1][:, None]
        mask[r0:r1, c0:c1] = (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius
        self._blend(mask, colour)

    def label(self, left, top):
        """Black strokes the size of a tick label's digit pair, as text would stand there."""
        for offset in (0, 8):
            x = left + offset
            self.polyline([(x, top), (x + 5, top), (x + 5, top + 9), (x, top + 9), (x, top)],
                          1.2, BLACK)

    def rgb(self):
        return np.clip(np.rint(self.pixels), 0, 255).astype(np.uint8)


def curve_points(f, to_x, to_y, x0, x1, count=600):
    return [(to_x(x), to_y(f(x)))
            for x in (x0 + (x1 - x0) * k / count for k in range(count + 1))]


def linear_frame(canvas):
    for k in range(11):
        canvas.polyline([(linear_x(k), linear_y(0)), (linear_x(k), linear_y(20))], 1, GREY)
    for k in range(0, 21, 2):
        canvas.polyline([(linear_x(0), linear_y(k)), (linear_x(10), linear_y(k))], 1, GREY)
    canvas.polyline([(linear_x(0), linear_y(0)), (linear_x(10) + 10, linear_y(0))], 2, BLACK)
    canvas.polyline([(linear_x(0), linear_y(0)), (linear_x(0), linear_y(20) - 10)], 2, BLACK)
    for k in range(11):
        canvas.polyline([(linear_x(k), linear_y(0)), (linear_x(k), linear_y(0) + 6)], 1.5, BLACK)
        canvas.label(linear_x(k) - 7, linear_y(0) + 12)
    for k in range(0, 21, 2):
        canvas.polyline([(linear_x(0) - 6, linear_y(k)), (linear_x(0), linear_y(k))], 1.5, BLACK)
        canvas.label(linear_x(0) - 30, linear_y(k) - 5)


def line_markers(canvas):
    linear_frame(canvas)
    canvas.polyline(curve_points(line_markers_curve, linear_x, linear_y, 0, 10), 2, BLUE)
    for k in range(10):
        x = k + 0.5
        canvas.disc((linear_x(x), linear_y(line_markers_curve(x))), 4, RED)


def crossing(canvas):
    linear_frame(canvas)
    canvas.polyline(curve_points(crossing_curve, linear_x, linear_y, 0, 10), 2, BLUE)
    canvas.polyline(curve_points(crossing_line, linear_x, linear_y, 0, 10), 2, RED)


def log_axes(canvas):
    for decade in range(3):
        for factor in range(1, 10):
            canvas.polyline([(log_x(factor * 10 ** decade), log_y(1)),
                             (log_x(factor * 10 ** decade), log_y(100))], 1, GREY)
    for decade in range(2):
        for factor in range(1, 10):
            canvas.polyline([(log_x(1), log_y(factor * 10 ** decade)),
                             (log_x(1000), log_y(factor * 10 ** decade))], 1, GREY)
    canvas.polyline([(log_x(1), log_y(1)), (log_x(1000) + 10, log_y(1))], 2, BLACK)
    canvas.polyline([(log_x(1), log_y(1)), (log_x(1), log_y(100) - 10)], 2, BLACK)
    for decade in range(4):
        canvas.label(log_x(10 ** decade) - 7, log_y(1) + 12)
    for decade in range(3):
        canvas.label(log_x(1) - 30, log_y(10 ** decade) - 5)
    canvas.polyline([(log_x(x), log_y(log_curve(x)))
                     for x in (10 ** (3 * k / 600) for k in range(601))], 2, GREEN)


def rotate(point):
    """Turns a position by ROTATION_DEGREES about the centre, counter-clockwise as seen (y runs
    downward, so the angle is negative in picture coordinates)."""
    angle = -math.radians(ROTATION_DEGREES)
    cx, cy = ROTATION_CENTRE
    dx, dy = point[0] - cx, point[1] - cy
    return (cx + dx * math.cos(angle) - dy * math.sin(angle),
            cy + dx * math.sin(angle) + dy * math.cos(angle))


def write_png(path, rgb):
    raw = b"".join(b"\0" + rgb[row].tobytes() for row in range(rgb.shape[0]))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw, transform in (("line_markers", line_markers, lambda p: p),
                                  ("crossing", crossing, lambda p: p),
                                  ("log_axes", log_axes, lambda p: p),
                                  ("rotated", line_markers, rotate)):
        canvas = Canvas(transform)
        draw(canvas)
        write_png(os.path.join(here, name + ".png"), canvas.rgb())
    subprocess.run(["convert", os.path.join(here, "line_markers.png"), "-strip", "-quality", "75",
                    os.path.join(here, "line_markers.jpg")], check=True)


if __name__ == "__main__":
    main()
