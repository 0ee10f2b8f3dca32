# Writes assets/scenes/Level15.json from volcano.py, so the scene's positions are the pictures' positions.
# The story reactions are written here as the scene declares them (docs/authoring.md).
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from volcano import *

L = 'Level15'
# Every view stands here, in front of the game's camera (sliders' tracks and drag ranges are in the world).
VIEW_X = 2.15
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'scenes', 'Level15.json'))


def r3(v):
    return [round(x, 3) for x in v]


def o(name, pos=(0, 0), order=None, comps=(), children=(), active=True, scale=None, rot=None, comment=None):
    d = {'name': name}
    if comment: d['comment'] = comment
    if not active: d['active'] = False
    d['position'] = r3(pos)
    if scale is not None: d['scale'] = scale
    if rot is not None: d['rotation'] = rot
    if order is not None: d['order'] = order
    if comps: d['components'] = list(comps)
    if children: d['children'] = list(children)
    return d


def spr(pic, alpha=None, full=False):
    d = {'class': 'Sprite', 'picture': pic if full else f'{L}/{pic}'}
    if alpha is not None: d['color'] = [1, 1, 1, alpha]
    return d


def box(w, h, offset=None):
    d = {'class': 'BoxCollider', 'size': [round(w, 3), round(h, 3)]}
    if offset: d['offset'] = r3(offset)
    return d


def touch(kind, **kw):
    d = {'class': 'Touchable', 'touchableType': kind}
    d.update(kw)
    return d


def vpath(v):
    return f'{L}/{v}'


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def world(p):
    return r3((p[0] + VIEW_X, p[1])) + [0]


def use_target(name, pos, size, item, cid, vp, enabled=True, glow=None, **kw):
    t = touch('UseTarget', itemId=item, componentId=cid, listeners=[vpath(vp)], **kw)
    if not enabled: t['isEnabled'] = False
    if glow: t['glow'] = f'{L}/{vp}/{glow}'
    return o(name, pos, 30, [box(*size), {'class': 'DefaultAnimation'}, t])


def door(name, pos, size, view, cid, enabled=True, order=30, offset=None):
    t = touch('OpenView', viewId=view, componentId=cid)
    if not enabled: t['isEnabled'] = False
    return o(name, pos, order, [box(*size, offset), t])


def pickable(name, pos, item, size=(1.0, 1.0), enabled=True, active=True, scale=None, order=20):
    t = touch('Pickable', itemId=item, componentId=name[0].lower() + name[1:])
    if not enabled: t['isEnabled'] = False
    return o(name, pos, order, [spr(item), box(*size), t], active=active, scale=scale)


