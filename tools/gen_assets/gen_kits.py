"""Kits of the eight teams, and the stadium pictures of the stadium panel.

assets/Textures/player_<Team>_texture.png (128x64): the kit atlas the menu player wears, a 4x2
grid of 32-pixel patches, one per kit part in the team file's slot order: shirt, sleeves,
shorts, socks (top row), boots, collar (bottom row). The shirt patch carries the team's pattern
(stripes, a sash, a chest band); the menu model maps each part's vertices into its patch.
assets/Textures/player_skin_texture.png (64x32): skin (left) and hair (right) of the menu player.
assets/Textures/Kits/<Team>.png (128x128): a flat shirt and shorts in the kit, for the team screen.
assets/Textures/Stadiums/<Look>.png (256x144): each stadium look as a picture, in its colours.
Colours come from the team files' generator, so the kits match the match's.
"""
import os

import raster
from raster import rgb
import gen_teams

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Textures")
PATCH = 32
OUTLINE = rgb(22, 24, 34)
WHITE = rgb(248, 248, 250)

# Shirt patterns: (kind, colour slot of the second colour)
PATTERNS = {
    "Argentina": ("stripes", 1),
    "Brazil": ("plain", None),
    "England": ("band", 5),
    "France": ("band", 5),
    "Spain": ("sash", 5),
    "Italy": ("plain", None),
    "EEUU": ("sash", 5),
    "Germany": ("band", 5),
}


def colour(c):
    return rgb(*c)


def kit_colours(team):
    return [colour(c) for c in gen_teams.TEAMS[team][0]]


