# Writes assets/scenes/Level8.json: every view of the sailing ship, its pictures, touch areas, puzzles and
# declared story reactions, laid out with the same numbers the pictures are drawn with. Positions are
# world units from the view's centre, y up; sliders take world positions (the views sit at VIEW_X).
import json, os
from gen_puzzles import SLOT_X, LOCK, BOARD, BOARD_SCALE, ROUTE, CHART

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'scenes', 'Level8.json'))
VIEW_X = 2.15
L = 'Level8'


def o(name, pos=(0, 0), order=None, comps=(), children=(), **kw):
    d = {'name': name, 'position': list(pos)}
    if order is not None:
        d['order'] = order
    d.update(kw)
    if comps:
        d['components'] = list(comps)
    if children:
        d['children'] = list(children)
    return d


def spr(picture, **kw):
    return dict({'class': 'Sprite', 'picture': f'{L}/{picture}'}, **kw)


def pic(name, picture, pos, order, **kw):
    extra = {k: kw.pop(k) for k in list(kw) if k in ('color', 'pivot')}
    return o(name, pos, order, [spr(picture, **extra)], **kw)


def box(w, h, **kw):
    return dict({'class': 'BoxCollider', 'size': [w, h]}, **kw)


def touch(**kw):
    return dict({'class': 'Touchable'}, **kw)


def door(name, pos, size, view_id, rim=None, **kw):
    t = {'class': 'Touchable', 'viewId': view_id}
    if rim:
        t['glow'] = rim
    t.update(kw)
    return o(name, pos, 30, [box(*size), t], template='Door')


def pickable(name, item, pos, size=(1.0, 1.0), order=8, picture=None, scale=None, **kw):
    t = {'class': 'Touchable', 'itemId': item}
    t.update(kw)
    extra = {'scale': scale} if scale is not None else {}
    return o(name, pos, order, [spr(picture or item), box(*size), t], template='Pickable', **extra)


def world(x, y):
    return [round(x + VIEW_X, 3), y, 0]


def view(cls, vid, comps=None, children=(), active=False, **fields):
    c = dict({'class': cls, 'id': vid}, **fields)
    d = o(cls, (VIEW_X, 0), None, [c], children)
    if not active:
        d['active'] = False
    return d


def path(v, *parts):
    return '/'.join((L, v) + parts)


# ------------------------------------------------------------------ the deck (0)
def deck():
    v = 'DeckView'
    fields = {
        'openTops': [f'./TopOpen{i}' for i in range(3)],
        'closedTops': [f'./TopClosed{i}' for i in range(3)],
        'boards': ['./Board0', './Board1'],
        'reactions': [
            {'on': 'LEVEL8_ROPE_CUT', 'do': [{'hide': 'Rope'}]},
            {'on': 'LEVEL8_SAILS_DROPPED', 'together': True, 'do': [
                {'sound': 'Fabric2', 'delay': 0.5},
                {'fade': 'SailsOpen', 'alpha': 1, 'duration': 0.3, 'delay': 0.5},
                {'fade': 'SailsClosed', 'alpha': 0, 'duration': 0.3, 'delay': 0.5}]},
            {'on': 'LEVEL8_KEG_OPENED', 'do': [{'moveLocal': 'KegLid', 'to': [0.349, -2.89, 0]}]},
            {'on': 'LEVEL8_CANNONS_LOADED', 'do': [{'enableView': 4}, {'show': 'CannonBalls'}]},
            {'on': 'LEVEL8_COMPASS_PUT', 'do': [{'show': 'Compass'}]},
            {'comment': 'The diamond lock is open: the wardrobe a second later.', 'on': {'puzzle': 3}, 'do': [{'openView': 10, 'delay': 1}]},
            {'on': {'puzzle': 4}, 'together': True, 'do': [{'openView': 7, 'delay': 1.3}, {'hide': 'CompassCaptain', 'delay': 1.6}]},
        ]}
    kids = [
        pic('Background', 'DeckView/Background', (0, 0), 0),
        o('Board0', (-1.8, 0.55), 1, [spr('DeckView/Board')]),
        o('Board1', (-6.6, 0.6), 1, [spr('DeckView/Board')]),
        o('Shark', (-9, 0.6), 1, [spr('DeckView/Shark'), {'class': 'Shark', 'minPosition': [-9.5, 0.45, 0], 'maxPosition': [9.5, 0.85, 0],
                                                           'maxScale': 1, 'speed': 14}]),
        pic('SailsClosed', 'DeckView/SailsClosed', (0.3, 2.55), 2),
        pic('SailsOpen', 'DeckView/SailsOpen', (0.3, 1.9), 3, color=[1, 1, 1, 0]),
        pic('Deck', 'DeckView/Deck', (0, 0), 4),
        pic('Rope', 'DeckView/Rope', (-1.05, 0.75), 6),
        pic('KegLid', 'DeckView/KegLid', (-0.75, -1.52), 6),
        pic('Compass', 'DeckView/Compass', (2.5, -1.2), 6, active=False),
        pic('CompassCaptain', 'DeckView/CompassCaptain', (-3.18, -0.18), 6),
        pic('CannonBalls', 'DeckView/CannonBalls', (-5.2, -1.4), 6, active=False),
    ]
    for i, (x, y) in enumerate(((2.9, 1.45), (3.7, 1.6), (4.5, 1.45))):
        kids.append(pic(f'TopClosed{i}', f'DeckView/TopClosed{i}', (x, y), 6))
        kids.append(pic(f'TopOpen{i}', f'DeckView/TopOpen{i}', (x, y - 0.12), 6, active=False))
    rims = [('CaptainRim', (-3.3, 0.25)), ('CratesRim', (-4.35, -2.25)), ('BarrelsRim', (-0.98, -2.4)),
            ('StoresRim', (1.9, -2.7)), ('HelmRim', (3.7, -0.4))]
    for name, pos in rims:
        kids.append(pic(name, f'DeckView/{name}', pos, 5))
    kids += [
        door('CaptainDoor', (-3.3, 0.3), (1.5, 2.4), 7, path(v, 'CaptainRim')),
        door('CratesDoor', (-4.35, -2.35), (2.6, 1.9), 9, path(v, 'CratesRim')),
        door('BarrelsDoor', (-0.85, -2.4), (2.6, 1.9), 8, path(v, 'BarrelsRim')),
        door('StoresDoor', (1.9, -2.7), (2.2, 1.0), 1, path(v, 'StoresRim')),
        door('HelmDoor', (3.65, -0.4), (1.9, 2.2), 2, path(v, 'HelmRim')),
        pickable('DiamondBlueItem', 'DiamondBlue8', (0.95, -1.35), (0.8, 0.8), scale=0.7),
    ]
    return view(v, 0, children=kids, active=True, **fields)


