# The fifteen level places, drawn in local units around their ground point (0, 0), SVG y down.
from common import *

def sh(d, fill, shade=None, shcol=None, sw=3, hi=None):
    """base fill, shade path on the lower right, outline on top, optional glint path"""
    s = path(d, fill=fill)
    if shade:
        s += path(shade, fill=shcol)
    if hi:
        s += glint(hi, sw=max(2, sw * 0.8), op=0.45)
    s += path(d, stroke=INK, sw=sw)
    return s

def ripples(xs, y, w, sw):
    return ''.join(path('M%s %s q%s -%s %s 0' % (r(x - w / 2), r(y), r(w / 4), r(w / 8), r(w / 2)) +
                        ' q%s %s %s 0' % (r(w / 4), r(w / 8), r(w / 2)), stroke=P['foam'], sw=sw) for x in xs)

def tree(x, y, s=1, sw=3, dark=False):
    c, cs = (P['leafDark'], '#28573A') if dark else (P['leaf'], P['leafShade'])
    t = rect(x - 4 * s, y - 14 * s, 8 * s, 16 * s, fill=P['wood'], stroke=INK, sw=sw * 0.8)
    blob = 'M%s %s a%s %s 0 1 1 %s 0 a%s %s 0 1 1 -%s 0 Z' % (r(x - 20 * s), r(y - 28 * s), r(20 * s), r(20 * s), r(40 * s), r(20 * s), r(20 * s), r(40 * s))
    crown = path(blob, fill=c)
    crown += path('M%s %s a%s %s 0 0 1 -%s %s a%s %s 0 0 0 %s -%s Z' % (
        r(x + 20 * s), r(y - 28 * s), r(20 * s), r(20 * s), r(24 * s), r(18 * s), r(22 * s), r(22 * s), r(24 * s), r(18 * s)), fill=cs)
    crown += glint('M%s %s a14 14 0 0 1 %s -%s' % (r(x - 12 * s), r(y - 36 * s), r(10 * s), r(9 * s)), sw=sw * 0.8, op=0.4)
    crown += path(blob, stroke=INK, sw=sw)
    return t + crown

def palm(x, y, s=1, sw=3, lean=1):
    trunk = 'M%s %s Q%s %s %s %s' % (r(x), r(y), r(x + 6 * s * lean), r(y - 30 * s), r(x + 16 * s * lean), r(y - 60 * s))
    out = path(trunk, stroke=INK, sw=8 * s + sw * 2 * 0.8) + path(trunk, stroke=P['woodLight'], sw=8 * s)
    tx, ty = x + 16 * s * lean, y - 60 * s
    for ang in (-160, -115, -60, -20, 20):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * 34 * s, ty + math.sin(a) * 22 * s + 10 * s
        mx, my = tx + math.cos(a) * 18 * s, ty + math.sin(a) * 22 * s - 8 * s
        out += path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (r(tx), r(ty), r(mx), r(my - 6 * s), r(ex), r(ey),
                                                            r(mx + 4 * s), r(my + 6 * s), r(tx), r(ty)),
                    fill=P['leaf'], stroke=INK, sw=sw * 0.8)
    return out

# 1 sunken submarine in a bay: the hull lies half under water
def submarine(sw=3):
    s = ''
    s += ellipse(0, 4, 120, 26, fill=P['waterDeep'], op=0.45)
    hull = 'M-100 -8 Q-104 -40 -60 -46 L60 -52 Q104 -50 110 -22 Q112 -2 90 4 L-80 10 Q-100 8 -100 -8 Z'
    s += sh(hull, P['yellow'], 'M-96 -6 Q60 -12 108 -24 Q112 -2 90 4 L-80 10 Q-100 8 -96 -6 Z', P['yellowS'], sw,
            'M-70 -40 L40 -46')
    tower = 'M-20 -46 L-14 -86 L30 -88 L38 -50 Z'
    s += sh(tower, P['orange'], 'M14 -88 L30 -88 L38 -50 L20 -48 Z', P['orangeS'], sw)
    s += path('M6 -88 L6 -118 L22 -118', stroke=INK, sw=sw + 4) + path('M6 -88 L6 -118 L22 -118', stroke=P['steel'], sw=4)
    for x in (-60, -30, 60):
        s += circle(x, -26, 8, fill=P['waterLight'], stroke=INK, sw=sw * 0.8)
    s += path('M96 -24 l16 -18 M96 -20 l18 10', stroke=INK, sw=sw)
    # water over the lower hull
    s += path('M-124 -4 Q-60 -14 0 -8 Q60 -2 124 -12 Q132 8 110 22 Q0 34 -110 22 Q-132 10 -124 -4 Z', fill=P['water'], op=0.55)
    s += ripples((-80, -10, 60), -8, 44, sw)
    for (x, y, rr) in ((-40, -70, 5), (-52, -92, 4), (-36, -110, 3)):
        s += circle(x, y, rr, fill=P['foam'], stroke=INK, sw=sw * 0.6, op=0.9)
    return s

