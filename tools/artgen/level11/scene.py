# Writes assets/scenes/Level11.json from camp.py and maze.py, so the scene's positions are the pictures'
# positions. The story reactions are written here as the scene declares them (docs/authoring.md).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from scenekit import *
from camp import *
import maze

L = 'Level11'
use_scene(L)


def marks(center, step, names=('0', '1', '2')):
    """children marking a blocker's three places: pushed down, blocking, pushed up"""
    return [obj(n, (0, step * (i - 1))) for i, n in enumerate(names)]


# The monitor's maze: its picture and the mirrors of the knob and the blockers on it.
MAZE_SCREEN = ['ScreenMaze', 'MazeObstacle1', 'MazeObstacle2', 'MazeSlider']


def beam_reaction(line_path, end_local):
    return {'on': {'level': 'start'}, 'do': [
        {'moveLocal': line_path, 'to': r3(end_local), 'duration': 1.5, 'ease': 'InOutSine', 'loops': -1, 'loopType': 'Yoyo'}]}


def mirrors(vp, screen_center, scale, order):
    """the maze on the nerd's monitor: both blockers and the knob, each with marks for where it can go (the
    pictures are drawn at the size the monitor shows them)"""
    k1, k2 = thumb(BLOCKER1, screen_center, scale), thumb(BLOCKER2, screen_center, scale)
    st = BLOCKER_TRAVEL * scale
    a, k = thumb(NODES['A'], screen_center, scale), thumb(NODES['K'], screen_center, scale)
    return [
        obj('MazeObstacle1', k1, order, [sprite(f'{vp}/MazeBlocker')], marks(k1, st)),
        obj('MazeObstacle2', k2, order, [sprite(f'{vp}/MazeBlocker')], marks(k2, st)),
        obj('MazeSlider', a, order + 1, [sprite(f'{vp}/MazeKnob')], [obj('endPos', (k[0] - a[0], k[1] - a[1]))]),
    ]


