# Level 10, the mansion: every view's background and the objects the code moves, fades or lets the player
# touch. Backgrounds are drawn straight onto the full 1700 x 1100 canvas (the bleed is painted, not
# mirrored): world (x, y) from a view centre is picture (850 + 100x, 550 - 100y). Objects are drawn on their
# own canvases with their centre at the object's position; layout10.py holds the positions the scene uses.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *  # noqa: E402,F401
import layout10 as L      # noqa: E402

ROOT = use_level('Level10')


def bx(x):
    return 850 + 100 * x


def by(y):
    return 550 - 100 * y


def poly(points, fill, sw=3, op=None):
    d = 'M' + ' L'.join(f'{round(x, 1)} {round(y, 1)}' for x, y in points) + ' Z'
    return p(d, fill, sw, op)


def sc(body, k, w, h):
    """body drawn on a canvas scaled by k about its centre (its strokes were given divided by k)"""
    return g(body, f'translate({w / 2} {h / 2}) scale({k}) translate({-w / 2 / k} {-h / 2 / k})')


SKY = lingrad('mansionSky', C['skyTop'], C['skyHorizon'])
WATER = lingrad('mansionWater', C['waterLight'], C['water'])
WALL = '#F7EEDC'
WALLS = '#E6D6BC'
ROOF = C['purple']
ROOFS = C['purpleS']
TILE = '#F2E3C6'
TILES = C['sandShade']
FUR = C['yellow']
FURS = C['yellowS']
SPOT = C['hairDark']
SKIN = '#7E5035'   # skin4 of the art guide


# ------------------------------------------------------------------ shared things, drawn at a scale k
def palm(x, y, h, sw=2):
    b = p(f'M{x} {y} Q{x + 14} {y - h * 0.5} {x + 4} {y - h}', 'none', 0)
    b += line(f'M{x} {y} Q{x + 14} {y - h * 0.5} {x + 4} {y - h}', C['woodDark'], 16)
    b += line(f'M{x} {y} Q{x + 14} {y - h * 0.5} {x + 4} {y - h}', C['wood'], 11)
    tx, ty = x + 4, y - h
    for a in (-160, -120, -60, -20, 20, 200):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * 110, ty + math.sin(r) * 60 + 40
        b += p(f'M{tx} {ty} Q{(tx + ex) / 2} {ty - 40} {ex} {ey} Q{(tx + ex) / 2 + 10} {ty - 5} {tx} {ty} Z',
               C['leaf'], sw)
    return b


def leopard_lying(k=1.0, face=True):
    """the leopard lying across, head up to the right; canvas 520 x 240, drawn at scale k"""
    sw = 4 / k
    b = shadow(260, 222, 230, 16)
    # tail curling round the back
    b += line('M70 190 Q10 170 30 120 Q45 90 75 100', INK, 26 / 1)
    b += line('M70 190 Q10 170 30 120 Q45 90 75 100', FUR, 18)
    b += p('M60 200 Q60 120 180 110 Q300 100 370 130 Q420 150 420 200 Q300 222 60 200 Z', FUR, sw)
    b += p('M120 200 Q250 214 410 196 Q400 214 300 218 Q180 220 120 200 Z', FURS, 0)
    b += p('M60 200 Q60 120 180 110 Q300 100 370 130 Q420 150 420 200 Q300 222 60 200 Z', 'none', sw)
    # paws in front
    for x in (300, 372):
        b += p(f'M{x} 190 Q{x + 6} 222 {x + 52} 222 Q{x + 74} 220 {x + 66} 204 Q{x + 40} 192 {x} 190 Z', FUR, sw)
    for (x, y) in ((110, 150), (150, 130), (200, 125), (250, 140), (300, 128), (160, 170), (230, 172),
                   (290, 165), (340, 150), (120, 185), (205, 150)):
        b += ell(x, y, 11, 8, 'none', 3 / k) + ell(x, y, 4, 3, SPOT, 0)
    if face:
        b += leopard_head(400, 90, k)
    return b


def leopard_head(cx, cy, k=1.0):
    sw = 4 / k
    b = circ(cx - 52, cy - 52, 22, FUR, sw) + circ(cx + 52, cy - 52, 22, FUR, sw)
    b += circ(cx - 52, cy - 52, 10, C['pink'], 0) + circ(cx + 52, cy - 52, 10, C['pink'], 0)
    b += ell(cx, cy, 78, 70, FUR, sw)
    b += ell(cx, cy + 34, 40, 26, C['cloud'], 0)
    for (x, y) in ((-44, -30), (44, -30), (-58, 6), (58, 6), (0, -52), (-24, -50), (24, -50)):
        b += circ(cx + x, cy + y, 5, SPOT, 0)
    b += p(f'M{cx - 12} {cy + 18} L{cx + 12} {cy + 18} L{cx} {cy + 30} Z', C['pinkS'], 2 / k)
    return b


def leopard_face(cx, cy, k, angry):
    """the eyes, brows and mouth drawn over the head"""
    sw = 3 / k
    if angry:
        b = p(f'M{cx - 44} {cy - 22} L{cx - 12} {cy - 8} L{cx - 16} {cy + 2} L{cx - 42} {cy - 8} Z', C['green'], sw)
        b += p(f'M{cx + 44} {cy - 22} L{cx + 12} {cy - 8} L{cx + 16} {cy + 2} L{cx + 42} {cy - 8} Z', C['green'], sw)
        b += circ(cx - 24, cy - 6, 4, INK, 0) + circ(cx + 24, cy - 6, 4, INK, 0)
        b += line(f'M{cx - 50} {cy - 32} L{cx - 10} {cy - 14} M{cx + 50} {cy - 32} L{cx + 10} {cy - 14}', INK, 6 / k)
        b += p(f'M{cx - 30} {cy + 36} Q{cx} {cy + 24} {cx + 30} {cy + 36} Q{cx + 20} {cy + 62} {cx} {cy + 62} '
               f'Q{cx - 20} {cy + 62} {cx - 30} {cy + 36} Z', C['redS'], sw)
        b += p(f'M{cx - 22} {cy + 36} L{cx - 16} {cy + 50} L{cx - 10} {cy + 34} Z', C['white'], 2 / k)
        b += p(f'M{cx + 22} {cy + 36} L{cx + 16} {cy + 50} L{cx + 10} {cy + 34} Z', C['white'], 2 / k)
    else:
        b = ell(cx - 26, cy - 8, 14, 12, C['green'], sw) + ell(cx + 26, cy - 8, 14, 12, C['green'], sw)
        b += ell(cx - 26, cy - 8, 4, 10, INK, 0) + ell(cx + 26, cy - 8, 4, 10, INK, 0)
        b += circ(cx - 30, cy - 13, 3, C['white'], 0) + circ(cx + 22, cy - 13, 3, C['white'], 0)
        b += line(f'M{cx - 40} {cy - 30} Q{cx - 26} {cy - 36} {cx - 12} {cy - 30} '
                  f'M{cx + 40} {cy - 30} Q{cx + 26} {cy - 36} {cx + 12} {cy - 30}', INK, 4 / k)
        b += line(f'M{cx} {cy + 30} Q{cx - 10} {cy + 42} {cx - 20} {cy + 36} M{cx} {cy + 30} Q{cx + 10} {cy + 42} {cx + 20} {cy + 36}',
                  INK, 3 / k)
    return b


def leopard_eating(k=1.0):
    """the fed leopard lying side on, head down to its steak; canvas 520 x 240"""
    sw = 4 / k
    b = shadow(260, 222, 230, 16)
    b += line('M440 190 Q500 170 490 120', INK, 26) + line('M440 190 Q500 170 490 120', FUR, 18)
    b += p('M80 205 Q70 130 190 120 Q320 110 400 140 Q460 165 450 205 Q300 224 80 205 Z', FUR, sw)
    b += p('M140 206 Q280 218 440 200 Q420 216 300 220 Q180 222 140 206 Z', FURS, 0)
    b += p('M80 205 Q70 130 190 120 Q320 110 400 140 Q460 165 450 205 Q300 224 80 205 Z', 'none', sw)
    for (x, y) in ((200, 140), (250, 135), (300, 145), (350, 152), (230, 175), (290, 178), (380, 180), (160, 160)):
        b += ell(x, y, 11, 8, 'none', 3 / k) + ell(x, y, 4, 3, SPOT, 0)
    # head low over the paws, eyes shut, happy
    hx, hy = 120, 160
    b += circ(hx - 40, hy - 46, 18, FUR, sw) + circ(hx + 40, hy - 46, 18, FUR, sw)
    b += ell(hx, hy, 66, 56, FUR, sw) + ell(hx, hy + 28, 34, 20, C['cloud'], 0)
    b += line(f'M{hx - 36} {hy - 6} Q{hx - 24} {hy + 4} {hx - 12} {hy - 6} M{hx + 36} {hy - 6} Q{hx + 24} {hy + 4} {hx + 12} {hy - 6}', INK, 4 / k)
    b += p(f'M{hx - 10} {hy + 14} L{hx + 10} {hy + 14} L{hx} {hy + 24} Z', C['pinkS'], 2 / k)
    b += ell(hx - 36, hy + 20, 10, 6, C['pink'], 0, 0.4) + ell(hx + 36, hy + 20, 10, 6, C['pink'], 0, 0.4)
    return b


def steak(cx, cy, s, cooked, sw=4):
    """a T-bone steak, raw (red) or grilled (brown with grill marks)"""
    meat, meatS, fat = (C['woodDark'], C['hairDark'], C['sandShade']) if cooked else (C['red'], C['redS'], C['skin1'])
    b = p(f'M{cx - 46 * s} {cy} Q{cx - 50 * s} {cy - 34 * s} {cx - 6 * s} {cy - 32 * s} Q{cx + 40 * s} {cy - 36 * s} '
          f'{cx + 48 * s} {cy - 4 * s} Q{cx + 52 * s} {cy + 30 * s} {cx + 4 * s} {cy + 30 * s} Q{cx - 40 * s} {cy + 34 * s} {cx - 46 * s} {cy} Z',
          fat, sw)
    b += p(f'M{cx - 38 * s} {cy} Q{cx - 40 * s} {cy - 24 * s} {cx - 6 * s} {cy - 23 * s} Q{cx + 32 * s} {cy - 26 * s} '
           f'{cx + 38 * s} {cy - 3 * s} Q{cx + 40 * s} {cy + 22 * s} {cx + 4 * s} {cy + 21 * s} Q{cx - 32 * s} {cy + 24 * s} {cx - 38 * s} {cy} Z',
           meat, 0)
    b += p(f'M{cx + 6 * s} {cy + 20 * s} Q{cx + 36 * s} {cy + 20 * s} {cx + 38 * s} {cy - 3 * s} Q{cx + 30 * s} {cy + 12 * s} {cx + 6 * s} {cy + 20 * s} Z', meatS, 0)
    b += line(f'M{cx - 4 * s} {cy - 22 * s} L{cx - 4 * s} {cy + 20 * s} M{cx - 4 * s} {cy - 4 * s} L{cx - 30 * s} {cy - 4 * s}',
              C['white'], 7 * s)
    if cooked:
        for i in (-24, -6, 12, 28):
            b += line(f'M{cx + (i - 10) * s} {cy + 16 * s} L{cx + (i + 10) * s} {cy - 16 * s}', INK, 4 * s, 0.7)
    else:
        b += ell(cx - 22 * s, cy - 14 * s, 8 * s, 4 * s, C['white'], 0, 0.45)
    return b


