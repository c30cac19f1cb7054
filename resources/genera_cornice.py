#!/usr/bin/env python3
"""Writes cornice_pixel.h, Fusion's group-box frame picture as the program holds it.

Fusion draws a group box's frame from a 98 x 38 PNG in Qt's own resources
(:/qt-project.org/styles/commonstyle/images/fusion_groupbox.png). The program
holds its pixels decoded, so that drawing the frame loads no PNG reader. The
PNG is Qt's: copy it out of the installed Qt with a few lines of Qt (a
QApplication, then QFile::copy of the resource path to a file) and give that
file to this script. Run it again for every Qt version added to the list in
ui/aspetto/SchedePagine.cpp, and commit the header if it changes (the build
machines have no Python); tests/ui/tst_finestraprincipale.cpp compares the
held pixels with the running Qt's own picture.

    python3 resources/genera_cornice.py fusion_groupbox.png "6.4.2, 6.8.2"
"""
import hashlib
import pathlib
import struct
import sys
import zlib


def pixel_argb(png: bytes) -> tuple[int, int, list[int]]:
    """The pixels of an 8-bit RGBA, non-interlaced PNG as 0xAARRGGBB, top row first."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, dati, testata = 8, b"", None
    while pos < len(png):
        lunghezza, tipo = struct.unpack(">I4s", png[pos:pos + 8])
        blocco = png[pos + 8:pos + 8 + lunghezza]
        pos += 12 + lunghezza
        if tipo == b"IHDR":
            testata = struct.unpack(">IIBBBBB", blocco)
        elif tipo == b"IDAT":
            dati += blocco
    larghezza, altezza, profondita, colore, _, _, intreccio = testata
    if (profondita, colore, intreccio) != (8, 6, 0):
        raise ValueError("only 8-bit RGBA, non-interlaced pictures are read")
    grezzi = zlib.decompress(dati)
    passo = larghezza * 4
    sopra = bytearray(passo)
    pixel = []
    for y in range(altezza):
        inizio = y * (passo + 1)
        filtro, riga = grezzi[inizio], bytearray(grezzi[inizio + 1:inizio + 1 + passo])
        for i in range(passo):
            a = riga[i - 4] if i >= 4 else 0
            b = sopra[i]
            c = sopra[i - 4] if i >= 4 else 0
            if filtro == 1:
                riga[i] = (riga[i] + a) & 0xFF
            elif filtro == 2:
                riga[i] = (riga[i] + b) & 0xFF
            elif filtro == 3:
                riga[i] = (riga[i] + (a + b) // 2) & 0xFF
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                vicino = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                riga[i] = (riga[i] + vicino) & 0xFF
        sopra = riga
        for x in range(0, passo, 4):
            r, g, b_, alfa = riga[x:x + 4]
            pixel.append(alfa << 24 | r << 16 | g << 8 | b_)
    return larghezza, altezza, pixel


def testata(larghezza: int, altezza: int, pixel: list[int], impronta: str, versioni: str) -> str:
    righe = ",\n    ".join(
        ", ".join(f"0x{v:08x}u" for v in pixel[i:i + 7]) for i in range(0, len(pixel), 7))
    return ("// Written by resources/genera_cornice.py from Qt's own fusion_groupbox.png\n"
            "// (:/qt-project.org/styles/commonstyle/images/, in libQt6Widgets), the\n"
            f"// picture Fusion draws a group box's frame from; SHA-256 {impronta[:16]}...,\n"
            f"// the same in Qt {versioni}. Unpremultiplied 0xAARRGGBB, top row first\n"
            "// (QImage::Format_ARGB32). Run the script; do not edit.\n"
            "#pragma once\n\n"
            "namespace volterna::pixel {\n\n"
            f"inline constexpr int kCorniceLarghezza = {larghezza};\n"
            f"inline constexpr int kCorniceAltezza = {altezza};\n"
            f"alignas(4) inline constexpr unsigned int kCornice[{larghezza} * {altezza}] = {{\n    {righe}}};\n\n"
            "}  // namespace volterna::pixel\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: genera_cornice.py fusion_groupbox.png \"Qt versions it was taken from\"")
    png = pathlib.Path(sys.argv[1]).read_bytes()
    larghezza, altezza, pixel = pixel_argb(png)
    uscita = pathlib.Path(__file__).with_name("cornice_pixel.h")
    uscita.write_text(testata(larghezza, altezza, pixel, hashlib.sha256(png).hexdigest(), sys.argv[2]))
    print(f"{uscita}: {uscita.stat().st_size} bytes")