# ====================================================================== TribeView (0)
def tribe_view():
    vp = 'TribeView'
    tent_door_bottom = (TENT[0], TENT[1] - 1.8)
    cl = add(tent_door_bottom, (-0.35, 0.95))
    cr = add(tent_door_bottom, (0.35, 0.95))
    nerd_scale = 0.5
    arm = add(NERD, (0.52 * nerd_scale, 0.3 * nerd_scale))
    apple = add(NERD, (-0.64 * nerd_scale, -0.98 * nerd_scale))
    pig_scale = 0.6
    tear = add(PIG, (-0.78 * pig_scale, 0.7 * pig_scale))
    screen = add(MONITOR, (0, 0.04))
    door = TREE_DOOR
    lamps = add(TREE_DOOR, (0, 1.33))
    totem = [obj(f'Totem{i}', (TOTEM_X, TOTEM_RAISED[i] - TOTEM_SUNK), 3, [sprite(f'{vp}/Totem{i}')],
                 [obj('endPos', (0, TOTEM_SUNK))]) for i in range(3)]
    objs = [
        obj('Tent', TENT, 2, [sprite(f'{vp}/Tent')]),
        obj('TentCurtainLeft', cl, 3, [sprite(f'{vp}/CurtainLeft')]),
        obj('TentCurtainRight', cr, 3, [sprite(f'{vp}/CurtainRight')]),
    ] + totem + [
        obj('FrontGround', (0, -1.0), 4, [sprite(f'{vp}/FrontGround')], comment='in front of the sinking totem'),
        obj('Fire', FIRE, 6, [sprite(f'{vp}/Fire')], [
            obj('Embers', (0, 0.2), 7, [{'class': 'ParticleEmitter', 'rate': 6, 'lifetime': 1.4, 'speedMin': 0.3, 'speedMax': 0.7,
                                        'direction': 90, 'spread': 25, 'startSize': 0.07, 'endSize': 0.02,
                                        'startColor': [1, 0.78, 0.35, 1], 'endColor': [0.95, 0.4, 0.2, 0]}])]),
        obj('Monitor', MONITOR, 4, [sprite(f'{vp}/Monitor')]),
        obj('ScreenMaze', screen, 5, [sprite('NerdView/ScreenMaze')], scale=0.52),
        obj('ScreenTotem', screen, 5, [sprite('NerdView/ScreenTotem')], active=False, scale=0.52),
        obj('Tower', TOWER, 4, [sprite(f'{vp}/Tower')]),
    ] + mirrors(vp, screen, 0.12, 6) + [
        obj(f'Mood{i}', add(TOWER, (0, 0.3)), 5, [sprite(f'{vp}/Mood{i}')], active=False) for i in range(3)
    ] + [
        obj('Nerd', NERD, 5, [sprite(f'{vp}/Nerd')], [obj('NerdFrown', (0, 0), 6, [sprite(f'{vp}/NerdFrown')])], scale=nerd_scale),
        obj('NerdArm', arm, 6, [sprite(f'{vp}/NerdArm0'), {'class': 'FrameAnimation', 'frames': [f'{L}/{vp}/NerdArm0', f'{L}/{vp}/NerdArm1'], 'fps': 4}], scale=nerd_scale),
        obj('Apple', apple, 7, [sprite(f'{vp}/Apple')], scale=0.35),
        obj('HungryPig', PIG, 6, [sprite(f'{vp}/HungryPig')], scale=pig_scale),
        obj('PigTears', tear, 7, [sprite(f'{vp}/PigTears')], scale=pig_scale),
        obj('PigWithApple', PIG, 6, [sprite(f'{vp}/PigWithApple')], active=False, scale=pig_scale),
        obj('Photo', add(PIG, (0.95, -0.45)), 5, [sprite(f'{vp}/Photo')], active=False, scale=0.45),
        obj('TreeDoor', door, 3, [sprite(f'{vp}/TreeDoor')], [
            obj('Line', (0.18, 0.5), 4, [sprite(f'{vp}/Beam')]), obj('LineEndPos', (0.18, 0.24))]),
        obj('DoorStartPos', door), obj('DoorEndPos', TREE_DOOR_OPEN),
        obj('RedLight', add(lamps, (-0.2, 0)), 4, [sprite(f'{vp}/RedLight')]),
        obj('GreenLight', add(lamps, (0.2, 0)), 4, [sprite(f'{vp}/GreenLight')], active=False),
        obj('NerdDoor', (-2.35, -1.3), 20, [box(5.3, 3.4), touch('OpenView', viewId=7, componentId='nerdDoor', glow=f'{L}/{vp}/NerdGlow')],
            comment="the nerd's corner with the tent and the pig"),
        obj('TotemDoor', (TOTEM_X, -0.5), 21, [box(1.8, 3.4), touch('OpenView', viewId=1, componentId='totemDoor', isEnabled=False,
                                                                   glow=f'{L}/{vp}/TotemGlow')]),
        obj('TreeDoorTap', (TREE_DOOR[0], -0.9), 21, [box(1.5, 2.6), touch('OpenView', viewId=5, componentId='treeDoorTap',
                                                                           glow=f'{L}/{vp}/TreeDoorGlow')]),
        obj('NerdGlow', (-2.0, -2.45), 5, [sprite(f'{vp}/NerdGlow')]),
        obj('TotemGlow', (TOTEM_X, -0.65), 5, [sprite(f'{vp}/TotemGlow')], active=False),
        obj('TreeDoorGlow', TREE_DOOR, 4, [sprite(f'{vp}/TreeDoorGlow')]),
    ]
    shake = {'shake': 5, 'zoom': 1.1, 'rotation': 0.15, 'position': 0.05, 'delay': 0.5}
    reactions = [
        beam_reaction('TreeDoor/Line', (0.18, 0.24)),
        {'on': 'LEVEL11_TENT_CURTAIN1_OFF', 'do': [{'hide': 'TentCurtainLeft'}]},
        {'on': 'LEVEL11_TENT_CURTAIN2_OFF', 'do': [{'hide': 'TentCurtainRight'}]},
        {'comment': 'the maze is solved: the totem rises out of the ground, the computer shows the way to it',
         'on': {'puzzle': 4}, 'do': [
            {'enableView': 1}, {'disableView': 4}, {'enable': 'TotemDoor'},
            {'hide': MAZE_SCREEN}, {'show': 'ScreenTotem'},
            {'together': [{'cutScene': 5, 'view': 0, 'delay': 0.5}, dict(shake, delay=1.0)]}]},
        {'on': 'LEVEL11_GAME_STARTED', 'do': [{'cutScene': 6, 'view': 1}]},
        {'comment': 'the happy mood is chosen: the totem sinks back, then the nerd is seen pleased',
         'on': {'puzzle': 1}, 'do': [
            {'disableView': 1}, {'disable': 'TotemDoor'}, {'show': MAZE_SCREEN}, {'hide': 'ScreenTotem'},
            {'together': [{'cutScene': 5, 'view': 0}, shake, {'openView': 7, 'delay': 5}]}]},
        {'on': 'LEVEL11_NERD_MOOD_CHANGED', 'do': [
            {'hide': 'Nerd/NerdFrown'}, {'stop': 'NerdArm'},
            {'scale': 'Apple', 'from': 0.28, 'to': 0.35, 'duration': 0.65, 'ease': 'InQuad', 'loops': -1, 'loopType': 'Yoyo'}]},
        {'on': 'LEVEL11_APPLE_GIVEN_TO_PORKY', 'do': [
            {'hide': ['HungryPig', 'PigWithApple', 'PigTears']}, {'fade': 'Photo', 'alpha': 1, 'duration': 0.3}]},
        {'on': 'LEVEL11_PHOTO_APPLIED', 'do': [{'hide': 'TreeDoor/Line'}, {'openView': 5, 'delay': 0.5}]},
        {'on': 'LEVEL11_TREE_DOOR_OPENED', 'do': [{'enableView': 3}]},
        {'on': {'puzzle': 3}, 'do': [{'together': [
            {'openView': 5, 'delay': 0.7}, {'hide': 'RedLight', 'delay': 1.2}, {'show': 'GreenLight', 'delay': 1.2}]}]},
    ]
    return view('TribeView', 0, objs,
                mazeObstacle1='./MazeObstacle1', mazeObstacle2='./MazeObstacle2', mazeSlider='./MazeSlider',
                computerMoods=[f'./Mood{i}' for i in range(3)],
                computerElements=[f'./Totem{i}' for i in range(3)],
                treeDoor='./TreeDoor', doorStartPos='./DoorStartPos', doorEndPos='./DoorEndPos',
                reactions=reactions)