# ------------------------------------------------------------------ the captain (7)
def captain():
    v = 'CaptainView'
    fields = {
        'captain': './Captain', 'compass': './Compass', 'board': './Board',
        'reactions': [
            {'on': {'component': 'knifeTarget'}, 'do': [{'fire': 'LEVEL8_ROPE_CUT'}]},
            {'comment': 'The knife saws through the rope, then rope and knife fade.',
             'on': {'component': 'knifeTarget', 'event': 'ActionComplete'}, 'together': True, 'do': [
                {'moveLocal': 'Saw/Knife', 'to': [-1.66, -1.97, 0], 'duration': 0.25, 'loops': 4, 'loopType': 'Yoyo',
                 'ease': 'InOutCubic', 'delay': 0.5},
                {'sound': 'genericSlide', 'volume': 0.25, 'randomPitch': True, 'delay': 0.5},
                {'sound': 'genericSlide', 'volume': 0.25, 'randomPitch': True, 'delay': 1.0},
                {'sound': 'genericSlide', 'volume': 0.25, 'randomPitch': True, 'delay': 1.5},
                {'sound': 'genericSlide', 'volume': 0.25, 'randomPitch': True, 'delay': 2.0},
                {'fade': ['Rope', 'Saw/Knife'], 'alpha': 0, 'duration': 0.3, 'delay': 1.7}]},
            {'on': 'LEVEL8_SAILS_DROPPED', 'do': [{'hide': ['Sails', 'TopClosed']}, {'show': ['SailsOpen', 'TopOpen']}]},
            {'on': {'component': 'cannonballsTarget'}, 'do': [{'fire': 'LEVEL8_CANNONS_LOADED'}]},
            {'on': {'component': 'cannonballsTarget', 'event': 'ActionComplete'}, 'do': [{'enable': 'ShipsGameDoor'}]},
            {'comment': 'Beaten at his own game, the captain hands over his compass.',
             'on': {'puzzle': 4}, 'do': [{'disable': 'ShipsGameDoor'}, {'call': 'CaptainBeaten'}, {'hide': 'Captain/Stern'},
                                         {'show': 'Captain/Beaten'}, {'call': 'GiveCompass', 'delay': 1.6}]},
        ]}
    kids = [
        pic('Background', 'CaptainView/Background', (0, 0), 0),
        o('Board', (-5.0, 0.0), 1, [spr('CaptainView/Board')]),
        pic('Sails', 'CaptainView/Sails', (3.9, 2.25), 2),
        pic('TopClosed', 'CaptainView/TopClosed', (3.9, 3.45), 2),
        pic('SailsOpen', 'CaptainView/SailsOpen', (3.9, 0.95), 2, active=False),
        pic('TopOpen', 'CaptainView/TopOpen', (3.9, 2.9), 2, active=False),
        pic('Deck', 'CaptainView/Deck', (0, 0), 3),
        pic('Rope', 'CaptainView/Rope', (1.7, 1.4), 5),
        o('Saw', (2.5, 1.5), 6, children=[pic('Knife', 'CaptainView/Knife', (-1.3, -1.7), 6, active=False, rotation=-40)]),
        o('KnifeTarget', (1.05, -0.05), 20, [box(1.1, 1.8), {'class': 'DefaultAnimation'},
                                             touch(touchableType='UseTarget', itemId='Knife8', componentId='knifeTarget',
                                                   targetObject=path(v, 'Saw', 'Knife'))]),
        o('Captain', (-2.8, -0.35), 8, [box(2.0, 3.8), {'class': 'Character', 'componentId': 'captain', 'hasHint': False}], children=[
            pic('Stern', 'CaptainView/Captain0', (0, 0), 8), pic('Beaten', 'CaptainView/Captain1', (0, 0), 8, active=False)]),
        pic('CannonsRim', 'CaptainView/CannonsRim', (2.9, -2.2), 5),
        pic('Cannons', 'CaptainView/Cannons', (2.9, -2.2), 6),
        pic('LoadedBalls', 'CaptainView/LoadedBalls', (3.1, -2.95), 7, active=False),
        o('CannonsTarget', (3.0, -2.1), 20, [box(3.0, 1.4), {'class': 'DefaultAnimation'},
                                             touch(touchableType='UseTarget', itemId='CannonBalls8', componentId='cannonballsTarget',
                                                   targetObject=path(v, 'LoadedBalls'), glow=path(v, 'CannonsRim'))]),
        pic('ShipsGameRim', 'CaptainView/ShipsGameRim', (-0.15, -1.7), 29, scale=0.65),
        o('ShipsGameDoor', (-0.15, -1.7), 30, [spr('CaptainView/ShipsGame'), box(2.4, 1.4),
                                               touch(touchableType='OpenView', viewId=4, isEnabled=False, glow=path(v, 'ShipsGameRim'))],
          scale=0.65),
        pic('Compass', 'CaptainView/Compass', (-1.3, -1.55), 31),
        pickable('BucketDiamond', 'DiamondGold28', (-4.6, -2.85), (0.8, 0.8), scale=0.6),
    ]
    return view(v, 7, children=kids, **fields)


