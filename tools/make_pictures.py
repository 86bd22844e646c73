#!/usr/bin/python3
"""Draws the pictures Morvanta's main window embeds (ui/layout/pictures/).

Every picture except the portrait is drawn here from code: gradients, rounded
plates, little vector emblems and captions set in Noto Sans CJK SC.  The portrait
is cut from NASA's public-domain photograph of astronaut Eileen Collins, the
copy that scikit-image ships as skimage/data/astronaut.png.

Needs (Debian):
    apt-get install python3-pil python3-numpy fonts-noto-cjk

Getting the photograph without installing scikit-image:
    cd /tmp && apt-get download python3-skimage && \\
        dpkg-deb -x python3-skimage_*.deb skimage-x
    # -> /tmp/skimage-x/usr/lib/python3/dist-packages/skimage/data/astronaut.png

Run from the top of the checkout (use Debian's Python, it has PIL):
    /usr/bin/python3 tools/make_pictures.py --astronaut PATH/astronaut.png
Without --astronaut the photograph is looked for in the two places listed in
ASTRONAUT_PLACES below.  --sheet DIR also writes zoomed contact sheets there.

Output is deterministic: re-running with the same inputs rewrites the same bytes.
Check the result with tools/check_pictures.py.
"""

import argparse
import math
import os
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "ui", "layout", "pictures")

ASTRONAUT_PLACES = [
    "/usr/lib/python3/dist-packages/skimage/data/astronaut.png",
    "/tmp/skimage-x/usr/lib/python3/dist-packages/skimage/data/astronaut.png",
]

FONT_REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FONT_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FONT_SC_INDEX = 2  # face "Noto Sans CJK SC" inside the collections

JPEG_QUALITY = 92

# ---------------------------------------------------------------------------
# Palette
# ---------------------------------------------------------------------------

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
KEY_GREY = (128, 128, 128)     # badge ground, cut away at run time
BODY = (246, 251, 255)         # window body, seen behind rounded corners

# tab plates
TAB_LINE = (159, 204, 232)
TAB_BOTTOM = (139, 191, 227)
TAB_FILL = [(0.0, (241, 248, 255)), (1.0, (220, 240, 255))]
TAB_LINE_ON = (139, 191, 228)
TAB_FILL_ON = [(0.0, (224, 238, 248)), (1.0, (193, 228, 254))]

# caption bar cells (minimise / close)
SLATE = (47, 66, 84)
CELL_NORMAL = [(0.0, (49, 178, 241)), (1.0, (157, 216, 251))]
CELL_HOVER = [(0.0, (28, 160, 232)), (1.0, (128, 202, 246))]
CELL_PRESSED = [(0.0, (31, 155, 207)), (1.0, (112, 186, 228))]
CLOSE_HOVER = [(0.0, (214, 86, 60)), (0.55, (168, 160, 162)), (1.0, (170, 212, 240))]
CLOSE_PRESSED = [(0.0, (162, 73, 52)), (0.55, (128, 118, 120)), (1.0, (128, 172, 204))]

# grey category buttons
GREY_LINE = (158, 160, 167)
GREY_TEXT = (78, 80, 88)
GREY_NORMAL = [(0.0, (253, 253, 253)), (1.0, (226, 227, 231))]
GREY_HOVER = [(0.0, (255, 255, 255)), (1.0, (242, 243, 246))]
GREY_PRESSED = [(0.0, (212, 213, 218)), (0.35, (233, 234, 237)), (1.0, (247, 247, 248))]

# pale-blue action buttons
PLATE_LINE = (155, 182, 202)
PLATE_LINE_HOVER = (138, 174, 204)
PLATE_LINE_PRESSED = (138, 165, 188)
PLATE_NORMAL = [(0.0, (245, 251, 254)), (1.0, (206, 223, 236))]
PLATE_HOVER = [(0.0, (255, 255, 255)), (1.0, (225, 236, 245))]
PLATE_PRESSED = [(0.0, (205, 222, 235)), (1.0, (250, 253, 255))]

# caption colours
TEXT_BLUE = (22, 92, 170)
TEXT_RED = (206, 28, 32)
TEXT_OLIVE = (128, 98, 18)
TEXT_GREEN = (28, 138, 44)
TEXT_PURPLE = (128, 48, 170)
TEXT_PINK = (222, 62, 142)
TEXT_ORANGE = (222, 112, 0)

# gem base colours
GEM_RED = (226, 26, 42)
GEM_GREEN = (44, 178, 58)
GEM_PURPLE = (150, 62, 210)
GEM_PINK = (244, 98, 172)
GEM_BLUE = (30, 122, 232)
GEM_YELLOW = (250, 198, 24)
GEM_GOLD = (240, 176, 30)

# ---------------------------------------------------------------------------
# Colours and gradients
# ---------------------------------------------------------------------------


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, BLACK, t)