# ====================================================================== NerdView (7)
def nerd_view():
    vp = 'NerdView'
    sw, sh = N_MONITOR_SCREEN
    # the monitor picture: frame 10..(sw*100+50), screen from 30; its centre sits at N_MONITOR
    mon_w, mon_h = sw * 100 + 60, sh * 100 + 100
    screen = (N_MONITOR[0], N_MONITOR[1] + (mon_h / 2 - 30 - sh * 50) / 100)
    arm = add(N_NERD, (0.52, 0.3))
    pig_tear = add(N_PIG, (-0.78, 0.72))
    objs = [
        obj('CurtainLeft', N_CURTAIN_L_PIVOT, 6, [sprite(f'{vp}/CurtainLeft'), box(1.2, 4.5, (0.4, -2.1)),
            {'class': 'Rotator', 'componentId': 'curtainRotLeft', 'snap': True, 'snapAngles': [0, -80], 'minAngle': -80,
             'maxAngle': 0, 'targetAngle': 0, 'currentAngle': 0, 'listeners': [level_path(vp)]}],
            [obj('Rim', (0, 0), 5, [sprite(f'{vp}/CurtainLeftRim')])]),
        obj('CurtainRight', N_CURTAIN_R_PIVOT, 6, [sprite(f'{vp}/CurtainRight'), box(1.7, 4.5, (-0.05, -2.1)),
            {'class': 'Rotator', 'componentId': 'curtainRotRight', 'snap': True, 'snapAngles': [0, 80], 'minAngle': 0,
             'maxAngle': 80, 'targetAngle': 0, 'currentAngle': 0, 'listeners': [level_path(vp)]}],
            [obj('Rim', (0, 0), 5, [sprite(f'{vp}/CurtainRightRim')])]),
        obj('TentDoor', N_TENT_DOOR, 5, [box(1.6, 3.6), touch('OpenView', viewId=2, componentId='tentTap', glow=f'{L}/{vp}/TentDoorRim')]),
        obj('TentDoorRim', (N_TENT_DOOR[0], N_TENT_DOOR[1] - 0.3), 1, [sprite(f'{vp}/TentDoorRim')], active=False),
        obj('Monitor', N_MONITOR, 3, [sprite(f'{vp}/Monitor')]),
        obj('ScreenMaze', screen, 4, [sprite(f'{vp}/ScreenMaze')]),
        obj('ScreenTotem', screen, 4, [sprite(f'{vp}/ScreenTotem')], active=False),
    ] + mirrors(vp, screen, 0.22, 5) + [
        obj('Tower', N_TOWER, 3, [sprite(f'{vp}/Tower'), box(1.4, 2.6),
                                  touch('OpenView', viewId=4, componentId='computerTowerTap', glow=f'{L}/{vp}/TowerRim')]),
        obj('TowerRim', N_TOWER, 2, [sprite(f'{vp}/TowerRim')]),
    ] + [obj(f'Mood{i}', N_MOOD, 4, [sprite(f'{vp}/Mood{i}')], active=False) for i in range(3)] + [
        obj('Nerd', N_NERD, 6, [sprite(f'{vp}/Nerd'), box(1.8, 3.0), {'class': 'Character', 'componentId': 'tribeNerd'}],
            [obj('NerdFrown', (0, 0), 7, [sprite(f'{vp}/NerdFrown')])]),
        obj('NerdArm', arm, 8, [sprite(f'{vp}/NerdArm0'), {'class': 'FrameAnimation', 'frames': [f'{L}/{vp}/NerdArm0', f'{L}/{vp}/NerdArm1'], 'fps': 4}]),
        obj('Apple', N_APPLE, 9, [sprite('Apple11'), box(0.9, 0.9), touch('Pickable', itemId='Apple11', componentId='appleTap')],
            [obj('AppleTalk', (0, 0), 9, [box(0.9, 0.9), {'class': 'Character', 'componentId': 'nerdApple'}])], scale=0.8),
        obj('HungryPig', N_PIG, 6, [sprite(f'{vp}/HungryPig')]),
        obj('PigTear', pig_tear, 7, [sprite(f'{vp}/PigTear')]),
        obj('PigWithApple', N_PIG, 6, [sprite(f'{vp}/PigWithApple')]),
        obj('PigTap', N_PIG, 10, [box(2.8, 1.9), {'class': 'DefaultAnimation'},
            touch('UseTarget', itemId='Apple11', componentId='pigTap', destroyAfterAction=False, listeners=[level_path(vp)],
                  glow=f'{L}/{vp}/PigRim')]),
        obj('PigRim', N_PIG, 5, [sprite(f'{vp}/PigRim')]),
        obj('Photo', N_PHOTO, 5, [sprite('Photo11'), box(1.2, 1.1), touch('Pickable', itemId='Photo11', componentId='photoTap')]),
    ]
    reactions = [
        {'on': 'LEVEL11_TENT_CURTAIN1_OFF', 'do': [{'hide': 'CurtainLeft/Rim'}]},
        {'on': 'LEVEL11_TENT_CURTAIN2_OFF', 'do': [{'hide': 'CurtainRight/Rim'}]},
        {'comment': 'Porky gets the apple: he eats it happily and the photo he lay on shows',
         'on': {'component': 'pigTap', 'event': 'Action'}, 'do': [
            {'wait': 0.35},
            {'together': [{'fade': 'HungryPig', 'alpha': 0, 'duration': 0.3}, {'fade': 'PigWithApple', 'alpha': 1, 'duration': 0.3},
                          {'fade': 'Photo', 'alpha': 1, 'duration': 0.3}, {'enable': 'Photo'}, {'sound': 'pigSqueal', 'volume': 0.8},
                          {'hide': 'PigTear'}, {'fire': 'LEVEL11_APPLE_GIVEN_TO_PORKY'}]}]},
        {'on': {'puzzle': 4}, 'do': [{'hide': MAZE_SCREEN}, {'show': 'ScreenTotem'}]},
        {'comment': 'the totem game is done: the nerd lets go of his apple and cheers up five seconds later',
         'on': {'puzzle': 1}, 'do': [
            {'call': 'TotemDone'}, {'stop': 'NerdArm'}, {'show': MAZE_SCREEN}, {'hide': 'ScreenTotem'}, {'disable': 'Tower'},
            {'wait': 5},
            {'together': [{'fade': 'Nerd/NerdFrown', 'alpha': 0, 'duration': 0.3, 'delay': 1},
                          {'scale': 'Apple', 'from': 0.64, 'to': 0.8, 'duration': 0.65, 'delay': 1.5, 'ease': 'InQuad', 'loops': -1, 'loopType': 'Yoyo'},
                          {'fire': 'LEVEL11_NERD_MOOD_CHANGED'}]}]},
    ]
    return view('NerdView', 7, objs, parentId=0,
                mazeObstacle1='./MazeObstacle1', mazeObstacle2='./MazeObstacle2', mazeSlider='./MazeSlider',
                computerMoods=[f'./Mood{i}' for i in range(3)],
                computerTowerTap='./Tower', tentTap='./TentDoor', photoTap='./Photo', appleTap='./Apple',
                curtainRotLeft='./CurtainLeft', curtainRotRight='./CurtainRight', nerd='./Nerd', apple='./Apple/AppleTalk',
                pigWithApple='./PigWithApple', photo='./Photo', reactions=reactions)


