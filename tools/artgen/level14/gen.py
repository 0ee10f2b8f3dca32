# Level 14, the cave by the water: every view's background and the objects the code moves, fades or lets
# the player touch, the items and the map piece. World (x, y) from a view centre is picture
# (700 + 100x, 450 - 100y) on the 1400 x 900 canvas that generate.sh then gives its bleed; the light
# washes are drawn straight on the full 1700 x 1100.
import math, os, re, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *
import layout14 as L
ROOT = use_level('Level14')

HEX = {'yellow': C['yellow'], 'green': C['green'], 'orange': C['orange'], 'red': C['red']}
SHADE = {'yellow': C['yellowS'], 'green': C['greenS'], 'orange': C['orangeS'], 'red': C['redS']}
FUR, FUR_D, FACE = C['hairBrown'], C['hairDark'], C['skin2']


def px(x, y):
    return L.px(x, y)


def round_rim(r, w=10):
    """the warm rim of a round thing the player touches, a circle about its centre (drawn behind it)"""
    return rim(f'M{-r} 0 A{r} {r} 0 1 0 {r} 0 A{r} {r} 0 1 0 {-r} 0 Z', w)


def item_rim(body, grow=12):
    """the warm rim of a thing to take: the art's own shapes, filled and stroked warm and wider, behind it"""
    halo = re.sub(r'(fill|stroke)="(?!none)[^"]*"', lambda m: f'{m.group(1)}="{WARM}"', body)
    halo = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) + grow:g}"', halo)
    halo = re.sub(r' (stroke-)?opacity="[^"]*"', '', halo)
    # shapes drawn with no outline get one, so every part of the silhouette carries the rim
    halo = re.sub(r'<(path|rect|ellipse|circle)((?:(?!stroke=)[^>])*?)/>',
                  lambda m: f'<{m.group(1)}{m.group(2)} stroke="{WARM}" stroke-width="{grow:g}"/>', halo)
    return f'  <g opacity="0.55" stroke-linejoin="round" stroke-linecap="round">\n{halo}  </g>\n' + body


def obj_svg(name, w, h, body, comment=''):
    """an object's picture drawn about its centre"""
    svg(name, w, h, g(body, f'translate({w / 2} {h / 2})'), comment=comment)


# ------------------------------------------------------------------ shared pieces
def cave_back(defs_id='caveAir'):
    b = f'  <rect x="0" y="0" width="1400" height="900" fill="url(#{defs_id})"/>\n'
    # rough rock masses round the edges, lighter towards the middle
    b += p('M0 0 H1400 V120 Q1240 180 1120 130 Q980 200 860 140 Q700 190 560 130 Q420 200 280 140 Q140 190 0 130 Z',
           C['stoneDark'], 0)
    for x, l in ((120, 90), (300, 130), (470, 70), (640, 110), (820, 80), (990, 140), (1160, 90), (1300, 120)):
        b += p(f'M{x - 30} 120 L{x} {120 + l} L{x + 30} 125 Z', C['stoneShade'], 3)
    b += p('M0 130 Q60 400 0 900 Z', C['stoneDark'], 0)
    b += p('M1400 130 Q1330 420 1400 900 Z', C['stoneDark'], 0)
    return b


def air_defs(id='caveAir'):
    return lingrad(id, C['skyNight'], C['stoneShade'])


def rock(rx, ry, seed, col=C['stone']):
    pts = []
    for k in range(9):
        a = 2 * math.pi * k / 9
        r = 1 + 0.12 * math.sin(seed * 3.1 + k * 1.7)
        pts.append((rx * r * math.cos(a), ry * r * math.sin(a)))
    d = 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z'
    b = p(d, col, 4)
    b += p(f'M{-rx * 0.5:.1f} {-ry * 0.45:.1f} Q0 {-ry * 0.8:.1f} {rx * 0.4:.1f} {-ry * 0.5:.1f}', 'none', 0)
    b += line(f'M{-rx * 0.55:.1f} {-ry * 0.35:.1f} Q{-rx * 0.1:.1f} {-ry * 0.75:.1f} {rx * 0.35:.1f} {-ry * 0.5:.1f}',
              C['white'], 5, 0.35)
    b += line(f'M{rx * 0.1:.1f} {ry * 0.2:.1f} l{rx * 0.3:.1f} {ry * 0.25:.1f}', INK, 3, 0.5)
    return b


