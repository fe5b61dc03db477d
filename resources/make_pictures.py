#!/usr/bin/env python3
"""Writes capacitor.bmp and inductor.bmp: black on white, 24-bit, bottom-up.

Each picture is listed as its black pixels, row by row: {row: [(first, last), ...]}.
Run from this folder; the files it writes are committed.
"""
import struct


def rows(spans, row_list):
    return {r: spans for r in row_list}


def merge(*parts):
    out = {}
    for part in parts:
        for row, spans in part.items():
            out.setdefault(row, []).extend(spans)
    return out


# 88 x 35: a capacitor lying on a two-pixel horizontal lead (rows 17 and 18).
CAPACITOR = (88, 35, merge(
    rows([(0, 38), (47, 87)], [17, 18]),
    # left plate
    rows([(38, 39)], [6]), rows([(37, 40)], range(7, 15)), rows([(37, 38)], [15, 16, 19, 20, 21, 22]),
    rows([(37, 40)], [23, 24, 25]), rows([(36, 40)], [26, 27]), rows([(37, 40)], [28]), rows([(38, 39)], [29]),
    # right plate
    rows([(46, 47)], [5]), rows([(45, 48)], range(6, 15)), rows([(47, 48)], [15, 16, 19, 20, 21, 22]),
    rows([(45, 48)], range(23, 29)), rows([(46, 47)], [29]),
), 310)

# 40 x 89: a coil of three turns on a vertical lead.
INDUCTOR = (40, 89, merge(
    {0: [(18, 19), (24, 25)], 1: [(18, 19)]},
    rows([(19, 20)], range(2, 27)),
    {27: [(18, 28)], 28: [(18, 30)], 29: [(18, 32)], 30: [(28, 33)], 31: [(30, 33)], 32: [(31, 33)],
     33: [(30, 33)], 34: [(13, 29), (31, 33)], 35: [(9, 32)], 36: [(9, 33)], 37: [(8, 13), (29, 34)],
     38: [(7, 11), (31, 35)], 39: [(6, 9), (33, 35)], 40: [(7, 8), (33, 35)], 41: [(8, 10), (14, 30), (32, 34)],
     42: [(8, 34)], 43: [(9, 35)], 44: [(8, 14), (30, 36)], 45: [(7, 11), (33, 37)], 46: [(6, 9), (35, 37)],
     47: [(7, 8), (35, 37)], 48: [(8, 11), (14, 30), (33, 36)], 49: [(8, 36)], 50: [(9, 35)],
     51: [(8, 14), (30, 33)], 52: [(7, 11), (33, 33)], 53: [(6, 9)], 54: [(7, 8)], 55: [(8, 11)],
     56: [(8, 14)], 57: [(9, 19)], 58: [(11, 19)], 59: [(14, 19)]},
    rows([(19, 19)], [61, 62, 63]),
    rows([(19, 20)], range(64, 89)),
), 522)


def write_bmp(path, picture):
    width, height, black, expected_black = picture
    pixels = [[True] * width for _ in range(height)]  # True is white
    for row, spans in black.items():
        for first, last in spans:
            for col in range(first, last + 1):
                pixels[row][col] = False
    count = sum(not p for line in pixels for p in line)
    assert count == expected_black, (path, count)

    stride = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for line in reversed(pixels):  # bottom-up
        for white in line:
            body += b"\xff\xff\xff" if white else b"\x00\x00\x00"
        body += b"\x00" * (stride - width * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 0, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + body)


write_bmp("capacitor.bmp", CAPACITOR)
write_bmp("inductor.bmp", INDUCTOR)