# 2 fish-lock tower: a round stone tower with a fish lock on its door and a fish flag
def fishtower(sw=3):
    s = shadow_ellipse(10, 4, 80, 14)
    s += sh('M-70 4 Q-60 -20 -30 -22 L40 -22 Q72 -16 76 4 Z', P['stone'], 'M20 -22 L40 -22 Q72 -16 76 4 L30 4 Z', P['stoneShade'], sw)
    body = 'M-40 -18 L-34 -150 L34 -150 L40 -18 Z'
    s += sh(body, P['stone'], 'M10 -150 L34 -150 L40 -18 L14 -18 Z', P['stoneShade'], sw, 'M-30 -140 L-34 -30')
    for y in (-50, -85, -120):
        s += path('M-37 %d L37 %d' % (y, y), stroke=P['stoneDark'], sw=sw * 0.7, op=0.5)
    s += path('M-46 -150 L0 -214 L46 -150 Z', fill=P['blue'], stroke=INK, sw=sw)
    s += path('M0 -214 L46 -150 L14 -150 Z', fill=P['blueS'])
    s += path('M-46 -150 L0 -214 L46 -150 Z', stroke=INK, sw=sw)
    s += path('M0 -214 L0 -246', stroke=INK, sw=sw)
    s += path('M0 -246 Q20 -252 36 -240 Q20 -230 0 -234 Z', fill=P['orange'], stroke=INK, sw=sw * 0.8)
    s += path('M-14 -18 L-14 -52 Q0 -68 14 -52 L14 -18 Z', fill=P['wood'], stroke=INK, sw=sw)
    fish = 'M-8 -38 Q0 -48 8 -38 Q0 -28 -8 -38 Z M8 -38 l6 -5 l0 10 Z'
    s += path(fish, fill=P['brass'], stroke=INK, sw=sw * 0.6)
    s += rect(-10, -126, 20, 22, rx=10, fill=P['skyNight'], stroke=INK, sw=sw * 0.8)
    return s

# 3 tower lift: a lattice tower with a red lift cabin
def towerlift(sw=3):
    s = shadow_ellipse(6, 4, 70, 12)
    s += path('M-46 0 L-16 -230 M46 0 L16 -230', stroke=INK, sw=sw + 8) + path('M-46 0 L-16 -230 M46 0 L16 -230', stroke=P['steel'], sw=8)
    lattice = ''
    for i in range(6):
        y0, y1 = -i * 38, -(i + 1) * 38
        w0, w1 = 46 - i * 5, 46 - (i + 1) * 5
        lattice += 'M%s %s L%s %s M%s %s L%s %s ' % (-w0, y0, w1, y1, w0, y0, -w1, y1)
    s += path(lattice, stroke=P['steelShade'], sw=sw)
    s += sh('M-34 -230 L34 -230 L34 -246 L-34 -246 Z', P['steel'], 'M-34 -236 L34 -236 L34 -230 L-34 -230 Z', P['steelShade'], sw)
    s += path('M-28 -246 L-20 -268 L20 -268 L28 -246', fill=P['red'], stroke=INK, sw=sw)
    s += path('M0 -230 L0 -120', stroke=INK, sw=sw * 0.8)
    cab = 'M-20 -120 L20 -120 L22 -72 L-22 -72 Z'
    s += sh(cab, P['red'], 'M6 -120 L20 -120 L22 -72 L8 -72 Z', P['redS'], sw)
    s += rect(-13, -112, 26, 18, rx=4, fill=P['waterLight'], stroke=INK, sw=sw * 0.7)
    s += rect(-20, -10, 40, 14, fill=P['iron'], stroke=INK, sw=sw)
    return s

