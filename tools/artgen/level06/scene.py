# Writes assets/scenes/Level6.json: Level 6's views, their pictures and touch areas, and the story
# reactions, from one table of positions shared with the pictures (gen.py draws them at these places).
# Run it after changing a position here; the JSON is what the game and the scene check read.
import json, os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'scenes',
                                    'Level6.json'))
L = 'Level6'
# Where every view sits: the game's camera looks there. Sliders take world positions, so they add it.
VIEW_X = 2.15


def sprite(name, picture, pos, order, active=True, scale=None, color=None, children=None, extra=None, rot=None):
    o = {'name': name, 'position': list(pos), 'order': order,
         'components': [dict({'class': 'Sprite', 'picture': f'{L}/{picture}'}, **({'color': color} if color else {}))]}
    if not active:
        o['active'] = False
    if scale is not None:
        o['scale'] = scale if isinstance(scale, list) else [scale, scale]
    if rot is not None:
        o['rotation'] = rot
    if children:
        o['children'] = children
    if extra:
        o['components'] += extra
    return o


def box(size, offset=None):
    c = {'class': 'BoxCollider', 'size': list(size)}
    if offset:
        c['offset'] = list(offset)
    return c


def touch(kind, **kw):
    return dict({'class': 'Touchable', 'touchableType': kind}, **kw)


def door(name, pos, size, view, rim=None, order=20, enabled=True, path='', rim_order=None):
    t = touch('OpenView', viewId=view)
    if rim:
        t['glow'] = f'{path}/{rim[0]}'
    if not enabled:
        t['isEnabled'] = False
    o = {'name': name, 'position': list(pos), 'order': order, 'components': [box(size), t]}
    # the rim lies behind the thing it outlines
    rim_order = order - 1 if rim_order is None else rim_order
    return o, (sprite(rim[0], rim[1], rim[2], rim_order, scale=rim[3] if len(rim) > 3 else None) if rim else None)


def view(cls, name, vid, children, reactions=(), **fields):
    comp = dict({'class': cls, 'id': vid}, **fields)
    if reactions:
        comp['reactions'] = list(reactions)
    return {'name': name, 'position': [VIEW_X, 0], 'components': [comp], 'children': children}


def on(trigger, *steps, **kw):
    r = {'on': trigger, 'do': list(steps)}
    r.update(kw)
    return r


def bg(view_name):
    return sprite('Background', f'{view_name}/Background', (0, 0), 0)


def particles(name, pos, picture, order, **kw):
    c = dict({'class': 'ParticleEmitter', 'picture': f'{L}/{picture}', 'playing': False}, **kw)
    return {'name': name, 'position': list(pos), 'order': order, 'components': [c]}


# ------------------------------------------------------------------------------------------- sea floor

UV = f'{L}/UnderwaterView'
STONES0 = [(-0.85, -0.8), (0.1, -0.95), (0.35, -0.55)]
MERMAID_AT = (-4.7, -0.2)     # the mermaid group, drawn at 0.45 of the close-up
MS = 0.45


def mermaid_group(prefix_view, at, s, order=10):
    """the mermaid, her harp and vase as the sea floor shows them: the close-up's pictures, smaller"""
    ox, oy = at
    q = lambda x, y: (round(ox + x * s, 3), round(oy + y * s, 3))
    return [
        sprite('Harp', 'MermaidView/Harp', q(2.2, 0.1), order, scale=s),
        sprite('brokenStrings', 'MermaidView/BrokenStrings', q(2.2, 0.1), order + 1, scale=s),
        sprite('strings', 'MermaidView/HarpStrings', q(2.2, 0.1), order + 1, active=False, scale=s),
        sprite('leftArm1', 'MermaidView/LeftArm1', q(-0.5, 0.7), order + 2, scale=s),
        sprite('leftArm2', 'MermaidView/LeftArm2', q(-0.5, 0.7), order + 2, active=False, scale=s, color=[1, 1, 1, 0]),
        sprite('Mermaid', 'MermaidView/Mermaid', q(0, 0), order + 3, scale=s),
        sprite('rightArm', 'MermaidView/RightArm', q(0.5, 0.7), order + 4, scale=s),
        sprite('notes', 'MermaidView/Notes', q(0.4, 2.9), order + 5, active=False, scale=s),
        sprite('vase', 'MermaidView/Vase', q(5.6, -1.6), order + 1, scale=s),
        sprite('brokenVase', 'MermaidView/BrokenVase', q(5.6, -1.6), order + 1, active=False, scale=s),
        sprite('key', 'Key6', q(5.6, -2.1), order + 2, active=False, scale=s),
    ]


