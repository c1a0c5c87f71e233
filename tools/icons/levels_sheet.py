#!/usr/bin/env python3
"""Writes docs/pictures/levels.png: every segment of the levels data as the player first sees it, labelled with its
level's number and id and its place in the level.

Each level is played on a profile that starts at it: the shot of a segment is taken once the game is ready for the
first touch, and the segments before it are won by their recorded right touches.

    tools/icons/levels_sheet.py [--playtest PATH] [--shots DIR] [--jobs N]

--shots keeps the full-size shots there (L07_S2.png for level 7's second segment), to look at them one by one.
"""
import argparse, concurrent.futures, json, os, shutil, subprocess, sys, tempfile

from plumber_icons import read_png, write_png

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, 'content')
HEIGHT = 1920  # the interface's own height, so that a unit of the sheet is a pixel at any width of 1080 or more;
# the shot is then cut to the cells
ROWS, SHOT_W, SHOT_H, LABEL, GAP = 6, 150, 267, 40, 12
PAPER, INK = '#FFF7E8', '#27304A'


def levels():
    data = json.load(open(os.path.join(CONTENT, 'Data', 'Levels', 'Data_Levels.json')))
    return [level for group in data['levelsGroups'] for level in group['levels']]


def shoot(playtest, number, level, shots):
    """Plays one level and shoots each segment at its start; returns the error text, or None."""
    lines = []
    for index in range(len(level['segments'])):
        if index:
            lines += ['solve', 'until event stage_finish']
        lines += ['play 0', 'shot {}'.format(os.path.join(shots, shot_name(number, index)))]
    with tempfile.TemporaryDirectory(prefix='levels_sheet_') as profile:
        prefs = {'current_level': number, 'was_first_segment_completed': int(number > 1)}
        json.dump(prefs, open(os.path.join(profile, 'prefs.json'), 'w'))
        run = subprocess.run([playtest, '--profile', profile, '--content', CONTENT, '-'], input='\n'.join(lines) + '\n', text=True,
                             capture_output=True)
    return None if run.returncode == 0 else run.stderr.strip().splitlines()[:3]


def shot_name(number, index):
    return 'L{:02}_S{}.png'.format(number, index + 1)


def place(cells):
    """Lays the cells out in the fewest columns that fill the narrowest sheet and fit the rows, never splitting a level
    across rows."""
    columns = max(max(len(level) for level in cells), (1080 - GAP) // (SHOT_W + GAP))
    while True:
        rows, row, column = [], [], 0
        for level in cells:
            if column + len(level) > columns:
                rows.append(row)
                row, column = [], 0
            row += level
            column += len(level)
        rows.append(row)
        if len(rows) <= ROWS:
            return rows, columns
        columns += 1


def cell(x, y, number, level, index, texture):
    label = '{} · {}/{}'.format(number, index + 1, len(level['segments']))
    children = {
        'Number': {'rect': {'anchor': [0, 1, 1, 1], 'pivot': [0.5, 1], 'size': [0, 22]},
                   'Text': {'text': label, 'fontSize': 20, 'color': INK}},
        'Id': {'rect': {'anchor': [0, 1, 1, 1], 'pivot': [0.5, 1], 'position': [0, -21], 'size': [0, 18]},
               'Text': {'text': level['id'], 'fontSize': 15, 'color': INK}},
        'Frame': {'rect': {'anchor': [0, 0], 'pivot': [0, 0], 'size': [SHOT_W + 4, SHOT_H + 4], 'position': [-2, -2]},
                  'Image': {'color': INK}},
    }
    picture = {'RawImage': {'texture': texture}} if texture else {
        'Image': {'color': '#AEBBCB'}, 'children': {'Text': {'rect': {'anchor': [0, 0, 1, 1]},
                                                              'Text': {'text': 'not reached', 'fontSize': 18}}}}
    children['Shot'] = dict({'rect': {'anchor': [0, 0], 'pivot': [0, 0], 'size': [SHOT_W, SHOT_H]}}, **picture)
    return {'rect': {'anchor': [0, 1], 'pivot': [0, 1], 'position': [x, -y], 'size': [SHOT_W, SHOT_H + LABEL]},
            'children': children}


def sheet(all_levels, textures):
    cells = [[(number, level, index) for index in range(len(level['segments']))]
             for number, level in enumerate(all_levels, 1)]
    rows, columns = place(cells)
    children = {}
    for r, row in enumerate(rows):
        for c, (number, level, index) in enumerate(row):
            x, y = GAP + c * (SHOT_W + GAP), GAP + r * (SHOT_H + LABEL + GAP)
            children['L{}S{}'.format(number, index + 1)] = cell(x, y, number, level, index,
                                                                textures.get(shot_name(number, index)))
    used = GAP + columns * (SHOT_W + GAP), GAP + len(rows) * (SHOT_H + LABEL + GAP)
    return {'rect': {'anchor': [0, 0, 1, 1]}, 'Image': {'color': PAPER}, 'children': children}, used


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument('--playtest', default=os.path.join(ROOT, 'build', 'quick', 'playtest'))
    options.add_argument('--shots', help='keep the full-size shots in this folder')
    options.add_argument('--jobs', type=int, default=3)
    args = options.parse_args()

    all_levels = levels()
    work = tempfile.mkdtemp(prefix='levels_sheet_')
    try:
        shots = args.shots or os.path.join(work, 'shots')
        os.makedirs(shots, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = {number: pool.submit(shoot, args.playtest, number, level, shots)
                    for number, level in enumerate(all_levels, 1)}
        for number, run in runs.items():
            if run.result():
                print('level {}: {}'.format(number, ' / '.join(run.result())), file=sys.stderr)

        content = os.path.join(work, 'content')
        shutil.copytree(CONTENT, content)
        os.makedirs(os.path.join(content, 'Textures', 'LevelsSheet'))
        textures = {}
        for name in os.listdir(shots):
            shutil.copy(os.path.join(shots, name), os.path.join(content, 'Textures', 'LevelsSheet', name))
            textures[name] = 'Textures/LevelsSheet/' + os.path.splitext(name)[0]
        template, (width, height) = sheet(all_levels, textures)
        json.dump(template, open(os.path.join(content, 'Templates', 'LevelsSheet.json'), 'w'))
        out = os.path.join(ROOT, 'docs', 'pictures', 'levels.png')
        script = 'show Templates/LevelsSheet\nwait 0.2\nshot {}\n'.format(out)
        subprocess.run([args.playtest, '--content', content, '--size', '{}x{}'.format(max(width, 1080), HEIGHT), '-'],
                       input=script.encode(), check=True, stdout=subprocess.DEVNULL)
        write_png(out, [row[:width * 4] for row in read_png(out)[:height]])
        print(out)
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