# 4 hospital: a white building with a red cross and a flag
def hospital(sw=3):
    s = shadow_ellipse(10, 4, 110, 14)
    wing = 'M-104 2 L-104 -70 L104 -70 L104 2 Z'
    s += sh(wing, P['cloud'], 'M60 -70 L104 -70 L104 2 L60 2 Z', P['cloudShade'], sw)
    mid = 'M-36 2 L-36 -118 L36 -118 L36 2 Z'
    s += sh(mid, P['cloud'], 'M14 -118 L36 -118 L36 2 L14 2 Z', P['cloudShade'], sw)
    s += path('M-42 -118 L42 -118 L42 -128 L-42 -128 Z', fill=P['steel'], stroke=INK, sw=sw)
    s += path('M-110 -70 L-36 -70 L-36 -80 L-110 -80 Z M36 -70 L110 -70 L110 -80 L36 -80 Z', fill=P['steel'], stroke=INK, sw=sw)
    s += path('M-8 -112 L8 -112 L8 -100 L20 -100 L20 -84 L8 -84 L8 -72 L-8 -72 L-8 -84 L-20 -84 L-20 -100 L-8 -100 Z',
              fill=P['red'], stroke=INK, sw=sw * 0.8)
    for x in (-90, -66, 48, 72):
        for y in (-56, -30):
            s += rect(x, y, 16, 14, rx=2, fill=P['waterLight'], stroke=INK, sw=sw * 0.6)
    s += path('M-14 2 L-14 -38 L14 -38 L14 2 Z', fill=P['waterLight'], stroke=INK, sw=sw)
    s += path('M0 -38 L0 2', stroke=INK, sw=sw * 0.7)
    s += path('M60 -128 L60 -170', stroke=INK, sw=sw) + path('M60 -170 L84 -164 L60 -156 Z', fill=P['red'], stroke=INK, sw=sw * 0.7)
    return s

# 5 fishing dock: a plank pier on posts, a hut and a moored boat
def dock(sw=3):
    s = ''
    s += path('M-110 -10 L110 -10', stroke=P['waterDeep'], sw=4, op=0.4)
    for x in (-70, -30, 10, 50, 90):
        s += rect(x - 5, -30, 10, 48, fill=P['woodDark'], stroke=INK, sw=sw * 0.8)
    deck = 'M-110 -40 L104 -40 L104 -26 L-110 -26 Z'
    s += sh(deck, P['woodLight'], 'M-110 -32 L104 -32 L104 -26 L-110 -26 Z', P['wood'], sw)
    for x in range(-90, 104, 22):
        s += path('M%d -40 L%d -26' % (x, x), stroke=P['woodDark'], sw=sw * 0.6, op=0.6)
    hut = 'M-100 -40 L-100 -96 L-40 -96 L-40 -40 Z'
    s += sh(hut, P['wood'], 'M-60 -96 L-40 -96 L-40 -40 L-60 -40 Z', P['woodDark'], sw)
    s += path('M-108 -94 L-70 -126 L-32 -94 Z', fill=P['red'], stroke=INK, sw=sw)
    s += rect(-84, -80, 18, 16, fill=P['yellow'], stroke=INK, sw=sw * 0.7)
    boat = 'M10 4 L96 4 Q92 26 70 28 L26 28 Q12 22 10 4 Z'
    s += sh(boat, P['blue'], 'M50 4 L96 4 Q92 26 70 28 L50 28 Z', P['blueS'], sw)
    s += path('M10 10 L96 10', stroke=P['cloud'], sw=4)
    s += path('M48 4 L48 -58', stroke=INK, sw=sw) + path('M48 -58 L72 -8 L48 -8 Z', fill=P['cloud'], stroke=INK, sw=sw * 0.8)
    s += path('M-20 -40 L-20 -120 L30 -120 L30 -104', stroke=INK, sw=sw)
    s += path('M30 -104 L30 -90', stroke=INK, sw=sw * 0.6) + circle(30, -86, 4, fill=P['steel'], stroke=INK, sw=sw * 0.6)
    
    s += ripples((-60, 0, 40), 30, 34, sw * 0.8)
    return s