def gradient_at(stops, t):
    """Colour at position t (0..1) of a list of (position, colour) stops."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0))
    return stops[-1][1]


def row_gradient(height, first, last, stops):
    """One colour per pixel row: stop 0 on row `first`, the last stop on row `last`."""
    rows = np.zeros((height, 3), np.float64)
    for y in range(height):
        t = 0.0 if last == first else (y - first) / (last - first)
        rows[y] = gradient_at(stops, min(1.0, max(0.0, t)))
    return rows


def solid(w, h, colour):
    return np.tile(np.array(colour, np.float64), (h, w, 1))


def to_image(pixels):
    return Image.fromarray(np.clip(np.floor(pixels + 0.5), 0, 255).astype(np.uint8), "RGB")


# ---------------------------------------------------------------------------
# Sketch: shapes painted on a finely sampled grid, then averaged down, so
# edges come out anti-aliased while pixel-aligned edges stay crisp.
# Coordinates are in output pixels; pixel (i, j) covers [i, i+1) x [j, j+1).
# ---------------------------------------------------------------------------


class Sketch:
    def __init__(self, w, h, ss=8):
        self.w, self.h, self.ss = w, h, ss
        xs = (np.arange(w * ss) + 0.5) / ss
        ys = (np.arange(h * ss) + 0.5) / ss
        self.X, self.Y = np.meshgrid(xs, ys)
        self.rgb = np.zeros((h * ss, w * ss, 3), np.float64)
        self.cov = np.zeros((h * ss, w * ss), bool)

    # -- shape masks ---------------------------------------------------------

    def rect(self, x0, y0, x1, y1):
        X, Y = self.X, self.Y
        return (X >= x0) & (X < x1) & (Y >= y0) & (Y < y1)

    def rrect(self, x0, y0, x1, y1, r, corners="tl tr br bl"):
        """Rectangle with the named corners rounded to radius r."""
        X, Y = self.X, self.Y
        m = self.rect(x0, y0, x1, y1)
        if r <= 0:
            return m
        for name, cx, cy, sx, sy in (("tl", x0 + r, y0 + r, -1, -1), ("tr", x1 - r, y0 + r, 1, -1),
                                     ("br", x1 - r, y1 - r, 1, 1), ("bl", x0 + r, y1 - r, -1, 1)):
            if name in corners.split():
                in_corner = ((X - cx) * sx > 0) & ((Y - cy) * sy > 0)
                m &= ~(in_corner & ((X - cx) ** 2 + (Y - cy) ** 2 > r * r))
        return m

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        return ((self.X - cx) / rx) ** 2 + ((self.Y - cy) / ry) ** 2 <= 1.0

    def polygon(self, pts):
        """Even-odd fill of a closed polygon."""
        X, Y = self.X, self.Y
        inside = np.zeros(X.shape, bool)
        n = len(pts)
        for i in range(n):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
            if ya == yb:
                continue
            crosses = (Y >= min(ya, yb)) & (Y < max(ya, yb))
            xcross = xa + (Y - ya) * (xb - xa) / (yb - ya)
            inside ^= crosses & (X < xcross)
        return inside

    def segment(self, p, q, width):
        """A stroke from p to q with round ends."""
        X, Y = self.X, self.Y
        (px, py), (qx, qy) = p, q
        dx, dy = qx - px, qy - py
        t = np.clip(((X - px) * dx + (Y - py) * dy) / (dx * dx + dy * dy), 0, 1)
        return (X - px - t * dx) ** 2 + (Y - py - t * dy) ** 2 <= (width / 2) ** 2

    def outline(self, pts, width=1.0):
        m = np.zeros(self.X.shape, bool)
        for i in range(len(pts)):
            m |= self.segment(pts[i], pts[(i + 1) % len(pts)], width)
        return m

    # -- painting ------------------------------------------------------------

    def paint(self, mask, colour, clip=None, alpha=1.0):
        """Paint mask with a colour, a per-row gradient (h x 3) or f(X, Y) -> colours."""
        if clip is not None:
            mask = mask & clip
        if callable(colour):
            full = colour(self.X, self.Y)
        else:
            c = np.asarray(colour, np.float64)
            if c.ndim == 2:
                full = np.broadcast_to(c[(np.arange(self.h * self.ss) // self.ss)][:, None, :], self.rgb.shape)
            else:
                full = np.broadcast_to(c, self.rgb.shape)
        if alpha >= 1.0:
            self.rgb[mask] = full[mask]
        else:
            self.rgb[mask] = self.rgb[mask] * (1 - alpha) + full[mask] * alpha
        self.cov |= mask
        return mask

    # -- results -------------------------------------------------------------

    def _reduce(self, a):
        s = self.ss
        return a.reshape(self.h, s, self.w, s, *a.shape[2:]).mean(axis=(1, 3))

    def premultiplied(self):
        alpha = self._reduce(self.cov.astype(np.float64))
        colour = self._reduce(self.rgb * self.cov[..., None])
        return colour, alpha

    def over(self, ground):
        """Flatten onto a ground (a colour or an h x w x 3 array)."""
        colour, alpha = self.premultiplied()
        if not isinstance(ground, np.ndarray):
            ground = solid(self.w, self.h, ground)
        return colour + ground * (1 - alpha[..., None])

    def keyed(self, key=KEY_GREY):
        """Hard-edged emblem on the key colour: a pixel belongs to the emblem when at
        least half of it is covered, and then shows the emblem's own colour."""
        colour, alpha = self.premultiplied()
        out = solid(self.w, self.h, key)
        inside = alpha >= 0.5
        out[inside] = colour[inside] / alpha[inside][:, None]
        return out, inside


# ---------------------------------------------------------------------------
# Text: captions hinted at their final size; tiny bitmap letters for badges
# ---------------------------------------------------------------------------

_fonts = {}


def font(size, bold=False):
    key = (size, bold)
    if key not in _fonts:
        path = FONT_BOLD if bold else FONT_REGULAR
        if not os.path.exists(path):
            sys.exit("missing %s: apt-get install fonts-noto-cjk" % path)
        _fonts[key] = ImageFont.truetype(path, size, index=FONT_SC_INDEX,
                                         layout_engine=ImageFont.Layout.BASIC)
    return _fonts[key]


def check_glyphs(f, text):
    """Stop if the font would draw any character of text as its missing-glyph box."""
    missing = bytes(f.getmask("\U0010FFFD"))
    for ch in text:
        if ch != " " and bytes(f.getmask(ch)) == missing:
            sys.exit("font %s has no glyph for %r" % (f.getname(), ch))


def text_mask(w, h, text, f, x, y):
    """Coverage (0..1) of text drawn with its origin at (x, y)."""
    check_glyphs(f, text)
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).text((x, y), text, font=f, fill=255)
    return np.asarray(m, np.float64) / 255.0


def blend(pixels, mask, colour):
    c = np.asarray(colour, np.float64)
    pixels[:] = pixels * (1 - mask[..., None]) + c * mask[..., None]


def ink_middle(f):
    """Vertical middle of the CJK ink relative to the drawing origin."""
    _, top, _, bottom = f.getbbox("国")
    return (top + bottom) / 2.0


def caption(pixels, text, f, x, middle, colour):
    """Draw text so that the middle of its CJK ink sits on row `middle`."""
    h, w, _ = pixels.shape
    y = int(math.floor(middle - ink_middle(f) + 0.5))
    blend(pixels, text_mask(w, h, text, f, x, y), colour)


