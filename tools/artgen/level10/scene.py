# Writes Level 10's scene document (assets/scenes/Level10.json) from the same layout the pictures are drawn
# to (layout10.py): every view, its pictures, touch areas and components, and the story's declared
# reactions. Edit here and run generate.sh; the checked-in JSON is this script's output.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from scenekit import *
import layout10 as L

LEVEL = 'Level10'
use_scene(LEVEL, templates=True, views_active=False)

MANSION, PIPES, SHAFT, LIGHTS, TUBE, HINT, GRILL, LEOPARD, RAPPER, BENCH = range(10)


# ------------------------------------------------------------------ MansionView
def mansion():
    M = L.MANSION
    ex, ey = M['exit']
    lx, ly = M['leopard']
    bnx, bny = M['bench']
    kx, ky = M['kitchen']
    cx, cy = M['cabinet']
    gx, gy = M['grill']
    hx, hy = M['hatch']
    x0, x1, yt, yb = L.POOL
    front_h = (L.POOL_FRONT + 5.5)
    ch = [
        pic('ExitOpened', 'MansionView/ExitOpened', (ex, 0.2), 2, active=False),
        pic('LeoPose1', 'MansionView/LeoPose1', (lx, ly), 6),
        pic('LeoPose2', 'MansionView/LeoPose2', (lx - 0.7, ly - 0.1), 6, active=False),
        pic('Pillow', 'MansionView/Pillow', (bnx - 0.5, bny + 0.5), 3),
        pic('Water', 'MansionView/Water', ((x0 + x1) / 2, L.WATER_Y), 3),
        pic('PoolFront', 'MansionView/PoolFront', (0, L.POOL_FRONT - front_h / 2), 4),
        pic('OpenedSafe', 'MansionView/OpenedSafe', (kx, ky + 0.05), 3, active=False),
        pic('Meat', 'MansionView/Meat', (kx, ky), 4, active=False),
        pic('Chain', 'MansionView/Chain', (kx, ky + 0.05), 4),
        pic('SafeLock', 'MansionView/SafeLock', (kx, ky + 0.1), 5),
        pic('OpenedCabinet', 'MansionView/OpenedCabinet', (cx, cy), 3, active=False),
        pic('Coal', 'MansionView/Coal', (cx, cy - 0.2), 4, active=False),
        pic('Disk', 'MansionView/Disk', (cx, cy), 4, active=False),
        pic('CoalUsed', 'MansionView/CoalUsed', (gx, gy + 0.27), 3, active=False),
        pic('Fire', 'MansionView/Fire', (gx, gy + 0.55), 4, active=False),
        pic('CookedSteak', 'MansionView/CookedSteak', (gx, gy + 0.33), 5, active=False),
        pic('Latch', 'MansionView/Latch', (hx + 0.3, hy), 5),
        pic('OpenedShaft', 'MansionView/OpenedShaft', (hx, hy + 0.1), 6, active=False),
        door('LeopardDoor', (lx - 0.1, -0.3), (2.4, 2.8), LEOPARD),
        door('LivingDoor', M['livingDoor'], (1.7, 2.3), RAPPER),
        door('BenchDoor', (bnx, bny + 0.2), (2.3, 1.3), BENCH),
        door('GrillDoor', (3.35, -0.1), (2.6, 2.0), GRILL),
        door('PoolShaftDoor', (hx, hy), (1.6, 0.9), SHAFT, componentId='poolShaftInteractable'),
        door('PipesDoor', (hx, hy), (1.6, 0.9), PIPES, isEnabled=False, componentId='pipesInteractable'),
        door('LightsHintDoor', ((x0 + x1) / 2, (yt + yb) / 2 - 0.1), (4.6, 1.1), HINT, isEnabled=False,
             componentId='lightsHintInteractable'),
    ]
    rs = [
        on('LEVEL10_PILLOW_MOVED', [{'moveLocal': 'Pillow', 'to': [r3(bnx + 0.6), r3(bny + 0.5)], 'duration': 0.3}]),
        on('LEVEL10_SAFE_UNLOCKED', [{'hide': ['Chain', 'SafeLock']}]),
        on('LEVEL10_SAFE_OPENED', [{'show': ['OpenedSafe', 'Meat']}],
           comment='The meat goes with the grill view\'s (same name) when it is taken.'),
        on('LEVEL10_SHAFT_UNLOCKED', [{'rotate': 'Latch', 'to': 50, 'duration': 0.3}]),
        on('LEVEL10_SHAFT_OPENED', [{'show': 'OpenedShaft'}, {'enable': 'PipesDoor'}, {'disable': 'PoolShaftDoor'},
                                    {'enableView': PIPES}]),
        on('LEVEL10_DISK_USED', [{'show': 'Disk'}]),
        on('LEVEL10_COAL_USED', [{'show': 'CoalUsed'}]),
        on('LEVEL10_LIGHTER_USED', [{'show': 'Fire'}]),
        on('LEVEL10_STEAK_USED', [{'cutScene': 4, 'view': GRILL}, {'show': 'CookedSteak'}], together=True,
           comment='The steak cooks on the grill while the player watches.'),
        on('LEVEL10_LEOPARD_FED', [{'enableView': LIGHTS}, {'hide': 'LeoPose1'}, {'show': 'LeoPose2'}]),
        on({'puzzle': TUBE}, [{'openView': GRILL, 'delay': 1}, {'show': ['OpenedCabinet', 'Coal']}, {'hide': 'Disk'}],
           together=True, comment='The tube lock opens the cabinet: back to the grill to see it swing open.'),
        on({'puzzle': PIPES}, [
            {'enableView': HINT}, {'enable': 'LightsHintDoor'}, {'disable': 'PipesDoor'},
            {'cutScene': 4, 'view': MANSION, 'delay': 1},
            {'sound': 'waterDrain', 'delay': 1.5},
            {'moveLocal': 'Water', 'y': L.WATER_DRAINED_Y, 'duration': 2, 'ease': 'InOutQuad', 'delay': 1.5}],
            together=True, comment='The pipes run: the pool drains before the player\'s eyes, baring its floor.'),
        on({'puzzle': LIGHTS}, [{'disableView': PIPES}, {'disableView': SHAFT}, {'openView': LEOPARD, 'delay': 1},
                                {'show': 'ExitOpened'}], together=True),
    ]
    return view('MansionView', MANSION, ch, active=True, reactions=rs)


