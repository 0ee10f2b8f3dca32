#!/usr/bin/env python3
# Draws Level 7's pictures (assets/pictures/Level7): the beach with its bar, the bodybuilder and the ship,
# their close-ups and puzzles, the items and the map piece. Positions in the comments are world units from
# the view centre (y up); a 1700 x 1100 background point (px, py) is at (px/100 - 8.5, 5.5 - py/100).
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *

ROOT = use_level('Level7')
W, H = 1700, 1100

SKIN, SKIN_S = C['skin2'], C['skin2s']
FUR, FUR_S = C['hairBrown'], C['hairDark']
# The door's five colours, in the order a button steps through them.
CODE_COLOURS = [('Red', C['red'], C['redS']), ('Yellow', C['yellow'], C['yellowS']), ('Green', C['green'], C['greenS']),
                ('Blue', C['blue'], C['blueS']), ('Purple', C['purple'], C['purpleS'])]
# The tattoo's code: the colour state of each of the five buttons, left to right.
CODE = [2, 0, 4, 1, 3]


def k(sw, s):
    """a stroke width that stays `sw` pu wide on screen in a group scaled by s"""
    return round(sw / s, 2)


# --------------------------------------------------------------------------------------------------------
# scenery

def sky(hy, id_):
    d = lingrad(id_ + 'Sky', C['skyTop'], C['skyHorizon'])
    b = rect(0, 0, W, hy + 2, f'url(#{id_}Sky)', 0)
    for cx, cy, s in ((260, 150, 1.0), (900, 90, 0.8), (1450, 190, 1.1)):
        b += g(p('M0 40 Q10 0 50 10 Q70 -20 110 5 Q150 -5 160 30 Q190 40 170 60 L10 60 Q-20 58 0 40 Z', C['cloud'], 0)
               + p('M20 60 L170 60 Q160 50 140 52 Q90 40 40 52 Z', C['cloudShade'], 0), f'translate({cx} {cy}) scale({s})')
    return b, d


def sea(hy, shore, id_):
    d = lingrad(id_ + 'Sea', C['waterLight'], C['water'])
    b = rect(0, hy, W, shore - hy + 20, f'url(#{id_}Sea)', 0)
    for i in range(7):
        y = hy + 18 + i * (shore - hy) / 7
        for x in range(40 + (i % 2) * 120, W, 260):
            b += line(f'M{x} {y:.0f} q30 -8 60 0', C['foam'], 3, 0.6)
    return b, d


def sand(shore, id_, wet=True):
    d = lingrad(id_ + 'Sand', C['sand'], C['sandShade'])
    b = p(f'M0 {shore} Q{W * 0.3:.0f} {shore - 24} {W * 0.55:.0f} {shore + 6} T{W} {shore - 10} L{W} {H} L0 {H} Z',
          f'url(#{id_}Sand)', 0)
    if wet:
        b += line(f'M0 {shore + 6} Q{W * 0.3:.0f} {shore - 16} {W * 0.55:.0f} {shore + 14} T{W} {shore - 2}', C['foam'], 8, 0.8)
    for i in range(40):
        x = (i * 397) % W
        y = shore + 40 + (i * 211) % max(40, H - shore - 60)
        b += ell(x, y, 6, 3, C['sandShade'], 0, 0.7)
    return b, d


def palm(x, y, h, s=1.0, lean=1):
    """a palm tree, its foot at (x, y), h pu tall"""
    b = ''
    top = (x + lean * 40 * s, y - h)
    trunk = f'M{x - 14 * s} {y} Q{x + lean * 10 * s} {y - h * 0.5} {top[0] - 8 * s} {top[1]} L{top[0] + 8 * s} {top[1]} Q{x + lean * 30 * s} {y - h * 0.5} {x + 14 * s} {y} Z'
    b += p(trunk, C['woodLight'], 3)
    for i in range(1, 8):
        yy = y - h * i / 8
        xx = x + lean * 40 * s * (i / 8) ** 2
        b += line(f'M{xx - 11 * s:.0f} {yy:.0f} q{11 * s:.0f} {6 * s:.0f} {22 * s:.0f} 0', C['wood'], 2.5)
    tx, ty = top
    for ang, ln in ((-160, 150), (-120, 130), (-60, 140), (-20, 150), (200, 120), (-90, 90)):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * ln * s, ty + math.sin(a) * ln * s * 0.6 + 50 * s
        mx, my = tx + math.cos(a) * ln * s * 0.5, ty + math.sin(a) * ln * s * 0.5 - 30 * s
        b += p(f'M{tx:.0f} {ty:.0f} Q{mx:.0f} {my - 20 * s:.0f} {ex:.0f} {ey:.0f} Q{mx:.0f} {my + 20 * s:.0f} {tx:.0f} {ty:.0f} Z',
               C['leaf'], 3)
        b += line(f'M{tx:.0f} {ty:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}', C['leafShade'], 2.5)
    b += circ(tx - 10 * s, ty + 8 * s, 14 * s, C['wood'], 3) + circ(tx + 12 * s, ty + 12 * s, 13 * s, C['woodDark'], 3)
    return b


def bar_hut(x, y, s=1.0):
    """the beach bar seen from the front: a thatched roof on four posts over a bamboo counter; (x, y) the
    middle of its foot"""
    def P(px, py):
        return f'{x + px * s:.0f} {y + py * s:.0f}'
    b = shadow(x + 20 * s, y + 6 * s, 300 * s, 18 * s)
    b += p(f'M{P(-250, 0)} L{P(-250, -300)} L{P(250, -300)} L{P(250, 0)} Z', C['woodDark'], 3, 0.35)
    for px in (-240, 240):
        b += rect(x + (px - 10) * s, y - 320 * s, 20 * s, 320 * s, C['wood'], 3)
    # the counter: bamboo canes
    b += rect(x - 270 * s, y - 150 * s, 540 * s, 150 * s, C['woodLight'], 3, 6 * s)
    for i in range(9):
        cx = x + (-240 + i * 60) * s
        b += line(f'M{cx:.0f} {y - 146 * s:.0f} V{y - 4 * s:.0f}', C['wood'], 2.5)
    b += rect(x - 290 * s, y - 172 * s, 580 * s, 26 * s, C['wood'], 3, 8 * s)
    # bottles on the back shelf
    for i, col in enumerate((C['green'], C['orange'], C['blue'], C['red'], C['yellow'], C['purple'])):
        bx = x + (-200 + i * 70) * s
        b += p(f'M{bx - 12 * s:.0f} {y - 180 * s:.0f} v{-40 * s:.0f} q0 {-12 * s:.0f} {8 * s:.0f} {-16 * s:.0f} v{-20 * s:.0f} h{8 * s:.0f} v{20 * s:.0f} q{8 * s:.0f} {4 * s:.0f} {8 * s:.0f} {16 * s:.0f} v{40 * s:.0f} Z', col, 2.5, 0.9)
    b += rect(x - 240 * s, y - 246 * s, 480 * s, 10 * s, C['woodDark'], 2)
    # the roof
    b += p(f'M{P(-330, -290)} L{P(0, -420)} L{P(330, -290)} Q{P(0, -270)} {P(-330, -290)} Z', C['hairBlond'], 3)
    for i in range(-5, 6):
        b += line(f'M{x + i * 30 * s:.0f} {y - 405 * s + abs(i) * 10 * s:.0f} L{x + i * 62 * s:.0f} {y - 285 * s:.0f}', C['yellowS'], 2.5)
    b += p(f'M{P(-330, -290)} Q{P(-300, -270)} {P(-270, -288)} Q{P(-240, -266)} {P(-210, -286)} Q{P(-180, -266)} {P(-150, -284)} Q{P(-120, -266)} {P(-90, -283)} Q{P(-60, -264)} {P(-30, -282)} Q{P(0, -264)} {P(30, -282)} Q{P(60, -264)} {P(90, -283)} Q{P(120, -266)} {P(150, -284)} Q{P(180, -266)} {P(210, -286)} Q{P(240, -266)} {P(270, -288)} Q{P(300, -270)} {P(330, -290)}', 'none', 3)
    # the sign
    b += rect(x - 90 * s, y - 370 * s, 180 * s, 50 * s, C['red'], 3, 10 * s)
    for i in range(3):
        b += circ(x + (-50 + i * 50) * s, y - 345 * s, 10 * s, C['yellow'], 2)
    return b


