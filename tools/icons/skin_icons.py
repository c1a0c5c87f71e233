#!/usr/bin/env python3
"""Renders the shop and result icons of every skin from its own model: plumbers, connectors and pets.

Each skin is shot as the plumbers' are (tools/icons/plumber_icons.py): before black and before white, so that every
pixel keeps its cover, and once more as one flat ink silhouette for a skin that is still to be won. A premium skin
wears the premium star. A connector is shown
by its hose end, nozzle down as it hangs in a level; a pet as it hovers, facing the player.

    tools/icons/skin_icons.py [--kinds plumber,connector,pet] [--only NAME,...] [PLAYTEST]
"""
import argparse, json, os, shutil, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import plumber_icons as shots  # noqa: E402

CONTENT = shots.CONTENT


def data(path):
    return json.load(open(os.path.join(CONTENT, path + '.json')))


def plumbers():
    return data('Data/Characters/Data_Characters')['plumberCharacters'].items()


def connectors():
    return data('Data/Connectors/Data_Connectors')['connectorsMovable'].items()


def pets():
    return data('Data/Pets/Data_Pets')['pets'].items()


# Each kind: its skins (name, template), the part of the world its camera frames (bottom, top), and the skin's turn.
KINDS = {
    'Plumber': (plumbers, (shots.BOTTOM, shots.TOP), [0, 0, 0]),
    'Connector': (connectors, (-1.0, 4.0), [0, 0, -90]),
    'Pet': (pets, (-2.6, 2.6), [0, 0, 0]),
}


def stage(template, background, view, turn):
    bottom, top = view
    half = (top - bottom) / 2
    return {
        'tag': 'MainCamera', 'position': [0, bottom + half, -100],
        'Camera': {'orthographicSize': half, 'clearFlags': 'SolidColor', 'backgroundColor': background},
        'children': {'Skin': {'include': template, 'position': [0, -(bottom + half), 100], 'rotation': turn}},
    }


def premium(kind):
    items = data('Data/Rewards/ContentDatabase')['items']
    return {item['skinName'] for item in items if item['itemType'] == kind and item.get('isPremium')}


def render(playtest, content, work, kind, skin, template, view, turn, isPremium):
    pictures = []
    for name, background in (('Black', '#000000'), ('White', '#FFFFFF')):
        path = 'Templates/IconStage' + name
        json.dump(stage(template, background, view, turn), open(os.path.join(content, path + '.json'), 'w'))
        pictures.append(os.path.join(work, kind + skin + name + '.png'))
        shots.shoot(playtest, content, path, pictures[-1])
    figure, silhouette = (shots.fit(rows) for rows in shots.matte(*map(shots.read_png, pictures)))
    if isPremium: shots.add_star(figure)
    name = kind + '_' + skin
    shots.write_png(os.path.join(CONTENT, 'Textures', 'Shop', 'Shop_Icons_' + name + '.png'), figure)
    shots.write_png(os.path.join(CONTENT, 'Textures', 'Result', 'Result_Icons_' + name + '.png'), silhouette)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--kinds', default='plumber,connector,pet')
    parser.add_argument('--only', default='', help='skin names, comma-separated')
    parser.add_argument('playtest', nargs='?', default=os.path.join(shots.ROOT, 'build', 'quick', 'playtest'))
    options = parser.parse_args()
    only = set(filter(None, options.only.split(',')))
    work = tempfile.mkdtemp(prefix='skin_icons_')
    try:
        content = os.path.join(work, 'content')
        shutil.copytree(CONTENT, content)
        for kind in (k.strip().capitalize() for k in options.kinds.split(',')):
            skins, view, turn = KINDS[kind]
            stars = premium(kind)
            for skin, template in skins():
                if only and skin not in only: continue
                render(options.playtest, content, work, kind, skin, template, view, turn, skin in stars)
                print(kind, skin)
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
