# Level 8 (the sailing ship): its pictures go to assets/pictures/Level8, drawn with the shared level kit.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *

ROOT = use_level('Level8')
W, H = 1700, 1100


def px(x, y):
    """background picture units of a world point (origin at the view centre, y up)"""
    return 850 + 100 * x, 550 - 100 * y


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z'


def sky_and_sea(horizon=460, name='sky'):
    """a day sky with a few clouds over the open sea, the whole 1700 x 1100"""
    defs = lingrad(name + 'Sky', C['skyTop'], C['skyHorizon']) + '\n' + lingrad(name + 'Sea', C['water'], C['waterDeep'])
    b = f'  <rect x="0" y="0" width="1700" height="{horizon}" fill="url(#{name}Sky)"/>\n'
    for cx, cy, s in ((260, 150, 1.0), (900, 90, 0.8), (1420, 190, 1.1), (600, 300, 0.6)):
        b += ell(cx, cy, 110 * s, 34 * s, C['cloud'], 0) + ell(cx - 50 * s, cy - 18 * s, 60 * s, 36 * s, C['cloud'], 0)
        b += ell(cx + 40 * s, cy - 24 * s, 54 * s, 40 * s, C['cloud'], 0) + ell(cx + 10 * s, cy + 14 * s, 100 * s, 14 * s, C['cloudShade'], 0)
    b += f'  <rect x="0" y="{horizon}" width="1700" height="{1100 - horizon}" fill="url(#{name}Sea)"/>\n'
    b += line(f'M0 {horizon} H1700', C['waterLight'], 4, 0.8)
    for i, y in enumerate(range(horizon + 25, 1100, 38)):
        for x in range((i * 97) % 230 - 120, 1700, 230):
            b += line(f'M{x} {y} q25 -9 50 0', C['foam'], 3, 0.45)
    return b, defs


def planks(x0, y0, x1, y1, n, fill=None, seam=None, vertical=False):
    """a boarded surface between two corners, boards n across"""
    fill = fill or C['woodLight']
    seam = seam or C['wood']
    b = rect(x0, y0, x1 - x0, y1 - y0, fill, 0)
    for i in range(1, n):
        if vertical:
            x = x0 + (x1 - x0) * i / n
            b += line(f'M{x:.0f} {y0} V{y1}', seam, 3, 0.7)
        else:
            y = y0 + (y1 - y0) * i / n
            b += line(f'M{x0} {y:.0f} H{x1}', seam, 3, 0.7)
    return b


def lantern(cx, cy, lit, s=1.0):
    """a ship's lantern; lit ones glow warm"""
    b = ''
    if lit:
        b += f'  <circle cx="{cx}" cy="{cy}" r="{70 * s}" fill="url(#lampGlow)"/>\n'
    b += rect(cx - 26 * s, cy - 44 * s, 52 * s, 10 * s, C['iron'], 4, 3)
    glass = C['yellow'] if lit else C['ironShade']
    b += rect(cx - 22 * s, cy - 34 * s, 44 * s, 56 * s, glass, 4, 8)
    if lit:
        b += ell(cx, cy - 4 * s, 10 * s, 16 * s, C['white'], 0, 0.8)
    else:
        b += line(f'M{cx - 12 * s} {cy - 24 * s} L{cx - 12 * s} {cy + 10 * s}', C['white'], 3, 0.3)
    b += line(f'M{cx} {cy - 34 * s} V{cy + 22 * s} M{cx - 22 * s} {cy - 6 * s} H{cx + 22 * s}', INK, 3, 0.6)
    b += rect(cx - 28 * s, cy + 22 * s, 56 * s, 12 * s, C['iron'], 4, 3)
    b += line(f'M{cx - 14 * s} {cy - 44 * s} Q{cx} {cy - 70 * s} {cx + 14 * s} {cy - 44 * s}', INK, 4)
    return b


LAMP_GLOW = radgrad('lampGlow', C['warmLight'], C['warm'], 0)


