"""The local ad networks' made-up promotions: assets/Textures/Ads/<promotion>_card.png (16:9, the
interstitial, rewarded and app-open art), _strip.png (banners) and _box.png (the medium rectangle).

Four invented games, each a small scene of simple shapes on a gradient; the adverts write the
game's name and line over the art themselves. No real product or brand appears.
"""
import math
import os
import random

import raster
from raster import rgb

OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Textures", "Ads")
WHITE = rgb(255, 255, 255)


def pebble_pop(canvas, w, h, rng):
    canvas.fill(raster.round_rect(-2, -2, w + 2, h + 2, 0), raster.vertical_gradient(0, h, rgb(40, 170, 200), rgb(10, 60, 110)))
    canvas.fill(raster.ellipse(w * 0.5, h * 1.05, w * 0.8, h * 0.35), rgb(235, 210, 150), (0, h * 0.6, w, h))
    colours = [rgb(240, 90, 90), rgb(250, 200, 60), rgb(120, 210, 120), rgb(150, 120, 240), rgb(250, 150, 200)]
    r = min(w, h) * 0.07
    for row in range(3):
        for col in range(5):
            cx, cy = w * (0.22 + col * 0.14), h * (0.2 + row * 0.17)
            c = colours[(row * 2 + col) % len(colours)]
            canvas.fill(raster.circle(cx, cy + 3, r), rgb(0, 0, 0, 70), (cx - r - 2, cy - r, cx + r + 2, cy + r + 6))
            canvas.fill(raster.circle(cx, cy, r), raster.radial_gradient(cx - r * 0.3, cy - r * 0.3, r * 1.4, raster.shade(c, 1.4), c),
                        (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2))


def skyline_sprint(canvas, w, h, rng):
    canvas.fill(raster.round_rect(-2, -2, w + 2, h + 2, 0), raster.vertical_gradient(0, h, rgb(70, 30, 110), rgb(240, 120, 90)))
    canvas.fill(raster.circle(w * 0.78, h * 0.25, min(w, h) * 0.12), rgb(255, 235, 200), (w * 0.6, 0, w, h * 0.5))
    x = -5.0
    while x < w:
        bw = w * rng.uniform(0.06, 0.11)
        top = h * rng.uniform(0.3, 0.62)
        canvas.fill(raster.round_rect(x, top, x + bw, h + 2, 2), rgb(30, 16, 50), (x - 2, top - 2, x + bw + 2, h))
        for wy in range(int(top + 8), int(h - 6), 12):
            for wx in range(int(x + 4), int(x + bw - 6), 10):
                if rng.random() < 0.4:
                    canvas.fill(raster.round_rect(wx, wy, wx + 4, wy + 5, 1), rgb(255, 210, 110), (wx, wy, wx + 5, wy + 6))
        x += bw + 3
    # The runner: a leaping figure over the roofs.
    cx, cy, s = w * 0.42, h * 0.3, min(w, h) * 0.05
    canvas.fill(raster.circle(cx, cy - s * 1.6, s * 0.6), WHITE, (cx - s, cy - s * 2.4, cx + s, cy - s))
    canvas.fill(raster.stroke([(cx, cy - s), (cx - s * 0.3, cy + s)], s * 0.35), WHITE, (cx - s * 2, cy - s * 2, cx + s * 2, cy + s * 3))
    canvas.fill(raster.stroke([(cx - s * 0.3, cy + s), (cx - s * 1.5, cy + s * 1.6)], s * 0.3), WHITE, (cx - s * 3, cy, cx + s, cy + s * 3))
    canvas.fill(raster.stroke([(cx - s * 0.3, cy + s), (cx + s * 0.9, cy + s * 2.0)], s * 0.3), WHITE, (cx - s, cy, cx + s * 2, cy + s * 3))
    canvas.fill(raster.stroke([(cx - s * 1.2, cy - s * 0.8), (cx + s * 1.3, cy - s * 0.2)], s * 0.28), WHITE, (cx - s * 2, cy - s * 2, cx + s * 2, cy + s))