# ------------------------------------------------------------------ PipesView
def pipes():
    import random
    rnd = random.Random(10)
    path = {cell: (idx, edges, st) for cell, idx, edges, st in L.PATH}
    used = {idx for _, idx, _, _ in L.PATH}
    free = [i for i in range(25) if i not in used]
    pieces = {}
    for r in range(5):
        for c in range(5):
            if (c, r) in path:
                idx, edges, st = path[(c, r)]
                kind, turn = L.base_shape(edges, st)
            else:
                idx = free.pop(0)
                kind = rnd.choice(['sharp', 'wide', 'wide', 'straight', 'fork'])
                turn = rnd.randrange(6)
            pieces[idx] = obj(f'Pipe{idx}', L.pipe_cell_xy(c, r), 5,
                              [circle(0.5), {'class': 'Pipe'}],
                              [obj('Shape', (0, 0), 5, [sprite(f'PipesView/Pipe{kind.capitalize()}')], rotation=60 * turn)])
    ch = [pieces[i] for i in range(25)]
    return view('PipesView', PIPES, ch, parentId=SHAFT, isEnabled=False, canSkip=True,
                pipes=[f'./Pipe{i}' for i in range(25)], objects=[f'./Pipe{i}' for i in range(25)])


# ------------------------------------------------------------------ PoolShaftView
def shaft():
    cx, cy = L.SHAFT['centre']
    ch = [
        pic('OpenDoor', 'PoolShaftView/OpenDoor', (cx, cy + 0.7), 2, alpha=0),
        obj('ClosedDoor', (cx, cy), 3, [sprite('PoolShaftView/ClosedDoor'), box(4.6, 3.8),
                                        {'class': 'Touchable', 'touchableType': 'Normal', 'componentId': 'door',
                                         'isEnabled': False, 'destroyAfterAction': False,
                                         'listeners': listen('PoolShaftView')}]),
        obj('Lock', L.SHAFT['lock'], 5, [sprite('PoolShaftView/Lock'), circle(0.95),
                                          {'class': 'Rotator', 'componentId': 'element1Pivot', 'targetAngle': 0,
                                           'currentAngle': 0, 'minAngle': -40, 'maxAngle': 0, 'clamp': True,
                                           'snap': True, 'snapAngles': [0, -30], 'soundId': 'metalSqueak2',
                                           'volume': 0.5, 'listeners': listen('PoolShaftView')}]),
        door('PipesDoor', (cx, cy + 0.3), (4.6, 3.8), PIPES, isEnabled=False, componentId='pipesInteractable'),
    ]
    rs = [
        on('LEVEL10_SHAFT_UNLOCKED', [{'enable': 'ClosedDoor'}]),
        on(comp('door'), [{'sound': 'openGateSmall'}, {'fade': ['ClosedDoor', 'Lock'], 'alpha': 0, 'duration': 0.3},
                          {'enable': 'PipesDoor'}, {'fade': 'OpenDoor', 'alpha': 1, 'duration': 0.3},
                          {'fire': 'LEVEL10_SHAFT_OPENED'}], together=True,
           comment='The shaft door swings up on the pipes below.'),
    ]
    return view('PoolShaftView', SHAFT, ch, parentId=MANSION, reactions=rs)


