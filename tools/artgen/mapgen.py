from common import *
from places import *
import island as isl
import random
MAPD = ROOT + '/Map/'
W, H = 780, 440
S = 0.25
OX, OY = 15, 0
XS = [0, 156, 312, 468, 624, 780]
YS = [0, 146, 294, 440]

def m(px, py):
    return (OX + px * S, OY + py * S)

def elements():
    """the map art as (bbox, svg) pieces; bbox None means everywhere"""
    rnd = random.Random(11)
    els = []
    defs = radgrad('mapPaper', [(0, '#FFF1CF'), (0.65, P['warmLight']), (1, P['sand'])], cx=0.45, cy=0.4, rr=0.75)
    defs += radgrad('mapBurn', [(0, P['soil'], 0), (0.75, P['soil'], 0), (1, P['soil'], 0.45)], cx=0.5, cy=0.5, rr=0.72)
    els.append((None, rect(0, 0, W, H, fill='url(#mapPaper)')))
    els.append((None, rect(0, 0, W, H, fill=P['waterLight'], op=0.28)))
    for i in range(34):
        x, y = rnd.uniform(10, W - 40), rnd.uniform(10, H - 14)
        if 30 < x < 720 and 26 < y < 392:
            continue
        els.append(((x, y - 6, x + 30, y + 6), path('M%s %s q7 -5 14 0 q7 5 14 0' % (r(x), r(y)), stroke=P['waterDeep'], sw=1.5, op=0.5)))
    coast = [m(*p) for p in isl.COAST]
    cd = smooth(coast)
    defs += '<path id="mapCoast" d="%s"/>' % cd
    u = '<use xlink:href="#mapCoast" %s/>'
    els.append((None, u % 'fill="none" stroke="%s" stroke-width="14" opacity="0.25"' % P['water'] + u % ('fill="%s"' % P['warmLight']) +
                u % ('fill="%s" opacity="0.28"' % P['leaf']) +
                u % ('fill="none" stroke="%s" stroke-width="1.5" opacity="0.5" stroke-dasharray="3 5" transform="translate(0 6)"' % P['waterDeep']) +
                u % ('fill="none" stroke="%s" stroke-width="2.5"' % INK)))
    # canyon and volcanic ground
    can = smooth([m(*p) for p in [(2200, 820), (2330, 760), (2520, 780), (2660, 880), (2700, 1040), (2600, 1160), (2420, 1180), (2260, 1100), (2180, 960)]])
    els.append(((560, 180, 690, 305), path(can, fill=P['canyon'], op=0.5, stroke=INK, sw=1.5)))
    riv = 'M1300 620 Q1340 760 1300 880 Q1260 1000 1380 1100 Q1500 1200 1480 1300 Q1470 1400 1520 1480'
    els.append(((320, 150, 400, 375), g(path(riv, stroke=P['water'], sw=20, op=0.8) + path(riv, stroke=INK, sw=6, op=0.4, extra=' stroke-dasharray="1 40"'),
                                            'translate(%d %d) scale(%s)' % (OX, OY, S))))
    # mountains sketched in ink
    for (x, y, w, h) in ((580, 640, 200, 190), (680, 560, 220, 240), (900, 640, 180, 170), (480, 780, 150, 120), (340, 600, 160, 140)):
        (ax, ay) = m(x - w / 2, y)
        (tx, ty) = m(x, y - h)
        (bx, by) = m(x + w / 2, y)
        d = 'M%s %s L%s %s L%s %s' % (r(ax), r(ay), r(tx), r(ty), r(bx), r(by))
        els.append(((ax, ty, bx, ay), path(d + ' Z', fill=P['stone'], op=0.6) + path('M%s %s L%s %s L%s %s Z' % (r(tx), r(ty), r(bx), r(by), r(tx + 3), r(by)), fill=P['stoneShade'], op=0.6) + path(d, stroke=INK, sw=2)))
    # little ink trees
    for i in range(12):
        px, py = rnd.uniform(300, 2700), rnd.uniform(300, 1400)
        if any(math.hypot(px - sx, py - sy) < 200 for sx, sy in SITES):
            continue
        x, y = m(px, py)
        els.append(((x - 6, y - 12, x + 6, y + 2), path('M%s %s l0 -4' % (r(x), r(y)), stroke=INK, sw=1.5) + circle(x, y - 8, 5, fill=P['leafShade'], stroke=INK, sw=1.5, op=0.9)))
    # the trail, dashed in red
    tr = smooth([m(*p) for p in isl.TRAIL], closed=False)
    els.append((None, path(tr, stroke=P['red'], sw=3, extra=' stroke-dasharray="7 6"')))
    # the places in small
    k = 0.3
    for i in sorted(range(15), key=lambda i: SITES[i][1]):
        x, y = m(*SITES[i])
        els.append(((x - 40, y - 60, x + 40, y + 10), g(PLACES[i](2 / k), 'translate(%s %s) scale(%s)' % (r(x), r(y), k))))
    # the treasure cross at the volcano's crater
    vx, vy = m(1120, 400 - 200)
    els.append(((vx - 14, vy - 14, vx + 14, vy + 14), path('M%s %s l20 20 M%s %s l-20 20' % (r(vx - 10), r(vy - 10), r(vx + 10), r(vy - 10)), stroke=INK, sw=10) +
                path('M%s %s l20 20 M%s %s l-20 20' % (r(vx - 10), r(vy - 10), r(vx + 10), r(vy - 10)), stroke=P['red'], sw=6)))
    # compass rose and a sea serpent, as a treasure map has
    els.append(((12, 12, 92, 92), isl.compass(52, 52, 0.55, 'map')))
    serp = 'M690 400 q10 -18 20 0 q10 18 20 0 q10 -18 20 0'
    els.append(((680, 380, 760, 420), path(serp, stroke=INK, sw=9) + path(serp, stroke=P['green'], sw=5) + circle(752, 398, 5, fill=P['green'], stroke=INK, sw=2) + circle(753, 397, 1.5, fill=INK)))
    els.append((None, rect(0, 0, W, H, fill='url(#mapBurn)')))
    els.append((None, rect(3, 3, W - 6, H - 6, rx=6, stroke=P['woodDark'], sw=3, op=0.5)))
    return defs, els