# 6 under the sea: a dark dive spot with a diver's buoy, coral and bubbles
def undersea(sw=3):
    s = ellipse(0, -10, 118, 66, fill=P['waterDeep'], op=0.75)
    s += ellipse(-10, -16, 86, 44, fill=P['skyNight'], op=0.35)
    for (x, h, c) in ((-70, 40, P['pink']), (-40, 56, P['orange']), (60, 46, P['purple'])):
        d = 'M%d 14 Q%d %d %d %d Q%d %d %d %d Q%d %d %d 14 Z' % (x - 10, x - 20, -h // 2, x - 12, -h, x, -h // 2, x + 12, -h,
                                                               x + 20, -h // 2, x + 10)
        s += path(d, fill=c, stroke=INK, sw=sw * 0.8)
    for x in (10, 30, 86):
        s += path('M%d 16 Q%d -10 %d -40' % (x, x + 12, x - 4), stroke=P['leafShade'], sw=6)
    s += path('M-26 14 Q0 -6 24 14 Z', fill=P['sand'], stroke=INK, sw=sw * 0.8)
    s += path('M-2 -4 L-8 -80', stroke=INK, sw=sw)
    buoy = 'M-30 -82 Q-8 -108 14 -82 Q-8 -70 -30 -82 Z'
    s += sh(buoy, P['red'], 'M-8 -90 Q6 -92 14 -82 Q-8 -70 -10 -78 Z', P['redS'], sw)
    s += path('M-14 -118 L-14 -150 L16 -150 L16 -126 L-14 -126', fill=P['red'], stroke=INK, sw=sw * 0.8)
    s += path('M-14 -150 L16 -126', stroke=P['cloud'], sw=4)
    for (x, y, rr) in ((34, -44, 6), (44, -66, 4.5), (38, -86, 3.5), (-52, -40, 4)):
        s += circle(x, y, rr, fill=P['foam'], op=0.9, stroke=INK, sw=sw * 0.5)
    s += ripples((-50, 50), -80, 40, sw)
    return s

# 7 beach with a ship: sand, palm and a stranded wooden ship
def beach(sw=3):
    s = path('M-120 10 Q-100 -40 -20 -40 Q90 -44 120 10 Z', fill=P['sand'])
    s += path('M40 -42 Q100 -36 120 10 L50 10 Z', fill=P['sandShade'])
    s += path('M-120 10 Q-100 -40 -20 -40 Q90 -44 120 10', stroke=INK, sw=sw)
    s += shadow_ellipse(20, -8, 70, 10)
    hull = 'M-60 -40 L80 -56 Q86 -30 60 -14 L-30 -6 Q-54 -14 -60 -40 Z'
    s += sh(hull, P['wood'], 'M-40 -12 L60 -14 Q86 -30 80 -56 L74 -40 Q60 -24 -40 -20 Z', P['woodDark'], sw, 'M-50 -38 L70 -52')
    s += path('M-52 -30 L76 -44', stroke=P['woodDark'], sw=sw * 0.7, op=0.6)
    for x in (-20, 20, 50):
        s += circle(x, -30 - x * 0.1, 5, fill=P['ink'], op=0.7)
    s += path('M14 -52 L0 -140', stroke=INK, sw=sw + 4) + path('M14 -52 L0 -140', stroke=P['woodLight'], sw=4)
    s += path('M2 -132 Q34 -118 30 -80 L8 -84 Z', fill=P['cloud'], stroke=INK, sw=sw * 0.8)
    s += path('M0 -140 L-22 -136 L-2 -128 Z', fill=P['red'], stroke=INK, sw=sw * 0.6)
    s += palm(-92, -26, 1.1, sw, -1)
    return s

# 8 sailing ship on the open sea
def sailship(sw=3):
    s = ripples((-90, 96), 10, 40, sw)
    hull = 'M-80 -24 L84 -24 Q74 6 50 10 L-52 10 Q-74 2 -80 -24 Z'
    s += sh(hull, P['wood'], 'M10 -24 L84 -24 Q74 6 50 10 L10 10 Z', P['woodDark'], sw)
    s += path('M-78 -14 L80 -14', stroke=P['brass'], sw=4)
    s += path('M-84 -24 L-84 -40 L-52 -40 L-52 -24', fill=P['woodLight'], stroke=INK, sw=sw)
    for x, h in ((-20, 170), (40, 140)):
        s += path('M%d -24 L%d %d' % (x, x, -h), stroke=INK, sw=sw + 4) + path('M%d -24 L%d %d' % (x, x, -h), stroke=P['woodLight'], sw=4)
        s1 = 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x - 34, -h + 14, x, -h + 4, x + 34, -h + 14,
                                                         x + 38, -h + 64, x, -h + 56, x - 38, -h + 64)
        s += sh(s1, P['cloud'], 'M%d %d L%d %d Q%d %d %d %d Z' % (x + 6, -h + 8, x + 34, -h + 14, x + 20, -h + 60, x + 6, -h + 58), P['cloudShade'], sw)
        s2 = 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x - 40, -h + 76, x, -h + 68, x + 40, -h + 76,
                                                         x + 44, -h + 124, x, -h + 116, x - 44, -h + 124)
        s += sh(s2, P['cloud'], 'M%d %d L%d %d Q%d %d %d %d Z' % (x + 8, -h + 70, x + 40, -h + 76, x + 26, -h + 120, x + 8, -h + 118), P['cloudShade'], sw)
        s += path('M%d %d L%d %d L%d %d Z' % (x, -h, x + 24, -h + 6, x, -h + 12), fill=P['red'], stroke=INK, sw=sw * 0.7)
    s += path('M84 -24 L120 -52', stroke=INK, sw=sw)
    s += path('M-110 6 Q-60 18 0 12 Q60 18 116 4 Q122 16 104 24 Q0 32 -100 24 Q-118 18 -110 6 Z', fill=P['water'], op=0.5)
    s += path('M-96 14 Q-40 24 20 18', stroke=P['foam'], sw=sw + 1)
    return s

