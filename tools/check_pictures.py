#!/usr/bin/python3
"""Checks the pictures in ui/layout/pictures/ against what the window expects.

    /usr/bin/python3 tools/check_pictures.py [PICTURE_DIR]

For every file: the exact format (uncompressed bottom-up 24-bit BMP, baseline
three-component JPEG at quality about 92, a one-image 24-bit ICO with a BMP inside)
and the exact size, read from the bytes themselves; for the badges: a ground of
exactly the key grey, no lone key-grey pixel inside an emblem, and no emblem
pixel next to the ground blending towards the grey.  Also checks that the
folder holds exactly the expected files and that resources.gresource.xml lists
each of them.  Prints every problem found and exits 1 if there was any.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = os.path.normpath(os.path.join(HERE, "..", "ui", "layout"))
KEY_GREY = (128, 128, 128)

STATES = ("normal", "hover", "pressed")
ACTION_PREFIXES = ("prev", "next", "query", "save", "vip", "yellow", "red", "green", "purple",
                   "pink", "blue", "king", "book", "year", "couple")


def expected_pictures():
    """name -> (format, width, height)"""
    e = {
        "skin.jpg": ("jpeg", 408, 327),
        "diamond.ico": ("ico", 32, 32),
        "plate_normal.bmp": ("bmp", 70, 25),
        "plate_checked.bmp": ("bmp", 70, 25),
        "upload_normal.jpg": ("jpeg", 90, 26),
        "upload_hover.jpg": ("jpeg", 90, 26),
        "upload_pressed.jpg": ("jpeg", 90, 26),
        "portrait.jpg": ("jpeg", 140, 226),
        "badge_year.bmp": ("bmp", 96, 17),
        "badge_book.bmp": ("bmp", 17, 17),
        "badge_vip.bmp": ("bmp", 41, 18),
        "badge_king.bmp": ("bmp", 18, 16),
        "badge_blue.bmp": ("bmp", 18, 16),
        "badge_pink.bmp": ("bmp", 18, 16),
        "badge_purple.bmp": ("bmp", 17, 15),
        "badge_green.bmp": ("bmp", 18, 16),
        "badge_red.bmp": ("bmp", 17, 16),
        "badge_yellow.bmp": ("bmp", 18, 16),
        "badge_couple.bmp": ("bmp", 18, 15),
    }
    for s in STATES:
        e["minimise_%s.bmp" % s] = ("bmp", 32, 26)
        e["close_%s.bmp" % s] = ("bmp", 42, 26)
        for name in ("boys", "girls", "couples"):
            e["%s_%s.bmp" % (name, s)] = ("bmp", 96, 29)
        for prefix in ACTION_PREFIXES:
            e["%s_%s.bmp" % (prefix, s)] = ("bmp", 92, 28)
    e["couples_pressed.bmp"] = ("bmp", 96, 30)
    return e


class Problems:
    def __init__(self):
        self.items = []

    def check(self, ok, name, message):
        if not ok:
            self.items.append("%s: %s" % (name, message))
        return ok


# ---------------------------------------------------------------------------
# BMP
# ---------------------------------------------------------------------------


def check_bmp(data, name, w, h, p):
    if not p.check(len(data) >= 54 and data[:2] == b"BM", name, "not a BMP (no BM signature)"):
        return
    file_size, _, _, offset = struct.unpack_from("<IHHI", data, 2)
    (hdr, width, height, planes, bits, compression, image_size,
     _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    stride = (w * 3 + 3) // 4 * 4
    p.check(file_size == len(data), name, "file size field %d, file has %d bytes" % (file_size, len(data)))
    p.check(offset == 54, name, "pixel offset %d, want 54 (no palette)" % offset)
    p.check(hdr == 40, name, "info header is %d bytes, want BITMAPINFOHEADER (40)" % hdr)
    p.check((width, height) == (w, h), name, "size %dx%d, want %dx%d (positive height)" % (width, height, w, h))
    p.check(planes == 1, name, "planes %d" % planes)
    p.check(bits == 24, name, "%d bits per pixel, want 24" % bits)
    p.check(compression == 0, name, "compression %d, want 0" % compression)
    p.check(used == 0, name, "colour table of %d entries" % used)
    p.check(image_size in (0, stride * h), name, "image size field %d" % image_size)
    p.check(len(data) == 54 + stride * h, name, "%d bytes, want %d for %d-byte rows" % (len(data), 54 + stride * h, stride))


# ---------------------------------------------------------------------------
# JPEG
# ---------------------------------------------------------------------------

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20,
          13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59,
          52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
LUMA_BASE = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
             14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
             49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]


def luma_table(quality):
    """The luminance table libjpeg uses at a given quality, natural order."""
    scale = 5000 // quality if quality < 50 else 200 - quality * 2
    return [min(255, max(1, (b * scale + 50) // 100)) for b in LUMA_BASE]


def jpeg_segments(data):
    """(marker, payload) up to and including the first SOS."""
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            raise ValueError("lost marker sync at byte %d" % pos)
        marker = data[pos + 1]
        if marker == 0xFF:
            pos += 1
            continue
        length = struct.unpack_from(">H", data, pos + 2)[0]
        yield marker, data[pos + 4:pos + 2 + length]
        if marker == 0xDA:
            return
        pos += 2 + length


def check_jpeg(data, name, w, h, p):
    if not p.check(data[:2] == b"\xff\xd8", name, "not a JPEG (no SOI)"):
        return
    p.check(data[-2:] == b"\xff\xd9", name, "does not end with EOI")
    frames, luma = [], None
    try:
        for marker, body in jpeg_segments(data):
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                frames.append((marker, body))
            if marker == 0xDB:
                i = 0
                while i < len(body):
                    precision, table_id = body[i] >> 4, body[i] & 15
                    size = 128 if precision else 64
                    if table_id == 0 and precision == 0:
                        zz = body[i + 1:i + 1 + 64]
                        luma = [0] * 64
                        for k in range(64):
                            luma[ZIGZAG[k]] = zz[k]
                    i += 1 + size
    except (ValueError, struct.error) as err:
        p.check(False, name, str(err))
        return
    if not p.check(len(frames) == 1, name, "%d frame headers" % len(frames)):
        return
    marker, body = frames[0]
    p.check(marker == 0xC0, name, "frame type SOF%d, want baseline SOF0" % (marker - 0xC0))
    precision, height, width, components = struct.unpack_from(">BHHB", body, 0)
    p.check(precision == 8, name, "%d-bit samples" % precision)
    p.check((width, height) == (w, h), name, "size %dx%d, want %dx%d" % (width, height, w, h))
    p.check(components == 3, name, "%d components, want 3 (YCbCr)" % components)
    ids = [body[6 + 3 * k] for k in range(components)]
    p.check(ids == [1, 2, 3][:components], name, "component ids %s, want YCbCr 1,2,3" % ids)
    p.check(b"Adobe" not in data[:2000], name, "carries an Adobe marker (colour transform unclear)")
    if p.check(luma is not None, name, "no 8-bit luminance table"):
        close = [q for q in range(88, 97) if luma_table(q) == luma]
        p.check(bool(close), name, "luminance table is not that of quality about 92")


# ---------------------------------------------------------------------------
# ICO
# ---------------------------------------------------------------------------


def check_ico(data, name, w, h, p):
    xor_size, and_size = 32 * 96, 32 * 4
    want = 6 + 16 + 40 + xor_size + and_size
    if not p.check(len(data) == want, name, "%d bytes, want %d" % (len(data), want)):
        return
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    p.check((reserved, kind, count) == (0, 1, 1), name, "ICONDIR %s, want (0, 1, 1)" % ((reserved, kind, count),))
    ew, eh, colours, res, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    p.check((ew, eh) == (w, h), name, "entry size %dx%d" % (ew, eh))
    p.check((colours, res, planes, bits) == (0, 0, 1, 24), name,
            "entry colours/reserved/planes/bits %s" % ((colours, res, planes, bits),))
    p.check(size == 40 + xor_size + and_size, name, "entry says %d bytes in resource" % size)
    p.check(offset == 22, name, "entry offset %d, want 22" % offset)
    hdr, bw, bh, bplanes, bbits, compression = struct.unpack_from("<IiiHHI", data, 22)
    p.check((hdr, bw, bh, bplanes, bbits, compression) == (40, 32, 64, 1, 24, 0), name,
            "image header %s, want (40, 32, 64, 1, 24, 0)" % ((hdr, bw, bh, bplanes, bbits, compression),))
    p.check(data[-and_size:] == bytes(and_size), name, "AND mask marks transparent pixels")


# ---------------------------------------------------------------------------
# Pixels
# ---------------------------------------------------------------------------


def check_badge(rgb, name, p):
    key = np.all(rgb == KEY_GREY, axis=2)
    h, w = key.shape
    border = np.concatenate([key[0], key[-1], key[:, 0], key[:, -1]])
    p.check(border.any(), name, "no key-grey ground on the border")
    p.check((~key).sum() >= 0.3 * w * h, name, "the emblem covers only %d pixels" % (~key).sum())
    # an emblem pixel that happens to be the key colour shows up as a lone
    # key-grey pixel with emblem on all four sides (real gaps, such as the
    # counters of a glyph, are larger than one pixel)
    pad = np.pad(key, 1, constant_values=True)
    lone = key & ~pad[:-2, 1:-1] & ~pad[2:, 1:-1] & ~pad[1:-1, :-2] & ~pad[1:-1, 2:]
    p.check(not lone.any(), name, "%d lone key-grey pixels inside the emblem" % lone.sum())
    # emblem pixels touching the ground must not fade into it
    near = np.zeros_like(key)
    near[1:, :] |= key[:-1, :]
    near[:-1, :] |= key[1:, :]
    near[:, 1:] |= key[:, :-1]
    near[:, :-1] |= key[:, 1:]
    rim = near & ~key
    greyish = rim & (np.abs(rgb.astype(int) - 128).max(axis=2) <= 10)
    p.check(not greyish.any(), name, "%d edge pixels blend towards the key grey" % greyish.sum())


def check_pixels(path, name, fmt, w, h, p):
    try:
        with Image.open(path) as im:
            im.load()
            size, mode = im.size, im.mode
            rgb = np.asarray(im.convert("RGB"))
    except Exception as err:  # a file PIL cannot read is a failure, whatever the reason
        p.check(False, name, "cannot be decoded: %s" % err)
        return
    p.check(size == (w, h), name, "decodes to %dx%d" % size)
    if fmt == "ico":
        with Image.open(path) as im:
            alpha = np.asarray(im.convert("RGBA"))[..., 3]
        p.check((alpha == 255).all(), name, "has transparent pixels")
    else:
        p.check(mode == "RGB", name, "decodes as %s, want RGB" % mode)
    if name.startswith("badge_"):
        check_badge(rgb, name, p)
    elif name == "plate_normal.bmp":
        p.check((rgb[-1] == (139, 191, 227)).all(), name, "no closing bottom line")
    elif name == "plate_checked.bmp":
        inside = rgb[-1, 2:-2].astype(int)
        p.check((np.abs(inside - (193, 228, 254)).max() <= 6), name, "fill does not run to the bottom edge")


# ---------------------------------------------------------------------------
# Resource list
# ---------------------------------------------------------------------------


def check_resources(xml_path, names, p):
    label = os.path.basename(xml_path)
    try:
        root = ET.parse(xml_path).getroot()
    except (OSError, ET.ParseError) as err:
        p.check(False, label, str(err))
        return
    groups = [g for g in root.findall("gresource") if g.get("prefix") == "/morvanta"]
    if not p.check(len(groups) == 1, label, "want one <gresource prefix=\"/morvanta\">"):
        return
    listed = [f.text for f in groups[0].findall("file")]
    p.check("fonts.conf" in listed, label, "fonts.conf is no longer listed")
    unlisted = sorted(n for n in names if "pictures/" + n not in listed)
    p.check(not unlisted, label, "%d pictures not listed: %s" % (len(unlisted), " ".join(unlisted)))
    twice = sorted(set(f for f in listed if listed.count(f) > 1))
    p.check(not twice, label, "listed more than once: %s" % " ".join(twice))
    extra = [f for f in listed if f.startswith("pictures/") and f[len("pictures/"):] not in names]
    p.check(not extra, label, "lists unknown pictures %s" % extra)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(LAYOUT, "pictures")
    expected = expected_pictures()
    p = Problems()
    present = set(os.listdir(folder)) if os.path.isdir(folder) else set()
    for n in sorted(set(expected) - present):
        p.check(False, n, "missing")
    for n in sorted(present - set(expected) - {"NOTICE.md"}):
        p.check(False, n, "not a picture the window uses")
    p.check("NOTICE.md" in present, "NOTICE.md", "missing")
    for name in sorted(set(expected) & present):
        fmt, w, h = expected[name]
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            data = f.read()
        before = len(p.items)
        {"bmp": check_bmp, "jpeg": check_jpeg, "ico": check_ico}[fmt](data, name, w, h, p)
        if len(p.items) == before:
            check_pixels(path, name, fmt, w, h, p)
    check_resources(os.path.join(os.path.dirname(os.path.normpath(folder)), "resources.gresource.xml"),
                    set(expected), p)
    for item in p.items:
        print("FAIL " + item)
    print("%d pictures checked, %d problems" % (len(expected), len(p.items)))
    return 1 if p.items else 0


if __name__ == "__main__":
    sys.exit(main())