def underwater():
    ch = [bg('UnderwaterView')]
    ch += mermaid_group('UnderwaterView', MERMAID_AT, MS)
    d, rim = door('MermaidDoor', (-4.4, -0.5), (2.6, 3.0), 7, ('MermaidRim', 'UnderwaterView/MermaidRim', (-4.4, -0.5), [0.9, 0.85]), path=UV, rim_order=9)
    ch += [rim, d]
    # the den behind the stone, then the stone with the trident that goes into it
    d, rim = door('octopusPuzzleInteractable', (-2.0, 0.35), (1.4, 2.0), 2, ('CaveRim', 'UnderwaterView/CaveRim', (-2.0, 0.4), 0.8),
                  order=8, enabled=False, path=UV)
    ch += [rim, d]
    ch.append(sprite('tridentStone', 'TridentStoneView/Stone', (-2.0, 0.5), 12, scale=0.6,
                     children=[sprite('trident', 'TridentStoneView/PlacedTrident', (0.041, 4.2), 11, active=False)]))
    d, rim = door('tridentStoneInteractable', (-2.0, 0.5), (1.4, 2.3), 8, ('StoneRim', 'TridentStoneView/StoneRim', (-2.0, 0.5), 0.6),
                  path=UV, order=22, rim_order=11)
    ch += [rim, d]
    for i, p in enumerate(STONES0):
        ch.append(sprite(f'Stone{i}', f'UnderwaterView/Stone{i}', p, 14 + i))
    d, rim = door('StonesDoor', (-0.2, -0.8), (2.2, 1.2), 6, ('StonesRim', 'UnderwaterView/StonesRim', (-0.2, -0.8)), path=UV, order=24, rim_order=13)
    ch += [rim, d]
    chest = (-0.2, -2.55)
    ch += [sprite('treasureClosed', 'TreasureView/ChestClosed', chest, 14, scale=0.4),
           sprite('treasureOpened', 'TreasureView/ChestOpened', chest, 14, active=False, scale=0.4),
           sprite('diamond', 'Diamond6', (-0.45, -2.35), 15, active=False, scale=0.4),
           sprite('blade', 'Blade16', (0.1, -2.3), 15, active=False, scale=0.4)]
    d, rim = door('ChestDoor', chest, (1.6, 1.2), 5, ('ChestRim', 'UnderwaterView/ChestRim', chest, 0.42), path=UV, order=24, rim_order=13)
    ch += [rim, d]
    throne = (2.8, 0.75)
    ch.append(sprite('stairs', 'UnderwaterView/Stairs', (2.8, -5.2), 9, active=False))
    ch.append(sprite('throne', 'UnderwaterView/Throne', throne, 10))
    d, rim = door('ThroneDoor', throne, (2.8, 3.4), 4, ('ThroneRim', 'UnderwaterView/ThroneRim', throne), path=UV, order=21, rim_order=9)
    ch += [rim, d]
    ch.append({'name': 'exit', 'position': [2.8, 0.9], 'order': 25,
               'components': [box((2.4, 3.4)), touch('Normal', componentId='Exit', isEnabled=False, soundId='concreteMove2',
                                                      listeners=[L])]})
    ch.append(sprite('mask1', 'UnderwaterView/Mask1', (2.8, -3.25), 30, active=False))
    ch.append(sprite('mask2', 'UnderwaterView/Mask2', (2.8, -1.5), 31, active=False))
    ch.append(particles('particles1', (2.8, -1.1), 'UnderwaterView/Dust', 32, rate=18, lifetime=1.6, speedMin=0.4, speedMax=1.1,
                        direction=90, spread=70, startSize=0.3, endSize=0.6, startColor=[1, 1, 1, 0.9], endColor=[1, 1, 1, 0],
                        duration=6, maxParticles=80))
    ch.append(particles('particles2', (2.8, -1.0), 'UnderwaterView/Bubble', 32, rate=8, lifetime=3, speedMin=0.6, speedMax=1.2,
                        direction=90, spread=25, startSize=0.15, endSize=0.25, startColor=[1, 1, 1, 0.9], endColor=[1, 1, 1, 0],
                        duration=6, maxParticles=60))
    ch.append(sprite('yellowFish', 'UnderwaterView/YellowFish', (-6.49, 2.0), 26))
    reactions = [
        on('LEVEL6_TRIDENT_COMPLETE', {'cutScene': 2, 'view': 3}, {'openView': 0, 'delay': 2},
           comment='the charged trident is shown 2 s, then the sea floor'),
        on('LEVEL6_TRIDENT_PLACED',
           {'together': [{'enableView': 2}, {'disableView': 8}, {'cutScene': 5, 'view': 0},
                         {'shake': 1.2, 'zoom': 1.1, 'rotation': 0.4, 'position': 0.15, 'delay': 1.35},
                         {'show': 'tridentStone/trident'}, {'disable': 'tridentStoneInteractable'},
                         {'sequence': [
                             {'sound': 'metalDragging4', 'volume': 0.25, 'delay': 1},
                             {'moveLocal': 'tridentStone/trident', 'to': [0.041, 1.632], 'duration': 0.4, 'ease': 'OutCubic'},
                             {'sound': 'concreteMove2', 'delay': 0.5},
                             {'moveLocal': 'tridentStone', 'x': -0.7, 'duration': 0.8, 'ease': 'OutCubic'},
                             {'enable': 'octopusPuzzleInteractable'},
                             {'fire': 'LEVEL6_TRIDENT_STONE_MOVED'}]},
                         {'sound': 'rockImpact', 'delay': 1.1}]},
           comment='the trident goes into the stone, the stone slides aside and frees the den'),
        on('LEVEL6_TREASURE_OPENED', {'show': ['diamond', 'blade', 'treasureOpened']}, {'hide': 'treasureClosed'}),
        on('LEVEL6_STRINGS_USED',
           {'together': [{'cutScene': 6, 'view': 7}, {'ambience': 'harpMusic', 'volume': 0.2, 'delay': 0.5},
                         {'shake': 1.2, 'zoom': 1.2, 'rotation': 0.8, 'position': 0.15, 'delay': 5}]},
           {'show': ['strings', 'brokenVase', 'key', 'notes']}, {'hide': ['vase', 'leftArm1', 'brokenStrings']},
           {'fade': 'leftArm2', 'alpha': 1}, {'call': 'Sing'}, comment='the mermaid plays'),
        on({'puzzle': 2},
           {'together': [{'cutScene': 5.5, 'view': 0, 'delay': 0.7},
                         {'shake': 6, 'zoom': 1.1, 'rotation': 0.4, 'position': 0.1, 'delay': 1.2},
                         {'sequence': [
                             {'wait': 1.2},
                             {'show': ['mask1', 'mask2', 'stairs']}, {'play': ['particles1', 'particles2']}, {'sound': 'concreteMove'},
                             {'together': [
                                 {'moveLocal': 'throne', 'y': -4.85, 'duration': 3, 'ease': 'OutCubic'},
                                 {'sound': 'concreteMove', 'delay': 3.2},
                                 {'moveLocal': 'stairs', 'y': 0.87, 'duration': 3, 'ease': 'OutCubic', 'delay': 3.2},
                                 {'disable': 'ThroneDoor'}, {'hide': 'ThroneRim'}]},
                             {'enable': 'exit'}]}]},
           comment='the tiles solved: the throne sinks and the stairs out rise'),
    ]
    stones = [f'./Stone{i}' for i in range(3)]
    return view('UnderwaterView', 'UnderwaterView', 0, ch, reactions, stones=stones, yellowFish='./yellowFish', rightArm='./rightArm')