# 9 canyon road: red cliffs with a road winding between them
def canyon(sw=3):
    s = ''
    left = 'M-124 10 L-116 -90 L-96 -120 L-60 -128 L-44 -96 L-40 -40 L-26 10 Z'
    right = 'M124 10 L120 -100 L96 -136 L60 -130 L40 -100 L44 -50 L28 10 Z'
    back = 'M-60 -100 L-30 -150 L20 -156 L60 -128 L40 -60 L-40 -60 Z'
    s += sh(back, P['skyWarm'], None, None, sw * 0.7)
    s += path('M-40 -60 L40 -60 L60 -128 L20 -156 L-6 -152 Z', fill=P['canyon'], op=0.5)
    road = 'M-26 10 Q-34 -20 -8 -40 Q20 -56 4 -70 L14 -70 Q34 -54 10 -36 Q-10 -18 28 10 Z'
    s += sh(road, P['asphalt'], 'M14 -70 Q34 -54 10 -36 Q-10 -18 28 10 L14 10 Q-20 -18 6 -40 Q24 -56 10 -70 Z', P['asphaltShade'], sw)
    s += path('M1 10 Q-16 -20 2 -38 Q22 -54 9 -70', stroke=P['paint'], sw=3, extra=' stroke-dasharray="8 9"')
    s += sh(left, P['canyon'], 'M-60 -128 L-44 -96 L-40 -40 L-26 10 L-60 10 L-60 -60 Z', P['canyonShade'], sw, 'M-112 -88 L-94 -114')
    s += sh(right, P['canyon'], 'M96 -136 L120 -100 L124 10 L80 10 L86 -90 Z', P['canyonShade'], sw, 'M48 -96 L62 -124')
    for y, (x0, x1) in ((-70, (-116, -46)), (-36, (-120, -40)), (-84, (44, 118)), (-44, (46, 122))):
        s += path('M%d %d L%d %d' % (x0, y, x1, y), stroke=P['canyonDeep'], sw=sw * 0.7, op=0.5)
    cac = 'M-90 10 L-90 -30 Q-90 -38 -84 -38 Q-78 -38 -78 -30 L-78 10 Z M-90 -14 L-98 -14 L-98 -24'
    s += path('M-84 10 L-84 -34', stroke=INK, sw=10 + sw * 2) + path('M-84 10 L-84 -34', stroke=P['green'], sw=10)
    s += path('M-84 -14 L-96 -14 L-96 -26', stroke=INK, sw=6 + sw * 2) + path('M-84 -14 L-96 -14 L-96 -26', stroke=P['green'], sw=6)
    return s

