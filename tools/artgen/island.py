from common import *
from places import *
import random
W, H = 3000, 1800
COAST = [(250, 520), (430, 330), (720, 200), (1050, 150), (1400, 170), (1750, 220), (2100, 260), (2450, 350),
         (2700, 560), (2820, 820), (2790, 1080), (2620, 1260), (2400, 1360), (2230, 1480), (2060, 1530),
         (1900, 1500), (1760, 1450), (1600, 1460), (1430, 1475), (1250, 1480), (1050, 1500), (930, 1470), (850, 1400), (800, 1310), (700, 1280), (590, 1300), (530, 1380), (540, 1490), (490, 1550), (400, 1500), (260, 1440), (150, 1330), (120, 1150), (160, 950)]
CX, CY = 1500, 850

def inset(points, d, skip=()):
    out = []
    for i, (x, y) in enumerate(points):
        if i in skip:
            continue
        vx, vy = CX - x, CY - y
        l = math.hypot(vx, vy)
        out.append((x + vx / l * d, y + vy / l * d))
    return out

# the winding trail, through every place in order, with a few bends between them
TRAIL = [(700, 1440), (790, 1360), (870, 1280), (960, 1400), (1050, 1380), (1150, 1280), (1260, 1290), (1360, 1400),
         (1450, 1490), (1580, 1600), (1720, 1660), (1900, 1600), (2060, 1480), (2320, 1580), (2580, 1480), (2740, 1260),
         (2400, 960), (2300, 760), (2160, 640), (1960, 760), (1780, 900), (1600, 860), (1420, 720), (1220, 820),
         (1040, 930), (880, 860), (760, 700), (900, 560), (1120, 400)]