# ------------------------------------------------------------------ DoorLightsView
def lights():
    cx, cy = L.LIGHTS['centre']
    s = L.LIGHTS['spacing']
    ch = []
    for i, (x, y) in enumerate(L.HEX_PINS):
        ch.append(obj(f'Pin{i}', (cx + x * s, cy + y * s), 5,
                      [sprite('DoorLightsView/Pin'), circle(0.45), {'class': 'LightPin', 'on': './Lit'}],
                      [pic('Lit', 'DoorLightsView/PinLit', (0, 0), 6, active=False)]))
    ch.append(obj('ResetButton', L.LIGHTS['reset'], 5,
                  [sprite('DoorLightsView/ResetButton'), circle(0.6),
                   {'class': 'Touchable', 'touchableType': 'Normal', 'componentId': 'resetButton',
                    'destroyAfterAction': False, 'hasHint': False, 'soundId': 'ButtonClean',
                    'listeners': listen('DoorLightsView')}]))
    return view('DoorLightsView', LIGHTS, ch, parentId=LEOPARD, isEnabled=False, canSkip=False,
                pins=[f'./Pin{i}' for i in range(len(L.HEX_PINS))],
                objects=[f'./Pin{i}' for i in range(len(L.HEX_PINS))], resetButton='./ResetButton')


# ------------------------------------------------------------------ TubeLockView
def tube():
    cx, cy = L.TUBE['centre']
    s = L.TUBE['slotRadius']
    ch = [
        pic('EmptyDisk', 'TubeLockView/EmptyDisk', (cx, cy), 2),
        obj('Turntable', (cx, cy), 3,
            [sprite('TubeLockView/Turntable'), circle(L.TUBE['diskRadius']),
             {'class': 'Rotator', 'componentId': 'turntable', 'targetAngle': 0, 'currentAngle': 0, 'clamp': False,
              'snap': True, 'snapAngles': [60 * i for i in range(7)], 'easing': 5, 'hasHint': False,
              'isEnabled': False, 'soundId': 'metalSqueak2', 'volume': 0.3, 'listeners': listen('TubeLockView')}],
            [obj('Slot0', (0, s)), obj('Slot1', (0, -s))], active=False),
        use_target('DiskTarget', 'Disk10', 'diskTarget', 'TubeLockView', (cx, cy), (2.8, 2.8), 6),
    ]
    for j in range(6):
        ch.append(obj(f'Pin{j}', L.tube_place(j), 8,
                      [sprite(f'TubeLockView/Pin{j}'), box(0.75, 0.75), {'class': 'ColorTile', 'correctPos': L.CORRECT[j]}]))
    return view('TubeLockView', TUBE, ch, parentId=GRILL, canSkip=False,
                rotatorInstallTap='./DiskTarget', rotatorContainer='./Turntable', emptyDisk='./EmptyDisk',
                middleRotComponent='./Turntable', rotatorSlots=['./Turntable/Slot0', './Turntable/Slot1'],
                elements=[f'./Pin{j}' for j in range(6)], objects=[f'./Pin{j}' for j in range(6)])