def centred_glyph(pixels, ch, f, box, colour):
    """One glyph centred (by its ink) in box (x0, y0, x1, y1)."""
    h, w, _ = pixels.shape
    l, t, r, b = f.getbbox(ch)
    x0, y0, x1, y1 = box
    x = int(math.floor((x0 + x1 - (l + r)) / 2.0 + 0.5))
    y = int(math.floor((y0 + y1 - (t + b)) / 2.0 + 0.5))
    m = text_mask(w, h, ch, f, x, y)
    blend(pixels, m, colour)
    return m


# Pixel letters for the VIP plate and for the level digits on the gems.
SMALL_LETTERS = {  # 3 x 5
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
    "V": ["101", "101", "101", "101", "010"],
    "I": ["1", "1", "1", "1", "1"],
    "P": ["110", "101", "110", "100", "100"],
}
LARGE_LETTERS = {  # 5 x 7
    "V": ["10001", "10001", "10001", "01010", "01010", "01010", "00100"],
    "I": ["111", "010", "010", "010", "010", "010", "111"],
    "P": ["1110", "1001", "1001", "1110", "1000", "1000", "1000"],
    "7": ["11111", "00001", "00010", "00010", "00100", "00100", "00100"],
}


def pixel_text(pixels, text, letters, x, y, colour, halo=None, spacing=1):
    """Bitmap letters; with halo, each letter gets a 1-px ring in that colour
    (left, right, above and below each dot, so the ring's corners stay round)."""
    ink = []
    cx = x
    for ch in text:
        rows = letters[ch]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "1":
                    ink.append((cx + i, y + j))
        cx += len(rows[0]) + spacing
    h, w, _ = pixels.shape
    if halo is not None:
        for px, py in ink:
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                if 0 <= px + dx < w and 0 <= py + dy < h:
                    pixels[py + dy, px + dx] = halo
    for px, py in ink:
        pixels[py, px] = colour
    return cx - spacing - x


def pixel_text_width(text, letters, spacing=1):
    return sum(len(letters[ch][0]) for ch in text) + spacing * (len(text) - 1)


# ---------------------------------------------------------------------------
# Plates: tabs, caption cells and push buttons
# ---------------------------------------------------------------------------


def rounded_plate(w, h, line, fill, radius=3, corners="tl tr br bl", ground=BODY,
                  open_bottom=False, bottom_line=None, inner_shadow=None):
    """A 1-px outlined rounded rectangle filled with a vertical gradient."""
    sk = Sketch(w, h)
    sk.paint(sk.rrect(0, 0, w, h, radius, corners), line)
    inner_bottom = h if open_bottom else h - 1
    inner = sk.rrect(1, 1, w - 1, inner_bottom, radius - 1,
                     corners if not open_bottom else "tl tr")
    sk.paint(inner, row_gradient(h, 1, inner_bottom - 1, fill))
    if inner_shadow is not None:
        colour, strength = inner_shadow
        sk.paint(sk.rect(0, 1, w, 2), colour, clip=inner, alpha=strength)
        sk.paint(sk.rect(0, 2, w, 3), colour, clip=inner, alpha=strength * 0.35)
        sk.paint(sk.rect(1, 0, 2, h), colour, clip=inner, alpha=strength * 0.25)
    if bottom_line is not None:
        sk.paint(sk.rect(0, h - 1, w, h), bottom_line)
    return sk.over(ground)


def tab_plate(checked):
    if checked:
        return rounded_plate(70, 25, TAB_LINE_ON, TAB_FILL_ON, corners="tl tr", open_bottom=True)
    return rounded_plate(70, 25, TAB_LINE, TAB_FILL, corners="tl tr", bottom_line=TAB_BOTTOM)


def caption_cell(w, h, stops, glyph, shift=0, corner=None, scale_x=1.0, scale_y=1.0):
    """A caption-bar cell: vertical gradient, one slate corner pixel, white glyph.
    glyph is "dash" or "cross"; shift moves it right and down (pressed look)."""
    sk = Sketch(w, h)
    sk.paint(sk.rect(0, 0, w, h), row_gradient(h, 0, h - 1, stops))
    cx = w / 2.0 + shift
    cy = h / 2.0 + shift
    shadow = (18, 70, 120)
    if glyph == "dash":
        half = round(5 * scale_x)
        thick = max(1, round(2 * scale_y))
        top = math.floor(cy - thick / 2.0 + 0.5)
        left = math.floor(cx - half)
        sk.paint(sk.rect(left + 1, top + 1, left + 2 * half + 1, top + thick + 1), shadow, alpha=0.25)
        sk.paint(sk.rect(left, top, left + 2 * half, top + thick), WHITE)
    else:
        ax, ay = 4.2 * scale_x, 4.2 * scale_y
        width = 1.9 * min(scale_x, scale_y) ** 0.5
        arms = [((cx - ax, cy - ay), (cx + ax, cy + ay)), ((cx - ax, cy + ay), (cx + ax, cy - ay))]
        for p, q in arms:
            sk.paint(sk.segment((p[0] + 0.8, p[1] + 0.8), (q[0] + 0.8, q[1] + 0.8), width), shadow, alpha=0.25)
        for p, q in arms:
            sk.paint(sk.segment(p, q, width), WHITE)
    pixels = sk.over(BLACK)
    if corner == "bl":
        pixels[h - 1, 0] = SLATE
    elif corner == "br":
        pixels[h - 1, w - 1] = SLATE
    return pixels


def grey_button(text, state, h=29):
    w = 96
    if state == "normal":
        pixels = rounded_plate(w, h, GREY_LINE, GREY_NORMAL)
    elif state == "hover":
        pixels = rounded_plate(w, h, GREY_LINE, GREY_HOVER)
    else:
        pixels = rounded_plate(w, h, darker(GREY_LINE, 0.08), GREY_PRESSED,
                               inner_shadow=((150, 152, 160), 0.55))
    f = font(12)
    x = int(math.floor((w - f.getlength(text)) / 2.0 + 0.5))
    caption(pixels, text, f, x, 14.5, GREY_TEXT)   # same place whatever the height
    return pixels


