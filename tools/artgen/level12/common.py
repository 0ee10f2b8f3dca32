# Shared pieces of Level 12's pictures (the bird tree): sky, twigs, bark, the bird-man, eggs and birds.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *  # noqa: F401,F403

ROOT = use_level('Level12')
W, H = 1700, 1100


def px(x, y):
    """world units from the view centre -> background pixels"""
    return 850 + 100 * x, 550 - 100 * y


def sky(idp):
    defs = lingrad(idp + 'Sky', C['skyTop'], C['skyHorizon'])
    b = f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#{idp}Sky)"/>\n'
    return defs, b


def cloud(cx, cy, s=1.0, op=1.0):
    b = ''
    for dx, dy, r in ((0, 0, 50), (-55, 12, 36), (55, 14, 38), (-20, -28, 34), (28, -22, 32)):
        b += circ(cx + dx * s, cy + dy * s, r * s, C['cloud'], 0, op)
    b += ell(cx + 5 * s, cy + 30 * s, 95 * s, 18 * s, C['cloudShade'], 0, op)
    return b


def far_trees(y0, col=None, op=0.7):
    """a soft band of far treetops along y0 (pixels), shape by colour only"""
    col = col or C['leafShade']
    d = f'M0 {y0}'
    x = 0
    i = 0
    while x < W:
        r = 40 + (i * 37) % 45
        d += f' Q{x + r} {y0 - r * 1.4} {x + 2 * r} {y0}'
        x += 2 * r
        i += 1
    d += f' L{W} {H} L0 {H} Z'
    return p(d, col, 0, op)


def twigs(x0, y0, x1, y1, n, seed=1, sw=5, col=None, op=0.9):
    """crossing twig strokes filling a box: the weave of a nest"""
    col = col or C['woodDark']
    b = ''
    for i in range(n):
        t = ((i * 0.6180339) + seed * 0.37) % 1.0
        u = ((i * 0.4142135) + seed * 0.11) % 1.0
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * u
        ln = 60 + (i * 29) % 90
        a = math.radians(-25 + (i * 53) % 50 + (180 if i % 2 else 0))
        bend = 14 if i % 3 else -12
        ex, ey = x + ln * math.cos(a), y + ln * math.sin(a) * 0.45
        mx, my = (x + ex) / 2, (y + ey) / 2 - bend
        b += line(f'M{x:.0f} {y:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}', col, sw, op)
    return b


def nest_bowl(cx, cy, rx, ry, seed=1, sw=3):
    """a woven bowl of twigs seen from the side, centred on (cx, cy)"""
    d = f'M{cx - rx} {cy - ry * 0.25} Q{cx - rx} {cy + ry} {cx} {cy + ry} Q{cx + rx} {cy + ry} {cx + rx} {cy - ry * 0.25} Z'
    b = p(d, C['wood'], sw)
    b += p(f'M{cx - rx * 0.2} {cy + ry * 0.95} Q{cx + rx * 0.9} {cy + ry * 0.8} {cx + rx} {cy - ry * 0.2} L{cx + rx * 0.7} {cy} Q{cx + rx * 0.5} {cy + ry * 0.6} {cx - rx * 0.2} {cy + ry * 0.95} Z', C['woodDark'], 0, 0.5)
    b += twigs(cx - rx * 0.95, cy - ry * 0.2, cx + rx * 0.8, cy + ry * 0.7, int(rx / 9), seed, max(2, sw), C['woodDark'], 0.7)
    b += twigs(cx - rx * 0.9, cy - ry * 0.25, cx + rx * 0.7, cy + ry * 0.5, int(rx / 14), seed + 3, max(2, sw - 1), C['woodLight'], 0.8)
    b += ell(cx, cy - ry * 0.25, rx, ry * 0.28, C['woodLight'], sw)
    b += ell(cx, cy - ry * 0.22, rx * 0.86, ry * 0.18, C['soilShade'], 0)
    return b


def bark(x0, y0, x1, y1, seed=0):
    """the ridged bark of a big trunk"""
    b = rect(x0, y0, x1 - x0, y1 - y0, C['wood'], 0)
    for i in range(int((x1 - x0) / 38) + 1):
        x = x0 + 20 + i * 38 + ((i * 17 + seed) % 13)
        b += line(f'M{x} {y0} Q{x + 10} {(y0 + y1) / 2} {x - 4} {y1}', C['woodDark'], 4, 0.45)
        if i % 3 == 0:
            yy = y0 + ((i * 131 + seed * 7) % max(1, int(y1 - y0 - 80))) + 40
            b += ell(x + 12, yy, 10, 22, C['woodDark'], 2, 0.6)
    return b