def ship_hull(x, y, s=1.0, door=True):
    """the beached ship seen side on, bow to the left; (x, y) the middle of the keel on the sand. The door is
    in the hull's middle, 130 x 190 at s = 1, its middle at (x, y - 200)"""
    def P(px, py):
        return f'{x + px * s:.0f} {y + py * s:.0f}'
    b = shadow(x, y + 4 * s, 460 * s, 22 * s, 0.25)
    hull = f'M{P(-460, -330)} L{P(430, -350)} Q{P(440, -120)} {P(330, 0)} L{P(-300, 0)} Q{P(-420, -120)} {P(-460, -330)} Z'
    b += p(hull, C['wood'], 3)
    b += p(f'M{P(-300, 0)} L{P(330, 0)} Q{P(420, -80)} {P(436, -200)} L{P(436, -150)} Q{P(400, -40)} {P(330, 0)} Z', C['woodDark'], 0, 0.5)
    for py in (-300, -250, -200, -150, -100, -50):
        b += line(f'M{P(-440 + abs(py) * 0.0, py)} L{P(430, py - 15)}', C['woodDark'], 2.5, 0.7)
    b += p(f'M{P(-470, -340)} L{P(440, -362)} L{P(440, -330)} L{P(-462, -312)} Z', C['woodLight'], 3)
    # portholes
    for px in (-330, -210, 220, 340):
        b += circ(x + px * s, y - 250 * s, 22 * s, C['brass'], 3) + circ(x + px * s, y - 250 * s, 13 * s, C['waterDeep'], 2)
    # masts and furled sails behind
    for px, h in ((-200, 520), (180, 600)):
        b += rect(x + (px - 10) * s, y - (340 + h) * s, 20 * s, h * s, C['woodDark'], 3)
        b += rect(x + (px - 110) * s, y - (340 + h - 60) * s, 220 * s, 18 * s, C['wood'], 3)
        b += p(f'M{x + (px - 100) * s:.0f} {y - (340 + h - 42) * s:.0f} Q{x + px * s:.0f} {y - (340 + h - 80) * s:.0f} {x + (px + 100) * s:.0f} {y - (340 + h - 42) * s:.0f} Z', C['cloud'], 3)
    b += p(f'M{x + 170 * s:.0f} {y - 940 * s:.0f} l60 {16 * s:.0f} l-60 {16 * s:.0f} Z', C['hairDark'], 3)
    if door:
        b += ship_door_frame(x, y - 200 * s, s)
    return b


def ship_door_frame(cx, cy, s):
    """the closed door in the hull with its five little lamps above and the skull hole: 130 x 190 at s = 1"""
    b = rect(cx - 75 * s, cy - 105 * s, 150 * s, 210 * s, C['woodDark'], 3, 14 * s)
    b += rect(cx - 62 * s, cy - 92 * s, 124 * s, 192 * s, C['wood'], 3, 10 * s)
    for i in range(3):
        b += line(f'M{cx - 62 * s:.0f} {cy - 40 * s + i * 50 * s:.0f} h{124 * s:.0f}', C['woodDark'], 2.5, 0.7)
    b += rect(cx - 30 * s, cy + 10 * s, 60 * s, 60 * s, C['iron'], 3, 8 * s)
    b += skull_hole(cx, cy + 40 * s, 0.4 * s)
    return b


def skull_hole(cx, cy, s):
    """the skull-shaped key hole (about 100 x 110 at s = 1)"""
    return g(p('M-40 0 Q-40 -50 0 -50 Q40 -50 40 0 Q40 20 24 28 L24 50 L-24 50 L-24 28 Q-40 20 -40 0 Z', C['ironShade'], k(3, s))
             + ell(-16, 0, 10, 12, INK, 0, 0.8) + ell(16, 0, 10, 12, INK, 0, 0.8), f'translate({cx:.1f} {cy:.1f}) scale({s})')


# --------------------------------------------------------------------------------------------------------
# characters and things

def monkey_body(s=1.0):
    """the dancing monkey without his arms, standing; canvas 200 x 260, his feet at the bottom middle"""
    w = lambda n: k(n, s)
    b = shadow(100, 254, 50, 6)
    b += line('M78 200 Q70 230 66 250 M122 200 Q130 230 134 250', INK, w(22)) + line('M78 200 Q70 230 66 250 M122 200 Q130 230 134 250', FUR, w(15))
    b += ell(62, 252, 16, 8, C['skin2'], w(3)) + ell(138, 252, 16, 8, C['skin2'], w(3))
    b += line('M130 190 Q190 190 180 120 Q176 100 190 96', INK, w(10)) + line('M130 190 Q190 190 180 120 Q176 100 190 96', FUR, w(5))
    b += ell(100, 170, 44, 48, FUR, w(4))
    b += ell(100, 180, 28, 32, C['skin1'], 0)
    b += ell(50, 90, 18, 18, FUR, w(4)) + ell(150, 90, 18, 18, FUR, w(4))
    b += ell(50, 90, 9, 9, C['skin2'], 0) + ell(150, 90, 9, 9, C['skin2'], 0)
    b += circ(100, 92, 50, FUR, w(4))
    b += p('M64 98 Q64 60 100 66 Q136 60 136 98 Q136 132 100 132 Q64 132 64 98 Z', C['skin1'], w(3))
    for ex in (84, 116):
        b += circ(ex, 90, 9, C['white'], w(2.5)) + circ(ex + 1, 91, 4.5, INK, 0) + circ(ex - 2, 88, 1.8, C['white'], 0)
    b += line('M86 116 Q100 126 114 116', INK, w(3))
    b += ell(78, 110, 7, 4, C['pink'], 0, 0.4) + ell(122, 110, 7, 4, C['pink'], 0, 0.4)
    # a little red cap
    b += p('M74 52 Q100 28 126 52 Z', C['red'], w(3)) + p('M120 50 l22 4 l-4 6 Z', C['redS'], w(2.5))
    return g(b, f'scale({s})') if s != 1 else b


def monkey_arm(side, up, s=1.0):
    """one of the monkey's arms on the monkey's canvas (200 x 260): down by his side or up in the air"""
    w = lambda n: k(n, s)
    if side == 'L':
        d = 'M66 150 Q30 120 28 70' if up else 'M66 150 Q36 180 40 214'
        hx, hy = (28, 64) if up else (40, 220)
    else:
        d = 'M134 150 Q170 120 172 70' if up else 'M134 150 Q164 180 160 214'
        hx, hy = (172, 64) if up else (160, 220)
    b = line(d, INK, w(20)) + line(d, FUR, w(13)) + circ(hx, hy, 11, C['skin2'], w(3))
    return g(b, f'scale({s})') if s != 1 else b