def monkey(scale=1.0, pose='calm'):
    """the big monkey, sitting, about 300 x 400 pu at scale 1, centred"""
    s = scale
    b = ''
    arm_up = pose in ('scare', 'fall')
    # legs
    b += ell(-80 * s, 150 * s, 70 * s, 45 * s, FUR_D) + ell(80 * s, 150 * s, 70 * s, 45 * s, FUR_D)
    b += ell(-110 * s, 180 * s, 40 * s, 22 * s, FACE) + ell(110 * s, 180 * s, 40 * s, 22 * s, FACE)
    # body
    b += ell(0, 50 * s, 130 * s, 150 * s, FUR) + ell(0, 70 * s, 80 * s, 105 * s, FACE, 3)
    # arms
    if arm_up:
        b += p(f'M{-110 * s} {-20 * s} Q{-190 * s} {-120 * s} {-150 * s} {-210 * s}', 'none', 0)
        b += line(f'M{-105 * s} {0} Q{-200 * s} {-100 * s} {-160 * s} {-200 * s}', FUR_D, 52 * s)
        b += line(f'M{105 * s} {0} Q{200 * s} {-100 * s} {160 * s} {-200 * s}', FUR_D, 52 * s)
        b += circ(-160 * s, -205 * s, 30 * s, FACE) + circ(160 * s, -205 * s, 30 * s, FACE)
    else:
        b += line(f'M{-110 * s} {-10 * s} Q{-170 * s} {80 * s} {-120 * s} {170 * s}', FUR_D, 52 * s)
        b += line(f'M{110 * s} {-10 * s} Q{170 * s} {80 * s} {120 * s} {170 * s}', FUR_D, 52 * s)
        b += circ(-118 * s, 175 * s, 30 * s, FACE) + circ(118 * s, 175 * s, 30 * s, FACE)
    # head
    b += circ(-78 * s, -120 * s, 30 * s, FACE) + circ(78 * s, -120 * s, 30 * s, FACE)
    b += ell(0, -120 * s, 85 * s, 80 * s, FUR)
    b += ell(0, -100 * s, 62 * s, 52 * s, FACE, 3)
    b += ell(-25 * s, -138 * s, 28 * s, 18 * s, FACE, 0) + ell(25 * s, -138 * s, 28 * s, 18 * s, FACE, 0)
    brow = 12 if pose == 'scare' else 0
    b += line(f'M{-48 * s} {(-162 + brow) * s} L{-8 * s} {(-150 - brow * 0.3) * s} M{48 * s} {(-162 + brow) * s} '
              f'L{8 * s} {(-150 - brow * 0.3) * s}', FUR_D, 8 * s)
    b += circ(-24 * s, -136 * s, 9 * s, INK, 0) + circ(24 * s, -136 * s, 9 * s, INK, 0)
    b += circ(-21 * s, -139 * s, 3 * s, C['white'], 0) + circ(27 * s, -139 * s, 3 * s, C['white'], 0)
    b += ell(-9 * s, -108 * s, 5 * s, 4 * s, INK, 0) + ell(9 * s, -108 * s, 5 * s, 4 * s, INK, 0)
    if pose == 'scare':
        b += p(f'M{-38 * s} {-90 * s} Q0 {-100 * s} {38 * s} {-90 * s} Q{30 * s} {-50 * s} 0 {-48 * s} '
               f'Q{-30 * s} {-50 * s} {-38 * s} {-90 * s} Z', C['redS'], 3)
        for k in (-24, -8, 8, 24):
            b += p(f'M{(k - 6) * s} {-93 * s} L{k * s} {-78 * s} L{(k + 6) * s} {-93 * s} Z', C['white'], 2)
    elif pose == 'fall':
        b += ell(0, -78 * s, 14 * s, 18 * s, C['redS'], 3)
    else:
        b += line(f'M{-26 * s} {-80 * s} Q0 {-70 * s} {26 * s} {-80 * s}', INK, 4 * s)
    return b


def car(scale=1.0):
    s = scale
    b = rect(-110 * s, -40 * s, 220 * s, 70 * s, C['red'], 4, 18 * s)
    b += rect(-60 * s, -80 * s, 110 * s, 45 * s, C['redS'], 4, 12 * s)
    b += rect(-48 * s, -72 * s, 40 * s, 30 * s, C['waterLight'], 3, 6 * s) + rect(2 * s, -72 * s, 40 * s, 30 * s,
                                                                                  C['waterLight'], 3, 6 * s)
    b += rect(-110 * s, -8 * s, 220 * s, 10 * s, C['yellow'], 0)
    b += circ(98 * s, -18 * s, 10 * s, C['yellow'], 3)
    for x in (-65, 65):
        b += circ(x * s, 32 * s, 28 * s, C['asphalt'], 4) + circ(x * s, 32 * s, 11 * s, C['steel'], 3)
    b += line(f'M{-95 * s} {-30 * s} H{-20 * s}', C['white'], 5 * s, 0.5)
    return b


def kinky(scale=1.0):
    """the wind-up tin toy: a little drummer robot with its key"""
    s = scale
    b = rect(-28 * s, -10 * s, 56 * s, 56 * s, C['blue'], 3, 8 * s)
    b += rect(-22 * s, -52 * s, 44 * s, 40 * s, C['steel'], 3, 10 * s)
    b += circ(-9 * s, -34 * s, 6 * s, C['yellow'], 2) + circ(9 * s, -34 * s, 6 * s, C['yellow'], 2)
    b += line(f'M{-8 * s} {-20 * s} H{8 * s}', INK, 3 * s)
    b += line(f'M0 {-52 * s} V{-64 * s}', INK, 3 * s) + circ(0, -66 * s, 5 * s, C['red'], 2)
    b += ell(0, 22 * s, 20 * s, 12 * s, C['red'], 3)
    b += line(f'M{-20 * s} {14 * s} L{-10 * s} {6 * s} M{20 * s} {14 * s} L{10 * s} {6 * s}', C['brass'], 4 * s)
    b += line(f'M{-28 * s} {8 * s} L{-40 * s} {22 * s} M{28 * s} {8 * s} L{40 * s} {22 * s}', C['steelShade'], 7 * s)
    b += rect(-24 * s, 44 * s, 18 * s, 12 * s, C['asphalt'], 2, 3) + rect(6 * s, 44 * s, 18 * s, 12 * s,
                                                                          C['asphalt'], 2, 3)
    # the key in its back
    b += line(f'M{28 * s} {10 * s} H{44 * s}', C['brass'], 5 * s)
    b += ell(52 * s, 2 * s, 8 * s, 14 * s, C['brass'], 3) + ell(52 * s, 20 * s, 8 * s, 14 * s, C['brass'], 3)
    return b