def safe_box(w, h, sw, opened=False):
    """the steel safe front, w x h pu, drawn from its top left corner at 0 0"""
    b = rect(0, 0, w, h, C['iron'], sw, 10)
    b += rect(w * 0.08, h * 0.08, w * 0.84, h * 0.84, C['steelShade'], sw * 0.6, 6)
    if opened:
        b += rect(w * 0.08, h * 0.08, w * 0.84, h * 0.84, C['ironShade'], sw * 0.6, 6)
        b += line(f'M{w * 0.1} {h * 0.62} H{w * 0.9}', C['steel'], sw)
    else:
        b += circ(w * 0.32, h * 0.5, min(w, h) * 0.16, C['steel'], sw * 0.8)
        b += line(f'M{w * 0.32} {h * 0.5 - min(w, h) * 0.13} V{h * 0.5 + min(w, h) * 0.13}', INK, sw * 0.8)
        b += rect(w * 0.66, h * 0.4, w * 0.08, h * 0.2, C['steel'], sw * 0.6, 3)
    return b


def padlock(cx, cy, s, sw=5):
    b = p(f'M{cx - 22 * s} {cy} L{cx - 22 * s} {cy - 24 * s} Q{cx - 22 * s} {cy - 48 * s} {cx} {cy - 48 * s} '
          f'Q{cx + 22 * s} {cy - 48 * s} {cx + 22 * s} {cy - 24 * s} L{cx + 22 * s} {cy}', 'none', 0)
    b += line(f'M{cx - 22 * s} {cy} L{cx - 22 * s} {cy - 24 * s} Q{cx - 22 * s} {cy - 48 * s} {cx} {cy - 48 * s} '
              f'Q{cx + 22 * s} {cy - 48 * s} {cx + 22 * s} {cy - 24 * s} L{cx + 22 * s} {cy}', INK, 14 * s)
    b += line(f'M{cx - 22 * s} {cy} L{cx - 22 * s} {cy - 24 * s} Q{cx - 22 * s} {cy - 48 * s} {cx} {cy - 48 * s} '
              f'Q{cx + 22 * s} {cy - 48 * s} {cx + 22 * s} {cy - 24 * s} L{cx + 22 * s} {cy}', C['steel'], 8 * s)
    b += rect(cx - 34 * s, cy - 4 * s, 68 * s, 56 * s, C['brass'], sw, 8 * s)
    b += p(f'M{cx + 10 * s} {cy + 52 * s} L{cx + 34 * s} {cy + 52 * s} L{cx + 34 * s} {cy - 4 * s} L{cx + 22 * s} {cy - 4 * s} Z',
           C['brassShade'], 0)
    b += circ(cx, cy + 18 * s, 7 * s, INK, 0) + rect(cx - 3 * s, cy + 18 * s, 6 * s, 18 * s, INK, 0)
    return b


def chain(x0, y0, x1, y1, s, n=8):
    b = ''
    for i in range(n + 1):
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + math.sin(t * math.pi) * 14 * s
        if i % 2:
            b += ell(x, y, 12 * s, 7 * s, 'none', 0) + f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{12 * s:.1f}" ry="{7 * s:.1f}" fill="none" stroke="{INK}" stroke-width="{9 * s:.1f}"/>\n'
            b += f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{12 * s:.1f}" ry="{7 * s:.1f}" fill="none" stroke="{C["steel"]}" stroke-width="{4 * s:.1f}"/>\n'
        else:
            b += f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{5 * s:.1f}" ry="{9 * s:.1f}" fill="none" stroke="{INK}" stroke-width="{9 * s:.1f}"/>\n'
            b += f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{5 * s:.1f}" ry="{9 * s:.1f}" fill="none" stroke="{C["steelShade"]}" stroke-width="{4 * s:.1f}"/>\n'
    return b


def grill_body(cx, top, s, sw):
    """the kettle grill: its bowl (top edge at `top`), three legs and the wheel; returns svg"""
    b = shadow(cx + 10 * s, top + 250 * s, 120 * s, 14 * s)
    for dx in (-80, 0, 80):
        b += line(f'M{cx + dx * 0.6 * s} {top + 80 * s} L{cx + dx * s} {top + 246 * s}', INK, 14 * s)
        b += line(f'M{cx + dx * 0.6 * s} {top + 80 * s} L{cx + dx * s} {top + 246 * s}', C['iron'], 8 * s)
    b += line(f'M{cx - 64 * s} {top + 190 * s} L{cx + 64 * s} {top + 190 * s}', C['iron'], 6 * s)
    b += p(f'M{cx - 150 * s} {top} Q{cx - 150 * s} {top + 120 * s} {cx} {top + 120 * s} Q{cx + 150 * s} {top + 120 * s} {cx + 150 * s} {top} Z',
           C['red'], sw)
    b += p(f'M{cx + 40 * s} {top + 112 * s} Q{cx + 140 * s} {top + 90 * s} {cx + 150 * s} {top} L{cx + 120 * s} {top} Q{cx + 110 * s} {top + 80 * s} {cx + 40 * s} {top + 112 * s} Z',
           C['redS'], 0)
    b += ell(cx - 80 * s, top + 40 * s, 24 * s, 12 * s, C['white'], 0, 0.4)
    b += ell(cx, top, 150 * s, 20 * s, C['ironShade'], sw)
    return b


def grate(cx, top, s, sw):
    b = ''
    for i in range(-5, 6):
        w = 150 * s * math.sqrt(max(0, 1 - (i / 6.2) ** 2))
        b += line(f'M{cx + i * 24 * s} {top - 16 * s * math.sqrt(max(0, 1 - (i / 6.2) ** 2))} L{cx + i * 24 * s} {top + 16 * s * math.sqrt(max(0, 1 - (i / 6.2) ** 2))}', C['steel'], 3 * s)
    b += f'  <ellipse cx="{cx}" cy="{top}" rx="{140 * s:.1f}" ry="{17 * s:.1f}" fill="none" stroke="{C["steel"]}" stroke-width="{5 * s:.1f}"/>\n'
    return b


def coal_heap(cx, cy, s, sw):
    b = ''
    import random
    rnd = random.Random(5)
    for i in range(16):
        x = cx + rnd.uniform(-110, 110) * s
        y = cy + rnd.uniform(-10, 10) * s - (1 - abs(x - cx) / (120 * s)) * 14 * s
        b += p(f'M{x - 18 * s} {y} L{x - 8 * s} {y - 14 * s} L{x + 12 * s} {y - 12 * s} L{x + 18 * s} {y + 2 * s} L{x + 4 * s} {y + 12 * s} L{x - 12 * s} {y + 10 * s} Z',
               C['iron'] if i % 3 else C['ironShade'], sw * 0.6)
    return b


def flames(cx, cy, s, sw):
    b = ''
    for dx, h in ((-80, 44), (-40, 62), (0, 72), (40, 58), (80, 40)):
        x = cx + dx * s
        b += p(f'M{x - 24 * s} {cy} Q{x - 30 * s} {cy - h * 0.5 * s} {x} {cy - h * s} Q{x + 30 * s} {cy - h * 0.5 * s} {x + 24 * s} {cy} Z',
               C['orange'], sw * 0.7)
        b += p(f'M{x - 12 * s} {cy} Q{x - 14 * s} {cy - h * 0.3 * s} {x} {cy - h * 0.6 * s} Q{x + 14 * s} {cy - h * 0.3 * s} {x + 12 * s} {cy} Z',
               C['yellow'], 0)
    return b


def smoke(w, h):
    b = ''
    for i, (x, y, r) in enumerate(((w * 0.45, h * 0.85, 34), (w * 0.55, h * 0.62, 42), (w * 0.42, h * 0.38, 48), (w * 0.58, h * 0.16, 40))):
        b += circ(x, y, r, C['cloudShade'], 0, 0.75 - i * 0.12)
    return b


def disk_art(cx, cy, r, sw, slots=True):
    """the turntable disk: a steel platter with two round slots across"""
    b = circ(cx, cy, r, C['steel'], sw)
    b += f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.82:.1f}" fill="none" stroke="{C["steelShade"]}" stroke-width="{max(2, r * 0.04):.1f}"/>\n'
    b += p(f'M{cx - r * 0.7} {cy - r * 0.4} A{r * 0.8} {r * 0.8} 0 0 1 {cx + r * 0.2} {cy - r * 0.76}', 'none', 0)
    b += line(f'M{cx - r * 0.66} {cy - r * 0.36} A{r * 0.76} {r * 0.76} 0 0 1 {cx + r * 0.1} {cy - r * 0.74}', C['white'], max(3, r * 0.06), 0.5)
    if slots:
        for dy in (-0.7, 0.7):
            b += circ(cx, cy + dy * r, r * 0.26, C['ironShade'], sw * 0.8)
    b += circ(cx, cy, r * 0.14, C['brass'], sw * 0.8)
    return b


PIN_COLORS = [C['red'], C['orange'], C['yellow'], C['green'], C['blue'], C['purple']]
PIN_SHADES = [C['redS'], C['orangeS'], C['yellowS'], C['greenS'], C['blueS'], C['purpleS']]


def pin_art(cx, cy, r, i, sw):
    b = shadow(cx + r * 0.15, cy + r * 0.2, r, r * 0.9)
    b += circ(cx, cy, r, PIN_COLORS[i], sw)
    b += p(f'M{cx + r * 0.7} {cy - r * 0.7} A{r} {r} 0 0 1 {cx - r * 0.7} {cy + r * 0.7} A{r * 0.8} {r * 0.8} 0 0 0 {cx + r * 0.7} {cy - r * 0.7} Z',
           PIN_SHADES[i], 0)
    b += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="{sw}"/>\n'
    b += circ(cx, cy, r * 0.42, C['white'], 0, 0.35)
    b += ell(cx - r * 0.38, cy - r * 0.42, r * 0.22, r * 0.14, C['white'], 0, 0.55)
    return b