def tabedge(a, b, sign):
    """jigsaw edge from a to b as a flat point list [p0, c1, c2, p1, ...]"""
    (ax, ay), (bx, by) = a, b
    L = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / L, (by - ay) / L
    nx, ny = -uy * sign, ux * sign
    norm = [(0, 0), (0.34, 0), (0.42, 0), (0.42, 0.06), (0.39, 0.11), (0.34, 0.2), (0.42, 0.26), (0.5, 0.26),
            (0.58, 0.26), (0.66, 0.2), (0.61, 0.11), (0.58, 0.06), (0.58, 0), (0.66, 0), (0.8, 0), (1, 0), (1, 0)]
    # first segment is a straight run written as a cubic
    out = []
    seq = [(0, 0), (0.12, 0), (0.24, 0), (0.36, 0), (0.42, 0), (0.43, 0.06), (0.39, 0.11), (0.34, 0.2), (0.42, 0.26), (0.5, 0.26),
           (0.58, 0.26), (0.66, 0.2), (0.61, 0.11), (0.57, 0.06), (0.58, 0), (0.64, 0), (0.76, 0), (0.88, 0), (1, 0)]
    for t, n in seq:
        out.append((ax + ux * t * L + nx * n * L, ay + uy * t * L + ny * n * L))
    return out

def straight(a, b):
    return [a, a, b, b]

def build_edges():
    rnd = random.Random(5)
    edges = {}
    for rr in range(3):
        for c in range(5):
            x0, x1, y0, y1 = XS[c], XS[c + 1], YS[rr], YS[rr + 1]
            # horizontal edge on top of cell (rr, c)
            edges[('h', rr, c)] = straight((x0, y0), (x1, y0)) if rr == 0 else tabedge((x0, y0), (x1, y0), rnd.choice((-1, 1)))
            edges[('v', rr, c)] = straight((x0, y0), (x0, y1)) if c == 0 else tabedge((x0, y0), (x0, y1), rnd.choice((-1, 1)))
        edges[('v', rr, 5)] = straight((780, YS[rr]), (780, YS[rr + 1]))
    for c in range(5):
        edges[('h', 3, c)] = straight((XS[c], 440), (XS[c + 1], 440))
    return edges

