# Level 12's views: backgrounds (1700 x 1100, bleed painted as more of the same place) and their objects.
# Object canvases are centred on the positions the scene gives them (README.md in the pictures folder).
import math

from common import *  # noqa: F401,F403
from chars import BM_W, BM_H, birdman_body, birdman_face, wing, chick, chick_egg_whole, chick_egg_broken
import items


def obj(view, name, w, h, body, comment='', defs=''):
    svg(f'{view}/{name}', w, h, body, defs=defs, comment=comment)


def background(view, body, defs, comment):
    svg(f'{view}/Background', W, H, body, defs=defs, comment=comment)


def branch(y, x0=0, x1=W, th=120, seed=0):
    """a thick horizontal branch across the picture with a few leaves on it"""
    d = f'M{x0} {y} Q{(x0 + x1) / 2} {y - 30} {x1} {y + 10} L{x1} {y + th} Q{(x0 + x1) / 2} {y + th - 20} {x0} {y + th} Z'
    b = p(d, C['wood'], 3)
    b += p(f'M{x0} {y + th * 0.6} Q{(x0 + x1) / 2} {y + th * 0.5} {x1} {y + th * 0.7} L{x1} {y + th} Q{(x0 + x1) / 2} {y + th - 20} {x0} {y + th} Z', C['woodDark'], 0, 0.5)
    for i in range(int((x1 - x0) / 70)):
        x = x0 + 30 + i * 70 + (i * 23 + seed) % 30
        b += line(f'M{x} {y + 20 + (i * 7) % 30} q30 6 60 0', C['woodDark'], 3, 0.5)
    return b


def leaves(cx, cy, s=1.0, n=5, seed=0):
    b = ''
    for i in range(n):
        a = (i * 73 + seed * 31) % 360
        r = 30 * s
        x = cx + math.cos(math.radians(a)) * r * 1.4
        y = cy + math.sin(math.radians(a)) * r * 0.8
        col = C['leaf'] if i % 2 else C['leafShade']
        b += g(p(f'M{x - 34 * s} {y} Q{x} {y - 26 * s} {x + 34 * s} {y} Q{x} {y + 26 * s} {x - 34 * s} {y} Z', col, 3), f'rotate({a % 60 - 30} {x} {y})')
        b += line(f'M{x - 26 * s} {y} L{x + 28 * s} {y}', C['leafDark'], 2, 0.6)
    return b


def nest_floor(y0):
    """the woven floor of the big nest from y0 down, its near rim at the bottom"""
    b = rect(0, y0, W, H - y0, C['woodLight'], 0)
    # the far rim of the bowl: a bumpy band of twigs against what lies behind
    bumps = ' '.join(f'Q{x + 45} {y0 - 34 - (x * 7) % 18} {x + 90} {y0 - 6}' for x in range(0, W, 90))
    b += p(f'M0 {y0 - 6} {bumps} L{W} {y0 + 50} L0 {y0 + 50} Z', C['wood'], 3)
    b += twigs(0, y0 - 30, W, y0 + 30, 60, 2, 5, C['woodDark'], 0.7)
    b += rect(0, y0 + 40, W, 14, C['soilShade'], 0, 0, 0.35)
    b += twigs(0, y0 + 60, W, H - 40, 140, 4, 6, C['wood'], 0.8)
    b += twigs(0, y0 + 20, W, H, 90, 7, 5, C['woodDark'], 0.6)
    b += p(f'M0 {H - 90} Q{W / 2} {H - 150} {W} {H - 90} L{W} {H} L0 {H} Z', C['wood'], 3)
    b += twigs(0, H - 110, W, H, 60, 9, 7, C['woodDark'], 0.8)
    return b


def sky_scene(idp, trees_y=760):
    d, b = sky(idp)
    b += cloud(260, 180, 1.2) + cloud(1180, 130, 0.9) + cloud(1540, 300, 0.7, 0.9) + cloud(700, 330, 0.6, 0.8)
    b += far_trees(trees_y, C['leafShade'], 0.55) + far_trees(trees_y + 60, C['leafDark'], 0.45)
    return d, b


# ---------------------------------------------------------------------------------------------------------
# BigNestView: the big nest, the tree trunk with its door on the left, the cage and a small nest on the
# branch above, the bird-man, the chocolate egg, and the glider at the nest's edge on the right.

def tree_door_closed():
    d = 'M20 230 L20 80 Q20 10 85 10 Q150 10 150 80 L150 230 Z'
    b = rim(d, 14) + p(d, C['woodLight'], 5)
    for x in (55, 85, 115):
        b += line(f'M{x} 22 L{x} 228', C['wood'], 3)
    for y in (70, 120, 170):
        b += rect(30, y, 110, 12, C['iron'], 3, 4)
    b += line('M150 80 L150 230 L120 230', C['woodDark'], 3, 0.5)
    return b


def tree_door_open():
    d = 'M20 230 L20 80 Q20 10 85 10 Q150 10 150 80 L150 230 Z'
    b = p(d, C['soilShade'], 5)
    b += p('M28 226 L28 84 Q30 24 85 20 Q60 40 56 90 L56 226 Z', C['woodDark'], 0, 0.6)
    b += rect(44, 176, 92, 14, C['woodLight'], 3, 3)
    b += p('M2 232 L2 70 Q6 30 22 20 L22 232 Z', C['woodLight'], 4)
    return b


def cage_far():
    """the hanging cage seen from afar, without its door"""
    b = line('M85 0 L85 30', C['ink'], 4)
    b += circ(85, 34, 10, 'none', 4)
    b += p('M20 110 Q20 40 85 40 Q150 40 150 110 L150 200 L20 200 Z', 'none', 0)
    for x in (20, 42, 128, 150):
        b += line(f'M{x} 200 L{x} 110 Q{x} 50 85 42', C['brass'], 4)
    b += line('M20 110 Q85 96 150 110', C['brassShade'], 4)
    b += ell(85, 204, 70, 12, C['brass'], 4)
    return b


def cage_door_far(open_):
    if open_:
        b = line('M42 120 L10 135 M42 200 L10 210 M10 135 L10 210 M26 128 L26 205', C['brass'], 4)
        return b
    b = ''
    for x in (42, 64, 85, 106, 128):
        b += line(f'M{x} 110 L{x} 200', C['brass'], 4)
    b += line('M42 120 L128 120', C['brassShade'], 4)
    return b


def small_dial(s=36):
    c = s / 2
    b = circ(c, c, c - 3, C['steel'], 3)
    b += line(f'M{c} {c} L{c} 5', C['red'], 4)
    return b