def orchard_tycoon(canvas, w, h, rng):
    canvas.fill(raster.round_rect(-2, -2, w + 2, h + 2, 0), raster.vertical_gradient(0, h, rgb(140, 210, 250), rgb(220, 240, 255)))
    canvas.fill(raster.ellipse(w * 0.25, h * 1.1, w * 0.55, h * 0.55), rgb(110, 180, 80), (0, h * 0.5, w, h))
    canvas.fill(raster.ellipse(w * 0.8, h * 1.15, w * 0.6, h * 0.6), rgb(80, 150, 60), (0, h * 0.5, w, h))
    for i in range(5):
        tx, ty, r = w * (0.12 + i * 0.19), h * (0.55 - (i % 2) * 0.05), min(w, h) * 0.13
        canvas.fill(raster.round_rect(tx - r * 0.15, ty, tx + r * 0.15, ty + r * 1.5, 2), rgb(110, 70, 40), (tx - r, ty, tx + r, ty + r * 1.6))
        canvas.fill(raster.circle(tx, ty - r * 0.2, r), rgb(60, 140, 50), (tx - r - 2, ty - r * 1.3, tx + r + 2, ty + r))
        for _ in range(4):
            ax, ay = tx + rng.uniform(-0.6, 0.6) * r, ty - r * 0.2 + rng.uniform(-0.6, 0.5) * r
            canvas.fill(raster.circle(ax, ay, r * 0.16), rgb(230, 50, 40), (ax - r * 0.3, ay - r * 0.3, ax + r * 0.3, ay + r * 0.3))
    canvas.fill(raster.circle(w * 0.88, h * 0.18, min(w, h) * 0.09), rgb(255, 220, 80), (w * 0.75, 0, w, h * 0.35))


def comet_chess(canvas, w, h, rng):
    canvas.fill(raster.round_rect(-2, -2, w + 2, h + 2, 0), raster.vertical_gradient(0, h, rgb(8, 10, 40), rgb(40, 30, 90)))
    for _ in range(int(w * h / 900)):
        sx, sy = rng.uniform(0, w), rng.uniform(0, h)
        canvas.fill(raster.circle(sx, sy, rng.uniform(0.6, 1.6)), rgb(255, 255, 255, rng.randint(120, 255)), (sx - 3, sy - 3, sx + 3, sy + 3))
    # A board in perspective-free squares, and a comet over it.
    size = min(w, h) * 0.5
    x0, y0 = w * 0.5 - size * 0.5, h * 0.42
    cell = size / 6
    for j in range(3):
        for i in range(6):
            c = rgb(230, 225, 240) if (i + j) % 2 == 0 else rgb(90, 80, 160)
            canvas.fill(raster.round_rect(x0 + i * cell, y0 + j * cell, x0 + (i + 1) * cell, y0 + (j + 1) * cell, 0), c,
                        (x0 + i * cell - 1, y0 + j * cell - 1, x0 + (i + 1) * cell + 1, y0 + (j + 1) * cell + 1))
    hx, hy = w * 0.75, h * 0.22
    canvas.fill(raster.stroke([(w * 0.2, h * 0.05), (hx, hy)], min(w, h) * 0.025), rgb(150, 220, 255, 120), (0, 0, w, h * 0.4))
    canvas.fill(raster.circle(hx, hy, min(w, h) * 0.05), raster.radial_gradient(hx, hy, min(w, h) * 0.06, WHITE, rgb(150, 220, 255)),
                (hx - 30, hy - 30, hx + 30, hy + 30))


PROMOTIONS = {
    "pebble_pop": pebble_pop,
    "skyline_sprint": skyline_sprint,
    "orchard_tycoon": orchard_tycoon,
    "comet_chess": comet_chess,
}

# Each picture's size: the 16:9 card, the banner strip and the medium rectangle.
FORMATS = {"card": (480, 270), "strip": (480, 75), "box": (300, 250)}


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, draw in PROMOTIONS.items():
        for kind, (w, h) in FORMATS.items():
            canvas = raster.Canvas(w, h)
            draw(canvas, w, h, random.Random(name + kind))
            canvas.save(os.path.join(OUT_DIR, "%s_%s.png" % (name, kind)))


if __name__ == "__main__":
    main()