def blue_plate(w, h, state):
    if state == "normal":
        return rounded_plate(w, h, PLATE_LINE, PLATE_NORMAL)
    if state == "hover":
        return rounded_plate(w, h, PLATE_LINE_HOVER, PLATE_HOVER)
    return rounded_plate(w, h, PLATE_LINE_PRESSED, PLATE_PRESSED,
                         inner_shadow=((120, 150, 176), 0.45))


def icon_button(w, h, state, icon, text, colour, icon_after=False):
    """Pale-blue plate with an icon (drawn by icon(sketch, x, y)) and a caption,
    the pair centred; icon.size gives the icon's (width, height)."""
    pixels = blue_plate(w, h, state)
    f = font(12)
    iw, ih = icon.size
    gap = 4
    tw = f.getlength(text)
    left = int(math.floor((w - (iw + gap + tw)) / 2.0 + 0.5))
    if icon_after:
        text_x, icon_x = left, int(math.floor(left + tw + gap + 0.5))
    else:
        icon_x, text_x = left, left + iw + gap
    icon_y = (h - ih) // 2
    sk = Sketch(w, h)
    icon(sk, icon_x, icon_y)
    colour_layer, alpha = sk.premultiplied()
    pixels = colour_layer + pixels * (1 - alpha[..., None])
    if hasattr(icon, "after"):
        icon.after(pixels, icon_x, icon_y)
    caption(pixels, text, f, text_x, h / 2.0, colour)
    return pixels


# ---------------------------------------------------------------------------
# Emblems: gems, crown, heart, penguin and small icons
# ---------------------------------------------------------------------------


def gem_shades(base):
    return {
        "shine": lighter(base, 0.62),
        "light": lighter(base, 0.38),
        "soft": lighter(base, 0.18),
        "base": base,
        "deep": darker(base, 0.22),
        "line": darker(base, 0.55),
    }


def gem(sk, x0, y0, x1, y1, base, crown_base=None, sparkle=True):
    """A faceted gem seen from the side in box (x0, y0)-(x1, y1): a flat top, the
    widest line (girdle) about a third down, a point at the bottom."""
    w, h = x1 - x0, y1 - y0
    cx = (x0 + x1) / 2.0
    yg = math.floor(y0 + h * 0.36) + 0.5
    A, D, M = (x0 + w * 0.26, y0), (x1 - w * 0.26, y0), (cx, y0)
    L, R = (x0, yg), (x1, yg)
    E1, E2 = (x0 + w * 0.32, yg), (x1 - w * 0.32, yg)
    C = (cx, y1)
    lo = gem_shades(base)
    hi = gem_shades(crown_base) if crown_base else lo
    outline = [L, A, D, R, C]
    body = sk.polygon(outline)
    facets = [
        ([L, A, E1], hi["light"]), ([A, M, E1], hi["shine"]), ([M, E2, E1], hi["soft"]),
        ([M, D, E2], hi["light"]), ([D, R, E2], hi["base"]),
        ([L, E1, C], lo["base"]), ([E1, E2, C], lo["soft"]), ([E2, R, C], lo["deep"]),
    ]
    for pts, colour in facets:
        sk.paint(sk.polygon(pts), colour, clip=body)
    line = hi["line"] if crown_base else lo["line"]
    sk.paint(sk.outline(outline, 1.0), lo["line"])
    sk.paint(sk.outline([A, D, R, L], 1.0), line, clip=sk.Y < yg + 0.5)
    if sparkle and w >= 12:
        sx, sy = x0 + w * 0.33, y0 + h * 0.2
        r = max(1.2, w * 0.09)
        sk.paint(star(sk, sx, sy, r, r * 0.3), WHITE, clip=body)
    return body


def star(sk, cx, cy, r, waist):
    """Four-pointed sparkle."""
    pts = []
    for k in range(8):
        a = math.pi / 4 * k - math.pi / 2
        rr = r if k % 2 == 0 else waist
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return sk.polygon(pts)


def crown(sk, x0, y0, x1, y1):
    """A small three-pointed gold crown."""
    w = x1 - x0
    pts = [(x0, y1), (x0, y0 + 0.8), (x0 + w * 0.27, y0 + (y1 - y0) * 0.55), (x0 + w / 2.0, y0 - 0.2),
           (x1 - w * 0.27, y0 + (y1 - y0) * 0.55), (x1, y0 + 0.8), (x1, y1)]
    sk.paint(sk.polygon(pts), lambda X, Y: np.dstack([np.full(X.shape, 255.0),
                                                      225 - 60 * (Y - y0) / (y1 - y0),
                                                      np.full(X.shape, 40.0)]))
    sk.paint(sk.outline(pts, 1.0), (150, 88, 0))
    sk.paint(sk.ellipse(x0 + w / 2.0, y1 - 1.3, 0.9), (220, 30, 40))


def heart_points(cx, cy, size, n=72):
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32.0, cy - y * size / 32.0))
    return pts


def heart_gem(sk, cx, cy, size, base=GEM_RED):
    """A heart cut like a gem: facets fanning out from a white centre."""
    s = gem_shades(base)
    outline = heart_points(cx, cy, size)
    body = sk.polygon(outline)
    sk.paint(body, s["base"])
    cy0 = cy - size * 0.06
    shades = [s["shine"], s["light"], s["soft"], s["base"], s["deep"], s["base"], s["soft"], s["light"]]
    for k in range(8):
        a0 = math.pi / 4 * k - math.pi / 2 - math.pi / 8 - 0.35
        a1 = a0 + math.pi / 4
        big = size * 2
        tri = [(cx, cy0), (cx + big * math.cos(a0), cy0 + big * math.sin(a0)),
               (cx + big * math.cos(a1), cy0 + big * math.sin(a1))]
        sk.paint(sk.polygon(tri), shades[k], clip=body)
    r = size * 0.2
    centre = [(cx, cy0 - r * 0.9), (cx + r * 1.1, cy0), (cx, cy0 + r * 1.0), (cx - r * 1.1, cy0)]
    sk.paint(sk.polygon(centre), WHITE, clip=body)
    sk.paint(sk.outline(outline, 1.0), s["line"])