def disk_flat(w_, s=1.0):
    """a weight disk lying flat, seen from a little above: w_ pu across"""
    h = w_ * 0.32
    cx, cy = w_ / 2 + 6, h / 2 + 6
    b = ell(cx, cy + h * 0.25, w_ / 2, h / 2, C['ironShade'], k(4, s))
    b += ell(cx, cy, w_ / 2, h / 2, C['iron'], k(4, s))
    b += ell(cx, cy, w_ * 0.34, h * 0.34, 'none', k(2, s))
    b += ell(cx, cy, w_ * 0.08, h * 0.1, INK, 0, 0.85)
    b += line(f'M{cx - w_ * 0.3:.0f} {cy - h * 0.2:.0f} q{w_ * 0.15:.0f} {-h * 0.2:.0f} {w_ * 0.3:.0f} {-h * 0.25:.0f}', C['white'], k(3, s), 0.4)
    return b


def disk_flat_rim(w_):
    """the warm rim of disk_flat(w_), shown while the disk can be taken"""
    h = w_ * 0.32
    cx, cy = w_ / 2 + 6, h / 2 + 6
    return (f'  <ellipse cx="{cx}" cy="{cy + h * 0.125:.1f}" rx="{w_ / 2}" ry="{h * 0.62:.1f}" fill="none" stroke="{WARM}" '
            f'stroke-opacity="0.6" stroke-width="12"/>\n')


def disk_edge(h, s=1.0):
    """a weight disk on a barbell, seen edge on: h pu tall, canvas (h*0.32+12) x (h+12)"""
    w_ = h * 0.32
    b = rect(6, 6, w_, h, C['iron'], k(4, s), w_ * 0.45)
    b += rect(6 + w_ * 0.55, 6 + h * 0.06, w_ * 0.3, h * 0.88, C['ironShade'], 0, w_ * 0.15)
    b += line(f'M{6 + w_ * 0.25:.0f} {6 + h * 0.15:.0f} V{6 + h * 0.5:.0f}', C['white'], k(3, s), 0.4)
    return b


def disk_round(d, rimmed=True):
    """a weight disk face on (the item): d pu across on a (d + 24) square canvas"""
    c = d / 2 + 12
    b = ''
    if rimmed:
        b += f'  <circle cx="{c}" cy="{c}" r="{d / 2}" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="14"/>\n'
    b += circ(c, c, d / 2, C['iron'], 5)
    b += circ(c + 3, c + 3, d * 0.36, C['ironShade'], 0)
    b += circ(c, c, d * 0.36, 'none', 3)
    b += circ(c, c, d * 0.1, INK, 3) + circ(c, c, d * 0.06, C['sand'], 0)
    b += line(f'M{c - d * 0.32:.0f} {c - d * 0.12:.0f} A{d * 0.34:.0f} {d * 0.34:.0f} 0 0 1 {c - d * 0.1:.0f} {c - d * 0.33:.0f}', C['white'], 4, 0.45)
    b += line(f'M{c + d * 0.18:.0f} {c + d * 0.16:.0f} l{d * 0.08:.0f} {d * 0.08:.0f}', C['steel'], 3)
    return b


def bodybuilder(pose, s=1.0, tattoo=False):
    """the bodybuilder in red trunks; canvas 360 x 560, his feet at the bottom middle. Pose 1: flexing his
    arms, waiting; pose 2: both arms up, holding the barbell (drawn apart) over his head, the tattoo on his
    chest showing"""
    w = lambda n: k(n, s)
    b = shadow(180, 552, 110, 10)
    # legs
    for lx in (140, 220):
        b += p(f'M{lx - 30} 360 L{lx - 26} 540 L{lx + 26} 540 L{lx + 30} 360 Z', SKIN, w(4))
        b += p(f'M{lx + 6} 370 L{lx + 22} 536 L{lx + 26} 536 L{lx + 30} 370 Z', SKIN_S, 0)
        b += ell(lx, 546, 36, 12, C['white'], w(3))
    b += p('M104 330 L256 330 L262 400 L190 404 L180 380 L170 404 L98 400 Z', C['red'], w(4))
    # torso: a big V
    b += p('M70 150 Q180 120 290 150 Q300 230 250 330 L110 330 Q60 230 70 150 Z', SKIN, w(4))
    b += p('M200 140 Q290 150 286 220 Q270 290 250 330 L220 330 Q260 250 200 140 Z', SKIN_S, 0, 0.6)
    b += line('M180 170 V300 M120 200 Q150 215 178 200 M182 200 Q210 215 240 200', SKIN_S, w(3))
    b += line('M150 250 h60 M152 280 h56', SKIN_S, w(2.5))
    if tattoo:
        b += tattoo_art(180, 228, 0.42, s)
    # head
    b += rect(160, 110, 40, 40, SKIN, w(4))
    b += ell(180, 80, 52, 56, SKIN, w(4))
    b += p('M128 70 Q130 20 180 22 Q232 20 232 70 Q220 44 180 46 Q140 44 128 70 Z', C['hairBlond'], w(4))
    for ex in (162, 198):
        b += circ(ex, 82, 8, C['white'], w(2.5)) + circ(ex + 1, 83, 4, INK, 0)
    b += line('M150 66 l20 -4 M190 62 l20 4', INK, w(4))
    b += line('M164 108 Q180 118 196 108', INK, w(3))
    b += ell(146, 98, 8, 5, C['pink'], 0, 0.4) + ell(214, 98, 8, 5, C['pink'], 0, 0.4)
    for sx in (1, -1):
        if pose == 1:
            # flexing: upper arms out, forearms up, fists by his head
            arm = f'M{180 + sx * 92} 168 Q{180 + sx * 140} 176 {180 + sx * 146} 178 Q{180 + sx * 150} 130 {180 + sx * 140} 96'
            bulge = ell(180 + sx * 122, 158, 30, 22, SKIN, w(4))
            fist = circ(180 + sx * 140, 88, 24, SKIN, w(4))
        else:
            # both arms up to the bar over his head
            arm = f'M{180 + sx * 92} 168 Q{180 + sx * 150} 140 {180 + sx * 148} 80 Q{180 + sx * 146} 30 {180 + sx * 138} -6'
            bulge = ell(180 + sx * 136, 118, 24, 30, SKIN, w(4))
            fist = circ(180 + sx * 138, -14, 22, SKIN, w(4))
        b += line(arm, INK, w(50)) + line(arm, SKIN, w(42))
        b += bulge + fist
    return b


def tattoo_art(cx, cy, s, outer=1.0):
    """the tattoo: an anchor under a banner of five coloured stars, the door's code left to right (about
    300 x 220 at s = 1)"""
    w = lambda n: k(n, s * outer)
    b = line('M0 -40 V70 M-46 40 Q0 96 46 40 M-24 -20 H24', C['blueS'], w(10))
    b += circ(0, -56, 16, 'none', w(8)).replace(f'stroke="{INK}"', f'stroke="{C["blueS"]}"')
    b += p('M-150 -130 L150 -130 L132 -100 L150 -70 L-150 -70 L-132 -100 Z', C['cloud'], w(4))
    for i, state in enumerate(CODE):
        x = -112 + i * 56
        b += star(x, -100, 24, CODE_COLOURS[state][1], w(3))
    return g(b, f'translate({cx} {cy}) scale({s})')


def star(cx, cy, r, fill, sw):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{cx + math.cos(a) * rr:.1f} {cy + math.sin(a) * rr:.1f}')
    return p('M' + ' L'.join(pts) + ' Z', fill, sw)


def barbell_bar(length, s=1.0):
    """the bar of the barbell with its two sleeves and collars, `length` pu long (canvas length+20 x 60)"""
    w = lambda n: k(n, s)
    cy = 30
    b = rect(10, cy - 7, length, 14, C['steel'], w(4), 7)
    b += line(f'M20 {cy - 3} H{length}', C['white'], w(3), 0.5)
    for x in (10 + length * 0.16, 10 + length * 0.84):
        b += rect(x - 8, cy - 18, 16, 36, C['steelShade'], w(4), 4)
    return b