# ------------------------------------------------------------------ barrels (8), crates (9)
def barrels():
    v = 'BarrelsView'
    bug_paths = [[(0.2, 0.75), (-0.9, 0.3), (-2.2, -0.8), (-3.6, 0.4), (-7.5, 1.2)],
                 [(0.4, 0.7), (1.6, 0.1), (2.6, -0.9), (3.8, 0.5), (7.8, 0.9)],
                 [(0.3, 0.8), (0.0, -0.9), (-1.0, -2.6), (-3.0, -4.0), (-6.0, -6.5)]]
    kids = [pic('Background', 'BarrelsView/Background', (0, 0), 0),
            pickable('KnifeHandleItem', 'KnifeHandle8', (-0.35, 0.75), (1.0, 0.8), order=3, isEnabled=False),
            pickable('KegDiamond', 'DiamondGold8', (0.85, 0.8), (0.8, 0.8), order=3, scale=0.7, isEnabled=False)]
    for k, pts in enumerate(bug_paths):
        pp = [f'./Path{k}_{i}' for i in range(len(pts))]
        kids.append(o(f'Bug{k}', pts[0], 4, [spr('BarrelsView/Bug'), {'class': 'Bug', 'pathObjects': [f'{path(v)}/Path{k}_{i}' for i in range(len(pts))],
                                                                      'moveOnStart': False, 'useDelay': False, 'repeat': False, 'time': 2.5 + k * 0.4,
                                                                      'playSound': k == 0}]))
        for i, pt in enumerate(pts):
            kids.append(o(f'Path{k}_{i}', pt))
    kids += [
        o('KegLid', (0.3, 0.68), 6, [spr('BarrelsView/KegLid'), box(3.4, 1.1),
                                      {'class': 'Slider', 'componentId': 'kegLid', 'startPosition': world(0.3, 0.68), 'endPosition': world(3.4, 0.68),
                                       'snap': True, 'snapPositions': [0, 1], 'soundId': 'genericSlide2'}],
          children=[pic('Rim', 'BarrelsView/KegLidRim', (0, 0), 5)]),
        pic('CannonBalls', 'BarrelsView/CannonBalls', (-4.4, -2.6), 5, active=False),
    ]
    fields = {'reactions': [
        {'comment': 'Under the lid: the knife\'s handle, a gold diamond, and bugs that scatter.',
         'on': {'component': 'kegLid', 'event': 'Snap', 'progress': 1}, 'do': [
            {'disable': 'KegLid'}, {'hide': 'KegLid/Rim'}, {'enable': ['KnifeHandleItem', 'KegDiamond']}, {'call': 'RunBugs'}, {'fire': 'LEVEL8_KEG_OPENED'}]},
        {'on': 'LEVEL8_CANNONS_LOADED', 'do': [{'show': 'CannonBalls'}]}]}
    return view(v, 8, children=kids, parentId=0, **fields)


