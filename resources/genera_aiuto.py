#!/usr/bin/env python3
"""Writes aiuto.bmp, the 16 x 16 help picture of the main window.

The picture is a yellow question mark with olive shading and a black outline
on a silver ground, stored as an uncompressed 4-bit BMP with the standard
16-colour palette, and in aiuto_pixel.h as the program builds it at start-up
without decoding a file (one palette index a pixel, top row first). Run it
once after changing the pixels below and commit the resulting aiuto.bmp and
aiuto_pixel.h (the build machines have no Python).
"""
import pathlib
import struct

# Standard 16-colour palette, in palette order, as (red, green, blue).
TAVOLOZZA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0x80, 0x80, 0x80),
    (0xC0, 0xC0, 0xC0), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# "." silver (8), "#" black (0), "Y" yellow (11), "o" olive (3); top row first.
PIXEL = [
    "................",
    ".....######.....",
    "....#YYYYYo#....",
    "...#YYo##YYo#...",
    "...#Yo#..#Yo#...",
    "...#Yo#.#YYo#...",
    "....##.#YYo#....",
    "......#YYo#.....",
    "......#Yo#......",
    "......#Yo#......",
    "......#Yo#......",
    ".......##.......",
    "......#Yo#......",
    "......#Yo#......",
    ".......##.......",
    "................",
]
VOCI = {".": 8, "#": 0, "Y": 11, "o": 3}


def bitmap() -> bytes:
    larghezza, altezza = len(PIXEL[0]), len(PIXEL)
    passo = (larghezza * 4 + 31) // 32 * 4  # bytes per row, padded to 4
    righe = []
    for riga in reversed(PIXEL):  # BMP rows run bottom-up
        indici = [VOCI[c] for c in riga]
        dati = bytes((indici[i] << 4) | indici[i + 1] for i in range(0, larghezza, 2))
        righe.append(dati.ljust(passo, b"\0"))
    immagine = b"".join(righe)
    tavolozza = b"".join(bytes((b, g, r, 0)) for r, g, b in TAVOLOZZA)
    inizio = 14 + 40 + len(tavolozza)
    testata_file = struct.pack("<2sIHHI", b"BM", inizio + len(immagine), 0, 0, inizio)
    testata_info = struct.pack("<IiiHHIIiiII", 40, larghezza, altezza, 1, 4, 0,
                               len(immagine), 3780, 3780, 16, 0)
    return testata_file + testata_info + tavolozza + immagine


def testata() -> str:
    larghezza, altezza = len(PIXEL[0]), len(PIXEL)
    tavolozza = ", ".join(f"0x{0xFF << 24 | r << 16 | g << 8 | b:08x}u" for r, g, b in TAVOLOZZA)
    righe = ",\n    ".join(", ".join(str(VOCI[c]) for c in riga) for riga in PIXEL)
    return ("// Written by resources/genera_aiuto.py with aiuto.bmp, whose picture it is:\n"
            "// one palette index a pixel, top row first. Run the script; do not edit.\n"
            "#pragma once\n\n"
            "namespace volterna::pixel {\n\n"
            f"inline constexpr int kAiutoLarghezza = {larghezza};\n"
            f"inline constexpr int kAiutoAltezza = {altezza};\n"
            f"inline constexpr unsigned int kAiutoTavolozza[16] = {{{tavolozza}}};\n"
            f"inline constexpr unsigned char kAiuto[{larghezza} * {altezza}] = {{\n    {righe}}};\n\n"
            "}  // namespace volterna::pixel\n")


if __name__ == "__main__":
    uscita = pathlib.Path(__file__).with_name("aiuto.bmp")
    uscita.write_bytes(bitmap())
    print(f"{uscita}: {uscita.stat().st_size} bytes")
    pixel = pathlib.Path(__file__).with_name("aiuto_pixel.h")
    pixel.write_text(testata())
    print(f"{pixel}: {pixel.stat().st_size} bytes")