def accumulator(scale=1.0):
    s = scale
    b = rect(-46 * s, -26 * s, 92 * s, 62 * s, C['asphalt'], 4, 8 * s)
    b += rect(-46 * s, -26 * s, 92 * s, 14 * s, C['asphaltShade'], 3, 6 * s)
    b += rect(-46 * s, 6 * s, 92 * s, 10 * s, C['yellow'], 0)
    b += rect(-34 * s, -38 * s, 16 * s, 12 * s, C['red'], 3, 3) + rect(18 * s, -38 * s, 16 * s, 12 * s, C['blue'], 3, 3)
    b += line(f'M{-30 * s} {24 * s} h8 M{-26 * s} {20 * s} v8', C['white'], 3)
    b += line(f'M{22 * s} {24 * s} h8', C['white'], 3)
    return b


def hook(scale=1.0):
    s = scale
    b = line(f'M0 {-50 * s} V{-10 * s}', C['woodDark'], 8 * s)
    b += rect(-10 * s, -16 * s, 20 * s, 14 * s, C['steelShade'], 3, 4)
    b += line(f'M0 {-4 * s} V{22 * s} Q0 {48 * s} {22 * s} {48 * s} Q{42 * s} {48 * s} {42 * s} {26 * s}', INK, 14 * s)
    b += line(f'M0 {-4 * s} V{22 * s} Q0 {48 * s} {22 * s} {48 * s} Q{42 * s} {48 * s} {42 * s} {26 * s}', C['steel'],
              8 * s)
    b += p(f'M{36 * s} {28 * s} L{42 * s} {14 * s} L{48 * s} {28 * s} Z', C['steel'], 3)
    return b


def bananas(scale=1.0):
    s = scale
    b = ''
    for k, a in enumerate((-35, -12, 12, 35)):
        b += g(p(f'M0 {-36 * s} Q{-34 * s} {0} {-8 * s} {40 * s} Q{8 * s} {44 * s} {10 * s} {34 * s} Q{-10 * s} 0 '
                 f'{8 * s} {-34 * s} Z', C['yellow'], 3)
               + line(f'M{-4 * s} {-20 * s} Q{-16 * s} 0 {-2 * s} {26 * s}', C['yellowS'], 3, 0.8),
               f'rotate({a} 0 {-36 * s})')
    b += rect(-9 * s, -48 * s, 18 * s, 16 * s, C['leafDark'], 3, 4)
    return b


def ring(scale=1.0):
    s = scale
    b = ell(0, 0, 22 * s, 22 * s, 'none', 0)
    b += f'  <circle cx="0" cy="0" r="{20 * s}" fill="none" stroke="{INK}" stroke-width="{12 * s}"/>\n'
    b += f'  <circle cx="0" cy="0" r="{20 * s}" fill="none" stroke="{C["brass"]}" stroke-width="{7 * s}"/>\n'
    return b


def wheel(r, teeth=10):
    b = ''
    for k in range(teeth):
        a = 360 * k / teeth
        b += g(rect(-r * 0.16, -r * 1.15, r * 0.32, r * 0.35, C['iron'], 3, 3), f'rotate({a})')
    b += circ(0, 0, r, C['iron'], 4) + circ(0, 0, r * 0.55, C['ironShade'], 3) + circ(0, 0, r * 0.18, C['brass'], 3)
    for k in range(4):
        b += g(line(f'M0 {-r * 0.25} V{-r * 0.8}', C['ironShade'], 6), f'rotate({45 + 90 * k})')
    return b


def crank(r):
    """the winch's crank, turning about its centre"""
    b = circ(0, 0, r * 0.35, C['iron'], 4)
    b += rect(-12, -r, 24, r, C['iron'], 4, 8)
    b += circ(0, -r, 20, C['wood'], 4)
    b += rect(-10, -r - 60, 20, 60, C['wood'], 4, 8)
    b += circ(0, 0, 10, C['brass'], 3)
    return b


def light_wash(colour, origin, reach, op, extra=''):
    """a coloured cone of light from the projector, on the full 1700 x 1100 canvas"""
    ox, oy = origin
    ox += 150
    oy += 100
    x1, y1, x2, y2 = reach
    defs = radgrad('wash', colour, colour, 0)
    b = p(f'M{ox} {oy} L{x1 + 150} {y1 + 100} L{x2 + 150} {y2 + 100} Z', colour, 0, op * 0.6)
    b += f'  <ellipse cx="{(x1 + x2) / 2 + 150}" cy="{(y1 + y2) / 2 + 100}" rx="420" ry="300" fill="url(#wash)" opacity="{op}"/>\n'
    return defs, b + extra


def cardboard_box(w, h):
    b = rect(-w / 2, -h / 2 + 30, w, h - 30, C['sandShade'], 4, 6)
    b += rect(-w / 2 + 10, -h / 2 + 40, w - 20, 20, C['sand'], 0)
    b += line(f'M{-w / 2} {-h / 2 + 60} H{w / 2}', C['soil'], 3, 0.6)
    b += rect(-w * 0.1, -h / 2 + 30, w * 0.2, h - 30, C['sand'], 0, 0, 0.7)
    b += line(f'M{-w * 0.3} {h * 0.15} l24 -14 l24 14', C['soilShade'], 4, 0.7)
    return b