def crates():
    v = 'CratesView'
    kids = [pic('Background', 'CratesView/Background', (0, 0), 0),
            pickable('KnifeBladeItem', 'KnifeBlade8', (-1.3, 0.95), (1.0, 0.8), order=3, isEnabled=False),
            o('MapPiece', (0.9, 0.95), 3, [spr('MapPiece'), box(1.0, 0.8), touch(touchableType='Collectable', itemId='8', isEnabled=False)], scale=0.7),
            o('BoxLid', (0.2, 0.95), 6, [spr('CratesView/BoxLid'), box(6.0, 1.1),
                                         {'class': 'Slider', 'componentId': 'boxLid', 'startPosition': world(0.2, 0.95), 'endPosition': world(-3.5, 0.95),
                                          'snap': True, 'snapPositions': [0, 1], 'soundId': 'genericSlide2'}])]
    fields = {'map': './MapPiece', 'reactions': [
        {'comment': 'The lid comes off: the knife\'s blade, and the map piece unless it was found before.',
         'on': {'component': 'boxLid', 'event': 'Snap', 'progress': 1}, 'do': [
            {'kill': 'BoxLid', 'fadeOut': True}, {'enable': 'KnifeBladeItem'}, {'call': 'OfferMap'}, {'fire': 'LEVEL8_CRATE_OPENED'}]}]}
    return view(v, 9, children=kids, parentId=0, **fields)


# ------------------------------------------------------------------ the store room (1)
MINI = (-4.16, 0.3)  # the small lock on the wardrobe doors: the lock's own layout at MINI_SCALE
MINI_SCALE = 0.3
BLUE_BAR = (-0.42, -1.0)
GOLD_BAR = (3.48, -1.0)


def stores():
    v = 'StoresView'
    mini = [pic(f'Diamond{i}', 'StoresView/MiniBlue' if i < 2 else 'StoresView/MiniGold', (SLOT_X[i if i < 2 else i + 1], 0), 12, active=False)
            for i in range(4)]
    mini += [pic('BlueIndicators', 'StoresView/MiniBlueBar', BLUE_BAR, 11), pic('YellowIndicators', 'StoresView/MiniGoldBar', GOLD_BAR, 11),
             pic('Arrows', 'StoresView/MiniArrows', (1.53, 1.35), 11, active=False)]
    kids = [
        pic('Background', 'StoresView/Background', (0, 0), 0),
        o('LockMini', MINI, 10, children=mini, scale=MINI_SCALE),
        pic('OpenedDoors', 'StoresView/OpenedDoors', (-3.6, -0.15), 13, active=False),
        pic('CannonBalls', 'StoresView/CannonBalls', (-3.7, -1.9), 14, active=False),
        pic('Teapot', 'StoresView/Teapot', (-0.3, -2.2), 5),
        pic('Anchor', 'StoresView/Anchor', (4.491, -7), 3),
        pic('Rope', 'StoresView/Rope', (4.491, 0.35), 4, pivot=[0.5, 1], scale=[1, 6.37]),
        pic('FloorFront', 'StoresView/FloorFront', (5.99, -4.6), 5),
        pic('Reel', 'StoresView/Reel', (4.491, 0.9), 6),
        pic('Handle', 'StoresView/Handle', (4.491, 0.9), 7, active=False),
        pic('WardrobeRim', 'StoresView/WardrobeRim', (-3.6, 0.1), 9),
        pic('GoldRim', 'StoresView/GoldRim', (-0.0, -2.3), 9),
        pic('WinchRim', 'StoresView/WinchRim', (3.92, 0.3), 9),
        door('DiamondLockDoor', (-3.6, 0.1), (2.6, 4.0), 3, path(v, 'WardrobeRim')),
        door('WardrobeDoor', (-3.6, 0.1), (2.6, 4.0), 10, None, isEnabled=False),
        door('GoldDoor', (0.0, -2.3), (2.6, 1.9), 6, path(v, 'GoldRim')),
        door('AnchorDoor', (3.92, 0.3), (1.5, 2.6), 5, path(v, 'WinchRim')),
        pickable('WinchHandleItem', 'WinchHandle8', (1.6, 1.2), (1.0, 1.0), scale=0.9),
    ]
    fields = {'handle': './Handle', 'reel': './Reel', 'anchor': './Anchor', 'rope': './Rope',
              'diamonds': [f'./LockMini/Diamond{i}' for i in range(4)],
              'reactions': [
                  {'on': 'LEVEL8_TEAPOT_MOVED', 'do': [{'moveLocal': 'Teapot', 'to': [0.34, -2.2, 0]}]},
                  {'on': 'LEVEL8_HANDLE_PLACED', 'do': [{'show': 'Handle'}]},
                  {'comment': 'The lock wakes: its colour bars change sides and the arrows light.', 'on': 'LEVEL8_LOCK_READY', 'do': [
                      {'moveLocal': 'LockMini/BlueIndicators', 'to': list(GOLD_BAR)}, {'moveLocal': 'LockMini/YellowIndicators', 'to': list(BLUE_BAR)},
                      {'show': 'LockMini/Arrows'}]},
                  {'on': {'puzzle': 3}, 'do': [
                      {'disable': 'DiamondLockDoor'}, {'enable': 'WardrobeDoor'},
                      {'show': ['OpenedDoors', 'CannonBalls'], 'delay': 1.5}, {'hide': 'LockMini'}]}]}
    return view(v, 1, children=kids, parentId=0, **fields)


