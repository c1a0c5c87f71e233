#!/usr/bin/env python3
"""Lays the shop icons of every skin out on one sheet, a row of a kind after another, on the game's panel blue.

    tools/icons/contact_sheet.py [OUT.png]      (default: docs/pictures/skins.png)

Run it after tools/icons/skin_icons.py, to look at all the skins at once.
"""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import plumber_icons as shots  # noqa: E402
import skin_icons  # noqa: E402

CELL = 128
COLUMNS = 12
GAP = 8
PAPER = (0x3D, 0x7B, 0xE0)


def shrink(rows):
    """Halves a 256-pixel icon to a cell."""
    out = []
    for y in range(0, len(rows), 2):
        line = bytearray()
        for x in range(0, len(rows[0]) // 4, 2):
            pixels = [rows[y + dy][(x + dx) * 4:(x + dx) * 4 + 4] for dy in (0, 1) for dx in (0, 1)]
            line += bytes(sum(p[k] for p in pixels) // 4 for k in range(4))
        out.append(line)
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(shots.ROOT, 'docs', 'pictures', 'skins.png')
    rows_of_icons = []
    for kind, (skins, _, _) in skin_icons.KINDS.items():
        names = [skin for skin, _ in skins()]
        for start in range(0, len(names), COLUMNS):
            rows_of_icons.append([os.path.join(shots.CONTENT, 'Textures', 'Shop', 'Shop_Icons_{}_{}.png'.format(kind, n))
                                  for n in names[start:start + COLUMNS]])
    width = COLUMNS * (CELL + GAP) + GAP
    height = len(rows_of_icons) * (CELL + GAP) + GAP
    sheet = [bytearray(bytes(PAPER) + b'\xff') * width for _ in range(height)]
    for r, icons in enumerate(rows_of_icons):
        for c, path in enumerate(icons):
            if not os.path.exists(path): continue
            icon = shrink(shots.read_png(path))
            x0, y0 = GAP + c * (CELL + GAP), GAP + r * (CELL + GAP)
            for y, line in enumerate(icon):
                target = sheet[y0 + y]
                for x in range(CELL):
                    r_, g, b, a = line[x * 4:x * 4 + 4]
                    i = (x0 + x) * 4
                    for k, v in enumerate((r_, g, b)):
                        target[i + k] = (v * a + target[i + k] * (255 - a)) // 255
    shots.write_png(out, sheet)
    print(out)


if __name__ == '__main__':
    main()