def glider_far():
    sail = 'M20 160 L240 40 L460 160 Q340 128 240 136 Q140 128 20 160 Z'
    pod = 'M150 300 Q160 262 230 262 L330 266 Q350 296 332 326 L170 332 Q146 326 150 300 Z'
    b = rim(sail, 14) + rim(pod, 14)
    b += p(sail, C['orange'], 4)
    b += p('M110 112 L240 56 L370 112 L350 116 L240 72 L130 116 Z', C['yellow'], 0)
    b += line('M240 40 L240 136', C['orangeS'], 3)
    b += line('M240 136 L240 290 M240 290 L180 150 M240 290 L300 150', C['steelShade'], 5)
    b += p(pod, C['red'], 5)
    b += p('M170 280 Q200 270 232 272 L232 296 L170 298 Z', C['ink'], 3, 0.8)
    b += line('M330 300 L372 300', C['iron'], 8) + p('M372 270 L384 276 L384 324 L372 330 Z', C['woodLight'], 3)
    b += circ(190, 356, 24, C['iron'], 4) + circ(310, 356, 24, C['iron'], 4)
    b += circ(190, 356, 8, C['steel'], 0) + circ(310, 356, 8, C['steel'], 0)
    return b


def big_nest():
    v = 'BigNestView'
    d, b = sky_scene('bigNest', 700)
    b += bark(0, 0, 560, H, 1)
    b += p('M470 0 Q520 400 500 1100 L560 1100 Q570 400 560 0 Z', C['woodDark'], 0, 0.5)
    b += line('M560 0 Q570 400 560 1100', C['ink'], 3)
    b += branch(230, 500, W, 70, 3)
    b += leaves(1400, 230, 1.1, 6, 2) + leaves(980, 210, 0.9, 4, 5) + leaves(1620, 260, 1.0, 5, 1)
    b += line('M640 230 L640 260', C['ink'], 4)
    b += nest_floor(760)
    background(v, b, d, 'the big nest high in the tree: sky, the trunk on the left, a branch above, the woven floor')
    obj(v, 'TreeDoorClosed', 170, 240, tree_door_closed(), 'the bird tree door, closed')
    obj(v, 'TreeDoorOpen', 170, 240, tree_door_open(), 'the bird tree door, open on its hollow')
    obj(v, 'Cage', 170, 230, cage_far(), 'the bird cage hanging from the branch, without its door')
    obj(v, 'CageDoorFar', 170, 230, cage_door_far(False), 'the cage door, shut')
    obj(v, 'CageOpenFar', 170, 230, cage_door_far(True), 'the cage door, swung open')
    obj(v, 'CageDialFar', 36, 36, small_dial(), "the cage's dial lock from afar")
    obj(v, 'NestFar', 180, 100, nest_bowl(90, 50, 80, 40, 2, 3), 'a small nest on the branch')
    obj(v, 'NestRim', 180, 100, rim('M10 40 Q10 94 90 94 Q170 94 170 40 Z', 14), "the small nest's warm rim, while it holds an egg")
    obj(v, 'CageRim', 170, 230, rim('M20 110 Q20 40 85 40 Q150 40 150 110 L150 204 L20 204 Z', 14), "the cage's warm rim, while there is something in it")
    obj(v, 'Egg', 44, 54, egg(22, 27, 17, 22, C['waterLight'], C['water'], C['blueS'], 3), 'a small egg (in the nest, the cage and the tree)')
    obj(v, 'Glider', 480, 400, glider_far(), "the bird-man's hang glider parked at the nest's edge")
    obj(v, 'FlyingBird', 70, 40, line('M4 20 Q18 4 35 20 Q52 4 66 20', C['ink'], 5), 'a bird far off in the sky')


# ---------------------------------------------------------------------------------------------------------
# BirdmanView: the bird-man beside the chick's egg.

def birdman_view():
    v = 'BirdmanView'
    d, b = sky_scene('birdman', 640)
    b += bark(1350, 0, W, H, 4)
    b += nest_floor(700)
    background(v, b, d, 'the nest close up: sky, the trunk on the right, the woven floor')
    obj(v, 'Body', BM_W, BM_H, birdman_body(), 'the bird-man: a pilot in a feathered suit, beaked cap and goggles')
    obj(v, 'FaceSad', BM_W, BM_H, birdman_face(False), 'his face, sad (a tear)')
    obj(v, 'FaceHappy', BM_W, BM_H, birdman_face(True), 'his face, happy')
    for side, nm in ((-1, 'L'), (1, 'R')):
        obj(v, f'Wing{nm}Down', BM_W, BM_H, wing(side, False), 'an arm-wing, lowered')
        obj(v, f'Wing{nm}Up', BM_W, BM_H, wing(side, True), 'an arm-wing, raised')
    obj(v, 'ChickEgg', 200, 220, chick_egg_whole(100, 110, 1.0, 14) + shadow(110, 206, 70, 10), "the chick's egg, whole")
    obj(v, 'ChickEggBroken', 340, 220, chick_egg_broken(110, 110, 1.0) + shadow(150, 206, 120, 10), "the chick's egg broken open, its cap beside it")
    obj(v, 'Chick', 120, 120, chick(60, 64, 1.0, 12), 'the chick')
    obj(v, 'Shard', 24, 20, p('M2 18 L10 2 L22 12 Z', C['paint'], 2), 'a bit of eggshell')


# ---------------------------------------------------------------------------------------------------------
# BirdCageView: the cage close up with its dial lock.

def dial():
    b = rim('M85 85 m-78 0 a78 78 0 1 0 156 0 a78 78 0 1 0 -156 0', 14)
    b += circ(85, 85, 78, C['brass'], 5)
    b += circ(85, 85, 62, C['brassShade'], 3)
    b += circ(85, 85, 58, C['paint'], 3)
    from glyphs import DIGITS
    for k in range(10):
        a = math.radians(90 + 36 * k)
        x, y = 85 + 40 * math.cos(a), 85 - 40 * math.sin(a)
        b += f'  <path d="{DIGITS[str(k)]}" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" transform="translate({x - 8.4:.1f} {y - 12.6:.1f}) scale(0.42) rotate({-36 * k} 20 30)"/>\n'
    b += circ(85, 85, 13, C['steel'], 4)
    return b