def gold():
    v = 'GoldView'
    kids = [pic('Background', 'GoldView/Background', (0, 0), 0),
            pic('OpenedDoors', 'GoldView/OpenedDoors', (-7.6, 0), 2, active=False),
            pickable('Diamond', 'DiamondBlue28', (-1.0, -1.7), (1.0, 1.0), order=3, componentId='diamondBlue2', isEnabled=False),
            o('Teapot', (-1.0, -1.3), 6, [spr('GoldView/Teapot'), box(3.0, 2.2),
                                           {'class': 'Slider', 'componentId': 'teapot', 'startPosition': world(-1.0, -1.3), 'endPosition': world(2.2, -1.3),
                                            'snap': True, 'snapPositions': [0, 1], 'soundId': 'genericSlide2'}],
              children=[pic('Rim', 'GoldView/TeapotRim', (0, 0), 5)])]
    fields = {'reactions': [
        {'on': {'component': 'teapot', 'event': 'Snap', 'progress': 1}, 'do': [
            {'disable': 'Teapot'}, {'hide': 'Teapot/Rim'}, {'enable': 'Diamond'}, {'fire': 'LEVEL8_TEAPOT_MOVED'}]},
        {'comment': 'Nothing else to find in the cabinet.', 'on': {'component': 'diamondBlue2'}, 'do': [{'disableView': 6}]},
        {'on': {'puzzle': 3}, 'do': [{'show': 'OpenedDoors'}]}]}
    return view(v, 6, children=kids, parentId=1, **fields)


def anchor():
    v = 'AnchorView'
    kids = [pic('Background', 'AnchorView/Background', (0, 0), 0),
            pic('Anchor', 'AnchorView/Anchor', (2.17, -11.65), 2, scale=1.27),
            pic('Rope', 'AnchorView/Rope', (2.17, 0.25), 3, pivot=[0.5, 1], scale=[1, 6.37]),
            pic('WaterFront', 'AnchorView/WaterFront', (0, -4.6), 4),
            pic('Reel', 'AnchorView/Reel', (2.17, 0.9), 5),
            o('Socket', (2.17, 0.9), 20, [spr('AnchorView/Socket'), box(1.6, 1.6), {'class': 'DefaultAnimation'},
                                          touch(touchableType='UseTarget', itemId='WinchHandle8', componentId='handleTarget',
                                                targetObject=path(v, 'Handle'), listeners=[path(v)])]),
            o('Handle', (2.17, 0.9), 21, [spr('AnchorView/Handle'), box(3.0, 3.0),
                                          {'class': 'Rotator', 'componentId': 'handleRotator', 'isEnabled': False, 'direction': 'Right',
                                           'minAngle': -1080, 'maxAngle': 0, 'targetAngle': 0, 'currentAngle': 0, 'soundId': 'none'}],
              active=False)]
    fields = {'handleRotator': './Handle', 'reel': './Reel', 'anchor': './Anchor', 'rope': './Rope',
              'reactions': [{'on': {'component': 'handleTarget'}, 'do': [{'fire': 'LEVEL8_HANDLE_PLACED'}]}]}
    return view(v, 5, children=kids, parentId=1, **fields)