def beach_ball(r, sw=5, rimmed=True):
    """a beach ball of radius r on a (2r + 24) square canvas"""
    c = r + 12
    b = ''
    if rimmed:
        b += f'  <circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="14"/>\n'
    b += circ(c, c, r, C['white'], 0)
    for i, col in enumerate((C['red'], C['yellow'], C['blue'])):
        a0 = i * 120
        b += g(p(f'M0 0 L{r * math.cos(math.radians(a0 - 30)):.1f} {r * math.sin(math.radians(a0 - 30)):.1f} A{r} {r} 0 0 1 {r * math.cos(math.radians(a0 + 30)):.1f} {r * math.sin(math.radians(a0 + 30)):.1f} Z', col, 0), f'translate({c} {c})')
    b += circ(c, c, r * 0.18, C['white'], 2)
    b += circ(c, c, r, 'none', sw)
    b += line(f'M{c - r * 0.6:.0f} {c - r * 0.4:.0f} A{r * 0.7:.0f} {r * 0.7:.0f} 0 0 1 {c - r * 0.2:.0f} {c - r * 0.7:.0f}', C['white'], 5, 0.6)
    return b


def flag(col, cs, s=1.0, rimmed=False):
    """a little flag on a pole stuck in the sand: canvas 120 x 200, the pole's foot at the bottom middle"""
    w = lambda n: k(n, s)
    b = shadow(66, 194, 30, 5)
    if rimmed:
        b += rim('M60 194 V20 L112 42 L60 66', w(14))
    b += rect(57, 16, 7, 180, C['woodLight'], w(3), 3)
    b += p('M64 20 Q90 26 112 42 Q88 52 64 66 Z', col, w(4))
    b += p('M64 44 Q88 50 112 42 Q88 52 64 66 Z', cs, 0)
    b += circ(60, 14, 7, C['brass'], w(3))
    return b


def hole(wd, s=1.0):
    """a hole dug in the sand, a heap beside it: canvas (wd + 40) x (wd * 0.6 + 20)"""
    h = wd * 0.36
    cx, cy = wd / 2 + 20, h / 2 + 14
    b = p(f'M{cx + wd * 0.12:.0f} {cy - h * 0.1:.0f} Q{cx + wd * 0.32:.0f} {cy - h * 1.0:.0f} {cx + wd * 0.48:.0f} {cy - h * 0.05:.0f} Z', C['sandShade'], k(3, s))
    b += ell(cx, cy, wd / 2, h / 2, C['sandShade'], k(3, s))
    b += ell(cx, cy + h * 0.08, wd * 0.4, h * 0.36, C['soil'], 0)
    b += ell(cx + wd * 0.05, cy + h * 0.14, wd * 0.3, h * 0.24, C['soilShade'], 0)
    return b


def jukebox(s=1.0):
    """the jukebox: canvas 280 x 400, an arched wooden case with a glass dome, a speaker grille, the song
    buttons and the coin slot (its middle at (200, 250) of the canvas)"""
    w = lambda n: k(n, s)
    b = shadow(140, 394, 130, 10)
    b += p('M20 392 L20 150 Q20 20 140 20 Q260 20 260 150 L260 392 Z', C['wood'], w(4))
    b += p('M200 30 Q260 60 260 150 L260 392 L226 392 L226 150 Q226 70 200 30 Z', C['woodDark'], 0, 0.5)
    b += p('M20 392 L20 150 Q20 20 140 20 Q260 20 260 150 L260 392 Z', 'none', w(4))
    b += p('M48 170 Q48 52 140 52 Q232 52 232 170 Z', C['skyNight'], w(4))
    b += p('M60 166 Q60 64 140 64 Q220 64 220 166', 'none', w(3)).replace(f'stroke="{INK}"', f'stroke="{C["orange"]}"')
    b += line('M78 90 Q100 74 130 70', C['white'], w(5), 0.5)
    # records in the dome
    for i in range(4):
        b += ell(92 + i * 32, 140, 14, 24, INK, w(2), 0.85)
    b += rect(40, 180, 200, 40, C['brass'], w(4), 8)
    for i in range(6):
        b += rect(56 + i * 30, 190, 18, 20, (C['red'], C['yellow'], C['green'], C['blue'], C['purple'], C['orange'])[i], w(2), 4)
    b += rect(50, 240, 120, 130, C['brassShade'], w(4), 12)
    for i in range(6):
        b += line(f'M62 {256 + i * 20} H158', C['woodDark'], w(4))
    # the coin slot plate
    b += rect(180, 236, 44, 60, C['steel'], w(4), 6)
    b += rect(196, 248, 12, 34, INK, 0, 3)
    return b


def jukebox_lights(s=1.0):
    """the jukebox's neon, lit: the arch and the band, on the jukebox's canvas (280 x 400)"""
    w = lambda n: k(n, s)
    b = p('M34 392 L34 150 Q34 34 140 34 Q246 34 246 150 L246 392', 'none', 0)
    b += line('M34 380 L34 150 Q34 34 140 34 Q246 34 246 150 L246 380', C['warmLight'], w(10), 0.9)
    b += line('M34 380 L34 150 Q34 34 140 34 Q246 34 246 150 L246 380', C['pink'], w(5))
    b += line('M60 166 Q60 64 140 64 Q220 64 220 166', C['yellow'], w(6))
    return b


def notes(s=1.0):
    """music notes floating up out of the jukebox: canvas 260 x 200"""
    w = lambda n: k(n, s)
    b = ''
    for x, y, r, col in ((40, 170, 1.0, C['purple']), (120, 110, 1.2, C['pink']), (200, 60, 1.0, C['blue'])):
        b += g(ell(0, 30, 14, 10, col, w(3)) + line('M12 28 V-20 Q24 -8 34 -14', INK, w(4)), f'translate({x} {y}) scale({r}) rotate(-15)')
    b += g(ell(0, 30, 12, 9, C['green'], w(3)) + ell(34, 22, 12, 9, C['green'], w(3)) + line('M10 28 V-14 L44 -22 V20', INK, w(4)), 'translate(170 150)')
    return b


def sun_bed(s=1.0):
    """a striped sun bed seen from the side, head end raised to the left: canvas 600 x 260"""
    w = lambda n: k(n, s)
    b = shadow(310, 250, 280, 12)
    b += line('M80 240 L120 150 M520 240 L480 150 M140 240 L200 150', C['steelShade'], w(8))
    b += p('M40 60 L160 150 L560 150 L560 180 L150 180 L20 80 Z', C['white'], w(4))
    for i in range(6):
        x = 200 + i * 66
        b += rect(x, 150, 33, 30, C['blue'], 0)
    b += p('M40 60 L160 150 L150 180 L20 80 Z', C['blue'], 0, 0.8)
    b += p('M40 60 L160 150 L560 150 L560 180 L150 180 L20 80 Z', 'none', w(4))
    return b


def towel(s=1.0):
    """the towel heaped on the sun bed: canvas 380 x 130 (a red and yellow striped beach towel with fringes)"""
    w = lambda n: k(n, s)
    d = 'M16 40 Q120 14 200 26 Q290 12 360 34 L366 104 Q190 120 12 110 Z'
    b = rim(d, 18)
    b += p(d, C['red'], w(5))
    for i in range(5):
        x = 56 + i * 64
        b += p(f'M{x} {30 - (i % 2) * 6} L{x + 28} {26 - (i % 2) * 4} L{x + 30} 112 L{x + 2} 114 Z', C['yellow'], 0)
    b += p('M16 86 Q190 100 366 80 L366 104 Q190 120 12 110 Z', C['redS'], 0, 0.5)
    b += p(d, 'none', w(5))
    b += line('M40 70 Q120 60 200 66', C['redS'], w(3))
    for x in (12, 366):
        for j in range(7):
            b += line(f'M{x} {44 + j * 9} h{-8 if x < 100 else 8}', INK, w(2.5))
    return b


