# Writes Level 14's scene document (assets/scenes/Level14.json) from the layout the pictures are drawn to
# (layout14.py): every view, its pictures, touch areas and components, and the story's declared reactions.
# Edit here and run generate.sh; the checked-in JSON is this script's output.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from scenekit import *
import layout14 as L

LEVEL = 'Level14'
use_scene(LEVEL, templates=True, views_active=False)

CAVE, BANANAS, ROCKS, MONKEY, LIGHTS, LEVERS, WALL, LOCK = range(8)


def handle_sliders(prefix, xs, y0, y1, order, picture):
    """the lever panel's handles mirrored in a view: sliders the player cannot drag, moved by the panel"""
    out = []
    for i, x in enumerate(xs):
        out.append(obj(f'{prefix}{i}', (x, y0), order, [
            sprite(picture), box(0.3, 0.3),
            {'class': 'Slider', 'isEnabled': False, 'hasHint': False, 'soundId': 'none',
             'startPosition': world((x, y0)), 'endPosition': world((x, y1))}]))
    return out


def light_pictures(view_name):
    """the projector's white light and one picture a colour, each a wash over the whole view"""
    ch = [pic('WhiteLight', f'{view_name}/WhiteLight', (0, 0), 2, active=False)]
    for c in L.COLOURS:
        ch.append(pic(f'{c.capitalize()}Light', f'{view_name}/{c.capitalize()}Light', (0, 0), 2, active=False))
    return ch


def light_fields():
    return {'whiteLight': './WhiteLight', 'lights': [f'./{c.capitalize()}Light' for c in L.COLOURS]}


