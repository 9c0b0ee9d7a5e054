"""Tiny 2D rasteriser shared by the texture generators.

Shapes are signed distance functions in pixel units (negative inside). A canvas fills a shape
by sampling its distance at each pixel centre; pixels within one pixel of the edge are
supersampled on a 4x4 grid, so edges come out smooth without sampling the whole image finely.
Colours are (r, g, b, a) floats in 0..1, or a function of (x, y) returning one, for gradients.
"""
import math
import struct
import zlib

SUPERSAMPLE = 4


# --- PNG output ----------------------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, rgba_rows):
    """Writes 8-bit RGBA rows (bytes of width*4 each) as a PNG file."""
    raw = b"".join(b"\x00" + row for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(_chunk(b"IEND", b""))


# --- colours ---------------------------------------------------------------------------------

def rgb(r, g, b, a=255):
    """A colour from 0..255 components."""
    return (r / 255.0, g / 255.0, b / 255.0, a / 255.0)


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def shade(c, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a colour, alpha kept."""
    if factor >= 1.0:
        return mix(c, (1.0, 1.0, 1.0, c[3]), factor - 1.0)
    return (c[0] * factor, c[1] * factor, c[2] * factor, c[3])


def vertical_gradient(top_y, bottom_y, top, bottom):
    span = max(1e-6, bottom_y - top_y)
    return lambda x, y: mix(top, bottom, (y - top_y) / span)


def radial_gradient(cx, cy, radius, inner, outer):
    return lambda x, y: mix(inner, outer, math.hypot(x - cx, y - cy) / radius)


# --- signed distance shapes ------------------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Scaled circle distance: exact enough for anti-aliasing of mild ellipses.
    k = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k


def round_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hx, hy = (x1 - x0) * 0.5 - radius, (y1 - y0) * 0.5 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return sdf


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - dx * t, py - ay - dy * t)


def stroke(points, half_width):
    """A polyline drawn with round caps and joins."""
    segments = list(zip(points, points[1:])) or [(points[0], points[0])]

    def sdf(x, y):
        return min(_segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in segments) - half_width
    return sdf


def polygon(points):
    """A closed simple polygon (any winding)."""
    n = len(points)

    def sdf(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            best = min(best, _segment_distance(x, y, ax, ay, bx, by))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return sdf


def baked(shape, width, height):
    """The shape's distance sampled once on the pixel-corner grid and interpolated afterwards.

    Distances of smooth outlines change almost linearly between corners, so this keeps edges
    exact to a fraction of a pixel while making costly shapes cheap to reuse in many layers.
    """
    stride = width + 1
    grid = [shape(float(x), float(y)) for y in range(height + 1) for x in range(stride)]

    def sdf(x, y):
        x = min(max(x, 0.0), width - 1e-6)
        y = min(max(y, 0.0), height - 1e-6)
        ix, iy = int(x), int(y)
        fx, fy = x - ix, y - iy
        i = iy * stride + ix
        top = grid[i] + (grid[i + 1] - grid[i]) * fx
        bottom = grid[i + stride] + (grid[i + stride + 1] - grid[i + stride]) * fx
        return top + (bottom - top) * fy
    return sdf


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def grow(shape, amount):
    """The shape widened by amount pixels (an outline when drawn under the original)."""
    return lambda x, y: shape(x, y) - amount


def half_plane(ax, ay, bx, by):
    """Everything on the right hand of the directed line a->b as seen on screen (y down)."""
    nx, ny = by - ay, -(bx - ax)
    length = math.hypot(nx, ny)
    nx, ny = nx / length, ny / length
    return lambda x, y: (x - ax) * nx + (y - ay) * ny


def arc_points(cx, cy, rx, ry, start_deg, end_deg, steps=24):
    """Points along an elliptical arc; angles in degrees, 0 = +x, 90 = down (+y)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def regular_polygon(cx, cy, r, sides, rotation_deg=-90.0):
    return [(cx + r * math.cos(math.radians(rotation_deg + 360.0 * i / sides)),
             cy + r * math.sin(math.radians(rotation_deg + 360.0 * i / sides))) for i in range(sides)]


def star_points(cx, cy, outer, inner, tips=5):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90.0 + 180.0 * i / tips)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- canvas ----------------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        # Premultiplied RGBA per pixel, so "over" compositing stays simple.
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def coverage(self, sdf, x, y):
        """Fraction of pixel (x, y) inside the shape."""
        d = sdf(x + 0.5, y + 0.5)
        if d >= 1.0:
            return 0.0
        if d <= -1.0:
            return 1.0
        step = 1.0 / SUPERSAMPLE
        hits = 0
        for j in range(SUPERSAMPLE):
            for i in range(SUPERSAMPLE):
                if sdf(x + (i + 0.5) * step, y + (j + 0.5) * step) < 0.0:
                    hits += 1
        return hits / float(SUPERSAMPLE * SUPERSAMPLE)

    def fill(self, sdf, colour, bounds=None, opacity=1.0):
        """Composites colour over the canvas wherever the shape covers it."""
        x0, y0, x1, y1 = bounds or (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        paint = colour if callable(colour) else (lambda px, py: colour)
        for y in range(y0, y1):
            row = y * self.width
            for x in range(x0, x1):
                cov = self.coverage(sdf, x, y)
                if cov <= 0.0:
                    continue
                r, g, b, a = paint(x + 0.5, y + 0.5)
                a *= cov * opacity
                dst = self.pixels[row + x]
                keep = 1.0 - a
                dst[0] = r * a + dst[0] * keep
                dst[1] = g * a + dst[1] * keep
                dst[2] = b * a + dst[2] * keep
                dst[3] = a + dst[3] * keep

    def rows(self):
        out = []
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                if a <= 0.0:
                    row += b"\x00\x00\x00\x00"
                    continue
                row += bytes(int(round(max(0.0, min(1.0, c / a)) * 255)) for c in (r, g, b))
                row.append(int(round(min(1.0, a) * 255)))
            out.append(bytes(row))
        return out

    def save(self, path):
        write_png(path, self.width, self.height, self.rows())