def cup(s=1.0, rimmed=True):
    """a tin cup upside down on the counter: canvas 200 x 220"""
    w = lambda n: k(n, s)
    b = ''
    if rimmed:
        b += rim('M40 200 L64 30 Q100 14 136 30 L160 200 Q100 214 40 200 Z', 16)
    b += p('M40 200 L64 30 Q100 14 136 30 L160 200 Q100 214 40 200 Z', C['red'], w(5))
    b += p('M110 24 Q132 26 136 30 L160 200 Q140 206 126 208 Z', C['redS'], 0)
    b += p('M40 200 L64 30 Q100 14 136 30 L160 200 Q100 214 40 200 Z', 'none', w(5))
    b += line('M44 176 Q100 190 156 176', C['yellow'], w(8))
    b += line('M74 52 L62 150', C['white'], w(5), 0.45)
    return b


def skull(d, rimmed=True):
    """the skull symbol (the item): a white skull with crossed bones, on a (d + 24) square canvas"""
    c = d / 2 + 12
    s = d / 100
    b = ''
    body = f'M{c - 34 * s:.1f} {c - 4 * s:.1f} Q{c - 34 * s:.1f} {c - 40 * s:.1f} {c:.1f} {c - 40 * s:.1f} Q{c + 34 * s:.1f} {c - 40 * s:.1f} {c + 34 * s:.1f} {c - 4 * s:.1f} Q{c + 34 * s:.1f} {c + 14 * s:.1f} {c + 20 * s:.1f} {c + 20 * s:.1f} L{c + 20 * s:.1f} {c + 34 * s:.1f} L{c - 20 * s:.1f} {c + 34 * s:.1f} L{c - 20 * s:.1f} {c + 20 * s:.1f} Q{c - 34 * s:.1f} {c + 14 * s:.1f} {c - 34 * s:.1f} {c - 4 * s:.1f} Z'
    bones = f'M{c - 44 * s:.1f} {c + 44 * s:.1f} L{c + 44 * s:.1f} {c + 10 * s:.1f} M{c - 44 * s:.1f} {c + 10 * s:.1f} L{c + 44 * s:.1f} {c + 44 * s:.1f}'
    if rimmed:
        b += rim(body, 14) + line(bones, WARM, 24, 0.55)
    b += line(bones, INK, 16) + line(bones, C['cloudShade'], 9)
    b += p(body, C['white'], 5)
    b += p(f'M{c + 14 * s:.1f} {c - 34 * s:.1f} Q{c + 32 * s:.1f} {c - 24 * s:.1f} {c + 30 * s:.1f} {c + 2 * s:.1f} Q{c + 26 * s:.1f} {c + 16 * s:.1f} {c + 18 * s:.1f} {c + 20 * s:.1f} Z', C['cloudShade'], 0)
    b += ell(c - 14 * s, c - 4 * s, 10 * s, 11 * s, INK, 0) + ell(c + 14 * s, c - 4 * s, 10 * s, 11 * s, INK, 0)
    b += p(f'M{c:.1f} {c + 6 * s:.1f} l{-5 * s:.1f} {9 * s:.1f} h{10 * s:.1f} Z', INK, 0)
    b += line(f'M{c - 10 * s:.1f} {c + 26 * s:.1f} V{c + 34 * s:.1f} M{c:.1f} {c + 26 * s:.1f} V{c + 34 * s:.1f} M{c + 10 * s:.1f} {c + 26 * s:.1f} V{c + 34 * s:.1f}', INK, 3)
    return b


def coin(d, rimmed=True):
    """a gold coin with a palm tree stamped on it, on a (d + 24) square canvas"""
    c = d / 2 + 12
    b = ''
    if rimmed:
        b += f'  <circle cx="{c}" cy="{c}" r="{d / 2}" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="14"/>\n'
    b += circ(c, c, d / 2, C['brass'], 5)
    b += circ(c + 2, c + 2, d * 0.36, C['brassShade'], 0)
    b += circ(c, c, d * 0.36, C['yellow'], 2.5)
    b += line(f'M{c:.0f} {c + d * 0.25:.0f} Q{c + d * 0.04:.0f} {c:.0f} {c:.0f} {c - d * 0.18:.0f}', C['brassShade'], 5)
    b += line(f'M{c - d * 0.2:.0f} {c - d * 0.1:.0f} Q{c:.0f} {c - d * 0.3:.0f} {c + d * 0.2:.0f} {c - d * 0.1:.0f}', C['brassShade'], 5)
    b += line(f'M{c - d * 0.3:.0f} {c - d * 0.14:.0f} A{d * 0.36:.0f} {d * 0.36:.0f} 0 0 1 {c - d * 0.12:.0f} {c - d * 0.32:.0f}', C['white'], 4, 0.5)
    return b


def metal_detector_item():
    """the metal detector as an item (130 x 130): a ring coil on a bent shaft with its lamp box"""
    b = rim('M24 112 L92 28', 20)
    b += line('M30 104 L96 22', INK, 11) + line('M30 104 L96 22', C['steel'], 6)
    b += g(ell(0, 0, 30, 13, 'none', 0) + ell(0, 0, 30, 13, INK, 0) + ell(0, 0, 22, 8, C['sand'], 0)
           + f'  <ellipse cx="0" cy="0" rx="30" ry="13" fill="none" stroke="{C["iron"]}" stroke-width="4"/>\n', 'translate(30 108) rotate(-10)')
    b += rect(56, 50, 30, 22, C['yellow'], 4, 5)
    b += circ(64, 61, 4, C['red'], 0) + circ(72, 61, 4, C['yellow'], 0) + circ(80, 61, 4, C['green'], 0)
    b += line('M96 22 L112 12', INK, 13) + line('M96 22 L112 12', C['hairDark'], 8)
    return b


def shovel_item():
    """the shovel as an item (130 x 130): a wooden handle and a steel blade"""
    b = rim('M26 26 L78 78 M70 70 L108 92 L92 108 Z', 18)
    b += line('M24 24 L80 80', INK, 13) + line('M24 24 L80 80', C['woodLight'], 8)
    b += line('M16 28 L28 16', INK, 12) + line('M16 28 L28 16', C['wood'], 7)
    b += p('M72 66 Q96 70 112 96 Q114 112 96 112 Q70 96 66 72 Z', C['steel'], 5)
    b += p('M88 80 Q104 92 108 104 Q104 110 96 108 Z', C['steelShade'], 0)
    b += line('M76 72 Q90 76 98 88', C['white'], 3, 0.5)
    return b


# --------------------------------------------------------------------------------------------------------
# the pictures

def picture(name, w_, h_, body, defs='', comment=''):
    svg(name, w_, h_, body, defs, comment)


