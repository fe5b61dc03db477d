#!/usr/bin/env python3
"""Rewrites 8-bit RGBA PNGs in place with every row stored unfiltered.

Usage: unfilter-png.py FILE...

The pixels stay exactly as they are. rsvg-convert picks a filter per row
(mostly Paeth), which the reader has to undo pixel by pixel at every start of
the program, where the window icon is decoded before the window shows; the
deflated unfiltered rows of these flat drawings come out smaller as well.
Every chunk other than the image data is kept as it is.
"""
import struct
import sys
import zlib


def chunks(data):
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paeth(a, b, c):
    pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def raw_rows(width, height, filtered):
    bpp = 4
    stride = width * bpp
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = filtered[start]
        row = bytearray(filtered[start + 1:start + 1 + stride])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                row[i] = (row[i] + paeth(a, b, c)) & 0xFF
            elif kind != 0:
                raise ValueError(f"unknown row filter {kind}")
        yield bytes(row)
        previous = row


def unfilter(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    parts = list(chunks(data))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError(f"{path}: not a non-interlaced 8-bit RGBA PNG")
    filtered = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    image = zlib.compress(b"".join(b"\0" + row for row in raw_rows(width, height, filtered)), 9)
    out = [data[:8]]
    for kind, body in parts:
        if kind != b"IDAT":
            out.append(chunk(kind, body))
        elif image is not None:  # all the image data in one chunk, where the first was
            out.append(chunk(b"IDAT", image))
            image = None
    with open(path, "wb") as f:
        f.write(b"".join(out))


if __name__ == "__main__":
    for name in sys.argv[1:]:
        unfilter(name)