# 10 mansion: a grand old house with purple roofs and lit windows
def mansion(sw=3):
    s = shadow_ellipse(12, 4, 116, 14)
    body = 'M-100 2 L-100 -80 L100 -80 L100 2 Z'
    s += sh(body, P['sand'], 'M60 -80 L100 -80 L100 2 L60 2 Z', P['sandShade'], sw)
    s += path('M-110 -80 L-70 -124 L70 -124 L110 -80 Z', fill=P['purple'], stroke=INK, sw=sw)
    s += path('M40 -124 L70 -124 L110 -80 L70 -80 Z', fill=P['purpleS'])
    s += path('M-110 -80 L-70 -124 L70 -124 L110 -80 Z', stroke=INK, sw=sw)
    tower = 'M-30 2 L-30 -150 L30 -150 L30 2 Z'
    s += sh(tower, P['sand'], 'M10 -150 L30 -150 L30 2 L10 2 Z', P['sandShade'], sw)
    s += path('M-40 -150 L0 -204 L40 -150 Z', fill=P['purple'], stroke=INK, sw=sw)
    s += path('M0 -204 L40 -150 L14 -150 Z', fill=P['purpleS']) + path('M-40 -150 L0 -204 L40 -150 Z', stroke=INK, sw=sw)
    s += path('M0 -204 L0 -222', stroke=INK, sw=sw) + circle(0, -224, 4, fill=P['brass'], stroke=INK, sw=sw * 0.6)
    for x in (-86, -60, 42, 68):
        for y in (-64, -34):
            s += path('M%d %d L%d %d Q%d %d %d %d L%d %d Z' % (x, y + 18, x, y + 4, x + 8, y - 6, x + 16, y + 4, x + 16, y + 18),
                      fill=P['yellow'], stroke=INK, sw=sw * 0.7)
    s += circle(0, -120, 12, fill=P['yellow'], stroke=INK, sw=sw * 0.7)
    s += path('M-14 2 L-14 -34 Q0 -50 14 -34 L14 2 Z', fill=P['woodDark'], stroke=INK, sw=sw)
    s += path('M70 -124 L70 -142 L84 -142 L84 -110', fill=P['stoneShade'], stroke=INK, sw=sw)
    s += tree(-128, 4, 0.9, sw, True) + tree(126, 4, 0.8, sw, True)
    return s

