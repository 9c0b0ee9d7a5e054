"""Team shields: assets/Textures/Shields/<Team>.png, 128x128 RGBA.

A shield outline with a dark border and a white rim around a field of bands in the nation's
colours, shaded toward the bottom and glossed at the top. No crests, only colour bands.
"""
import os

import raster
from raster import rgb

SIZE = 128
OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Textures", "Shields")

NAVY, WHITE, RED = rgb(28, 52, 140), rgb(248, 248, 250), rgb(214, 32, 48)
GREEN, YELLOW, GOLD = rgb(0, 150, 70), rgb(255, 214, 0), rgb(236, 184, 30)
SKY, BLACK, BLUE = rgb(120, 178, 228), rgb(30, 30, 34), rgb(24, 88, 180)
BORDER = rgb(22, 24, 34)


def _outline():
    """Shield contour: flat top with rounded corners, straight sides, curved to a point."""
    left, right, top, shoulder, tip = 18.0, 110.0, 14.0, 62.0, 118.0

    def bezier(p0, p1, p2, steps=20):
        return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                 (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
                for t in (i / steps for i in range(steps + 1))]
    right_side = bezier((right, shoulder), (right - 2, 102), (64, tip))
    left_side = bezier((64, tip), (left + 2, 102), (left, shoulder))
    top_edge = bezier((left, top), (64, top - 6), (right, top))
    return top_edge + right_side + left_side


def _bands(colours, vertical, box):
    """Equal bands across the box (x0, y0, x1, y1), left to right or top to bottom."""
    x0, y0, x1, y1 = box
    out = []
    for i, colour in enumerate(colours):
        if vertical:
            a, b = x0 + (x1 - x0) * i / len(colours), x0 + (x1 - x0) * (i + 1) / len(colours)
            out.append((raster.round_rect(a, y0, b, y1, 0.0), colour))
        else:
            a, b = y0 + (y1 - y0) * i / len(colours), y0 + (y1 - y0) * (i + 1) / len(colours)
            out.append((raster.round_rect(x0, a, x1, b, 0.0), colour))
    return out


BOX = (0, 0, SIZE, SIZE)
FULL = raster.round_rect(-4, -4, SIZE + 4, SIZE + 4, 0.0)

DESIGNS = {
    "France": _bands([NAVY, WHITE, RED], True, BOX),
    "England": [(FULL, WHITE), (raster.round_rect(55, 0, 73, SIZE, 0.0), RED),
                (raster.round_rect(0, 46, SIZE, 64, 0.0), RED)],
    "Spain": _bands([RED, YELLOW, YELLOW, RED], False, (0, 8, SIZE, SIZE)),
    "Brazil": [(FULL, GREEN), (raster.polygon([(64, 26), (104, 62), (64, 98), (24, 62)]), YELLOW),
               (raster.circle(64, 62, 17), rgb(20, 50, 150))],
    "Argentina": _bands([SKY, WHITE, SKY, WHITE, SKY], True, (18, 0, 110, SIZE)),
    "Italy": _bands([GREEN, WHITE, RED], True, BOX),
    "EEUU": _bands([RED, WHITE] * 4 + [RED], False, (0, 8, SIZE, SIZE))
    + [(raster.round_rect(0, 0, 64, 60, 0.0), NAVY)]
    + [(raster.polygon(raster.star_points(x, y, 6.5, 2.7)), WHITE)
       for x, y in ((32, 26), (48, 26), (40, 40), (32, 52), (48, 52))],
    "Germany": _bands([BLACK, RED, GOLD], False, (0, 8, SIZE, SIZE)),
}


def draw_shield(design):
    shape = raster.baked(raster.polygon(_outline()), SIZE, SIZE)
    field = raster.grow(shape, -5.0)
    canvas = raster.Canvas(SIZE, SIZE)
    canvas.fill(raster.grow(lambda x, y: shape(x, y - 3), 1.5), rgb(0, 0, 0, 90))
    canvas.fill(raster.grow(shape, 2.0), BORDER)
    canvas.fill(shape, raster.vertical_gradient(10, 120, rgb(255, 255, 255), rgb(196, 200, 210)))
    for band, colour in design:
        canvas.fill(raster.intersect(field, band), colour)
    canvas.fill(field, raster.vertical_gradient(40, 118, rgb(0, 0, 0, 0), rgb(0, 0, 0, 90)))
    gloss = raster.intersect(field, raster.ellipse(64, 18, 62, 40))
    canvas.fill(gloss, raster.vertical_gradient(8, 58, rgb(255, 255, 255, 120), rgb(255, 255, 255, 10)))
    return canvas


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, design in DESIGNS.items():
        draw_shield(design).save(os.path.join(OUT_DIR, name + ".png"))


if __name__ == "__main__":
    main()