# ------------------------------------------------------------------ items
def items():
    b = rim('M30 78 L70 38 M64 30 A20 20 0 1 1 64 31', 14)
    b += line('M30 86 L72 44', INK, 16) + line('M30 86 L72 44', C['brass'], 10)
    b += line('M36 80 L28 72 M44 72 L36 64', INK, 10) + line('M36 80 L28 72 M44 72 L36 64', C['brass'], 5)
    b += circ(82, 34, 22, C['brass'], 5) + circ(82, 34, 8, C['white'], 4)
    b += ell(74, 26, 6, 4, C['white'], 0, 0.5)
    b += rect(86, 52, 22, 16, C['red'], 4, 4)
    svg('Key10', 120, 120, b, comment='a small brass key with a red tag: opens the safe')

    for cooked, name, note in ((False, 'Steak110', 'a raw T-bone steak'), (True, 'Steak210', 'the grilled steak')):
        b = rim('M14 62 Q10 26 56 28 Q104 24 108 58 Q112 96 62 96 Q16 100 14 62 Z', 14)
        b += steak(60, 62, 1.05, cooked, 5)
        if cooked:
            b += line('M40 22 Q34 12 42 4 M62 20 Q56 10 64 2', C['cloudShade'], 5, 0.8)
        svg(name, 120, 120, b, comment=note)

    b = rim('M22 104 L18 40 Q30 28 60 30 Q90 28 102 40 L98 104 Z', 14)
    b += p('M22 104 L18 40 Q30 28 60 30 Q90 28 102 40 L98 104 Z', C['sandShade'], 5)
    b += p('M60 30 Q90 28 102 40 L98 104 L74 104 Q80 60 60 30 Z', C['woodLight'], 0, 0.6)
    b += p('M22 104 L18 40 Q30 28 60 30 Q90 28 102 40 L98 104 Z', 'none', 5)
    for (x, y) in ((40, 30), (56, 22), (72, 28), (48, 16), (64, 14)):
        b += p(f'M{x - 10} {y + 4} L{x - 4} {y - 6} L{x + 8} {y - 5} L{x + 10} {y + 4} L{x} {y + 9} Z', C['iron'], 3)
    b += rect(36, 56, 48, 28, C['orange'], 4, 4)
    b += p('M50 78 Q44 66 54 58 Q56 68 62 66 Q66 60 64 56 Q76 66 68 78 Z', C['yellow'], 2)
    svg('Coal10', 120, 120, b, comment='a paper sack of charcoal with a flame on its label')

    b = rim('M36 104 L36 44 L84 44 L84 104 Z', 14)
    b += rect(36, 44, 48, 60, C['brass'], 5, 8)
    b += p('M66 44 L84 44 L84 104 L66 104 Z', C['brassShade'], 0, 0.8)
    b += rect(36, 44, 48, 60, 'none', 5, 8)
    b += rect(42, 30, 36, 18, C['steel'], 4, 3) + circ(70, 40, 7, C['ironShade'], 3)
    b += p('M52 28 Q46 14 56 4 Q60 16 66 14 Q70 22 64 28 Z', C['orange'], 3)
    b += ell(46, 58, 4, 14, C['white'], 0, 0.5)
    b += line('M44 74 H76 M44 86 H76', C['brassShade'], 3)
    svg('Lighter10', 120, 120, b, comment='a golden lighter with a little flame')

    b = rim('M60 10 A50 50 0 1 1 59.9 10', 14)
    b += disk_art(60, 60, 50, 5)
    svg('Disk10', 120, 120, b, comment='the lock turntable: a steel platter with two round slots')

    # the map piece: the mansion's corner of the island, a purple roof by a blue pool
    b = p('M14 24 L62 12 L116 22 L122 70 L112 118 L58 124 L10 112 L18 66 Z', '#FFF1CF', 5)
    b += p('M14 24 L62 12 L116 22 L122 70 L112 118 L58 124 L10 112 L18 66 Z', C['sand'], 0, 0.5)
    b += p('M40 58 L64 40 L88 58 Z', ROOF, 3) + rect(46, 58, 36, 24, WALL, 3)
    b += rect(58, 66, 10, 16, C['iron'], 2)
    b += rect(34, 90, 60, 18, C['waterLight'], 3, 6)
    b += line('M24 36 Q40 30 50 40', C['leafShade'], 4)
    b += p('M98 84 l6 8 l6 -8 l-6 -8 Z', C['red'], 2)
    b += line('M96 100 l12 12 M108 100 l-12 12', C['red'], 4)
    svg('MapPiece', 130, 130, b, comment='the map piece: the mansion with its pool, and a red cross')


