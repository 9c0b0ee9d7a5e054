"""Interface textures: assets/Textures/UI/*.png, RGBA with alpha.

The faces of wide menu buttons, the on-screen stick (base and knob), the pass, shoot, pause and play pictograms, and the
coin, star, lock and trophy icons: glossy gradients with dark outlines. (Round buttons are drawn by the interface itself.)
"""
import math
import os

import raster
from raster import rgb

OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Textures", "UI")
OUTLINE = rgb(22, 24, 34)
WHITE = rgb(255, 255, 255)
GOLD_LIGHT, GOLD, GOLD_DARK = rgb(255, 230, 110), rgb(245, 180, 30), rgb(176, 104, 10)

BUTTON_COLOURS = {
    "green": rgb(70, 190, 70), "blue": rgb(50, 130, 230),
    "red": rgb(226, 60, 50), "orange": rgb(250, 150, 30),
}


def gloss(canvas, shape, top, bottom, strength=150):
    """A soft white sheen over the upper part of a shape."""
    canvas.fill(shape, raster.vertical_gradient(top, bottom, rgb(255, 255, 255, strength), rgb(255, 255, 255, 0)))


def outlined(canvas, shape, paint, width=4.0):
    """Fills a shape over a dark outline of the given width."""
    canvas.fill(raster.grow(shape, width), OUTLINE)
    canvas.fill(shape, paint)


def button_face(colour, width=8, height=96):
    """The face of a wide menu button, stretched over any size: a lit top, a deeper bottom and a
    sheen over the upper half. Drawn at full colour, so a grey tint dims it."""
    canvas = raster.Canvas(width, height)
    whole = raster.round_rect(-2, -2, width + 2, height + 2, 0)
    canvas.fill(whole, raster.vertical_gradient(0, height, raster.shade(colour, 1.25), raster.shade(colour, 0.7)))
    gloss(canvas, raster.round_rect(-2, -2, width + 2, height * 0.48, 0), 0, height * 0.48, 110)
    return canvas


def joystick_base(size=256):
    canvas = raster.Canvas(size, size)
    c, r = size / 2, size / 2 - 6
    canvas.fill(raster.circle(c, c, r), raster.radial_gradient(c, c, r, rgb(20, 24, 36, 40), rgb(20, 24, 36, 150)))
    ring = raster.subtract(raster.circle(c, c, r), raster.circle(c, c, r - 7))
    canvas.fill(ring, rgb(255, 255, 255, 170))
    for k in range(4):
        a = math.radians(90 * k)
        dx, dy = math.cos(a), math.sin(a)
        tip = (c + dx * (r - 18), c + dy * (r - 18))
        back = (c + dx * (r - 34), c + dy * (r - 34))
        wing = 12.0
        arrow = [tip, (back[0] - dy * wing, back[1] + dx * wing), (back[0] + dy * wing, back[1] - dx * wing)]
        canvas.fill(raster.polygon(arrow), rgb(255, 255, 255, 150))
    return canvas


def joystick_knob(size=128):
    canvas = raster.Canvas(size, size)
    c, r = size / 2, size / 2 - 8
    canvas.fill(raster.circle(c, c + 4, r + 2), rgb(0, 0, 0, 70))
    canvas.fill(raster.circle(c, c, r + 2), rgb(30, 34, 48, 230))
    canvas.fill(raster.circle(c, c, r), raster.radial_gradient(c - r * 0.3, c - r * 0.35, r * 1.6, rgb(255, 255, 255, 240), rgb(150, 160, 180, 230)))
    canvas.fill(raster.subtract(raster.circle(c, c, r * 0.55), raster.circle(c, c, r * 0.55 - 3)), rgb(90, 100, 120, 140))
    return canvas