# ------------------------------------------------------------------ CaveView
def cave_view():
    C_ = L.CAVE
    defs = air_defs() + '\n' + lingrad('caveWater', C['waterLight'], C['waterDeep'])
    b = cave_back()
    # the painted wall patch the projector lights
    wx, wy = px(*C_['wall'])
    b += p(f'M{wx - 140} {wy - 70} Q{wx} {wy - 95} {wx + 150} {wy - 65} L{wx + 140} {wy + 75} Q{wx} {wy + 90} {wx - 150} {wy + 70} Z',
           C['stoneShade'], 4)
    b += rim(f'M{wx - 140} {wy - 70} Q{wx} {wy - 95} {wx + 150} {wy - 65} L{wx + 140} {wy + 75} Q{wx} {wy + 90} {wx - 150} {wy + 70} Z', 10)
    # floor and ledge
    b += p('M-10 640 Q300 600 560 640 L600 760 L1080 760 Q1200 620 1410 640 V910 H-10 Z', C['stoneShade'], 4)
    b += p('M0 690 Q300 650 560 690 L580 760 H0 Z', C['stone'], 0, 0.6)
    # the water below the ledge
    b += p('M560 740 Q820 720 1090 742 L1135 910 H515 Z', 'url(#caveWater)', 4)
    for y in (780, 820, 860):
        b += line(f'M{600 + (y % 40)} {y} q30 -10 60 0 q30 10 60 0 M{820 + (y % 50)} {y} q30 -10 60 0', C['foam'], 3, 0.5)
    # the tunnel to the outside behind the rocks
    kx, ky = px(*C_['rocks'])
    b += p(f'M{kx - 130} {ky + 160} Q{kx - 140} {ky - 170} {kx} {ky - 180} Q{kx + 150} {ky - 170} {kx + 130} {ky + 160} Z',
           C['skyHorizon'], 5)
    b += p(f'M{kx - 90} {ky + 160} Q{kx - 90} {ky - 100} {kx} {ky - 120} Q{kx + 90} {ky - 100} {kx + 90} {ky + 160} Z',
           C['skyTop'], 0, 0.6)
    # the projector's bracket and the cable down to its switch box
    prx, pry = px(*C_['projector'])
    b += rect(prx - 14, pry + 40, 28, 80, C['iron'], 3)
    sbx, sby = px(*C_['switchBox'])
    b += line(f'M{prx - 40} {pry + 30} Q{prx - 90} {(pry + sby) / 2} {sbx - 30} {sby - 50}', INK, 6)
    b += rect(sbx - 60, sby - 50, 120, 100, C['steelShade'], 4, 8)
    b += rim(f'M{sbx - 60} {sby - 50} h120 v100 h-120 Z', 12)
    # the winch post on the right wall
    nx, ny = px(*C_['winch'])
    # bolted to the rock above the tunnel, not standing in its mouth
    b += rect(nx - 50, ny - 50, 100, 120, C['woodDark'], 4, 8)
    for bx_, by_ in ((nx - 34, ny - 34), (nx + 34, ny - 34), (nx - 34, ny + 54), (nx + 34, ny + 54)):
        b += circ(bx_, by_, 6, C['iron'], 2)
    b += rim(f'M{nx - 70} {ny - 70} h140 v140 h-140 Z', 10)
    # monkey door hint: worn ground where it sits
    mx, my = px(*C_['monkey'])
    b += ell(mx, my + 130, 150, 26, C['stone'], 0, 0.5)
    svg('CaveView/Background', 1400, 900, b, defs, 'the cave: projector, switch box, painted wall, lever panel, monkey, winch, rocks before the tunnel, water')

    for name, col in [('White', C['warmLight'])] + [(c.capitalize(), HEX[c]) for c in L.COLOURS]:
        d, body = light_wash(col, (prx + 40, pry - 10), (wx - 400, wy - 200, wx + 250, wy + 420), 0.45)
        svg(f'CaveView/{name}Light', 1700, 1100, body, d, f'the projector\'s {name.lower()} light over the cave')

    body = rect(-70, -45, 120, 80, C['iron'], 4, 12) + circ(58, -5, 32, C['steel'], 4) + circ(58, -5, 20, C['warmLight'], 3)
    body += rect(-60, 35, 20, 20, C['ironShade'], 3) + rect(20, 35, 20, 20, C['ironShade'], 3)
    obj_svg('CaveView/Projector', 200, 140, body, 'the projector on its bracket')
    for c in L.COLOURS:
        obj_svg(f'CaveView/Switch{c.capitalize()}', 30, 40, rect(-8, -16, 16, 32, HEX[c], 2, 4), f'a {c} switch, seen from afar')
    cab1 = line('M-40 -60 Q-60 0 -20 40 M-10 -60 Q10 0 30 30', C['red'], 6) + line('M20 32 l8 -6 l-2 10 l10 -4', C['yellow'], 3)
    obj_svg('CaveView/Cables1', 140, 160, cab1, 'loose cables hanging from the switch box, sparking')
    cab2 = line('M-40 -60 Q-60 0 -45 60 M-10 -60 Q10 0 -25 60', C['red'], 6)
    obj_svg('CaveView/Cables2', 140, 160, cab2, 'the cables down to the accumulator')
    obj_svg('CaveView/AccumulatorUsed', 120, 100, accumulator(0.8), 'the accumulator plugged in, from afar')
    bx, by = C_['cardboard']
    obj_svg('CaveView/Box', 220, 150, cardboard_box(200, 120), 'the cardboard box')
    obj_svg('CaveView/Cap', 220, 60, rect(-100, -20, 200, 34, C['steel'], 4, 6) + rect(-30, -14, 60, 22, C['asphalt'], 3, 4)
            + ''.join(circ(-20 + 10 * k, -3, 3, C['yellow'], 0) for k in range(5)), 'the box\'s metal lid with its lights lock')
    obj_svg('CaveView/Hook', 120, 120, hook(0.8), 'the hook in the opened box, from afar')
    obj_svg('CaveView/Bananas', 120, 120, item_rim(bananas(0.7), 10), 'the bananas beside the box, from afar')
    pb = rect(-90, -75, 180, 150, C['steelShade'], 4, 10)
    for k in range(4):
        pb += rect(-52 + 30 * k, -45, 14, 90, C['asphalt'], 2, 6)
    pb += rim('M-90 -75 h180 v150 h-180 Z', 10)
    obj_svg('CaveView/Panel', 200, 170, pb, 'the lever panel in the back wall')
    obj_svg('CaveView/Handle', 30, 30, circ(0, 0, 11, C['brass'], 3), 'a lever\'s knob, from afar')
    obj_svg('CaveView/Car', 180, 110, car(0.7), 'the toy car, from afar')
    obj_svg('CaveView/Kinky', 100, 110, kinky(0.7), 'the wind-up toy on the car, from afar')
    obj_svg('CaveView/MonkeyShadow', 320, 60, shadow(0, 0, 150, 22, 0.3), 'the monkey\'s shadow')
    obj_svg('CaveView/Monkey', 320, 420, monkey(0.55), 'the big monkey guarding its panel')
    obj_svg('CaveView/MonkeyFalling', 320, 420, monkey(0.55, 'fall'), 'the monkey reaching for the bananas')
    sp = ''.join(p(f'M{-20 + 10 * k} 40 Q{-60 + 30 * k} -40 {-10 + 8 * k} -90 Q{10 + 8 * k} -30 {20 + 10 * k} 40 Z', C['foam'], 3)
                 for k in range(4))
    obj_svg('CaveView/Splash', 260, 220, ell(0, 50, 110, 24, C['waterLight'], 3) + sp, 'the splash of the monkey in the water')
    obj_svg('CaveView/Winch', 160, 160, wheel(55, 12), 'the winch\'s drum on the right wall')
    obj_svg('CaveView/Crank', 160, 160, crank(60), 'the winch\'s crank, from afar')
    obj_svg('CaveView/Ring', 60, 60, ring(0.8), 'the ring on the rope')
    obj_svg('CaveView/HookOnRing', 80, 80, hook(0.6), 'the hook hung on the ring')
    obj_svg('CaveView/BananasOnRing', 90, 90, bananas(0.6), 'the bananas hung on the hook')
    obj_svg('CaveView/Rope', 620, 30, line('M-300 0 H300', C['woodDark'], 6) + line('M-300 0 H300', C['woodLight'], 2, 0.6),
            'the rope along the ceiling from the winch')
    for k in range(5):
        obj_svg(f'CaveView/Rock{k}', 110, 100, rock(46, 38, k, (C['stone'], C['stoneShade'])[k % 2]), 'a rock before the tunnel')
    return prx, pry