# ------------------------------------------------------------------ MansionView
def mansion():
    V = 'MansionView/'
    b = rect(0, 0, 1700, 1100, 'url(#mansionSky)', 0)
    b += ell(300, 120, 90, 26, C['cloud'], 0) + ell(1350, 170, 120, 30, C['cloud'], 0)
    # far hills and hedge
    b += p('M0 560 Q300 470 600 540 Q950 460 1300 530 Q1550 480 1700 520 L1700 700 L0 700 Z', C['leafShade'], 0, 0.55)
    b += palm(1120, 620, 380) + palm(1540, 640, 420) + palm(90, 600, 360)
    # the house: cream walls, purple roof, columns
    hx0, hx1 = 0, bx(1.9)
    b += rect(hx0 - 10, by(2.7), hx1 - hx0 + 10, by(-1.0) - by(2.7), WALL, 3)
    b += rect(hx1 - 60, by(2.7), 60, by(-1.0) - by(2.7), WALLS, 0)
    b += p(f'M{hx0 - 20} {by(2.7)} L{hx0 + 60} {by(3.9)} L{hx1 - 40} {by(3.9)} L{hx1 + 40} {by(2.7)} Z', ROOF, 3)
    b += p(f'M{hx1 - 140} {by(3.9)} L{hx1 - 40} {by(3.9)} L{hx1 + 40} {by(2.7)} L{hx1 - 60} {by(2.7)} Z', ROOFS, 0)
    b += rect(hx0 - 20, by(2.75), hx1 - hx0 + 60, 16, C['white'], 3)
    # windows up high
    for wx in (-7.4, -6.0, -2.6, 0.6):
        b += rect(bx(wx), by(2.3), 90, 110, C['skyHorizon'], 3, 6)
        b += line(f'M{bx(wx) + 45} {by(2.3)} V{by(2.3) + 110} M{bx(wx)} {by(2.3) + 55} H{bx(wx) + 90}', C['white'], 6)
    # the exit gate: tall iron door in a stone frame, warm edge (it leads to the leopard)
    ex = L.MANSION['exit'][0]
    b += rect(bx(ex - 1.0), by(1.6), 200, by(-1.0) - by(1.6), C['stone'], 3, 4)
    b += rect(bx(ex - 0.8), by(1.4), 160, by(-1.0) - by(1.4), C['iron'], 3, 2)
    b += rect(bx(ex - 0.8) + 80, by(1.4), 80, by(-1.0) - by(1.4), C['ironShade'], 0)
    b += line(f'M{bx(ex)} {by(1.4)} V{by(-1.0)}', INK, 3)
    for yy in (1.0, 0.2, -0.6):
        b += line(f'M{bx(ex - 0.8)} {by(yy)} H{bx(ex + 0.8)}', C['steelShade'], 4)
    b += rect(bx(ex + 0.95), by(0.6), 26, 36, C['ironShade'], 2, 4)
    for i in range(3):
        b += circ(bx(ex + 0.95) + 13, by(0.6) + 8 + i * 10, 3, C['yellow'], 0, 0.8)
    b += line(f'M{bx(ex - 1.0)} {by(-1.0)} V{by(1.6)} H{bx(ex + 1.0)} V{by(-1.0)}', WARM, 8, 0.5)
    # the glass door to the living room
    gx = L.MANSION['livingDoor'][0]
    b += rect(bx(gx - 0.85), by(1.35), 170, by(-1.0) - by(1.35), C['white'], 3, 4)
    b += f'  <rect x="{bx(gx - 0.75)}" y="{by(1.25)}" width="150" height="{by(-1.0) - by(1.25)}" fill="{C["skyHorizon"]}" stroke="{INK}" stroke-width="3"/>\n'
    b += rect(bx(gx - 0.75), by(1.25), 150, by(-1.0) - by(1.25), C['purple'], 0, op=0.25)
    b += line(f'M{bx(gx)} {by(1.25)} V{by(-1.0)}', C['white'], 6)
    b += line(f'M{bx(gx - 0.6)} {by(1.1)} L{bx(gx - 0.2)} {by(0.5)} M{bx(gx + 0.15)} {by(1.1)} L{bx(gx + 0.55)} {by(0.5)}', C['white'], 4, 0.6)
    b += line(f'M{bx(gx - 0.85)} {by(-1.0)} V{by(1.35)} H{bx(gx + 0.85)} V{by(-1.0)}', WARM, 8, 0.5)
    # the bench under the wall (its pillow is an object)
    bnx, bny = L.MANSION['bench']
    b += shadow(bx(bnx), by(bny - 0.42), 130, 12)
    b += rect(bx(bnx - 1.2), by(bny + 0.1), 240, 28, C['woodLight'], 3, 6)
    b += rect(bx(bnx - 1.2), by(bny + 0.75), 240, 22, C['woodLight'], 3, 6)
    b += line(f'M{bx(bnx - 1.0)} {by(bny - 0.18)} V{by(bny - 0.42)} M{bx(bnx + 1.0)} {by(bny - 0.18)} V{by(bny - 0.42)}', C['woodDark'], 10)
    b += rect(bx(bnx - 1.1), by(bny + 0.32), 220, 26, C['purple'], 3, 10)
    b += line(f'M{bx(bnx - 1.22)} {by(bny - 0.48)} V{by(bny + 0.82)} H{bx(bnx + 1.22)} V{by(bny - 0.48)}', WARM, 8, 0.45)
    # terrace floor
    b += rect(0, by(-1.0), 1700, 1100 - by(-1.0), TILE, 0)
    for i in range(-12, 30):
        x = i * 80
        b += line(f'M{x} {by(-1.0)} L{x + (x - 850) * 0.9} 1100', TILES, 2, 0.7)
    for y in (-1.3, -1.7, -2.2, -2.9, -3.8, -4.9):
        b += line(f'M0 {by(y)} H1700', TILES, 2, 0.7)
    b += line(f'M0 {by(-1.0)} H1700', INK, 3, 0.5)
    # the grill corner: a stone kitchen block on the right with the cabinet on top
    kx, ky = L.MANSION['kitchen']
    b += shadow(bx(kx + 0.1), by(ky - 0.62), 90, 12)
    b += rect(bx(kx - 0.75), by(ky + 0.55), 150, 115, C['stone'], 3, 6)
    b += rect(bx(kx - 0.8), by(ky + 0.62), 160, 12, C['stoneShade'], 3, 3)
    b += g(safe_box(100, 80, 3), f'translate({bx(kx - 0.5)} {by(ky + 0.45)})')
    cx_, cy_ = L.MANSION['cabinet']
    b += rect(bx(cx_ - 0.55), by(cy_ + 0.55), 110, 110, C['wood'], 3, 6)
    b += rect(bx(cx_ - 0.45), by(cy_ + 0.45), 90, 90, C['woodLight'], 3, 4)
    b += circ(bx(cx_), by(cy_), 26, C['steel'], 3)
    for a in range(6):
        r_ = math.radians(90 - 60 * a)
        b += circ(bx(cx_) + math.cos(r_) * 18, by(cy_) - math.sin(r_) * 18, 5, PIN_COLORS[a], 1.5)
    gx_, gy_ = L.MANSION['grill']
    b += grill_body(bx(gx_), by(gy_ + 0.25), 0.42, 3)
    b += grate(bx(gx_), by(gy_ + 0.25), 0.42, 3)
    b += line(f'M{bx(gx_ - 0.35)} {by(-1.1)} V{by(1.35)} H{bx(kx + 0.75)} V{by(-1.1)}', WARM, 8, 0.45)
    # the pool: a tiled basin (dry floor with its mosaic), the water is an object over it
    x0, x1, yt, yb = L.POOL
    b += poly([(bx(x0), by(yt)), (bx(x1), by(yt)), (bx(x1 + 0.35), by(yb)), (bx(x0 - 0.35), by(yb))], C['white'], 3)
    b += poly([(bx(x0 + 0.12), by(yt - 0.1)), (bx(x1 - 0.12), by(yt - 0.1)), (bx(x1 + 0.2), by(yb + 0.05)), (bx(x0 - 0.2), by(yb + 0.05))], C['cloudShade'], 3)
    for i in range(1, 12):
        t = i / 12
        b += line(f'M{bx(x0 + 0.12) + t * (bx(x1 - 0.12) - bx(x0 + 0.12))} {by(yt - 0.45)} L{bx(x0 - 0.2) + t * (bx(x1 + 0.2) - bx(x0 - 0.2))} {by(yb + 0.05)}', C['skyHorizon'], 2)
    for yy in (yt - 0.75, yt - 1.05):
        b += line(f'M{bx(x0 + 0.02)} {by(yy)} H{bx(x1 - 0.02)}', C['skyHorizon'], 2)
    b += ell(bx(x1 - 0.9), by(yb + 0.2), 60, 8, C['waterLight'], 0, 0.8)
    b += poly([(bx(x0 + 0.12), by(yt - 0.1)), (bx(x1 - 0.12), by(yt - 0.1)), (bx(x1 - 0.05), by(yt - 0.45)), (bx(x0 + 0.05), by(yt - 0.45))], C['blue'], 2)
    for i in range(1, 24):
        x = bx(x0 + 0.12) + i * (bx(x1 - 0.12) - bx(x0 + 0.12)) / 24
        b += line(f'M{x} {by(yt - 0.1)} V{by(yt - 0.45)}', C['blueS'], 1.5, 0.6)
    # the mosaic the door lights copy, tiny, on the pool's floor
    mx, my = (x0 + x1) / 2, (yt + yb) / 2 - 0.25
    for i, (px_, py_) in enumerate(L.HEX_PINS):
        lit = i in L.LIT
        b += ell(bx(mx + px_ * 0.28), by(my + py_ * 0.12), 9, 5, C['yellow'] if lit else C['white'], 1, 0.9)
    # the hatch of the pipe shaft in the deck, with a warm edge
    hx, hy = L.MANSION['hatch']
    b += poly([(bx(hx - 0.55), by(hy + 0.25)), (bx(hx + 0.55), by(hy + 0.25)), (bx(hx + 0.62), by(hy - 0.3)), (bx(hx - 0.62), by(hy - 0.3))], C['steelShade'], 3)
    b += poly([(bx(hx - 0.45), by(hy + 0.18)), (bx(hx + 0.45), by(hy + 0.18)), (bx(hx + 0.5), by(hy - 0.22)), (bx(hx - 0.5), by(hy - 0.22))], C['steel'], 2)
    b += line(f'M{bx(hx - 0.3)} {by(hy)} H{bx(hx + 0.3)}', C['steelShade'], 3)
    b += p(f'M{bx(hx - 0.68)} {by(hy + 0.3)} L{bx(hx + 0.68)} {by(hy + 0.3)} L{bx(hx + 0.76)} {by(hy - 0.36)} L{bx(hx - 0.76)} {by(hy - 0.36)} Z', 'none', 0)
    b += line(f'M{bx(hx - 0.68)} {by(hy + 0.3)} L{bx(hx + 0.68)} {by(hy + 0.3)} L{bx(hx + 0.76)} {by(hy - 0.36)} L{bx(hx - 0.76)} {by(hy - 0.36)} Z', WARM, 8, 0.5)
    # a deck chair and a parasol for life
    b += p(f'M{bx(5.6)} {by(-1.6)} L{bx(7.4)} {by(-1.2)} L{bx(7.6)} {by(-1.5)} L{bx(5.8)} {by(-1.9)} Z', C['white'], 3)
    b += line(f'M{bx(6.2)} {by(-1.8)} V{by(-2.1)} M{bx(7.3)} {by(-1.5)} V{by(-1.9)}', C['steelShade'], 5)
    svg(V + 'Background', 1700, 1100, b, SKY, 'the terrace: the house with the exit gate and the living-room door, the bench, the grill corner, the pool, the shaft hatch')

    # the water (a layer over the pool's basin) and the deck in front of the pool, which hides it as it sinks
    w = int((x1 - x0 + 0.5) * 100)
    hh = int((yt - yb) * 100)
    wb = poly([(25, 10), (w - 25, 10), (w - 5, hh - 5), (5, hh - 5)], 'url(#mansionWater)', 3)
    for i in range(5):
        yy = 30 + i * (hh - 50) / 5
        b2 = f'M{60 + i * 37} {yy} q20 -8 40 0 q20 8 40 0'
        wb += line(b2, C['foam'], 3, 0.7)
    wb += line(f'M40 14 H{w - 40}', C['white'], 4, 0.5)
    svg(V + 'Water', w, hh, wb, WATER.replace('mansionWater', 'mansionWater'), 'the pool water; sinks behind the deck in front as it drains')
    # deck strip in front of the pool (covers y < POOL_FRONT)
    fh = int((L.POOL_FRONT + 5.5) * 100)
    fb = rect(0, 0, 1700, fh, TILE, 0)
    fb += poly([(bx(x0 - 0.5), -2), (bx(x1 + 0.5), -2), (bx(x1 + 0.6), 24), (bx(x0 - 0.6), 24)], C['white'], 3)
    for i in range(-12, 30):
        x = i * 80
        fb += line(f'M{x + (x - 850) * 0.25} 24 L{x + (x - 850) * 0.9} {fh}', TILES, 2, 0.7)
    for y in (-3.8, -4.9):
        fb += line(f'M0 {by(y) - by(L.POOL_FRONT)} H1700', TILES, 2, 0.7)
    fb += line('M0 0 H1700', INK, 3, 0.4)
    svg(V + 'PoolFront', 1700, fh, fb, comment='the deck in front of the pool, over the water layer')

    # the leopard, small
    svg(V + 'LeoPose1', 260, 120, sc(leopard_lying(0.5) + leopard_face(400, 90, 0.5, False), 0.5, 260, 120), comment='the leopard guarding the gate')
    svg(V + 'LeoPose2', 260, 120, sc(leopard_eating(0.5) + steak(230, 214, 0.8, True, 8), 0.5, 260, 120), comment='the fed leopard eating beside the gate')
    # the open gate
    ob = rect(0, 0, 160, 240, C['leafDark'], 3)
    ob += rect(0, 150, 160, 90, C['sandShade'], 0) + line('M0 150 H160', INK, 2, 0.5)
    ob += p('M10 0 Q60 80 20 150 L0 150 L0 0 Z', C['leafShade'], 0)
    ob += p('M160 0 L140 0 L130 240 L160 240 Z', C['iron'], 3)
    svg(V + 'ExitOpened', 160, 240, ob, comment='the gate open on the road out')
    # the pillow on the bench, small
    svg(V + 'Pillow', 110, 60, p('M8 30 Q4 6 30 8 L82 6 Q106 6 102 30 Q106 54 80 54 L30 54 Q4 56 8 30 Z', C['pink'], 3) +
        line('M30 20 Q55 30 80 18', C['pinkS'], 2), comment='the pillow on the bench')
    # the grill corner's story pictures, small
    k = 0.42
    svg(V + 'OpenedSafe', 100, 80, safe_box(100, 80, 3, True), comment='the safe open')
    svg(V + 'Meat', 60, 40, steak(30, 20, 0.45, False, 2), comment='the raw steak in the safe')
    svg(V + 'Chain', 100, 40, chain(6, 14, 94, 14, 0.45), comment='the chain across the safe')
    svg(V + 'SafeLock', 40, 50, padlock(20, 24, 0.45, 2), comment='the padlock on the chain')
    ocb = rect(0, 0, 90, 90, C['woodDark'], 3, 4) + rect(6, 50, 78, 6, C['wood'], 2)
    ocb += p('M0 0 L-22 10 L-22 100 L0 90 Z'.replace('-22', '-0'), C['woodLight'], 3)
    svg(V + 'OpenedCabinet', 90, 90, ocb, comment='the cabinet open')
    svg(V + 'Coal', 40, 40, g(items_coal_small(), 'translate(20 20) scale(0.3) translate(-60 -60)'), comment='the charcoal sack in the cabinet')
    svg(V + 'Disk', 44, 44, disk_art(22, 22, 18, 2), comment='the turntable in the cabinet lock')
    svg(V + 'CoalUsed', 130, 30, coal_heap(65, 18, k, 4), comment='coal in the grill')
    svg(V + 'Fire', 130, 60, flames(65, 58, k, 4), comment='the grill alight')
    svg(V + 'CookedSteak', 60, 40, steak(30, 20, 0.45, True, 2), comment='the steak on the grill')
    svg(V + 'Latch', 60, 60, line('M30 30 L30 6', INK, 12) + line('M30 30 L30 6', C['brass'], 6) + circ(30, 30, 9, C['brass'], 3),
        comment='the shaft hatch latch (turns about its centre)')
    osb = poly([(10, 40), (120, 40), (128, 70), (2, 70)], C['ironShade'], 3)
    osb += poly([(12, 40), (118, 40), (110, 4), (20, 4)], C['steel'], 3)
    osb += line('M30 58 H100', C['steelShade'], 4)
    svg(V + 'OpenedShaft', 130, 74, osb, comment='the shaft hatch open')


