# Writes assets/scenes/Level13.json: the views of the film set, their pictures' places, touch areas and the
# story reactions the scene declares (docs/authoring.md). Positions are world units from each view's centre.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from scenekit import *

L = 'Level13'
use_scene(L)
TW, TH = 2.4735, 1.4453          # a wooden block tile
GRID_START = (-4.35, 2.62)       # the top-left tile's centre
BLOCK_TYPES = [0, 1, 2, 0, 0, 0, 1, 1]
CODE = [7, 8, 4, 2]


def burst(name, pos, color, rate=80, size=0.25):
    return obj(name, pos, 12, [{'class': 'ParticleEmitter', 'playing': False, 'duration': 0.5, 'rate': rate, 'lifetime': 1.2,
                               'speedMin': 1.5, 'speedMax': 4, 'direction': 90, 'spread': 80, 'startSize': size, 'endSize': 0.05,
                               'startColor': color, 'endColor': [color[0], color[1], color[2], 0]}])


# ====================================================================== MovieSetView (0)
HAND_TIP_SET = (3.55, 0.19)


def movie_set():
    v = 'MovieSetView'
    objs = [
        obj('Plane', (-0.6, 1.25), 2, [sprite(f'{v}/Plane')], scale=0.7),
        obj('Fire', (0.89, 1.05), 3, [sprite(f'{v}/Fire')], scale=0.5),
        obj('Cave', (3.6, 1.35), 2, [sprite(f'{v}/Cave')], scale=0.75),
        obj('Stones', (3.6, 0.55), 3, [sprite(f'{v}/Stones')], scale=0.5),
        obj('StonesRim', (3.6, 0.55), 2, [sprite(f'{v}/StonesRim')], scale=0.5),
        obj('DynamiteUsed', (3.45, 0.1), 4, [sprite(f'{v}/DynamiteUsed')], active=False, scale=0.35),
        obj('WickUsed', (2.75, -0.2), 4, [sprite(f'{v}/WickUsed')], active=False, scale=0.4),
        obj('Spark', (2.3, -0.02), 5, [sprite(f'{v}/Spark')], active=False, scale=0.5),
        burst('StoneBurst1', (3.4, 0.5), [0.72, 0.7, 0.66, 1]),
        burst('StoneBurst2', (3.8, 0.6), [0.56, 0.54, 0.5, 1]),
        burst('ExplosionFire', (3.6, 0.4), [1, 0.72, 0.25, 1], 120, 0.4),
        obj('Trailer', (-4.1, 0.2), 2, [sprite(f'{v}/Trailer')], scale=0.8),
        obj('OpenedDoor', (-4.06, 0.18), 3, [sprite(f'{v}/OpenedDoor')], active=False, scale=0.8),
        obj('DoorRim', (-3.75, 0.18), 1, [sprite(f'{v}/DoorRim')], scale=0.8),
        obj('FilmCamera', (-1.9, -1.3), 4, [sprite(f'{v}/FilmCamera')], scale=0.7),
        obj('CameraRim', (-1.9, -1.3), 3, [sprite(f'{v}/CameraRim')], scale=0.7),
        obj('Monkey', (0.5, -1.35), 4, [sprite(f'{v}/Monkey')], scale=0.6),
        obj('MonkeyMouth', (0.5, -0.97), 5, [sprite(f'{v}/MonkeyMouth')], scale=[0.6, 0.28]),
        obj('MegaphonePulse', (1.75, -0.75), 5, [], [obj('Megaphone', (0, 0), 5, [sprite(f'{v}/Megaphone')])], scale=0.5),
        obj('CoconutShot', (2.25, -0.75), 6, [sprite('Coconut13')], active=False, scale=0.4),
        obj('Actress', (2.8, -1.0), 4, [sprite(f'{v}/Actress')], [
            obj('Expression1', (0, 2.1), 5, [sprite(f'{v}/Expression1')]),
            obj('Expression2', (0, 2.1), 5, [sprite(f'{v}/Expression2')], active=False)], scale=0.55),
        obj('ActressHand', (3.35, -0.42), 3, [sprite(f'{v}/ActressHand')], [
            obj('DynamiteHeld', (0.42, 1.15), 4, [sprite('Dynamite13')], scale=0.7, rotation=-20),
            obj('HandTop', (0.38, 1.0), 5, [sprite(f'{v}/HandTop')])], scale=0.55),
        obj('Dynamite', HAND_TIP_SET, 6, [sprite('Dynamite13')], active=False, scale=0.38,
            comment='the dynamite knocked from her hand; taken from the close-up of the actress'),
        obj('Coconut', (-3.3, -2.6), 6, [sprite('Coconut13'), box(0.9, 0.9), touch('Pickable', itemId='Coconut13')], scale=0.55),
        door('TrailerLockDoor', (-3.6, 0.2), (1.6, 2.0), 4, componentId='trailerLockInteractable'),
        door('TrailerDoor', (-3.9, 0.2), (2.0, 2.0), 2, componentId='trailerInteractable', isEnabled=False),
        door('CameraDoor', (-1.9, -1.1), (1.8, 2.2), 1),
        door('DirectorDoor', (0.7, -1.3), (2.0, 2.6), 6),
        door('ActressDoor', (2.95, -0.9), (1.5, 3.0), 5),
        door('CaveDoor', (3.6, 1.0), (2.2, 2.2), 7),
        door('PlaneDoor', (-0.6, 1.45), (3.4, 1.4), 8),
    ]
    pulse = {'on': {'level': 'start'}, 'together': True, 'do': [
        {'scale': 'MegaphonePulse', 'to': [0.62, 0.52], 'duration': 0.45, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'},
        {'scale': 'MonkeyMouth', 'to': [0.6, 0.55], 'duration': 0.45, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'},
        {'rotate': 'ActressHand', 'to': -20, 'duration': 1, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'}]}
    trailer_open = {'comment': 'the keypad took the code: the trailer door swings open',
                    'on': {'puzzle': 4}, 'together': True, 'do': [
        {'disableView': 1}, {'disable': ['TrailerLockDoor', 'CameraDoor']},
        {'hide': 'CameraRim'}, {'openView': 0, 'delay': 1},
        {'sound': 'metalDoorOpen2', 'delay': 1.3}, {'fade': 'OpenedDoor', 'alpha': 1, 'duration': 0.3, 'delay': 1.3},
        {'comment': 'the trailer can be entered (and hinted at) once its door stands open', 'enableView': 2, 'delay': 1.3},
        {'enableView': 3, 'delay': 1.3}, {'enable': 'TrailerDoor', 'delay': 1.3}]}
    coconut = {'comment': 'the coconut in the megaphone: the director shouts it out and it knocks the dynamite down',
               'on': 'LEVEL13_COCONUT_USED', 'together': True, 'do': [
        {'cutScene': 5, 'view': 0, 'delay': 1},
        {'show': 'CoconutShot'},
        {'sequence': [{'scale': 'MegaphonePulse/Megaphone', 'to': 1.5, 'duration': 0.2},
                      {'scale': 'MegaphonePulse/Megaphone', 'to': 1, 'duration': 0.3}], 'delay': 2.0},
        {'sound': 'monkeyScream2', 'volume': 0.4, 'randomPitch': True, 'delay': 2.0},
        {'sound': 'Woosh', 'delay': 2.2},
        {'move': 'CoconutShot', 'to': world(HAND_TIP_SET, None), 'duration': 1, 'ease': 'InOutSine', 'delay': 2.2},
        {'rotate': 'CoconutShot', 'to': -720, 'duration': 1, 'delay': 2.2},
        {'move': 'CoconutShot', 'to': world((4.2, -2.7), None), 'duration': 0.6, 'ease': 'OutBounce', 'delay': 3.2},
        {'hide': ['ActressHand/DynamiteHeld', 'Actress/Expression1'], 'delay': 3.2},
        {'fade': 'ActressHand/HandTop', 'alpha': 0, 'duration': 0.3, 'delay': 3.2},
        {'fade': 'Actress/Expression2', 'alpha': 1, 'duration': 0.3, 'delay': 3.2},
        {'show': 'Dynamite', 'delay': 3.2},
        {'rotate': 'Dynamite', 'to': -454, 'duration': 0.3, 'ease': 'OutSine', 'delay': 3.2},
        {'move': 'Dynamite', 'to': world((3.0, -2.75), None), 'duration': 0.4, 'ease': 'InQuad', 'delay': 3.2}]}
    blow = {'comment': 'the torch lit the wick: the spark runs to the dynamite and the cave blows open',
            'on': 'LEVEL13_DYNAMITE_LIT', 'together': True, 'do': [
        {'cutScene': 5, 'view': 0, 'delay': 1},
        {'shake': 1, 'zoom': 1.4, 'rotation': 0.2, 'position': 0.3, 'delay': 3.1},
        {'show': 'Spark', 'delay': 1},
        {'move': 'Spark', 'to': world((3.25, 0.05), None), 'duration': 1, 'ease': 'Linear', 'delay': 1.5},
        {'sound': 'explosion', 'volume': 0.5, 'delay': 2.8},
        {'hide': ['Spark', 'WickUsed', 'StonesRim'], 'delay': 2.5},
        {'play': ['StoneBurst1', 'StoneBurst2', 'ExplosionFire'], 'delay': 2.5},
        {'fade': ['Stones', 'DynamiteUsed'], 'alpha': 0, 'duration': 0.7, 'delay': 3.5}]}
    reactions = [
        pulse, trailer_open, coconut, blow,
        {'on': 'LEVEL13_DYNAMITE_USED', 'do': [{'show': 'DynamiteUsed'}]},
        {'on': 'LEVEL13_WICK_USED', 'do': [{'show': 'WickUsed'}]},
        {'comment': 'the big block in its corner: the trailer opens on the box', 'on': {'puzzle': 3},
         'do': [{'openView': 2, 'delay': 1}]},
    ]
    return view('MovieSetView', 0, objs, reactions=reactions)


# ====================================================================== CameraView (1)
def camera_view():
    v = 'CameraView'
    buttons = [('MoveLeft', 'moveLeft', 'ButtonLeft', -3.0), ('Focus', 'focus', 'ButtonFocus', 0), ('MoveRight', 'moveRight', 'ButtonRight', 3.0)]
    objs = [
        obj('Monkey', (-4.4, 2.38), None, [], [
            obj('Backdrop', (1.8, -1.58), 2, [sprite(f'{v}/Backdrop')], scale=[1.25, 1.16]),
            obj('Slate', (-0.6, -1.8), 3, [sprite(f'{v}/Slate')]),
            obj('CodeSharp', (-0.6, -1.6), 4, [sprite(f'{v}/CodeSharp', 0.2)]),
            obj('CodeBlur', (-0.6, -1.6), 5, [sprite(f'{v}/CodeBlur')])], comment='the backdrop layer, panned slower'),
        obj('Woman', (1.46, 1.522), None, [], [
            obj('WomanSharp', (-2.5, -1.9), 7, [sprite(f'{v}/Woman')], scale=0.8),
            obj('WomanBlur', (-2.5, -1.9), 8, [sprite(f'{v}/WomanBlur', 0)], scale=0.8)], comment='the actress, in front'),
        obj('Frame', (0, 0), 20, [sprite(f'{v}/Frame')]),
        obj('Rec', (3.9, 3.1), 21, [sprite(f'{v}/Rec'), {'class': 'Blinkable'}]),
    ] + [obj(n, (x, -3.1), 22, [sprite(f'{v}/{pic}'), box(2.0, 1.2),
                                touch('Button', componentId=cid, destroyAfterAction=False, disableAfterAction=False,
                                      listeners=[level_path(v)])]) for n, cid, pic, x in buttons]
    return view('CameraView', 1, objs, background=False, parentId=0,
                focusedHint='./Monkey/CodeBlur', unfocusedHint='./Monkey/CodeSharp', focusedWoman='./Woman/WomanBlur',
                woman='./Woman', monkey='./Monkey',
                buttons=[f'./{n}' for n, _, _, _ in buttons],
                reactions=[{'on': {'view': 'open'}, 'do': [{'play': 'Rec', 'loop': True, 'rate': 0.3, 'count': 6}]}])


# ====================================================================== TrailerView (2)
def trailer_view():
    v = 'TrailerView'
    objs = [
        obj('BoxInside', (0.9, -0.75), 3, [sprite(f'{v}/BoxInside')]),
        obj('Wick', (0.7, -0.8), 4, [sprite('Wick13'), box(1.2, 0.9), touch('Pickable', itemId='Wick13', isEnabled=False)], active=False, scale=0.8),
        obj('Box', (0.9, -1.9), 2, [sprite(f'{v}/Box')]),
        obj('BoxRim', (0.9, -2.1), 1, [sprite(f'{v}/BoxRim')]),
        obj('Lid', (0.9, -0.72), 5, [sprite(f'{v}/Lid'), box(4.0, 0.9),
                                  touch('Normal', componentId='lid', isEnabled=False, destroyAfterAction=False)]),
        door('WoodenBlockDoor', (0.9, -2.1), (3.8, 2.4), 3, componentId='woodenBlockInteractable'),
        obj('MapPiece', (-4.0, 1.0), 6, [sprite('MapPiece'), box(0.9, 0.9), touch('Collectable', itemId='13')], scale=0.6),
    ]
    reactions = [
        {'comment': 'the blocks are solved: the box unlocks and its lid slides loose',
         'on': {'puzzle': 3}, 'do': [
            {'disable': 'WoodenBlockDoor'}, {'hide': 'BoxRim'}, {'wait': 1.3}, {'sound': 'keyLocking'},
            {'moveLocal': 'Lid', 'x': 1.35, 'y': -0.75, 'duration': 0.5, 'ease': 'OutCirc'}, {'enable': 'Lid'}]},
        {'comment': 'the lid comes off: the wick inside', 'on': {'component': 'lid'}, 'together': True, 'do': [
            {'fade': 'Wick', 'alpha': 1, 'duration': 0.3}, {'enable': 'Wick'},
            {'fade': 'Lid', 'alpha': 0, 'duration': 0.3, 'delay': 0.2},
            {'moveLocal': 'Lid', 'x': 2.3, 'y': -1.0, 'duration': 0.5, 'ease': 'OutCirc'},
            {'hide': 'Lid', 'delay': 0.5},
            {'fire': 'LEVEL13_WICK_BOX_OPENED'}]},
    ]
    return view('TrailerView', 2, objs, parentId=0, isEnabled=False, reactions=reactions)


# ====================================================================== WoodenBlockView (3)
def wooden_blocks():
    v = 'WoodenBlockView'
    pics = ['Small', 'Tall', 'Big']
    # start tiles; the puzzle puts each block there when it starts
    start = [(1, 0), (3, 0), (2, 2), (2, 0), (1, 1), (2, 1), (0, 2), (1, 2)]
    objs = []
    for i, t in enumerate(BLOCK_TYPES):
        wu, hu = (1, 1) if t == 0 else (1, 2) if t == 1 else (2, 2)
        off = ((wu - 1) * TW / 2, -(hu - 1) * TH / 2)
        x, y = GRID_START[0] + start[i][0] * TW, GRID_START[1] - start[i][1] * TH
        objs.append(obj(f'Block{i}', (x, y), 3 + (1 if t == 2 else 0), [
            box(wu * TW - 0.1, hu * TH - 0.1, off), {'class': 'WoodenBlock', 'type': t}],
            [obj('Picture', off, 3, [sprite(f'{v}/{pics[t]}')])]))
    return view('WoodenBlockView', 3, objs, parentId=2, isEnabled=False,
                gridStart=list(GRID_START), gridSize=[TW, TH],
                blocks=[f'./Block{i}' for i in range(8)], objects=[f'./Block{i}' for i in range(8)])


# ====================================================================== TrailerLockView (4)
KEY_LAYOUT = [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '9'], ['R', '0', 'E']]
KEY_TYPES = {'0': 'Zero', '1': 'One', '2': 'Two', '3': 'Three', '4': 'Four', '5': 'Five', '6': 'Six', '7': 'Seven',
             '8': 'Eight', '9': 'Nine', 'E': 'Enter', 'R': 'Restart'}


def trailer_lock():
    v = 'TrailerLockView'
    objs = []
    names = []
    for j, row in enumerate(KEY_LAYOUT):
        for i, lab in enumerate(row):
            n = f'Key{lab}'
            names.append(f'./{n}')
            objs.append(obj(n, (-1.3 + 1.3 * i, 1.6 - 1.2 * j), 3, [sprite(f'{v}/Key{lab}'), box(1.15, 1.1),
                            {'class': 'KeypadNumber', 'type': KEY_TYPES[lab], 'downState': './Down'}],
                            [obj('Down', (0, 0), 4, [sprite(f'{v}/Key{lab}Down')], active=False)]))
    return view('TrailerLockView', 4, objs, parentId=0, code=CODE, skipAfter='LEVEL13_CAMERA_HINT_SEEN',
                keys=names, objects=names,
                reactions=[{'on': {'puzzle': 4}, 'do': [{'sound': 'unlockDoor', 'volume': 0.6}]}])


# ====================================================================== ActressView (5)
def actress_view():
    v = 'ActressView'
    s = 'MovieSetView'
    objs = [
        obj('TrailerDoorShut', (-4.3, 0.3), 2, [sprite(f'{v}/TrailerDoor')]),
        obj('OpenedDoor', (-4.3, 0.3), 2, [sprite(f'{v}/OpenedDoor')], active=False),
        obj('Keypad', (-2.8, 0.5), 3, [sprite(f'{v}/Keypad')]),
        obj('Actress', (0.8, -0.4), 4, [sprite(f'{s}/Actress')], [
            obj('Expression1', (0, 2.1), 5, [sprite(f'{s}/Expression1')]),
            obj('Expression2', (0, 2.1), 5, [sprite(f'{s}/Expression2')], active=False)], scale=0.95),
        obj('ActressHand', (1.75, 0.6), 3, [sprite(f'{s}/ActressHand')], [
            obj('DynamiteHeld', (0.42, 1.15), 4, [sprite('Dynamite13')], scale=0.7, rotation=-20),
            obj('HandTop', (0.38, 1.0), 5, [sprite(f'{s}/HandTop')])], scale=0.95),
        obj('Dynamite', (3.0, -3.0), 6, [sprite('Dynamite13'), box(0.8, 1.3), touch('Pickable', itemId='Dynamite13', isEnabled=False)],
            active=False, scale=0.8, rotation=-94.13),
        obj('Torch', (-1.6, -2.45), 5, [sprite(f'{v}/Torch'), box(1.0, 1.6), touch('Pickable', itemId='Torch13')], scale=0.9),
        door('TrailerLockDoor', (-2.8, 0.5), (1.0, 1.3), 4, componentId='trailerLockInteractable'),
        door('TrailerDoor', (-4.3, 0.3), (1.9, 3.6), 2, componentId='trailerInteractable', isEnabled=False),
    ]
    reactions = [
        {'on': {'level': 'start'}, 'do': [
            {'rotate': 'ActressHand', 'to': -20, 'duration': 1, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'}]},
        {'on': {'puzzle': 4}, 'do': [
            {'disable': 'TrailerLockDoor'}, {'wait': 1.3}, {'hide': 'TrailerDoorShut'}, {'show': 'OpenedDoor'},
            {'enable': 'TrailerDoor'}]},
        {'comment': 'the coconut knocked the dynamite out of her hand: it lies on the ground',
         'on': 'LEVEL13_COCONUT_USED', 'do': [
            {'hide': ['ActressHand/DynamiteHeld', 'ActressHand/HandTop', 'Actress/Expression1']},
            {'show': ['Actress/Expression2', 'Dynamite']}, {'enable': 'Dynamite'}]},
    ]
    return view('ActressView', 5, objs, parentId=0, reactions=reactions)


# ====================================================================== MonkeyDirectorView (6)
def director_view():
    v = 'MonkeyDirectorView'
    s = 'MovieSetView'
    objs = [
        obj('Monkey', (-0.8, -0.6), 4, [sprite(f'{s}/Monkey')], scale=1.2),
        obj('MonkeyMouth', (-0.8, 0.18), 5, [sprite(f'{s}/MonkeyMouth')], scale=[1.2, 0.55]),
        obj('MegaphonePulse', (2.0, 0.45), 5, [], [
            obj('MegaphoneRim', (0, 0), 4, [sprite(f'{v}/MegaphoneRim')]),
            obj('Megaphone', (0, 0), 5, [sprite(f'{s}/Megaphone')])]),
        obj('CoconutIn', (2.75, 0.45), 6, [sprite('Coconut13')], active=False, scale=0.55),
        obj('CoconutTarget', (2.2, 0.45), 30, [box(2.6, 1.7), touch('UseTarget', itemId='Coconut13', componentId='coconutTarget')]),
    ]
    reactions = [
        {'on': {'level': 'start'}, 'together': True, 'do': [
            {'scale': 'MegaphonePulse', 'to': [1.25, 1.05], 'duration': 0.45, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'},
            {'scale': 'MonkeyMouth', 'to': [1.2, 1.15], 'duration': 0.45, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'}]},
        {'comment': 'the coconut goes into the megaphone', 'on': {'component': 'coconutTarget'}, 'do': [
            {'fire': 'LEVEL13_COCONUT_USED'}, {'hide': 'MegaphonePulse/MegaphoneRim'}, {'show': 'CoconutIn'},
            {'sound': 'monkeyScream2', 'volume': 0.6, 'randomPitch': True}, {'hide': 'CoconutIn', 'delay': 2}]},
    ]
    return view('MonkeyDirectorView', 6, objs, parentId=0, reactions=reactions)


# ====================================================================== BlockedCaveView (7)
def cave_view():
    v = 'BlockedCaveView'
    s = 'MovieSetView'
    target = (-0.5, -1.3)

    def use(name, cid, item, enabled):
        return obj(name, target, 30, [box(4.6, 3.2), touch('UseTarget', itemId=item, componentId=cid, isEnabled=enabled)])
    objs = [
        obj('Cave', (-0.5, 0.4), 2, [sprite(f'{s}/Cave')], scale=1.5),
        obj('Exit', (-0.5, -1.4, -1), 3, [box(3.0, 2.6), touch('Normal', componentId='Exit', isEnabled=False, destroyAfterAction=False,
                                                          listeners=[L])]),
        obj('Stones', (-0.5, -1.2), 4, [sprite(f'{s}/Stones')], scale=1.1),
        obj('StonesRim', (-0.5, -1.2), 3, [sprite(f'{s}/StonesRim')], scale=1.1),
        obj('DynamiteUsed', (-0.2, -2.0), 5, [sprite(f'{s}/DynamiteUsed')], active=False, scale=0.9),
        obj('WickUsed', (1.0, -2.0), 5, [sprite(f'{s}/WickUsed')], active=False),
        obj('Spark', (2.4, -1.6), 6, [sprite(f'{s}/Spark')], active=False),
        use('DynamiteTarget', 'dynamiteTarget', 'Dynamite13', True),
        use('WickTarget', 'wickTarget', 'Wick13', False),
        use('TorchLitTarget', 'torchLitTarget', 'TorchLit13', False),
    ]
    reactions = [
        {'on': {'component': 'dynamiteTarget'}, 'do': [{'show': 'DynamiteUsed'}, {'enable': 'WickTarget'}, {'fire': 'LEVEL13_DYNAMITE_USED'}]},
        {'on': {'component': 'wickTarget'}, 'do': [{'show': 'WickUsed'}, {'enable': 'TorchLitTarget'}, {'fire': 'LEVEL13_WICK_USED'}]},
        {'comment': 'the wick is lit: three seconds later the way into the cave is open', 'on': {'component': 'torchLitTarget'}, 'do': [
            {'fire': 'LEVEL13_DYNAMITE_LIT'}, {'show': 'Spark'}, {'wait': 3},
            {'hide': ['Stones', 'StonesRim', 'WickUsed', 'Spark', 'DynamiteUsed']}, {'enable': 'Exit'}]},
        {'on': {'component': 'torchLitTarget', 'event': 'ActionComplete'}, 'do': [{'sound': 'FuseBurningShort', 'volume': 0.8}]},
    ]
    return view('BlockedCaveView', 7, objs, parentId=0, reactions=reactions)


# ====================================================================== CrashedPlaneView (8)
def plane_view():
    v = 'CrashedPlaneView'
    s = 'MovieSetView'
    objs = [
        obj('Plane', (-0.8, 0.3), 2, [sprite(f'{s}/Plane')], scale=1.5),
        obj('FireRim', (2.4, -0.3), 3, [sprite(f'{v}/FireRim')]),
        obj('Fire', (2.4, -0.3), 4, [sprite(f'{s}/Fire')], [
            obj('Embers', (0, 0.4), 5, [{'class': 'ParticleEmitter', 'rate': 8, 'lifetime': 1.4, 'speedMin': 0.4, 'speedMax': 0.9,
                                        'direction': 90, 'spread': 25, 'startSize': 0.08, 'endSize': 0.02,
                                        'startColor': [1, 0.78, 0.35, 1], 'endColor': [0.95, 0.4, 0.2, 0]}])]),
        obj('TorchTarget', (2.4, -0.4), 30, [box(1.7, 1.7), touch('UseTarget', itemId='Torch13', componentId='torchTarget')]),
    ]
    reactions = [
        {'comment': 'the torch held to the fire comes back lit', 'on': {'component': 'torchTarget', 'event': 'ActionComplete'},
         'do': [{'call': 'LightTorch'}, {'hide': 'FireRim'}, {'disableView': 8}, {'disable': '../MovieSetView/PlaneDoor'}]},
    ]
    return view('CrashedPlaneView', 8, objs, parentId=0, torchTarget='./TorchTarget', reactions=reactions)


def main():
    views = [movie_set(), camera_view(), trailer_view(), wooden_blocks(), trailer_lock(), actress_view(), director_view(),
             cave_view(), plane_view()]
    write(level(13, views, ambienceMusic=['fire'], ambineceMusicVolume=0.1, exitDelay=0.5))


if __name__ == '__main__':
    main()