def wardrobe():
    v = 'WardrobeView'
    kids = [pic('Background', 'WardrobeView/Background', (0, 0), 0),
            pickable('CannonBallsItem', 'CannonBalls8', (0.9, -0.4), (1.4, 1.2), order=4, isEnabled=False, scale=1.1),
            pic('Doors', 'WardrobeView/Doors', (0, 0), 6, color=[1, 1, 1, 0]),
            o('PuzzleFinishedState', (0, 0), 7, active=False, children=[
                pic('ClosedDoors', 'WardrobeView/ClosedDoors', (0, 0), 7),
                pic('SolvedLock', 'WardrobeView/SolvedLock', (0, 0.3), 8)])]
    kids[1]['components'][0]['color'] = [1, 1, 1, 0]
    fields = {'isEnabled': False, 'reactions': [
        {'comment': 'The lock is open: the doors swing wide and the cannon balls can be taken.', 'on': {'puzzle': 3}, 'do': [
            {'enableView': 10}, {'show': 'PuzzleFinishedState'}, {'wait': 1.5}, {'together': [
                {'sound': 'creakWeak'},
                {'fade': ['Doors', 'CannonBallsItem'], 'alpha': 1, 'duration': 0.3},
                {'fade': ['PuzzleFinishedState/ClosedDoors', 'PuzzleFinishedState/SolvedLock'], 'alpha': 0, 'duration': 0.3},
                {'enable': 'CannonBallsItem'}]}]}]}
    return view(v, 10, children=kids, parentId=1, **fields)


# ------------------------------------------------------------------ the diamond lock (3)
# Each socket takes either diamond of its colour; the first is the one hints propose for it.
SOCKET_ITEMS = [('DiamondBlue8', 'DiamondBlue28'), ('DiamondBlue28', 'DiamondBlue8'),
                ('DiamondGold8', 'DiamondGold28'), ('DiamondGold28', 'DiamondGold8')]

def diamond_lock():
    v = 'DiamondLockView'
    lock = []
    for i in range(4):
        slot = i if i < 2 else i + 1
        blue = i < 2
        lock.append(o(f'Diamond{i}', (SLOT_X[slot], 0), 10, [spr('DiamondLockView/Blue' if blue else 'DiamondLockView/Gold'), box(1.1, 1.1),
                                                             {'class': 'Diamond', 'type': 'Right' if blue else 'Left', 'busy': True}], active=False))
        lock.append(o(f'Socket{i}', (SLOT_X[slot], 0), 20, [box(1.1, 1.1), {'class': 'DefaultAnimation'},
                                                            touch(touchableType='UseTarget', itemId=SOCKET_ITEMS[i][0], additionalIds=[SOCKET_ITEMS[i][1]],
                                                                  componentId='diamondTarget', destroyAfterAction=False,
                                                                  targetObject=path(v, 'Lock', f'Diamond{i}'), listeners=[path(v)])]))
    lock += [pic('EmptySlot', 'DiamondLockView/EmptySlot', (SLOT_X[2], 0), 9, color=[1, 1, 1, 0]),
             o('BlueIndicator', BLUE_BAR, 8, [spr('DiamondLockView/BlueBar', color=[1, 1, 1, 0]), {'class': 'GlowEffect', 'maxAlpha': 1, 'effectTime': 0.3}]),
             o('GoldIndicator', GOLD_BAR, 8, [spr('DiamondLockView/GoldBar', color=[1, 1, 1, 0]), {'class': 'GlowEffect', 'maxAlpha': 1, 'effectTime': 0.3}]),
             pic('BlueArrow', 'DiamondLockView/BlueArrow', (1.53, 1.3), 8, color=[1, 1, 1, 0]),
             pic('YellowArrow', 'DiamondLockView/YellowArrow', (1.53, -1.75), 8, color=[1, 1, 1, 0])]
    kids = [pic('Background', 'DiamondLockView/Background', (0, 0), 0),
            o('Lock', LOCK, 5, children=lock),
            o('ResetButton', (-4.3, -2.4), 20, [spr('DiamondLockView/ResetButton', color=[1, 1, 1, 0]), box(1.4, 1.4),
                                                touch(touchableType='Normal', componentId='resetButton', destroyAfterAction=False,
                                                      isEnabled=False, hintEnabled=False, listeners=[path(v)])])]
    fields = {'parentId': 1, 'canSkip': False,
              'targets': [f'./Lock/Socket{i}' for i in range(4)],
              'diamonds': [f'./Lock/Diamond{i}' for i in range(4)],
              'blueArrow': './Lock/BlueArrow', 'yellowArrow': './Lock/YellowArrow', 'emptySlotSprite': './Lock/EmptySlot',
              'blueIndicator': './Lock/BlueIndicator', 'goldIndicator': './Lock/GoldIndicator', 'resetTouch': './ResetButton',
              'objects': [f'./Lock/Diamond{i}' for i in range(4)]}
    return view(v, 3, children=kids, **fields)