# ====================================================================== TentView (2)
def tent_view():
    vp = 'TentView'
    mp = (1.9, -2.35)
    objs = [
        obj('CarpetFlat', add(mp, (0.3, -0.3)), 2, [sprite(f'{vp}/CarpetFlat')]),
        obj('MapPiece', mp, 3, [sprite('MapPiece'), box(1.3, 1.2), touch('Collectable', itemId='11', componentId='map')]),
        obj('CarpetTop', add(mp, (0.3, -0.3)), 4, [sprite(f'{vp}/CarpetTop')]),
        obj('Floppy', (-3.3, -2.2), 5, [sprite('Floppy11'), box(1.3, 1.3), touch('Pickable', itemId='Floppy11', componentId='floppy')]),
        obj('Joystick', (-0.9, -2.75), 5, [sprite('Joystick11'), box(1.4, 1.3), touch('Pickable', itemId='Joystick11', componentId='joystick')], rotation=-8),
        obj('Battery', (3.05, 0.2), 5, [sprite('Battery11'), box(1.2, 1.2), touch('Pickable', itemId='Battery11', componentId='battery')]),
    ]
    reactions = [{'on': {'component': 'map'}, 'do': [{'hide': 'CarpetTop'}]}]
    return view('TentView', 2, objs, parentId=7, isEnabled=False, reactions=reactions)


