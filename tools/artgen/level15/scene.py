# Writes assets/scenes/Level15.json from volcano.py, so the scene's positions are the pictures' positions.
# The story reactions are written here as the scene declares them (docs/authoring.md).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from scenekit import *
from volcano import *

L = 'Level15'
use_scene(L)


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
        obj('BadCloud', (CLOUD[0], CLOUD_BOB[1]), 8, [sprite(f'{vp}/BadCloud')]),
        obj('Rain', add(CLOUD, (0, -1.9)), 7, [sprite(f'{vp}/Rain')], active=False),
        obj('Firework', CLOUD, 9, [{'class': 'ParticleEmitter', 'rate': 150, 'duration': 0.2, 'playing': False, 'lifetime': 1.0, 'speedMin': 1.5, 'speedMax': 3,
                                    'direction': 90, 'spread': 180, 'startSize': 0.12, 'endSize': 0.03,
                                    'startColor': [1, 0.85, 0.35, 1], 'endColor': [0.95, 0.35, 0.3, 0]}]),
        obj('Cage', CAGE, 6, [sprite(f'{vp}/Cage')], comment='woman1: the woman, caged under the cloud'),
        obj('CageEmpty', CAGE, 6, [sprite(f'{vp}/CageEmpty')], active=False),
        obj('Woman', woman, 6, [sprite(f'{vp}/Woman')], active=False, comment='woman2: free on the villain\'s rock'),
        obj('Ramp', RAMP_IN, 3, [sprite(f'{vp}/Ramp')]),
        obj('CliffLip', (lip_x, GROUND_Y - 0.35), 4, [sprite(f'{vp}/CliffLip')], comment='the cliff hides the pulled-back ramp'),
        obj('Villain', villain, 5, [sprite(f'{vp}/Villain')]),
        obj('Chest', chest, 5, [sprite(f'{vp}/Chest')]),
        obj('ChestLid', lid, 6, [sprite(f'{vp}/ChestLid')]),
        obj('Balloon', balloon, 4, [sprite(f'{vp}/Balloon')]),
        obj('BalloonFire', add(balloon, (0, -0.85)), 5, [sprite(f'{vp}/BalloonFire')], active=False),
        obj('Ladder', (BALLOON[0] + 0.55, -1.3), 5, [sprite(f'{vp}/Ladder')]),
        obj('SystemBox', SYSTEM_BOX, 5, [sprite(f'{vp}/SystemBox')]),
        obj('Screen', (SCREEN_X, SCREEN_DOWN_Y), 5, [sprite(f'{vp}/Screen', 0), box(2.2, 1.5, (0, 0.35)),
                                                 touch('OpenView', viewId=2, componentId='bridgeSystemInteractable', isEnabled=False)]),
        obj('Crossbow', CROSSBOW, 6, [sprite(f'{vp}/Crossbow')], [
            obj('RocketUsed', (-0.2, 0.15), 7, [sprite(f'{vp}/RocketUsed')], active=False, rotation=35)]),
        door('SystemBoxDoor', add(SYSTEM_BOX, (0, 0.2)), (1.4, 1.5), 7, componentId='systemBoxInteractable'),
        door('CrossbowDoor', CROSSBOW, (2.0, 2.0), 8, componentId='crossbowInteractable'),
        door('AirBalloonDoor', add(balloon, (0, -0.4)), (2.8, 4.2), 1, componentId='airBalloonInteractable',
             isEnabled=False),
        door('VillainDoor', (3.7, -1.2), (2.2, 2.6), 9, componentId='villainInteractable', isEnabled=False),
        pickable('Key', 'Key15', KEY, size=(1.0, 0.9), scale=0.9, componentId='key'),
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
    return view('VolcanoView', 0, objs, reactions=reactions)


