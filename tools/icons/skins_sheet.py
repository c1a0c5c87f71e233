#!/usr/bin/env python3
"""Writes docs/pictures/skins.png: every collectible's icon as the game shows it, one kind a block, in catalogue order.

    tools/icons/skins_sheet.py [PLAYTEST]      (default: build/quick/playtest)
"""
import json, os, shutil, subprocess, sys, tempfile

from plumber_icons import read_png, write_png

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, 'content')
WIDTH, HEIGHT = 1080, 1920  # the screen the interface is laid out for; the sheet is cut to its items
COLUMNS, CELL, GAP = 8, 128, 48


def sheet(items):
    children, top = {}, 24
    for kind in ('Plumber', 'Connector', 'Pet'):
        icons = [item['icon'] for item in items if item['itemType'] == kind]
        for index, icon in enumerate(icons):
            x = 28 + (index % COLUMNS) * (CELL + 2)
            y = top + (index // COLUMNS) * (CELL + 2)
            children['{}#{}'.format(kind, index)] = {
                'rect': {'anchor': [0, 1], 'pivot': [0, 1], 'position': [x, -y], 'size': [CELL, CELL]},
                'Image': {'sprite': 'Sprites/Ui/Circle', 'color': '#FFFFFF'},
                'children': {'Icon': {'rect': {'anchor': [0, 0, 1, 1], 'size': [-12, -12]}, 'Image': {'sprite': icon}}}}
        top += ((len(icons) + COLUMNS - 1) // COLUMNS) * (CELL + 2) + GAP
    return {'rect': {'anchor': [0, 0, 1, 1]}, 'Image': {'color': '#FFF7E8'}, 'children': children}, top - GAP + 24


def main():
    playtest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build', 'quick', 'playtest')
    items = json.load(open(os.path.join(CONTENT, 'Data', 'Rewards', 'ContentDatabase.json')))['items']
    work = tempfile.mkdtemp(prefix='skins_sheet_')
    try:
        content = os.path.join(work, 'content')
        shutil.copytree(CONTENT, content)
        template, height = sheet(items)
        json.dump(template, open(os.path.join(content, 'Templates', 'SkinsSheet.json'), 'w'))
        out = os.path.join(ROOT, 'docs', 'pictures', 'skins.png')
        script = 'show Templates/SkinsSheet\nwait 0.2\nshot {}\n'.format(out)
        subprocess.run([playtest, '--content', content, '--size', '{}x{}'.format(WIDTH, HEIGHT), '-'],
                       input=script.encode(), check=True, stdout=subprocess.DEVNULL)
        write_png(out, read_png(out)[:height])
        print(out)
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