# ------------------------------------------------------------------ RocksView
def rocks_view():
    defs = air_defs('rocksAir') + '\n' + lingrad('rocksWater', C['waterLight'], C['waterDeep'])
    b = f'  <rect x="0" y="0" width="1400" height="900" fill="url(#rocksAir)"/>\n'
    b += p('M0 0 H1400 V90 Q1100 150 800 100 Q500 160 0 110 Z', C['stoneDark'], 0)
    # the tunnel mouth, bright daylight beyond
    ex, ey = px(*L.ROCKS['exit'])
    b += p(f'M{ex - 210} {ey + 300} Q{ex - 230} {ey - 330} {ex} {ey - 340} Q{ex + 240} {ey - 330} {ex + 220} {ey + 300} Z', C['stoneDark'], 5)
    b += p(f'M{ex - 170} {ey + 300} Q{ex - 170} {ey - 260} {ex} {ey - 280} Q{ex + 170} {ey - 260} {ex + 170} {ey + 300} Z', C['skyHorizon'], 3)
    b += p(f'M{ex - 170} {ey + 120} Q{ex} {ey + 60} {ex + 170} {ey + 110} V{ey + 300} H{ex - 170} Z', C['leaf'], 0, 0.8)
    # the ledge and the water the ring pays out over
    b += p('M-10 620 Q200 590 420 620 L460 910 H-10 Z', C['stoneShade'], 4)
    b += p('M400 640 Q800 610 1410 640 V910 H420 Z', 'url(#rocksWater)', 4)
    for y in (700, 760, 830):
        b += line(f'M{500 + y % 60} {y} q40 -12 80 0 q40 12 80 0 M{820 + y % 70} {y} q40 -12 80 0', C['foam'], 3, 0.5)
    b += p('M1000 660 Q1250 600 1410 620 V910 H980 Z', C['stoneShade'], 4)
    # the winch's post
    cx, cy = px(*L.ROCKS['crank'])
    b += rect(cx - 30, cy - 200, 60, 420, C['woodDark'], 4, 8)
    wx, wy = px(*L.ROCKS['winch'])
    b += rect(wx + 20, wy - 140, 30, 60, C['iron'], 3)
    svg('RocksView/Background', 1400, 900, b, defs, 'the rocks before the tunnel out, the winch on its post, the water')
    lx, ly = px(0, 3.2)
    for name, col in [('White', C['warmLight'])] + [(c.capitalize(), HEX[c]) for c in L.COLOURS]:
        d, body = light_wash(col, (-300, -200), (200, 100, 1300, 900), 0.3)
        svg(f'RocksView/{name}Light', 1700, 1100, body, d, f'the projector\'s {name.lower()} light reaching the rocks')
    obj_svg('RocksView/Drum', 240, 240, circ(0, 0, 100, C['wood'], 5) + circ(0, 0, 70, C['woodDark'], 3)
            + ''.join(line(f'M-95 {y} H95', C['woodLight'], 3, 0.5) for y in (-40, 0, 40)), 'the winch\'s drum')
    obj_svg('RocksView/Wheel', 180, 180, wheel(62, 12), 'a cog of the winch, turning with the crank')
    crank_rim = rim('M-14 -120 V-170 A12 12 0 0 1 14 -170 V-120 A22 22 0 0 1 -14 -120 Z M-14 -110 V0', 14)
    obj_svg('RocksView/Crank', 300, 300, crank_rim + round_rim(40, 12) + crank(110), 'the crank: turn it to pay the ring out')
    obj_svg('RocksView/Rope', 560, 40, line('M-270 0 H270', C['woodDark'], 8) + line('M-270 0 H270', C['woodLight'], 3, 0.6)
            + rect(260, -14, 16, 28, C['iron'], 3, 4), 'the rope from the winch out over the water')
    obj_svg('RocksView/Ring', 90, 90, round_rim(38) + ring(1.6), 'the ring on the rope: things can be hung on it')
    obj_svg('RocksView/HookOnRing', 130, 130, hook(1.1), 'the hook hung on the ring')
    obj_svg('RocksView/BananasOnRing', 140, 140, bananas(1.0), 'the bananas hung on the hook')
    for k in range(5):
        obj_svg(f'RocksView/Rock{k}', 220, 200, rock(95, 80, k + 3, (C['stone'], C['stoneShade'])[k % 2]),
                'a rock blocking the tunnel')
    # down to the water line, which the glow must not cover
    mouth = 'M-170 132 Q-172 -250 0 -280 Q172 -250 170 132'
    glow = p(mouth + ' Z', C['warmLight'], 0, 0.22) + rim(mouth, 16)
    obj_svg('RocksView/ExitGlow', 380, 640, glow, 'daylight and a warm edge round the cleared tunnel: the way out')