def outline(edges, rr, c):
    top = edges[('h', rr, c)]
    right = edges[('v', rr, c + 1)]
    bottom = list(reversed(edges[('h', rr + 1, c)]))
    left = list(reversed(edges[('v', rr, c)]))
    pts_ = [top[0]]
    for e in (top, right, bottom, left):
        pts_ += e[1:]
    d = 'M%s %s' % (r(pts_[0][0]), r(pts_[0][1]))
    for i in range(1, len(pts_) - 2, 3):
        d += ' C' + pts([pts_[i], pts_[i + 1], pts_[i + 2]])
    d += ' Z'
    xs = [p[0] for p in pts_]
    ys = [p[1] for p in pts_]
    return d, (math.floor(min(xs)), math.floor(min(ys)), math.ceil(max(xs)), math.ceil(max(ys)))

def hit(bb, box):
    if bb is None:
        return True
    return not (bb[2] < box[0] or bb[0] > box[2] or bb[3] < box[1] or bb[1] > box[3])

if __name__ == '__main__':
    defs, els = elements()
    whole = ''.join(e for _, e in els)
    edges = build_edges()
    seams = ''
    info = []
    for p in range(15):
        rr, c = divmod(p, 5)
        d, bb = outline(edges, rr, c)
        seams += path(d, stroke=P['sandShade'], sw=2, op=0.9)
        x0, y0, x1, y1 = bb
        w, h = x1 - x0, y1 - y0
        ids = 'piece%d' % p
        body = ''.join(e for b_, e in els if hit(b_, bb))
        cp = '<clipPath id="%sClip"><path d="%s"/></clipPath>' % (ids, d)
        pdefs = defs.replace('mapPaper', ids + 'Paper').replace('mapBurn', ids + 'Burn') + cp
        body = body.replace('url(#mapPaper)', 'url(#%sPaper)' % ids).replace('url(#mapBurn)', 'url(#%sBurn)' % ids).replace('#mapCoast', '#%sCoast' % ids)
        pdefs = pdefs.replace('id="mapCoast"', 'id="%sCoast"' % ids)
        # gradients are in bounding-box units of the full map rectangles, so they line up across pieces
        inner = g(body, extra=' clip-path="url(#%sClip)"' % ids)
        inner += path(d, stroke=P['woodDark'], sw=2.5, op=0.55)
        out = g(inner, 'translate(%d %d)' % (-x0, -y0))
        write(MAPD + 'piece%d.svg' % p, svg(w, h, out, pdefs))
        info.append((p, w, h, (x0 + x1) / 2, (y0 + y1) / 2, x0, y0))
    write(MAPD + 'Map.svg', svg(W, H, whole, defs))
    # the empty board: where the pieces go, for a map still missing pieces
    eb = rect(0, 0, W, H, rx=6, fill=P['sandShade'], op=0.55) + rect(0, 0, W, H, rx=6, stroke=P['woodDark'], sw=3, op=0.6)
    for p in range(15):
        d, bb = outline(edges, *divmod(p, 5))
        eb += path(d, stroke=P['woodDark'], sw=2.5, op=0.6, extra=' stroke-dasharray="8 7"')
    write(MAPD + 'MapEmpty.svg', svg(W, H, eb))
    # the missing-piece shape: a jigsaw piece silhouette with a question mark
    e2 = {}
    pd = ('M30 40 L70 40 C76 40 74 30 72 26 C68 14 80 10 90 10 C100 10 112 14 108 26 C106 30 104 40 110 40 L150 40 L150 80 '
          'C150 86 160 84 164 82 C176 78 180 90 180 100 C180 110 176 122 164 118 C160 116 150 114 150 120 L150 160 L30 160 L30 120 '
          'C30 114 40 116 44 118 C56 122 60 110 60 100 C60 90 56 78 44 82 C40 84 30 86 30 80 Z')
    mb = path(pd, fill=INK, op=0.25) + path(pd, stroke=P['warmLight'], sw=5, extra=' stroke-dasharray="10 8"')
    q = 'M72 86 Q72 66 92 66 Q112 66 112 84 Q112 98 92 104 L92 118'
    mb += path(q, stroke=INK, sw=16) + path(q, stroke=P['warmLight'], sw=9) + circle(92, 140, 8, fill=P['warmLight'], stroke=INK, sw=3.5)
    write(MAPD + 'MissingPiece.svg', svg(190, 170, mb))
    import json
    json.dump(info, open(os.path.join(OUT, 'pieces.json'), 'w'))
    for i in info:
        print(i)
