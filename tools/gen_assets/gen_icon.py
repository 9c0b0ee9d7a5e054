"""App icon: a ball on a striped pitch-green tile. assets/Icons/brenvolt.png (64x64, the window's)
and the Android launcher icon in each screen density (android/app/src/main/res/mipmap-*/)."""
import os

import raster
from gen_ui import OUTLINE, draw_ball
from raster import rgb

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT_PATH = os.path.join(ROOT, "assets", "Icons", "brenvolt.png")
# Android's launcher icon is 48 dp: its pixels in each density bucket.
LAUNCHER_SIZES = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}
LAUNCHER_PATH = os.path.join(ROOT, "android", "app", "src", "main", "res", "mipmap-{}", "ic_launcher.png")


def draw_icon(size=64):
    """The icon at size x size pixels; every length is laid out on 64 and scaled."""
    k = size / 64
    canvas = raster.Canvas(size, size)
    tile = raster.round_rect(k, k, size - k, size - k, 12.0 * k)
    canvas.fill(tile, OUTLINE)
    inner = raster.grow(tile, -2.0 * k)
    canvas.fill(inner, raster.vertical_gradient(0, size, rgb(90, 200, 90), rgb(20, 110, 45)))
    for x in range(0, 64, 16):
        canvas.fill(raster.intersect(inner, raster.round_rect(x * k, 0, (x + 8) * k, size, 0.0)), rgb(255, 255, 255, 22))
    canvas.fill(raster.intersect(inner, raster.ellipse(32 * k, 8 * k, 40 * k, 16 * k)), rgb(255, 255, 255, 40))
    draw_ball(canvas, 32 * k, 33 * k, 20 * k, 2.0 * k)
    return canvas


def save(canvas, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def main():
    save(draw_icon(), OUT_PATH)
    for density, size in LAUNCHER_SIZES.items():
        save(draw_icon(size), LAUNCHER_PATH.format(density))


if __name__ == "__main__":
    main()