# ====================================================================== SliderView (4)
def slider_view():
    vp = 'SliderView'
    nodes = [obj(f'Node{n}', (x, y + MAZE_Y)) for n, (x, y) in NODES.items()]
    lines = [obj(f'Line{i}', (0, 0), None, [{'class': 'Line', 'p0': f'{L}/{vp}/Node{r[0]}', 'p1': f'{L}/{vp}/Node{r[1]}'}])
             for i, r in enumerate(RAILS)]
    def blocker(i, at):
        p = (at[0], at[1] + MAZE_Y)
        return obj(f'Blocker{i}', p, 6, [sprite(f'{vp}/Blocker'), box(0.9, 1.4),
                   {'class': 'Slider', 'componentId': f'blocker{i}Slider', 'startPosition': world((p[0], p[1] - BLOCKER_TRAVEL)),
                    'endPosition': world((p[0], p[1] + BLOCKER_TRAVEL)), 'snap': True, 'snapPositions': [0, 0.5, 1],
                    'listeners': [level_path(vp)]}], [obj('Rim', (0, 0), 5, [sprite(f'{vp}/BlockerRim')])])
    start = (NODES['A'][0], NODES['A'][1] + MAZE_Y)
    exit_ = (NODES['K'][0], NODES['K'][1] + MAZE_Y)
    objs = nodes + lines + [
        blocker(1, BLOCKER1), blocker(2, BLOCKER2),
        obj('Knob', exit_, 8, [sprite(f'{vp}/Knob'), circle(0.5), {'class': 'DragObject', 'componentId': 'dragObject', 'easing': 0.05,
                                                                   'listeners': [level_path(vp)]}],
            comment='placed on the exit: the view takes this as the exit and puts the knob on the start'),
    ]
    reactions = [{'on': 'LEVEL11_MAZE_OBSTACLE1_DISABLED', 'do': [{'hide': 'Blocker1/Rim'}]},
                 {'on': 'LEVEL11_MAZE_OBSTACLE2_DISABLED', 'do': [{'hide': 'Blocker2/Rim'}]}]
    return view('SliderView', 4, objs, parentId=7, dragObject='./Knob', reactions=reactions,
                lines=[f'./Line{i}' for i in range(len(RAILS))], blocker1Slider='./Blocker1', blocker2Slider='./Blocker2')