def items_coal_small():
    b = p('M22 104 L18 40 Q30 28 60 30 Q90 28 102 40 L98 104 Z', C['sandShade'], 8)
    b += rect(36, 56, 48, 28, C['orange'], 6, 4)
    return b


# ------------------------------------------------------------------ RapperView (the living room)
def rapper_view():
    V = 'RapperView/'
    b = rect(0, 0, 1700, 1100, '#E7DDF1', 0)
    b += rect(0, 0, 1700, 80, C['white'], 0, op=0.5)
    # the big window onto the pool terrace
    b += rect(bx(1.2), by(3.0), 560, 330, C['white'], 3, 6)
    b += f'  <rect x="{bx(1.3)}" y="{by(2.9)}" width="540" height="310" fill="url(#rapperSky)" stroke="{INK}" stroke-width="3"/>\n'
    # the pool seen through the window: its dry tiled basin; the water is an object over it
    b += rect(bx(1.3), by(0.8), 540, 70, C['cloudShade'], 2)
    for i in range(1, 9):
        b += line(f'M{bx(1.3) + i * 60} {by(0.8)} V{by(0.8) + 70}', C['skyHorizon'], 2)
    b += rect(bx(1.3), by(0.1), 540, 16, C['white'], 2)
    b += rect(bx(1.3), by(0.1) + 16, 540, 24, TILE, 0)
    for j, (px_, py_) in enumerate(L.HEX_PINS):
        b += circ(bx(2.9) + px_ * 11, by(0.45) - py_ * 9, 4, C['yellow'] if j in L.LIT else C['blueS'], 1)
    b += palm(bx(5.6), by(0.4), 180)
    b += line(f'M{bx(4.0)} {by(2.9)} V{by(-0.2)}', C['white'], 8)
    # gold records on the wall
    for i, x in enumerate((-6.2, -4.6, -3.0)):
        b += rect(bx(x), by(2.9), 120, 150, C['woodDark'], 3, 4)
        b += circ(bx(x) + 60, by(2.9) + 70, 44, C['brass'], 3) + circ(bx(x) + 60, by(2.9) + 70, 12, C['red'], 2)
        b += line(f'M{bx(x) + 30} {by(2.9) + 130} H{bx(x) + 90}', C['brass'], 4)
    # floor and carpet
    b += rect(0, by(-1.0), 1700, 1100 - by(-1.0), C['wood'], 0)
    for i in range(0, 1700, 90):
        b += line(f'M{i} {by(-1.0)} L{i + (i - 850) * 0.8} 1100', C['woodDark'], 2, 0.5)
    b += ell(bx(-1.8), by(-2.5), 560, 120, C['purple'], 3)
    b += ell(bx(-1.8), by(-2.5), 480, 90, C['purpleS'], 0, 0.6)
    # the sofa
    b += shadow(bx(-2.3), by(-1.55), 310, 24)
    b += rect(bx(-5.2), by(1.0), 580, 170, C['red'], 3, 40)
    b += rect(bx(-5.4), by(-0.2), 620, 110, C['red'], 3, 30)
    b += rect(bx(-5.4), by(-0.2) + 70, 620, 40, C['redS'], 0, 20)
    b += rect(bx(-5.7), by(0.5), 80, 200, C['red'], 3, 30) + rect(bx(0.6), by(0.5), 80, 200, C['red'], 3, 30)
    # the DJ table with its two decks (the right one lacks its platter)
    dx, dy = L.RAPPER['deck']
    b += shadow(bx(dx), by(dy - 1.45), 200, 16)
    b += rect(bx(dx - 1.9), by(dy + 0.1), 380, 50, C['iron'], 3, 6)
    b += line(f'M{bx(dx - 1.7)} {by(dy - 0.4)} V{by(dy - 1.45)} M{bx(dx + 1.7)} {by(dy - 0.4)} V{by(dy - 1.45)}', C['ironShade'], 12)
    b += rect(bx(dx - 1.8), by(dy + 0.45), 360, 40, C['ironShade'], 3, 6)
    b += ell(bx(dx - 1.0), by(dy + 0.3), 70, 22, C['hairDark'], 3) + ell(bx(dx - 1.0), by(dy + 0.3), 16, 5, C['red'], 0)
    b += ell(bx(dx + 0.5), by(dy + 0.3), 60, 18, C['ironShade'], 3) + circ(bx(dx + 0.5), by(dy + 0.3), 4, C['steel'], 0)
    b += line(f'M{bx(dx - 0.25)} {by(dy + 0.45)} V{by(dy + 0.1)}', C['steel'], 6)
    # the coffee table in front of the sofa
    tx, ty = L.RAPPER['table']
    b += ell(bx(tx), by(ty - 0.1), 150, 36, C['skyHorizon'], 3, 0.8)
    b += line(f'M{bx(tx - 1.1)} {by(ty - 0.2)} V{by(ty - 0.75)} M{bx(tx + 1.1)} {by(ty - 0.2)} V{by(ty - 0.75)}', C['brass'], 8)
    # a standing lamp
    b += line(f'M{bx(-7.4)} {by(-1.6)} V{by(2.0)}', C['brass'], 8)
    b += p(f'M{bx(-7.9)} {by(2.0)} L{bx(-6.9)} {by(2.0)} L{bx(-7.1)} {by(2.7)} L{bx(-7.7)} {by(2.7)} Z', C['yellow'], 3)
    svg(V + 'Background', 1700, 1100, b, lingrad('rapperSky', C['skyTop'], C['skyHorizon']),
        'the living room: the sofa, the gold records, the DJ table, the window on the pool')

    wb = rect(0, 0, 540, 70, C['waterLight'], 2)
    for i in range(4):
        wb += line(f'M{40 + i * 120} {24 + (i % 2) * 24} q20 -8 40 0 q20 8 40 0', C['foam'], 3, 0.8)
    svg(V + 'Water', 540, 70, wb, comment='the pool\'s water seen through the window; fades as the pool drains')
    # the rapper on his sofa: cap, dark glasses, gold chain, hoodie, trainers
    b = shadow(150, 330, 110, 12)
    b += p('M60 330 L70 240 Q80 190 150 186 Q220 190 230 240 L240 330 Z', C['purple'], 4)
    b += p('M160 190 Q220 192 230 240 L240 330 L190 330 Q200 240 160 190 Z', C['purpleS'], 0)
    b += p('M60 330 L70 240 Q80 190 150 186 Q220 190 230 240 L240 330 Z', 'none', 4)
    b += line('M84 250 Q40 280 70 318', INK, 32) + line('M84 250 Q40 280 70 318', C['purple'], 24)
    b += line('M216 250 Q262 262 268 218', INK, 32) + line('M216 250 Q262 262 268 218', C['purple'], 24)
    b += circ(268, 210, 17, SKIN, 4)
    b += p('M110 196 Q150 260 190 196', 'none', 0) + line('M110 196 Q150 262 190 196', C['brass'], 8)
    b += circ(150, 256, 16, C['brass'], 4) + p('M142 250 h16 l-8 14 Z', C['brassShade'], 0)
    b += ell(150, 110, 74, 76, SKIN, 4)
    b += ell(150, 180, 30, 12, SKIN, 0)
    b += p('M70 98 Q72 30 150 28 Q228 30 230 98 Z', C['red'], 4)
    b += p('M150 98 L246 98 Q250 112 236 114 L150 110 Z', C['redS'], 4)
    b += rect(96, 104, 48, 26, C['hairDark'], 4, 8) + rect(156, 104, 48, 26, C['hairDark'], 4, 8)
    b += line('M144 112 H156', INK, 4)
    b += line('M104 110 L118 110', C['white'], 4, 0.6) + line('M164 110 L178 110', C['white'], 4, 0.6)
    b += p('M124 150 Q150 170 176 150', 'none', 0) + line('M124 150 Q150 168 176 150', INK, 4)
    b += ell(96, 150, 12, 7, C['pink'], 0, 0.4) + ell(204, 150, 12, 7, C['pink'], 0, 0.4)
    b += f'  <path d="M76 150 Q70 190 110 196" fill="none" stroke="{INK}" stroke-width="4"/>\n'
    b += circ(76, 150, 16, C['iron'], 4) + circ(224, 150, 16, C['iron'], 4)
    svg(V + 'Rapper', 300, 340, b, comment='the rapper lounging on his sofa (talks when tapped)')


