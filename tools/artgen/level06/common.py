# Level 6 (under the sea): its pictures go to assets/pictures/Level6, drawn with the shared level kit.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *

ROOT = use_level('Level6')


def px(x, y):
    """world (x, y) from a view centre -> a point of the 1400 x 900 canvas a background is drawn on"""
    return 700 + 100 * x, 450 - 100 * y


def blob(cx, cy, rx, ry, n=9, wob=0.12, seed=1):
    """a rounded irregular closed shape (rocks, stones, sand mounds) as path data"""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wob * math.sin(seed * 2.3 + i * 1.7) * math.cos(seed + i * 0.9)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts)


def smooth(points, closed=True, t=1 / 6):
    n = len(points)
    get = (lambda i: points[i % n]) if closed else (lambda i: points[max(0, min(n - 1, i))])
    rng = range(n) if closed else range(n - 1)
    f = lambda v: ('%d' % round(v))
    d = 'M%s %s' % (f(points[0][0]), f(points[0][1]))
    for i in rng:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (' Z' if closed else '')
