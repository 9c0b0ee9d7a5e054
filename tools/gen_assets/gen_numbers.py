"""Shirt-number textures: assets/Textures/Numbers/<n>.png, 128x128 RGBA.

A bold white number with a thin dark outline on a transparent background, drawn with a small
stroke font: each digit is a few polylines and arcs thickened with round caps.
"""
import os

import raster

SIZE = 128
HALF_WIDTH = 0.11      # stroke half width, in digit heights
OUTLINE = 3.0          # pixels of dark outline around the strokes
DIGIT_GAP = 0.10       # space between two digits' strokes, in digit heights
FILL = raster.rgb(255, 255, 255)
EDGE = raster.rgb(22, 24, 32)
NUMBERS = range(1, 24)

OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Textures", "Numbers")


def _rotated(strokes):
    """A digit turned half a turn inside the 0.5 x 1 cell (6 becomes 9)."""
    return [[(0.5 - x, 1.0 - y) for x, y in s] for s in strokes]


def _glyphs():
    arc = raster.arc_points
    six = [arc(0.25, 0.7, 0.25, 0.3, 0, 360, 32), arc(0.5, 0.7, 0.5, 0.7, 262, 180, 16)]
    # Stroke centre lines in a cell 0.5 wide and 1 tall, y down.
    return {
        "0": [arc(0.25, 0.5, 0.25, 0.5, 0, 360, 40)],
        "1": [[(0.06, 0.2), (0.3, 0.0), (0.3, 1.0)]],
        "2": [arc(0.25, 0.27, 0.25, 0.27, 190, 380, 20) + [(0.0, 1.0), (0.52, 1.0)]],
        "3": [arc(0.25, 0.25, 0.23, 0.25, 200, 450, 20) + arc(0.25, 0.75, 0.26, 0.25, 270, 520, 20)],
        "4": [[(0.38, 0.0), (0.0, 0.68), (0.54, 0.68)], [(0.38, 0.0), (0.38, 1.0)]],
        "5": [[(0.48, 0.0), (0.05, 0.0), (0.02, 0.47)] + arc(0.25, 0.7, 0.26, 0.3, 235, 510, 24)],
        "6": six,
        "7": [[(0.0, 0.0), (0.52, 0.0), (0.14, 1.0)]],
        "8": [arc(0.25, 0.25, 0.21, 0.25, 0, 360, 32), arc(0.25, 0.73, 0.25, 0.27, 0, 360, 32)],
        "9": _rotated(six),
    }


def _layout(text, glyphs):
    """Stroke lists of the whole number in pixels, centred and scaled to fit the texture."""
    placed, cursor = [], 0.0
    for ch in text:
        strokes = glyphs[ch]
        xs = [x for s in strokes for x, _ in s]
        left, right = min(xs), max(xs)
        placed.extend([[(x - left + cursor, y) for x, y in s] for s in strokes])
        cursor += right - left + 2 * HALF_WIDTH + DIGIT_GAP
    centre_width = cursor - DIGIT_GAP - 2 * HALF_WIDTH
    room = SIZE - 2 * (OUTLINE + 6)
    scale = min(room / (centre_width + 2 * HALF_WIDTH), room / (1.0 + 2 * HALF_WIDTH))
    ox = (SIZE - centre_width * scale) * 0.5
    oy = (SIZE - scale) * 0.5
    return [[(ox + x * scale, oy + y * scale) for x, y in s] for s in placed], HALF_WIDTH * scale


def draw_number(n, glyphs):
    strokes, half_width = _layout(str(n), glyphs)
    shape = raster.baked(raster.union(*(raster.stroke(s, half_width) for s in strokes)), SIZE, SIZE)
    canvas = raster.Canvas(SIZE, SIZE)
    canvas.fill(raster.grow(shape, OUTLINE), EDGE)
    canvas.fill(shape, FILL)
    return canvas


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    glyphs = _glyphs()
    for n in NUMBERS:
        draw_number(n, glyphs).save(os.path.join(OUT_DIR, "%d.png" % n))


if __name__ == "__main__":
    main()