def island(ids='isl'):
    rnd = random.Random(7)
    defs = radgrad(ids + 'Sea', [(0, P['waterLight']), (0.55, P['water']), (1, P['water'])], cx=0.5, cy=0.5, rr=0.62)
    defs += radgrad(ids + 'Lava', [(0, P['yellow']), (0.5, P['orange'], 0.6), (1, P['orange'], 0)])
    defs += lingrad(ids + 'Grass', [(0, '#93CF6B'), (1, P['leaf'])], 0, 0, 1, 1)
    b = rect(0, 0, W, H, fill='url(#%sSea)' % ids)
    # sea sparkles and waves, kept away from the coast
    for i in range(60):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(40, H - 40)
        inside = 200 < x < 2850 and 140 < y < 1560
        if inside:
            continue
        b += path('M%s %s q12 -8 24 0 q12 8 24 0' % (r(x), r(y)), stroke=P['foam'], sw=3, op=0.55)
    coast = smooth(COAST)
    b += path(coast, stroke=P['waterLight'], sw=130, op=0.55)
    b += path(coast, stroke=P['foam'], sw=60, op=0.35)
    b += path(coast, stroke=P['foam'], sw=22, op=0.9)
    b += path(coast, fill=P['sand'])
    # shade of the beach on the lower right
    b += path(smooth(inset(COAST, -8)), fill='none')
    grass = smooth(inset(COAST, 55, skip=tuple(COAST.index(p) for p in ((540, 1490), (490, 1550), (400, 1500)))))
    b += path(coast, stroke=P['sandShade'], sw=14, op=0.6, extra=' transform="translate(6 8)"')
    b += path(coast, stroke=INK, sw=3)
    b += path(grass, fill='url(#%sGrass)' % ids)
    b += path(grass, stroke=P['leafShade'], sw=10, op=0.8, extra=' transform="translate(5 6)"')
    b += path(grass, stroke=INK, sw=2, op=0.6)
    # canyon land in the east
    can = smooth([(2200, 820), (2330, 760), (2520, 780), (2660, 880), (2700, 1040), (2600, 1160), (2420, 1180), (2260, 1100), (2180, 960)])
    b += path(can, fill=P['canyon'], stroke=INK, sw=2)
    b += path(smooth([(2660, 880), (2700, 1040), (2600, 1160), (2420, 1180), (2300, 1120), (2500, 1110), (2620, 1020)]), fill=P['canyonShade'])
    for (x, y, w) in ((2280, 860, 90), (2560, 860, 110), (2300, 1080, 70), (2580, 1100, 90)):
        mesa = 'M%d %d L%d %d L%d %d L%d %d Z' % (x - w / 2, y, x - w / 2 + 14, y - 50, x + w / 2 - 10, y - 54, x + w / 2, y)
        b += path(mesa, fill=P['canyon'], stroke=INK, sw=2) + path('M%d %d L%d %d L%d %d Z' % (x + w / 2 - 24, y - 52, x + w / 2 - 10, y - 54, x + w / 2, y), fill=P['canyonShade'])
        b += path(mesa, stroke=INK, sw=2)
        b += path('M%d %d L%d %d' % (x - w / 2 + 8, y - 22, x + w / 2 - 6, y - 24), stroke=P['canyonDeep'], sw=2, op=0.5)
    # volcanic ground in the north
    b += path(smooth([(850, 430), (960, 300), (1150, 260), (1330, 310), (1420, 430), (1330, 500), (1120, 520), (940, 500)]),
              fill=P['soil'], op=0.55)
    # mountains around the cave
    for (x, y, w, h) in ((580, 640, 200, 190), (680, 560, 220, 240), (900, 640, 180, 170), (480, 780, 150, 120), (340, 600, 160, 140)):
        m = 'M%d %d Q%d %d %d %d Q%d %d %d %d Z' % (x - w / 2, y, x - w / 4, y - h * 0.6, x, y - h, x + w / 4, y - h * 0.6, x + w / 2, y)
        b += path(m, fill=P['stone'], stroke=INK, sw=2)
        b += path('M%d %d Q%d %d %d %d Z' % (x, y - h, x + w / 4, y - h * 0.6, x + w / 2, y) + ' M%d %d L%d %d Z' % (x, y - h, x + w / 8, y), fill=P['stoneShade'])
        b += path('M%d %d Q%d %d %d %d L%d %d L%d %d L%d %d Z' % (x - w * 0.16, y - h * 0.74, x - w * 0.08, y - h * 0.92, x, y - h, x + w * 0.14, y - h * 0.76, x + w * 0.04, y - h * 0.68, x - w * 0.05, y - h * 0.78),
                  fill=P['cloud'])
        b += path(m, stroke=INK, sw=2)
    # the river from the hills to the south coast
    river = 'M1300 620 Q1340 760 1300 880 Q1260 1000 1380 1100 Q1500 1200 1480 1300 Q1470 1400 1520 1480'
    b += path(river, stroke=INK, sw=30, op=0.8) + path(river, stroke=P['water'], sw=24) + path(river, stroke=P['waterLight'], sw=8, op=0.8)
    b += g(path('M-40 0 L40 0 L40 -14 L-40 -14 Z', fill=P['woodLight'], stroke=INK, sw=2), 'translate(1378 1118) rotate(30)')
    # far forests
    def forest(cx, cy, n, rx, ry, seed):
        rr = random.Random(seed)
        spots = sorted([(cx + rr.uniform(-rx, rx), cy + rr.uniform(-ry, ry)) for _ in range(n)], key=lambda p: p[1])
        return ''.join(tree(x, y, rr.uniform(0.8, 1.1), 2, dark=rr.random() < 0.45) for x, y in spots)
    b += forest(820, 1110, 9, 120, 60, 1) + forest(1700, 560, 10, 160, 60, 2) + forest(1980, 1150, 9, 120, 70, 3)
    b += forest(420, 1040, 8, 110, 90, 4) + forest(1560, 1100, 6, 80, 60, 5) + forest(2400, 520, 8, 140, 60, 6)
    b += forest(1250, 1180, 5, 70, 40, 8) + forest(860, 300, 5, 90, 40, 9) + forest(1900, 380, 6, 120, 50, 10)
    # grassy hills and bushes that fill the open land
    for (x, y, w) in ((1900, 1000, 200), (2060, 900, 150), (1560, 330, 220), (1880, 300, 160), (1000, 1120, 160), (560, 880, 170),
                      (2200, 1300, 150), (1250, 560, 120), (300, 620, 120), (2580, 700, 140), (1640, 1330, 120), (620, 1180, 130)):
        hill = 'M%d %d Q%d %d %d %d Z' % (x - w / 2, y, x, y - w * 0.6, x + w / 2, y)
        b += path(hill, fill='#93CF6B') + path('M%d %d Q%d %d %d %d Z' % (x + w * 0.1, y - w * 0.29, x + w * 0.36, y - w * 0.2, x + w / 2, y), fill=P['leafShade'], op=0.7)
        b += path('M%d %d Q%d %d %d %d' % (x - w / 2, y, x, y - w * 0.6, x + w / 2, y), stroke=P['leafShade'], sw=3)
    for i in range(70):
        x, y = rnd.uniform(250, 2750), rnd.uniform(250, 1420)
        c = rnd.choice((P['yellow'], P['cloud'], P['pink']))
        b += circle(x, y, 4, fill=c, stroke=INK, sw=1.5, op=0.8) if rnd.random() < 0.6 else path('M%s %s q6 -12 12 0 q6 -10 12 0' % (r(x), r(y)), stroke=P['leafShade'], sw=3)
    b += ellipse(1960, 1240, 90, 40, fill=P['water'], stroke=INK, sw=2) + ellipse(1948, 1234, 60, 22, fill=P['waterLight'], op=0.7)
    b += path('M1900 1236 q12 -6 24 0 M1960 1246 q12 -6 24 0', stroke=P['foam'], sw=3)
    # lava glow under the volcano
    b += ellipse(1120, 210, 140, 90, fill='url(#%sLava)' % ids, op=0.6)
    # the trail
    tr = smooth(TRAIL, closed=False)
    b += path(tr, stroke=INK, sw=20, op=0.25, extra=' transform="translate(3 4)"')
    b += path(tr, stroke=INK, sw=16, op=0.7)
    b += path(tr, stroke=P['paint'], sw=11)
    b += path(tr, stroke=P['red'], sw=5, extra=' stroke-dasharray="14 18"')
    # the places, back to front
    order = sorted(range(15), key=lambda i: SITES[i][1])
    for i in order:
        x, y = SITES[i]
        b += g(PLACES[i](3), 'translate(%d %d)' % (x, y))
    # small rocks in the sea and a compass rose
    for (x, y, s) in ((2900, 300, 1), (90, 1700, 0.8), (2920, 1650, 1.2), (1000, 1700, 0.9)):
        b += g(path('M-30 8 Q-26 -18 0 -22 Q26 -20 30 8 Z', fill=P['stone'], stroke=INK, sw=2) +
               path('M0 -22 Q26 -20 30 8 L8 8 Z', fill=P['stoneShade']) + path('M-30 8 Q-26 -18 0 -22 Q26 -20 30 8 Z', stroke=INK, sw=2) +
               path('M-44 10 q10 -6 20 0 M24 10 q10 -6 20 0', stroke=P['foam'], sw=3), 'translate(%d %d) scale(%s)' % (x, y, s))
    b += compass(170, 190, 1, ids)
    for (x, y, s) in ((2740, 140, 1.2), (300, 120, 0.9), (2200, 1720, 1)):
        b += cloud(x, y, s)
    return defs, b