# ------------------------------------------------------------------ the ships game (4)
def ships_game():
    v = 'ShipsGameView'
    square = o('SquareTemplate', (0, 0), 12, [box(1.0, 1.0), {'class': 'ShipSquare', 'redOverlay': './Target', 'grayOverlay': './Miss',
                                                              'cross': './Cross', 'shipmask': './ShipMask'}], active=False, children=[
        pic('ShipMask', 'ShipsGameView/ShipMask', (0, 0), 13),
        o('Target', (0, 0), 14, [spr('ShipsGameView/Target', color=[1, 1, 1, 0]), {'class': 'GlowEffect', 'maxAlpha': 1, 'effectTime': 0.6}]),
        pic('Miss', 'ShipsGameView/Miss', (0, 0), 15, color=[1, 1, 1, 0]),
        pic('Cross', 'ShipsGameView/Cross', (0, 0), 16, color=[1, 1, 1, 0])])
    board = [square,
             pic('Ship1', 'ShipsGameView/Ship1', (0, 0), 11, active=False),
             o('Ship2', (0, 0), 11, active=False, children=[pic('Hull', 'ShipsGameView/Ship2', (0.508, 0), 11)]),
             pic('DetectiveCannon', 'ShipsGameView/Cannon', (4.78, -2.45), 8, scale=[1, 1, 0.8]),
             pic('EnemyCannon', 'ShipsGameView/Cannon', (-1.41, -2.45), 8, scale=[1, 1, 0.8]),
             pic('Ball', 'ShipsGameView/Ball', (4.78, -2.55), 20, active=False),
             o('Flash', (0, -1.75), 21, [{'class': 'ParticleEmitter', 'playing': False, 'rate': 0, 'lifetime': 0.35, 'speedMin': 0.1, 'speedMax': 0.3,
                                          'startSize': 0.9, 'endSize': 0.2, 'startColor': [1.0, 0.9, 0.5, 1], 'endColor': [0.95, 0.45, 0.2, 0]}]),
             o('Splash', (0, 0), 21, [{'class': 'ParticleEmitter', 'playing': False, 'rate': 0, 'lifetime': 0.6, 'speedMin': 1.0, 'speedMax': 1.6,
                                       'spread': 40, 'gravity': [0, -4], 'startSize': 0.5, 'endSize': 0.1,
                                       'startColor': [0.92, 0.98, 1, 1], 'endColor': [0.4, 0.8, 0.85, 0]}]),
             o('ShipExplosion', (0, 0), 21, [{'class': 'ParticleEmitter', 'playing': False, 'rate': 0, 'lifetime': 0.7, 'speedMin': 0.8, 'speedMax': 1.8,
                                              'spread': 180, 'gravity': [0, -3], 'startSize': 0.35, 'endSize': 0.08,
                                              'startColor': [0.95, 0.55, 0.25, 1], 'endColor': [0.45, 0.29, 0.16, 0]}])]
    kids = [pic('Background', 'ShipsGameView/Background', (0, 0), 0),
            o('Board', BOARD, 5, children=board, scale=BOARD_SCALE),
            o('ResetButton', (-5.0, -2.75), 20, [spr('ShipsGameView/ResetButton'), box(1.3, 1.3),
                                                 touch(touchableType='Normal', componentId='resetButton', destroyAfterAction=False,
                                                       disableAfterAction=False, hasHint=False, soundId='blockedRotation', listeners=[path(v)])])]
    fields = {'parentId': 7, 'isEnabled': False, 'boardSquare': './Board/SquareTemplate', 'shipTemplates': ['./Board/Ship1', './Board/Ship2'],
              'cannonBall': './Board/Ball', 'enemyCannon': './Board/EnemyCannon', 'detectiveCannon': './Board/DetectiveCannon',
              'splashEffect': './Board/Splash', 'explosionEffect': './Board/Flash', 'shipExplosion': './Board/ShipExplosion'}
    return view(v, 4, children=kids, **fields)


# ------------------------------------------------------------------ the helm (2)