# ------------------------------------------------------------------ LightsHintView
def hint():
    return view('LightsHintView', HINT, [], parentId=MANSION, isEnabled=False)


# ------------------------------------------------------------------ GrillView
def grill():
    gx, gy = L.GRILL['grill']
    sx, sy = L.GRILL['safe']
    cx, cy = L.GRILL['cabinet']
    lx, ly = L.GRILL['lock']
    V = 'GrillView'
    ch = [
        pic('CoalUsed', 'GrillView/CoalUsed', (gx, gy + 0.32), 3, active=False),
        pic('Fire', 'GrillView/Fire', (gx, gy + 0.95), 4, active=False),
        pic('RawSteak', 'GrillView/RawSteak', (gx, gy + 0.45), 5, active=False, scale=1.2),
        pic('Smoke', 'GrillView/Smoke', (gx + 0.1, gy + 2.2), 7, active=False),
        pickable('CookedSteak', 'Steak210', (gx, gy + 0.45), 6, (1.4, 1.2), scale=1.3, alpha=0, isEnabled=False,
                 componentId='steakCooked'),
        use_target('CoalTarget', 'Coal10', 'coalTarget', V, (gx, gy - 0.2), (3.0, 1.8), 20,
                   targetObject='../CoalUsed', targetScript='../LighterTarget', soundId='genericDrop'),
        use_target('LighterTarget', 'Lighter10', 'lighterTarget', V, (gx, gy - 0.2), (3.0, 1.8), 21, isEnabled=False,
                   targetObject='../Fire', targetScript='../SteakTarget', soundId='FuseBurningShort'),
        use_target('SteakTarget', 'Steak110', 'steakTarget', V, (gx, gy - 0.2), (3.0, 1.8), 22, isEnabled=False,
                   targetObject='../RawSteak', soundId='splat1'),
        # the safe
        pic('OpenedSafe', 'GrillView/OpenedSafe', (sx, sy), 3, alpha=0),
        pic('Chain', 'GrillView/Chain', (sx, sy + 0.05), 4),
        pic('SafeLock', 'GrillView/SafeLock', (sx, sy + 0.25), 5),
        obj('Safe', (sx, sy), 10, [box(2.6, 2.0), {'class': 'Touchable', 'touchableType': 'Normal',
                                                   'componentId': 'openSafe', 'isEnabled': False,
                                                   'soundId': 'softMetalOpen', 'listeners': listen(V)}]),
        use_target('KeyTarget', 'Key10', 'keyTarget', V, (sx, sy + 0.1), (1.3, 1.3), 20, soundId='insertKey'),
        pickable('Meat', 'Steak110', (sx, sy - 0.3), 12, (1.2, 1.0), alpha=0, isEnabled=False, componentId='meat'),
        # the cabinet
        pic('DoorOpened', 'GrillView/DoorOpened', (cx - 0.15, cy - 0.02), 3, alpha=0),
        pic('Bag', 'GrillView/Bag', (cx - 0.7, cy + 0.32), 4, alpha=0),
        pic('Bottle', 'GrillView/Bottle', (cx + 0.75, cy + 0.42), 4, alpha=0),
        pickable('Coal', 'Coal10', (cx + 0.05, cy - 0.6), 5, (1.1, 1.0), scale=0.8, alpha=0, isEnabled=False),
        pic('Disk', 'GrillView/Disk', (lx, ly), 4, active=False),
        door('TubeLockDoor', (lx, ly), (2.2, 2.0), TUBE, componentId='tubeLockInteractable'),
    ]
    rs = [
        on(comp('keyTarget'), [{'fire': 'LEVEL10_SAFE_UNLOCKED'}]),
        on(comp('keyTarget', 'ActionComplete'), [{'fade': ['SafeLock', 'Chain'], 'alpha': 0, 'duration': 0.3},
                                                 {'enable': 'Safe'}], together=True),
        on(comp('openSafe'), [{'fade': 'Meat', 'alpha': 1, 'duration': 0.3}, {'enable': 'Meat'},
                              {'fade': 'OpenedSafe', 'alpha': 1, 'duration': 0.3}, {'fire': 'LEVEL10_SAFE_OPENED'}],
           together=True),
        on(comp('coalTarget'), [{'fire': 'LEVEL10_COAL_USED'}]),
        on(comp('lighterTarget'), [{'fire': 'LEVEL10_LIGHTER_USED'}]),
        on(comp('lighterTarget', 'ActionComplete'),
           [{'scale': 'Fire', 'to': [1.04, 1.1], 'duration': 0.35, 'loops': -1, 'loopType': 'Yoyo', 'ease': 'InOutQuad'}],
           comment='The flames flicker for as long as the grill burns.'),
        on(comp('steakTarget'), [{'fire': 'LEVEL10_STEAK_USED'}]),
        on(comp('steakTarget', 'ActionComplete'), [
            {'wait': 1},
            {'together': [{'enable': 'CookedSteak'}, {'fade': 'CookedSteak', 'alpha': 1, 'duration': 0.3},
                          {'sound': 'fireCrackle'}, {'fade': 'RawSteak', 'alpha': 0, 'duration': 0.3},
                          {'show': 'Smoke'},
                          {'moveLocal': 'Smoke', 'y': r3(gy + 2.4), 'duration': 1.2, 'loops': -1, 'loopType': 'Yoyo',
                           'ease': 'InOutQuad'}]}],
           comment='A second on the fire and the steak is done, smoking.'),
        on(comp('steakCooked'), [{'hide': 'Smoke'}]),
        on('LEVEL10_DISK_USED', [{'show': 'Disk'}]),
        on({'puzzle': TUBE}, [
            {'disable': 'TubeLockDoor'},
            {'sound': 'openGateSmall', 'delay': 1.5}, {'hide': 'Disk', 'delay': 1.5},
            {'fade': ['Bag', 'DoorOpened', 'Bottle', 'Coal'], 'alpha': 1, 'duration': 0.3, 'delay': 1.5},
            {'enable': 'Coal', 'delay': 1.5}], together=True,
           comment='The lock gives: the cabinet swings open on a sack of charcoal.'),
    ]
    return view('GrillView', GRILL, ch, parentId=MANSION, reactions=rs)