def cage_view():
    v = 'BirdCageView'
    d, b = sky_scene('cage', 720)
    b += branch(40, 0, W, 80, 2)
    b += leaves(200, 70, 1.2, 6, 3) + leaves(1500, 90, 1.1, 5, 6)
    b += line('M830 110 L830 150', C['ink'], 6) + circ(830, 160, 14, 'none', 6)
    # the back of the cage: dome, rear bars, perch, floor tray with seeds
    for i in range(9):
        x = 590 + i * 60
        b += line(f'M{x} 840 L{x} 420 Q{x} 230 830 180', C['brassShade'], 4, 0.8)
    b += line('M570 420 Q830 380 1090 420', C['brassShade'], 6)
    b += line('M620 620 L1040 620', C['wood'], 10) + line('M620 620 L1040 620', C['ink'], 2, 0.4)
    b += ell(830, 850, 290, 46, C['brass'], 4)
    b += ell(830, 840, 270, 34, C['brassShade'], 0)
    for i in range(14):
        b += ell(640 + i * 27, 838 + (i * 7) % 10, 6, 4, C['sand'], 1.5)
    b += leaves(300, 900, 1.3, 6, 8) + leaves(1420, 950, 1.2, 6, 2)
    background(v, b, d, 'the bird cage close up: the back of the cage, its perch and seed tray, leaves around')
    front = ''
    for x in (0, 30, 60, 330, 360, 390):
        front += line(f'M{x + 15} 630 L{x + 15} 250 Q{x + 20} 40 210 30', C['brass'], 6)
    front += line('M10 250 Q210 200 410 250', C['brass'], 8)
    front += line('M10 620 L410 620', C['brass'], 8)
    obj(v, 'CageFront', 420, 650, front, 'the front bars of the cage around its door')
    door = rim('M10 10 L190 10 L190 290 L10 290 Z', 14)
    for x in (16, 52, 88, 124, 160, 186):
        door += line(f'M{x} 10 L{x} 290', C['brass'], 7)
    door += line('M10 12 L190 12 M10 150 L190 150 M10 288 L190 288', C['brassShade'], 8)
    obj(v, 'DoorClosed', 200, 300, door, 'the cage door, shut')
    opened = ''
    for x in (12, 30, 48, 66):
        opened += line(f'M190 {10 + x * 0.2} L{190 - x * 2.6} {30 + x * 0.6}', 'none', 0)
    opened += p('M186 10 L20 40 L20 270 L186 290 Z', 'none', 0)
    for i, x in enumerate((186, 150, 114, 78, 42, 20)):
        top = 10 + (186 - x) * 0.18
        opened += line(f'M{x} {top} L{x} {290 - (186 - x) * 0.12}', C['brass'], 7)
    opened += line('M186 12 L20 42 M186 150 L20 155 M186 288 L20 268', C['brassShade'], 8)
    obj(v, 'DoorOpen', 200, 300, opened, 'the cage door swung open')
    plate = p('M20 40 L180 40 Q190 40 190 50 L190 210 Q190 220 180 220 L20 220 Q10 220 10 210 L10 50 Q10 40 20 40 Z', C['brassShade'], 5)
    plate += p('M100 6 L118 34 L82 34 Z', C['red'], 4)
    plate += circ(28, 58, 6, C['brass'], 2) + circ(172, 58, 6, C['brass'], 2) + circ(28, 202, 6, C['brass'], 2) + circ(172, 202, 6, C['brass'], 2)
    obj(v, 'LockPlate', 200, 230, plate, "the lock's plate with the red marker the dial is read against")
    obj(v, 'Dial', 170, 170, dial(), 'the dial lock: ten digits, turned one step by a tap')
    # five little feathers tied to the cage: the number the dial wants
    f = ''
    for i in range(5):
        x = 20 + i * 26
        f += p(f'M{x} 70 C{x - 12} 40 {x - 4} 10 {x + 4} 4 C{x + 10} 20 {x + 12} 50 {x} 70 Z', (C['red'], C['orange'], C['yellow'], C['green'], C['blue'])[i], 3)
        f += line(f'M{x} 70 L{x + 4} 8', C['ink'], 1.5, 0.6)
    f += line('M10 72 L140 72', C['ink'], 3)
    obj(v, 'Feathers', 150, 80, f, 'five feathers tied under the cage roof: a hint for the dial')


# ---------------------------------------------------------------------------------------------------------
# EasterEggView: the chocolate egg in its foil.

EG_W, EG_H = 380, 480


def choc_egg_path(cx=190, cy=250, rx=150, ry=210):
    return (f'M{cx} {cy - ry} C{cx + rx * 1.1} {cy - ry} {cx + rx} {cy + ry} {cx} {cy + ry} '
            f'C{cx - rx} {cy + ry} {cx - rx * 1.1} {cy - ry} {cx} {cy - ry} Z')


def foil():
    d = choc_egg_path()
    b = rim(d, 16) + p(d, C['purple'], 5)
    b += p('M210 452 C296 436 324 330 314 220 C298 320 270 410 210 452 Z', C['purpleS'], 0, 0.9)
    for x, y in ((120, 130), (250, 110), (90, 300), (260, 300), (180, 390), (190, 210)):
        b += p(f'M{x} {y - 16} L{x + 5} {y - 5} L{x + 17} {y - 4} L{x + 8} {y + 4} L{x + 11} {y + 16} L{x} {y + 9} L{x - 11} {y + 16} L{x - 8} {y + 4} L{x - 17} {y - 4} L{x - 5} {y - 5} Z', C['yellow'], 2.5)
    b += p('M44 246 C120 262 260 262 336 246 L338 272 C260 290 120 290 42 272 Z', C['brass'], 4)
    b += line('M80 120 Q100 90 140 76', '#FFFFFF', 6, 0.45)
    return b


def strip():
    b = rim('M4 20 L120 14 Q146 12 146 36 Q146 58 120 56 L4 50 Z', 12)
    b += p('M4 20 L120 14 Q146 12 146 36 Q146 58 120 56 L4 50 Z', C['brass'], 5)
    b += p('M4 40 L130 44 Q144 44 146 36 Q146 58 120 56 L4 50 Z', C['brassShade'], 0)
    b += line('M110 24 L110 48', C['brassShade'], 3)
    return b


def choc(stage):
    d = choc_egg_path()
    b = p(d, C['woodDark'], 5)
    b += p('M210 452 C296 436 324 330 314 220 C298 320 270 410 210 452 Z', C['soilShade'], 0, 0.9)
    b += line('M80 130 Q96 96 140 80', '#FFFFFF', 7, 0.35)
    b += line('M60 250 Q190 270 320 250', C['soilShade'], 4, 0.8)
    if stage >= 1:
        b += line('M120 140 L150 190 L130 220 L170 260 L150 300', C['ink'], 5)
        b += line('M240 120 L226 170 L256 200 L232 240', C['ink'], 5)
    return b


