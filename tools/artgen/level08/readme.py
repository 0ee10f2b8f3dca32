# Writes assets/pictures/Level8/README.md from the pictures (their size and the note each carries) and the
# scene (where each is placed, at what scale and drawing order).
import glob, json, os, re

HERE = os.path.dirname(os.path.abspath(__file__))
PICS = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'pictures', 'Level8'))
SCENE = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'scenes', 'Level8.json'))
ITEMS = ['KnifeBlade8', 'KnifeHandle8', 'Knife8', 'DiamondBlue8', 'DiamondBlue28', 'DiamondGold8', 'DiamondGold28',
         'CannonBalls8', 'WinchHandle8', 'Compass8']
FOUND = {'KnifeBlade8': 'CratesView, in the straw under the lid', 'KnifeHandle8': 'BarrelsView, in the keg',
         'Knife8': 'blade and handle combined; cuts the captain\'s rope', 'DiamondBlue8': 'DeckView, in the rope coil',
         'DiamondBlue28': 'GoldView, behind the teapot', 'DiamondGold8': 'BarrelsView, in the keg',
         'DiamondGold28': 'CaptainView, in the bucket', 'CannonBalls8': 'WardrobeView, once the lock is open',
         'WinchHandle8': 'StoresView, on its hook', 'Compass8': 'given by the captain after the ships game'}


def info(path):
    text = open(path).read()
    w, h = re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups()
    note = re.search(r'<!-- (.*?) -->', text)
    return f'{w} × {h}', note.group(1) if note else ''


def placements():
    doc = json.load(open(SCENE))
    out = {}

    def walk(o, view, parent):
        for c in o.get('components', []):
            if c.get('class') == 'Sprite':
                pos = o.get('position', [0, 0])
                desc = f'({pos[0]:g}, {pos[1]:g})'
                if parent:
                    desc += f' in {parent}'
                if 'scale' in o:
                    desc += f', scale {o["scale"]}'
                if 'order' in o:
                    desc += f', order {o["order"]}'
                out.setdefault(c['picture'].split('/', 1)[1], []).append(f'{view}/{o["name"]}: {desc}')
        for ch in o.get('children', []):
            walk(ch, view or ch['name'], None if view is None else (o['name'] if view != o['name'] else None))

    for root in doc['objects']:
        for v in root.get('children', []):
            walk(v, v['name'], None)
    return out


def main():
    where = placements()
    lines = ['# Level 8 pictures: the sailing ship', '',
             'Drawn to docs/art-guide.md by tools/artgen/level08 (`generate.sh`, which also writes the scene and this',
             'file). Backgrounds are 1700 × 1100 picture units, painted over their whole bleed (sky, sea, planks). Positions',
             'are world units from the view centre, y up, the centre of the picture; "in X" is a position inside the',
             'object X. A room\'s ship or dashboard is a picture of its own over the sea (`Deck`, `Panel`), so that planks,',
             'fins and sea strips can pass between them.', '',
             'The diamond lock: two blue diamonds go into the blue-ringed sockets on the left, two gold ones into the',
             'gold-ringed sockets on the right. Awake, the lock shows the colour bars on the other side and two arrows: blue',
             'moves right, gold moves left. The same lock is drawn small on the wardrobe in the store room.', '',
             '## Items', '', '| id | file | shows | size | found |', '|---|---|---|---|---|']
    for item in ITEMS:
        size, note = info(os.path.join(PICS, item + '.svg'))
        lines.append(f'| `{item}` | {item}.svg | {note} | {size} | {FOUND[item]} |')
    size, note = info(os.path.join(PICS, 'MapPiece.svg'))
    lines += ['', f'Also: MapPiece.svg ({size}), {note}, in the crate (CratesView).', '']
    for folder in sorted(d for d in os.listdir(PICS) if os.path.isdir(os.path.join(PICS, d))):
        lines += [f'## {folder}', '', '| file | shows | size | placed |', '|---|---|---|---|']
        for f in sorted(glob.glob(os.path.join(PICS, folder, '*.svg'))):
            name = os.path.splitext(os.path.basename(f))[0]
            size, note = info(f)
            placed = '; '.join(where.get(f'{folder}/{name}', [])) or 'a template copied by the code'
            lines.append(f'| {folder}/{name}.svg | {note} | {size} | {placed} |')
        lines.append('')
    open(os.path.join(PICS, 'README.md'), 'w').write('\n'.join(lines))


if __name__ == '__main__':
    main()