# ---------------------------------------------------------------------------------------------- whale

WV = f'{L}/WhaleView'
STRINGS_AT = (-2.6, -1.3)
BLADE_AT = (2.9, 1.3)
OFFSET = (1.5, 1.5)


def whale():
    marker = lambda name, at: {'name': name, 'position': [round(at[0] - OFFSET[0], 3), round(at[1] - OFFSET[1], 3)], 'order': 1,
                               'components': [box((1.0, 1.0)), touch('Normal', hintEnabled=False, disableAfterAction=False,
                                                                     destroyAfterAction=False)]}
    ch = [bg('WhaleView'),
          sprite('Strings', 'WhaleView/Strings', STRINGS_AT, 20,
                 extra=[box((1.4, 1.3)), touch('Pickable', itemId='Strings6', hintEnabled=False, soundId='Woosh')]),
          sprite('Blade', 'WhaleView/Blade', BLADE_AT, 20,
                 extra=[box((1.2, 1.5)), touch('Pickable', itemId='Blade26', hintEnabled=False, soundId='metalDragging', soundVolume=0.4)]),
          marker('StringsReveal', STRINGS_AT), marker('BladeReveal', BLADE_AT),
          {'name': 'Darkness', 'position': [0, 0], 'order': 40, 'components': [{'class': 'Sprite', 'size': [17, 11]}]},
          sprite('Light', 'WhaleView/Light', (3.8, 1.6), 41, active=False),
          {'name': 'Flashlight', 'position': [0, 0], 'order': 5,
           'components': [box((17, 11)),
                          {'class': 'Flashlight', 'background': f'{WV}/Darkness', 'lightObject': f'{WV}/Light',
                           'objectsToEnable': [f'{WV}/Strings', f'{WV}/Blade'], 'objectOffset': [0, 0, 0],
                           'targetPosition': [3.8, 1.6, 0], 'minPosition': [-5.2, -2.9, 0], 'maxPosition': [4.3, 2.8, 0],
                           'stringsRevealHint': f'{WV}/StringsReveal', 'bladeRevealHint': f'{WV}/BladeReveal', 'overlayDensity': 25}]}]
    return view('WhaleView', 'WhaleView', 1, ch, parentId=4, flashlight='./Flashlight')


