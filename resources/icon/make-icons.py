#!/usr/bin/env python3
"""Renders kest.svg into the PNG sizes desktops use and into kest.ico.

kest.ico holds 16x16 in 16 colours and 24-bit, and 32, 64 and 128 each in
256 colours and 24-bit. Needs rsvg-convert (librsvg2-bin) and ImageMagick's
convert; the outputs are committed, so building never needs either.
"""
import pathlib
import struct
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "kest.svg"
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
# The classic 16-colour palette.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def render(size):
    out = HERE / f"kest-{size}.png"
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(SOURCE), "-o",
                    str(out)], check=True)
    return out


def rgba(png, colours=None):
    args = ["convert", str(png)]
    if colours:
        # Quantise the colour channels only; transparency becomes the mask.
        args += ["-channel", "RGB", "+dither", "-colors", str(colours), "+channel"]
    args += ["-depth", "8", "rgba:-"]
    raw = subprocess.run(args, check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def nearest(colour, palette):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, palette[i])))


def rows_bottom_up(pixels, size):
    return [pixels[y * size:(y + 1) * size] for y in reversed(range(size))]


def pad(row):
    return row + b"\0" * (-len(row) % 4)


def and_mask(pixels, size):
    out = b""
    for row in rows_bottom_up(pixels, size):
        bits = 0
        data = bytearray()
        for x, p in enumerate(row):
            bits = (bits << 1) | (1 if p[3] < 128 else 0)
            if x % 8 == 7:
                data.append(bits)
                bits = 0
        out += pad(bytes(data))
    return out


def dib(size, bpp, palette, body, mask):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0, len(body) + len(mask),
                         0, 0, len(palette), 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + body + mask


def indexed(png, size, colours):
    pixels = rgba(png, colours)
    if colours == 16:
        palette = VGA16
    else:
        palette = sorted({p[:3] for p in pixels})
        assert len(palette) <= 256, len(palette)
        palette += [(0, 0, 0)] * (256 - len(palette))
    lookup = {}
    body = b""
    for row in rows_bottom_up(pixels, size):
        idx = []
        for p in row:
            if p[:3] not in lookup:
                lookup[p[:3]] = nearest(p[:3], palette)
            idx.append(lookup[p[:3]] if p[3] >= 128 else 0)
        if colours == 16:
            data = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, size, 2))
        else:
            data = bytes(idx)
        body += pad(data)
    return dib(size, 4 if colours == 16 else 8, palette, body, and_mask(pixels, size))


def truecolour(png, size):
    pixels = rgba(png)
    body = b"".join(pad(b"".join(struct.pack("<BBB", p[2], p[1], p[0]) if p[3] >= 128
                                 else b"\0\0\0" for p in row))
                    for row in rows_bottom_up(pixels, size))
    return dib(size, 24, [], body, and_mask(pixels, size))


def main():
    pngs = {size: render(size) for size in PNG_SIZES}
    images = [(16, 16, indexed(pngs[16], 16, 16)), (16, 0, truecolour(pngs[16], 16))]
    for size in (32, 64, 128):
        images += [(size, 0, indexed(pngs[size], size, 256)), (size, 0, truecolour(pngs[size], size))]
    offset = 6 + 16 * len(images)
    directory, data = b"", b""
    for size, palette_size, image in images:
        bpp = struct.unpack_from("<H", image, 14)[0]
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, palette_size, 0, 1, bpp,
                                 len(image), offset + len(data))
        data += image
    (HERE / "kest.ico").write_bytes(struct.pack("<HHH", 0, 1, len(images)) + directory + data)


if __name__ == "__main__":
    main()