# ====================================================================== TotemView (1)
def totem_view():
    vp = 'TotemView'
    walls = [obj(f'WallV{i}', maze.v_wall_pos(*w), 3, [sprite(f'{vp}/WallV')]) for i, w in enumerate(maze.V_WALLS)]
    walls += [obj(f'WallH{i}', maze.h_wall_pos(*w), 3, [sprite(f'{vp}/WallH')]) for i, w in enumerate(maze.H_WALLS)]
    exit_pos = (maze.LIMITS[1], 0.52)
    start = maze.cell_center(*maze.START)
    mz = obj('Maze', T_MAZE, None, [], [
        obj('Frame', (0, 0), 2, [sprite(f'{vp}/MazeFrame')]),
        obj('Exit', (maze.X0 + maze.CELL * maze.COLS + 0.05, 0.6), 3, [sprite(f'{vp}/MazeExit')]),
        obj('Trail', (0, 0), 4, [{'class': 'LineRenderer', 'width': 0.1, 'color': [0.97, 0.83, 0.35, 0.8]}]),
        obj('Pointer', start, 5, [sprite(f'{vp}/Pointer')]),
    ] + walls, active=True)
    moods = obj('MoodHolder', (0, T_MAZE[1] + 0.1), None, [], [obj(f'Mood{i}', (0, 0), 6, [sprite(f'{vp}/Mood{i}')]) for i in range(3)])
    menu_y = T_MAZE[1] - 0.1
    menu = obj('MoodMenu', (0, menu_y), None, [], [obj(f'Icon{i}', ((i - 1) * 1.6, 0), 6, [sprite(f'{vp}/MoodIcon{i}')]) for i in range(3)]
               + [obj(f'pos{i}', ((i - 1) * 1.6, 0)) for i in range(3)])
    arrow = obj('SelectorArrow', (-1.6, menu_y - 0.75), 6, [sprite(f'{vp}/SelectorArrow')])
    # the screen's texts: HUD texts held over the screen
    anchors = {'LoadingText': (0, T_MAZE[1] + 0.55), 'LoadingText2': (0, T_MAZE[1] - 0.35),
               'SelectText': (0, T_MAZE[1] + 1.15), 'GameplayText': (0, T_MAZE[1] + 1.72)}
    def text(name, size):
        return obj(name, (0, 0), None, [{'class': 'HudRect', 'sizeDelta': [420, 46]},
                                        {'class': 'HudText', 'bestFit': True, 'minSize': 14, 'maxSize': size, 'alignment': 'MiddleCenter',
                                         'color': [0.6, 0.95, 0.55, 1], 'raycastTarget': False},
                                        {'class': 'WorldAnchor', 'target': f'{L}/{vp}/{name}At'}])
    hud = obj('ScreenHud', (0, 0), None, [{'class': 'Canvas', 'referenceResolution': [1280, 720], 'matchWidthOrHeight': 1, 'sortingOrder': 2}],
              [text('LoadingText', 34), text('LoadingText2', 28), text('SelectText', 30), text('GameplayText', 20)])
    ctrl_children = [
        obj('screenPos', sub(T_CONTROLLER_ON, T_CONTROLLER_OFF)),
        obj('SlotCover', T_SLOT, 33, [sprite(f'{vp}/SlotCover')]),
        obj('BatteryInSlot', T_SLOT, 32, [sprite(f'{vp}/BatteryInSlot')]),
        obj('BatteryTap', T_SLOT, 34, [box(1.1, 1.1), {'class': 'DefaultAnimation'},
            touch('UseTarget', itemId='Battery11', componentId='batteryTap', destroyAfterAction=False, listeners=[level_path(vp)])]),
        obj('BatteryIcon', T_LED, 33, [sprite(f'{vp}/BatteryIcon')]),
    ] + [obj(n, pos, 33, [sprite(f'{vp}/{n}'), circle(0.42), {'class': 'RemoteControlButton', 'componentId': n}]) for n, pos in T_BUTTONS.items()]
    ctrl = obj('Controller', T_CONTROLLER_OFF, 31, [sprite(f'{vp}/Controller')], ctrl_children)
    drive_slot = add(T_FLOPPY_DRIVE, (0, 0.11))
    objs = [
        mz, moods, menu, arrow,
    ] + [obj(f'{n}At', p) for n, p in anchors.items()] + [
        hud,
        obj('FloppyTap', T_FLOPPY_DRIVE, 10, [box(1.8, 2.6), {'class': 'DefaultAnimation'},
            touch('UseTarget', itemId='Floppy11', componentId='floppyTap', destroyAfterAction=False, listeners=[level_path(vp)],
                  glow=f'{L}/{vp}/DriveRim')]),
        obj('DriveRim', drive_slot, 1, [sprite(f'{vp}/DriveRim')]),
        obj('FloppyDisk', add(drive_slot, (0, 0.3)), 8, [sprite(f'{vp}/FloppyInDrive')], active=False),
        obj('JoystickReactor', (0, -2.7), 9, [{'class': 'InventoryReactor', 'itemId': 'Joystick11', 'componentId': 'joystickReactor'}]),
        ctrl,
    ]
    screen = {'class': 'TotemScreenController', 'loadingText': './ScreenHud/LoadingText', 'loadingText2': './ScreenHud/LoadingText2',
              'selectText': './ScreenHud/SelectText', 'gameplayText': './ScreenHud/GameplayText',
              'fullScreenIcons': [f'./MoodHolder/Mood{i}' for i in range(3)], 'gameElements': ['./Maze'],
              'fullScreenIconsHolder': './MoodHolder', 'moodSelectorIcons': './MoodMenu', 'selectorArrow': './SelectorArrow'}
    return view('TotemView', 1, objs, extra=[screen], parentId=0, isEnabled=False, canSkip=False,
                screenController='./', floppyTap='./FloppyTap', batteryTap='./Controller/BatteryTap',
                joystickReactor='./JoystickReactor', entireController='./Controller', controllerSlot='./Controller/SlotCover',
                battery='./Controller/BatteryInSlot', batteryIcon='./Controller/BatteryIcon', floppyDisk='./FloppyDisk',
                buttons=[f'./Controller/{n}' for n in T_BUTTONS],
                slotOpenPosition=list(T_SLOT_OPEN), slotClosedPosition=list(T_SLOT),
                floppyInsertedPosition=r3(add(drive_slot, (0, 0.02))),
                pointer='./Maze/Pointer', targetPosition=r3(exit_pos) + [0],
                verticalWalls=[f'./Maze/WallV{i}' for i in range(len(maze.V_WALLS))],
                horizontalWalls=[f'./Maze/WallH{i}' for i in range(len(maze.H_WALLS))],
                limits=list(maze.LIMITS), pointerHalfSize=maze.HALF, line='./Maze/Trail')