def diamond(cx, cy, s, colour, shade, sw=5, with_rim=False):
    """a cut gem seen from the side: table, crown facets and pointed pavilion"""
    pts = [(-40, -10), (-24, -32), (24, -32), (40, -10), (0, 38)]
    d = 'M' + ' L'.join(f'{cx + x * s:.1f} {cy + y * s:.1f}' for x, y in pts) + ' Z'
    b = rim(d, 14 * s) if with_rim else ''
    b += p(d, colour, sw)
    b += p(f'M{cx + 4 * s:.1f} {cy - 10 * s:.1f} L{cx + 40 * s:.1f} {cy - 10 * s:.1f} L{cx:.1f} {cy + 38 * s:.1f} Z', shade, 0)
    b += line(f'M{cx - 40 * s:.1f} {cy - 10 * s:.1f} H{cx + 40 * s:.1f} M{cx - 12 * s:.1f} {cy - 32 * s:.1f} L{cx - 18 * s:.1f} {cy - 10 * s:.1f} '
              f'L{cx:.1f} {cy + 38 * s:.1f} L{cx + 18 * s:.1f} {cy - 10 * s:.1f} L{cx + 12 * s:.1f} {cy - 32 * s:.1f}', INK, 2.5 * s, 0.7)
    b += p(f'M{cx - 30 * s:.1f} {cy - 14 * s:.1f} L{cx - 20 * s:.1f} {cy - 28 * s:.1f} L{cx - 12 * s:.1f} {cy - 28 * s:.1f} Z', C['white'], 0, 0.6)
    b += p(d, 'none', sw)
    return b


def cannon_ball(cx, cy, r, sw=4):
    return circ(cx, cy, r, C['iron'], sw) + p(f'M{cx + r * 0.7:.1f} {cy - r * 0.7:.1f} A{r} {r} 0 0 1 {cx - r * 0.7:.1f} {cy + r * 0.7:.1f} '
                                             f'A{r * 0.8:.1f} {r * 0.8:.1f} 0 0 0 {cx + r * 0.7:.1f} {cy - r * 0.7:.1f} Z', C['ironShade'], 0) \
        + circ(cx - r * 0.35, cy - r * 0.35, r * 0.22, C['white'], 0, 0.45) + circ(cx, cy, r, 'none', sw)


def ball_pile(cx, cy, r, sw=4):
    b = shadow(cx + 10, cy + r * 1.1, r * 2.6, r * 0.5)
    for dx, dy in ((-1.8, 0), (0, 0), (1.8, 0), (-0.9, -1.5), (0.9, -1.5), (0, -3.0)):
        b += cannon_ball(cx + dx * r * 1.0, cy + dy * r * 0.95, r, sw)
    return b


def cannon(cx, cy, s=1.0, facing=1, up=False):
    """a ship's cannon on its wooden carriage; facing 1 points right, up=True points up"""
    f = facing
    b = shadow(cx + 10, cy + 52 * s, 110 * s, 16 * s)
    b += p(f'M{cx - 80 * s} {cy + 50 * s} L{cx - 70 * s} {cy + 5 * s} L{cx + 70 * s} {cy + 5 * s} L{cx + 80 * s} {cy + 50 * s} Z', C['wood'], 4)
    for wx in (-50, 50):
        b += circ(cx + wx * s, cy + 50 * s, 20 * s, C['woodDark'], 4) + circ(cx + wx * s, cy + 50 * s, 6 * s, C['iron'], 0)
    if up:
        barrel = (f'M{cx - 40 * s} {cy + 10 * s} L{cx - 26 * s} {cy - 130 * s} L{cx + 26 * s} {cy - 130 * s} L{cx + 40 * s} {cy + 10 * s} Z')
        b += p(barrel, C['iron'], 4)
        b += p(f'M{cx + 8 * s} {cy + 10 * s} L{cx + 14 * s} {cy - 130 * s} L{cx + 26 * s} {cy - 130 * s} L{cx + 40 * s} {cy + 10 * s} Z', C['ironShade'], 0)
        b += rect(cx - 32 * s, cy - 146 * s, 64 * s, 20 * s, C['iron'], 4, 6)
        b += ell(cx, cy - 146 * s, 24 * s, 7 * s, INK, 0)
        b += line(f'M{cx - 34 * s} {cy - 40 * s} H{cx + 34 * s}', C['ironShade'], 6)
        b += p(barrel, 'none', 4)
    else:
        tip = cx + 150 * s * f
        barrel = f'M{cx - 60 * s * f} {cy - 36 * s} L{tip} {cy - 22 * s} L{tip} {cy + 14 * s} L{cx - 60 * s * f} {cy + 24 * s} Z'
        b += p(barrel, C['iron'], 4)
        b += p(f'M{cx - 60 * s * f} {cy + 4 * s} L{tip} {cy + 2 * s} L{tip} {cy + 14 * s} L{cx - 60 * s * f} {cy + 24 * s} Z', C['ironShade'], 0)
        b += circ(cx - 70 * s * f, cy - 6 * s, 22 * s, C['iron'], 4)
        b += rect(min(tip, tip - 14 * s * f) - (0 if f > 0 else 0), cy - 28 * s, 14 * s, 48 * s, C['iron'], 4, 3)
        b += p(barrel, 'none', 4)
    return b