# --------------------------------------------------------------------------------------------- octopus

OV = f'{L}/OctupusPuzzleView'


def octopus():
    blocks = []
    for k in range(28):
        blocks.append({'name': f'Block{k}', 'position': [0, 0], 'order': 10,
                       'components': [{'class': 'Sprite', 'picture': f'{L}/OctupusPuzzleView/Tile{k}'}, box((1.35, 1.35)),
                                      {'class': 'SwappingBlock', 'readySprite': f'{OV}/Grid/Block{k}/Ready'}],
                       'children': [sprite('Ready', 'OctupusPuzzleView/Ready', (0, 0), 99, active=False)]})
    ch = [bg('OctupusPuzzleView'), {'name': 'Grid', 'position': [-1.37, -0.43], 'children': blocks}]
    return view('OctupusPuzzleView', 'OctupusPuzzleView', 2, ch, isEnabled=False,
                blocks=[f'{OV}/Grid/Block{k}' for k in range(28)])


# --------------------------------------------------------------------------------------------- trident

TV = f'{L}/TridentView'
SLOTS_X = (-1.2, 0.0, 1.2)


def trident_view():
    tch = [sprite('Picture', 'TridentView/Trident', (0, 0), 52)]
    for i, x in enumerate(SLOTS_X):
        tch.append(sprite(f'Blade{i + 1}', f'TridentView/Blade{i + 1}', (x, 0.55), 51, active=False))
        tch.append(sprite(f'Spark{i + 1}', 'TridentView/Spark', (x, 2.4), 56, active=False))
        others = [b for b in ('Blade16', 'Blade26', 'Blade36') if b != f'Blade{i + 1}6']
        tch.append({'name': f'Slot{i + 1}', 'position': [x, 2.0], 'order': 55,
                    'components': [box((0.9, 1.3)),
                                   touch('UseTarget', itemId=f'Blade{i + 1}6', additionalIds=others, componentId=f'slot{i + 1}Target',
                                         destroyAfterAction=False, soundId='Use', listeners=[TV], glow=f'{TV}/Trident/Slot{i + 1}/Rim')],
                    'children': [sprite('Rim', 'TridentView/SlotRim', (0, 0.15), 54)]})
    tch.append(sprite('Diamond', 'TridentView/Diamond', (0, 0.6), 57, active=False))
    tch.append({'name': 'DiamondTarget', 'position': [0, 0.6], 'order': 58,
                'components': [box((0.9, 0.9)),
                               touch('UseTarget', itemId='Diamond6', componentId='diamondTarget', soundId='Use', listeners=[TV],
                                     targetObject=f'{TV}/Trident/Diamond', glow=f'{TV}/Trident/DiamondTarget/Rim')],
                'children': [sprite('Rim', 'TridentView/DiamondRim', (0, 0), 57)]})
    ch = [{'name': 'Snapshot', 'position': [0, 0], 'order': 0, 'scale': [3.1, 3.1], 'components': [{'class': 'Sprite'}]},
          sprite('Panel', 'TridentView/Panel', (-0.4, -0.1), 50),
          {'name': 'Trident', 'position': [-0.4, -7.02], 'order': 51, 'children': tch}]
    return view('TridentView', 'TridentView', 3, ch, isPopup=True, isEnabled=False, inventoryItemId='Trident6', closeOnItemDeselect=False,
                screenshotBackground=True, screenshot='./Snapshot', trident='./Trident',
                targets=[f'./Trident/Slot{i}' for i in (1, 2, 3)], blades=[f'./Trident/Blade{i}' for i in (1, 2, 3)],
                electricity=[f'./Trident/Spark{i}' for i in (1, 2, 3)])