def beach_view():
    hy, shore = 470, 640
    b, d = sky(hy, 'beach')
    s_, d2 = sea(hy, shore, 'beach')
    sa, d3 = sand(shore, 'beach')
    b += s_ + sa
    b += palm(230, 760, 420, 1.0, 1) + palm(1620, 700, 380, 0.9, -1)
    b += bar_hut(700, 700, 0.8)
    b += ship_hull(1260, 720, 0.6)
    picture('BeachView/Background', W, H, b, d + '\n' + d2 + '\n' + d3,
            'the beach from afar: the bar under its thatched roof, palms, the ship beached on the right')
    # the bodybuilder far off, both poses (360 x 560 canvas at 0.42)
    for pose in (1, 2):
        s = 0.42
        picture(f'BeachView/Hero{pose}', 160, 265, g(bodybuilder(pose, s, tattoo=pose == 2), f'translate(4 28) scale({s})'))
    s = 0.42
    picture('BeachView/Barbell', 220, 40, g(barbell_bar(480, s), f'scale({s})'))
    picture('BeachView/BarbellDisk', 30, 60, g(disk_edge(120, s), f'scale({s})'))
    picture('BeachView/Ball', 60, 60, g(beach_ball(60, k(4, 0.4), False), 'scale(0.4)'))
    picture('BeachView/BallShadow', 60, 20, shadow(30, 10, 26, 7, 0.25))
    s = 0.5
    picture('BeachView/Jukebox', 140, 200, g(jukebox(s), f'scale({s})'))
    picture('BeachView/JukeboxLights', 140, 200, g(jukebox_lights(s), f'scale({s})'))
    picture('BeachView/Notes', 130, 100, g(notes(s), f'scale({s})'))
    s = 0.45
    picture('BeachView/Monkey', 90, 118, monkey_body(s))
    for side in 'LR':
        for up in (False, True):
            picture(f'BeachView/MonkeyArm{side}{"Up" if up else "Down"}', 90, 118, monkey_arm(side, up, s))
    picture('BeachView/Disk', 70, 36, g(disk_flat(110, 0.55), 'scale(0.55)'))
    for name, col, cs in (('Red', C['red'], C['redS']), ('Blue', C['blue'], C['blueS'])):
        picture(f'BeachView/{name}Flag', 50, 80, g(flag(col, cs, 0.4), 'scale(0.4)'))
    picture('BeachView/Hole', 70, 40, g(hole(120, 0.5), 'scale(0.5)'))
    picture('BeachView/DoorOpen', 100, 130, door_open(0.62))
    # The warm edges of the ways into the close-ups: the bar's outline, the ship's door, a light spill under
    # the bodybuilder.
    hs = 0.8
    hut = [(-330, -290), (0, -420), (330, -290), (290, -172), (270, 0), (-270, 0), (-290, -172)]
    cx, cy = 280, 220
    pts = ' L'.join(f'{cx + x * hs:.0f} {cy + (y + 210) * hs:.0f}' for x, y in hut)
    picture('BeachView/BarRim', 560, 440, rim('M' + pts + ' Z', 16))
    picture('BeachView/ShipDoorRim', 110, 146, rim('M10 10 H100 V136 H10 Z', 14))
    picture('BeachView/HeroGlow', 260, 120, f'  <ellipse cx="130" cy="60" rx="130" ry="60" fill="url(#heroGlow)"/>\n',
            radgrad('heroGlow', WARM, WARM, 0).replace('stop-color="#FFC65A"/>', 'stop-color="#FFC65A" stop-opacity="0.7"/>', 1))


def door_open(s):
    """the ship door swung open on darkness: 150 x 210 at s = 1, drawn at scale s on a (160 s x 210 s) canvas"""
    w = lambda n: k(n, s)
    b = rect(6, 6, 130, 190, C['skyNight'], w(3), 10)
    b += rect(6, 120, 130, 76, C['woodDark'], 0, 0, 0.6)
    b += p('M136 6 L150 14 L150 190 L136 196 Z', C['wood'], w(3))
    return g(b, f'scale({s})')


def bodybuilder_view():
    hy, shore = 330, 470
    b, d = sky(hy, 'gym')
    s_, d2 = sea(hy, shore, 'gym')
    sa, d3 = sand(shore, 'gym')
    b += s_ + sa
    b += palm(300, 900, 700, 1.3, 1)
    # the bar far off on the right, where the jukebox stands
    b += bar_hut(1330, 560, 0.5)
    picture('BodybuilderView/Background', W, H, b, d + '\n' + d2 + '\n' + d3,
            'the bodybuilder\'s corner of the beach: a big palm on the left, the bar far off on the right')
    s = 1.0
    picture('BodybuilderView/Hero', 360, 560, bodybuilder(1, s))
    picture('BodybuilderView/Hero2', 360, 620, g(bodybuilder(2, s, True), 'translate(0 60)'))
    picture('BodybuilderView/Barbell', 520, 60, barbell_bar(500, 1))
    picture('BodybuilderView/BarbellDisk', 60, 140, disk_edge(128, 1))
    picture('BodybuilderView/Ball', 120, 120, beach_ball(48, 4, False))
    picture('BodybuilderView/BallShadow', 110, 30, shadow(55, 15, 48, 10, 0.25))
    picture('BodybuilderView/SunBed', 600, 260, sun_bed(1))
    s = 0.45
    picture('BodybuilderView/Jukebox', 126, 180, g(jukebox(s), f'scale({s})'))
    picture('BodybuilderView/JukeboxLights', 126, 180, g(jukebox_lights(s), f'scale({s})'))
    picture('BodybuilderView/Notes', 117, 90, g(notes(s), f'scale({s})'))
    s = 0.4
    picture('BodybuilderView/Monkey', 80, 104, monkey_body(s))
    for side in 'LR':
        for up in (False, True):
            picture(f'BodybuilderView/MonkeyArm{side}{"Up" if up else "Down"}', 80, 104, monkey_arm(side, up, s))
    picture('BodybuilderView/Disk', 62, 32, g(disk_flat(100, 0.5), 'scale(0.5)'))
    # the detector leaning on the palm, with its rim: it is taken
    picture('BodybuilderView/MetalDetector', 130, 130, metal_detector_item())
    picture('BodybuilderView/SunBedRim', 600, 260, rim('M40 60 L160 150 L560 150 L560 180 L150 180 L20 80 Z', 16))
    picture('BodybuilderView/BarbellRim', 520, 60, rim('M10 23 H510 V37 H10 Z', 16))


def bar_view():
    b = rect(0, 0, W, H, C['woodDark'], 0)
    # the back wall of the hut: bamboo
    for i in range(0, W, 60):
        b += rect(i, 0, 56, 780, C['woodLight'], 2)
        b += line(f'M{i + 6} 200 h44 M{i + 6} 460 h44 M{i + 6} 700 h44', C['wood'], 2.5)
    # an opening onto the sea on the right
    b += rect(1050, 120, 420, 330, C['skyHorizon'], 3, 14)
    b += rect(1050, 330, 420, 120, C['water'], 0)
    b += line('M1080 360 q30 -8 60 0 M1220 390 q30 -8 60 0 M1340 350 q30 -8 60 0', C['foam'], 3, 0.7)
    b += rect(1050, 120, 420, 330, 'none', 4, 14)
    # shelves with bottles
    for sy in (250, 420):
        b += rect(320, sy, 560, 20, C['wood'], 3)
        for i, col in enumerate((C['green'], C['orange'], C['blue'], C['red'], C['yellow'], C['purple'], C['green'])):
            bx = 350 + i * 76
            b += p(f'M{bx} {sy} v-70 q0 -16 12 -22 v-26 h12 v26 q12 6 12 22 v70 Z', col, 3, 0.9)
    # the counter across the bottom
    b += rect(0, 780, W, 60, C['wood'], 3)
    b += rect(0, 840, W, 260, C['woodLight'], 3)
    for i in range(0, W, 70):
        b += line(f'M{i} 846 V1100', C['wood'], 3)
    # a bowl of limes and a straw hat on the counter
    b += p('M1480 780 Q1530 740 1580 780 Z', C['green'], 3) + ell(1530, 782, 70, 10, C['wood'], 3)
    picture('BarView/Background', W, H, b, comment='inside the beach bar: bamboo walls, bottles on the shelves, the counter')
    picture('BarView/Jukebox', 280, 400, jukebox(1))
    picture('BarView/JukeboxLights', 280, 400, jukebox_lights(1))
    picture('BarView/JukeboxSpeaker', 130, 140, rect(5, 5, 120, 130, C['brassShade'], 4, 12)
            + ''.join(line(f'M17 {21 + i * 20} H113', C['woodDark'], 4) for i in range(6)))
    picture('BarView/Notes', 260, 200, notes(1))
    picture('BarView/Monkey', 200, 260, monkey_body(1))
    for side in 'LR':
        for up in (False, True):
            picture(f'BarView/MonkeyArm{side}{"Up" if up else "Down"}', 200, 260, monkey_arm(side, up, 1))
    dw = 170
    picture('BarView/Disk', dw + 12, round(dw * 0.42 + 12), disk_flat(dw, 1))
    picture('BarView/DiskRim', dw + 12, round(dw * 0.42 + 12), disk_flat_rim(dw))
    picture('BarView/Coin', 60, 60, coin(36, False))
    picture('BarView/CupGame', 420, 200, cup_game_small())
    picture('BarView/CupGameRim', 420, 200, rim('M20 190 L20 60 L400 60 L400 190 Z', 16))