def cloud(x, y, s):
    d = 'M%s %s' % (r(x - 70 * s), r(y + 20 * s)) + ' q-30 -4 -20 -28 q6 -24 40 -20 q14 -36 60 -30 q40 6 44 36 q36 0 34 30 q-4 16 -24 14 Z'
    return path(d, fill=P['cloud'], op=0.92) + path('M%s %s q40 10 90 0' % (r(x - 60 * s), r(y + 16 * s)), stroke=P['cloudShade'], sw=8 * s) + path(d, stroke=INK, sw=2, op=0.35)

def compass(x, y, s, ids):
    out = circle(x, y, 70 * s, fill=P['sand'], stroke=INK, sw=3, op=0.9) + circle(x, y, 56 * s, stroke=P['sandShade'], sw=3)
    for ang, c, ln in ((0, P['red'], 62), (90, P['cloud'], 46), (180, P['cloud'], 62), (270, P['cloud'], 46)):
        a = math.radians(ang - 90)
        tx, ty = x + math.cos(a) * ln * s, y + math.sin(a) * ln * s
        px, py = math.cos(a + math.pi / 2) * 12 * s, math.sin(a + math.pi / 2) * 12 * s
        out += path('M%s %s L%s %s L%s %s Z' % (r(x + px), r(y + py), r(tx), r(ty), r(x - px), r(y - py)), fill=c, stroke=INK, sw=2.5)
    out += circle(x, y, 6 * s, fill=P['brass'], stroke=INK, sw=2)
    return out

if __name__ == '__main__':
    defs, body = island()
    write(ROOT + '/LevelSelect/Island.svg', svg(W, H, body, defs))