# ---------------------------------------------------------------------------------------------- throne

HV = f'{L}/ThroneView'


def throne_view():
    ch = [bg('ThroneView')]
    ch.append(sprite('stairscase', 'ThroneView/Stairs', (-1.6, 0.6), 9, active=False, scale=1.1))
    ch.append(sprite('throne', 'ThroneView/Throne', (-1.6, 0.5), 10, scale=1.2))
    ch.append(sprite('Trident6', 'ThroneView/Trident6', (0.35, -0.4), 12,
                     extra=[box((0.9, 3.0)), touch('Pickable', itemId='Trident6', soundId='metalDragging', soundVolume=0.4)]))
    mouth = (3.25, -0.45)
    ch.append(sprite('whaleMouth2', 'ThroneView/WhaleMouth2', mouth, 14, color=[1, 1, 1, 0]))
    ch.append(sprite('whaleMouth1', 'ThroneView/WhaleMouth1', mouth, 15))
    ch.append({'name': 'whaleTouch', 'position': list(mouth), 'order': 20,
               'components': [box((3.4, 1.5)), touch('Normal', componentId='whaleTouch', disableAfterAction=False, destroyAfterAction=False,
                                                      soundId='Woosh', soundVolume=0.5, listeners=[HV])]})
    ch.append({'name': 'whaleInteractable', 'position': list(mouth), 'order': 21,
               'components': [box((3.0, 1.3)), touch('OpenView', viewId=1, isEnabled=False)]})
    ch.append({'name': 'octopusPuzzleInteractable', 'position': [-4.6, -1.6], 'order': 8,
               'components': [box((1.2, 1.6)), touch('OpenView', viewId=2, isEnabled=False)]})
    ch.append(sprite('tridentStone', 'TridentStoneView/Stone', (-4.6, -1.5), 12, scale=0.5,
                     children=[sprite('trident', 'TridentStoneView/PlacedTrident', (0.041, 1.632), 11, active=False)]))
    d, rim = door('tridentStoneInteractable', (-4.6, -1.5), (1.3, 2.0), 8, ('StoneRim', 'TridentStoneView/StoneRim', (-4.6, -1.5), 0.5),
                  path=HV, order=22, rim_order=11)
    ch += [rim, d]
    reactions = [
        on('LEVEL6_TRIDENT_PLACED', {'show': 'tridentStone/trident'}, {'disable': 'tridentStoneInteractable'}),
        on('LEVEL6_TRIDENT_STONE_MOVED', {'enable': 'octopusPuzzleInteractable'}, {'moveLocal': 'tridentStone', 'x': -3.3}),
        on({'puzzle': 2}, {'hide': 'throne'}, {'show': 'stairscase'}),
    ]
    return view('ThroneView', 'ThroneView', 4, ch, reactions, whaleTouch='./whaleTouch', whaleMouth1='./whaleMouth1',
                whaleMouth2='./whaleMouth2', whaleInteractable='./whaleInteractable')