def cup_game_small():
    """the cup game on the counter seen from the bar: a green mat, three red cups, a sign with a coin"""
    s = 0.5
    b = p('M20 190 L60 120 L360 120 L400 190 Z', C['green'], 4)
    for i, x in enumerate((120, 210, 300)):
        b += g(cup(s, False), f'translate({x - 50} 60) scale({s})')
    b += rect(320, 20, 90, 60, C['cloud'], 3, 8) + circ(365, 50, 18, C['brass'], 3)
    b += line('M340 80 V120 M390 80 V120', C['wood'], 4)
    return b


def shell_game_view():
    b = rect(0, 0, W, H, C['woodDark'], 0)
    for i in range(0, W, 60):
        b += rect(i, 0, 56, 560, C['woodLight'], 2, 0, 0.9)
    b += rect(0, 540, W, 40, C['wood'], 3)
    b += rect(0, 580, W, 520, C['woodLight'], 3)
    # the green mat the cups stand on
    b += p('M260 880 L420 620 L1280 620 L1440 880 Z', C['green'], 4)
    b += p('M300 860 L446 640 L1254 640 L1400 860 Z', 'none', 3).replace(f'stroke="{INK}"', f'stroke="{C["greenS"]}"')
    # the sign: one coin to play
    b += rect(950, 230, 300, 190, C['cloud'], 4, 16)
    b += circ(1030, 325, 40, C['brass'], 4) + circ(1030, 325, 26, C['yellow'], 2.5)
    b += line('M1080 325 h36 M1104 313 l12 12 l-12 12', INK, 6)
    b += skull_sign(1180, 335)
    b += line('M990 420 V540 M1210 420 V540', C['wood'], 6)
    picture('ShellGameView/Background', W, H, b, comment='the cup game on the bar counter: a green mat, a sign with a coin and the skull prize')
    picture('ShellGameView/Cup', 200, 220, cup(1))
    picture('ShellGameView/Skull', 124, 124, skull(100, True))
    # the coin box: a little tin box with a slot, where the coin goes
    b = rect(14, 40, 152, 110, C['steel'], 5, 12) + rect(14, 40, 152, 26, C['steelShade'], 4, 8)
    b += rect(60, 48, 60, 10, INK, 0, 4) + circ(90, 104, 22, C['brass'], 3) + line('M80 104 h20', INK, 3)
    picture('ShellGameView/CoinBox', 180, 170, b)
    picture('ShellGameView/CoinBoxRim', 180, 170, rim('M14 40 H166 V150 H14 Z', 16))
    picture('ShellGameView/Coin', 80, 80, coin(56, False))


def skull_sign(cx, cy):
    return g(skull(60, False), f'translate({cx - 42} {cy - 42})')


def sun_bed_view():
    b, d = sky(260, 'bed')
    s_, d2 = sea(260, 380, 'bed')
    sa, d3 = sand(380, 'bed')
    b += s_ + sa
    b += palm(1500, 700, 560, 1.1, -1)
    picture('SunBedView/Background', W, H, b, d + '\n' + d2 + '\n' + d3, 'the sun bed on the sand by the sea')
    picture('SunBedView/SunBed', 840, 364, g(sun_bed(1.4), 'scale(1.4)'))
    picture('SunBedView/Towel', 380, 130, towel(1))
    picture('SunBedView/Ball', 200, 200, beach_ball(88, 5, True))
    picture('SunBedView/BallShadow', 200, 50, shadow(100, 25, 90, 18, 0.25))
    picture('SunBedView/Disk', 190, 84, disk_flat(170, 1))
    picture('SunBedView/DiskRim', 190, 84, disk_flat_rim(170))


def barbell_view():
    b, d = sky(300, 'lift')
    s_, d2 = sea(300, 430, 'lift')
    sa, d3 = sand(430, 'lift')
    b += s_ + sa
    picture('BarbellView/Background', W, H, b, d + '\n' + d2 + '\n' + d3, 'the sand by the bodybuilder\'s feet')
    picture('BarbellView/Barbell', 1020, 60, barbell_bar(1000, 1))
    picture('BarbellView/Disk', 110, 260, disk_edge(240, 1))
    picture('BarbellView/Ball', 220, 220, beach_ball(96, 5, False))
    picture('BarbellView/BallShadow', 220, 50, shadow(110, 25, 100, 18, 0.25))
    # where a disk goes: a faint warm outline on each sleeve
    picture('BarbellView/DiskSlot', 110, 260, rim('M6 6 H92 V252 H6 Z', 12))


def tattoo_view():
    b = rect(0, 0, W, H, SKIN, 0)
    b += p('M0 0 H1700 V200 Q850 120 0 200 Z', SKIN_S, 0, 0.5)
    b += p('M0 1100 H1700 V900 Q850 980 0 900 Z', SKIN_S, 0, 0.5)
    b += line('M850 200 V900', SKIN_S, 6, 0.6)
    b += tattoo_art(850, 620, 2.4)
    picture('TattooView/Background', W, H, b, comment='the bodybuilder\'s chest, close: the tattoo of an anchor under five coloured stars')


def shore_view():
    hy, shore = 300, 520
    b, d = sky(hy, 'shore')
    s_, d2 = sea(hy, shore, 'shore')
    sa, d3 = sand(shore, 'shore')
    b += s_ + sa
    b += ship_hull(1060, 760, 1.0, door=False)
    picture('ShoreView/Background', W, H, b, d + '\n' + d2 + '\n' + d3, 'the beached ship seen from the shore, its door in the middle of the hull')
    picture('ShoreView/Door', 170, 230, rim('M6 6 H164 V224 H6 Z', 18) + g(ship_door_frame(0, 0, 1), 'translate(85 115)'))
    picture('ShoreView/DoorOpen', 170, 230, g(door_open(1), 'translate(10 10)'))
    picture('ShoreView/Skull', 60, 60, g(skull(60, False), 'scale(0.7)'))
    for name, col, cs in CODE_COLOURS:
        picture(f'ShoreView/Light{name}', 40, 40, circ(20, 20, 15, col, 3) + circ(15, 15, 5, C['white'], 0, 0.5))
    for name, col, cs in (('Red', C['red'], C['redS']), ('Blue', C['blue'], C['blueS'])):
        picture(f'ShoreView/{name}Flag', 120, 200, flag(col, cs, 1, True))
    picture('ShoreView/Hole', 160, 80, hole(120, 1))
    picture('ShoreView/Shovel', 130, 130, g(shovel_item(), 'rotate(40 65 65)'))