def draw_ball(canvas, cx, cy, r, edge=3.0):
    """A white ball with a dark outline, a centre pentagon and five cut-off pentagons at its rim."""
    ball = raster.circle(cx, cy, r)
    canvas.fill(raster.grow(ball, edge), OUTLINE)
    canvas.fill(ball, raster.radial_gradient(cx - r * 0.35, cy - r * 0.4, r * 1.9, WHITE, rgb(170, 176, 190)))
    patch = OUTLINE
    canvas.fill(raster.polygon(raster.regular_polygon(cx, cy, r * 0.33, 5)), patch)
    for k in range(5):
        # Outer pentagons sit beyond the centre one's corners, joined to them by seams.
        a = math.radians(-90 + 72 * k)
        dx, dy = math.cos(a), math.sin(a)
        outer = raster.polygon(raster.regular_polygon(cx + dx * r * 0.98, cy + dy * r * 0.98, r * 0.34, 5,
                                                      math.degrees(a) + 180.0))
        canvas.fill(raster.intersect(outer, ball), patch)
        seam = raster.stroke([(cx + dx * r * 0.3, cy + dy * r * 0.3), (cx + dx * r * 0.66, cy + dy * r * 0.66)],
                             max(0.8, r * 0.035))
        canvas.fill(seam, patch)
    gloss(canvas, raster.intersect(ball, raster.ellipse(cx - r * 0.25, cy - r * 0.45, r * 0.5, r * 0.3)), cy - r, cy - r * 0.2, 170)


def icon_pass(size=128):
    """A bold arrow kicked on from a small ball."""
    canvas = raster.Canvas(size, size)
    shaft = raster.stroke(raster.arc_points(64, 104, 46, 52, 200, 312, 24), 9.0)
    end_angle = math.radians(312)
    ex, ey = 64 + 46 * math.cos(end_angle), 104 + 52 * math.sin(end_angle)
    tx, ty = -46 * math.sin(end_angle), 52 * math.cos(end_angle)
    length = math.hypot(tx, ty)
    tx, ty = tx / length, ty / length
    head = raster.polygon([(ex + tx * 24, ey + ty * 24), (ex - tx * 4 - ty * 18, ey - ty * 4 + tx * 18),
                           (ex - tx * 4 + ty * 18, ey - ty * 4 - tx * 18)])
    arrow = raster.baked(raster.union(shaft, head), size, size)
    outlined(canvas, arrow, raster.vertical_gradient(40, 100, WHITE, rgb(210, 216, 228)))
    draw_ball(canvas, 30, 94, 16)
    return canvas


def icon_shoot(size=128):
    """A ball flying right with speed lines behind it."""
    canvas = raster.Canvas(size, size)
    for y, x0, x1 in ((46, 16, 52), (64, 10, 50), (82, 16, 52)):
        outlined(canvas, raster.stroke([(x0, y), (x1, y)], 5.0), WHITE, 3.0)
    draw_ball(canvas, 80, 64, 34)
    return canvas


def icon_pause(size=128):
    canvas = raster.Canvas(size, size)
    for x in (38, 72):
        outlined(canvas, raster.round_rect(x, 28, x + 18, 100, 5.0), raster.vertical_gradient(28, 100, WHITE, rgb(205, 212, 226)))
    return canvas


def icon_play(size=128):
    """The pause button's face while paused: a rounded triangle pointing right, in the pause bars' paint."""
    canvas = raster.Canvas(size, size)
    # Shifted right of centre so the triangle's mass, not its box, sits in the middle.
    triangle = raster.grow(raster.polygon([(44, 32), (44, 96), (96, 64)]), 4.0)
    outlined(canvas, triangle, raster.vertical_gradient(28, 100, WHITE, rgb(205, 212, 226)))
    return canvas


def coin(size=128):
    canvas = raster.Canvas(size, size)
    c, r = size / 2, size / 2 - 8
    canvas.fill(raster.circle(c, c + 3, r + 3), rgb(0, 0, 0, 70))
    outlined(canvas, raster.circle(c, c, r), raster.vertical_gradient(c - r, c + r, GOLD_LIGHT, GOLD_DARK))
    canvas.fill(raster.circle(c, c, r * 0.78), raster.vertical_gradient(c - r, c + r, GOLD_DARK, GOLD_LIGHT))
    canvas.fill(raster.circle(c, c, r * 0.72), raster.vertical_gradient(c - r, c + r, GOLD_LIGHT, GOLD))
    star = raster.polygon(raster.star_points(c, c + 2, r * 0.5, r * 0.22))
    canvas.fill(raster.grow(star, 2.0), GOLD_DARK)
    canvas.fill(star, GOLD_LIGHT)
    gloss(canvas, raster.intersect(raster.circle(c, c, r), raster.ellipse(c, c - r * 0.5, r * 0.75, r * 0.4)), c - r, c, 140)
    return canvas