# ------------------------------------------------------------------ BenchView
def bench_view():
    V = 'BenchView/'
    b = rect(0, 0, 1700, 1100, WALL, 0)
    b += rect(0, 0, 1700, 40, WALLS, 0)
    b += rect(bx(-3.0), by(3.3), 600, 230, C['white'], 3, 6)
    b += f'  <rect x="{bx(-2.9)}" y="{by(3.2)}" width="580" height="210" fill="{C["skyHorizon"]}" stroke="{INK}" stroke-width="3"/>\n'
    b += line(f'M{bx(0)} {by(3.2)} V{by(1.1)}', C['white'], 8)
    b += rect(0, by(-2.2), 1700, 1100 - by(-2.2), TILE, 0)
    for y in (-2.7, -3.4, -4.4):
        b += line(f'M0 {by(y)} H1700', TILES, 2, 0.7)
    for i in range(-10, 30):
        b += line(f'M{i * 110} {by(-2.2)} L{i * 110 + (i * 110 - 850) * 0.6} 1100', TILES, 2, 0.7)
    # the bench: back, seat cushion, legs
    b += shadow(850, by(-2.3), 560, 30)
    b += rect(bx(-5.2), by(1.6), 1040, 60, C['woodLight'], 3, 10)
    b += rect(bx(-5.2), by(0.9), 1040, 60, C['woodLight'], 3, 10)
    b += line(f'M{bx(-4.8)} {by(1.7)} V{by(-2.2)} M{bx(4.8)} {by(1.7)} V{by(-2.2)}', C['woodDark'], 22)
    b += rect(bx(-5.4), by(-0.7), 1080, 70, C['wood'], 3, 10)
    b += rect(bx(-5.2), by(-0.1), 1040, 70, C['purple'], 3, 26)
    b += rect(bx(-5.2), by(-0.1) + 44, 1040, 26, C['purpleS'], 0, 14)
    b += line(f'M{bx(-1.8)} {by(-0.1) + 10} V{by(-0.1) + 60} M{bx(1.8)} {by(-0.1) + 10} V{by(-0.1) + 60}', C['purpleS'], 3)
    # a potted plant
    b += rect(bx(5.8), by(-0.6), 130, 160, C['rust'], 3, 10)
    for a in (-60, -20, 20, 60, 100, 140):
        r_ = math.radians(a - 90)
        b += p(f'M{bx(6.45)} {by(-0.6)} Q{bx(6.45) + math.cos(r_) * 80} {by(-0.6) + math.sin(r_) * 160} {bx(6.45) + math.cos(r_) * 160} {by(-0.6) + math.sin(r_) * 200} Q{bx(6.45) + math.cos(r_) * 40} {by(-0.6) + math.sin(r_) * 90} {bx(6.45)} {by(-0.6)} Z', C['leaf'], 2)
    svg(V + 'Background', 1700, 1100, b, comment='the garden bench with its purple seat cushion under the window')
    pb = rim('M20 90 Q6 20 70 20 L230 14 Q300 14 290 90 Q300 166 230 164 L70 162 Q6 166 20 90 Z', 18)
    pb += p('M20 90 Q6 20 70 20 L230 14 Q300 14 290 90 Q300 166 230 164 L70 162 Q6 166 20 90 Z', C['pink'], 5)
    pb += p('M150 160 L230 164 Q300 166 290 90 Q288 140 230 144 Q180 150 150 160 Z', C['pinkS'], 0)
    pb += p('M20 90 Q6 20 70 20 L230 14 Q300 14 290 90 Q300 166 230 164 L70 162 Q6 166 20 90 Z', 'none', 5)
    pb += line('M80 60 Q150 100 220 56 M90 130 Q150 104 214 130', C['pinkS'], 3)
    pb += circ(152, 92, 8, C['pinkS'], 3)
    pb += ell(80, 44, 30, 10, C['white'], 0, 0.45)
    svg(V + 'Pillow', 310, 180, pb, comment='the big pillow; slides off to the right')


# ------------------------------------------------------------------ GrillView
def grill_view():
    V = 'GrillView/'
    b = rect(0, 0, 1700, 1100, 'url(#grillSky)', 0)
    b += p('M0 520 Q400 440 800 500 Q1200 430 1700 490 L1700 760 L0 760 Z', C['leafShade'], 2)
    b += palm(250, 640, 400) + palm(1560, 640, 380)
    # pergola beams
    b += rect(0, by(3.5), 1700, 40, C['wood'], 3)
    for x in range(60, 1700, 260):
        b += rect(x, by(3.6), 30, 60, C['woodDark'], 3)
    b += rect(0, by(-1.6), 1700, 1100 - by(-1.6), TILE, 0)
    for y in (-2.0, -2.6, -3.5, -4.7):
        b += line(f'M0 {by(y)} H1700', TILES, 2, 0.7)
    for i in range(-10, 30):
        b += line(f'M{i * 120} {by(-1.6)} L{i * 120 + (i * 120 - 850) * 0.8} 1100', TILES, 2, 0.7)
    b += line(f'M0 {by(-1.6)} H1700', INK, 3, 0.5)
    # the stone kitchen block on the right: the safe built into it, the cabinet on top
    sx, sy = L.GRILL['safe']
    b += shadow(bx(sx + 0.2), by(-2.9), 230, 20)
    b += rect(bx(sx - 2.0), by(sy + 1.35), 400, 260, C['stone'], 3, 10)
    b += rect(bx(sx - 2.0) + 300, by(sy + 1.35), 100, 260, C['stoneShade'], 0, 10)
    b += rect(bx(sx - 2.0), by(sy + 1.35), 400, 260, 'none', 3, 10)
    b += rect(bx(sx - 2.1), by(sy + 1.45), 420, 24, C['stoneDark'], 3, 6)
    b += g(safe_box(260, 200, 4), f'translate({bx(sx - 1.3)} {by(sy + 1.0)})')
    cx_, cy_ = L.GRILL['cabinet']
    b += shadow(bx(cx_), by(cy_ - 1.15), 150, 10)
    b += rect(bx(cx_ - 1.4), by(cy_ + 1.2), 280, 240, C['wood'], 4, 10)
    b += rect(bx(cx_ - 1.25), by(cy_ + 1.05), 250, 210, C['woodLight'], 3, 6)
    b += line(f'M{bx(cx_ - 1.25)} {by(cy_ + 1.05) + 100} H{bx(cx_ + 1.25)}', C['wood'], 3, 0.6)
    # the tube lock on the cabinet door: six coloured places round an empty socket
    lx, ly = L.GRILL['lock']
    b += circ(bx(lx), by(ly), 62, C['steel'], 4)
    b += circ(bx(lx), by(ly), 26, C['ironShade'], 3)
    for a in range(6):
        r_ = math.radians(90 - 60 * a)
        b += circ(bx(lx) + math.cos(r_) * 44, by(ly) - math.sin(r_) * 44, 11, PIN_COLORS[L.SOCKET_COLOR[a]], 2.5)
    b += f'  <circle cx="{bx(lx)}" cy="{by(ly)}" r="70" fill="none" stroke="{WARM}" stroke-width="8" stroke-opacity="0.5"/>\n'
    # the grill
    gx, gy = L.GRILL['grill']
    b += grill_body(bx(gx), by(gy + 0.3), 1.0, 4)
    b += grate(bx(gx), by(gy + 0.3), 1.0, 4)
    # the bowl's warm edge: things go into it
    b += f'  <ellipse cx="{bx(gx)}" cy="{by(gy + 0.3)}" rx="160" ry="28" fill="none" stroke="{WARM}" stroke-width="8" stroke-opacity="0.45"/>\n'
    # a side table with tongs
    b += rect(bx(-6.9), by(-0.2), 200, 24, C['woodLight'], 3, 4)
    b += line(f'M{bx(-6.7)} {by(-0.44)} V{by(-1.9)} M{bx(-5.1)} {by(-0.44)} V{by(-1.9)}', C['woodDark'], 10)
    b += line(f'M{bx(-6.5)} {by(-0.1)} L{bx(-5.5)} {by(0.05)} M{bx(-6.5)} {by(-0.1)} L{bx(-5.5)} {by(-0.1)}', C['steelShade'], 6)
    svg(V + 'Background', 1700, 1100, b, lingrad('grillSky', C['skyTop'], C['skyHorizon']),
        'the grill on the terrace, the stone kitchen block with the safe, the cabinet with its tube lock')

    svg(V + 'CoalUsed', 300, 60, coal_heap(150, 36, 1.0, 4), comment='charcoal heaped in the grill')
    svg(V + 'Fire', 300, 140, flames(150, 136, 1.0, 4), comment='the charcoal alight')
    svg(V + 'RawSteak', 120, 80, steak(60, 40, 1.0, False, 4), comment='the raw steak laid on the grill')
    svg(V + 'Smoke', 160, 260, smoke(160, 260), comment='smoke over the cooking steak')
    # the grilled steak on the grill (the same picture as the item, with its rim: it can be taken)
    svg(V + 'SafeLock', 100, 120, rim('M16 46 L84 46 L84 102 L16 102 Z', 16) + padlock(50, 50, 1.0, 5), comment='the padlock on the safe chain (takes the key)')
    svg(V + 'Chain', 280, 60, chain(10, 24, 270, 24, 1.0, 10), comment='the chain across the safe door')
    ob = safe_box(260, 200, 4, True)
    ob += p('M0 0 L-60 -16 L-60 214 L0 200 Z', C['iron'], 4)
    svg(V + 'OpenedSafe', 260, 200, g(ob, 'translate(0 0)').replace('-60', '0').replace('-16', '0').replace('214', '200'),
        comment='the safe, open and empty but for its shelf')
    # the cabinet open: dark inside, the door swung left; the bag, the bottle and the coal are objects
    db = rect(30, 0, 250, 210, C['woodDark'], 4, 6)
    db += rect(40, 120, 230, 10, C['wood'], 3)
    db += p('M30 0 L0 14 L0 224 L30 210 Z', C['woodLight'], 4)
    svg(V + 'DoorOpened', 280, 224, db, comment='the cabinet open, its door swung aside')
    bb = p('M10 90 L14 30 Q40 18 60 24 Q80 18 90 30 L92 90 Z', C['leafShade'], 4) + line('M30 30 Q50 40 74 28', INK, 3, 0.5)
    svg(V + 'Bag', 100, 100, bb, comment='a sack of garden soil in the cabinet')
    bt = rect(30, 36, 40, 80, C['red'], 4, 10) + rect(40, 8, 20, 30, C['red'], 4, 4) + rect(36, 60, 28, 30, C['cloud'], 3, 3)
    svg(V + 'Bottle', 100, 120, bt, comment='a bottle of barbecue sauce in the cabinet')
    svg(V + 'Disk', 60, 60, disk_art(30, 30, 24, 3), comment='the turntable set in the cabinet lock')