def penguin(sk, x, y, w, h, cap=True):
    """A round little penguin standing in box (x, y, w, h), with a red cap."""
    def at(u, v):
        return x + u * w, y + v * h
    ink = (28, 30, 38)
    orange = (250, 160, 20)
    red = (226, 30, 36)
    for u in (0.28, 0.72):                                   # feet
        fx, fy = at(u, 0.93)
        sk.paint(sk.ellipse(fx, fy, w * 0.22, h * 0.07), orange)
    bx, by = at(0.5, 0.64)                                    # body and head
    sk.paint(sk.ellipse(bx, by, w * 0.47, h * 0.32), ink)
    hx, hy = at(0.5, 0.38)
    sk.paint(sk.ellipse(hx, hy, w * 0.43, h * 0.28), ink)
    sk.paint(sk.ellipse(bx, by + h * 0.05, w * 0.33, h * 0.24), WHITE)   # belly
    for u in (0.35, 0.65):                                   # eyes
        ex, ey = at(u, 0.37)
        sk.paint(sk.ellipse(ex, ey, w * 0.14, h * 0.1), WHITE)
        sk.paint(sk.ellipse(ex + w * 0.03, ey + h * 0.01, w * 0.075, h * 0.065), ink)
    kx, ky = at(0.5, 0.5)                                     # beak
    sk.paint(sk.ellipse(kx, ky, w * 0.22, h * 0.055), orange)
    if cap:
        capx, capy = at(0.5, 0.19)
        sk.paint(sk.ellipse(capx, capy, w * 0.34, h * 0.15), red, clip=sk.Y < capy)
        sk.paint(sk.rrect(x + w * 0.1, capy - h * 0.01, x + w * 0.9, capy + h * 0.06, h * 0.03), WHITE)
        tx, ty = at(0.5, 0.04)
        sk.paint(sk.ellipse(tx, ty, w * 0.1, h * 0.05), WHITE)


def vip_tag(sk, x0, y0, x1, y1):
    """Red rounded tag; the letters are set afterwards in pixel letters."""
    sk.paint(sk.rrect(x0, y0, x1, y1, 2), (150, 10, 18))
    inner = sk.rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 1)
    sk.paint(inner, row_gradient(sk.h, y0 + 1, y1 - 2, [(0.0, (250, 86, 80)), (0.5, (222, 28, 34)),
                                                         (1.0, (196, 16, 24))]))


def magnifier(sk, x, y):
    ring = (36, 106, 196)
    sk.paint(sk.segment((x + 10.2, y + 10.2), (x + 14.3, y + 14.3), 3.2), (24, 66, 140))
    sk.paint(sk.segment((x + 10.6, y + 10.6), (x + 14.0, y + 14.0), 1.2), (90, 140, 210))
    sk.paint(sk.ellipse(x + 6.5, y + 6.5, 5.6), ring)
    sk.paint(sk.ellipse(x + 6.5, y + 6.5, 4.0),
             row_gradient(sk.h, y + 2, y + 10, [(0.0, (236, 247, 255)), (1.0, (160, 208, 246))]))
    sk.paint(sk.ellipse(x + 5.2, y + 5.0, 1.6, 1.2), WHITE)


magnifier.size = (16, 16)


def floppy(sk, x, y):
    sk.paint(sk.rrect(x + 1, y + 1, x + 15, y + 15, 1.5), (24, 72, 150))
    sk.paint(sk.rrect(x + 2, y + 2, x + 14, y + 14, 0.8),
             row_gradient(sk.h, y + 2, y + 13, [(0.0, (70, 146, 230)), (1.0, (34, 104, 200))]))
    sk.paint(sk.rect(x + 4, y + 2, x + 12, y + 6), (222, 230, 238))
    sk.paint(sk.rect(x + 9, y + 3, x + 11, y + 5), (50, 80, 120))
    sk.paint(sk.rect(x + 4, y + 8, x + 12, y + 14), WHITE)
    sk.paint(sk.rect(x + 5, y + 10, x + 11, y + 11), (150, 190, 230))
    sk.paint(sk.rect(x + 5, y + 12, x + 11, y + 13), (150, 190, 230))


floppy.size = (16, 16)


def picture_icon(sk, x, y):
    sk.paint(sk.rect(x, y + 1, x + 16, y + 14), (92, 124, 164))
    sk.paint(sk.rect(x + 1, y + 2, x + 15, y + 13), WHITE)
    sky = sk.rect(x + 2, y + 3, x + 14, y + 12)
    sk.paint(sky, row_gradient(sk.h, y + 3, y + 11, [(0.0, (118, 190, 244)), (1.0, (206, 234, 253))]))
    sk.paint(sk.ellipse(x + 10.5, y + 5.8, 1.7), (255, 196, 36), clip=sky)
    sk.paint(sk.polygon([(x + 2, y + 12), (x + 2, y + 9.5), (x + 5.5, y + 6.2), (x + 9.5, y + 10.5),
                         (x + 11.5, y + 8.6), (x + 14, y + 11), (x + 14, y + 12)]), (62, 160, 70), clip=sky)
    sk.paint(sk.polygon([(x + 2, y + 12), (x + 5.5, y + 9.4), (x + 9, y + 12)]), (40, 126, 52), clip=sky)


picture_icon.size = (16, 15)


def arrow(direction):
    def draw(sk, x, y):
        if direction == "left":
            pts = [(x + 0.5, y + 6.5), (x + 6.5, y + 0.5), (x + 6.5, y + 3.5), (x + 13.5, y + 3.5),
                   (x + 13.5, y + 9.5), (x + 6.5, y + 9.5), (x + 6.5, y + 12.5)]
        else:
            pts = [(x + 13.5, y + 6.5), (x + 7.5, y + 0.5), (x + 7.5, y + 3.5), (x + 0.5, y + 3.5),
                   (x + 0.5, y + 9.5), (x + 7.5, y + 9.5), (x + 7.5, y + 12.5)]
        sk.paint(sk.polygon(pts), row_gradient(sk.h, y + 1, y + 12, [(0.0, (176, 222, 252)), (1.0, (84, 164, 232))]))
        sk.paint(sk.outline(pts, 1.0), (46, 118, 192))
    draw.size = (14, 13)
    return draw