# ------------------------------------------------------------------ BananasView
def bananas_view():
    defs = air_defs('boxAir')
    b = cave_back('boxAir')
    b += p('M-10 560 Q700 520 1410 560 V910 H-10 Z', C['stoneShade'], 4)
    b += p('M0 620 Q700 590 1400 620 V900 H0 Z', C['stone'], 0, 0.5)
    bx, by = px(*L.BANANAS['box'])
    b += shadow(bx, by + 140, 220, 26)
    nx, ny = px(*L.BANANAS['bananas'])
    b += shadow(nx, ny + 50, 90, 16)
    svg('BananasView/Background', 1400, 900, b, defs, 'the cave floor by the cardboard box')
    obj_svg('BananasView/Box', 420, 300, cardboard_box(380, 260), 'the cardboard box, close')
    obj_svg('BananasView/Inside', 360, 60, ell(0, 0, 170, 24, C['soilShade'], 4), 'the dark inside of the box')
    cap = rect(-190, -32, 380, 56, C['steel'], 5, 10) + rect(-70, -24, 140, 40, C['asphalt'], 3, 6)
    cap += ''.join(circ(-48 + 24 * k, -4, 7, C['yellow'], 2) for k in range(5))
    cap += rim('M-70 -24 h140 v40 h-140 Z', 10)
    obj_svg('BananasView/Cap', 400, 80, cap, 'the box\'s metal lid with its lights lock')


# ------------------------------------------------------------------ BigMonkeyView
def monkey_view():
    defs = air_defs('monkeyAir')
    b = cave_back('monkeyAir')
    b += p('M-10 600 Q700 560 1410 600 V910 H-10 Z', C['stoneShade'], 4)
    # the garage mouth on the left the car rolls out of
    # its roof runs flat into the left edge, so the mirrored bleed widens it instead of doubling its arch
    b += p('M-10 640 V410 H70 Q160 405 185 470 Q205 540 190 640 Z', C['stoneDark'], 4)
    b += p('M-10 640 V440 H60 Q135 438 158 490 Q175 550 165 640 Z', C['ink'], 0, 0.85)
    b += line('M20 640 q40 -6 80 0 q30 4 60 0', C['stoneShade'], 3, 0.6)
    svg('BigMonkeyView/Background', 1400, 900, b, defs, 'the monkey\'s corner of the cave, the lever panel in the wall')
    pb = rect(-140, -125, 280, 250, C['steelShade'], 5, 14)
    for k in range(4):
        pb += rect(-89 + 50 * k, -70, 28, 140, C['asphalt'], 3, 10)
    pb += rim('M-140 -125 h280 v250 h-280 Z', 12)
    obj_svg('BigMonkeyView/Panel', 300, 270, pb, 'the lever panel')
    obj_svg('BigMonkeyView/Handle', 40, 40, circ(0, 0, 16, C['brass'], 3), 'a lever\'s knob')
    obj_svg('BigMonkeyView/MonkeyShadow', 420, 70, shadow(0, 0, 200, 28, 0.3), 'the monkey\'s shadow')
    obj_svg('BigMonkeyView/Monkey', 560, 660, monkey(1.3), 'the big monkey, sitting before the panel')
    obj_svg('BigMonkeyView/MonkeyScare', 560, 660, monkey(1.3, 'scare'), 'the big monkey roaring, arms up')
    obj_svg('BigMonkeyView/Car', 300, 200, car(1.2), 'the toy car')