# ------------------------------------------------------------------ TubeLockView
def tube_lock_view():
    V = 'TubeLockView/'
    b = rect(0, 0, 1700, 1100, C['wood'], 0)
    for x in range(0, 1700, 140):
        b += line(f'M{x} 0 V1100', C['woodDark'], 3, 0.4)
    cx, cy = bx(L.TUBE['centre'][0]), by(L.TUBE['centre'][1])
    b += shadow(cx + 20, cy + 30, 330, 320, 0.25)
    b += circ(cx, cy, 320, C['steelShade'], 4)
    b += circ(cx, cy, 300, C['steel'], 4)
    b += p(f'M{cx - 220} {cy - 200} A300 300 0 0 1 {cx + 120} {cy - 276}', 'none', 0)
    b += line(f'M{cx - 210} {cy - 190} A290 290 0 0 1 {cx + 110} {cy - 268}', C['white'], 10, 0.45)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        b += circ(cx + math.cos(a) * 282, cy + math.sin(a) * 282, 8, C['steelShade'], 2)
    R = L.TUBE['placeRadius'] * 100
    for j in range(6):
        a = math.radians(90 - 60 * j)
        px_, py_ = cx + math.cos(a) * R, cy - math.sin(a) * R
        # a broad ring of the colour of the pin that belongs here, plain to see round the pin on it
        b += circ(px_, py_, 66, PIN_COLORS[L.SOCKET_COLOR[j]], 4)
        b += circ(px_, py_, 66, PIN_SHADES[L.SOCKET_COLOR[j]], 0, 0.35)
        b += circ(px_, py_, 58, PIN_COLORS[L.SOCKET_COLOR[j]], 0)
        b += circ(px_, py_, 40, C['ironShade'], 3)
        b += line(f'M{cx + math.cos(a) * 150} {cy - math.sin(a) * 150} L{cx + math.cos(a) * (R - 68)} {cy - math.sin(a) * (R - 68)}', C['ironShade'], 14)
    b += circ(cx, cy, 150, C['ironShade'], 4)
    svg(V + 'Background', 1700, 1100, b,
        comment='the cabinet lock close: six coloured places round a socket, grooves between them')
    eb = circ(140, 140, 130, C['iron'], 4) + circ(140, 140, 24, C['brass'], 3)
    eb += f'  <circle cx="140" cy="140" r="136" fill="none" stroke="{WARM}" stroke-width="10" stroke-opacity="0.55"/>\n'
    eb += line('M60 140 H220 M140 60 V220', C['ironShade'], 6)
    svg(V + 'EmptyDisk', 280, 280, eb, comment='the empty socket, waiting for its turntable')
    r = L.TUBE['diskRadius'] * 100
    s = L.TUBE['slotRadius'] * 100
    tb = circ(150, 150, r, C['steel'], 5)
    tb += f'  <circle cx="150" cy="150" r="{r - 14}" fill="none" stroke="{C["steelShade"]}" stroke-width="4"/>\n'
    tb += line(f'M{150 - r * 0.6} {150 - r * 0.5} A{r * 0.8} {r * 0.8} 0 0 1 {150 + r * 0.1} {150 - r * 0.78}', C['white'], 8, 0.5)
    for dy in (-s, s):
        tb += circ(150, 150 + dy, 44, C['ironShade'], 4)
    tb += circ(150, 150, 22, C['brass'], 4)
    tb += line(f'M{150 - r + 20} 150 H{150 - 40} M{150 + 40} 150 H{150 + r - 20}', C['steelShade'], 5)
    svg(V + 'Turntable', 300, 300, tb, comment='the turntable in its socket: two slots across (turns)')
    for i in range(6):
        pb = f'  <circle cx="50" cy="50" r="44" fill="none" stroke="{WARM}" stroke-width="10" stroke-opacity="0.5"/>\n'
        pb += pin_art(50, 50, 38, i, 5)
        svg(V + f'Pin{i}', 100, 100, pb, comment=f'a {["red", "orange", "yellow", "green", "blue", "purple"][i]} pin')


# ------------------------------------------------------------------ PoolShaftView
def pool_shaft_view():
    V = 'PoolShaftView/'
    b = rect(0, 0, 1700, 1100, TILE, 0)
    for x in range(-40, 1700, 160):
        b += line(f'M{x} 0 V1100', TILES, 3, 0.8)
    for y in range(30, 1100, 160):
        b += line(f'M0 {y} H1700', TILES, 3, 0.8)
    b += rect(0, 0, 1700, 150, C['waterLight'], 0)
    b += line('M0 150 H1700', C['white'], 20)
    b += line('M60 60 q30 -12 60 0 q30 12 60 0 M600 90 q30 -12 60 0 q30 12 60 0 M1200 60 q30 -12 60 0 q30 12 60 0', C['foam'], 4, 0.8)
    cx, cy = bx(L.SHAFT['centre'][0]), by(L.SHAFT['centre'][1])
    b += rect(cx - 260, cy - 220, 520, 440, C['stoneShade'], 4, 12)
    b += rect(cx - 230, cy - 190, 460, 380, C['hairDark'], 3, 6)
    # pipes seen deep in the shaft
    b += line(f'M{cx - 200} {cy + 60} H{cx - 40} Q{cx} {cy + 60} {cx} {cy + 120} V{cy + 160}', C['steelShade'], 40, 0.8)
    b += line(f'M{cx + 200} {cy - 60} H{cx + 80}', C['steelShade'], 40, 0.8)
    b += f'  <rect x="{cx - 270}" y="{cy - 230}" width="540" height="460" rx="14" fill="none" stroke="{WARM}" stroke-width="8" stroke-opacity="0.45"/>\n'
    svg(V + 'Background', 1700, 1100, b, comment='the deck by the pool from above: the square shaft with its pipes below')
    db = rect(10, 10, 460, 380, C['steel'], 5, 8)
    db += rect(10, 10, 460, 380, 'none', 5, 8)
    db += p('M470 10 L470 390 L380 390 L420 10 Z', C['steelShade'], 0, 0.6)
    for y in (90, 200, 310):
        db += line(f'M40 {y} H440', C['steelShade'], 4)
    for (x, y) in ((40, 40), (440, 40), (40, 360), (440, 360)):
        db += circ(x, y, 10, C['steelShade'], 3)
    db += circ(240, 200, 96, C['ironShade'], 4)
    db += line('M240 84 A116 116 0 0 1 352 170', C['yellow'], 12)
    db += p('M340 186 L372 158 L334 150 Z', C['yellow'], 3)
    svg(V + 'ClosedDoor', 480, 400, db, comment='the shaft door, shut (opens once its lock is turned)')
    lb = f'  <circle cx="100" cy="100" r="84" fill="none" stroke="{WARM}" stroke-width="10" stroke-opacity="0.55"/>\n'
    lb += circ(100, 100, 80, C['brass'], 5)
    lb += circ(100, 100, 62, C['brassShade'], 3)
    lb += rect(30, 86, 140, 28, C['iron'], 5, 12)
    lb += circ(100, 100, 16, C['steel'], 4)
    lb += ell(70, 64, 16, 8, C['white'], 0, 0.5)
    lb += p('M100 6 L112 26 L88 26 Z', C['red'], 3)
    svg(V + 'Lock', 200, 200, lb, comment='the round lock with its handle bar; turns clockwise (about its centre)')
    ob = rect(20, 150, 460, 380, C['hairDark'], 4, 6)
    ob += line('M20 270 H200 Q240 270 240 330 V530', C['steel'], 40)
    ob += line('M480 180 H330', C['steel'], 40)
    ob += p('M20 150 L480 150 L430 0 L70 0 Z', C['steel'], 5)
    ob += line('M110 60 H390', C['steelShade'], 4)
    ob += f'  <rect x="14" y="144" width="472" height="392" rx="6" fill="none" stroke="{WARM}" stroke-width="8" stroke-opacity="0.5"/>\n'
    svg(V + 'OpenDoor', 500, 540, ob, comment='the shaft open, its door swung up: the pipes below')


# ------------------------------------------------------------------ PipesView
PIPE_PATH = {0: 'M{a} L{b}'}