# ------------------------------------------------------------------ LeopardView
def leopard():
    dx, dy = L.LEOPARD['door']
    lx, ly = L.LEOPARD['leopard']
    fx, fy = L.LEOPARD['fed']
    V = 'LeopardView'
    target = dict(destroyAfterAction=False)
    ch = [
        pic('ExitOpened', 'LeopardView/ExitOpened', (dx, dy + 0.05), 2, alpha=0, scale=1.08),
        pic('LeoPose1', 'LeopardView/LeoPose1', (lx, ly), 10),
        pic('LeoExpression1', 'LeopardView/LeoExpression1', (lx + 1.4, ly + 0.3), 11),
        pic('LeoExpression2', 'LeopardView/LeoExpression2', (lx + 1.4, ly + 0.3), 11, alpha=0),
        pic('LeoPose2', 'LeopardView/LeoPose2', (fx, fy), 10, active=False),
        pic('Steak', 'LeopardView/Steak', (fx - 0.55, fy - 0.85), 11, active=False, scale=0.85),
        obj('Exit', (dx, dy + 0.1), 15, [box(3.0, 3.8), {'class': 'Touchable', 'touchableType': 'Normal',
                                                        'componentId': 'Exit', 'isEnabled': False,
                                                        'destroyAfterAction': False, 'listeners': [LEVEL]}]),
        pic('PanelLit', 'LeopardView/PanelLit', L.LEOPARD['panel'], 3, active=False),
        door('DoorLightsDoor', L.LEOPARD['panel'], (1.8, 2.0), LIGHTS, isEnabled=False,
             componentId='doorLightsInteractable'),
        obj('DoorBlock', (-0.6, 0.0, -10), 20, [box(7.6, 5.8), {'class': 'Touchable', 'touchableType': 'Normal',
                                                                'componentId': 'doorBlock', 'destroyAfterAction': False,
                                                                'disableAfterAction': False, 'hasHint': False,
                                                                'listeners': listen(V)}]),
        use_target('SteakTarget2', 'Steak110', 'steakTarget2', V, (lx, ly + 0.2), (4.8, 2.2), 20, hasHint=False,
                   **target),
        use_target('SteakTarget3', 'Steak210', 'steakTarget3', V, (lx, ly + 0.2), (4.8, 2.2), 20, isEnabled=False),
    ]
    rs = [
        on(comp('steakTarget3', 'ActionComplete'), [
            {'fade': ['LeoPose1', 'LeoExpression1', 'LeoExpression2'], 'alpha': 0, 'duration': 0.3},
            {'fade': ['LeoPose2', 'Steak'], 'alpha': 1, 'duration': 0.3}, {'enable': 'DoorLightsDoor'}],
           together=True, comment='Fed, the leopard lies aside with its steak and lets the door be.'),
        on({'puzzle': LIGHTS}, [{'disable': 'DoorLightsDoor'}, {'show': 'PanelLit'}, {'sound': 'metalDoorOpen', 'delay': 1.2},
                                {'fade': 'ExitOpened', 'alpha': 1, 'duration': 0.3, 'delay': 1.2},
                                {'enable': 'Exit', 'delay': 1.2}], together=True,
           comment='The right lights are lit: the door swings open on the road out.'),
    ]
    return view('LeopardView', LEOPARD, ch, parentId=MANSION,
                steakTarget2='./SteakTarget2', steakTarget3='./SteakTarget3', doorBlock='./DoorBlock',
                leoExpression1='./LeoExpression1', leoExpression2='./LeoExpression2', reactions=rs)