# -------------------------------------------------------------------------------------------- treasure

RV = f'{L}/TreasureView'
TSTONES0 = [(-1.6, 2.55), (3.2, 2.3), (4.6, 3.1)]


def treasure():
    ch = [bg('TreasureView')]
    for i, p in enumerate(TSTONES0):
        ch.append(sprite(f'Stone{i}', f'TreasureView/Stone{i}', p, 5 + i, scale=0.8))
    chest = (0, -0.9)
    ch += [sprite('treasureClosed', 'TreasureView/ChestClosed', chest, 10),
           sprite('treasureOpened', 'TreasureView/ChestOpened', chest, 10, active=False),
           sprite('diamond', 'Diamond6', (-0.75, -0.1), 12, active=False,
                  extra=[box((0.9, 0.9)), touch('Pickable', itemId='Diamond6', isEnabled=False, soundId='Woosh')]),
           sprite('blade', 'Blade16', (0.75, -0.05), 12, active=False,
                  extra=[box((0.9, 1.0)), touch('Pickable', itemId='Blade16', isEnabled=False, soundId='metalDragging', soundVolume=0.4)]),
           {'name': 'chestTarget', 'position': [0, -1.1], 'order': 14,
            'components': [box((1.1, 1.1)), touch('UseTarget', itemId='Key6', componentId='chestTarget', glow=f'{RV}/chestTarget/Rim')],
            'children': [sprite('Rim', 'TreasureView/LockRim', (0, 0), 13)]}]
    reactions = [
        on({'component': 'chestTarget', 'event': 'Action'}, {'fire': 'LEVEL6_TREASURE_OPENED'}),
        on({'component': 'chestTarget', 'event': 'ActionComplete'},
           {'together': [{'sound': 'insertKey'}, {'sound': 'metalDoorOpen2', 'volume': 0.5},
                         {'fade': 'treasureClosed', 'alpha': 0, 'duration': 0.6},
                         {'fade': ['treasureOpened', 'diamond', 'blade'], 'alpha': 1, 'duration': 0.6},
                         {'enable': ['diamond', 'blade']}]}),
    ]
    return view('TreasureView', 'TreasureView', 5, ch, reactions, stones=[f'./Stone{i}' for i in range(3)])


# ------------------------------------------------------------------------------------------ light fish

FV = f'{L}/LightFishView'
FSTONES = [((-2.6, -0.2), (-5.0, 0.6)), ((0.2, -0.7), (0.9, 2.3)), ((2.9, -0.3), (4.2, -2.6))]