def choc_broken_back():
    """the lower half of the broken chocolate egg: its dark inside and back rim"""
    b = ell(190, 200, 146, 40, C['soilShade'], 4)
    b += ell(190, 206, 120, 26, C['ink'], 0, 0.35)
    return b


def choc_broken_front():
    zig = ' '.join(f'L{40 + i * 30} {200 + (16 if i % 2 else -10)}' for i in range(11))
    d = f'M40 200 {zig} C346 330 300 460 190 460 C80 460 34 330 40 200 Z'
    b = p(d, C['woodDark'], 5)
    b += p('M210 452 C296 436 324 330 314 230 C298 320 270 410 210 452 Z', C['soilShade'], 0, 0.9)
    return b


def choc_cap():
    zig = ' '.join(f'L{330 - i * 30} {220 + (12 if i % 2 else -10)}' for i in range(11))
    d = f'M40 220 C30 120 100 40 190 40 C280 40 350 120 340 220 {zig} Z'
    b = rim(d, 14) + p(d, C['woodDark'], 5)
    b += line('M90 120 Q110 84 150 70', '#FFFFFF', 7, 0.35)
    return b


def easter_egg_view():
    v = 'EasterEggView'
    d, b = sky_scene('easter', 520)
    b += nest_floor(560)
    b += ell(800, 850, 330, 60, C['ink'], 0, 0.2)
    background(v, b, d, 'a hollow in the nest where the chocolate egg lies')
    obj(v, 'Foil', EG_W, EG_H, foil(), 'the chocolate egg wrapped in purple foil with a gold tear strip')
    obj(v, 'TearStrip', 150, 70, strip(), "the foil's tear strip: pulled to the right it rips the wrapping")
    obj(v, 'Choc0', EG_W, EG_H, choc(0), 'the chocolate egg unwrapped')
    obj(v, 'Choc1', EG_W, EG_H, choc(1), 'the chocolate egg cracked')
    obj(v, 'Choc2Back', EG_W, EG_H, choc_broken_back(), 'the broken chocolate egg: its inside')
    obj(v, 'Choc2Front', EG_W, EG_H, choc_broken_front(), 'the broken chocolate egg: its lower shell')
    obj(v, 'Cap', EG_W, EG_H, choc_cap(), 'the top of the chocolate shell, loose')


# ---------------------------------------------------------------------------------------------------------
# NestView: a small nest on the branch with one egg.

def nest_view():
    v = 'NestView'
    d, b = sky_scene('nest', 800)
    b += branch(620, 0, W, 200, 5)
    b += leaves(250, 560, 1.4, 7, 1) + leaves(1450, 600, 1.3, 7, 4) + leaves(900, 300, 1.0, 5, 2)
    b += nest_bowl(850, 560, 360, 170, 6, 4)
    background(v, b, d, 'a small nest on the branch, seen close up')
    front = p('M490 0 Q490 160 850 170 Q1210 160 1210 0 Q1000 60 850 60 Q700 60 490 0 Z', C['wood'], 4)
    front += twigs(540, 75, 1150, 150, 40, 3, 4, C['woodDark'], 0.8)
    front += twigs(560, 80, 1130, 140, 24, 5, 3, C['woodLight'], 0.9)
    svg(f'{v}/NestFront', 1700, 180, front, comment="the nest's near rim, in front of the egg")
    obj(v, 'NestEgg', 140, 170, egg(70, 85, 52, 68, C['waterLight'], C['water'], C['blueS'], 5, 14), 'the egg in the nest')


# ---------------------------------------------------------------------------------------------------------
# HangGliderView: the glider on its branch.

def sail(fixed):
    d = 'M40 230 L550 30 L1060 230 Q800 190 550 200 Q300 190 40 230 Z'
    b = p(d, C['orange'], 4)
    for i, (a, c) in enumerate(((0.25, C['yellow']), (0.55, C['yellow']))):
        b += p(f'M{40 + 510 * a} {230 - 200 * a} L{550 + 510 * (1 - a - 0.12)} {30 + 200 * (a + 0.12)} L{550 + 510 * (1 - a - 0.2)} {30 + 200 * (a + 0.2)} L{40 + 510 * (a + 0.08)} {230 - 200 * (a + 0.08)} Z', c, 0, 0.9)
    b += line('M550 30 L550 200', C['orangeS'], 4)
    b += line('M40 230 Q300 190 550 200 Q800 190 1060 230', C['orangeS'], 6)
    if fixed:
        b += p('M850 150 L930 144 L934 196 L852 200 Z', C['blue'], 4)
        b += line('M856 156 L926 150 M856 192 L928 188', '#FFFFFF', 2, 0.7)
    else:
        b += p('M860 150 L890 140 L920 160 L935 150 L930 190 L900 186 L880 200 L858 188 Z', C['skyHorizon'], 4)
        b += p('M880 200 L870 226 L896 204 Z', C['orange'], 3)
    return b


def pod():
    """the trike under the wing: mast and A-frame, the red seat pod, wheels and the engine block"""
    b = line('M310 40 L310 350', C['steelShade'], 12) + line('M310 40 L310 350', C['steel'], 6)
    b += line('M150 40 L250 280 M470 40 L370 280 M250 280 L370 280', C['steelShade'], 8)
    b += p('M140 370 Q150 300 250 300 L470 300 Q520 310 520 380 L500 470 L170 470 Q130 440 140 370 Z', C['red'], 5)
    b += p('M170 470 L500 470 L520 380 Q500 440 170 450 Z', C['redS'], 0, 0.8)
    b += p('M190 320 Q250 310 300 320 L300 360 L190 360 Z', C['ink'], 3, 0.8)
    b += line('M200 330 L290 330', '#FFFFFF', 3, 0.3)
    b += line('M210 470 L200 560 M450 470 L460 560', C['iron'], 8)
    for x in (200, 460):
        b += circ(x, 580, 34, C['iron'], 5) + circ(x, 580, 12, C['steel'], 3)
    b += rect(500, 380, 170, 120, C['iron'], 5, 16)
    b += rect(510, 392, 150, 20, C['ironShade'], 0, 6)
    for i in range(4):
        b += line(f'M{528 + i * 34} 420 L{528 + i * 34} 486', C['steelShade'], 4)
    return b