def gem_icon(base, crown_base=None, with_crown=False):
    def draw(sk, x, y):
        if with_crown:
            crown(sk, x + 4.5, y + 0.5, x + 11.5, y + 5.5)
            gem(sk, x + 0.5, y + 5.5, x + 15.5, y + 16.0, base)
        else:
            gem(sk, x + 0.5, y + 2.5, x + 15.5, y + 15.5, base, crown_base)
    draw.size = (16, 16)
    return draw


def heart_icon(sk, x, y):
    heart_gem(sk, x + 8, y + 8, 16.5)


heart_icon.size = (16, 16)


def vip_icon(sk, x, y):
    penguin(sk, x, y, 11, 16)
    vip_tag(sk, x + 11, y + 4, x + 29, y + 13)


def vip_icon_letters(pixels, x, y):
    pixel_text(pixels, "VIP7", SMALL_LETTERS, x + 13, y + 6, WHITE)


vip_icon.size = (29, 16)
vip_icon.after = vip_icon_letters


def glyph_icon(ch, colour, boxed=False):
    """A bold CJK glyph as icon, optionally inside a red-edged square."""
    def draw(sk, x, y):
        if boxed:
            sk.paint(sk.rect(x, y, x + 16, y + 16), colour)
            sk.paint(sk.rect(x + 1, y + 1, x + 15, y + 15), (255, 250, 246))

    def after(pixels, x, y):
        if boxed:
            centred_glyph(pixels, ch, font(12, bold=True), (x + 1, y + 1, x + 15, y + 15), colour)
        else:
            centred_glyph(pixels, ch, font(16, bold=True), (x, y, x + 16, y + 16), colour)
    draw.size = (16, 16)
    draw.after = after
    return draw


# ---------------------------------------------------------------------------
# Badges: emblems on the key grey, hard-edged
# ---------------------------------------------------------------------------


def finish_badge(pixels, inside):
    """No emblem pixel may be exactly the key colour."""
    same = np.all(np.floor(pixels + 0.5) == KEY_GREY, axis=2) & inside
    pixels[same] = (128, 128, 130)
    return pixels


def gem_badge(w, h, base, digit=None, crown_base=None, with_crown=False):
    sk = Sketch(w, h)
    right = w - 1.5 if digit else w - 0.5
    if with_crown:
        crown(sk, right / 2.0 - 3.5, 0.5, right / 2.0 + 3.5, 4.5)
        gem(sk, 0.5, 4.5, right, h - 0.3, base)
    else:
        gem(sk, 0.5, 1.5, right, h - 0.3, base, crown_base)
    pixels, inside = sk.keyed()
    if digit:
        pixel_text(pixels, digit, SMALL_LETTERS, w - 4, h - 6, WHITE, halo=darker(base, 0.6))
        inside |= ~np.all(pixels == KEY_GREY, axis=2)
    return finish_badge(pixels, inside)


def badge_year():
    w, h = 96, 17
    pixels = solid(w, h, KEY_GREY)
    tiles = [((255, 255, 255), (220, 30, 36)), ((238, 176, 20), WHITE), ((48, 164, 58), WHITE),
             ((36, 116, 220), WHITE), ((236, 86, 36), WHITE)]
    f = font(12, bold=True)
    for k, (paper, ink) in enumerate(tiles):
        x = k * 20
        edge = (220, 30, 36) if paper == (255, 255, 255) else darker(paper, 0.3)
        pixels[0:16, x:x + 16] = edge
        for row in range(1, 15):
            pixels[row, x + 1:x + 15] = mix(lighter(paper, 0.25), paper, (row - 1) / 13.0)
        pixels[16, x + 1:x + 15] = darker(edge, 0.35)      # a one-row drop shadow
        centred_glyph(pixels, "年", f, (x + 1, 1, x + 15, 15), ink)
    inside = ~np.all(pixels == KEY_GREY, axis=2)
    return finish_badge(pixels, inside)


def badge_book():
    """Golden 书 with a hard brown rim, so that its edge never blends into the grey."""
    w, h = 17, 17
    pixels = solid(w, h, KEY_GREY)
    f = font(16, bold=True)
    l, t, r, b = f.getbbox("书")
    ink = text_mask(w, h, "书", f, int(math.floor((w - (l + r)) / 2.0 + 0.5)),
                    int(math.floor((h - (t + b)) / 2.0 + 0.5)))
    gold = row_gradient(h, 0, h - 1, [(0.0, (255, 226, 96)), (1.0, (226, 140, 10))])[:, None, :]
    solid_ink = Image.fromarray((ink > 0.2).astype(np.uint8) * 255, "L")
    rim = np.asarray(solid_ink.filter(ImageFilter.MaxFilter(3))) > 0
    pixels[rim] = (128, 70, 8)
    pixels[:] = np.where(rim[..., None], pixels * (1 - ink[..., None]) + gold * ink[..., None], pixels)
    return finish_badge(pixels, rim)