# ====================================================================== AirBalloonView (1)
def air_balloon_view():
    vp = 'AirBalloonView'
    def gauge(n, pos, cap):
        return obj(f'Gauge{n}', pos, 4, [sprite(f'{vp}/Gauge')], [
            obj(f'Arrow{n}', (0, 0), 5, [sprite(f'{vp}/Needle'), {'class': 'PressureArrow', 'startAngle': 135, 'endAngle': -135, 'maxValue': cap}], rotation=135)])
    mini = [obj('HorizontalElement', (-0.82, -0.91), 6, [sprite(f'{vp}/MiniMarker')]),
            obj('VerticalElement', (-0.92, 0.8), 6, [sprite(f'{vp}/MiniMarker')]),
            obj('Magnifier', (-0.82, 0.8), 7, [sprite(f'{vp}/MiniMagnifier')])]
    digits = [obj(f'Number{i}', ((i - 1.5) * 0.5, 0.05), 8, [sprite('Level15/Digits/0', full=True)], scale=0.55) for i in range(4)]
    objs = [
        obj('Sky', (0, 3.0), 0, [sprite(f'{vp}/Sky')]),
        obj('Background', (0, 0), 1, [sprite(f'{vp}/Background')]),
        gauge(1, B_GAUGE1, BOTTLE1_MAX), gauge(2, B_GAUGE2, BOTTLE2_MAX),
        obj('Burner', B_BURNER, 4, [sprite(f'{vp}/Burner')]),
        obj('Fire', add(B_BURNER, (0, 1.3)), 3, [sprite(f'{vp}/Fire')], active=False),
        obj('Gas', add(B_BURNER, (0, 1.0)), 5, [sprite(f'{vp}/Gas')], active=False),
        obj('BurnerRim', B_BURNER, 3, [sprite(f'{vp}/BurnerRim')], active=False),
        use_target('BurnerTap', 'Matches15', 'matchesTarget', vp, B_BURNER, (2.6, 1.8), isEnabled=False),
        obj('Bottles', B_BOTTLES, 4, [sprite(f'{vp}/Bottles')]),
        obj('BottlesRim', B_BOTTLES, 3, [sprite(f'{vp}/BottlesRim')]),
        door('BottlesDoor', B_BOTTLES, (3.4, 2.8), 6, componentId='gasBottlesInteractable'),
        obj('TabletHolder', B_TABLET, 4, [sprite(f'{vp}/TabletHolder')]),
        obj('TabletHolderRim', B_TABLET, 3, [sprite(f'{vp}/TabletHolderRim')]),
        obj('TabletOn', B_TABLET, 5, [sprite(f'{vp}/TabletOn')], digits, active=False),
        door('TabletDoor', B_TABLET, (3.6, 2.4), 4, componentId='tabletInteractable'),
        obj('Map', B_MAP, 4, [sprite(f'{vp}/Map')], mini),
        obj('MapRim', B_MAP, 3, [sprite(f'{vp}/MapRim')]),
        door('MapDoor', B_MAP, (2.8, 2.2), 5, componentId='mapInteractable'),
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
    return view('AirBalloonView', 1, objs, background=False, parentId=0, isEnabled=False,
                arrow1='./Gauge1/Arrow1', arrow2='./Gauge2/Arrow2',
                horizontalElement='./Map/HorizontalElement', verticalElement='./Map/VerticalElement', magnifier='./Map/Magnifier',
                numbers=[f'./TabletOn/Number{i}' for i in range(4)], tablet=['./TabletOn'], gas='./Gas',
                reactions=reactions)


# ====================================================================== BridgeSystemView (2)
def bridge_system_view():
    vp = 'BridgeSystemView'
    tiles = [obj(f'Tile{k}', add(BOARD, (3.5, 0)), 5, [sprite(f'{vp}/Tile{k}'), box(1.55, 1.55), {'class': 'Tile'}]) for k in range(9)]
    objs = [
        obj('Board', BOARD, None, [], [obj(f'Slot{k}', (-2.95 + TILE * (k % 3), 1.73 - TILE * (k // 3))) for k in range(9)],
            comment='the slots of the board, marked for the walkthrough; the tray lies to their right'),
        obj('Title', (0, TITLE_Y), 2, [{'class': 'Blinkable', 'light': f'{L}/{vp}/Title/Light'}], [
            obj('Light', (0, 0), 2, [sprite(f'{vp}/Title')])]),
    ] + tiles
    return view('BridgeSystemView', 2, objs, parentId=0, tiles=[f'./Tile{k}' for k in range(9)],
                board='./Board', title='./Title', objects=[f'./Tile{k}' for k in range(9)])


# ====================================================================== ChestLockView (3)
def chest_lock_view():
    vp = 'ChestLockView'
    objs = [
        obj('Arrows', (PLATE_X + 0.75, -1.05), 1, [sprite(f'{vp}/Arrows')]),
        obj('LeftLock', (-0.55, -2.05), 2, [sprite(f'{vp}/Bolt')]),
        obj('RightLock', (0.55, 0.1), 2, [sprite(f'{vp}/Bolt')], rotation=180),
        obj('platePivot', (PLATE_X, PLATE_START_Y), 3, [sprite(f'{vp}/Plate'), box(2.0, 1.2),
          {'class': 'Draggable', 'componentId': 'plate', 'minX': view_at()[0] + PLATE_X, 'maxX': view_at()[0] + PLATE_X, 'minY': PLATE_MIN_Y,
             'maxY': PLATE_MAX_Y, 'smoothing': 0.08, 'reactOnTap': True, 'threshHold': -1, 'hasHint': False}],
            [obj('Rim', (0, 0), 2, [sprite(f'{vp}/PlateRim')])]),
        obj('LampRed', (0, 2.6), 3, [sprite(f'{vp}/LampRed')]),
        obj('LampGreen', (0, 2.6), 3, [sprite(f'{vp}/LampGreen', 0)]),
    ]
    return view('ChestLockView', 3, objs, parentId=9, isEnabled=False, plate='./platePivot',
                leftLock='./LeftLock', rightLock='./RightLock', lockState1='./LampRed', lockState2='./LampGreen',
                leftLockOpenX=-1.35, rightLockOpenX=1.35, objects=['./platePivot'])


# ====================================================================== TabletView (4)
def tablet_view():
    vp = 'TabletView'
    nums = []
    for i, x in enumerate(T_DIGITS_X):
        nums.append(obj(f'Frame{i}', (x, T_DIGITS_Y), 6, [sprite(f'{vp}/DigitFrame')]))
        nums.append(obj(f'Number{i}', (x, T_DIGITS_Y), 7, [sprite('Level15/Digits/0', full=True), box(0.95, 1.3), {'class': 'TabletNumber'}]))
    go = obj('Go', T_GO, 7, [sprite(f'{vp}/Go'), box(1.9, 1.0),
                            touch('Normal', componentId='go', destroyAfterAction=False, disableAfterAction=False, listeners=[level_path(vp)], hintEnabled=False)])
    objs = [
        obj('Socket', T_TABLET, 2, [sprite(f'{vp}/Socket')]),
        use_target('SocketTap', 'Tablet15', 'tabletTarget', vp, T_TABLET, (6.2, 4.4)),
        obj('TabletScreen', T_TABLET, 5, [sprite(f'{vp}/Tablet')], [obj(n['name'], add(n['position'], (-T_TABLET[0], -T_TABLET[1])), n.get('order'), n['components']) for n in nums]
            + [dict(go, position=r3(add(T_GO, (-T_TABLET[0], -T_TABLET[1]))))], active=False),
    ]
    reactions = [{'on': {'component': 'tabletTarget', 'event': 'Action'}, 'do': [{'hide': 'Socket'}]}]
    return view('TabletView', 4, objs, parentId=1, isEnabled=False, canSkip=False,
                numbers=[f'./TabletScreen/Number{i}' for i in range(4)], tablet=['./TabletScreen'], goBtn='./TabletScreen/Go',
                objects=[f'./TabletScreen/Number{i}' for i in range(4)], reactions=reactions)


# ====================================================================== MapView (5)
def map_view():
    vp = 'MapView'
    def knob(name, cid, a, b, cap):
        return obj(name, a, 6, [sprite(f'{vp}/Knob'), box(0.9, 0.9),
                                {'class': 'Slider', 'componentId': cid, 'startPosition': world(a), 'endPosition': world(b), 'snap': True,
                                 'minValue': 0, 'maxValue': cap, 'soundId': 'SnapWoosh', 'soundVolume': 0.3, 'hintEnabled': False,
                                 'listeners': [level_path(vp)]}], [obj('Rim', (0, 0), 5, [sprite(f'{vp}/KnobRim')])])
    def label(name, pos):
        return obj(name, pos, 7, [sprite(f'{vp}/Label')], [obj('Tens', (-0.27, 0), 8, [sprite('Level15/Digits/0', full=True)], scale=0.7),
                                                       obj('Ones', (0.27, 0), 8, [sprite('Level15/Digits/0', full=True)], scale=0.7)])
    objs = [
        knob('Horizontal', 'horizontal', MAP_H_START, MAP_H_END, MAP_H_MAX),
        knob('Vertical', 'vertical', MAP_V_START, MAP_V_END, MAP_V_MAX),
        label('HorizontalText', (MAP_H_START[0], MAP_H_START[1] - 0.72)),
        label('VerticalText', (MAP_V_START[0] - 0.95, MAP_V_START[1] + 0.1)),
        obj('Magnifier', (MAP_H_START[0] - 0.64, MAP_V_START[1] - 0.8), 9, [sprite(f'{vp}/Magnifier')]),
    ]
    return view('MapView', 5, objs, parentId=1, isEnabled=False, horizontal='./Horizontal', vertical='./Vertical',
                horizontalText='./HorizontalText', verticalText='./VerticalText', magnifier='./Magnifier')


# ====================================================================== GasBottlesView (6)
def gas_bottles_view():
    vp = 'GasBottlesView'
    def bottle(n, pos, cap, pour):
        return [
            obj(f'Gauge{n}', add(pos, (0, 0.3)), 3, [sprite(f'{vp}/Gauge')], [
                obj(f'Arrow{n}', (0, 0), 4, [sprite(f'{vp}/Needle'), {'class': 'PressureArrow', 'startAngle': 135, 'endAngle': -135, 'maxValue': cap}], rotation=135)]),
            obj(f'Capacity{n}', add(pos, (0, -0.8)), 3, [sprite(f'{vp}/Capacity{n}')]),
        ] + [obj(name, add(pos, (dx, -2.55)), 5, [sprite(f'{vp}/{pic}'), box(1.1, 0.85),
                                              touch('Normal', componentId=cid, destroyAfterAction=False, disableAfterAction=False, listeners=[level_path(vp)], hasHint=False)])
             for name, pic, cid, dx in ((f'Add{n}', 'ButtonFill', f'addBottle{n}', -1.15), (f'Empty{n}', 'ButtonEmpty', f'substractBottle{n}', 0),
                                        (f'Send{n}', pour, f'sendBottle{n}', 1.15))]
    objs = bottle(1, BOTTLE1, BOTTLE1_MAX, 'ButtonPourRight') + bottle(2, BOTTLE2, BOTTLE2_MAX, 'ButtonPourLeft')
    return view('GasBottlesView', 6, objs, parentId=1, isEnabled=False, arrow1='./Gauge1/Arrow1', arrow2='./Gauge2/Arrow2',
                objects=[f'./{k}{n}' for n in (1, 2) for k in ('Add', 'Empty', 'Send')])


# ====================================================================== SystemBoxView (7)
def system_box_view():
    vp = 'SystemBoxView'
    objs = [
        obj('Keyhole', S_KEYHOLE, 2, [sprite(f'{vp}/Keyhole')]),
        obj('KeyholeRim', S_KEYHOLE, 1, [sprite(f'{vp}/KeyholeRim')]),
        obj('KeyInLock', S_KEY_START, 4, [sprite(f'{vp}/Key')], active=False),
        use_target('KeyTap', 'Key15', 'keyTarget', vp, S_KEYHOLE, (1.6, 1.6)),
    ]
    reactions = [
        {'on': {'component': 'keyTarget', 'event': 'Action'}, 'do': [{'hide': 'KeyholeRim'}]},
        {'comment': 'the key goes in and turns; the box wakes the control screen', 'on': {'component': 'keyTarget', 'event': 'ActionComplete'}, 'do': [
            {'show': 'KeyInLock'},
            {'together': [{'sound': 'insertKey', 'delay': 0.5}, {'moveLocal': 'KeyInLock', 'to': list(S_KEYHOLE), 'duration': 0.4, 'delay': 0.5, 'ease': 'OutCirc'}]},
            {'fire': 'LEVEL15_SYSTEM_UNLOCKED'}]},
    ]
    return view('SystemBoxView', 7, objs, parentId=0, reactions=reactions)


# ====================================================================== CrossbowView (8)
def crossbow_view():
    vp = 'CrossbowView'
    tip1 = (C_BOW[0] + C_BOW_X, C_BOW[1] + C_BOW_TOP)
    tip2 = (C_BOW[0] + C_BOW_X, C_BOW[1] + C_BOW_BOTTOM)
    objs = [
        obj('Ramp', (3.0, -2.8), 1, [sprite(f'{vp}/Ramp')], active=False),
        obj('Bow', C_BOW, 3, [sprite(f'{vp}/Bow')]),
        obj('String1Pivot', tip1, 4, [], [obj('String1', (0, 0), 4, [sprite(f'{vp}/String')], rotation=-21.5, scale=[0.39, 1, 1])], rotation=STRING1_BASE),
        obj('String2Pivot', tip2, 4, [], [obj('String2', (0, 0), 4, [sprite(f'{vp}/String')], rotation=-201.2, scale=[0.59, 1, 1])], rotation=STRING2_BASE),
        obj('Groove', C_ROCKET_START, 2, [sprite(f'{vp}/Groove')]),
        use_target('RocketTap', 'Rocket15', 'rocketTarget', vp, C_ROCKET_START, (3.2, 1.2)),
        obj('PullRocket', C_ROCKET_START, 5, [sprite(f'{vp}/Rocket'), box(2.6, 1.0),
            {'class': 'Slider', 'componentId': 'rocketUsed', 'startPosition': world(C_ROCKET_START), 'endPosition': world(C_ROCKET_END),
             'snap': True, 'snapPositions': [0], 'isEnabled': False, 'soundId': 'none', 'listeners': [level_path(vp)]}],
            [obj('Rim', (0, 0), 4, [sprite(f'{vp}/RocketRim')])], active=False),
    ]
    reactions = [
        {'on': {'component': 'rocketTarget', 'event': 'Action'}, 'do': [{'hide': 'Groove'}, {'show': 'PullRocket'}]},
        {'on': 'LEVEL15_ROCKET_FIRED', 'do': [{'hide': 'PullRocket'}]},
        {'on': {'puzzle': 2}, 'do': [{'show': 'Ramp', 'delay': 2}]},
    ]
    return view('CrossbowView', 8, objs, parentId=0, rocket='./PullRocket', string1='./String1Pivot/String1', string2='./String2Pivot/String2',
                reactions=reactions)


# ====================================================================== VillainView (9)
def villain_view():
    vp = 'VillainView'
    chest = (1.6, -1.9)
    lid = add(chest, (0, 0.86))
    objs = [
        obj('BadCloud', (-1.0, 2.915), 2, [sprite(f'{vp}/BadCloud')]),
        obj('Woman1', (-2.6, 0.6), 3, [sprite(f'{vp}/Woman1')]),
        obj('Woman2', (-2.9, -1.6), 3, [sprite(f'{vp}/Woman2'), box(1.6, 3.6), {'class': 'Character', 'componentId': 'womanChar', 'hasHint': False}], active=False),
        obj('WomanTalk', (-2.6, 0.4), 4, [box(2.4, 3.2), {'class': 'Character', 'componentId': 'womanCage', 'hasHint': False}]),
        obj('Villain', (-0.3, -0.55), 3, [sprite(f'{vp}/Villain'), box(2.4, 5.0), {'class': 'Character', 'componentId': 'villainChar', 'hasHint': False}]),
        obj('Chest', chest, 5, [sprite(f'{vp}/Chest')]),
        obj('ChestInside', add(chest, (0, 0.2)), 3, [sprite(f'{vp}/ChestInside')]),
        obj('ChestLockRim', add(chest, (0, -0.15)), 6, [sprite(f'{vp}/ChestLockRim')]),
        door('ChestLockDoor', add(chest, (0, -0.15)), (1.4, 1.3), 3, order=40, componentId='chestLockInteractable'),
        pickable('Rocket', 'Rocket15', add(chest, (-0.9, 0.45)), order=4, size=(1.0, 1.0), scale=1.1,
                 componentId='rocket', isEnabled=False),
        pickable('Tablet', 'Tablet15', add(chest, (0.2, 0.45)), order=4, size=(1.0, 1.0), scale=1.2,
                 componentId='tablet', isEnabled=False),
        pickable('Matches', 'Matches15', add(chest, (1.25, 0.35)), order=4, size=(0.9, 0.8), scale=0.8,
                 componentId='matches', isEnabled=False),
        obj('Lid', lid, 7, [sprite(f'{vp}/Lid'), box(4.2, 1.5),
                            touch('Normal', componentId='lid', isEnabled=False, disableAfterAction=True, listeners=[level_path(vp)])],
            [obj('Rim', (0, 0), 6, [sprite(f'{vp}/LidRim')], active=False)]),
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
    return view('VillainView', 9, objs, parentId=0, isEnabled=False, womanChar='./Woman2', villainChar='./Villain',
                reactions=reactions)


def main():
    views = [volcano_view(), air_balloon_view(), bridge_system_view(), chest_lock_view(), tablet_view(), map_view(),
             gas_bottles_view(), system_box_view(), crossbow_view(), villain_view()]
    write(level(15, views, ambienceMusic=['fire'], ambientSounds=['windAmbience'], ambineceMusicVolume=0.06),
          comment='Level 15, the volcano. Written by tools/artgen/level15/scene.py from the layout in volcano.py.')


if __name__ == '__main__':
    main()