def prop(broken, horizontal=False):
    if horizontal:
        blade = 'M260 90 C230 70 80 60 30 80 C20 92 40 104 60 104 C120 108 230 104 260 90 Z'
        b = p(blade, C['woodLight'], 5)
        if broken:
            b += p('M260 90 C300 100 360 104 380 96 L396 120 L404 90 L420 110 L430 84 C400 76 320 76 260 90 Z', C['woodLight'], 5)
        else:
            b += g(p(blade, C['woodLight'], 5), 'rotate(180 260 90)')
        b += circ(260, 90, 26, C['steel'], 5) + circ(260, 90, 9, C['iron'], 0)
        return b
    blade = 'M65 150 C50 120 44 30 60 10 C76 14 82 110 65 150 Z'
    b = p(blade, C['woodLight'], 5)
    if broken:
        b += p('M65 150 C72 170 78 190 74 200 L86 212 L70 216 L80 232 L58 226 C52 200 56 170 65 150 Z', C['woodLight'], 5)
    else:
        b += g(p(blade, C['woodLight'], 5), 'rotate(180 65 150)')
    b += circ(65, 150, 16, C['steel'], 5)
    return b


def lamp(col, shade, s=38):
    c = s / 2
    return circ(c, c, c - 4, col, 3) + circ(c - 4, c - 4, c / 4, '#FFFFFF', 0, 0.6) + p(f'M{c} {s - 4} A{c - 4} {c - 4} 0 0 0 {s - 4} {c} A{c - 4} {c - 4} 0 0 1 {c} {s - 4} Z', shade, 0, 0.4)


def glow_pic(idp, col, s=90):
    return f'  <circle cx="{s / 2}" cy="{s / 2}" r="{s / 2}" fill="url(#{idp})"/>\n', radgrad(idp, col, col, 0)


def hang_glider_view():
    v = 'HangGliderView'
    d, b = sky_scene('hangGlider', 720)
    b += branch(800, 0, W, 320, 7)
    b += leaves(120, 820, 1.4, 7, 3) + leaves(1600, 790, 1.3, 6, 1)
    background(v, b, d, 'the sky and the thick branch the glider stands on')
    obj(v, 'WingBroken', 1100, 260, sail(False), 'the glider wing with a torn hole near its right tip')
    obj(v, 'WingFixed', 1100, 260, sail(True), 'the glider wing, patched')
    obj(v, 'Pod', 700, 700, pod(), 'the trike: mast and control frame, seat pod, wheels, engine block')
    obj(v, 'EngineRim', 700, 700, rim('M500 380 L670 380 L670 500 L500 500 Z', 14), "the engine block's warm rim, while it can be opened")
    obj(v, 'PropellerBroken', 130, 300, prop(True), 'the pusher propeller with one blade snapped')
    obj(v, 'PropellerFixed', 130, 300, prop(False), 'the pusher propeller, whole')
    obj(v, 'RedLamp', 38, 38, lamp(C['red'], C['redS']), 'a red status lamp on the pod')
    obj(v, 'GreenLamp', 38, 38, lamp(C['green'], C['greenS']), 'a green status lamp on the pod')
    body, defs = glow_pic('redGlow', C['red'])
    obj(v, 'RedGlow', 90, 90, body, 'the glow of a red lamp', defs)
    body, defs = glow_pic('greenGlow', C['green'])
    obj(v, 'GreenGlow', 90, 90, body, 'the glow of a green lamp', defs)
    lad = ''
    lad += line('M40 250 L70 10 M110 250 L130 10', C['woodDark'], 10) + line('M40 250 L70 10 M110 250 L130 10', C['woodLight'], 5)
    for i in range(6):
        y = 230 - i * 40
        lad += line(f'M{42 + (250 - y) * 0.125} {y} L{110 + (250 - y) * 0.083} {y}', C['woodLight'], 7)
    obj(v, 'Ladder', 140, 260, lad, 'a ladder up to the seat')
    obj(v, 'LadderRim', 140, 260, rim('M40 250 L70 10 L130 10 L110 250 Z', 14), "the ladder's warm rim, once it can be climbed")
    tb = rect(20, 50, 180, 90, C['red'], 5, 8) + rect(14, 38, 192, 24, C['redS'], 5, 6)
    tb += line('M80 38 Q110 10 140 38', C['iron'], 8) + rect(100, 58, 20, 16, C['brass'], 3, 3)
    obj(v, 'ToolBox', 220, 150, tb, 'the red tool box')
    obj(v, 'ToolBoxRim', 220, 150, rim('M14 38 L206 38 L206 140 L14 140 Z', 14), "the tool box's warm rim, while there is something in it")


# ---------------------------------------------------------------------------------------------------------
# GliderWingView: the torn wing and the broken propeller close up.

def wing_view():
    v = 'GliderWingView'
    d, b = sky_scene('gliderWing', 820)
    b += p('M0 0 L1700 0 L1700 420 Q850 360 0 470 Z', C['orange'], 3)
    for y in (90, 250):
        b += p(f'M0 {y} L1700 {y - 40} L1700 {y + 40} L0 {y + 80} Z', C['yellow'], 0, 0.9)
    b += line('M0 470 Q850 360 1700 420', C['orangeS'], 10)
    b += line('M-20 820 L1720 560', C['steelShade'], 22) + line('M-20 820 L1720 560', C['steel'], 10)
    b += line('M1080 700 L1080 880', C['steelShade'], 14)
    b += rect(1000, 610, 160, 120, C['iron'], 4, 20)
    b += branch(960, 0, W, 140, 2)
    background(v, b, d, "under the glider's wing: the striped sail above, the keel tube and the engine's end")
    tear = rim('M40 40 L130 10 L230 60 L330 30 L380 150 L320 270 L200 240 L90 280 L30 170 Z', 14)
    tear += p('M40 40 L130 10 L230 60 L330 30 L380 150 L320 270 L200 240 L90 280 L30 170 Z', C['skyHorizon'], 5)
    tear += cloud(230, 150, 0.7)
    tear += p('M90 280 L70 320 L130 270 Z M320 270 L350 316 L300 262 Z', C['orange'], 4)
    obj(v, 'WingBroken', 420, 330, tear, 'the tear in the sail, sky showing through, with flapping ends')
    patch = p('M20 20 L400 6 L410 300 L24 316 Z', C['blue'], 5)
    for i in range(10):
        patch += line(f'M{34 + i * 37} 28 l0 10 M{34 + i * 37} 296 l0 10', '#FFFFFF', 3, 0.8)
    patch += line('M40 160 L390 150', C['blueS'], 4)
    obj(v, 'WingFixed', 420, 330, patch, 'the tear sewn over with a patch')
    prop_rim = (rim('M260 90 C230 70 80 60 30 80 C20 92 40 104 60 104 C120 108 230 104 260 90 Z', 14) +
                rim('M260 90 C300 100 360 104 380 96 L396 120 L404 90 L420 110 L430 84 C400 76 320 76 260 90 Z', 14) +
                rim('M260 90 m-26 0 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0', 14))
    obj(v, 'PropellerBroken', 520, 180, prop_rim + prop(True, True), 'the propeller, one blade snapped')
    obj(v, 'PropellerFixed', 520, 180, prop(False, True), 'the new propeller in place')
    obj(v, 'BlueBird', 120, 110, bird(60, 60, 0.9, rim_w=12), 'a blue bird sitting on the keel tube')