def helm():
    v = 'HelmView'
    chart = [o(f'Route{i}', pt) for i, pt in enumerate(ROUTE)]
    chart.append(pic('MapShip', 'HelmView/MapShip', ROUTE[0], 3))
    kids = [pic('Background', 'HelmView/Background', (0, 0), 0),
            o('Sea1', (0, 1.1), 1, [spr('HelmView/SeaStrip'), box(17, 1.4, enabled=False), {'class': 'RepeatingBackground2'}]),
            o('Sea2', (17, 1.1), 1, [spr('HelmView/SeaStrip'), box(17, 1.4, enabled=False), {'class': 'RepeatingBackground2'}]),
            o('Island', (-0.3, 1.75), 2, children=[pic('IslandPicture', 'HelmView/Island', (0, 0.0), 2)], scale=0.4),
            pic('Panel', 'HelmView/Panel', (0, 0), 3),
            o('Chart', CHART, 4, children=chart)]
    for i, x in enumerate((-0.9, 0.1, 1.1)):
        kids.append(pic(f'TopClosed{i}', f'HelmView/TopClosed{i}', (x, 0.45), 5))
        kids.append(pic(f'TopOpen{i}', f'HelmView/TopOpen{i}', (x, 0.33), 5, color=[1, 1, 1, 0]))
    kids += [
        pic('WheelRim', 'HelmView/WheelRim', (-3.1, -1.45), 7, active=False),
        o('Wheel', (-3.1, -1.45), 8, [spr('HelmView/Wheel'), box(3.2, 3.2),
                                       {'class': 'Rotator', 'componentId': 'helm', 'isEnabled': False, 'hasHint': False, 'clamp': False,
                                        'targetAngle': 0, 'currentAngle': 0, 'easing': 10, 'soundId': 'none', 'hapticsSections': 8}]),
        pic('SocketRim', 'HelmView/Socket', (0.1, -1.45), 6),
        o('CompassFace', (0.1, -1.25), 7, active=False, scale=0.75, children=[
            pic('Face', 'HelmView/CompassFace', (0, 0), 7),
            o('Arrow', (0, 0), 8, [spr('HelmView/CompassArrow'),
                                   {'class': 'Rotator', 'componentId': 'compassArrow', 'isEnabled': False, 'hasHint': False, 'clamp': False,
                                    'targetAngle': 60, 'currentAngle': 60, 'easing': 12, 'soundId': 'none'}])]),
        o('CompassTarget', (0.1, -1.45), 20, [box(1.5, 1.0), {'class': 'DefaultAnimation'},
                                              touch(touchableType='UseTarget', itemId='Compass8', componentId='compassTarget',
                                                    targetObject=path(v, 'CompassFace'), listeners=[path(v)])])]
    fields = {'parentId': 0, 'canSkip': False,
              'openTops': [f'./TopOpen{i}' for i in range(3)], 'closedTops': [f'./TopClosed{i}' for i in range(3)],
              'mapShipPath': [f'./Chart/Route{i}' for i in range(len(ROUTE))], 'mapShip': './Chart/MapShip',
              'duvadu1': './Sea1', 'duvadu2': './Sea2', 'duvaduGroup': './Island',
              'compassArrow': './CompassFace/Arrow', 'helm': './Wheel', 'wheelGlow': './WheelRim',
              'reactions': [{'on': 'LEVEL8_COMPASS_PUT', 'do': [{'hide': 'SocketRim'}]}]}
    return view(v, 2, children=kids, **fields)


def main():
    views = [deck(), stores(), helm(), diamond_lock(), ships_game(), anchor(), gold(), captain(), barrels(), crates(), wardrobe()]
    root = {'name': L, 'components': [{'class': 'Level8', 'levelId': 8, 'views': [path(vw['name']) for vw in views],
                                       'ambienceMusic': ['seaWaves'], 'ambientSounds': ['seagull', 'shipCreak'], 'exitDelay': 0.5}],
            'children': views}
    doc = {'comment': 'Written by tools/artgen/level08/scene.py from the layout the pictures are drawn with; edit it there.',
           'templates': {
               'Door': {'name': 'Door', 'comment': 'a way into another view: a touch area that opens it',
                        'components': [{'class': 'BoxCollider'}, {'class': 'Touchable', 'touchableType': 'OpenView'}]},
               'Pickable': {'name': 'Pickable', 'comment': 'an item lying in a view: its picture, a touch area fitted to it, and the pick-up',
                            'components': [{'class': 'Sprite'}, {'class': 'BoxCollider'}, {'class': 'Touchable', 'touchableType': 'Pickable'}]}},
           'objects': [root]}
    with open(OUT, 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
