#!/usr/bin/env python3
"""Draws the Volterna application icon and writes volterna.png and volterna.ico.

The picture below is the source of the icon: a 32 x 32 resistor with the bands
red, violet, yellow and silver (270 kOhm, 10 %) on a light blue body, drawn in
the standard 16-colour VGA palette. Edit the picture, run

    python3 resources/genera_icona.py

and commit the three files it rewrites next to itself. Only the Python standard
library is used; the build itself never runs this script.

volterna.png is a 4-bit indexed PNG (window icon and hicolor icon); its
transparent pixels use the one palette entry the picture does not need.
volterna.ico holds one 32 x 32, 4 bits-per-pixel image with an AND mask, the
classic 16-colour Windows icon. volterna_pixel.h holds the same picture for
the program to build at start-up without decoding a file: one palette index a
pixel, top row first, and the palette as Qt reads it from the PNG.
"""

import pathlib
import struct
import sys
import zlib

# The standard 16-colour VGA palette in Windows order, the palette of every
# 16-colour bitmap and icon; the help picture uses it too.
VGA = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 maroon
    (0x00, 0x80, 0x00),  # 2 green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0x80, 0x80, 0x80),  # 7 grey
    (0xC0, 0xC0, 0xC0),  # 8 silver
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 fuchsia
    (0x00, 0xFF, 0xFF),  # 14 aqua
    (0xFF, 0xFF, 0xFF),  # 15 white
]

# Palette entry that stands for "transparent" in the PNG. The picture must not
# use it as a colour.
TRANSPARENT_INDEX = 10

# Picture characters -> VGA palette index ('.' is transparent).
KEY = {
    "K": 0,   # outline
    "c": 6,   # body, shaded
    "C": 14,  # body
    "W": 15,  # highlight
    "R": 9,   # red band
    "r": 1,   # red band, shaded
    "M": 13,  # violet band, highlight
    "m": 5,   # violet band
    "Y": 11,  # yellow band
    "y": 3,   # yellow band, shaded
    "g": 8,   # silver band, lead
    "d": 7,   # silver band and lead, shaded
}

PICTURE = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "........KKKK........KKKK........",
    ".......KCRRCK......KCggCK.......",
    "......KCWWWWKKKKKKKKWWWWCK......",
    ".....KCCCRRCCmmCYYCCCggCCCK.....",
    ".....KCCCRRCWMMWWWWWCggCCCK.....",
    ".....KCCCRRCCmmCYYCCCggCCCK.....",
    ".....KCCCRRCCmmCYYCCCggCCCK.....",
    ".....KCCCRRCCmmCYYCCCggCCCK.....",
    "ggggggCCCRRCCmmCYYCCCggCCCgggggg",
    "ddddddCCCRRCCmmCYYCCCggCCCdddddd",
    ".....KCCCRRCCmmCYYCCCggCCCK.....",
    ".....KCCCRRCCmmCYYCCCggCCCK.....",
    ".....KcCCRRCcmmcyyccCggCCcK.....",
    ".....KccCRRCcmmcyyccCggCccK.....",
    ".....KcccrrccmmcyycccddcccK.....",
    "......KccrrcKKKKKKKKcddccK......",
    ".......KcrrcK......KcddcK.......",
    "........KKKK........KKKK........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

SIZE = 32


def pixels():
    """Returns the picture as rows of palette indices; None is transparent."""
    if len(PICTURE) != SIZE or any(len(row) != SIZE for row in PICTURE):
        sys.exit("genera_icona.py: the picture must be 32 x 32 characters")
    rows = []
    for row in PICTURE:
        out = []
        for ch in row:
            if ch == ".":
                out.append(None)
            elif ch in KEY:
                out.append(KEY[ch])
            else:
                sys.exit(f"genera_icona.py: unknown picture character {ch!r}")
        rows.append(out)
    if any(p == TRANSPARENT_INDEX for row in rows for p in row):
        sys.exit("genera_icona.py: the transparent palette entry is used as a colour")
    return rows


def pack_nibbles(indices):
    """Packs 4-bit indices two to a byte, the left pixel in the high nibble."""
    out = bytearray()
    for i in range(0, len(indices), 2):
        out.append((indices[i] << 4) | indices[i + 1])
    return bytes(out)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def make_png(rows):
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4-bit, indexed
    plte = b"".join(bytes(rgb) for rgb in VGA)
    # Alpha for entries 0..TRANSPARENT_INDEX; later entries stay opaque.
    trns = bytes(0 if i == TRANSPARENT_INDEX else 255 for i in range(TRANSPARENT_INDEX + 1))
    raw = b"".join(
        b"\x00" + pack_nibbles([TRANSPARENT_INDEX if p is None else p for p in row])
        for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", ihdr)
            + png_chunk(b"PLTE", plte)
            + png_chunk(b"tRNS", trns)
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def make_ico(rows):
    # Colour bitmap (XOR), bottom row first; transparent pixels are black.
    xor = b"".join(pack_nibbles([0 if p is None else p for p in row])
                   for row in reversed(rows))
    # Transparency mask (AND), one bit per pixel, rows padded to 32 bits.
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for p in row:
            bits = (bits << 1) | (1 if p is None else 0)
        mask += struct.pack(">I", bits)
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in VGA)
    image_size = len(xor) + len(mask)
    header = struct.pack("<IiiHHIIiiII",
                         40, SIZE, 2 * SIZE,  # height counts both bitmaps
                         1, 4, 0, image_size, 0, 0, 16, 0)
    image = header + palette + xor + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return icondir + entry + image


def make_header(rows):
    palette = ", ".join(
        f"0x{(0 if i == TRANSPARENT_INDEX else 0xFF) << 24 | r << 16 | g << 8 | b:08x}u"
        for i, (r, g, b) in enumerate(VGA))
    lines = ",\n    ".join(
        ", ".join(str(TRANSPARENT_INDEX if p is None else p) for p in row) for row in rows)
    return ("// Written by resources/genera_icona.py with volterna.png, whose picture it\n"
            "// is: one palette index a pixel, top row first. Run the script; do not edit.\n"
            "#pragma once\n\n"
            "namespace volterna::pixel {\n\n"
            f"inline constexpr int kIconaLato = {SIZE};\n"
            f"inline constexpr unsigned int kIconaTavolozza[16] = {{{palette}}};\n"
            f"inline constexpr unsigned char kIcona[{SIZE} * {SIZE}] = {{\n    {lines}}};\n\n"
            "}  // namespace volterna::pixel\n")


def main():
    here = pathlib.Path(__file__).resolve().parent
    rows = pixels()
    (here / "volterna.png").write_bytes(make_png(rows))
    (here / "volterna.ico").write_bytes(make_ico(rows))
    (here / "volterna_pixel.h").write_text(make_header(rows))


if __name__ == "__main__":
    main()