# ---------------------------------------------------------------------------------------------------------
# ToolBoxView: the tool box, lid shut or open, with the hammer and the fuses.

def toolbox_view():
    v = 'ToolBoxView'
    d, b = sky_scene('toolBox', 600)
    b += branch(560, 0, W, 560, 3)
    b += shadow(880, 830, 360, 30, 0.3)
    b += rect(530, 470, 640, 340, C['red'], 5, 18)
    b += p('M530 770 L1170 770 L1170 810 L530 810 Z', C['redS'], 0, 0.8)
    b += rect(560, 480, 580, 120, C['ironShade'], 4, 8)
    b += line('M720 482 L720 598 M980 482 L980 598', C['iron'], 6)
    b += rect(830, 650, 60, 30, C['brass'], 4, 5)
    background(v, b, d, 'the tool box on the branch, its tray of compartments at the top')
    lid = rim('M20 60 L620 60 L620 240 L20 240 Z', 14)
    lid += rect(20, 60, 600, 180, C['red'], 5, 16)
    lid += rect(20, 200, 600, 40, C['redS'], 0, 8)
    lid += line('M240 60 Q320 0 400 60', C['iron'], 12)
    lid += rect(300, 210, 40, 40, C['brass'], 4, 5)
    obj(v, 'LidClosed', 640, 260, lid, 'the lid, shut (a tap opens it)')
    lid2 = rect(20, 30, 600, 200, C['redS'], 5, 16)
    lid2 += rect(50, 60, 540, 140, C['red'], 3, 10)
    lid2 += line('M240 232 Q320 262 400 232', C['iron'], 10)
    obj(v, 'LidOpen', 640, 260, lid2, 'the lid, swung open behind the box')


# ---------------------------------------------------------------------------------------------------------
# GliderController: the controls, three status lights and the ignition.

def controls_view():
    v = 'GliderController'
    d, b = sky_scene('controls', 420)
    b += p('M0 380 Q850 300 1700 380 L1700 1100 L0 1100 Z', C['iron'], 4)
    b += p('M0 440 Q850 360 1700 440 L1700 470 Q850 390 0 470 Z', C['ironShade'], 0)
    b += rect(180, 520, 1040, 300, C['ironShade'], 4, 30)
    for x, icon in ((610, 'prop'), (760, 'wing'), (910, 'cog')):
        b += circ(x, 490, 58, C['steelShade'], 5) + circ(x, 490, 44, C['ink'], 3)
        cx, cy = x, 590
        if icon == 'prop':
            b += p(f'M{cx} {cy} C{cx - 8} {cy - 10} {cx - 10} {cy - 34} {cx} {cy - 36} C{cx + 10} {cy - 34} {cx + 8} {cy - 10} {cx} {cy} C{cx + 8} {cy + 10} {cx + 10} {cy + 34} {cx} {cy + 36} C{cx - 10} {cy + 34} {cx - 8} {cy + 10} {cx} {cy} Z', C['paint'], 3)
        elif icon == 'wing':
            b += p(f'M{cx - 40} {cy + 16} L{cx} {cy - 24} L{cx + 40} {cy + 16} Q{cx} {cy + 6} {cx - 40} {cy + 16} Z', C['paint'], 3)
        else:
            b += circ(cx, cy, 22, C['paint'], 3) + circ(cx, cy, 8, C['ironShade'], 3)
            for k in range(8):
                a = math.radians(k * 45)
                b += line(f'M{cx + 22 * math.cos(a):.0f} {cy + 22 * math.sin(a):.0f} L{cx + 32 * math.cos(a):.0f} {cy + 32 * math.sin(a):.0f}', C['paint'], 8)
    # the rev gauge
    b += circ(760, 720, 80, C['steel'], 5) + circ(760, 720, 66, C['paint'], 3)
    for k in range(7):
        a = math.radians(210 - k * 40)
        b += line(f'M{760 + 52 * math.cos(a):.0f} {720 - 52 * math.sin(a):.0f} L{760 + 62 * math.cos(a):.0f} {720 - 62 * math.sin(a):.0f}', C['ink'], 4)
    # the ignition with its warm ring
    b += circ(1130, 610, 74, C['warm'], 0, 0.5)
    b += circ(1130, 610, 60, C['brass'], 5) + circ(1130, 610, 40, C['brassShade'], 4)
    b += p('M1124 580 L1136 580 L1136 640 L1124 640 Z', C['ink'], 0)
    background(v, b, d, 'the controls: the sky through the windscreen, three lamp bezels with their icons, the rev gauge, the ignition')
    obj(v, 'RedLight', 90, 90, lamp(C['red'], C['redS'], 90), 'a status light, red')
    obj(v, 'GreenLight', 90, 90, lamp(C['green'], C['greenS'], 90), 'a status light, green')
    keyin = line('M80 80 L80 20', C['ink'], 14) + line('M80 80 L80 20', C['brass'], 7)
    keyin += circ(80, 30, 30, C['brass'], 5) + circ(80, 30, 12, C['brassShade'], 4)
    obj(v, 'KeyUsed', 160, 160, keyin, 'the key in the ignition')
    for k, a in enumerate((-70, 0, 70)):
        obj(v, f'Needle{k}', 120, 120, g(line('M60 60 L60 12', C['red'], 6) + circ(60, 60, 9, C['ink'], 0), f'rotate({a} 60 60)'), 'the rev gauge needle')


# ---------------------------------------------------------------------------------------------------------
# GliderEngineView: the engine's ring of elements, the clamp, the fuse sockets and buttons.