# 11 tribe camp: tents, a totem and a campfire
def camp(sw=3):
    s = shadow_ellipse(0, 6, 116, 14)
    def tent(x, w, h, c, cs):
        d = 'M%d 4 L%d %d L%d 4 Z' % (x - w, x, -h, x + w)
        o = path(d, fill=c) + path('M%d %d L%d 4 L%d 4 Z' % (x, -h, x + w, x + w // 4), fill=cs)
        o += path('M%d %d L%d %d M%d %d L%d %d' % (x - w * 0.55, -h * 0.45, x + w * 0.55, -h * 0.45, x - w * 0.3, -h * 0.7, x + w * 0.3, -h * 0.7),
                  stroke=P['red'], sw=5)
        o += path('M%d 4 L%d %d Q%d %d %d 4 Z' % (x - 10, x, -h * 0.35, x + 6, -h * 0.2, x + 10), fill=P['woodDark'])
        o += path(d, stroke=INK, sw=sw)
        o += path('M%d %d L%d %d M%d %d L%d %d' % (x - 8, -h - 14, x + 4, -h + 6, x + 8, -h - 14, x - 4, -h + 6), stroke=INK, sw=sw)
        return o
    s += tent(-70, 40, 96, P['woodLight'], P['wood'])
    s += tent(70, 34, 80, P['sand'], P['sandShade'])
    totem = 'M-14 4 L-14 -136 L14 -136 L14 4 Z'
    s += sh(totem, P['wood'], 'M4 -136 L14 -136 L14 4 L4 4 Z', P['woodDark'], sw)
    for y, c in ((-124, P['red']), (-84, P['green']), (-44, P['blue'])):
        s += circle(-6, y, 4, fill=P['cloud'], stroke=INK, sw=sw * 0.5) + circle(6, y, 4, fill=P['cloud'], stroke=INK, sw=sw * 0.5)
        s += path('M-8 %d L8 %d' % (y + 14, y + 14), stroke=c, sw=5)
    s += path('M-14 -136 L-34 -150 L-14 -112 Z M14 -136 L34 -150 L14 -112 Z', fill=P['orange'], stroke=INK, sw=sw * 0.8)
    s += path('M20 4 L50 -4 M20 -4 L50 4', stroke=P['woodDark'], sw=6)
    s += path('M26 0 Q28 -26 35 -34 Q44 -22 44 0 Z', fill=P['orange'], stroke=INK, sw=sw * 0.8)
    s += path('M31 -2 Q33 -16 35 -20 Q40 -12 39 -2 Z', fill=P['yellow'])
    return s

# 12 giant bird tree: a huge tree with a nest and a great bird
def birdtree(sw=3):
    s = shadow_ellipse(10, 6, 100, 14)
    trunk = 'M-30 6 Q-20 -40 -26 -120 L26 -120 Q18 -40 34 6 Z'
    s += sh(trunk, P['wood'], 'M6 -120 L26 -120 Q18 -40 34 6 L10 6 Q4 -40 6 -120 Z', P['woodDark'], sw)
    s += path('M-30 6 Q-44 4 -54 10 M34 6 Q48 2 60 10', stroke=INK, sw=sw)
    crown_pts = [(-120, -150), (-104, -210), (-50, -250), (10, -262), (70, -244), (116, -200), (120, -140), (80, -104), (0, -96), (-80, -104)]
    cd = smooth(crown_pts)
    s += path(cd, fill=P['leaf'])
    s += path(smooth([(120, -140), (80, -104), (0, -96), (-80, -104), (-40, -130), (40, -130), (100, -170)]), fill=P['leafShade'])
    for (x, y) in ((-70, -200), (-10, -228), (50, -210), (-40, -150), (60, -150)):
        s += path('M%d %d a16 16 0 0 1 28 -4' % (x, y), stroke=P['leafDark'], sw=sw * 0.8, op=0.6)
    s += path(cd, stroke=INK, sw=sw)
    s += path('M-40 -224 Q-60 -236 -64 -210', stroke='#FFFFFF', sw=sw, extra=' stroke-opacity="0.45"')
    nest = 'M-40 -244 Q0 -220 40 -244 Q36 -262 0 -264 Q-36 -262 -40 -244 Z'
    s += sh(nest, P['woodLight'], 'M0 -232 Q20 -234 40 -244 Q38 -254 30 -258 Z', P['wood'], sw)
    bird = 'M-18 -262 Q-20 -300 6 -304 Q30 -304 28 -280 Q26 -262 10 -258 Z'
    s += sh(bird, P['blue'], 'M12 -296 Q30 -300 28 -280 Q26 -262 10 -258 Q22 -272 12 -296 Z', P['blueS'], sw)
    s += path('M26 -292 L48 -286 L26 -280 Z', fill=P['orange'], stroke=INK, sw=sw * 0.7)
    s += circle(14, -292, 5, fill=P['cloud'], stroke=INK, sw=sw * 0.5) + circle(15, -292, 2, fill=INK)
    s += path('M-4 -304 Q-2 -322 10 -324 M4 -304 Q10 -318 22 -316', stroke=P['red'], sw=4)
    return s

# 13 film set: a painted facade, a spotlight and a camera on a tripod
def filmset(sw=3):
    s = shadow_ellipse(0, 6, 116, 12)
    fac = 'M-100 4 L-100 -110 L-70 -110 L-70 -130 L-30 -130 L-30 -110 L0 -110 L0 4 Z'
    s += sh(fac, P['canyon'], 'M-24 -110 L0 -110 L0 4 L-24 4 Z', P['canyonShade'], sw)
    s += rect(-86, -92, 22, 26, fill=P['skyNight'], stroke=INK, sw=sw * 0.7) + rect(-44, -92, 22, 26, fill=P['skyNight'], stroke=INK, sw=sw * 0.7)
    s += path('M-62 4 L-62 -40 L-38 -40 L-38 4 Z', fill=P['woodDark'], stroke=INK, sw=sw * 0.8)
    s += path('M0 -80 L20 4 M0 -40 L14 4', stroke=P['woodDark'], sw=sw + 1)
    s += path('M40 4 L56 -60 L72 4 M56 -60 L56 4', stroke=INK, sw=sw)
    s += path('M56 -60 L-14 -30 L-4 -8 Z', fill=P['warmLight'], op=0.45)
    lamp = 'M40 -76 L70 -90 L80 -62 L50 -50 Z'
    s += sh(lamp, P['iron'], 'M60 -86 L70 -90 L80 -62 L68 -56 Z', P['ironShade'], sw)
    s += path('M42 -74 L50 -52', stroke=P['yellow'], sw=6)
    s += path('M96 4 L104 -40 L112 4 M104 -40 L104 4', stroke=INK, sw=sw)
    cam = 'M84 -62 L122 -62 L122 -38 L84 -38 Z'
    s += sh(cam, P['ironShade'], None, None, sw)
    s += circle(92, -74, 10, fill=P['iron'], stroke=INK, sw=sw * 0.8) + circle(112, -74, 10, fill=P['iron'], stroke=INK, sw=sw * 0.8)
    s += path('M84 -54 L72 -58 L72 -42 L84 -46 Z', fill=P['steel'], stroke=INK, sw=sw * 0.8)
    clap = 'M-20 -10 L20 -10 L20 6 L-20 6 Z'
    s += sh(clap, P['ironShade'], None, None, sw * 0.8)
    s += path('M-20 -10 L20 -18 L20 -12 L-20 -4 Z', fill=P['cloud'], stroke=INK, sw=sw * 0.7)
    return s

# 14 cave: a rocky hill with a dark mouth and a torch
def cave(sw=3):
    s = shadow_ellipse(10, 4, 112, 14)
    hill = 'M-118 6 Q-110 -70 -60 -110 Q-10 -146 40 -128 Q100 -104 118 6 Z'
    s += sh(hill, P['stone'], 'M40 -128 Q100 -104 118 6 L40 6 Q70 -60 40 -128 Z', P['stoneShade'], sw, 'M-96 -60 Q-80 -90 -56 -104')
    for d in ('M-80 -40 l20 -6', 'M60 -70 l18 8', 'M-30 -100 l24 -4', 'M80 -20 l16 4'):
        s += path(d, stroke=P['stoneDark'], sw=sw * 0.8, op=0.6)
    mouth = 'M-44 6 Q-50 -56 0 -66 Q46 -60 42 6 Z'
    s += path(mouth, fill=P['ironShade']) + path('M-30 6 Q-32 -40 0 -48 Q28 -44 28 6 Z', fill=INK, op=0.8)
    s += path(mouth, stroke=INK, sw=sw)
    s += path('M-10 -66 l6 14 l6 -14 M14 -62 l4 10 l4 -8', fill=P['stone'], stroke=INK, sw=sw * 0.6)
    s += path('M58 6 L66 -40', stroke=INK, sw=sw + 4) + path('M58 6 L66 -40', stroke=P['wood'], sw=4)
    s += path('M60 -42 Q58 -62 68 -72 Q80 -58 72 -42 Z', fill=P['orange'], stroke=INK, sw=sw * 0.7)
    s += path('M64 -44 Q64 -54 68 -60 Q74 -52 70 -44 Z', fill=P['yellow'])
    s += circle(66, -50, 30, fill=P['warm'], op=0.18)
    return s

# 15 volcano: a great cone with glowing lava and smoke
def volcano(sw=3):
    s = shadow_ellipse(14, 6, 190, 20)
    cone = 'M-190 6 Q-120 -40 -60 -170 Q-40 -200 -20 -196 L24 -198 Q46 -200 64 -170 Q130 -40 190 6 Z'
    s += sh(cone, P['soil'], 'M24 -198 Q46 -200 64 -170 Q130 -40 190 6 L60 6 Q80 -80 24 -198 Z', P['soilShade'], sw, 'M-150 -30 Q-110 -70 -80 -140')
    lava = 'M-22 -196 Q-30 -150 -52 -120 Q-40 -104 -30 -124 Q-20 -90 -6 -70 Q4 -110 12 -120 Q24 -96 34 -110 Q20 -150 22 -198 Z'
    s += path(lava, fill=P['orange'], stroke=INK, sw=sw * 0.8)
    s += path('M-12 -194 Q-16 -150 -6 -110 Q4 -150 10 -194 Z', fill=P['yellow'])
    s += path('M-20 -196 L22 -198 Q0 -190 -20 -196 Z', fill=P['red'], stroke=INK, sw=sw * 0.8)
    s += ellipse(0, -200, 60, 30, fill=P['orange'], op=0.25)
    for (x, y, rr, c) in ((-10, -232, 22, P['stone']), (18, -262, 28, P['stone']), (-16, -300, 30, P['cloudShade']), (30, -330, 26, P['cloudShade'])):
        s += circle(x, y, rr, fill=c, stroke=INK, sw=sw * 0.8, op=0.95)
    s += path('M-120 -20 l14 -10 M100 -40 l-10 -14 M-70 -90 l12 -4', stroke=P['soilShade'], sw=sw, op=0.8)
    return s

PLACES = [submarine, fishtower, towerlift, hospital, dock, undersea, beach, sailship, canyon, mansion, camp, birdtree, filmset, cave, volcano]
# where each place lies on the island picture (3000 x 1800 pu, y down) and the setting for its thumbnail
SITES = [(700, 1440), (870, 1280), (1050, 1380), (1260, 1290), (1450, 1490), (1720, 1660), (2060, 1480), (2580, 1480),
         (2400, 960), (2160, 640), (1780, 900), (1420, 720), (1040, 930), (760, 700), (1120, 400)]
SETTING = ['sea', 'land', 'land', 'land', 'coast', 'under', 'coast', 'sea', 'canyon', 'land', 'land', 'land', 'land', 'land', 'land']
NAMES = ['sunken submarine', 'fish-lock tower', 'tower lift', 'hospital', 'fishing dock', 'under the sea', 'beach and ship',
         'sailing ship', 'canyon road', 'mansion', 'tribe camp', 'giant bird tree', 'film set', 'cave', 'volcano']