# ====================================================================== VolcanoView (0)
def volcano_view():
    vp = 'VolcanoView'
    balloon = (BALLOON[0], 0.05)
    lip_x = (CLIFF_EDGE - 4.5 / 2)
    villain = (VILLAIN[0], GROUND_Y + 1.4)
    chest = (CHEST[0], GROUND_Y + 0.5)
    lid = (CHEST[0], GROUND_Y + 0.49 + 0.3)
    woman = (2.75, GROUND_Y + 1.1)
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('BadCloud', (CLOUD[0], CLOUD_BOB[1]), 8, [spr(f'{vp}/BadCloud')]),
        o('Rain', add(CLOUD, (0, -1.9)), 7, [spr(f'{vp}/Rain')], active=False),
        o('Firework', CLOUD, 9, [{'class': 'ParticleEmitter', 'rate': 150, 'duration': 0.2, 'playing': False, 'lifetime': 1.0, 'speedMin': 1.5, 'speedMax': 3,
                                  'direction': 90, 'spread': 180, 'startSize': 0.12, 'endSize': 0.03,
                                  'startColor': [1, 0.85, 0.35, 1], 'endColor': [0.95, 0.35, 0.3, 0]}]),
        o('Cage', CAGE, 6, [spr(f'{vp}/Cage')], comment='woman1: the woman, caged under the cloud'),
        o('CageEmpty', CAGE, 6, [spr(f'{vp}/CageEmpty')], active=False),
        o('Woman', woman, 6, [spr(f'{vp}/Woman')], active=False, comment='woman2: free on the villain\'s rock'),
        o('Ramp', RAMP_IN, 3, [spr(f'{vp}/Ramp')]),
        o('CliffLip', (lip_x, GROUND_Y - 0.35), 4, [spr(f'{vp}/CliffLip')], comment='the cliff hides the pulled-back ramp'),
        o('Villain', villain, 5, [spr(f'{vp}/Villain')]),
        o('Chest', chest, 5, [spr(f'{vp}/Chest')]),
        o('ChestLid', lid, 6, [spr(f'{vp}/ChestLid')]),
        o('Balloon', balloon, 4, [spr(f'{vp}/Balloon')]),
        o('BalloonFire', add(balloon, (0, -0.85)), 5, [spr(f'{vp}/BalloonFire')], active=False),
        o('Ladder', (BALLOON[0] + 0.55, -1.3), 5, [spr(f'{vp}/Ladder')]),
        o('SystemBox', SYSTEM_BOX, 5, [spr(f'{vp}/SystemBox')]),
        o('Screen', (SCREEN_X, SCREEN_DOWN_Y), 5, [spr(f'{vp}/Screen', 0), box(2.2, 1.5, (0, 0.35)),
                                                 touch('OpenView', viewId=2, componentId='bridgeSystemInteractable', isEnabled=False)]),
        o('Crossbow', CROSSBOW, 6, [spr(f'{vp}/Crossbow')], [
            o('RocketUsed', (-0.2, 0.15), 7, [spr(f'{vp}/RocketUsed')], active=False, rot=35)]),
        door('SystemBoxDoor', add(SYSTEM_BOX, (0, 0.2)), (1.4, 1.5), 7, 'systemBoxInteractable'),
        door('CrossbowDoor', CROSSBOW, (2.0, 2.0), 8, 'crossbowInteractable'),
        door('AirBalloonDoor', add(balloon, (0, -0.4)), (2.8, 4.2), 1, 'airBalloonInteractable', enabled=False),
        door('VillainDoor', (3.7, -1.2), (2.2, 2.6), 9, 'villainInteractable', enabled=False),
        pickable('Key', KEY, 'Key15', (1.0, 0.9), scale=0.9),
    ]
    shake = lambda t, delay: {'shake': t, 'zoom': 1.1, 'rotation': 0.1, 'position': 0.1, 'delay': delay}
    reactions = [
        {'comment': 'the cloud bobs and the ladder swings for ever', 'on': {'level': 'start'}, 'together': True, 'do': [
            {'moveLocal': 'BadCloud', 'y': CLOUD_BOB[0], 'duration': 1, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'},
            {'rotate': 'Ladder', 'to': 3, 'duration': 2, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'}]},
        {'comment': 'the key turned: the control screen rises out of the ground', 'on': 'LEVEL15_SYSTEM_UNLOCKED', 'together': True, 'do': [
            {'openView': 0, 'delay': 0.7},
            {'disable': 'SystemBoxDoor'}, {'enable': 'Screen'},
            {'sound': 'machineMovement3', 'delay': 1.2},
            {'fade': 'Screen', 'alpha': 1, 'duration': 0.4, 'delay': 1.2},
            {'moveLocal': 'Screen', 'y': SCREEN_UP_Y, 'duration': 0.7, 'delay': 1.2, 'ease': 'OutCirc'}]},
        {'comment': 'the picture is whole: the ramp runs out to the villain while the ground shakes',
         'on': {'puzzle': 2}, 'together': True, 'do': [
            {'enableView': 9}, {'enableView': 3},
            {'cutScene': 5, 'view': 0, 'delay': 1.3}, shake(5, 2.0),
            {'enable': 'VillainDoor', 'delay': 2}, {'disable': 'Screen', 'delay': 2},
            {'sound': 'MachineLoop', 'delay': 2}, {'sound': 'MachineLoop', 'delay': 3},
            {'moveLocal': 'Ramp', 'to': list(RAMP_OUT), 'duration': 2, 'delay': 2, 'ease': 'InOutQuad'}]},
        {'comment': 'the chest is open: its lid lies beside it', 'on': {'puzzle': 3}, 'together': True, 'do': [
            {'moveLocal': 'ChestLid', 'to': r3(add(lid, (0.95, -0.45))), 'duration': 0.3, 'delay': 2.5},
            {'rotate': 'ChestLid', 'to': -20, 'duration': 0.3, 'delay': 2.5},
            {'openView': 9, 'delay': 1}]},
        {'on': 'LEVEL15_ROCKET_USED', 'do': [{'show': 'Crossbow/RocketUsed'}]},
        {'on': 'LEVEL15_MATCHES_USED', 'do': [{'show': 'BalloonFire'}]},
        {'comment': 'the rocket flies into the cloud: it bursts, rains, and the cage opens', 'on': 'LEVEL15_ROCKET_FIRED', 'do': [
            {'together': [{'enableView': 1}, {'enableView': 4}, {'enableView': 5}, {'enableView': 6},
                          {'disable': 'CrossbowDoor'}, {'enable': 'AirBalloonDoor'}, {'show': 'Crossbow/RocketUsed'},
                          {'cutScene': 5, 'view': 0, 'delay': 0.5}]},
            {'wait': 1},
            {'together': [{'sound': 'fireworkLaunch'}, {'move': 'Crossbow/RocketUsed', 'to': world(CLOUD)[:2], 'duration': 0.7, 'ease': 'InQuad'}]},
            {'together': [{'sound': 'explosion2'}, {'hide': 'Crossbow/RocketUsed'}, {'play': 'Firework'},
                          {'scale': 'BadCloud', 'to': 1.2, 'duration': 0.15, 'loops': 2, 'loopType': 'Yoyo'},
                          {'rotate': 'BadCloud', 'to': 10, 'duration': 0.1, 'loops': 6, 'loopType': 'Yoyo'}]},
            {'together': [{'show': 'Rain'}, {'sound': 'rainShort', 'volume': 0.15}, {'hide': 'Cage'}, {'show': ['CageEmpty', 'Woman']}]},
            {'hide': 'Rain', 'delay': 3}]},
    ]
    comp = {'class': 'VolcanoView', 'id': 0, 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== AirBalloonView (1)
def air_balloon_view():
    vp = 'AirBalloonView'
    def gauge(n, pos, cap):
        return o(f'Gauge{n}', pos, 4, [spr(f'{vp}/Gauge')], [
            o(f'Arrow{n}', (0, 0), 5, [spr(f'{vp}/Needle'), {'class': 'PressureArrow', 'startAngle': 135, 'endAngle': -135, 'maxValue': cap}], rot=135)])
    mini = [o('HorizontalElement', (-0.82, -0.91), 6, [spr(f'{vp}/MiniMarker')]),
            o('VerticalElement', (-0.92, 0.8), 6, [spr(f'{vp}/MiniMarker')]),
            o('Magnifier', (-0.82, 0.8), 7, [spr(f'{vp}/MiniMagnifier')])]
    digits = [o(f'Number{i}', ((i - 1.5) * 0.5, 0.05), 8, [spr('Level15/Digits/0', full=True)], scale=0.55) for i in range(4)]
    objs = [
        o('Sky', (0, 3.0), 0, [spr(f'{vp}/Sky')]),
        o('Background', (0, 0), 1, [spr(f'{vp}/Background')]),
        gauge(1, B_GAUGE1, BOTTLE1_MAX), gauge(2, B_GAUGE2, BOTTLE2_MAX),
        o('Burner', B_BURNER, 4, [spr(f'{vp}/Burner')]),
        o('Fire', add(B_BURNER, (0, 1.3)), 3, [spr(f'{vp}/Fire')], active=False),
        o('Gas', add(B_BURNER, (0, 1.0)), 5, [spr(f'{vp}/Gas')], active=False),
        o('BurnerRim', B_BURNER, 3, [spr(f'{vp}/BurnerRim')], active=False),
        use_target('BurnerTap', B_BURNER, (2.6, 1.8), 'Matches15', 'matchesTarget', vp, enabled=False),
        o('Bottles', B_BOTTLES, 4, [spr(f'{vp}/Bottles')]),
        o('BottlesRim', B_BOTTLES, 3, [spr(f'{vp}/BottlesRim')]),
        door('BottlesDoor', B_BOTTLES, (3.4, 2.8), 6, 'gasBottlesInteractable'),
        o('TabletHolder', B_TABLET, 4, [spr(f'{vp}/TabletHolder')]),
        o('TabletHolderRim', B_TABLET, 3, [spr(f'{vp}/TabletHolderRim')]),
        o('TabletOn', B_TABLET, 5, [spr(f'{vp}/TabletOn')], digits, active=False),
        door('TabletDoor', B_TABLET, (3.6, 2.4), 4, 'tabletInteractable'),
        o('Map', B_MAP, 4, [spr(f'{vp}/Map')], mini),
        o('MapRim', B_MAP, 3, [spr(f'{vp}/MapRim')]),
        door('MapDoor', B_MAP, (2.8, 2.2), 5, 'mapInteractable'),
    ]
    reactions = [
        {'comment': 'the bottles are right: the gas goes into the envelope, the burner wants lighting', 'on': {'puzzle': 6}, 'together': True, 'do': [
            {'disable': 'BottlesDoor'}, {'hide': 'BottlesRim'}, {'enable': 'BurnerTap'}, {'show': 'BurnerRim'},
            {'openView': 1, 'delay': 1},
            {'sound': 'steamShort2', 'volume': 0.8, 'delay': 1.3}, {'show': 'Gas', 'delay': 1.3}]},
        {'on': {'component': 'matchesTarget', 'event': 'Action'}, 'do': [{'hide': 'BurnerRim'}, {'show': 'Fire'}]},
        {'on': 'LEVEL15_TABLET_USED', 'do': [{'hide': 'TabletHolderRim'}]},
        {'comment': 'the code is in and the burner lit: the balloon rises off the volcano', 'on': {'puzzle': 4}, 'together': True, 'do': [
            {'cutScene': 7, 'view': 1, 'delay': 1}, {'shake': 2, 'zoom': 1.1, 'rotation': 0.1, 'position': 0.1, 'delay': 1.5},
            {'sound': 'submarineEngine', 'volume': 0.35, 'delay': 1.4},
            {'moveLocal': 'Sky', 'y': round(3.0 - 7.45, 3), 'duration': 5, 'delay': 1.7, 'ease': 'InOutQuad'}]},
    ]
    comp = {'class': 'AirBalloonView', 'id': 1, 'parentId': 0, 'isEnabled': False,
            'arrow1': './Gauge1/Arrow1', 'arrow2': './Gauge2/Arrow2',
            'horizontalElement': './Map/HorizontalElement', 'verticalElement': './Map/VerticalElement', 'magnifier': './Map/Magnifier',
            'numbers': [f'./TabletOn/Number{i}' for i in range(4)], 'tablet': ['./TabletOn'], 'gas': './Gas',
            'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== BridgeSystemView (2)
def bridge_system_view():
    vp = 'BridgeSystemView'
    tiles = [o(f'Tile{k}', add(BOARD, (3.5, 0)), 5, [spr(f'{vp}/Tile{k}'), box(1.55, 1.55), {'class': 'Tile'}]) for k in range(9)]
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Board', BOARD, None, [], [o(f'Slot{k}', (-2.95 + TILE * (k % 3), 1.73 - TILE * (k // 3))) for k in range(9)],
          comment='the slots of the board, marked for the walkthrough; the tray lies to their right'),
        o('Title', (0, TITLE_Y), 2, [{'class': 'Blinkable', 'light': f'{L}/{vp}/Title/Light'}], [
            o('Light', (0, 0), 2, [spr(f'{vp}/Title')])]),
    ] + tiles
    comp = {'class': 'BridgeSystemView', 'id': 2, 'parentId': 0, 'tiles': [f'./Tile{k}' for k in range(9)],
            'board': './Board', 'title': './Title', 'objects': [f'./Tile{k}' for k in range(9)]}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== ChestLockView (3)
def chest_lock_view():
    vp = 'ChestLockView'
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Arrows', (PLATE_X + 0.75, -1.05), 1, [spr(f'{vp}/Arrows')]),
        o('LeftLock', (-0.55, -2.05), 2, [spr(f'{vp}/Bolt')]),
        o('RightLock', (0.55, 0.1), 2, [spr(f'{vp}/Bolt')], rot=180),
        o('platePivot', (PLATE_X, PLATE_START_Y), 3, [spr(f'{vp}/Plate'), box(2.0, 1.2),
          {'class': 'Draggable', 'componentId': 'plate', 'minX': VIEW_X + PLATE_X, 'maxX': VIEW_X + PLATE_X, 'minY': PLATE_MIN_Y,
           'maxY': PLATE_MAX_Y, 'smoothing': 0.08, 'reactOnTap': True, 'threshHold': -1, 'hasHint': False}],
          [o('Rim', (0, 0), 2, [spr(f'{vp}/PlateRim')])]),
        o('LampRed', (0, 2.6), 3, [spr(f'{vp}/LampRed')]),
        o('LampGreen', (0, 2.6), 3, [spr(f'{vp}/LampGreen', 0)]),
    ]
    comp = {'class': 'ChestLockView', 'id': 3, 'parentId': 9, 'isEnabled': False, 'plate': './platePivot',
            'leftLock': './LeftLock', 'rightLock': './RightLock', 'lockState1': './LampRed', 'lockState2': './LampGreen',
            'leftLockOpenX': -1.35, 'rightLockOpenX': 1.35, 'objects': ['./platePivot']}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== TabletView (4)
def tablet_view():
    vp = 'TabletView'
    nums = []
    for i, x in enumerate(T_DIGITS_X):
        nums.append(o(f'Frame{i}', (x, T_DIGITS_Y), 6, [spr(f'{vp}/DigitFrame')]))
        nums.append(o(f'Number{i}', (x, T_DIGITS_Y), 7, [spr('Level15/Digits/0', full=True), box(0.95, 1.3), {'class': 'TabletNumber'}]))
    go = o('Go', T_GO, 7, [spr(f'{vp}/Go'), box(1.9, 1.0),
                            touch('Normal', componentId='go', destroyAfterAction=False, disableAfterAction=False, listeners=[vpath(vp)], hintEnabled=False)])
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Socket', T_TABLET, 2, [spr(f'{vp}/Socket')]),
        use_target('SocketTap', T_TABLET, (6.2, 4.4), 'Tablet15', 'tabletTarget', vp),
        o('TabletScreen', T_TABLET, 5, [spr(f'{vp}/Tablet')], [o(n['name'], add(n['position'], (-T_TABLET[0], -T_TABLET[1])), n.get('order'), n['components']) for n in nums]
          + [dict(go, position=r3(add(T_GO, (-T_TABLET[0], -T_TABLET[1]))))], active=False),
    ]
    reactions = [{'on': {'component': 'tabletTarget', 'event': 'Action'}, 'do': [{'hide': 'Socket'}]}]
    comp = {'class': 'TabletView', 'id': 4, 'parentId': 1, 'isEnabled': False, 'canSkip': False,
            'numbers': [f'./TabletScreen/Number{i}' for i in range(4)], 'tablet': ['./TabletScreen'], 'goBtn': './TabletScreen/Go',
            'objects': [f'./TabletScreen/Number{i}' for i in range(4)], 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== MapView (5)
def map_view():
    vp = 'MapView'
    def knob(name, cid, a, b, cap):
        return o(name, a, 6, [spr(f'{vp}/Knob'), box(0.9, 0.9),
                              {'class': 'Slider', 'componentId': cid, 'startPosition': world(a), 'endPosition': world(b), 'snap': True,
                               'minValue': 0, 'maxValue': cap, 'soundId': 'SnapWoosh', 'soundVolume': 0.3, 'hintEnabled': False,
                               'listeners': [vpath(vp)]}], [o('Rim', (0, 0), 5, [spr(f'{vp}/KnobRim')])])
    def label(name, pos):
        return o(name, pos, 7, [spr(f'{vp}/Label')], [o('Tens', (-0.27, 0), 8, [spr('Level15/Digits/0', full=True)], scale=0.7),
                                                       o('Ones', (0.27, 0), 8, [spr('Level15/Digits/0', full=True)], scale=0.7)])
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        knob('Horizontal', 'horizontal', MAP_H_START, MAP_H_END, MAP_H_MAX),
        knob('Vertical', 'vertical', MAP_V_START, MAP_V_END, MAP_V_MAX),
        label('HorizontalText', (MAP_H_START[0], MAP_H_START[1] - 0.72)),
        label('VerticalText', (MAP_V_START[0] - 0.95, MAP_V_START[1] + 0.1)),
        o('Magnifier', (MAP_H_START[0] - 0.64, MAP_V_START[1] - 0.8), 9, [spr(f'{vp}/Magnifier')]),
    ]
    comp = {'class': 'MapView', 'id': 5, 'parentId': 1, 'isEnabled': False, 'horizontal': './Horizontal', 'vertical': './Vertical',
            'horizontalText': './HorizontalText', 'verticalText': './VerticalText', 'magnifier': './Magnifier'}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== GasBottlesView (6)
def gas_bottles_view():
    vp = 'GasBottlesView'
    def bottle(n, pos, cap, pour):
        return [
            o(f'Gauge{n}', add(pos, (0, 0.3)), 3, [spr(f'{vp}/Gauge')], [
                o(f'Arrow{n}', (0, 0), 4, [spr(f'{vp}/Needle'), {'class': 'PressureArrow', 'startAngle': 135, 'endAngle': -135, 'maxValue': cap}], rot=135)]),
            o(f'Capacity{n}', add(pos, (0, -0.8)), 3, [spr(f'{vp}/Capacity{n}')]),
        ] + [o(name, add(pos, (dx, -2.55)), 5, [spr(f'{vp}/{pic}'), box(1.1, 0.85),
                                              touch('Normal', componentId=cid, destroyAfterAction=False, disableAfterAction=False, listeners=[vpath(vp)], hasHint=False)])
             for name, pic, cid, dx in ((f'Add{n}', 'ButtonFill', f'addBottle{n}', -1.15), (f'Empty{n}', 'ButtonEmpty', f'substractBottle{n}', 0),
                                        (f'Send{n}', pour, f'sendBottle{n}', 1.15))]
    objs = [o('Background', (0, 0), 0, [spr(f'{vp}/Background')])] + bottle(1, BOTTLE1, BOTTLE1_MAX, 'ButtonPourRight') + bottle(2, BOTTLE2, BOTTLE2_MAX, 'ButtonPourLeft')
    comp = {'class': 'GasBottlesView', 'id': 6, 'parentId': 1, 'isEnabled': False, 'arrow1': './Gauge1/Arrow1', 'arrow2': './Gauge2/Arrow2',
            'objects': [f'./{k}{n}' for n in (1, 2) for k in ('Add', 'Empty', 'Send')]}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== SystemBoxView (7)
def system_box_view():
    vp = 'SystemBoxView'
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Keyhole', S_KEYHOLE, 2, [spr(f'{vp}/Keyhole')]),
        o('KeyholeRim', S_KEYHOLE, 1, [spr(f'{vp}/KeyholeRim')]),
        o('KeyInLock', S_KEY_START, 4, [spr(f'{vp}/Key')], active=False),
        use_target('KeyTap', S_KEYHOLE, (1.6, 1.6), 'Key15', 'keyTarget', vp),
    ]
    reactions = [
        {'on': {'component': 'keyTarget', 'event': 'Action'}, 'do': [{'hide': 'KeyholeRim'}]},
        {'comment': 'the key goes in and turns; the box wakes the control screen', 'on': {'component': 'keyTarget', 'event': 'ActionComplete'}, 'do': [
            {'show': 'KeyInLock'},
            {'together': [{'sound': 'insertKey', 'delay': 0.5}, {'moveLocal': 'KeyInLock', 'to': list(S_KEYHOLE), 'duration': 0.4, 'delay': 0.5, 'ease': 'OutCirc'}]},
            {'fire': 'LEVEL15_SYSTEM_UNLOCKED'}]},
    ]
    comp = {'class': 'SystemBoxView', 'id': 7, 'parentId': 0, 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== CrossbowView (8)
def crossbow_view():
    vp = 'CrossbowView'
    tip1 = (C_BOW[0] + C_BOW_X, C_BOW[1] + C_BOW_TOP)
    tip2 = (C_BOW[0] + C_BOW_X, C_BOW[1] + C_BOW_BOTTOM)
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Ramp', (3.0, -2.8), 1, [spr(f'{vp}/Ramp')], active=False),
        o('Bow', C_BOW, 3, [spr(f'{vp}/Bow')]),
        o('String1Pivot', tip1, 4, [], [o('String1', (0, 0), 4, [spr(f'{vp}/String')], rot=-21.5, scale=[0.39, 1, 1])], rot=STRING1_BASE),
        o('String2Pivot', tip2, 4, [], [o('String2', (0, 0), 4, [spr(f'{vp}/String')], rot=-201.2, scale=[0.59, 1, 1])], rot=STRING2_BASE),
        o('Groove', C_ROCKET_START, 2, [spr(f'{vp}/Groove')]),
        use_target('RocketTap', C_ROCKET_START, (3.2, 1.2), 'Rocket15', 'rocketTarget', vp),
        o('PullRocket', C_ROCKET_START, 5, [spr(f'{vp}/Rocket'), box(2.6, 1.0),
          {'class': 'Slider', 'componentId': 'rocketUsed', 'startPosition': world(C_ROCKET_START), 'endPosition': world(C_ROCKET_END),
           'snap': True, 'snapPositions': [0], 'isEnabled': False, 'soundId': 'none', 'listeners': [vpath(vp)]}],
          [o('Rim', (0, 0), 4, [spr(f'{vp}/RocketRim')])], active=False),
    ]
    reactions = [
        {'on': {'component': 'rocketTarget', 'event': 'Action'}, 'do': [{'hide': 'Groove'}, {'show': 'PullRocket'}]},
        {'on': 'LEVEL15_ROCKET_FIRED', 'do': [{'hide': 'PullRocket'}]},
        {'on': {'puzzle': 2}, 'do': [{'show': 'Ramp', 'delay': 2}]},
    ]
    comp = {'class': 'CrossbowView', 'id': 8, 'parentId': 0, 'rocket': './PullRocket', 'string1': './String1Pivot/String1', 'string2': './String2Pivot/String2',
            'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== VillainView (9)
def villain_view():
    vp = 'VillainView'
    chest = (1.6, -1.9)
    lid = add(chest, (0, 0.86))
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('BadCloud', (-1.0, 2.915), 2, [spr(f'{vp}/BadCloud')]),
        o('Woman1', (-2.6, 0.6), 3, [spr(f'{vp}/Woman1')]),
        o('Woman2', (-2.9, -1.6), 3, [spr(f'{vp}/Woman2'), box(1.6, 3.6), {'class': 'Character', 'componentId': 'womanChar', 'hasHint': False}], active=False),
        o('WomanTalk', (-2.6, 0.4), 4, [box(2.4, 3.2), {'class': 'Character', 'componentId': 'womanCage', 'hasHint': False}]),
        o('Villain', (-0.3, -0.55), 3, [spr(f'{vp}/Villain'), box(2.4, 5.0), {'class': 'Character', 'componentId': 'villainChar', 'hasHint': False}]),
        o('Chest', chest, 5, [spr(f'{vp}/Chest')]),
        o('ChestInside', add(chest, (0, 0.2)), 3, [spr(f'{vp}/ChestInside')]),
        o('ChestLockRim', add(chest, (0, -0.15)), 6, [spr(f'{vp}/ChestLockRim')]),
        door('ChestLockDoor', add(chest, (0, -0.15)), (1.4, 1.3), 3, 'chestLockInteractable', order=40),
        pickable('Rocket', add(chest, (-0.9, 0.45)), 'Rocket15', (1.0, 1.0), enabled=False, scale=1.1, order=4),
        pickable('Tablet', add(chest, (0.2, 0.45)), 'Tablet15', (1.0, 1.0), enabled=False, scale=1.2, order=4),
        pickable('Matches', add(chest, (1.25, 0.35)), 'Matches15', (0.9, 0.8), enabled=False, scale=0.8, order=4),
        o('Lid', lid, 7, [spr(f'{vp}/Lid'), box(4.2, 1.5),
                          touch('Normal', componentId='lid', isEnabled=False, disableAfterAction=True, listeners=[vpath(vp)])],
          [o('Rim', (0, 0), 6, [spr(f'{vp}/LidRim')], active=False)]),
    ]
    reactions = [
        {'comment': 'the cloud bobs for ever', 'on': {'level': 'start'}, 'do': [
            {'moveLocal': 'BadCloud', 'y': 3.39, 'duration': 1, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'}]},
        {'comment': 'the lock turned: the lid slides off the chest', 'on': {'puzzle': 3}, 'do': [
            {'disable': 'ChestLockDoor'}, {'hide': 'ChestLockRim'},
            {'sound': 'genericSlide2', 'volume': 0.4, 'delay': 1.5},
            {'moveLocal': 'Lid', 'x': lid[0] + 0.6, 'duration': 0.3, 'ease': 'OutCirc'},
            {'together': [{'enable': 'Lid'}, {'show': 'Lid/Rim'}]}]},
        {'comment': 'the lid is pushed right off: what the chest holds can be taken', 'on': {'component': 'lid'}, 'do': [
            {'hide': 'Lid/Rim'}, {'moveLocal': 'Lid', 'to': [4.4, -2.9], 'duration': 0.3, 'ease': 'InQuad'},
            {'together': [{'enable': 'Rocket'}, {'enable': 'Tablet'}, {'enable': 'Matches'}]}]},
        {'comment': 'the rain opens the cage a second after the rocket', 'on': 'LEVEL15_ROCKET_FIRED', 'do': [
            {'wait': 1}, {'hide': ['Woman1', 'WomanTalk']}, {'show': 'Woman2'}, {'call': 'WomanFreed'}]},
    ]
    comp = {'class': 'VillainView', 'id': 9, 'parentId': 0, 'isEnabled': False, 'womanChar': './Woman2', 'villainChar': './Villain',
            'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


def level():
    views = ['VolcanoView', 'AirBalloonView', 'BridgeSystemView', 'ChestLockView', 'TabletView', 'MapView', 'GasBottlesView',
             'SystemBoxView', 'CrossbowView', 'VillainView']
    comp = {'class': 'Level15', 'levelId': 15, 'views': [vpath(v) for v in views], 'ambienceMusic': ['fire'],
            'ambientSounds': ['windAmbience'], 'ambineceMusicVolume': 0.06}
    return o(L, (0, 0), None, [comp], [volcano_view(), air_balloon_view(), bridge_system_view(), chest_lock_view(), tablet_view(),
                                         map_view(), gas_bottles_view(), system_box_view(), crossbow_view(), villain_view()])


def main():
    doc = {'comment': 'Level 15, the volcano. Written by tools/artgen/level15/scene.py from the layout in volcano.py.',
           'objects': [level()]}
    root = doc['objects'][0]
    del root['position']
    open(OUT, 'w').write(json.dumps(doc, indent=1) + '\n')


if __name__ == '__main__':
    main()