def badge_vip():
    w, h = 41, 18
    sk = Sketch(w, h)
    penguin(sk, 0.2, 0.2, 13.6, 17.6)
    vip_tag(sk, 14, 3, 41, 15)
    pixels, inside = sk.keyed()
    tw = pixel_text_width("VIP7", LARGE_LETTERS)
    pixel_text(pixels, "VIP7", LARGE_LETTERS, 14 + (27 - tw) // 2, 5, WHITE)
    return finish_badge(pixels, inside)


def badge_couple():
    sk = Sketch(18, 15)
    heart_gem(sk, 9, 7.8, 18.6)
    pixels, inside = sk.keyed()
    return finish_badge(pixels, inside)


# ---------------------------------------------------------------------------
# Window skin, application icon and portrait
# ---------------------------------------------------------------------------

SKIN_SIZE = (408, 327)
SKIN_SHOWN = (372, 550)   # the size the window stretches the skin to


def window_skin():
    w, h = SKIN_SIZE
    title_h = 54          # about a sixth
    foot_h = 25           # about a thirteenth
    rows = np.zeros((h, 3))
    rows[:title_h] = row_gradient(title_h, 0, title_h - 1,
                                  [(0.0, (58, 162, 232)), (0.45, (122, 196, 244)), (1.0, (204, 232, 251))])
    rows[title_h] = (170, 210, 238)
    rows[title_h + 1:h - foot_h] = row_gradient(h - foot_h - title_h - 1, 0, h - foot_h - title_h - 2,
                                                [(0.0, (244, 250, 255)), (1.0, (250, 253, 255))])
    rows[h - foot_h] = (178, 214, 240)
    rows[h - foot_h + 1:] = row_gradient(foot_h - 1, 0, foot_h - 2,
                                         [(0.0, (224, 240, 252)), (1.0, (198, 226, 248))])
    pixels = np.broadcast_to(rows[:, None, :], (h, w, 3)).copy()
    # soft light line just inside the frame
    pixels[1, 1:w - 1] = pixels[1, 1:w - 1] * 0.55 + 255 * 0.45
    pixels[2:h - 1, 1] = pixels[2:h - 1, 1] * 0.55 + 255 * 0.45
    pixels[2:h - 1, w - 2] = pixels[2:h - 1, w - 2] * 0.7 + 255 * 0.3
    # the two caption cells, sized so that after stretching they sit under the
    # 32 x 26 and 42 x 26 buttons
    sx, sy = w / SKIN_SHOWN[0], h / SKIN_SHOWN[1]
    cell_h = int(round(26 * sy))
    close_w = int(round(42 * sx))
    min_w = int(round(32 * sx))
    close = caption_cell(close_w, cell_h, CELL_NORMAL, "cross", scale_x=sx, scale_y=sy)
    mini = caption_cell(min_w, cell_h, CELL_NORMAL, "dash", scale_x=sx, scale_y=sy)
    close_x = w - 1 - close_w
    mini_x = close_x - 1 - min_w
    edge = (38, 120, 188)
    pixels[1:1 + cell_h, close_x:close_x + close_w] = close
    pixels[1:1 + cell_h, mini_x:mini_x + min_w] = mini
    pixels[1:2 + cell_h, mini_x - 1] = edge          # thin edges around the pair
    pixels[1:1 + cell_h, close_x - 1] = edge
    pixels[1 + cell_h, mini_x - 1:w - 1] = edge
    pixels[1 + cell_h, mini_x - 1] = SLATE           # the outer corner, rounded off
    # dark blue frame
    frame = (34, 88, 146)
    pixels[0, :] = frame
    pixels[h - 1, :] = frame
    pixels[:, 0] = frame
    pixels[:, w - 1] = frame
    return pixels


def app_icon():
    w = h = 32
    sk = Sketch(w, h)
    sk.paint(sk.rect(0, 0, w, h), lambda X, Y: np.dstack([
        np.clip(96 + 70 * np.exp(-((X - 15) ** 2 + (Y - 13) ** 2) / 180.0) - 0 * Y, 0, 255),
        np.clip(184 + 40 * np.exp(-((X - 15) ** 2 + (Y - 13) ** 2) / 180.0), 0, 255),
        np.clip(240 + 12 * np.exp(-((X - 15) ** 2 + (Y - 13) ** 2) / 180.0), 0, 255)]))
    gem(sk, 3.5, 7.5, 29.5, 29.0, GEM_RED, sparkle=False)
    sk.paint(star(sk, 5.0, 5.0, 3.6, 0.9), WHITE)
    sk.paint(sk.ellipse(5.0, 5.0, 0.9), WHITE)
    return sk.over(BLACK)


def portrait(path):
    """Eileen Collins, cropped upright around head and shoulders, 140 x 226."""
    photo = Image.open(path).convert("RGB")
    if photo.size != (512, 512):
        sys.exit("%s: expected the 512 x 512 astronaut photograph" % path)
    top, bottom = 2.0, 488.0
    width = (bottom - top) * 140.0 / 226.0
    centre = 226.0
    box = (centre - width / 2, top, centre + width / 2, bottom)
    return photo.resize((140, 226), Image.LANCZOS, box=box)


# ---------------------------------------------------------------------------
# Writers
# ---------------------------------------------------------------------------


def save_bmp(pixels, path):
    to_image(pixels).save(path, "BMP")


def save_jpeg(image, path):
    if isinstance(image, np.ndarray):
        image = to_image(image)
    image.save(path, "JPEG", quality=JPEG_QUALITY, subsampling=0, optimize=False, progressive=False)


def save_ico(pixels, path):
    """One 32 x 32 image, 24 bits, BMP inside, all-opaque AND mask."""
    rgb = np.asarray(to_image(pixels))
    h, w, _ = rgb.shape
    assert (w, h) == (32, 32)
    xor = b"".join(rgb[y, :, ::-1].tobytes() for y in range(h - 1, -1, -1))   # bottom-up BGR
    and_mask = bytes(4 * h)
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 24, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + xor + and_mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w, h, 0, 0, 1, 24, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(icondir + entry + image)


# ---------------------------------------------------------------------------
# The picture list
# ---------------------------------------------------------------------------

STATES = ("normal", "hover", "pressed")

ACTIONS = [  # file prefix, icon, caption, caption colour
    ("query", magnifier, "查询QQ秀", TEXT_BLUE),
    ("save", floppy, "保存图片", TEXT_BLUE),
    ("vip", vip_icon, "会员Lv7", TEXT_RED),
    ("yellow", gem_icon(GEM_YELLOW, with_crown=True), "黄钻Lv8", TEXT_OLIVE),
    ("red", gem_icon(GEM_RED), "红钻Lv8", TEXT_RED),
    ("green", gem_icon(GEM_GREEN), "绿钻Lv7", TEXT_GREEN),
    ("purple", gem_icon(GEM_PURPLE), "紫钻Lv8", TEXT_PURPLE),
    ("pink", gem_icon(GEM_PINK), "粉钻Lv7", TEXT_PINK),
    ("blue", gem_icon(GEM_BLUE), "蓝钻Lv9", TEXT_BLUE),
    ("king", gem_icon(GEM_GOLD, crown_base=GEM_RED), "QQ钻皇", TEXT_RED),
    ("book", glyph_icon("书", (236, 120, 0)), "QQ图书", TEXT_ORANGE),
    ("year", glyph_icon("年", (218, 30, 36), boxed=True), "所有年字", TEXT_RED),
    ("couple", heart_icon, "情侣红钻", TEXT_RED),
]

CATEGORIES = [("boys", "男生真人秀"), ("girls", "女生真人秀"), ("couples", "情侣真人秀")]


def all_pictures(astronaut):
    """Yields (file name, kind, picture) in a fixed order."""
    yield "skin.jpg", "jpeg", window_skin()
    yield "diamond.ico", "ico", app_icon()
    yield "plate_normal.bmp", "bmp", tab_plate(False)
    yield "plate_checked.bmp", "bmp", tab_plate(True)
    for state, stops, shift in (("normal", CELL_NORMAL, 0), ("hover", CELL_HOVER, 0), ("pressed", CELL_PRESSED, 1)):
        yield "minimise_%s.bmp" % state, "bmp", caption_cell(32, 26, stops, "dash", shift, corner="bl")
    for state, stops, shift in (("normal", CELL_NORMAL, 0), ("hover", CLOSE_HOVER, 0), ("pressed", CLOSE_PRESSED, 1)):
        yield "close_%s.bmp" % state, "bmp", caption_cell(42, 26, stops, "cross", shift, corner="br")
    for name, text in CATEGORIES:
        for state in STATES:
            tall = name == "couples" and state == "pressed"
            yield "%s_%s.bmp" % (name, state), "bmp", grey_button(text, state, 30 if tall else 29)
    for state in STATES:
        yield "prev_%s.bmp" % state, "bmp", icon_button(92, 28, state, arrow("left"), "上一页", TEXT_BLUE)
    for state in STATES:
        yield "next_%s.bmp" % state, "bmp", icon_button(92, 28, state, arrow("right"), "下一页", TEXT_BLUE,
                                                        icon_after=True)
    for prefix, icon, text, colour in ACTIONS:
        for state in STATES:
            yield "%s_%s.bmp" % (prefix, state), "bmp", icon_button(92, 28, state, icon, text, colour)
    for state in STATES:
        yield "upload_%s.jpg" % state, "jpeg", icon_button(90, 26, state, picture_icon, "上传图片", TEXT_BLUE)
    yield "badge_year.bmp", "bmp", badge_year()
    yield "badge_book.bmp", "bmp", badge_book()
    yield "badge_vip.bmp", "bmp", badge_vip()
    yield "badge_king.bmp", "bmp", gem_badge(18, 16, GEM_GOLD, crown_base=GEM_RED)
    yield "badge_blue.bmp", "bmp", gem_badge(18, 16, GEM_BLUE, "9")
    yield "badge_pink.bmp", "bmp", gem_badge(18, 16, GEM_PINK, "7")
    yield "badge_purple.bmp", "bmp", gem_badge(17, 15, GEM_PURPLE, "8")
    yield "badge_green.bmp", "bmp", gem_badge(18, 16, GEM_GREEN, "7")
    yield "badge_red.bmp", "bmp", gem_badge(17, 16, GEM_RED, "8")
    yield "badge_yellow.bmp", "bmp", gem_badge(18, 16, GEM_YELLOW, "8", with_crown=True)
    yield "badge_couple.bmp", "bmp", badge_couple()
    yield "portrait.jpg", "jpeg", portrait(astronaut)


def write_sheets(written, out_dir, directory):
    """Contact sheets at 4x (the skin also as the window shows it)."""
    os.makedirs(directory, exist_ok=True)
    small = [(n, Image.open(p).convert("RGB")) for n, p in written
             if n not in ("skin.jpg", "portrait.jpg")]
    zoom, pad, width = 4, 12, 1500
    x = y = pad
    row_h = 0
    placed = []
    for name, im in small:
        w, h = im.width * zoom, im.height * zoom
        if x + w > width:
            x, y = pad, y + row_h + 14 + pad
            row_h = 0
        placed.append((name, im, x, y))
        x += w + pad
        row_h = max(row_h, h)
    sheet = Image.new("RGB", (width, y + row_h + 14 + pad), BODY)
    draw = ImageDraw.Draw(sheet)
    for name, im, x, y in placed:
        sheet.paste(im.resize((im.width * zoom, im.height * zoom), Image.NEAREST), (x, y))
        draw.text((x, y + im.height * zoom + 1), name, fill=(60, 60, 60))
    sheet.save(os.path.join(directory, "sheet_buttons.png"))
    skin = Image.open(os.path.join(out_dir, "skin.jpg"))
    shown = skin.resize(SKIN_SHOWN, Image.BILINEAR)
    face = Image.open(os.path.join(out_dir, "portrait.jpg"))
    both = Image.new("RGB", (skin.width * 2 + shown.width + face.width * 2 + 40, max(skin.height * 2, shown.height)), WHITE)
    both.paste(skin.resize((skin.width * 2, skin.height * 2), Image.NEAREST), (0, 0))
    both.paste(shown, (skin.width * 2 + 20, 0))
    both.paste(face.resize((280, 452), Image.NEAREST), (skin.width * 2 + shown.width + 40, 0))
    both.save(os.path.join(directory, "sheet_skin.png"))


def find_astronaut(given):
    if given:
        return given
    for place in ASTRONAUT_PLACES:
        if os.path.exists(place):
            return place
    sys.exit("astronaut.png not found; see the header of %s for how to get it, "
             "then pass --astronaut PATH" % os.path.basename(__file__))


def main():
    parser = argparse.ArgumentParser(description="Draw the main window's pictures.")
    parser.add_argument("--astronaut", help="path to scikit-image's astronaut.png")
    parser.add_argument("--out", default=OUT_DIR, help="output folder (default ui/layout/pictures)")
    parser.add_argument("--sheet", help="also write 4x contact sheets into this folder")
    args = parser.parse_args()
    astronaut = find_astronaut(args.astronaut)
    out_dir = os.path.normpath(args.out)
    os.makedirs(out_dir, exist_ok=True)
    written = []
    for name, kind, picture in all_pictures(astronaut):
        path = os.path.join(out_dir, name)
        if kind == "bmp":
            save_bmp(picture, path)
        elif kind == "jpeg":
            save_jpeg(picture, path)
        else:
            save_ico(picture, path)
        written.append((name, path))
    print("wrote %d pictures to %s" % (len(written), out_dir))
    if args.sheet:
        write_sheets(written, out_dir, args.sheet)
        print("contact sheets in %s" % args.sheet)


if __name__ == "__main__":
    main()
