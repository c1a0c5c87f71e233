#!/usr/bin/env python3
"""Renders the shop and result icons of every plumber skin from its own character, with a clear background.

Each skin is shot twice, before black and before white; the difference of the two gives every pixel's cover, so soft
edges and the shadow keep their share of it. The result icon is the same figure as one flat ink silhouette. A premium
skin wears the collectibles' premium star. The connectors' and pets' are rendered the
same way by skin_icons.py.

    tools/icons/plumber_icons.py [PLAYTEST]      (default: build/quick/playtest)
"""
import json, os, shutil, struct, subprocess, sys, tempfile, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, 'content')
SIZE = 256
SHOT = 2 * SIZE  # shot larger, then cropped to the figure and scaled down
SILHOUETTE = (0x3E, 0x4B, 0x6E)
INK, GOLD = (0x27, 0x30, 0x4A), (0xFF, 0xD2, 0x2E)
# The premium star in the top right corner, as the other collectibles' icons wear it.
STAR = [(128, 4), (142, 34), (174, 36), (150, 56), (158, 88), (128, 70), (98, 88), (106, 56), (82, 36), (114, 34)]
STAR = [(96 + x * 0.8, y * 0.8) for x, y in STAR]
STAR_STROKE = 3.2
# The view: from the feet to the top of the tallest hat, in world units.
BOTTOM, TOP = -0.4, 13.6


def read_png(path):
    data = open(path, 'rb').read()
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            if depth != 8 or colour != 6: raise ValueError(path + ': not 8-bit RGBA')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], (prev[i - 4] if i >= 4 else 0)
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0]) // 4
    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                           chunk(b'IEND', b''))


def matte(on_black, on_white):
    """The figure with its cover, and its silhouette."""
    figure, shadow = [], []
    for black, white in zip(on_black, on_white):
        line, flat = bytearray(len(black)), bytearray(len(black))
        for i in range(0, len(black), 4):
            cover = 255 - min(255, max(0, max(white[i + k] - black[i + k] for k in range(3))))
            if cover:
                for k in range(3): line[i + k] = min(255, black[i + k] * 255 // cover)
                flat[i:i + 3] = bytes(SILHOUETTE)
            line[i + 3] = flat[i + 3] = cover
        figure.append(line)
        shadow.append(flat)
    return figure, shadow


def fit(rows):
    """The square around the figure, with a little air, scaled down to the icon's size."""
    covered = [(x, y) for y, row in enumerate(rows) for x in range(0, len(row) // 4) if row[x * 4 + 3] > 8]
    if not covered: return [bytearray(SIZE * 4) for _ in range(SIZE)]
    left, right = min(x for x, _ in covered), max(x for x, _ in covered)
    low, high = min(y for _, y in covered), max(y for _, y in covered)
    side = max(right - left, high - low) * 1.06 + 2
    x0, y0 = (left + right - side) / 2, (low + high - side) / 2
    scale = side / SIZE
    out = []
    for y in range(SIZE):
        line = bytearray(SIZE * 4)
        for x in range(SIZE):
            total, n = [0, 0, 0, 0], 0
            for sy in range(int(y0 + y * scale), int(y0 + (y + 1) * scale) + 1):
                if not 0 <= sy < len(rows): continue
                for sx in range(int(x0 + x * scale), int(x0 + (x + 1) * scale) + 1):
                    n += 1
                    if not 0 <= sx < len(rows[sy]) // 4: continue
                    r, g, b, a = rows[sy][sx * 4:sx * 4 + 4]
                    total[0] += r * a; total[1] += g * a; total[2] += b * a; total[3] += a
            if total[3]:
                line[x * 4:x * 4 + 3] = bytes(min(255, c // total[3]) for c in total[:3])
                line[x * 4 + 3] = total[3] // max(n, 1)
        out.append(line)
    return out


def inside(x, y, polygon):
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0): crossings += 1
    return crossings % 2 == 1


def distance_to_outline(x, y, polygon):
    best = 1e9
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, ((x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2) ** 0.5)
    return best


def add_star(rows):
    """Paints the premium star over the icon, four by four samples a pixel."""
    for y in range(0, 76):
        for x in range(70, SIZE):
            ink = gold = 0
            for sy in range(4):
                for sx in range(4):
                    px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
                    if distance_to_outline(px, py, STAR) <= STAR_STROKE: ink += 1
                    elif inside(px, py, STAR): gold += 1
            cover = (ink + gold) / 16
            if not cover: continue
            i = x * 4
            under = rows[y][i + 3] / 255 * (1 - cover)
            alpha = cover + under
            for k in range(3):
                top = (INK[k] * ink + GOLD[k] * gold) / 16
                rows[y][i + k] = round((top + rows[y][i + k] * under) / alpha)
            rows[y][i + 3] = round(alpha * 255)


def stage(skin_template, background):
    half = (TOP - BOTTOM) / 2
    return {
        'tag': 'MainCamera', 'position': [0, BOTTOM + half, -100],
        'Camera': {'orthographicSize': half, 'clearFlags': 'SolidColor', 'backgroundColor': background},
        'children': {'Skin': {'include': skin_template, 'position': [0, -(BOTTOM + half), 100]}},
    }


def shoot(playtest, content, template, out):
    script = 'show {}\nwait 0.5\nshot {}\n'.format(template, out)
    subprocess.run([playtest, '--content', content, '--size', '{0}x{0}'.format(SHOT), '-'], input=script.encode(),
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    playtest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build', 'quick', 'playtest')
    skins = json.load(open(os.path.join(CONTENT, 'Data', 'Characters', 'Data_Characters.json')))['plumberCharacters']
    catalogue = json.load(open(os.path.join(CONTENT, 'Data', 'Rewards', 'ContentDatabase.json')))['items']
    premium = {item['skinName'] for item in catalogue if item['itemType'] == 'Plumber' and item.get('isPremium')}
    work = tempfile.mkdtemp(prefix='plumber_icons_')
    try:
        content = os.path.join(work, 'content')
        shutil.copytree(CONTENT, content)
        for skin, template in skins.items():
            shots = []
            for name, background in (('Black', '#000000'), ('White', '#FFFFFF')):
                path = 'Templates/IconStage' + name
                json.dump(stage(template, background), open(os.path.join(content, path + '.json'), 'w'))
                shots.append(os.path.join(work, skin + name + '.png'))
                shoot(playtest, content, path, shots[-1])
            figure, silhouette = (fit(rows) for rows in matte(read_png(shots[0]), read_png(shots[1])))
            if skin in premium: add_star(figure)
            write_png(os.path.join(CONTENT, 'Textures', 'Shop', 'Shop_Icons_Plumber_' + skin + '.png'), figure)
            write_png(os.path.join(CONTENT, 'Textures', 'Result', 'Result_Icons_Plumber_' + skin + '.png'), silhouette)
            print(skin)
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
