"""App icon: assets/Icons/brenvolt.png, 64x64 RGBA: a ball on a striped pitch-green tile."""
import os

import raster
from gen_ui import OUTLINE, draw_ball
from raster import rgb

SIZE = 64
OUT_PATH = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Icons", "brenvolt.png")


def draw_icon():
    canvas = raster.Canvas(SIZE, SIZE)
    tile = raster.round_rect(1, 1, SIZE - 1, SIZE - 1, 12.0)
    canvas.fill(tile, OUTLINE)
    inner = raster.grow(tile, -2.0)
    canvas.fill(inner, raster.vertical_gradient(0, SIZE, rgb(90, 200, 90), rgb(20, 110, 45)))
    for x in range(0, SIZE, 16):
        canvas.fill(raster.intersect(inner, raster.round_rect(x, 0, x + 8, SIZE, 0.0)), rgb(255, 255, 255, 22))
    canvas.fill(raster.intersect(inner, raster.ellipse(32, 8, 40, 16)), rgb(255, 255, 255, 40))
    draw_ball(canvas, 32, 33, 20, 2.0)
    return canvas


def main():
    os.makedirs(os.path.dirname(OUT_PATH), exist_ok=True)
    draw_icon().save(OUT_PATH)


if __name__ == "__main__":
    main()