# ------------------------------------------------------------------ RapperView
def rapper():
    rx, ry = L.RAPPER['rapper']
    dx, dy = L.RAPPER['deck']
    tx, ty = L.RAPPER['table']
    ch = [
        obj('Rapper', (rx, ry), 5, [sprite('RapperView/Rapper'), box(2.6, 3.2),
                                    {'class': 'Character', 'componentId': 'rapper', 'hasHint': False}]),
        pickable('DiskItem', 'Disk10', (dx + 0.5, dy + 0.35), 6, (1.1, 1.0), scale=0.9),
        pickable('LighterItem', 'Lighter10', (tx + 0.3, ty + 0.25), 6, (0.9, 0.9), scale=0.8),
        pic('Water', 'RapperView/Water', (4.0, 0.45), 1),
        door('LightsHintDoor', (3.0, 0.45), (3.0, 0.7), HINT, isEnabled=False, componentId='lightsHintInteractable'),
    ]
    rs = [on({'puzzle': PIPES}, [{'enable': 'LightsHintDoor'},
                                 {'fade': 'Water', 'alpha': 0, 'duration': 2, 'delay': 1.5}], together=True,
             comment='Through the window the pool empties too, baring the pattern on its floor.')]
    return view('RapperView', RAPPER, ch, parentId=MANSION, rapper='./Rapper', reactions=rs)


# ------------------------------------------------------------------ BenchView
def bench():
    px, py = -0.6, 0.55
    end = 3.0
    ch = [
        pickable('KeyItem', 'Key10', (-1.3, 0.25), 6, (1.0, 1.0), scale=0.8, isEnabled=False, componentId='key'),
        obj('MapPiece', (0.35, 0.4), 6, [sprite('MapPiece'), box(1.1, 1.1),
                                         {'class': 'Touchable', 'touchableType': 'Collectable', 'itemId': '10',
                                          'componentId': 'map', 'isEnabled': False}], scale=0.8),
        obj('Pillow', (px, py), 10, [sprite('BenchView/Pillow'), box(3.0, 1.7),
                                     {'class': 'Slider', 'componentId': 'pillow',
                                      'startPosition': world((px, py)),
                                      'endPosition': world((end, py)), 'snap': True,
                                      'snapPositions': [0, 1], 'soundId': 'genericSlide',
                                      'listeners': listen('BenchView')}]),
    ]
    rs = [on(comp('pillow', 'Snap', progress=1), [{'disable': 'Pillow'}, {'enable': 'KeyItem'}, {'call': 'OfferMap'},
                                                  {'fire': 'LEVEL10_PILLOW_MOVED'}], together=True,
             comment='Under the pillow: a key, and the map piece unless it was found before.')]
    return view('BenchView', BENCH, ch, parentId=MANSION, map='./MapPiece', reactions=rs)


def main():
    views = [mansion(), pipes(), shaft(), lights(), tube(), hint(), grill(), leopard(), rapper(), bench()]
    write(level(10, views, ambienceMusic=['ambienceNature2'], ambientSounds=['bird2']))


if __name__ == '__main__':
    L.check_path()
    main()