# ====================================================================== TileLockView (3)
def tile_lock_view():
    vp = 'TileLockView'
    # drawn a little smaller than a tile, so the colour of a target tile shows round the block on it
    blocks = [obj(f'Block{i}', tile_pos(*t), 10, [sprite(f'{vp}/Block{i}'), box(1.15, 1.15),
                  {'class': 'CabinetBlock', 'connectedRod': f'{L}/{vp}/Rod{i}', 'correctPos': list(BLOCK_TARGETS[i]), 'type': 0}],
                  scale=0.85)
              for i, t in enumerate([(4, 2), (0, 2), (1, 0), (3, 0)])]
    rods = [obj(f'Rod{i}', (RODS_X[i], RODS_Y), 1, [sprite(f'{vp}/Rod{i}')], [obj('unlockedPos', (0, ROD_OUT))]) for i in range(4)]
    objs = [
        obj('GridStart', tile_pos(0, 0)),
    ] + rods + [
        obj('Turntable', tile_pos(2, 2), 4, [sprite(f'{vp}/Turntable'), circle(1.75),
            {'class': 'Rotator', 'componentId': 'turntable', 'snap': True, 'snapAngles': [0, 90, -90], 'minAngle': -90, 'maxAngle': 90,
             'targetAngle': 0, 'currentAngle': 0, 'soundId': 'SnapWoosh', 'volume': 0.3, 'listeners': [level_path(vp)]}]),
    ] + blocks + [
        obj('GreenLight', LOCK_LIGHT, 3, [sprite(f'{vp}/GreenLight')]),
    ]
    return view('TileLockView', 3, objs, parentId=5, isEnabled=False,
                centerRotator='./Turntable', gridStartCoords='./GridStart', greenLight='./GreenLight',
                rotComponent='./Turntable', rotatorHasStopped=True, blocks=[f'./Block{i}' for i in range(4)])