def engine_view():
    v = 'GliderEngineView'
    d = lingrad('engineMetal', C['steel'], C['steelShade'])
    b = f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#engineMetal)"/>\n'
    for x in range(60, W, 160):
        for y in (40, H - 40):
            b += circ(x, y, 9, C['steelShade'], 3)
    cx, cy = px(-0.8, 0.2)
    b += circ(cx, cy, 235, C['ironShade'], 5) + circ(cx, cy, 215, C['iron'], 3)
    for k in range(6):
        a = math.radians(90 - 60 * k)
        x, y = cx + 155 * math.cos(a), cy - 155 * math.sin(a)
        b += circ(x, y, 62, C['ironShade'], 3)
        b += line(f'M{x + 62 * math.cos(a):.0f} {y - 62 * math.sin(a):.0f} L{x + 76 * math.cos(a):.0f} {y - 76 * math.sin(a):.0f}', C['yellow'], 6)
    for yy, col, shade in ((1.1, C['red'], C['redS']), (-1.1, C['green'], C['greenS'])):
        sx, sy = px(2.8, yy)
        bx, by = px(4.0, yy)
        b += rect(sx - 110, sy - 75, 330, 150, C['ironShade'], 4, 24)
        b += rect(sx - 80, sy - 30, 160, 60, C['iron'], 3, 10)
        b += rect(sx - 95, sy - 24, 22, 48, C['steel'], 3, 4) + rect(sx + 73, sy - 24, 22, 48, C['steel'], 3, 4)
        b += circ(bx, by, 62, shade, 4)
    ix, iy = px(4.0, 2.3)
    b += line(f'M{ix - 40} {iy} A40 40 0 1 1 {ix} {iy + 40}', C['red'], 8) + p(f'M{ix - 52} {iy - 10} L{ix - 40} {iy + 14} L{ix - 26} {iy - 8} Z', C['red'], 0)
    gx, gy = px(4.0, -2.3)
    b += line(f'M{gx - 36} {gy - 20} L{gx - 10} {gy - 20} L{gx - 10} {gy + 20} L{gx - 36} {gy + 20} M{gx + 36} {gy - 20} L{gx + 10} {gy - 20} L{gx + 10} {gy + 20} L{gx + 36} {gy + 20}', C['green'], 8)
    background(v, b, d, "the engine's panel: the round bed of the six elements, the two fuse sockets and their buttons with their signs")
    el = circ(55, 55, 50, C['brass'], 5) + circ(55, 55, 38, C['brassShade'], 3)
    el += p('M55 8 L78 44 L64 44 L64 80 L46 80 L46 44 L32 44 Z', C['red'], 4)
    el += circ(40, 36, 6, '#FFFFFF', 0, 0.5)
    obj(v, 'Element', 110, 110, el, 'an engine element: a brass disc with an arrow; right when the arrow points out of the ring')
    obj(v, 'Hub', 160, 160, circ(80, 80, 70, C['steel'], 5) + circ(80, 80, 30, C['iron'], 4), 'the hub in the middle of the ring')
    cl = rim('M230 220 L430 210 L430 250 L230 240 Z', 12)
    cl += p('M230 218 L425 206 L425 254 L230 242 Z', C['yellow'], 5)
    cl += line('M410 150 L410 310', C['yellowS'], 12)
    cl += line('M260 222 L400 214', '#FFFFFF', 3, 0.5)
    cl += circ(230, 230, 20, C['yellowS'], 4)
    obj(v, 'Clamp', 460, 460, cl, 'the clamp: an arm from the hub to the pair of elements it holds')
    hand = p('M10 10 L50 10 L50 50 L10 50 Z', C['yellowS'], 5) + line('M14 30 L46 30', C['ink'], 3, 0.5)
    obj(v, 'ClampHand', 60, 60, hand, 'a jaw of the clamp, pressed on an element')
    for nm, col, shade in (('Red', C['red'], C['redS']), ('Green', C['green'], C['greenS'])):
        fz = rect(20, 20, 100, 40, C['foam'], 4, 10) + rect(55, 20, 30, 40, col, 0) + line('M55 20 L55 60 M85 20 L85 60', shade, 3)
        fz += rect(4, 16, 22, 48, C['steel'], 4, 4) + rect(114, 16, 22, 48, C['steel'], 4, 4)
        obj(v, f'Fuse{nm}', 140, 80, fz, f'the {nm.lower()} fuse in its socket')
        bt = rim('M55 55 m-46 0 a46 46 0 1 0 92 0 a46 46 0 1 0 -92 0', 14) + circ(55, 55, 46, col, 5)
        bt += circ(55, 55, 30, shade, 0, 0.5) + circ(42, 42, 10, '#FFFFFF', 0, 0.5)
        obj(v, f'Button{nm}', 110, 110, bt, f'the {nm.lower()} push button')


# ---------------------------------------------------------------------------------------------------------
# BirdTreeView: the door in the trunk with its bolts and pegs; behind it the trading platform.