# ------------------------------------------------------------------ LightsView
def lights_view():
    defs = air_defs('lightsAir')
    b = cave_back('lightsAir')
    b += p('M-10 700 Q700 660 1410 700 V910 H-10 Z', C['stoneShade'], 4)
    gx, gy = px(*L.LIGHTS['plug'])
    # the accumulator stands on a wooden ledge (AccumulatorPlugged lies 30 pu below the plug point)
    ledge_y = gy + 96
    b += rect(gx - 125, ledge_y, 250, 28, C['wood'], 4, 6) + rect(gx - 123, ledge_y + 18, 246, 8, C['woodDark'], 0, 4, 0.8)
    b += line(f'M{gx - 95} {ledge_y + 28} l24 44 M{gx + 95} {ledge_y + 28} l-24 44', C['woodDark'], 8)
    # where it goes: its shape dashed on the wall, a pale mark at each pole
    b += (f'  <rect x="{gx - 83}" y="{gy - 17}" width="166" height="112" rx="12" fill="{C["stoneShade"]}" '
          f'stroke="{C["warmLight"]}" stroke-width="5" stroke-dasharray="16 12" opacity="0.9"/>\n')
    b += rect(gx - 61, gy - 38, 29, 21, C['red'], 3, 4, 0.45) + rect(gx + 32, gy - 38, 29, 21, C['blue'], 3, 4, 0.45)
    b += rim(f'M{gx - 100} {gy - 50} h200 v146 h-200 Z', 12)
    svg('LightsView/Background', 1400, 900, b, defs, 'the projector\'s switch box on the cave wall, a ledge for the accumulator')
    # the plate of the switch box: drawn above its centre, where the switches slide
    pb = rect(-240, -300, 480, 240, C['steel'], 5, 16)
    for k, x in enumerate(L.LIGHTS['switchX']):
        pb += rect(x * 100 - 18, -250, 36, 140, C['asphalt'], 3, 12)
        pb += circ(x * 100, -280, 12, HEX[L.COLOURS[k]], 3)
    pb += line('M-200 -70 H200', C['steelShade'], 4)
    svg('LightsView/Panel', 520, 640, g(pb, 'translate(260 320)'), comment='the switch box\'s plate, with a lamp of each colour')
    for c in L.COLOURS:
        sw = rim('M-16 -40 h32 a10 10 0 0 1 10 10 v60 a10 10 0 0 1 -10 10 h-32 a10 10 0 0 1 -10 -10 v-60 a10 10 0 0 1 10 -10 Z', 10)
        sw += rect(-26, -40, 52, 80, HEX[c], 4, 14) + rect(-26, 10, 52, 30, SHADE[c], 0, 10, 0.8) + line('M-14 -26 H14', C['white'], 4, 0.6)
        obj_svg(f'LightsView/Switch{c.capitalize()}', 90, 110, sw, f'the {c} switch')
    cab1 = line('M-120 -200 Q-160 -60 -80 40', C['red'], 10) + line('M-60 -200 Q-20 -60 -10 30', C['asphalt'], 10)
    cab1 += p('M-80 40 l16 -8 l-4 18 l18 -6 l-10 20', C['yellow'], 3) + p('M-10 30 l14 -6 l-2 16 l16 -4', C['yellow'], 3)
    obj_svg('LightsView/Cables1', 300, 440, cab1, 'the loose cables of the switch box, sparking')
    cab2 = line('M-120 -200 Q-160 -60 -60 110', C['red'], 10) + line('M-60 -200 Q-20 -60 40 110', C['asphalt'], 10)
    obj_svg('LightsView/Cables2', 300, 440, cab2, 'the cables clamped to the accumulator')
    obj_svg('LightsView/AccumulatorPlugged', 220, 180, accumulator(1.8), 'the accumulator on the ledge')


# ------------------------------------------------------------------ LeversView
def levers_view():
    b = rect(0, 0, 1400, 900, C['stoneDark'], 0)
    b += rect(280, 150, 840, 600, C['steelShade'], 6, 30)
    b += rect(300, 170, 800, 560, C['steel'], 0, 24, 0.5)
    for k, x in enumerate(L.LEVERS_X):
        X, _ = px(x, 0)
        _, yd = px(0, L.LEVER_DOWN_Y)
        _, yu = px(0, L.LEVER_UP_Y)
        b += rect(X - 26, yu - 30, 52, yd - yu + 60, C['asphalt'], 4, 26)
        for s, yy in enumerate((yd, (yd + yu) / 2, yu)):
            b += line(f'M{X + 40} {yy} h26', C['white'], 5, 0.8)
            b += circ(X + 82, yy, 4 + 3 * s, C['white'], 0, 0.8)
    for sx, sy in ((310, 180), (1090, 180), (310, 720), (1090, 720)):
        b += circ(sx, sy, 10, C['iron'], 3)
    svg('LeversView/Background', 1400, 900, b, comment='the lever panel: four slots with marks for down, middle and up')
    for c in L.COLOURS:
        kb = round_rim(46) + rect(-12, 0, 24, 50, C['iron'], 3, 6) + circ(0, 0, 44, HEX[c], 5) + circ(-14, -14, 12, C['white'], 0, 0.5)
        obj_svg(f'LeversView/Knob{c.capitalize()}', 110, 110, kb, f'the {c} lever\'s knob')