# ------------------------------------------------------------------ CaveView
def cave():
    C = L.CAVE
    prx, pry = C['projector']
    sbx, sby = C['switchBox']
    bx, by = C['cardboard']
    plx, ply = C['panel']
    mx, my = C['monkey']
    wx, wy = C['wall']
    nx, ny = C['winch']
    rx, ry = C['ring']
    kx, ky = C['rocks']
    ax, ay = C['accumulator']
    cx, cy = C['car']
    switches = [obj(f'Switch{i}', (-0.36 + 0.24 * i, -2.41), 7, [sprite(f'CaveView/Switch{c.capitalize()}')])
                for i, c in enumerate(L.COLOURS)]
    rocks = [pic(f'Rock{i}', f'CaveView/Rock{i % 5}', p, 12 + (i // 3)) for i, p in enumerate(L.ROCKS_IN_CAVE)]
    ch = light_pictures('CaveView') + [
        pic('Projector', 'CaveView/Projector', (prx, pry), 6, children=switches),
        pic('Cables1', 'CaveView/Cables1', (sbx - 0.1, sby - 0.75), 6),
        pic('Cables2', 'CaveView/Cables2', (sbx - 0.1, sby - 0.75), 6, active=False),
        pic('AccumulatorUsed', 'CaveView/AccumulatorUsed', (sbx - 0.55, sby - 1.05), 7, active=False),
        pic('Box', 'CaveView/Box', (bx, by), 6),
        pic('Hook', 'CaveView/Hook', (bx + 0.1, by + 0.05), 7, active=False),
        pic('Cap', 'CaveView/Cap', (bx, by + 0.33), 8),
        # the same bananas as in the box's close-up (one name: taking either takes both)
        pickable('Bananas', 'Bananas14', (bx + 1.5, by - 0.4), 8, (0.9, 0.8), picture='CaveView/Bananas'),
        pic('Panel', 'CaveView/Panel', (plx, ply), 4),
        pic('Car', 'CaveView/Car', (cx, cy), 9, active=False),
        pic('Kinky', 'CaveView/Kinky', (cx - 0.15, cy + 0.45), 10, active=False),
        pic('MonkeyShadow', 'CaveView/MonkeyShadow', (mx, my - 1.3), 8),
        obj('Monkey', (mx, my), 9, children=[
            pic('MonkeyState1', 'CaveView/Monkey', (0, 0), 9),
            pic('MonkeyState2', 'CaveView/MonkeyFalling', (0, 0), 9, alpha=0)]),
        pic('Splash', 'CaveView/Splash', (1.46, -3.2), 11, active=False),
        pic('Winch', 'CaveView/Winch', (nx, ny), 6),
        pic('Lever', 'CaveView/Crank', (nx + 0.05, ny - 0.05), 7),
        obj('Ring', (rx, ry), 8, [sprite('CaveView/Ring')], children=[
            pic('HookUsed', 'CaveView/HookOnRing', (0, -0.35), 8, active=False),
            pic('BananasUsed', 'CaveView/BananasOnRing', (0, -0.8), 9, active=False)]),
        pic('Rope', 'CaveView/Rope', (0.3, 2.35), 5),
        pickable('Accumulator', 'Accumulator14', (ax, ay), 8, (1.0, 0.9), scale=0.75),
        door('LightsDoor', (sbx, sby), (1.3, 1.2), LIGHTS),
        door('WallDoor', (wx, wy), (2.2, 1.3), WALL),
        door('CardboardDoor', (bx, by), (1.9, 1.5), BANANAS, componentId='cardboard'),
        door('MonkeyDoor', (mx - 0.6, my + 0.2), (2.8, 2.6), MONKEY),
        door('RocksDoor', (kx, ky + 0.4), (2.2, 3.4), ROCKS),
    ] + handle_sliders('Handle', [plx - 0.45 + 0.3 * i for i in range(4)], ply - 0.3, ply + 0.3, 5,
                       'CaveView/Handle') + rocks
    rs = [
        on('LEVEL14_ACCUMULATOR_USED', [{'hide': 'Cables1'}, {'show': ['Cables2', 'AccumulatorUsed']}]),
        on('LEVEL14_HOOK_USED', [{'show': 'Ring/HookUsed'}]),
        on('LEVEL14_BANANAS_USED', [{'show': 'Ring/BananasUsed'}]),
        on('LEVEL14_BANANAS_BAIT_SET', [
            {'enableView': LEVERS},
            {'moveLocal': 'Ring', 'to': [0.765, 2.315]},
            {'cutScene': 4, 'view': CAVE, 'delay': 1},
            {'moveLocal': 'Ring', 'to': [-1.79, 2.315], 'duration': 1, 'delay': 2.0, 'ease': 'OutCirc'},
            {'rotate': 'Lever', 'to': -1080, 'duration': 1, 'delay': 2.0, 'ease': 'OutCirc'},
            {'fade': 'Monkey/MonkeyState1', 'alpha': 0, 'duration': 0.3, 'delay': 1.5},
            {'fade': 'Monkey/MonkeyState2', 'alpha': 1, 'duration': 0.3, 'delay': 1.5},
            {'sound': 'caveman', 'volume': 0.2, 'delay': 1.5},
            {'rotate': 'Monkey', 'to': 20, 'duration': 1.7, 'delay': 1.65},
            {'rotate': 'Monkey', 'to': 180, 'duration': 0.7, 'delay': 3.35},
            {'moveLocal': 'Monkey', 'to': [1.46, -5.88], 'duration': 0.7, 'delay': 3.35},
            {'fade': 'MonkeyShadow', 'alpha': 0, 'duration': 1, 'delay': 1.65},
            {'sound': 'bigSplash', 'volume': 0.5, 'delay': 3.5},
            {'fade': 'Splash', 'alpha': 1, 'duration': 0.15, 'delay': 3.5},
            {'scale': 'Splash', 'from': 0.4, 'to': 1.2, 'duration': 0.6, 'delay': 3.5, 'ease': 'OutCirc'},
            {'fade': 'Splash', 'alpha': 0, 'duration': 0.5, 'delay': 4.1}],
            together=True, comment='Hook and bananas are cranked out over the water: the monkey reaches after them and falls in.'),
        on({'puzzle': LEVERS}, [{'disableView': LIGHTS}, {'disableView': WALL}, {'openView': MONKEY, 'delay': 1},
                                {'show': ['Car', 'Kinky']}], together=True,
           comment='The levers are set: the car drives out of the panel, seen in the monkey\'s close-up.'),
        on({'puzzle': LOCK}, [{'openView': BANANAS, 'delay': 1}, {'show': 'Hook', 'delay': 2}, {'hide': 'Cap', 'delay': 2}],
           together=True, comment='The lights lock opens the cardboard box: back to it to see the lid slide off.'),
    ]
    return view('CaveView', CAVE, ch, active=True, switches=[f'./Projector/Switch{i}' for i in range(4)],
                handles=[f'./Handle{i}' for i in range(4)], rocks=[f'./Rock{i}' for i in range(10)], **light_fields(),
                reactions=rs)


# ------------------------------------------------------------------ BananasView
def bananas():
    bx, by = L.BANANAS['box']
    nx, ny = L.BANANAS['bananas']
    hook = obj('Hook', (0.1, 0.35), 7, [sprite('Hook14'), box(1.2, 1.2),
                                        {'class': 'Touchable', 'itemId': 'Hook14', 'componentId': 'hook',
                                         'isEnabled': False, 'listeners': listen('BananasView')}],
               template='Pickable')
    ch = [
        obj('Box', (bx, by), 5, [sprite('BananasView/Box')], children=[
            pic('Inside', 'BananasView/Inside', (0, 0.55), 6),
            hook,
            pic('Cap', 'BananasView/Cap', (0, 0.9), 9),
        ]),
        door('LockDoor', (bx, by + 1.0), (2.0, 1.2), LOCK, componentId='lightsLockInteractable'),
        pickable('Bananas', 'Bananas14', (nx, ny), 8, (1.5, 1.2)),
    ]
    rs = [
        on({'puzzle': LOCK}, [
            {'disable': 'LockDoor'},
            {'wait': 1.5},
            {'together': [
                {'moveLocal': 'Box/Cap', 'to': [4.618, -0.007], 'duration': 0.8, 'ease': 'OutCubic'},
                {'fade': 'Box/Cap', 'alpha': 0, 'duration': 0.25, 'delay': 0.3},
                {'sound': 'softMetalOpen', 'randomPitch': True}]},
            {'enable': 'Box/Hook'},
            {'moveLocal': 'Box/Hook', 'y': -0.48, 'duration': 0.3, 'ease': 'OutCirc'}],
            comment='The lid slides off the box; the hook inside drops into reach.'),
        on(comp('hook'), [{'disableView': BANANAS}]),
    ]
    return view('BananasView', BANANAS, ch, parentId=CAVE, reactions=rs)


# ------------------------------------------------------------------ RocksView
def rocks():
    wx, wy = L.ROCKS['winch']
    cx, cy = L.ROCKS['crank']
    ex, ey = L.ROCKS['exit']
    ring_x = wx + 0.56
    ring_y = wy + 1.015
    rock_objs = []
    for i, ((x, y), s) in enumerate(zip(L.ROCK_PILE, L.ROCK_SIZES)):
        side = 1 if i % 2 else -1
        rock_objs.append(obj(f'Rock{i}', (x, y), 10 + (2 - i // 3), [
            sprite(f'RocksView/Rock{i % 5}'),
            {'class': 'JumpAnimation', 'time': 0.4, 'rotate': True, 'rotationAmount': 240 * side,
             'topPosition': [r3(x + 0.6 * side), r3(y + 1.2)], 'bottomPosition': [r3(x + 1.6 * side), -7.5]}],
            scale=s))
    winch = obj('Winch', (wx, wy), 6, children=[
        pic('Rope', 'RocksView/Rope', (3.05, 1.05), 6),
        obj('Ring', (0.56, 1.015), 8, [sprite('RocksView/Ring')], children=[
            pic('HookUsed', 'RocksView/HookOnRing', (0, -0.45), 8, active=False),
            pic('BananasUsed', 'RocksView/BananasOnRing', (0, -1.0), 9, active=False)]),
    ])
    crank = obj('Crank', (cx, cy), 9, [sprite('RocksView/Crank'), circle(1.0),
                                       {'class': 'Rotator', 'componentId': 'leverPivot', 'direction': 'Left',
                                        'minAngle': 0, 'maxAngle': 360, 'targetAngle': 0, 'currentAngle': 0,
                                        'clamp': True, 'hasHint': False, 'hintEnabled': False,
                                        'listeners': listen('RocksView')}])
    ch = light_pictures('RocksView') + [
        pic('Drum', 'RocksView/Drum', (cx, cy + 0.05), 7),
        pic('Wheel1', 'RocksView/Wheel', (cx + 1.1, cy + 0.9), 8),
        pic('Wheel2', 'RocksView/Wheel', (cx + 1.1, cy - 0.9), 8, scale=0.8),
        winch, crank,
        pic('ExitGlow', 'RocksView/ExitGlow', (ex, ey), 3, active=False),
        obj('Exit', (ex, ey), 4, [box(2.6, 3.0),
                                  {'class': 'Touchable', 'touchableType': 'Normal', 'componentId': 'Exit',
                                   'isEnabled': False, 'destroyAfterAction': False, 'listeners': [LEVEL]}]),
        use_target('HookTarget', 'Hook14', 'hookTarget', 'RocksView', (ring_x, ring_y - 0.3), (1.3, 1.4), 20),
        use_target('BananasTarget', 'Bananas14', 'bananas2Target', 'RocksView', (ring_x, ring_y - 0.6), (1.3, 1.6), 20,
                   isEnabled=False),
        use_target('RocksTarget', 'Kinky14', 'rocksTarget', 'RocksView', (2.9, 0.1), (3.4, 3.2), 20, anim=False,
                   removeUsedItem=False, destroyAfterAction=False, disableAfterAction=False),
    ] + rock_objs
    rs = [
        on('LEVEL14_HOOK_USED', [{'show': 'Winch/Ring/HookUsed'}]),
        on('LEVEL14_BANANAS_USED', [{'show': 'Winch/Ring/BananasUsed'}]),
        on(comp('rocksTarget'), [{'sound': 'concreteMove2', 'volume': 0.7}, {'sound': 'rockImpact', 'volume': 0.5, 'delay': 0.8}],
           together=True, comment='The toy waddles at the rocks and knocks a group loose; they tumble down into the water.'),
        on({'cue': 'TunnelClear'}, [{'fade': 'ExitGlow', 'alpha': 1, 'duration': 0.6, 'delay': 0.4}],
           comment='The last rocks are gone: daylight through the tunnel, the way out.'),
    ]
    return view('RocksView', ROCKS, ch, parentId=CAVE, lever='./Crank', wheel1='./Wheel1', wheel2='./Wheel2',
                ring='./Winch/Ring', hookTarget='./HookTarget', bananasTarget='./BananasTarget',
                rocksTarget='./RocksTarget', exit='./Exit', rocks=[f'./Rock{i}' for i in range(10)], **light_fields(),
                reactions=rs)


# ------------------------------------------------------------------ BigMonkeyView
def monkey():
    M = L.MONKEY
    mx, my = M['monkey']
    plx, ply = M['panel']
    csx, csy = M['carStart']
    ksx, ksy = M['kinkyStart']
    mpx, mpy = M['map']
    car = obj('Car', (csx, csy), 8, [sprite('BigMonkeyView/Car')], children=[
        obj('MapPiece', (mpx, mpy), 9, [sprite('MapPiece'), box(1.0, 1.0),
                                        {'class': 'Touchable', 'touchableType': 'Collectable', 'itemId': '14',
                                         'componentId': 'map', 'isEnabled': False}], scale=0.6)])
    ch = [
        pic('Panel', 'BigMonkeyView/Panel', (plx, ply), 3),
        pic('MonkeyShadow', 'BigMonkeyView/MonkeyShadow', (mx, my - 2.2), 4),
        obj('Monkey', (mx, my), 6, [box(3.2, 4.2),
                                    {'class': 'Touchable', 'touchableType': 'Normal', 'componentId': 'bigMonkey',
                                     'destroyAfterAction': False, 'hasHint': False}], children=[
            pic('Calm', 'BigMonkeyView/Monkey', (0, 0), 6),
            pic('Scare', 'BigMonkeyView/MonkeyScare', (0, 0), 7, active=False)]),
        car,
        pickable('Kinky', 'Kinky14', (ksx, ksy), 10, (1.1, 1.1), scale=0.9, isEnabled=False, componentId='kinky'),
        door('LeversDoor', (plx, ply), (2.4, 2.2), LEVERS, isEnabled=False, componentId='leversInteractable'),
    ] + handle_sliders('Handle', [plx - 0.75 + 0.5 * i for i in range(4)], ply - 0.55, ply + 0.55, 5,
                       'BigMonkeyView/Handle')
    rs = [
        on(comp('bigMonkey'), [
            {'sound': 'growl', 'randomPitch': True},
            {'hide': 'Monkey/Calm'}, {'show': 'Monkey/Scare'},
            {'scale': 'Monkey', 'to': 1.06, 'duration': 0.15, 'loops': 2, 'loopType': 'Yoyo'},
            {'hide': 'Monkey/Scare', 'delay': 1}, {'show': 'Monkey/Calm', 'delay': 1}, {'enable': 'Monkey', 'delay': 1}],
            together=True, comment='The monkey will not let anyone near its panel: it bares its teeth and roars.'),
        on('LEVEL14_BANANAS_BAIT_SET', [{'hide': ['Monkey', 'MonkeyShadow'], 'delay': 1},
                                        {'enable': 'LeversDoor', 'delay': 1}], together=True),
        on({'puzzle': LEVERS}, [
            {'disable': 'LeversDoor'},
            {'wait': 1.5},
            {'sound': 'metalDoorOpen', 'volume': 0.5},
            {'together': [
                {'moveLocal': 'Car', 'to': [-1.03, -0.6], 'duration': 2, 'ease': 'OutBack'},
                {'moveLocal': 'Kinky', 'to': [-1.615, 0.51], 'duration': 2, 'ease': 'OutBack'}]},
            {'enable': 'Kinky'}, {'call': 'OfferMap'}],
            comment='The car rolls out of the panel with the toy on its roof.'),
    ]
    return view('BigMonkeyView', MONKEY, ch, parentId=CAVE, handles=[f'./Handle{i}' for i in range(4)],
                map='./Car/MapPiece', reactions=rs)


# ------------------------------------------------------------------ LightsView
def lights():
    P = L.LIGHTS
    px_, py_ = P['panel']
    gx, gy = P['plug']
    switches = []
    for i, c in enumerate(L.COLOURS):
        switches.append(obj(f'Switch{i}', (P['switchX'][i], 1.315), 8, [
            sprite(f'LightsView/Switch{c.capitalize()}'), box(0.8, 1.2),
            {'class': 'Touchable', 'touchableType': 'Normal', 'componentId': f'{c}Point', 'destroyAfterAction': False,
             'hintEnabled': False, 'disableHintOnTap': True, 'listeners': listen('LightsView')}]))
    ch = [
        obj('Panel', (px_, py_), 5, [sprite('LightsView/Panel')], children=switches),
        pic('Cables1', 'LightsView/Cables1', (gx + 0.4, gy + 0.9), 6),
        pic('Cables2', 'LightsView/Cables2', (gx + 0.4, gy + 0.9), 6, active=False),
        pic('AccumulatorPlugged', 'LightsView/AccumulatorPlugged', (gx, gy - 0.3), 7, active=False),
        use_target('AccumulatorTarget', 'Accumulator14', 'accumulatorTarget', 'LightsView', (gx, gy - 0.3),
                   (1.6, 1.6), 20),
    ]
    return view('LightsView', LIGHTS, ch, parentId=CAVE, accumulatorTarget='./AccumulatorTarget',
                switches=[f'./Panel/Switch{i}' for i in range(4)], cables1='./Cables1', cables2='./Cables2',
                accumulator='./AccumulatorPlugged')


# ------------------------------------------------------------------ LeversView
def levers():
    hs = []
    for i, x in enumerate(L.LEVERS_X):
        c = L.COLOURS[i]
        hs.append(obj(f'Lever{i}', (x, L.LEVER_DOWN_Y), 8, [
            sprite(f'LeversView/Knob{c.capitalize()}'), box(1.2, 1.2),
            {'class': 'ColorHandle', 'startState': [x, L.LEVER_DOWN_Y, 0], 'endState': [x, L.LEVER_UP_Y, 0],
             'connectedHandles': [f'../Lever{j}' for j in L.LINKS[i]]}]))
    return view('LeversView', LEVERS, hs, parentId=MONKEY, isEnabled=False, canSkip=False,
                handles=[f'./Lever{i}' for i in range(4)], objects=[f'./Lever{i}' for i in range(4)])


# ------------------------------------------------------------------ WallView
def wall():
    return view('WallView', WALL, light_pictures('WallView'), parentId=CAVE, **light_fields())


# ------------------------------------------------------------------ LightsLockView
def lock():
    template = obj('LightTemplate', (0, 0), 6, [sprite('LightsLockView/LightOff'), box(1.2, 1.2), {'class': 'LightSlot'}],
                   children=[pic('onLight', 'LightsLockView/LightOn', (0, 0), 7, active=False)])
    reset = obj('Reset', (-3.6, -1.2), 8, [sprite('LightsLockView/Reset'), circle(0.7),
                                           {'class': 'Touchable', 'touchableType': 'Normal', 'componentId': 'resetButton',
                                            'destroyAfterAction': False, 'hasHint': False,
                                            'listeners': listen('LightsLockView')}])
    return view('LightsLockView', LOCK, [template, reset], parentId=BANANAS, slotTemplate='./LightTemplate',
                reset='./Reset')


def main():
    views = [cave(), bananas(), rocks(), monkey(), lights(), levers(), wall(), lock()]
    write(level(14, views, ambienceMusic=['caveAmbience'], ambientSounds=['waterDrip'], exitDelay=0.5),
          comment='Level 14, the cave by the water. Written by tools/artgen/level14/scene.py.')


if __name__ == '__main__':
    main()