def star(size=128):
    canvas = raster.Canvas(size, size)
    shape = raster.baked(raster.polygon(raster.star_points(64, 68, 56, 24)), size, size)
    canvas.fill(raster.grow(lambda x, y: shape(x, y - 3), 3.0), rgb(0, 0, 0, 70))
    outlined(canvas, shape, raster.vertical_gradient(14, 120, GOLD_LIGHT, GOLD_DARK))
    canvas.fill(raster.grow(shape, -9.0), raster.vertical_gradient(14, 120, rgb(255, 240, 150), GOLD))
    gloss(canvas, raster.intersect(shape, raster.ellipse(64, 40, 40, 24)), 14, 64, 130)
    return canvas


def lock(size=128):
    canvas = raster.Canvas(size, size)
    steel_light, steel_dark = rgb(220, 226, 236), rgb(120, 128, 146)
    shackle = raster.stroke(raster.arc_points(64, 56, 26, 30, 180, 360, 24) + [(90, 64)], 8.0)
    shackle = raster.union(shackle, raster.stroke([(38, 56), (38, 64)], 8.0))
    outlined(canvas, shackle, raster.vertical_gradient(20, 64, steel_light, steel_dark))
    body = raster.round_rect(24, 58, 104, 118, 12.0)
    outlined(canvas, body, raster.vertical_gradient(58, 118, GOLD_LIGHT, GOLD_DARK))
    keyhole = raster.union(raster.circle(64, 80, 9), raster.polygon([(58, 84), (70, 84), (74, 104), (54, 104)]))
    canvas.fill(keyhole, OUTLINE)
    gloss(canvas, raster.intersect(body, raster.round_rect(30, 62, 98, 80, 8.0)), 60, 82, 120)
    return canvas


def trophy(size=128):
    canvas = raster.Canvas(size, size)
    metal = raster.vertical_gradient(10, 120, GOLD_LIGHT, GOLD_DARK)
    handles = raster.union(raster.stroke(raster.arc_points(30, 38, 14, 18, 90, 270, 20), 5.5),
                           raster.stroke(raster.arc_points(98, 38, 14, 18, -90, 90, 20), 5.5))
    cup = raster.union(raster.intersect(raster.ellipse(64, 20, 38, 56), raster.half_plane(0, 20, 128, 20)),
                       raster.round_rect(26, 14, 102, 24, 3.0))
    stem = raster.polygon([(58, 72), (70, 72), (74, 96), (54, 96)])
    base = raster.union(raster.round_rect(42, 94, 86, 104, 3.0), raster.round_rect(34, 102, 94, 116, 4.0))
    shape = raster.baked(raster.union(handles, cup, stem, base), size, size)
    outlined(canvas, shape, metal)
    canvas.fill(raster.round_rect(46, 105, 82, 112, 2.0), GOLD_DARK)
    star_shape = raster.polygon(raster.star_points(64, 44, 14, 6))
    canvas.fill(star_shape, rgb(255, 245, 190))
    gloss(canvas, raster.intersect(cup, raster.ellipse(52, 32, 14, 30)), 14, 70, 160)
    return canvas


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    images = {"button_face_" + name: (lambda c=colour: button_face(c)) for name, colour in BUTTON_COLOURS.items()}
    images.update({
        "joystick_base": joystick_base, "joystick_knob": joystick_knob,
        "icon_pass": icon_pass, "icon_shoot": icon_shoot, "icon_pause": icon_pause, "icon_play": icon_play,
        "coin": coin, "star": star, "lock": lock, "trophy": trophy,
    })
    for name, make in images.items():
        make().save(os.path.join(OUT_DIR, name + ".png"))


if __name__ == "__main__":
    main()