# ------------------------------------------------------------------ WallView
def wall_view():
    b = rect(0, 0, 1400, 900, C['stoneDark'], 0)
    for k in range(26):
        x = (k * 173) % 1400
        y = (k * 97) % 900
        b += p(f'M{x} {y} q40 -20 90 6 q-20 40 -70 30 Z', C['stoneShade'], 2, 0.6)
    b += p('M240 140 Q700 90 1160 150 L1180 760 Q700 800 220 750 Z', C['stoneShade'], 5)
    svg('WallView/Background', 1400, 900, b, comment='the smooth patch of cave wall in the dark')
    for name, col in [('White', C['warmLight'])] + [(c.capitalize(), HEX[c]) for c in L.COLOURS]:
        defs = radgrad('wallWash', col, col, 0)
        body = f'  <ellipse cx="850" cy="550" rx="700" ry="480" fill="url(#wallWash)" opacity="0.75"/>\n'
        if name.lower() == L.COLOURS[L.CODE_LIGHT]:
            # the painted marks only this light brings out: one slot a lever, its knob where the lever must stand
            for k, st in enumerate(L.CODE):
                X = 850 + (k - 1.5) * 170
                body += rect(X - 22, 370, 44, 360, C['paint'], 5, 22)
                y = 690 - st * 140
                body += circ(X, y, 42, C['white'], 5)
                for s in range(3):
                    body += line(f'M{X + 36} {690 - s * 140} h26', C['white'], 6, 0.9)
        svg(f'WallView/{name}Light', 1700, 1100, body, defs, f'the wall under the {name.lower()} light')


# ------------------------------------------------------------------ LightsLockView
def lock_view():
    b = rect(0, 0, 1400, 900, C['sandShade'], 0)
    b += rect(60, 60, 1280, 780, C['steel'], 6, 30)
    cx, cy = px(-0.94 + 2 * 1.32, 2.66 - 2 * 1.32)
    b += rect(cx - 335, cy - 335, 670, 670, C['asphalt'], 6, 24)
    for r in range(5):
        for c in range(5):
            X, Y = px(-0.94 + 1.32 * c, 2.66 - 1.32 * r)
            if c == 2 and r in (1, 3):
                b += circ(X, Y, 30, C['ink'], 4) + circ(X - 8, Y - 8, 8, C['iron'], 0)
            else:
                b += circ(X, Y, 58, C['asphaltShade'], 3)
    rx, ry = px(-3.6, -1.2)
    b += circ(rx, ry, 90, C['steelShade'], 5)
    for sx, sy in ((100, 100), (1300, 100), (100, 800), (1300, 800)):
        b += circ(sx, sy, 14, C['iron'], 3)
    svg('LightsLockView/Background', 1400, 900, b, comment='the lights lock on the box\'s lid: twenty-three lights, two holes')
    obj_svg('LightsLockView/LightOff', 120, 120, round_rim(52, 8) + circ(0, 0, 50, C['ironShade'], 4)
            + circ(-14, -14, 12, C['steel'], 0, 0.5), 'a light of the lock, off')
    defs = radgrad('lit', C['warmLight'], C['yellow'])
    svg('LightsLockView/LightOn', 140, 140, g(circ(0, 0, 60, C['yellow'], 0, 0.35) + circ(0, 0, 50, 'url(#lit)', 4)
                                              + circ(-14, -14, 12, C['white'], 0, 0.7), 'translate(70 70)'), defs,
        'a light of the lock, on')
    rb = round_rim(64) + circ(0, 0, 62, C['red'], 5) + circ(-18, -18, 16, C['white'], 0, 0.4)
    rb += p('M-22 -4 A24 24 0 1 0 0 -24', 'none', 6) + p('M-4 -34 L4 -24 L-6 -14', 'none', 6)
    obj_svg('LightsLockView/Reset', 150, 150, rb, 'the reset button: every light off')


# ------------------------------------------------------------------ items, the map piece
def items():
    obj_svg('Accumulator14', 120, 120, item_rim(accumulator(1.0)), 'the accumulator: a heavy battery with red and blue poles')
    obj_svg('Hook14', 120, 120, item_rim(hook(1.0)), 'an iron hook on a stub of rope')
    obj_svg('Bananas14', 120, 120, item_rim(bananas(1.0)), 'a bunch of ripe bananas')
    obj_svg('Kinky14', 120, 120, item_rim(kinky(0.9)), 'the wind-up tin robot, its key in its back')
    b = p('M14 24 L62 12 L116 22 L122 70 L112 118 L58 124 L10 112 L18 66 Z', C['white'], 5)
    b += p('M14 24 L62 12 L116 22 L122 70 L112 118 L58 124 L10 112 L18 66 Z', C['sand'], 0, 0.5)
    b += p('M28 96 Q36 44 64 40 Q92 44 100 96 Z', C['stoneShade'], 3)
    b += p('M46 96 Q50 64 64 62 Q78 64 82 96 Z', C['ink'], 0, 0.8)
    b += p('M30 104 Q64 96 100 104', 'none', 0) + line('M30 106 q16 -6 32 0 q16 6 32 0', C['water'], 4)
    b += line('M96 30 l12 12 M108 30 l-12 12', C['red'], 4)
    svg('MapPiece', 130, 130, b, comment='the map piece: the cave\'s mouth by the water, and a red cross')


if __name__ == '__main__':
    cave_view()
    rocks_view()
    bananas_view()
    monkey_view()
    lights_view()
    levers_view()
    wall_view()
    lock_view()
    items()