def light_fish():
    ch = [bg('LightFishView'),
          sprite('lightFish', 'LightFishView/LightFish', (0.2, -0.8), 5,
                 extra=[box((1.6, 1.2)), touch('Pickable', itemId='Fish6', soundId='Woosh')]),
          sprite('map', 'MapPiece', (2.9, -0.45), 5, extra=[box((1.2, 1.2)), touch('Collectable', itemId='6')])]
    for i, (a, b) in enumerate(FSTONES):
        ch.append(sprite(f'Stone{i + 1}', f'LightFishView/Stone{i + 1}', a, 10 + i,
                         extra=[box((3.0, 2.2)),
                                {'class': 'Slider', 'componentId': f'stone{i + 1}', 'startPosition': [a[0] + VIEW_X, a[1], 0],
                                 'endPosition': [b[0] + VIEW_X, b[1], 0], 'snap': True, 'snapPositions': [0, 1], 'listeners': [FV],
                                 'soundId': 'concreteMove2'}]))
    return view('LightFishView', 'LightFishView', 6, ch, lightFish='./lightFish', map='./map')


# -------------------------------------------------------------------------------------------- mermaid

MV = f'{L}/MermaidView'
MERMAID = (-2.0, 0.1)
VASE = (4.25, -0.88)


def mermaid():
    ox, oy = MERMAID
    q = lambda x, y: (round(ox + x, 3), round(oy + y, 3))
    frags = [sprite(f'Fragment{i}', f'MermaidView/Shard{i}', (0, 0), 40, active=False,
                    extra=[{'class': 'JumpAnimation', 'time': 0.8, 'rotate': True, 'rotationAmount': 40,
                            'topPosition': [VASE[0] + (i - 2.5) * 0.5, VASE[1] + 1.4], 'bottomPosition': [VASE[0] + (i - 2.5) * 0.9, -4.6]}])
             for i in range(6)]
    ch = [bg('MermaidView'),
          sprite('Harp', 'MermaidView/Harp', q(2.2, 0.1), 10),
          sprite('brokenStrings', 'MermaidView/BrokenStrings', q(2.2, 0.1), 11),
          sprite('strings', 'MermaidView/HarpStrings', q(2.2, 0.1), 11, active=False),
          {'name': 'stringsTarget', 'position': list(q(2.2, 0.1)), 'order': 12,
           'components': [box((2.2, 2.8)), touch('UseTarget', itemId='Strings6', componentId='stringsTarget', targetObject=f'{MV}/strings',
                                                  soundId='Use', listeners=[MV])]},
          sprite('leftArm1', 'MermaidView/LeftArm1', q(-0.5, 0.7), 12),
          sprite('leftArm2', 'MermaidView/LeftArm2', q(-0.5, 0.7), 12, active=False, color=[1, 1, 1, 0]),
          sprite('mermaid', 'MermaidView/Mermaid', q(0, 0), 13, extra=[box((2.6, 4.2)), {'class': 'Character', 'componentId': 'mermaid'}]),
          sprite('rightArm', 'MermaidView/RightArm', q(0.5, 0.7), 14),
          sprite('notes', 'MermaidView/Notes', q(0.4, 2.9), 15, active=False, color=[1, 1, 1, 0]),
          sprite('note', 'MermaidView/Note', q(0.2, 2.4), 30, active=False),
          sprite('vase', 'MermaidView/Vase', VASE, 16),
          sprite('brokenVase', 'MermaidView/BrokenVase', VASE, 16, active=False),
          sprite('key', 'Key6', (VASE[0], VASE[1] - 0.35), 17, active=False, color=[1, 1, 1, 0],
                 extra=[box((0.9, 0.9)), touch('Pickable', itemId='Key6', isEnabled=False, soundId='Woosh')]),
          {'name': 'VaseBreak', 'position': list(VASE), 'order': 40, 'components': [{'class': 'BreakAnimation', 'time': 0.8,
                                                                                     'fragments': [f'{MV}/VaseBreak/Fragment{i}' for i in range(6)]}],
           'children': frags},
          particles('StoneParticles1', (VASE[0] - 0.3, VASE[1] + 0.3), 'MermaidView/Pebble', 41, rate=30, lifetime=1.2, speedMin=0.8,
                    speedMax=1.8, direction=90, spread=60, gravity=[0, -3], startSize=0.2, endSize=0.12, duration=0.4, maxParticles=30),
          particles('StoneParticles2', (VASE[0] + 0.3, VASE[1] + 0.3), 'UnderwaterView/Bubble', 41, rate=20, lifetime=2, speedMin=0.5,
                    speedMax=1, direction=90, spread=40, startSize=0.15, endSize=0.25, duration=0.6, maxParticles=30)]
    reactions = [
        on({'component': 'stringsTarget', 'event': 'Action'}, {'hide': 'brokenStrings'}, {'fire': 'LEVEL6_STRINGS_USED'}),
        on({'component': 'stringsTarget', 'event': 'ActionComplete'},
           {'wait': 1}, {'call': 'Sing'},
           {'together': [{'fade': 'notes', 'alpha': 1, 'duration': 0.6}, {'fade': 'leftArm1', 'alpha': 0, 'duration': 0.3},
                         {'fade': 'leftArm2', 'alpha': 1, 'duration': 0.3}, {'show': 'note'}, {'scale': 'note', 'from': 0.01, 'to': 0.01}]},
           {'wait': 3},
           {'together': [{'moveLocal': 'note', 'to': [VASE[0], VASE[1]], 'duration': 1, 'ease': 'InQuad'},
                         {'scale': 'note', 'to': 1.5, 'duration': 1}]},
           {'hide': 'note'},
           {'play': ['StoneParticles1', 'StoneParticles2']}, {'sound': 'brickImpact'}, {'call': 'BreakVase'},
           {'show': 'brokenVase'}, {'hide': 'vase'}, {'enable': 'key'}, {'fade': 'key', 'alpha': 1, 'duration': 0.3},
           comment='1 s after the strings go in she sings; her note breaks the vase and frees the key'),
    ]
    return view('MermaidView', 'MermaidView', 7, ch, reactions, stringsTarget='./stringsTarget', mermaid='./mermaid',
                rightArm='./rightArm', vaseAnim='./VaseBreak')


