#!/usr/bin/python3
"""Draws Morvanta's application icon (desktop/icons/hicolor/).

The icon is the program's emblem: a red faceted gem on a sky-blue rounded
square, with a white sparkle at its upper left.  It is written twice as SVG:
the full drawing, which is the scalable icon and the source of the 32 to 256
pixel PNGs, and a simpler drawing on a 16 x 16 grid whose edges fall on whole
pixels, so that the 16 pixel icon stays sharp instead of a blur of facets.

Needs (Debian):  apt-get install librsvg2-bin      (for rsvg-convert)
Run from the top of the checkout:  python3 tools/make_icon.py
Output is deterministic: re-running rewrites the same bytes.
"""

import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.normpath(os.path.join(HERE, "..", "desktop", "icons", "hicolor"))
APP_ID = "cn.morvanta.Morvanta"
PNG_SIZES = (16, 32, 48, 64, 128, 256)

# Reds of the facets, lightest to darkest, and the gem's outline.
RED = ["#ff9c9c", "#f25a5a", "#dc2330", "#b5121f", "#8c0a18"]
RED_EDGE = "#6e0614"
SKY_TOP, SKY_BOTTOM, SKY_EDGE = "#8fd2fb", "#2f8fdc", "#1f6fb4"


def polygon(points, fill):
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%g,%g" % p for p in points), fill)


def ground(size, radius, inset):
    return ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#sky)" stroke="%s" stroke-width="%g"/>'
            % (SKY_TOP, SKY_BOTTOM, inset, inset, size - 2 * inset, size - 2 * inset, radius, SKY_EDGE, inset * 2))


def full_icon():
    """128-unit drawing: a brilliant cut seen from the side, five crown and four pavilion facets."""
    t1, tm, t2 = (42, 32), (64, 32), (86, 32)
    g = [(14, 56), (39, 56), (64, 56), (89, 56), (114, 56)]
    point = (64, 112)
    facets = [
        ([g[0], t1, g[1]], RED[1]),
        ([t1, g[2], g[1]], RED[0]),
        ([t1, t2, g[2]], RED[0]),
        ([t2, g[3], g[2]], RED[1]),
        ([t2, g[4], g[3]], RED[2]),
        ([g[0], g[1], point], RED[2]),
        ([g[1], g[2], point], RED[1]),
        ([g[2], g[3], point], RED[3]),
        ([g[3], g[4], point], RED[4]),
    ]
    outline = [g[0], t1, tm, t2, g[4], point]
    sparkle = "M26 10 L29.5 22.5 L42 26 L29.5 29.5 L26 42 L22.5 29.5 L10 26 L22.5 22.5 Z"
    body = [ground(128, 26, 2)]
    body += [polygon(p, c) for p, c in facets]
    body.append('<polygon points="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                % (" ".join("%g,%g" % p for p in outline), RED_EDGE))
    body.append('<path d="%s" fill="#ffffff"/>' % sparkle)
    return svg(128, body)


def small_icon():
    """16-unit drawing on whole pixels: table, two pavilion halves and a one-pixel sparkle."""
    body = [ground(16, 3.5, 0.5)]
    body.append(polygon([(1, 7), (5, 3), (11, 3), (15, 7)], RED[1]))
    body.append(polygon([(1, 7), (8, 7), (8, 15)], RED[2]))
    body.append(polygon([(8, 7), (15, 7), (8, 15)], RED[4]))
    body.append('<rect x="2" y="1" width="1" height="3" fill="#ffffff"/>'
                '<rect x="1" y="2" width="3" height="1" fill="#ffffff"/>')
    return svg(16, body)


def svg(size, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  %s\n</svg>\n'
            % (size, size, size, size, "\n  ".join(body)))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    scalable = os.path.join(ICONS, "scalable", "apps", APP_ID + ".svg")
    write(scalable, full_icon())
    with tempfile.TemporaryDirectory() as scratch:
        small = os.path.join(scratch, "icon-16.svg")
        write(small, small_icon())
        for size in PNG_SIZES:
            png = os.path.join(ICONS, "%dx%d" % (size, size), "apps", APP_ID + ".png")
            os.makedirs(os.path.dirname(png), exist_ok=True)
            source = small if size == 16 else scalable
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, source], check=True)
    print("wrote %s and %d PNGs" % (scalable, len(PNG_SIZES)))


if __name__ == "__main__":
    main()