def pipe_shape(kind):
    """a pipe piece on a hexagon tile; edges as directions (0 = right, counter-clockwise in 60 degrees)"""
    R = L.PIPE_R * 100
    b = ''
    pts = [(100 + R * math.cos(math.radians(30 + 60 * i)), 100 - R * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
    b += poly(pts, C['stone'], 4)
    b += poly([(100 + (x - 100) * 0.86, 100 + (y - 100) * 0.86) for x, y in pts], C['stoneShade'], 0, 0.35)
    edges = L.PIPE_KINDS[kind]
    d = ''
    er = R * math.sqrt(3) / 2
    for e in edges:
        a = math.radians(60 * e)
        ex, ey = 100 + er * math.cos(a), 100 - er * math.sin(a)
        if len(edges) == 2 and kind != 'straight':
            pass
        d += f'M100 100 L{ex:.1f} {ey:.1f} '
    if kind in ('sharp', 'wide'):
        a0, a1 = [math.radians(60 * e) for e in edges]
        e0 = (100 + er * math.cos(a0), 100 - er * math.sin(a0))
        e1 = (100 + er * math.cos(a1), 100 - er * math.sin(a1))
        cpx = 100 + (er * 0.2 if kind == 'sharp' else 0) * 0
        d = f'M{e0[0]:.1f} {e0[1]:.1f} Q100 100 {e1[0]:.1f} {e1[1]:.1f}'
        if kind == 'sharp':
            mid = (100 + er * 0.45 * (math.cos(a0) + math.cos(a1)), 100 - er * 0.45 * (math.sin(a0) + math.sin(a1)))
            d = f'M{e0[0]:.1f} {e0[1]:.1f} Q{mid[0]:.1f} {mid[1]:.1f} {e1[0]:.1f} {e1[1]:.1f}'
    def butt(d, color, w, op=None):
        o = f' stroke-opacity="{op}"' if op is not None else ''
        return f'  <path d="{d}" fill="none" stroke="{color}" stroke-width="{w}"{o} stroke-linecap="butt" stroke-linejoin="round"/>\n'
    # butt ends: the pipe stops at the tile's edge, where the next piece's pipe meets it
    b += butt(d, INK, 36) + butt(d, C['steel'], 28) + butt(d, C['white'], 6, 0.5)
    for e in edges:
        a = math.radians(60 * e)
        ex, ey = 100 + er * 0.8 * math.cos(a), 100 - er * 0.8 * math.sin(a)
        b += f'  <line x1="{ex - 16 * math.sin(a):.1f}" y1="{ey - 16 * math.cos(a):.1f}" x2="{ex + 16 * math.sin(a):.1f}" y2="{ey + 16 * math.cos(a):.1f}" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>\n'
        b += f'  <line x1="{ex - 16 * math.sin(a):.1f}" y1="{ey - 16 * math.cos(a):.1f}" x2="{ex + 16 * math.sin(a):.1f}" y2="{ey + 16 * math.cos(a):.1f}" stroke="{C["steelShade"]}" stroke-width="8" stroke-linecap="round"/>\n'
    b += circ(100, 100, 10, C['brass'], 3)
    return b


def pipes_view():
    V = 'PipesView/'
    b = rect(0, 0, 1700, 1100, C['hairDark'], 0)
    for y in range(40, 1100, 120):
        b += line(f'M0 {y} H1700', C['ironShade'], 3, 0.6)
    ox, oy = L.PIPES['board']
    b += rect(bx(ox - 3.4), by(oy + 2.7), 700, 540, C['iron'], 4, 20)
    b += rect(bx(ox - 3.3), by(oy + 2.6), 680, 520, C['ironShade'], 3, 16)
    # inlet from the pool on the left, with a water drop sign; drain at the lower right
    ix, iy = L.pipe_cell_xy(-1, 2)
    b += line(f'M0 {by(iy)} H{bx(ix) + 50}', INK, 46) + line(f'M0 {by(iy)} H{bx(ix) + 50}', C['steel'], 36)
    b += line(f'M0 {by(iy) - 8} H{bx(ix) + 40}', C['white'], 6, 0.5)
    b += p(f'M{bx(ix) - 90} {by(iy) - 120} Q{bx(ix) - 130} {by(iy) - 60} {bx(ix) - 90} {by(iy) - 44} Q{bx(ix) - 50} {by(iy) - 60} {bx(ix) - 90} {by(iy) - 120} Z', C['waterLight'], 4)
    b += rect(bx(ix) - 150, by(iy) - 40, 30, 80, C['blue'], 4, 6)
    ox_, oy_ = L.pipe_cell_xy(5, 4)
    b += line(f'M{bx(ox_) - 60} {by(oy_) - 100} L{bx(ox_)} {by(oy_)} V1100', INK, 46)
    b += line(f'M{bx(ox_) - 60} {by(oy_) - 100} L{bx(ox_)} {by(oy_)} V1100', C['steel'], 36)
    b += rect(bx(ox_) - 70, by(oy_) + 120, 140, 40, C['ironShade'], 4, 6)
    for i in range(4):
        b += line(f'M{bx(ox_) - 50 + i * 32} {by(oy_) + 126} V{by(oy_) + 154}', INK, 4)
    # the sockets of the board
    for r_ in range(5):
        for c_ in range(5):
            x, y = L.pipe_cell_xy(c_, r_)
            R = L.PIPE_R * 100 + 4
            pts = [(bx(x) + R * math.cos(math.radians(30 + 60 * i)), by(y) - R * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
            b += poly(pts, C['ironShade'], 3)
    svg(V + 'Background', 1700, 1100, b,
        comment='under the deck: the board of pipe pieces between the pool\'s outlet (left) and the drain (lower right)')
    for kind in L.PIPE_KINDS:
        svg(V + 'Pipe' + kind.capitalize(), 200, 200, pipe_shape(kind), comment=f'a {kind} pipe piece on its hexagon tile (turns about its centre)')


# ------------------------------------------------------------------ DoorLightsView and LightsHintView
def door_lights_view():
    V = 'DoorLightsView/'
    b = rect(0, 0, 1700, 1100, C['iron'], 0)
    for x in range(0, 1700, 200):
        b += line(f'M{x} 0 V1100', C['ironShade'], 4, 0.6)
    cx, cy = bx(L.LIGHTS['centre'][0]), by(L.LIGHTS['centre'][1])
    R = 330
    pts = [(cx + R * math.cos(math.radians(60 * i)), cy - R * math.sin(math.radians(60 * i))) for i in range(6)]
    b += poly(pts, C['steel'], 5)
    b += poly([(cx + (x - cx) * 0.92, cy + (y - cy) * 0.92) for x, y in pts], C['steelShade'], 3)
    for (x, y) in L.HEX_PINS:
        b += circ(cx + x * L.LIGHTS['spacing'] * 100, cy - y * L.LIGHTS['spacing'] * 100, 40, C['ironShade'], 3)
    rx_, ry_ = L.LIGHTS['reset']
    b += rect(bx(rx_) - 80, by(ry_) - 80, 160, 160, C['steelShade'], 4, 16)
    svg(V + 'Background', 1700, 1100, b, comment='the exit door\'s light panel: nineteen sockets in a hexagon, the reset button\'s plate')
    pb = f'  <circle cx="50" cy="50" r="38" fill="none" stroke="{WARM}" stroke-width="10" stroke-opacity="0.5"/>\n'
    pb += circ(50, 50, 34, C['stoneDark'], 5) + circ(50, 50, 22, C['ironShade'], 3) + ell(40, 38, 8, 5, C['white'], 0, 0.35)
    svg(V + 'Pin', 100, 100, pb, comment='a light pin, dark')
    lb = f'  <circle cx="50" cy="50" r="48" fill="url(#lightsGlow)"/>\n' + circ(50, 50, 34, C['yellow'], 5) + circ(50, 50, 20, C['white'], 0, 0.7)
    svg(V + 'PinLit', 100, 100, lb, radgrad('lightsGlow', C['warmLight'], C['warm'], 0), 'the lit light pin (over the dark one)')
    rb = rim('M60 14 A46 46 0 1 1 59.9 14', 14) + circ(60, 60, 46, C['red'], 5) + circ(60, 60, 30, C['redS'], 0)
    rb += p('M46 44 A22 22 0 1 0 74 44', 'none', 0) + line('M44 48 A22 22 0 1 0 76 48', C['white'], 7)
    rb += line('M76 36 V50 H62', C['white'], 7)
    svg(V + 'ResetButton', 120, 120, rb, comment='the reset button: switches every light off')


def lights_hint_view():
    V = 'LightsHintView/'
    b = rect(0, 0, 1700, 1100, C['cloudShade'], 0)
    for x in range(-40, 1700, 110):
        b += line(f'M{x} 0 V1100', C['skyHorizon'], 3)
    for y in range(20, 1100, 110):
        b += line(f'M0 {y} H1700', C['skyHorizon'], 3)
    for (x, y, rx, ry) in ((260, 820, 140, 40), (1400, 300, 110, 30), (1300, 900, 90, 26)):
        b += ell(x, y, rx, ry, C['waterLight'], 0, 0.7)
    cx, cy = bx(L.LIGHTS['centre'][0]), by(0)
    R = 340
    pts = [(cx + R * math.cos(math.radians(60 * i)), cy - R * math.sin(math.radians(60 * i))) for i in range(6)]
    b += poly(pts, C['blue'], 5)
    for i, (x, y) in enumerate(L.HEX_PINS):
        lit = i in L.LIT
        px_, py_ = cx + x * 95, cy - y * 95
        if lit:
            b += circ(px_, py_, 46, C['warm'], 0, 0.5)
        b += circ(px_, py_, 36, C['yellow'] if lit else C['blueS'], 4)
        if lit:
            b += circ(px_, py_, 18, C['white'], 0, 0.7)
    b += line(f'M{cx - 300} {cy + 360} h600', C['blueS'], 6, 0.5)
    svg(V + 'Background', 1700, 1100, b,
        comment='the drained pool\'s floor from above: a mosaic hexagon whose golden tiles show the door lights\' pattern')


# ------------------------------------------------------------------ LeopardView
def leopard_view():
    V = 'LeopardView/'
    b = rect(0, 0, 1700, 1100, WALL, 0)
    b += rect(0, 0, 1700, 60, WALLS, 0)
    dx, dy = L.LEOPARD['door']
    b += rect(bx(dx - 1.8), by(dy + 2.4), 360, by(-1.6) - by(dy + 2.4), C['stone'], 4, 8)
    b += rect(bx(dx - 1.5), by(dy + 2.1), 300, by(-1.6) - by(dy + 2.1), C['iron'], 4, 4)
    b += rect(bx(dx), by(dy + 2.1), 150, by(-1.6) - by(dy + 2.1), C['ironShade'], 0)
    b += line(f'M{bx(dx)} {by(dy + 2.1)} V{by(-1.6)}', INK, 4)
    for yy in (1.8, 0.6, -0.6):
        b += line(f'M{bx(dx - 1.5)} {by(dy + yy)} H{bx(dx + 1.5)}', C['steelShade'], 6)
    for xx in (-1.2, -0.3, 0.3, 1.2):
        for yy in (2.0, 1.2, 0.2, -0.8):
            b += circ(bx(dx + xx), by(dy + yy), 6, C['steelShade'], 2)
    # the light panel beside the door
    px_, py_ = L.LEOPARD['panel']
    b += rect(bx(px_) - 70, by(py_) - 80, 140, 160, C['ironShade'], 4, 12)
    for (x, y) in L.HEX_PINS:
        b += circ(bx(px_) + x * 24, by(py_) - y * 24, 8, C['stoneDark'], 2)
    b += f'  <rect x="{bx(px_) - 78}" y="{by(py_) - 88}" width="156" height="176" rx="14" fill="none" stroke="{WARM}" stroke-width="8" stroke-opacity="0.5"/>\n'
    b += rect(0, by(-1.6), 1700, 1100 - by(-1.6), TILE, 0)
    for y in (-2.1, -2.8, -3.8, -5.0):
        b += line(f'M0 {by(y)} H1700', TILES, 2, 0.7)
    for i in range(-10, 30):
        b += line(f'M{i * 120} {by(-1.6)} L{i * 120 + (i * 120 - 850) * 0.8} 1100', TILES, 2, 0.7)
    b += line(f'M0 {by(-1.6)} H1700', INK, 3, 0.5)
    b += palm(120, 700, 420) + palm(1600, 720, 400)
    svg(V + 'Background', 1700, 1100, b, comment='the exit: the big iron door in its stone frame and the light panel beside it')
    svg(V + 'LeoPose1', 520, 240, rim('M60 200 Q60 120 180 110 Q300 100 370 130 Q420 40 470 90 Q490 160 420 200 Q300 222 60 200 Z', 16) + leopard_lying(1.0),
        comment='the leopard lying across the door, head up')
    svg(V + 'LeoExpression1', 200, 200, leopard_face(100, 100, 1.0, False), comment='its calm watchful face (over the head)')
    svg(V + 'LeoExpression2', 200, 200, leopard_face(100, 100, 1.0, True), comment='its snarl')
    svg(V + 'LeoPose2', 520, 240, leopard_eating(1.0), comment='the leopard lying aside, eating')
    svg(V + 'Steak', 120, 80, steak(60, 40, 1.0, True, 4), comment='the grilled steak between its paws')
    ob = rect(0, 0, 300, 370, C['leafDark'], 4)
    ob += rect(0, 250, 300, 120, C['asphalt'], 0) + line('M0 250 H300', INK, 3, 0.5)
    ob += line('M150 260 L150 370', C['paint'], 8)
    ob += p('M0 0 Q80 120 30 250 L0 250 Z', C['leafShade'], 0)
    ob += p('M300 0 Q240 90 280 250 L300 250 Z', C['leaf'], 0)
    ob += rect(250, 0, 50, 370, C['iron'], 4)
    ob += f'  <rect x="4" y="4" width="292" height="362" fill="none" stroke="{WARM}" stroke-width="8" stroke-opacity="0.5"/>\n'
    svg(V + 'ExitOpened', 300, 370, ob, comment='the door open on the road away from the mansion')
    lb = ''
    for i, (x, y) in enumerate(L.HEX_PINS):
        if i in L.LIT:
            lb += circ(70 + x * 24, 80 - y * 24, 12, C['warm'], 0, 0.5) + circ(70 + x * 24, 80 - y * 24, 8, C['yellow'], 2)
    svg(V + 'PanelLit', 140, 160, lb, comment='the panel\'s pins lit in the pattern, once the lights are set')


if __name__ == '__main__':
    items()
    mansion()
    rapper_view()
    bench_view()
    grill_view()
    tube_lock_view()
    pool_shaft_view()
    pipes_view()
    door_lights_view()
    lights_hint_view()
    leopard_view()