# -------------------------------------------------------------------------------------- trident stone

SV = f'{L}/TridentStoneView'


def trident_stone():
    ch = [bg('TridentStoneView'),
          sprite('Stone', 'TridentStoneView/Stone', (0, -0.3), 10),
          sprite('PlacedTrident', 'TridentStoneView/PlacedTrident', (0.1, 2.3), 9, active=False),
          {'name': 'tridentFullTarget', 'position': [0, 1.2], 'order': 14,
           'components': [box((1.4, 1.2)), touch('UseTarget', itemId='TridentFull6', componentId='tridentFullTarget', soundId='Use',
                                                  targetObject=f'{SV}/PlacedTrident', glow=f'{SV}/tridentFullTarget/Rim')],
           'children': [sprite('Rim', 'TridentStoneView/SlotRim', (0, 0.15), 13)]},
          sprite('Blade36', 'TridentStoneView/Blade36', (2.7, -2.6), 12,
                 extra=[box((1.4, 1.0)), touch('Pickable', itemId='Blade36', soundId='metalDragging', soundVolume=0.4)])]
    reactions = [on({'component': 'tridentFullTarget', 'event': 'Action'}, {'fire': 'LEVEL6_TRIDENT_PLACED'})]
    return view('TridentStoneView', 'TridentStoneView', 8, ch, reactions)


views = [underwater(), whale(), octopus(), trident_view(), throne_view(), treasure(), light_fish(), mermaid(), trident_stone()]
root = {'name': L, 'components': [{'class': 'Level6', 'levelId': 6, 'views': [f'{L}/{v["name"]}' for v in views],
                                   'ambienceMusic': ['underwaterAmbience']}],
        'children': views}
doc = {'comment': 'Written by tools/artgen/level06/scene.py from the positions the pictures are drawn at; edit that and run it.',
       'objects': [root]}
open(OUT, 'w').write(json.dumps(doc, indent=1) + '\n')
print('wrote', OUT)