def ship_door_view():
    b = rect(0, 0, W, H, C['wood'], 0)
    for y in range(0, H, 110):
        b += line(f'M0 {y} H{W}', C['woodDark'], 3, 0.6)
    b += rect(330, 60, 1040, 1040, C['woodDark'], 4, 40)
    b += rect(380, 110, 940, 1000, C['woodLight'], 4, 30)
    for y in (330, 560, 790):
        b += line(f'M380 {y} H1320', C['wood'], 4)
    # the lock plate: five button sockets and the skull hole
    b += rect(460, 200, 780, 240, C['iron'], 5, 30)
    for i in range(5):
        b += circ(560 + i * 145, 320, 66, C['ironShade'], 4)
    b += rect(720, 560, 260, 300, C['iron'], 5, 30)
    b += skull_hole(850, 710, 2.0)
    b += circ(420, 1000, 20, C['brass'], 4) + circ(1280, 1000, 20, C['brass'], 4)
    picture('ShipDoorView/Background', W, H, b, comment='the ship\'s door close: a plate with five round colour buttons and a skull-shaped hole')
    for name, col, cs in CODE_COLOURS:
        bb = f'  <circle cx="70" cy="70" r="56" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="16"/>\n'
        bb += circ(70, 70, 56, col, 5) + circ(76, 76, 40, cs, 0) + circ(70, 70, 40, 'none', 3)
        bb += line('M40 50 A40 40 0 0 1 66 32', C['white'], 6, 0.5)
        picture(f'ShipDoorView/Button{name}', 140, 140, bb)
    picture('ShipDoorView/Skull', 220, 220, skull(196, False))


def detector_view(name, flag_col):
    b = rect(0, 0, W, H, C['sand'], 0)
    b += f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#{name}Edge)"/>\n'
    d = f'    <radialGradient id="{name}Edge" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="{C["sandShade"]}" stop-opacity="0"/><stop offset="1" stop-color="{C["sandShade"]}" stop-opacity="0.8"/></radialGradient>'
    picture(f'{name}/Background', W, H, b, d, 'bare sand, the ground the sand layer is dragged over')
    picture(f'{name}/Flag', 200, 330, g(flag(flag_col[0], flag_col[1], 1.6), 'scale(1.6)'))


def detector_pictures():
    # The sand layer: one tile of pebbles and shells, laid nine times around the patch.
    b = ''
    import random
    rnd = random.Random(7)
    for i in range(26):
        x, y = rnd.randint(30, 870), rnd.randint(30, 570)
        kind = i % 4
        if kind == 0:
            b += ell(x, y, rnd.randint(10, 20), rnd.randint(7, 12), C['stone'], 3)
        elif kind == 1:
            b += g(p('M-20 10 Q-20 -16 0 -18 Q20 -16 20 10 Z', C['pink'], 3) + line('M-8 8 L-4 -12 M0 8 V-16 M8 8 L4 -12', C['pinkS'], 2), f'translate({x} {y}) rotate({rnd.randint(-40, 40)})')
        elif kind == 2:
            b += line(f'M{x - 30} {y} q15 -10 30 0 t30 0', C['sandShade'], 4)
        else:
            b += ell(x, y, 5, 4, C['stoneShade'], 0) + ell(x + 14, y + 6, 4, 3, C['stoneShade'], 0)
    picture('Detector/SandTile', 900, 600, b, comment='pebbles, shells and ripples scattered on the sand, laid as tiles')
    # the detector seen from above, coil on the sand at the top, lamp box and handle towards the player
    b = f'  <ellipse cx="210" cy="130" rx="150" ry="110" fill="none" stroke="{INK}" stroke-width="34"/>\n'
    b += f'  <ellipse cx="210" cy="130" rx="150" ry="110" fill="none" stroke="{C["iron"]}" stroke-width="24"/>\n'
    b += f'  <ellipse cx="210" cy="130" rx="150" ry="110" fill="none" stroke="{C["steel"]}" stroke-width="6" stroke-opacity="0.6"/>\n'
    b += line('M210 240 V700', INK, 30) + line('M210 240 V700', C['steel'], 22)
    b += rect(110, 420, 200, 150, C['yellow'], 5, 24) + rect(130, 440, 160, 110, C['yellowS'], 3, 14)
    for i, col in enumerate((C['redS'], C['yellowS'], C['greenS'])):
        b += circ(160 + i * 50, 495, 20, col, 3)
    b += line('M210 590 V720', INK, 40) + line('M210 590 V720', C['hairDark'], 32)
    picture('Detector/MetalDetector', 420, 720, b, comment='the metal detector seen from above: its coil at the top, lamp box and grip towards the player')
    for i, (nm, col) in enumerate((('Red', C['red']), ('Yellow', C['yellow']), ('Green', C['green']))):
        picture(f'Detector/Lamp{nm}', 44, 44, circ(22, 22, 19, col, 3) + circ(16, 16, 6, C['white'], 0, 0.6))
        picture(f'Detector/Glow{nm}', 140, 140, f'  <circle cx="70" cy="70" r="70" fill="url(#glow{nm})"/>\n',
                radgrad(f'glow{nm}', col, col, 0))
    # the glint of metal in the sand: where to dig
    b = rim('M20 60 L60 20 L100 60 L60 100 Z', 14) + p('M30 60 L60 30 L90 60 L60 90 Z', C['sandShade'], 5)
    b += line('M42 42 L78 78 M78 42 L42 78', C['brassShade'], 7) + circ(60, 60, 8, C['warmLight'], 0)
    picture('Detector/Mark', 120, 120, b)
    picture('Detector/Hole', 280, 140, hole(220, 1))
    picture('Detector/Coin', 100, 100, coin(76, True))


def map_piece():
    """the level's map piece: a torn piece of the treasure map with the beach, a palm and the ship"""
    b = '  <g transform="rotate(-6 65 65)">\n'
    d = 'M18 16 L44 20 L58 12 L84 18 L112 14 L108 40 L116 64 L106 86 L114 114 L86 110 L64 118 L42 108 L16 114 L22 88 L12 64 L20 40 Z'
    b += rim(d, 14) + p(d, C['sand'], 5)
    b += p('M60 14 L84 18 L112 14 L108 40 L116 64 L106 86 L114 114 L86 110 Q70 70 60 14 Z', C['waterLight'], 0, 0.8)
    b += line('M34 96 Q40 70 36 50', C['wood'], 4) + p('M36 50 q-16 -6 -22 4 q14 -2 22 -4 q4 -16 18 -14 q-12 6 -18 14 Z', C['leaf'], 2.5)
    b += p('M78 74 L104 72 L98 84 L82 84 Z', C['wood'], 2.5) + line('M90 72 V54', INK, 2.5) + p('M90 56 l10 6 l-10 4 Z', C['cloud'], 2)
    b += line('M30 104 Q56 96 74 86', C['red'], 3).replace('stroke-linecap="round"', 'stroke-dasharray="4 4" stroke-linecap="round"')
    b += line('M70 82 l8 8 M78 82 l-8 8', C['red'], 5)
    b += '  </g>\n'
    return b


def items():
    svg('MetalDetector7', 130, 130, metal_detector_item(), comment='the metal detector')
    svg('Shovel7', 130, 130, shovel_item(), comment='a small shovel')
    svg('Coin7', 124, 124, coin(96, True), comment='a gold coin')
    svg('WeightDisk7', 124, 124, disk_round(96), comment='an iron weight disk')
    svg('Skull7', 124, 124, skull(100, True), comment='the skull symbol from the cup game')
    svg('MapPiece', 130, 130, map_piece(), comment='the map piece: the beach with a palm and the ship')


if __name__ == '__main__':
    beach_view()
    bodybuilder_view()
    bar_view()
    shell_game_view()
    sun_bed_view()
    barbell_view()
    tattoo_view()
    shore_view()
    ship_door_view()
    detector_view('RedDetectorView', (C['red'], C['redS']))
    detector_view('BlueDetectorView', (C['blue'], C['blueS']))
    detector_pictures()
    items()
