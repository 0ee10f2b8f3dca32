# Writes assets/scenes/Level11.json from camp.py and maze.py, so the scene's positions are the pictures'
# positions. The story reactions are written here as the scene declares them (docs/authoring.md).
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from camp import *
import maze

L = 'Level11'
# Every view stands here, in front of the game's camera (sliders' tracks are given in the world).
VIEW_X = 2.15
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'scenes', 'Level11.json'))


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


def spr(pic, alpha=None):
    d = {'class': 'Sprite', 'picture': f'{L}/{pic}'}
    if alpha is not None: d['color'] = [1, 1, 1, alpha]
    return d


def box(w, h):
    return {'class': 'BoxCollider', 'size': [round(w, 3), round(h, 3)]}


def circle(r):
    return {'class': 'CircleCollider', 'radius': r}


def touch(kind, **kw):
    d = {'class': 'Touchable', 'touchableType': kind}
    d.update(kw)
    return d


def view_path(v):
    return f'{L}/{v}'


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def marks(center, step, names=('0', '1', '2')):
    """children marking a blocker's three places: pushed down, blocking, pushed up"""
    return [o(n, (0, step * (i - 1))) for i, n in enumerate(names)]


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
        o('MazeObstacle1', k1, order, [spr(f'{vp}/MazeBlocker')], marks(k1, st)),
        o('MazeObstacle2', k2, order, [spr(f'{vp}/MazeBlocker')], marks(k2, st)),
        o('MazeSlider', a, order + 1, [spr(f'{vp}/MazeKnob')], [o('endPos', (k[0] - a[0], k[1] - a[1]))]),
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
    totem = [o(f'Totem{i}', (TOTEM_X, TOTEM_RAISED[i] - TOTEM_SUNK), 3, [spr(f'{vp}/Totem{i}')],
               [o('endPos', (0, TOTEM_SUNK))]) for i in range(3)]
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Tent', TENT, 2, [spr(f'{vp}/Tent')]),
        o('TentCurtainLeft', cl, 3, [spr(f'{vp}/CurtainLeft')]),
        o('TentCurtainRight', cr, 3, [spr(f'{vp}/CurtainRight')]),
    ] + totem + [
        o('FrontGround', (0, -1.0), 4, [spr(f'{vp}/FrontGround')], comment='in front of the sinking totem'),
        o('Fire', FIRE, 6, [spr(f'{vp}/Fire')], [
            o('Embers', (0, 0.2), 7, [{'class': 'ParticleEmitter', 'rate': 6, 'lifetime': 1.4, 'speedMin': 0.3, 'speedMax': 0.7,
                                        'direction': 90, 'spread': 25, 'startSize': 0.07, 'endSize': 0.02,
                                        'startColor': [1, 0.78, 0.35, 1], 'endColor': [0.95, 0.4, 0.2, 0]}])]),
        o('Monitor', MONITOR, 4, [spr(f'{vp}/Monitor')]),
        o('ScreenMaze', screen, 5, [spr('NerdView/ScreenMaze')], scale=0.52),
        o('ScreenTotem', screen, 5, [spr('NerdView/ScreenTotem')], active=False, scale=0.52),
        o('Tower', TOWER, 4, [spr(f'{vp}/Tower')]),
    ] + mirrors(vp, screen, 0.12, 6) + [
        o(f'Mood{i}', add(TOWER, (0, 0.3)), 5, [spr(f'{vp}/Mood{i}')], active=False) for i in range(3)
    ] + [
        o('Nerd', NERD, 5, [spr(f'{vp}/Nerd')], [o('NerdFrown', (0, 0), 6, [spr(f'{vp}/NerdFrown')])], scale=nerd_scale),
        o('NerdArm', arm, 6, [spr(f'{vp}/NerdArm0'), {'class': 'FrameAnimation', 'frames': [f'{L}/{vp}/NerdArm0', f'{L}/{vp}/NerdArm1'], 'fps': 4}], scale=nerd_scale),
        o('Apple', apple, 7, [spr(f'{vp}/Apple')], scale=0.35),
        o('HungryPig', PIG, 6, [spr(f'{vp}/HungryPig')], scale=pig_scale),
        o('PigTears', tear, 7, [spr(f'{vp}/PigTears')], scale=pig_scale),
        o('PigWithApple', PIG, 6, [spr(f'{vp}/PigWithApple')], active=False, scale=pig_scale),
        o('Photo', add(PIG, (0.95, -0.45)), 5, [spr(f'{vp}/Photo')], active=False, scale=0.45),
        o('TreeDoor', door, 3, [spr(f'{vp}/TreeDoor')], [
            o('Line', (0.18, 0.5), 4, [spr(f'{vp}/Beam')]), o('LineEndPos', (0.18, 0.24))]),
        o('DoorStartPos', door), o('DoorEndPos', TREE_DOOR_OPEN),
        o('RedLight', add(lamps, (-0.2, 0)), 4, [spr(f'{vp}/RedLight')]),
        o('GreenLight', add(lamps, (0.2, 0)), 4, [spr(f'{vp}/GreenLight')], active=False),
        o('NerdDoor', (-2.35, -1.3), 20, [box(5.3, 3.4), touch('OpenView', viewId=7, componentId='nerdDoor', glow=f'{L}/{vp}/NerdGlow')],
          comment="the nerd's corner with the tent and the pig"),
        o('TotemDoor', (TOTEM_X, -0.5), 21, [box(1.8, 3.4), touch('OpenView', viewId=1, componentId='totemDoor', isEnabled=False,
                                                                   glow=f'{L}/{vp}/TotemGlow')]),
        o('TreeDoorTap', (TREE_DOOR[0], -0.9), 21, [box(1.5, 2.6), touch('OpenView', viewId=5, componentId='treeDoorTap',
                                                                         glow=f'{L}/{vp}/TreeDoorGlow')]),
        o('NerdGlow', (-2.0, -2.45), 5, [spr(f'{vp}/NerdGlow')]),
        o('TotemGlow', (TOTEM_X, -0.65), 5, [spr(f'{vp}/TotemGlow')], active=False),
        o('TreeDoorGlow', TREE_DOOR, 4, [spr(f'{vp}/TreeDoorGlow')]),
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
    comp = {'class': 'TribeView', 'id': 0,
            'mazeObstacle1': './MazeObstacle1', 'mazeObstacle2': './MazeObstacle2', 'mazeSlider': './MazeSlider',
            'computerMoods': [f'./Mood{i}' for i in range(3)],
            'computerElements': [f'./Totem{i}' for i in range(3)],
            'treeDoor': './TreeDoor', 'doorStartPos': './DoorStartPos', 'doorEndPos': './DoorEndPos',
            'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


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
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('CurtainLeft', N_CURTAIN_L_PIVOT, 6, [spr(f'{vp}/CurtainLeft'), dict(box(1.2, 4.5), offset=[0.4, -2.1]),
          {'class': 'Rotator', 'componentId': 'curtainRotLeft', 'snap': True, 'snapAngles': [0, -80], 'minAngle': -80,
           'maxAngle': 0, 'targetAngle': 0, 'currentAngle': 0, 'listeners': [view_path(vp)]}],
          [o('Rim', (0, 0), 5, [spr(f'{vp}/CurtainLeftRim')])]),
        o('CurtainRight', N_CURTAIN_R_PIVOT, 6, [spr(f'{vp}/CurtainRight'), dict(box(1.7, 4.5), offset=[-0.05, -2.1]),
          {'class': 'Rotator', 'componentId': 'curtainRotRight', 'snap': True, 'snapAngles': [0, 80], 'minAngle': 0,
           'maxAngle': 80, 'targetAngle': 0, 'currentAngle': 0, 'listeners': [view_path(vp)]}],
          [o('Rim', (0, 0), 5, [spr(f'{vp}/CurtainRightRim')])]),
        o('TentDoor', N_TENT_DOOR, 5, [box(1.6, 3.6), touch('OpenView', viewId=2, componentId='tentTap', glow=f'{L}/{vp}/TentDoorRim')]),
        o('TentDoorRim', (N_TENT_DOOR[0], N_TENT_DOOR[1] - 0.3), 1, [spr(f'{vp}/TentDoorRim')], active=False),
        o('Monitor', N_MONITOR, 3, [spr(f'{vp}/Monitor')]),
        o('ScreenMaze', screen, 4, [spr(f'{vp}/ScreenMaze')]),
        o('ScreenTotem', screen, 4, [spr(f'{vp}/ScreenTotem')], active=False),
    ] + mirrors(vp, screen, 0.22, 5) + [
        o('Tower', N_TOWER, 3, [spr(f'{vp}/Tower'), box(1.4, 2.6),
                                touch('OpenView', viewId=4, componentId='computerTowerTap', glow=f'{L}/{vp}/TowerRim')]),
        o('TowerRim', N_TOWER, 2, [spr(f'{vp}/TowerRim')]),
    ] + [o(f'Mood{i}', N_MOOD, 4, [spr(f'{vp}/Mood{i}')], active=False) for i in range(3)] + [
        o('Nerd', N_NERD, 6, [spr(f'{vp}/Nerd'), box(1.8, 3.0), {'class': 'Character', 'componentId': 'tribeNerd'}],
          [o('NerdFrown', (0, 0), 7, [spr(f'{vp}/NerdFrown')])]),
        o('NerdArm', arm, 8, [spr(f'{vp}/NerdArm0'), {'class': 'FrameAnimation', 'frames': [f'{L}/{vp}/NerdArm0', f'{L}/{vp}/NerdArm1'], 'fps': 4}]),
        o('Apple', N_APPLE, 9, [spr('Apple11'), box(0.9, 0.9), touch('Pickable', itemId='Apple11', componentId='appleTap')],
          [o('AppleTalk', (0, 0), 9, [box(0.9, 0.9), {'class': 'Character', 'componentId': 'nerdApple'}])], scale=0.8),
        o('HungryPig', N_PIG, 6, [spr(f'{vp}/HungryPig')]),
        o('PigTear', pig_tear, 7, [spr(f'{vp}/PigTear')]),
        o('PigWithApple', N_PIG, 6, [spr(f'{vp}/PigWithApple')]),
        o('PigTap', N_PIG, 10, [box(2.8, 1.9), {'class': 'DefaultAnimation'},
          touch('UseTarget', itemId='Apple11', componentId='pigTap', destroyAfterAction=False, listeners=[view_path(vp)],
                glow=f'{L}/{vp}/PigRim')]),
        o('PigRim', N_PIG, 5, [spr(f'{vp}/PigRim')]),
        o('Photo', N_PHOTO, 5, [spr('Photo11'), box(1.2, 1.1), touch('Pickable', itemId='Photo11', componentId='photoTap')]),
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
    comp = {'class': 'NerdView', 'id': 7, 'parentId': 0,
            'mazeObstacle1': './MazeObstacle1', 'mazeObstacle2': './MazeObstacle2', 'mazeSlider': './MazeSlider',
            'computerMoods': [f'./Mood{i}' for i in range(3)],
            'computerTowerTap': './Tower', 'tentTap': './TentDoor', 'photoTap': './Photo', 'appleTap': './Apple',
            'curtainRotLeft': './CurtainLeft', 'curtainRotRight': './CurtainRight', 'nerd': './Nerd', 'apple': './Apple/AppleTalk',
            'pigWithApple': './PigWithApple', 'photo': './Photo', 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== TentView (2)
def tent_view():
    vp = 'TentView'
    mp = (1.9, -2.35)
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('CarpetFlat', add(mp, (0.3, -0.3)), 2, [spr(f'{vp}/CarpetFlat')]),
        o('MapPiece', mp, 3, [spr('MapPiece'), box(1.3, 1.2), touch('Collectable', itemId='11', componentId='map')]),
        o('CarpetTop', add(mp, (0.3, -0.3)), 4, [spr(f'{vp}/CarpetTop')]),
        o('Floppy', (-3.3, -2.2), 5, [spr('Floppy11'), box(1.3, 1.3), touch('Pickable', itemId='Floppy11', componentId='floppy')]),
        o('Joystick', (-0.9, -2.75), 5, [spr('Joystick11'), box(1.4, 1.3), touch('Pickable', itemId='Joystick11', componentId='joystick')], rot=-8),
        o('Battery', (3.05, 0.2), 5, [spr('Battery11'), box(1.2, 1.2), touch('Pickable', itemId='Battery11', componentId='battery')]),
    ]
    reactions = [{'on': {'component': 'map'}, 'do': [{'hide': 'CarpetTop'}]}]
    comp = {'class': 'TentView', 'id': 2, 'parentId': 7, 'isEnabled': False, 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== SliderView (4)
def slider_view():
    vp = 'SliderView'
    nodes = [o(f'Node{n}', (x, y + MAZE_Y)) for n, (x, y) in NODES.items()]
    lines = [o(f'Line{i}', (0, 0), None, [{'class': 'Line', 'p0': f'{L}/{vp}/Node{r[0]}', 'p1': f'{L}/{vp}/Node{r[1]}'}])
             for i, r in enumerate(RAILS)]
    def blocker(i, at):
        p = (at[0], at[1] + MAZE_Y)
        return o(f'Blocker{i}', p, 6, [spr(f'{vp}/Blocker'), box(0.9, 1.4),
                 {'class': 'Slider', 'componentId': f'blocker{i}Slider', 'startPosition': r3((p[0] + VIEW_X, p[1] - BLOCKER_TRAVEL)) + [0],
                  'endPosition': r3((p[0] + VIEW_X, p[1] + BLOCKER_TRAVEL)) + [0], 'snap': True, 'snapPositions': [0, 0.5, 1],
                  'listeners': [view_path(vp)]}], [o('Rim', (0, 0), 5, [spr(f'{vp}/BlockerRim')])])
    start = (NODES['A'][0], NODES['A'][1] + MAZE_Y)
    exit_ = (NODES['K'][0], NODES['K'][1] + MAZE_Y)
    objs = [o('Background', (0, 0), 0, [spr(f'{vp}/Background')])] + nodes + lines + [
        blocker(1, BLOCKER1), blocker(2, BLOCKER2),
        o('Knob', exit_, 8, [spr(f'{vp}/Knob'), circle(0.5), {'class': 'DragObject', 'componentId': 'dragObject', 'easing': 0.05,
                                                              'listeners': [view_path(vp)]}],
          comment='placed on the exit: the view takes this as the exit and puts the knob on the start'),
    ]
    reactions = [{'on': 'LEVEL11_MAZE_OBSTACLE1_DISABLED', 'do': [{'hide': 'Blocker1/Rim'}]},
                 {'on': 'LEVEL11_MAZE_OBSTACLE2_DISABLED', 'do': [{'hide': 'Blocker2/Rim'}]}]
    comp = {'class': 'SliderView', 'id': 4, 'parentId': 7, 'dragObject': './Knob', 'reactions': reactions,
            'lines': [f'./Line{i}' for i in range(len(RAILS))], 'blocker1Slider': './Blocker1', 'blocker2Slider': './Blocker2'}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== TotemView (1)
def totem_view():
    vp = 'TotemView'
    walls = [o(f'WallV{i}', maze.v_wall_pos(*w), 3, [spr(f'{vp}/WallV')]) for i, w in enumerate(maze.V_WALLS)]
    walls += [o(f'WallH{i}', maze.h_wall_pos(*w), 3, [spr(f'{vp}/WallH')]) for i, w in enumerate(maze.H_WALLS)]
    exit_pos = (maze.LIMITS[1], 0.52)
    start = maze.cell_center(*maze.START)
    mz = o('Maze', T_MAZE, None, [], [
        o('Frame', (0, 0), 2, [spr(f'{vp}/MazeFrame')]),
        o('Exit', (maze.X0 + maze.CELL * maze.COLS + 0.05, 0.6), 3, [spr(f'{vp}/MazeExit')]),
        o('Trail', (0, 0), 4, [{'class': 'LineRenderer', 'width': 0.1, 'color': [0.97, 0.83, 0.35, 0.8]}]),
        o('Pointer', start, 5, [spr(f'{vp}/Pointer')]),
    ] + walls, active=True)
    moods = o('MoodHolder', (0, T_MAZE[1] + 0.1), None, [], [o(f'Mood{i}', (0, 0), 6, [spr(f'{vp}/Mood{i}')]) for i in range(3)])
    menu_y = T_MAZE[1] - 0.1
    menu = o('MoodMenu', (0, menu_y), None, [], [o(f'Icon{i}', ((i - 1) * 1.6, 0), 6, [spr(f'{vp}/MoodIcon{i}')]) for i in range(3)]
             + [o(f'pos{i}', ((i - 1) * 1.6, 0)) for i in range(3)])
    arrow = o('SelectorArrow', (-1.6, menu_y - 0.75), 6, [spr(f'{vp}/SelectorArrow')])
    # the screen's texts: HUD texts held over the screen
    anchors = {'LoadingText': (0, T_MAZE[1] + 0.55), 'LoadingText2': (0, T_MAZE[1] - 0.35),
               'SelectText': (0, T_MAZE[1] + 1.15), 'GameplayText': (0, T_MAZE[1] + 1.72)}
    def text(name, size):
        return o(name, (0, 0), None, [{'class': 'HudRect', 'sizeDelta': [420, 46]},
                                      {'class': 'HudText', 'bestFit': True, 'minSize': 14, 'maxSize': size, 'alignment': 'MiddleCenter',
                                       'color': [0.6, 0.95, 0.55, 1], 'raycastTarget': False},
                                      {'class': 'WorldAnchor', 'target': f'{L}/{vp}/{name}At'}])
    hud = o('ScreenHud', (0, 0), None, [{'class': 'Canvas', 'referenceResolution': [1280, 720], 'matchWidthOrHeight': 1, 'sortingOrder': 2}],
            [text('LoadingText', 34), text('LoadingText2', 28), text('SelectText', 30), text('GameplayText', 20)])
    ctrl_children = [
        o('screenPos', sub(T_CONTROLLER_ON, T_CONTROLLER_OFF)),
        o('SlotCover', T_SLOT, 33, [spr(f'{vp}/SlotCover')]),
        o('BatteryInSlot', T_SLOT, 32, [spr(f'{vp}/BatteryInSlot')]),
        o('BatteryTap', T_SLOT, 34, [box(1.1, 1.1), {'class': 'DefaultAnimation'},
          touch('UseTarget', itemId='Battery11', componentId='batteryTap', destroyAfterAction=False, listeners=[view_path(vp)])]),
        o('BatteryIcon', T_LED, 33, [spr(f'{vp}/BatteryIcon')]),
    ] + [o(n, pos, 33, [spr(f'{vp}/{n}'), circle(0.42), {'class': 'RemoteControlButton', 'componentId': n}]) for n, pos in T_BUTTONS.items()]
    ctrl = o('Controller', T_CONTROLLER_OFF, 31, [spr(f'{vp}/Controller')], ctrl_children)
    drive_slot = add(T_FLOPPY_DRIVE, (0, 0.11))
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        mz, moods, menu, arrow,
    ] + [o(f'{n}At', p) for n, p in anchors.items()] + [
        hud,
        o('FloppyTap', T_FLOPPY_DRIVE, 10, [box(1.8, 2.6), {'class': 'DefaultAnimation'},
          touch('UseTarget', itemId='Floppy11', componentId='floppyTap', destroyAfterAction=False, listeners=[view_path(vp)],
                glow=f'{L}/{vp}/DriveRim')]),
        o('DriveRim', drive_slot, 1, [spr(f'{vp}/DriveRim')]),
        o('FloppyDisk', add(drive_slot, (0, 0.3)), 8, [spr(f'{vp}/FloppyInDrive')], active=False),
        o('JoystickReactor', (0, -2.7), 9, [{'class': 'InventoryReactor', 'itemId': 'Joystick11', 'componentId': 'joystickReactor'}]),
        ctrl,
    ]
    comp = {'class': 'TotemView', 'id': 1, 'parentId': 0, 'isEnabled': False, 'canSkip': False,
            'screenController': './', 'floppyTap': './FloppyTap', 'batteryTap': './Controller/BatteryTap',
            'joystickReactor': './JoystickReactor', 'entireController': './Controller', 'controllerSlot': './Controller/SlotCover',
            'battery': './Controller/BatteryInSlot', 'batteryIcon': './Controller/BatteryIcon', 'floppyDisk': './FloppyDisk',
            'buttons': [f'./Controller/{n}' for n in T_BUTTONS],
            'slotOpenPosition': list(T_SLOT_OPEN), 'slotClosedPosition': list(T_SLOT),
            'floppyInsertedPosition': r3(add(drive_slot, (0, 0.02))),
            'pointer': './Maze/Pointer', 'targetPosition': r3(exit_pos) + [0],
            'verticalWalls': [f'./Maze/WallV{i}' for i in range(len(maze.V_WALLS))],
            'horizontalWalls': [f'./Maze/WallH{i}' for i in range(len(maze.H_WALLS))],
            'limits': list(maze.LIMITS), 'pointerHalfSize': maze.HALF, 'line': './Maze/Trail'}
    screen = {'class': 'TotemScreenController', 'loadingText': './ScreenHud/LoadingText', 'loadingText2': './ScreenHud/LoadingText2',
              'selectText': './ScreenHud/SelectText', 'gameplayText': './ScreenHud/GameplayText',
              'fullScreenIcons': [f'./MoodHolder/Mood{i}' for i in range(3)], 'gameElements': ['./Maze'],
              'fullScreenIconsHolder': './MoodHolder', 'moodSelectorIcons': './MoodMenu', 'selectorArrow': './SelectorArrow'}
    return o(vp, (VIEW_X, 0), None, [comp, screen], objs)


# ====================================================================== TileLockView (3)
def tile_lock_view():
    vp = 'TileLockView'
    # drawn a little smaller than a tile, so the colour of a target tile shows round the block on it
    blocks = [o(f'Block{i}', tile_pos(*t), 10, [spr(f'{vp}/Block{i}'), box(1.15, 1.15),
                {'class': 'CabinetBlock', 'connectedRod': f'{L}/{vp}/Rod{i}', 'correctPos': list(BLOCK_TARGETS[i]), 'type': 0}],
                scale=0.85)
              for i, t in enumerate([(4, 2), (0, 2), (1, 0), (3, 0)])]
    rods = [o(f'Rod{i}', (RODS_X[i], RODS_Y), 1, [spr(f'{vp}/Rod{i}')], [o('unlockedPos', (0, ROD_OUT))]) for i in range(4)]
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('GridStart', tile_pos(0, 0)),
    ] + rods + [
        o('Turntable', tile_pos(2, 2), 4, [spr(f'{vp}/Turntable'), circle(1.75),
          {'class': 'Rotator', 'componentId': 'turntable', 'snap': True, 'snapAngles': [0, 90, -90], 'minAngle': -90, 'maxAngle': 90,
           'targetAngle': 0, 'currentAngle': 0, 'soundId': 'SnapWoosh', 'volume': 0.3, 'listeners': [view_path(vp)]}]),
    ] + blocks + [
        o('GreenLight', LOCK_LIGHT, 3, [spr(f'{vp}/GreenLight')]),
    ]
    comp = {'class': 'TileLockView', 'id': 3, 'parentId': 5, 'isEnabled': False,
            'centerRotator': './Turntable', 'gridStartCoords': './GridStart', 'greenLight': './GreenLight',
            'rotComponent': './Turntable', 'rotatorHasStopped': True, 'blocks': [f'./Block{i}' for i in range(4)]}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== TreeDoorView (5)
def tree_door_view():
    vp = 'TreeDoorView'
    dw, dh = TD_DOOR_SIZE
    scan_local = sub(TD_SCANNER, TD_DOOR)
    beam_top = add(scan_local, (0, 0.5))
    beam_end = add(scan_local, (0, -0.15))
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Elevator', TD_ELEVATOR, 2, [spr(f'{vp}/Elevator'), box(1.4, 2.4),
          touch('Normal', componentId='Exit', isEnabled=False, destroyAfterAction=False, listeners=[L, view_path(vp)],
                glow=f'{L}/{vp}/ElevatorRim')]),
        o('ElevatorRim', TD_ELEVATOR, 1, [spr(f'{vp}/ElevatorRim')], active=False),
        o('ShaftTop', (TD_DOOR[0], TD_DOOR[1] + dh / 2 + 4.5), 3, [spr(f'{vp}/ShaftTop')]),
        o('DoorTap', TD_LOCK, 8, [box(1.5, 1.7), touch('OpenView', viewId=6, componentId='doorTap', glow=f'{L}/{vp}/DoorTapRim')]),
        o('DoorTapRim', TD_LOCK, 7, [spr(f'{vp}/DoorTapRim')]),
        o('Door', TD_DOOR, 6, [spr(f'{vp}/Door'), box(dw, dh),
          {'class': 'Slider', 'componentId': 'door', 'startPosition': [TD_DOOR[0] + VIEW_X, TD_DOOR[1], 0],
           'endPosition': [TD_DOOR[0] + VIEW_X + TD_DOOR_TRAVEL, TD_DOOR[1], 0], 'snap': True, 'snapPositions': [0, 1], 'isEnabled': False,
           'soundId': 'woodenDoor', 'listeners': [view_path(vp)]}],
          [o('Line', beam_top, 7, [spr(f'{vp}/Beam')]), o('LineEndPos', beam_end),
           o('Rim', (0, 0), 5, [spr(f'{vp}/DoorRim')], active=False)]),
    ] + [o(n, p, 5, [spr(f'{vp}/{n}')] + ([] if n == 'RedLight' else []), []) for n, p in zip(('RedLight', 'GreenLight'), TD_LIGHTS)]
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
    comp = {'class': 'TreeDoorView', 'id': 5, 'parentId': 0, 'doorTap': './DoorTap', 'door': './Door', 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


# ====================================================================== ScannerView (6)
def scanner_view():
    vp = 'ScannerView'
    gw, gh = S_GLASS_SIZE
    top = add(S_GLASS, (0, gh / 2 - 0.2))
    bottom = add(S_GLASS, (0, -gh / 2 + 0.2))
    objs = [
        o('Background', (0, 0), 0, [spr(f'{vp}/Background')]),
        o('Glass', S_GLASS, 5, [box(gw, gh), {'class': 'DefaultAnimation'},
          touch('UseTarget', itemId='Photo11', componentId='scannerTap', destroyAfterAction=False, listeners=[view_path(vp)],
                glow=f'{L}/{vp}/GlassRim')]),
        o('GlassRim', S_GLASS, 1, [spr(f'{vp}/GlassRim')]),
        o('PhotoOnGlass', S_GLASS, 3, [spr(f'{vp}/PhotoOnGlass')], active=False, rot=-4),
        o('Line', top, 4, [spr(f'{vp}/Beam')]), o('LineEndPos', bottom),
        o('LampRed', S_LAMP, 3, [spr(f'{vp}/LampRed')]),
        o('LampGreen', S_LAMP, 3, [spr(f'{vp}/LampGreen')], active=False),
    ]
    reactions = [
        beam_reaction('Line', bottom),
        {'comment': 'the photo is scanned: the lamp turns green and the door unlocks',
         'on': {'component': 'scannerTap', 'event': 'Action'}, 'do': [
            {'show': ['PhotoOnGlass', 'LampGreen']}, {'hide': ['Line', 'LampRed']}, {'sound': 'uiBeep', 'volume': 0.5},
            {'fire': 'LEVEL11_PHOTO_APPLIED'}]},
    ]
    comp = {'class': 'ScannerView', 'id': 6, 'parentId': 5, 'reactions': reactions}
    return o(vp, (VIEW_X, 0), None, [comp], objs)


def level():
    views = ['TribeView', 'TotemView', 'TentView', 'TileLockView', 'SliderView', 'TreeDoorView', 'ScannerView', 'NerdView']
    comp = {'class': 'Level11', 'levelId': 11, 'views': [view_path(v) for v in views], 'ambienceMusic': ['fire'],
            'ambineceMusicVolume': 0.08, 'exitDelay': 3}
    return o(L, (0, 0), None, [comp], [tribe_view(), totem_view(), tent_view(), tile_lock_view(), slider_view(),
                                         tree_door_view(), scanner_view(), nerd_view()])


def main():
    doc = {'comment': 'Level 11, the tribe camp. Written by tools/artgen/level11/scene.py from the layout in camp.py.',
           'objects': [level()]}
    root = doc['objects'][0]
    del root['position']
    text = json.dumps(doc, indent=1)
    open(OUT, 'w').write(text + '\n')


if __name__ == '__main__':
    main()