# ====================================================================== TreeDoorView (5)
def tree_door_view():
    vp = 'TreeDoorView'
    dw, dh = TD_DOOR_SIZE
    scan_local = sub(TD_SCANNER, TD_DOOR)
    beam_top = add(scan_local, (0, 0.5))
    beam_end = add(scan_local, (0, -0.15))
    objs = [
        obj('Elevator', TD_ELEVATOR, 2, [sprite(f'{vp}/Elevator'), box(1.4, 2.4),
            touch('Normal', componentId='Exit', isEnabled=False, destroyAfterAction=False, listeners=[L, level_path(vp)],
                  glow=f'{L}/{vp}/ElevatorRim')]),
        obj('ElevatorRim', TD_ELEVATOR, 1, [sprite(f'{vp}/ElevatorRim')], active=False),
        obj('ShaftTop', (TD_DOOR[0], TD_DOOR[1] + dh / 2 + 4.5), 3, [sprite(f'{vp}/ShaftTop')]),
        obj('DoorTap', TD_LOCK, 8, [box(1.5, 1.7), touch('OpenView', viewId=6, componentId='doorTap', glow=f'{L}/{vp}/DoorTapRim')]),
        obj('DoorTapRim', TD_LOCK, 7, [sprite(f'{vp}/DoorTapRim')]),
        obj('Door', TD_DOOR, 6, [sprite(f'{vp}/Door'), box(dw, dh),
            {'class': 'Slider', 'componentId': 'door', 'startPosition': world(TD_DOOR),
             'endPosition': world((TD_DOOR[0] + TD_DOOR_TRAVEL, TD_DOOR[1])), 'snap': True, 'snapPositions': [0, 1], 'isEnabled': False,
             'soundId': 'woodenDoor', 'listeners': [level_path(vp)]}],
            [obj('Line', beam_top, 7, [sprite(f'{vp}/Beam')]), obj('LineEndPos', beam_end),
             obj('Rim', (0, 0), 5, [sprite(f'{vp}/DoorRim')], active=False)]),
    ] + [obj(n, p, 5, [sprite(f'{vp}/{n}')] + ([] if n == 'RedLight' else []), []) for n, p in zip(('RedLight', 'GreenLight'), TD_LIGHTS)]
    objs[-1]['components'][0]['color'] = [1, 1, 1, 0.15]
    reactions = [
        beam_reaction('Door/Line', beam_end),
        {'comment': 'the door can be slid once it has unlocked, a second after the scan',
         'on': 'LEVEL11_PHOTO_APPLIED', 'do': [{'hide': 'Door/Line'}, {'show': 'Door/Rim', 'delay': 1}]},
        {'on': 'LEVEL11_TREE_DOOR_OPENED', 'do': [{'hide': 'Door/Rim'}]},
        {'comment': 'the lock is open: the lift can be taken, its lamp turns green',
         'on': {'puzzle': 3}, 'do': [
            {'disable': 'DoorTap'}, {'enable': 'Elevator'},
            {'together': [{'fade': 'GreenLight', 'alpha': 1, 'duration': 0.5, 'delay': 1.2}, {'sound': 'MotorClicking', 'delay': 1.2},
                          {'fade': 'RedLight', 'alpha': 0, 'duration': 0.5, 'delay': 1.2}]}]},
        {'comment': 'the way out: the lift rises into the tree while the level ends',
         'on': {'component': 'Exit'}, 'once': True, 'do': [{'together': [
            {'cutScene': 3, 'view': 5},
            {'moveLocal': 'Elevator', 'y': TD_ELEVATOR_TOP, 'duration': 3, 'delay': 0.5, 'ease': 'InOutQuad'},
            {'sound': 'MachineTurnOn', 'volume': 0.2, 'delay': 0.5}, {'sound': 'movingMachine', 'volume': 0.1, 'delay': 0.5}]}]},
    ]
    return view('TreeDoorView', 5, objs, parentId=0, doorTap='./DoorTap', door='./Door', reactions=reactions)


# ====================================================================== ScannerView (6)
def scanner_view():
    vp = 'ScannerView'
    gw, gh = S_GLASS_SIZE
    top = add(S_GLASS, (0, gh / 2 - 0.2))
    bottom = add(S_GLASS, (0, -gh / 2 + 0.2))
    objs = [
        obj('Glass', S_GLASS, 5, [box(gw, gh), {'class': 'DefaultAnimation'},
            touch('UseTarget', itemId='Photo11', componentId='scannerTap', destroyAfterAction=False, listeners=[level_path(vp)],
                  glow=f'{L}/{vp}/GlassRim')]),
        obj('GlassRim', S_GLASS, 1, [sprite(f'{vp}/GlassRim')]),
        obj('PhotoOnGlass', S_GLASS, 3, [sprite(f'{vp}/PhotoOnGlass')], active=False, rotation=-4),
        obj('Line', top, 4, [sprite(f'{vp}/Beam')]), obj('LineEndPos', bottom),
        obj('LampRed', S_LAMP, 3, [sprite(f'{vp}/LampRed')]),
        obj('LampGreen', S_LAMP, 3, [sprite(f'{vp}/LampGreen')], active=False),
    ]
    reactions = [
        beam_reaction('Line', bottom),
        {'comment': 'the photo is scanned: the lamp turns green and the door unlocks',
         'on': {'component': 'scannerTap', 'event': 'Action'}, 'do': [
            {'show': ['PhotoOnGlass', 'LampGreen']}, {'hide': ['Line', 'LampRed']}, {'sound': 'uiBeep', 'volume': 0.5},
            {'fire': 'LEVEL11_PHOTO_APPLIED'}]},
    ]
    return view('ScannerView', 6, objs, parentId=5, reactions=reactions)


def main():
    views = [tribe_view(), totem_view(), tent_view(), tile_lock_view(), slider_view(), tree_door_view(), scanner_view(),
             nerd_view()]
    write(level(11, views, ambienceMusic=['fire'], ambineceMusicVolume=0.08, exitDelay=3),
          comment='Level 11, the tribe camp. Written by tools/artgen/level11/scene.py from the layout in camp.py.')


if __name__ == '__main__':
    main()