def egg(cx, cy, rx, ry, col, shade, spots=None, sw=4, rim_w=0):
    d = f'M{cx} {cy - ry} C{cx + rx * 1.1} {cy - ry} {cx + rx} {cy + ry} {cx} {cy + ry} C{cx - rx} {cy + ry} {cx - rx * 1.1} {cy - ry} {cx} {cy - ry} Z'
    b = rim(d, rim_w) if rim_w else ''
    b += p(d, col, sw)
    b += p(f'M{cx + rx * 0.2} {cy + ry * 0.95} C{cx + rx * 0.9} {cy + ry * 0.8} {cx + rx * 1.0} {cy} {cx + rx * 0.75} {cy - ry * 0.4} C{cx + rx * 0.6} {cy + ry * 0.3} {cx + rx * 0.4} {cy + ry * 0.7} {cx + rx * 0.2} {cy + ry * 0.95} Z', shade, 0, 0.8)
    if spots:
        for dx, dy, r in ((-0.35, -0.2, 0.12), (0.25, -0.45, 0.09), (0.1, 0.25, 0.13), (-0.3, 0.45, 0.08), (0.45, 0.1, 0.07)):
            b += circ(cx + dx * rx, cy + dy * ry, r * rx, spots, 0, 0.8)
    b += ell(cx - rx * 0.4, cy - ry * 0.45, rx * 0.18, ry * 0.12, '#FFFFFF', 0, 0.5)
    return b


def bird(cx, cy, s=1.0, col=None, shade=None, sw=4, rim_w=0, face=1):
    """a round little bird facing left (face=1) or right (face=-1)"""
    col = col or C['blue']
    shade = shade or C['blueS']
    f = face
    b = ''
    body = f'M{cx - 40 * s * f} {cy - 10 * s} C{cx - 40 * s * f} {cy - 50 * s} {cx + 30 * s * f} {cy - 50 * s} {cx + 38 * s * f} {cy - 5 * s} L{cx + 70 * s * f} {cy - 22 * s} L{cx + 44 * s * f} {cy + 14 * s} C{cx + 30 * s * f} {cy + 44 * s} {cx - 40 * s * f} {cy + 40 * s} {cx - 40 * s * f} {cy - 10 * s} Z'
    if rim_w:
        b += rim(body, rim_w)
    b += line(f'M{cx - 8 * s * f} {cy + 36 * s} L{cx - 10 * s * f} {cy + 52 * s} M{cx + 10 * s * f} {cy + 36 * s} L{cx + 10 * s * f} {cy + 52 * s}', C['orangeS'], 4 * s)
    b += p(body, col, sw)
    b += p(f'M{cx - 10 * s * f} {cy + 30 * s} C{cx + 20 * s * f} {cy + 34 * s} {cx + 36 * s * f} {cy + 14 * s} {cx + 38 * s * f} {cy - 2 * s} C{cx + 20 * s * f} {cy + 10 * s} {cx} {cy + 18 * s} {cx - 10 * s * f} {cy + 30 * s} Z', shade, 0, 0.8)
    b += p(f'M{cx - 6 * s * f} {cy + 2 * s} C{cx + 16 * s * f} {cy - 6 * s} {cx + 30 * s * f} {cy + 8 * s} {cx + 24 * s * f} {cy + 22 * s} C{cx + 10 * s * f} {cy + 24 * s} {cx - 4 * s * f} {cy + 16 * s} {cx - 6 * s * f} {cy + 2 * s} Z', shade, sw * 0.6)
    b += p(f'M{cx - 40 * s * f} {cy - 14 * s} L{cx - 60 * s * f} {cy - 20 * s} L{cx - 40 * s * f} {cy - 2 * s} Z', C['orange'], sw * 0.7)
    b += circ(cx - 20 * s * f, cy - 20 * s, 8 * s, '#FFFFFF', sw * 0.5)
    b += circ(cx - 22 * s * f, cy - 20 * s, 4.5 * s, C['ink'], 0)
    b += circ(cx - 24 * s * f, cy - 22 * s, 1.6 * s, '#FFFFFF', 0)
    b += ell(cx - 6 * s * f, cy - 4 * s, 7 * s, 4 * s, C['pink'], 0, 0.4)
    return b