def pattern_shapes(kind, box):
    """The pattern's second-colour areas inside box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if kind == "stripes":
        return [raster.round_rect(x0 + w * (2 * i + 1) / 7, y0 - 2, x0 + w * (2 * i + 2) / 7, y1 + 2, 0.0)
                for i in range(3)]
    if kind == "band":
        return [raster.round_rect(x0 - 2, y0 + h * 0.28, x1 + 2, y0 + h * 0.4, 0.0)]
    if kind == "sash":
        return [raster.stroke([(x0, y0 + h * 0.05), (x1, y1 - h * 0.1)], w * 0.09)]
    return []


def kit_atlas(team):
    colours = kit_colours(team)
    canvas = raster.Canvas(PATCH * 4, PATCH * 2)
    for slot in range(6):
        x0, y0 = (slot % 4) * PATCH, (slot // 4) * PATCH
        box = (x0, y0, x0 + PATCH, y0 + PATCH)
        canvas.fill(raster.round_rect(*box, 0.0), colours[slot])
        if slot == 0:
            kind, second = PATTERNS[team]
            for shape in pattern_shapes(kind, box):
                canvas.fill(raster.intersect(shape, raster.round_rect(*box, 0.0)), colours[second])
    return canvas


def skin_atlas():
    canvas = raster.Canvas(PATCH * 2, PATCH)
    canvas.fill(raster.round_rect(0, 0, PATCH, PATCH, 0.0), rgb(214, 170, 130))
    canvas.fill(raster.round_rect(PATCH, 0, 2 * PATCH, PATCH, 0.0), rgb(58, 40, 28))
    return canvas


def kit_picture(team):
    """A shirt over a pair of shorts, outlined, with a soft shadow and a sheen."""
    colours = kit_colours(team)
    canvas = raster.Canvas(128, 128)
    shirt = raster.polygon([(40, 10), (52, 14), (64, 18), (76, 14), (88, 10), (116, 26), (106, 46), (94, 40),
                            (94, 84), (34, 84), (34, 40), (22, 46), (12, 26)])
    sleeves = raster.union(raster.polygon([(12, 26), (40, 10), (34, 40), (22, 46)]),
                           raster.polygon([(116, 26), (88, 10), (94, 40), (106, 46)]))
    shorts = raster.polygon([(36, 88), (92, 88), (96, 120), (70, 120), (64, 104), (58, 120), (32, 120)])
    collar = raster.stroke(raster.arc_points(64, 12, 13, 9, 0, 180, 12), 2.6)
    for shape in (shirt, shorts):
        canvas.fill(raster.grow(lambda x, y, s=shape: s(x, y - 3), 2.0), rgb(0, 0, 0, 80))
        canvas.fill(raster.grow(shape, 3.0), OUTLINE)
    canvas.fill(shorts, colours[2])
    canvas.fill(shirt, colours[0])
    kind, second = PATTERNS[team]
    for shape in pattern_shapes(kind, (34, 14, 94, 84)):
        canvas.fill(raster.intersect(shape, raster.subtract(shirt, sleeves)), colours[second])
    canvas.fill(sleeves, colours[1])
    canvas.fill(raster.intersect(collar, raster.grow(shirt, 3.0)), colours[5])
    canvas.fill(shirt, raster.vertical_gradient(10, 84, rgb(255, 255, 255, 60), rgb(0, 0, 0, 50)))
    canvas.fill(shorts, raster.vertical_gradient(88, 120, rgb(255, 255, 255, 40), rgb(0, 0, 0, 60)))
    return canvas


# Stadium looks as the match draws them: sky top and bottom, stands, crowd, grass stripes,
# lines, and the looks' extras (floodlights at night, a low sun at sunset, snow on the roofs).
LOOKS = {
    "Day": dict(sky=(rgb(96, 160, 226), rgb(170, 210, 240)), stands=rgb(158, 158, 166), roof=rgb(120, 124, 134),
                grass=(rgb(87, 161, 66), rgb(74, 143, 56)), lines=WHITE,
                crowd=[rgb(217, 51, 51), rgb(38, 89, 204), rgb(242, 217, 51), rgb(242, 242, 242)]),
    "Night": dict(sky=(rgb(6, 8, 24), rgb(24, 30, 60)), stands=rgb(72, 74, 88), roof=rgb(40, 42, 52),
                  grass=(rgb(64, 133, 61), rgb(54, 117, 51)), lines=rgb(242, 242, 255),
                  crowd=[rgb(179, 51, 64), rgb(51, 77, 153), rgb(204, 191, 77), rgb(179, 179, 191)], lights=True),
    "Sunset": dict(sky=(rgb(120, 70, 140), rgb(250, 160, 90)), stands=rgb(150, 128, 120), roof=rgb(96, 70, 72),
                   grass=(rgb(102, 153, 61), rgb(89, 135, 51)), lines=rgb(255, 242, 224),
                   crowd=[rgb(230, 89, 51), rgb(77, 64, 153), rgb(242, 179, 77), rgb(230, 217, 204)], sun=True),
    "Snow": dict(sky=(rgb(170, 182, 200), rgb(214, 222, 232)), stands=rgb(196, 200, 210), roof=rgb(240, 244, 250),
                 grass=(rgb(140, 178, 140), rgb(234, 238, 246)), lines=rgb(51, 89, 230),
                 crowd=[rgb(191, 26, 38), rgb(26, 51, 115), rgb(51, 115, 64), rgb(77, 77, 77)], snow=True),
}


def stadium_picture(look):
    width, height = 256, 144
    horizon, touchline = 62, 84
    canvas = raster.Canvas(width, height)
    full = raster.round_rect(-2, -2, width + 2, height + 2, 0.0)
    canvas.fill(full, raster.vertical_gradient(0, horizon, *look["sky"]))
    if look.get("sun"):
        canvas.fill(raster.circle(196, 20, 13), rgb(255, 224, 140))
        canvas.fill(raster.circle(196, 20, 26), rgb(255, 210, 130, 70))
    if look.get("lights"):
        for x in (28, 228):
            canvas.fill(raster.stroke([(x, 64), (x, 14)], 1.6), rgb(150, 150, 170))
            canvas.fill(raster.round_rect(x - 10, 6, x + 10, 16, 2.0), rgb(255, 250, 220))
            canvas.fill(raster.circle(x, 11, 26), rgb(255, 250, 220, 50))
    # The far stand, its roof and its crowd.
    canvas.fill(raster.polygon([(-2, touchline - 2), (-2, 34), (width + 2, 34), (width + 2, touchline - 2)]),
                look["stands"])
    canvas.fill(raster.round_rect(-2, 26, width + 2, 36, 0.0), look["roof"])
    for row in range(5):
        y = 40 + row * 8
        for i in range(0, width, 6):
            c = look["crowd"][(i * 7 + row * 3) % 4]
            canvas.fill(raster.circle(i + (row % 2) * 3 + 2, y, 2.2), c)
    if look.get("snow"):
        canvas.fill(raster.round_rect(-2, 24, width + 2, 28, 0.0), WHITE)
    # The pitch in perspective, with its stripes and lines.
    pitch = raster.polygon([(-60, height + 2), (30, touchline), (226, touchline), (316, height + 2)])
    canvas.fill(raster.round_rect(-2, touchline - 4, width + 2, height + 2, 0.0), look["grass"][0])
    for i in range(8):
        t0, t1 = i / 8.0, (i + 1) / 8.0

        def x_at(t, y):
            f = (y - touchline) / float(height + 2 - touchline)
            left, right = 30 - 90 * f, 226 + 90 * f
            return left + (right - left) * t
        stripe = raster.polygon([(x_at(t0, touchline), touchline), (x_at(t1, touchline), touchline),
                                 (x_at(t1, height + 2), height + 2), (x_at(t0, height + 2), height + 2)])
        canvas.fill(raster.intersect(stripe, pitch), look["grass"][i % 2])
    lines = look["lines"]
    canvas.fill(raster.stroke([(30, touchline), (226, touchline)], 1.0), lines)
    canvas.fill(raster.stroke([(128, touchline), (128, height + 2)], 1.0), lines)
    canvas.fill(raster.subtract(raster.ellipse(128, 110, 34, 12), raster.ellipse(128, 110, 32, 10.5)), lines)
    canvas.fill(raster.polygon([(30, touchline), (-60, height + 2), (-58, height + 2), (31, touchline)]), lines)
    canvas.fill(raster.polygon([(225, touchline), (314, height + 2), (316, height + 2), (226, touchline)]), lines)
    # A light vignette so the picture sits in its card.
    canvas.fill(full, raster.vertical_gradient(96, height, rgb(0, 0, 0, 0), rgb(0, 0, 0, 70)))
    return canvas


def main():
    kits_dir = os.path.join(ROOT, "Kits")
    stadiums_dir = os.path.join(ROOT, "Stadiums")
    os.makedirs(kits_dir, exist_ok=True)
    os.makedirs(stadiums_dir, exist_ok=True)
    for team in PATTERNS:
        kit_atlas(team).save(os.path.join(ROOT, "player_" + team + "_texture.png"))
        kit_picture(team).save(os.path.join(kits_dir, team + ".png"))
    skin_atlas().save(os.path.join(ROOT, "player_skin_texture.png"))
    for name, look in LOOKS.items():
        stadium_picture(look).save(os.path.join(stadiums_dir, name + ".png"))


if __name__ == "__main__":
    main()