def tree_view():
    v = 'BirdTreeView'
    d = lingrad('treeHollow', C['soilShade'], C['ink'])
    b = bark(0, 0, W, H, 2)
    b += leaves(120, 120, 1.5, 7, 1) + leaves(1600, 160, 1.4, 6, 3) + leaves(1560, 980, 1.2, 5, 2)
    x0, y0 = px(-2.4, 2.5)
    x1, y1 = px(2.0, -2.7)
    b += p(f'M{x0 - 30} {y1 + 30} L{x0 - 30} {y0 + 80} Q{x0 - 30} {y0 - 60} {(x0 + x1) / 2} {y0 - 60} Q{x1 + 30} {y0 - 60} {x1 + 30} {y0 + 80} L{x1 + 30} {y1 + 30} Z', C['woodDark'], 4)
    b += p(f'M{x0} {y1} L{x0} {y0 + 80} Q{x0} {y0 - 30} {(x0 + x1) / 2} {y0 - 30} Q{x1} {y0 - 30} {x1} {y0 + 80} L{x1} {y1} Z', 'url(#treeHollow)', 3)
    # inside the hollow, seen once the door is open: a carved board (an egg for a propeller) and the
    # eyes of the tree's birds watching from the dark
    sx, sy = px(-0.2, 1.0)
    b += rect(sx - 150, sy - 55, 300, 110, C['woodLight'], 4, 12)
    b += line(f'M{sx - 130} {sy - 40} L{sx - 130} {sy + 40}', C['wood'], 3)
    b += egg(sx - 80, sy, 26, 34, C['waterLight'], C['water'], C['blueS'], 4)
    b += line(f'M{sx - 30} {sy} L{sx + 20} {sy}', C['ink'], 7) + p(f'M{sx + 14} {sy - 16} L{sx + 38} {sy} L{sx + 14} {sy + 16} Z', C['ink'], 0)
    b += g(p(f'M{sx + 90} {sy} C{sx + 80} {sy - 14} {sx + 78} {sy - 40} {sx + 90} {sy - 42} C{sx + 102} {sy - 40} {sx + 100} {sy - 14} {sx + 90} {sy} C{sx + 100} {sy + 14} {sx + 102} {sy + 40} {sx + 90} {sy + 42} C{sx + 78} {sy + 40} {sx + 80} {sy + 14} {sx + 90} {sy} Z', C['woodDark'], 3), f'rotate(35 {sx + 90} {sy})')
    b += circ(sx + 90, sy, 8, C['steel'], 3)
    for ex, ey in ((-1.5, 2.0), (1.1, 1.9)):
        x, y = px(ex, ey)
        b += circ(x - 12, y, 9, C['yellow'], 0) + circ(x + 12, y, 9, C['yellow'], 0)
        b += circ(x - 10, y + 1, 4, C['ink'], 0) + circ(x + 14, y + 1, 4, C['ink'], 0)
    # the hollow's floor with the platform's shaft
    fx, fy = px(-0.2, -1.55)
    b += ell(fx, fy + 20, 190, 26, C['ink'], 0, 0.7)
    # the staples on the right the bolts slide into
    for yy in (1.3, 0, -1.3):
        sx, sy = px(2.25, yy)
        b += rect(sx - 30, sy - 34, 60, 68, C['iron'], 4, 8) + rect(sx - 18, sy - 22, 36, 44, C['ink'], 0, 4)
        hx, hy = px(-2.55, yy)
        b += rect(hx - 22, hy - 26, 44, 52, C['ink'], 3, 6)
    background(v, b, d, "the bird tree's trunk: the arched doorway and the dark hollow behind the door, the staples of the bolts")
    dw, dh = 440, 520
    door = p(f'M0 {dh} L0 90 Q0 0 {dw / 2} 0 Q{dw} 0 {dw} 90 L{dw} {dh} Z', C['woodLight'], 5)
    for x in range(55, dw, 55):
        door += line(f'M{x} 14 L{x} {dh - 4}', C['wood'], 4)
    door += p(f'M{dw} 90 L{dw} {dh} L{dw - 40} {dh} L{dw - 40} 90 Z', C['wood'], 0, 0.5)
    gx = 120 + 100  # the peg groove at x 1.0 (the door's centre is at -0.2)
    gx = (1.0 + 0.2) * 100 + dw / 2
    door += rect(gx - 26, 8, 52, dh - 16, C['woodDark'], 3, 10)
    door += rect(gx - 14, 14, 28, dh - 28, C['ink'], 0, 8)
    obj(v, 'DoorClosed', dw, dh, door, 'the tree door, shut, with the groove the pegs slide in')
    bolt = rim('M6 10 L234 10 L234 34 L6 34 Z', 12) + rect(4, 8, 232, 28, C['iron'], 5, 8)
    bolt += rect(4, 22, 232, 14, C['ironShade'], 0, 6) + line('M16 14 L224 14', '#FFFFFF', 3, 0.35)
    bolt += rect(100, 0, 40, 44, C['steel'], 4, 8)
    obj(v, 'Bolt', 240, 44, bolt, 'an iron bolt across the door; slid right it opens')
    peg = rim('M4 4 L26 4 L26 86 L4 86 Z', 10) + rect(3, 3, 24, 84, C['orange'], 4, 10)
    peg += rect(15, 3, 12, 84, C['orangeS'], 0, 6) + line('M9 10 L9 80', '#FFFFFF', 3, 0.4)
    obj(v, 'Peg', 30, 90, peg, 'a peg in the groove; slid up or down it frees a bolt')
    obj(v, 'Stop', 60, 24, rect(4, 2, 52, 20, C['iron'], 4, 5), 'an iron stop closing the groove')
    obj(v, 'DoorShade', 480, 80, ell(240, 40, 230, 30, C['ink'], 0, 0.3), 'the shadow the closed door casts on the sill')
    dopen = p('M10 30 L130 0 L130 520 L10 500 Z', C['woodLight'], 5)
    dopen += line('M50 24 L50 506 M90 14 L90 512', C['wood'], 4)
    obj(v, 'DoorOpen', 140, 520, dopen, 'the door swung open against the trunk')
    plat = rect(10, 10, 280, 40, C['woodLight'], 5, 8) + rect(10, 34, 280, 16, C['wood'], 0, 6)
    plat += rect(30, 50, 240, 30, C['iron'], 4, 4)
    obj(v, 'Platform', 300, 90, plat, 'the trading platform: eggs go on it, it sinks and comes back with a part')
    sill = bark(0, 20, 440, 220, 5) + rect(0, 0, 440, 34, C['woodDark'], 4, 6)
    obj(v, 'Sill', 440, 220, sill, "the doorway's sill, in front of the platform's shaft")


def thumbnail():
    import levelkit
    saved = levelkit.ROOT
    levelkit.use_level('LevelSelect')
    d, b = sky('thumb')
    b = f'  <rect x="0" y="0" width="320" height="200" fill="url(#thumbSky)"/>\n'
    b += cloud(240, 40, 0.4)
    b += rect(0, 0, 90, 200, C['wood'], 0) + line('M30 0 L26 200 M60 0 L64 200', C['woodDark'], 3, 0.5)
    b += p('M20 190 L20 90 Q20 60 45 60 Q70 60 70 90 L70 190 Z', C['woodLight'], 3)
    b += p('M90 200 Q200 130 320 200 Z', C['wood'], 3) + twigs(100, 160, 320, 200, 20, 2, 3, C['woodDark'], 0.8)
    b += p('M150 90 L300 60 L300 100 Z', C['orange'], 3)
    b += p('M210 140 Q215 120 250 122 L290 126 Q300 140 290 150 L215 152 Q205 150 210 140 Z', C['red'], 3)
    b += bird(130, 150, 0.5)
    levelkit.svg('level12', 320, 200, b, defs=d, comment='Level 12: the bird tree, its nest and the hang glider')
    levelkit.use_level('Level12')
    del saved


def all_views():
    big_nest()
    birdman_view()
    cage_view()
    easter_egg_view()
    nest_view()
    hang_glider_view()
    wing_view()
    toolbox_view()
    controls_view()
    engine_view()
    tree_view()

    obj('BigNestView', 'BlueBird', 120, 110, bird(60, 60, 0.9, rim_w=12), 'a blue bird that hops when tapped')
