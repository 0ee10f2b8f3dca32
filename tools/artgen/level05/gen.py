# Level 5, the fishing dock: every view's background and the objects the code moves, fades or lets the
# player touch, the items and the map piece. World (x, y) from a view centre is
# picture (700 + 100x, 450 - 100y) on the 1400 x 900 canvas that generate.sh then gives its bleed.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *
ROOT = use_level('Level5')

# The gauge lock: each ring rests at one of six places; a ring's needle shows where it rests. The note in
# the bottle draws the three needles at the places that open the box (GaugeLockView::correctCombination,
# 1-based, in the order red, yellow, blue).
CODE = (4, 2, 5)
NEEDLE_START, NEEDLE_END, PLACES = 120, -120, 6
RING_COLOURS = ('red', 'yellow', 'blue')
# The gear lock: field colours by field index (field 5 is the empty one's home and has no gear).
GEAR_COLOURS = ('red', 'orange', 'yellow', 'green', 'purple')


def px(x, y):
    return 700 + 100 * x, 450 - 100 * y


def needle_angle(place):  # degrees counter-clockwise from straight up, place 0-based
    return NEEDLE_START + (NEEDLE_END - NEEDLE_START) * place / (PLACES - 1)


# ------------------------------------------------------------------ scenery pieces
SKY = lingrad('dockSky', C['skyTop'], C['skyHorizon'])
SEA = lingrad('dockSea', C['waterLight'], C['waterDeep'])


def sky_and_sea(horizon):
    b = f'  <rect x="0" y="0" width="1400" height="{horizon}" fill="url(#dockSky)"/>\n'
    b += ell(260, 120, 120, 34, C['cloud'], 0) + ell(330, 100, 80, 30, C['cloud'], 0)
    b += ell(1080, 170, 140, 30, C['cloud'], 0) + ell(1000, 150, 70, 26, C['cloud'], 0)
    b += p(f'M0 {horizon} Q200 {horizon-50} 420 {horizon-20} Q560 {horizon-60} 700 {horizon} Z', C['leafShade'], 0, 0.5)
    b += f'  <rect x="0" y="{horizon}" width="1400" height="{900-horizon}" fill="url(#dockSea)"/>\n'
    for i, y in enumerate(range(horizon + 30, 900, 55)):
        for x in range((i * 97) % 180, 1400, 230):
            b += line(f'M{x} {y} q22 -9 44 0 q22 9 44 0', C['foam'], 3, 0.45)
    return b


def planks(x0, y0, x1, y1, step=46, col=C['woodLight'], vertical=False):
    b = rect(x0, y0, x1 - x0, y1 - y0, col, 3)
    if vertical:
        for x in range(int(x0) + step, int(x1), step):
            b += line(f'M{x} {y0} V{y1}', C['woodDark'], 2, 0.5)
    else:
        for y in range(int(y0) + step, int(y1), step):
            b += line(f'M{x0} {y} H{x1}', C['woodDark'], 2, 0.5)
    return b


def post(x, top, bottom, w=36):
    return rect(x - w / 2, top, w, bottom - top, C['wood'], 3, 6) + rect(x + w / 6, top, w / 3, bottom - top, C['woodDark'], 0, 0, 0.5)


def warm_edge(d, w=8, op=0.55):
    return line(d, WARM, w, op)


def shed_front(s=1.0):
    """the shed front, 800 x 700 canvas: plank wall, roof, door (left), the box of four flaps (right), the net hook"""
    b = p('M20 700 L20 170 L780 170 L780 700 Z', C['wood'], 3)
    for x in range(60, 780, 48):
        b += line(f'M{x} 175 V700', C['woodDark'], 2, 0.45)
    b += p('M0 190 L400 20 L800 190 L770 210 L400 60 L30 210 Z', C['redS'], 4)
    b += p('M30 210 L400 60 L770 210 Z', C['red'], 3)
    b += rect(150, 320, 240, 380, C['woodDark'], 4, 8)             # door
    b += planks(164, 334, 376, 700, 40, C['wood'], True)
    b += rect(160, 420, 220, 14, C['iron'], 3) + rect(160, 600, 220, 14, C['iron'], 3)
    b += rect(470, 380, 260, 240, C['woodLight'], 4, 10)            # the box with its flaps
    for i in range(4):
        fx, fy = 482 + (i % 2) * 122, 392 + (i // 2) * 110
        b += rect(fx, fy, 114, 102, C['wood'], 3, 6) + circ(fx + 96, fy + 51, 6, C['brass'], 2)
    b += circ(640, 262, 14, C['iron'], 3)                           # round window
    b += circ(640, 262, 60, C['waterLight'], 4) + line('M640 202 V322 M580 262 H700', C['wood'], 8)
    return g(b, f'scale({s})') if s != 1 else b


def fisher_body(s=1.0, rod=True):
    """the fisherman on his crate, 320 x 420 canvas, facing right: yellow oilskin, blue cap, beard"""
    b = shadow(170, 410, 130, 14)
    b += rect(70, 300, 200, 110, C['wood'], 4, 8) + line('M70 350 H270', C['woodDark'], 3, 0.6)
    b += p('M110 320 Q100 250 150 220 L215 220 Q250 250 240 320 Z', C['yellow'], 4)        # body
    b += p('M200 222 Q250 250 240 320 L210 320 Z', C['yellowS'], 0)
    b += line('M150 318 L210 340 L260 400', INK, 30) + line('M150 318 L210 340 L260 400', C['blueS'], 22)  # legs
    b += p('M245 392 h40 v16 h-46 Z', C['iron'], 3)
    b += line('M200 250 Q250 270 270 250', INK, 26) + line('M200 250 Q250 270 270 250', C['yellow'], 18)  # arm
    b += circ(272, 248, 13, C['skin2'], 3)
    b += ell(180, 150, 70, 72, C['skin2'], 4)                                                  # head
    b += p('M118 160 Q120 230 180 232 Q240 230 242 160 Q220 190 180 188 Q140 190 118 160 Z', C['stone'], 4)  # beard
    b += p('M108 130 Q112 70 180 66 Q248 70 252 130 Q214 110 180 112 Q146 110 108 130 Z', C['blue'], 4)    # cap
    b += p('M236 118 Q280 120 290 134 Q262 136 240 132 Z', C['blueS'], 3)
    b += circ(230, 168, 9, C['skin2s'], 0)                                                       # nose
    return g(b, f'scale({s})') if s != 1 else b


def fisher_face(expression):
    """eyes, brows and mouth on the fisherman's 320 x 420 canvas: 1 gloomy, 2 beaming"""
    b = ''
    for ex in (168, 212):
        b += circ(ex, 146, 10, C['white'], 3) + circ(ex + 3, 148, 5, INK, 0) + circ(ex, 143, 2, C['white'], 0)
    if expression == 1:
        b += line('M154 124 L180 130 M226 124 L200 130', INK, 5)
        b += line('M178 200 Q196 190 214 200', INK, 5)
    else:
        b += line('M154 126 Q168 116 182 124 M200 124 Q214 116 228 126', INK, 5)
        b += p('M172 190 Q196 216 220 190 Q196 198 172 190 Z', C['redS'], 3)
        b += ell(160, 176, 12, 7, C['pink'], 0, 0.45) + ell(232, 176, 12, 7, C['pink'], 0, 0.45)
    return b


def rod():
    """the fishing rod, 600 x 400 canvas, the grip at the centre (300, 200), the tip at (580, 20)"""
    b = line('M300 200 L580 20', INK, 14) + line('M300 200 L580 20', C['wood'], 8)
    b += line('M300 200 L360 162', INK, 18) + line('M300 200 L360 162', C['iron'], 12)
    b += circ(340, 176, 16, C['steel'], 4) + circ(340, 176, 5, C['ironShade'], 0)
    return b


def pelican_body():
    """the pelican, 420 x 460 canvas, facing left: the head at (200, 120), the bill's hinge at (160, 140)"""
    b = shadow(240, 446, 120, 12)
    b += line('M220 360 L210 440 M270 360 L280 440', INK, 12) + line('M220 360 L210 440 M270 360 L280 440', C['orange'], 7)
    b += p('M190 430 L230 440 L200 446 Z M270 430 L310 440 L280 446 Z', C['orange'], 3)
    b += p('M150 260 Q160 180 250 190 Q370 200 390 300 Q400 360 330 380 L200 370 Q140 340 150 260 Z', C['white'], 5)
    b += p('M260 230 Q360 230 380 320 Q340 300 260 300 Z', C['stone'], 4)                       # wing
    b += p('M300 240 Q360 250 378 310', 'none', 3)
    b += p('M170 260 Q180 170 190 130', 'none', 0)
    b += line('M190 270 Q170 200 200 140', INK, 44) + line('M190 270 Q170 200 200 140', C['white'], 36)   # neck
    b += circ(206, 118, 44, C['white'], 5)
    b += p('M190 80 Q210 60 240 76 Q220 78 206 90 Z', C['yellow'], 3)                            # crest
    b += circ(196, 108, 9, C['white'], 3) + circ(193, 110, 5, INK, 0) + circ(191, 106, 2, C['white'], 0)
    b += p('M170 118 L30 128 Q20 132 30 138 L168 140 Z', C['orange'], 5)                          # upper bill
    return b


def pelican_jaw(full=False):
    """the lower bill and its pouch, 400 x 400 canvas, the hinge at the centre; drawn pointing left"""
    b = p('M200 200 L62 208 Q48 214 62 218 L200 212 Z', C['orangeS'], 5)
    if full:
        b = p('M196 210 Q150 290 80 226 L62 216 L196 206 Z', C['pink'], 4) + p('M120 236 q20 10 40 2', 'none', 3) + b
    else:
        b = p('M196 210 Q140 240 70 218 L196 206 Z', C['pink'], 4) + b
    return b


def metal_box(s=1.0, opened=False):
    """the metal box, 320 x 240 canvas: riveted steel, the gauge panel in front; opened: the lid up"""
    b = shadow(170, 232, 150, 10)
    b += rect(20, 70, 280, 160, C['steel'], 4, 10)
    b += rect(214, 76, 80, 148, C['steelShade'], 0, 8, 0.5)
    for x in (40, 280):
        for y in (90, 210):
            b += circ(x, y, 5, C['steelShade'], 2)
    b += rect(70, 110, 180, 80, C['iron'], 3, 8)
    for i, col in enumerate(RING_COLOURS):
        b += circ(105 + 55 * i, 150, 18, C[col], 3) + circ(105 + 55 * i, 150, 7, C['ironShade'], 0)
    if opened:
        b += p('M20 70 L50 0 L330 0 L300 70 Z', C['steelShade'], 4)
        b += p('M26 70 L300 70 L290 90 L30 90 Z', C['ironShade'], 0)
    else:
        b += rect(10, 52, 300, 26, C['steelShade'], 4, 6)
    return g(b, f'scale({s})') if s != 1 else b


def boat(s=1.0):
    """the rowboat, 700 x 360 canvas, seen from the side and a little above"""
    b = shadow(350, 330, 320, 20, 0.25)
    b += p('M20 120 Q60 300 200 320 L520 320 Q650 300 690 110 Z', C['blue'], 5)
    b += p('M40 120 L670 110 Q630 180 520 190 L200 200 Q80 190 40 120 Z', C['woodLight'], 4)
    b += p('M120 230 Q140 300 220 310 L500 310 Q600 300 640 220', 'none', 3)
    b += line('M130 250 Q360 270 630 236', C['white'], 8, 0.8)
    b += rect(230, 124, 60, 70, C['wood'], 3, 4) + rect(430, 120, 60, 70, C['wood'], 3, 4)   # seats
    return g(b, f'scale({s})') if s != 1 else b


def bag(opened):
    """a canvas bag, 260 x 220 canvas; opened: the flap thrown back and the dark inside"""
    b = shadow(130, 210, 110, 10)
    b += p('M30 90 Q20 200 60 206 L200 206 Q240 200 230 90 Z', C['sand'], 5)
    b += p('M180 96 Q230 110 226 200 L200 206 Z', C['sandShade'], 0)
    if opened:
        b += p('M40 92 Q130 70 220 92 Q130 118 40 92 Z', C['soilShade'], 4)
        b += p('M40 92 Q40 30 130 24 Q220 30 220 92 Q130 60 40 92 Z', C['sandShade'], 4)
    else:
        b += p('M30 96 Q30 40 130 40 Q230 40 230 96 Q220 150 130 150 Q40 150 30 96 Z', C['sandShade'], 5)
        b += rect(116, 136, 28, 26, C['brass'], 3, 4)
    return b


def worm_can(opened):
    """a tin can of worms, 200 x 220 canvas; closed: its lid on top"""
    b = shadow(100, 212, 80, 8)
    b += rect(30, 70, 140, 136, C['steel'], 5, 12) + rect(120, 74, 44, 128, C['steelShade'], 0, 8, 0.6)
    b += rect(44, 110, 112, 50, C['green'], 3, 6) + p('M70 134 q15 -16 30 0 q15 16 30 0', 'none', 5)
    b += ell(100, 72, 70, 18, C['soilShade'] if opened else C['steel'], 4)
    if opened:
        b += p('M70 70 q10 -26 24 -6 q12 -20 26 2', 'none', 0) + line('M76 70 q10 -24 22 -4 q10 -18 22 2', C['pink'], 8)
    return b


def lid_disc():
    """the can's lid, 170 x 60 canvas"""
    return ell(85, 34, 72, 20, C['steel'], 5) + ell(85, 30, 50, 10, C['steelShade'], 3, 0.6) + rim('M13 34 a72 20 0 1 0 144 0 a72 20 0 1 0 -144 0', 10)


def nail(w=80, h=80, loose=True):
    if loose:
        b = line('M40 14 L40 66', INK, 14) + line('M40 14 L40 66', C['steel'], 8)
        b += rect(24, 8, 32, 12, C['steelShade'], 4, 4)
        return g(b, 'rotate(-18 40 40)')
    return circ(40, 40, 14, C['steelShade'], 4) + circ(36, 36, 4, C['white'], 0, 0.5)


def plank_board():
    """the nailed plank, 900 x 180 canvas"""
    b = shadow(460, 170, 420, 10)
    b += rect(20, 30, 860, 130, C['woodLight'], 5, 10)
    b += line('M60 80 Q300 70 500 90 T840 80 M80 120 Q400 110 820 128', C['wood'], 3, 0.7)
    b += rim('M20 40 Q20 30 30 30 L870 30 Q880 30 880 40 L880 150 Q880 160 870 160 L30 160 Q20 160 20 150 Z', 12)
    return b


def poster():
    """the diving poster, 300 x 380 canvas: a diver with mask, snorkel and air bottle"""
    b = rect(10, 10, 280, 360, C['paint'], 4, 6) + rect(30, 30, 240, 260, C['waterLight'], 3, 4)
    b += ell(150, 170, 60, 64, C['skin2'], 4)
    b += p('M92 140 Q150 110 208 140 L206 178 Q150 196 94 178 Z', C['orange'], 4)
    b += p('M108 148 Q150 134 192 148 L190 172 Q150 182 110 172 Z', C['cloudShade'], 3)
    b += line('M212 150 V74 Q212 62 226 62', INK, 14) + line('M212 150 V74 Q212 62 226 62', C['yellow'], 8)
    b += rect(60, 200, 36, 80, C['red'], 4, 14)
    for i in range(3):
        b += circ(230 + 8 * i, 110 - 22 * i, 6 + 2 * i, C['foam'], 2)
    b += rect(40, 310, 220, 12, C['ink'], 0, 6, 0.5) + rect(70, 336, 160, 10, C['ink'], 0, 5, 0.35)
    return b


def hatch(opened):
    """the floor hatch, 360 x 200 canvas; opened: the lid up and the water below"""
    b = ell(180, 110, 170, 80, C['iron'], 5)
    if opened:
        b += ell(180, 116, 140, 62, C['waterDeep'], 4)
        b += p('M80 110 q30 -14 60 0 q30 14 60 0 q30 -14 60 0', 'none', 0) + line('M80 116 q30 -12 60 0 q30 12 60 0 q30 -12 60 0', C['waterLight'], 4, 0.7)
        b += p('M40 90 Q60 -10 180 -4 Q300 -10 320 90 Q180 60 40 90 Z', C['steelShade'], 5) if False else ''
        b += rim('M10 110 a170 80 0 1 0 340 0 a170 80 0 1 0 -340 0', 12)
    else:
        b += ell(180, 104, 140, 62, C['steel'], 4) + ell(180, 104, 90, 38, C['steelShade'], 3)
        b += circ(180, 104, 22, C['iron'], 4)
        b += line('M180 82 V126 M158 104 H202', C['steel'], 6)
    return b


def gear(col, r=80, teeth=10):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.8
        pts.append((100 + rr * math.cos(a), 100 + rr * math.sin(a)))
    d = 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z'
    b = p(d, C[col], 5) + circ(100, 100, r * 0.42, C[col + 'S'] if col + 'S' in C else C[col], 4) + circ(100, 100, 12, C['ironShade'], 3)
    b += circ(78, 78, 8, C['white'], 0, 0.45)
    return b


def gauge_face(cx, cy, r, col):
    b = circ(cx, cy + 6, r + 10, C['ink'], 0, 0.2)
    b += circ(cx, cy, r + 12, C['brass'], 5) + circ(cx, cy, r, C['paint'], 4)
    for k in range(PLACES):
        a = math.radians(needle_angle(k))
        x0, y0 = cx - math.sin(a) * r * 0.78, cy - math.cos(a) * r * 0.78
        x1, y1 = cx - math.sin(a) * r * 0.95, cy - math.cos(a) * r * 0.95
        b += line(f'M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}', INK, 6)
        b += circ(cx - math.sin(a) * r * 0.62, cy - math.cos(a) * r * 0.62, 5 + k * 1.4, C[col], 2)
    b += p(f'M{cx-r*0.5} {cy+r*0.55} Q{cx} {cy+r*0.75} {cx+r*0.5} {cy+r*0.55}', 'none', 0)
    b += rect(cx - r * 0.35, cy + r * 0.45, r * 0.7, r * 0.22, C[col], 3, 6)
    return b


def needle_picture(r):
    """a gauge needle pointing straight up from the centre of a (2r x 2r) canvas"""
    b = p(f'M{r-7} {r} L{r} {r*0.16} L{r+7} {r} Z', C['red'], 3) + circ(r, r, 13, C['iron'], 3)
    return b


# ------------------------------------------------------------------ items (120 x 120)
def items():
    svg('Bottle5', 120, 120, g(rim('M30 96 L82 22 Q90 14 98 22 L104 28 Q110 36 102 44 L50 110 Z', 10) +
        p('M30 96 L72 38 Q80 28 90 34 L96 40 Q104 48 94 56 L50 110 Q40 118 30 108 Q22 102 30 96 Z', C['leaf'], 5, 0.9) +
        p('M84 30 L98 16 L108 26 L94 40 Z', C['woodLight'], 4) + p('M44 96 L70 60 L82 68 L58 102 Z', C['paint'], 3) +
        line('M40 90 L62 60', C['white'], 5, 0.5)), comment='the bottle out of the water, a note rolled inside')
    svg('Corkscrew5', 120, 120, rim('M20 30 Q60 14 100 30', 10) + line('M20 30 Q60 14 100 30', INK, 20) + line('M20 30 Q60 14 100 30', C['wood'], 13) +
        line('M60 24 V40', INK, 10) + line('M60 24 V40', C['steel'], 6) +
        line('M60 40 q16 6 0 12 q-16 6 0 12 q16 6 0 12 q-16 6 0 12 q12 4 0 10', INK, 10) +
        line('M60 40 q16 6 0 12 q-16 6 0 12 q16 6 0 12 q-16 6 0 12 q12 4 0 10', C['steel'], 5), comment='a corkscrew with a wooden handle')
    note = rect(14, 22, 92, 76, C['paint'], 5, 6) + rim('M14 22 H106 V98 H14 Z', 10)
    for i, (col, place) in enumerate(zip(RING_COLOURS, CODE)):
        cx = 32 + 28 * i
        a = math.radians(needle_angle(place - 1))
        note += circ(cx, 58, 12, 'none', 3) + circ(cx, 58, 3, C[col], 0)
        note += line(f'M{cx} 58 L{cx - math.sin(a) * 11:.1f} {58 - math.cos(a) * 11:.1f}', C[col], 4)
    svg('Hint5', 120, 120, note, comment='the note from the bottle: three gauges, one needle drawn in each ring colour')
    svg('Worm5', 120, 120, rim('M20 80 q20 -40 40 -10 q20 30 40 -20', 14) + line('M20 80 q20 -40 40 -10 q20 30 40 -20', INK, 20) +
        line('M20 80 q20 -40 40 -10 q20 30 40 -20', C['pink'], 13) + circ(98, 50, 3, INK, 0), comment='a wriggling worm')
    fishd = 'M14 60 Q40 26 78 40 L104 22 L100 60 L104 98 L78 80 Q40 94 14 60 Z'
    svg('Fish5', 120, 120, rim(fishd, 10) + p(fishd, C['steel'], 5) + p('M30 70 Q60 86 90 74 L78 80 Q40 94 20 66 Z', C['steelShade'], 0) +
        circ(34, 54, 6, C['white'], 3) + circ(34, 55, 3, INK, 0) + line('M60 46 q-8 14 0 28', C['steelShade'], 4), comment='a silver fish')
    keyd = 'M22 60 a20 20 0 1 0 40 0 a20 20 0 1 0 -40 0'
    svg('Key5', 120, 120, g(rim(keyd, 10) + rim('M62 60 H104 V76', 10) + p(keyd, C['brass'], 5) + circ(42, 60, 7, C['paint'], 3) +
        line('M62 60 H102 M90 60 V74 M102 60 V76', INK, 12) + line('M62 60 H102 M90 60 V74 M102 60 V76', C['brass'], 6), 'rotate(-20 60 60)'),
        comment='the pelican\'s brass key')
    tes = line('M24 100 L64 44 L72 16', INK, 16) + line('M24 100 L64 44 L72 16', C['red'], 9)
    tes += line('M96 100 L56 44 L48 16', INK, 16) + line('M96 100 L56 44 L48 16', C['blue'], 9)
    tes += line('M60 50 L70 20 M60 50 L50 20', INK, 10) + line('M60 50 L70 20 M60 50 L50 20', C['steel'], 6) + circ(60, 50, 7, C['steelShade'], 3)
    svg('Tesla5', 120, 120, rim('M24 100 L60 50 L96 100', 14) + tes, comment='carpenter\'s pincers with red and blue grips')
    net = p('M20 30 Q60 10 100 30 L86 100 Q60 112 34 100 Z', C['green'], 5, 0.35)
    for i in range(1, 5):
        net += line(f'M{20 + 16 * i} {22 - (i % 2) * 4} L{30 + 12 * i} 104', C['greenS'], 3)
        net += line(f'M{22 + 3 * i} {30 + 17 * i} Q60 {36 + 17 * i} {98 - 3 * i} {30 + 17 * i}', C['greenS'], 3)
    net += line('M20 30 Q60 10 100 30', INK, 10) + line('M20 30 Q60 10 100 30', C['woodLight'], 5)
    svg('FishNet5', 120, 120, rim('M20 30 Q60 10 100 30 L86 100 Q60 112 34 100 Z', 10) + net, comment='a small fishing net')
    mask = p('M16 50 Q60 20 104 50 L100 84 Q60 100 20 84 Z', C['orange'], 5) + p('M28 54 Q60 38 92 54 L90 78 Q60 88 30 78 Z', C['cloudShade'], 4)
    mask += line('M38 60 L50 52', C['white'], 5, 0.7) + rect(56, 76, 8, 14, C['orangeS'], 3, 3)
    svg('Mask5', 120, 120, rim('M16 50 Q60 20 104 50 L100 84 Q60 100 20 84 Z', 10) + mask, comment='a diving mask')
    snork = line('M80 110 V30 Q80 12 98 12', INK, 18) + line('M80 110 V30 Q80 12 98 12', C['yellow'], 11) + rect(64, 92, 32, 18, C['iron'], 4, 6)
    svg('Snorkel5', 120, 120, rim('M80 110 V30 Q80 12 98 12', 16) + snork, comment='a yellow snorkel')
    tank = rect(40, 26, 40, 86, C['red'], 5, 18) + rect(64, 34, 10, 70, C['redS'], 0, 5) + rect(52, 12, 16, 16, C['steel'], 4, 3)
    tank += line('M68 18 H84', INK, 8) + line('M68 18 H84', C['steel'], 4) + line('M48 40 V90', C['white'], 5, 0.45)
    svg('OxygenBottle5', 120, 120, rim('M40 40 Q40 26 60 26 Q80 26 80 40 L80 96 Q80 112 60 112 Q40 112 40 96 Z', 12) + tank, comment='a red air bottle')
    ms = g(mask, 'translate(-6 0) scale(0.9)') + g(snork, 'translate(14 0) scale(0.9)')
    svg('MaskSnorkel5', 120, 120, rim('M10 50 Q60 20 100 50 L96 84 Q60 100 16 84 Z', 10) + ms, comment='the mask with its snorkel')
    svg('MaskSnorkelBottle5', 120, 120, rim('M6 60 Q60 20 114 60 L110 100 Q60 116 10 100 Z', 10) + g(tank, 'translate(52 6) scale(0.8)') +
        g(mask, 'translate(-2 18) scale(0.7)') + g(snork, 'translate(8 8) scale(0.7)'), comment='mask, snorkel and air bottle: the whole diving gear')
    # the map piece: the dock and its shed on a scrap of parchment
    mp = p('M12 20 L60 10 L118 18 L112 70 L120 118 L66 110 L14 120 L20 66 Z', C['paint'], 5) + rim('M12 20 L60 10 L118 18 L112 70 L120 118 L66 110 L14 120 L20 66 Z', 10)
    mp += p('M24 70 Q50 60 70 74 Q94 88 108 72 L110 110 L22 114 Z', C['waterLight'], 3, 0.8)
    mp += rect(36, 50, 30, 24, C['wood'], 3) + p('M32 52 L51 36 L70 52 Z', C['red'], 3) + line('M66 74 H104', C['woodDark'], 6)
    mp += line('M86 30 l12 12 m0 -12 l-12 12', C['red'], 5)
    svg('MapPiece', 130, 130, mp, comment='the map piece: the dock and its shed')


# ------------------------------------------------------------------ views
def dock_view():
    """the dock from afar; the pelican, the box, the plank and what the story changes are objects of their own"""
    b = sky_and_sea(330)
    b += p('M-200 470 L880 470 L910 1100 L-200 1100 Z', C['woodLight'], 3)             # the deck in perspective
    for y in (520, 580, 650, 730, 820):
        b += line(f'M0 {y} L{880 + (y - 470) * 0.046:.0f} {y}', C['woodDark'], 2, 0.5)
    for x in (120, 360, 600, 820):
        b += line(f'M{x} 470 L{x + (x - 700) * 0.2:.0f} 900', C['woodDark'], 2, 0.3)
    b += rect(-10, 458, 900, 18, C['wood'], 3)
    b += post(890, 440, 1100, 40)
    b += post(530, 420, 470, 34)                                                      # the pelican's post (-1.7)
    b += g(shed_front(0.38), 'translate(150 185)')                                   # the shed (-4.0, 1.3)
    b += g(fisher_body(0.62), 'translate(690 290)')                                  # the fisherman (0.9, 0.3)
    b += g(rod(), 'translate(673 320) scale(0.62)')
    b += line('M1033 332 Q1044 430 1046 520', INK, 2, 0.8)
    b += g(boat(0.5), 'translate(880 650)')                                          # the boat (3.5, -2.9)
    b += rect(258, 702, 236, 28, C['soilShade'], 0, 4, 0.55)                         # the gap under the plank
    # warm edges of the shed door and the boat, the ways in
    b += warm_edge('M207 451 V312 Q207 307 212 307 H293 Q298 307 298 312 V451')
    b += warm_edge('M892 708 Q1060 760 1222 704', 8, 0.5)
    return b


def fisher_view():
    b = sky_and_sea(360)
    b += planks(-50, 640, 600, 1000, 44)
    b += rect(-10, 630, 620, 16, C['wood'], 3)
    b += post(580, 600, 900, 44)
    b += p('M620 120 q20 -20 40 0 q20 -20 40 0', 'none', 0) + line('M620 140 q20 -16 40 0 q20 -16 40 0', INK, 4, 0.7)
    return b


def pelican_view():
    b = sky_and_sea(300)
    b += p('M-50 560 L1450 560 L1450 1000 L-50 1000 Z', C['woodLight'], 3)
    for y in (610, 670, 740, 820):
        b += line(f'M0 {y} H1400', C['woodDark'], 2, 0.5)
    b += rect(-10, 548, 1420, 18, C['wood'], 3)
    b += post(960, 440, 560, 70)
    b += rect(880, 424, 160, 26, C['wood'], 4, 6)
    return b


def gauge_view():
    b = rect(0, 0, 1400, 900, C['steel'], 0)
    b += rect(60, 50, 1280, 800, C['steel'], 5, 30) + rect(1120, 60, 210, 780, C['steelShade'], 0, 24, 0.5)
    for x in (110, 1290):
        for y in (100, 800):
            b += circ(x, y, 12, C['steelShade'], 3) + circ(x - 3, y - 3, 4, C['white'], 0, 0.5)
    for i, col in enumerate(RING_COLOURS):
        cx, cy = px(-3.0 + 3.0 * i, 1.55)
        b += gauge_face(cx, cy, 105, col)
        rx, ry = px(-3.0 + 3.0 * i, -1.5)
        b += circ(rx, ry + 8, 128, C['ink'], 0, 0.2) + circ(rx, ry, 128, C['iron'], 4)
        b += line(f'M{cx} {cy + 118} V{ry - 128}', C['ironShade'], 10) + line(f'M{cx} {cy + 118} V{ry - 128}', C['steelShade'], 5)
        for k in range(PLACES):
            a = math.radians(k * 60)
            b += circ(rx - math.sin(a) * 142, ry - math.cos(a) * 142, 6 + 2.2 * k, C[col], 2)
    return b


def ring(col):
    """a lock ring, 260 x 260 canvas: a knurled dial in its colour with a pointer notch at the top"""
    b = circ(130, 130, 112, C[col], 5) + circ(130, 130, 80, C[col + 'S'], 4) + circ(130, 130, 26, C['steel'], 4)
    for k in range(24):
        a = 2 * math.pi * k / 24
        b += line(f'M{130 + 92 * math.cos(a):.1f} {130 + 92 * math.sin(a):.1f} L{130 + 108 * math.cos(a):.1f} {130 + 108 * math.sin(a):.1f}', INK, 3, 0.5)
    b += p('M130 6 L150 40 L110 40 Z', C['white'], 4)
    b += rim('M18 130 a112 112 0 1 0 224 0 a112 112 0 1 0 -224 0', 10)
    b += circ(100, 96, 14, C['white'], 0, 0.4)
    return b


def note_view():
    b = rect(310, 170, 780, 560, C['paint'], 6, 14) + rect(330, 190, 740, 520, 'none', 0)
    b += line('M330 260 H1070', C['sandShade'], 3, 0.6)
    for i, (col, place) in enumerate(zip(RING_COLOURS, CODE)):
        cx, cy = 480 + 220 * i, 460
        b += circ(cx, cy, 86, 'none', 5)
        for k in range(PLACES):
            a = math.radians(needle_angle(k))
            b += line(f'M{cx - math.sin(a) * 66:.1f} {cy - math.cos(a) * 66:.1f} L{cx - math.sin(a) * 80:.1f} {cy - math.cos(a) * 80:.1f}', INK, 4, 0.7)
        a = math.radians(needle_angle(place - 1))
        b += line(f'M{cx} {cy} L{cx - math.sin(a) * 70:.1f} {cy - math.cos(a) * 70:.1f}', C[col], 12)
        b += circ(cx, cy, 14, C[col], 4)
    b += line('M380 640 q40 -20 80 0 t80 0 M900 630 l30 30 m0 -30 l-30 30', INK, 4, 0.5)
    svg('NoteView/Note', 1400, 900, b, comment='the note unrolled: three gauges with a needle in each ring colour')


def shed_view():
    b = sky_and_sea(470)
    b += g(shed_front(1.0), 'translate(300 90)')
    b += planks(-50, 790, 1450, 1000, 40)
    return b


def inside_shed_view():
    b = planks(-50, -50, 1450, 640, 56, C['wood'], True)
    b += rect(0, 0, 1400, 60, C['woodDark'], 0, op=0.6)
    b += p('M-50 640 L1450 640 L1450 1000 L-50 1000 Z', C['woodLight'], 3)
    for y in (690, 760, 840):
        b += line(f'M0 {y} H1400', C['woodDark'], 2, 0.5)
    b += rect(170, 250, 300, 260, C['iron'], 5, 16)                               # the gear lock's panel (-3.2, 0.6)
    for i in range(3):
        b += circ(230 + 90 * i, 330, 26, C['steelShade'], 3)
        b += circ(230 + 90 * i, 430, 26, C['steelShade'], 3)
    b += warm_edge('M170 266 Q170 250 186 250 H454 Q470 250 470 266 V494 Q470 510 454 510 H186 Q170 510 170 494 Z', 8, 0.6)
    b += p('M1100 180 L1300 180 L1300 420 L1100 420 Z', C['waterLight'], 4)     # window
    b += line('M1200 180 V420 M1100 300 H1300', C['wood'], 10)
    b += line('M700 60 V160', INK, 4) + circ(700, 176, 22, C['yellow'], 4)       # lamp
    return b


def shed_lock_view():
    b = rect(0, 0, 1400, 900, C['iron'], 0)
    b += rect(180, 110, 1040, 680, C['ironShade'], 6, 40)
    b += rect(200, 130, 1000, 640, C['iron'], 3, 32)
    fields = [(-2.4, 1.2), (0, 1.2), (2.4, 1.2), (-2.4, -1.2), (0, -1.2), (2.4, -1.2)]
    for a, c in ((0, 1), (1, 2), (3, 4), (4, 5), (0, 3), (1, 4), (2, 5)):
        (x0, y0), (x1, y1) = px(*fields[a]), px(*fields[c])
        b += line(f'M{x0} {y0} L{x1} {y1}', INK, 42) + line(f'M{x0} {y0} L{x1} {y1}', C['ironShade'], 34)
    for i, (fx, fy) in enumerate(fields):
        x, y = px(fx, fy)
        col = C[GEAR_COLOURS[i]] if i < 5 else C['stoneDark']
        b += circ(x, y, 96, col, 5) + circ(x, y, 78, C['ironShade'], 4)
    return b


def boat_view():
    b = sky_and_sea(200)
    b += g(boat(1.55), 'translate(158 300)')
    return b


def plank_view():
    b = planks(-50, -120, 1450, 1080, 120, C['woodLight'])
    for y in range(120, 900, 120):
        b += line(f'M0 {y - 4} H1400', C['woodDark'], 5, 0.35)
    b += rect(240, 360, 920, 160, C['ink'], 0, 8, 0.85)                           # the hole under the plank
    b += rect(250, 370, 900, 140, C['waterDeep'], 0, 6)
    return b


def main():
    items()
    D = SKY + SEA
    svg('DockView/Background', 1400, 900, dock_view(), D, 'the dock from afar: shed, pelican, box, fisherman, boat, plank')
    svg('DockView/Plank', 900, 180, plank_board(), comment='the nailed plank, seen small (scale 0.28)')
    svg('DockView/SideOpen', 120, 110, rect(4, 4, 112, 102, C['soilShade'], 3, 6) + rect(-2, 4, 14, 102, C['woodDark'], 3, 3), comment='an opened flap of the shed box')
    svg('DockView/OpenedShedDoor', 240, 380, rect(4, 4, 232, 372, C['ink'], 4, 8, 0.9) + rect(10, 10, 40, 366, C['woodDark'], 3, 4), comment='the shed door open')
    svg('FisherView/Background', 1400, 900, fisher_view(), D, 'the end of the dock over the sea')
    svg('PelicanView/Background', 1400, 900, pelican_view(), D, 'the dock by the pelican\'s post')
    for e in (1, 2):
        svg(f'FisherView/Expression{e}', 320, 420, fisher_face(e), comment='the fisherman\'s face: ' + ('gloomy' if e == 1 else 'beaming'))
    svg('FisherView/Fisher', 320, 420, fisher_body(), comment='the fisherman on his crate')
    svg('FisherView/Rod', 600, 400, rod(), comment='the rod, turning about its grip at the centre')
    svg('FisherView/Hook', 60, 80, line('M30 4 V50 Q30 70 14 62', INK, 8) + line('M30 4 V50 Q30 70 14 62', C['steel'], 4) + circ(30, 10, 8, C['red'], 3), comment='the hook with its red float')
    svg('FisherView/BottleShadow', 160, 60, ell(80, 30, 70, 18, C['waterDeep'], 0, 0.5), comment='the bottle\'s shadow on the water')
    svg('PelicanView/Pelican', 420, 460, pelican_body(), comment='the pelican on its post, facing left')
    svg('PelicanView/Jaw', 400, 400, pelican_jaw(False), comment='the lower bill and pouch, the hinge at the centre')
    svg('PelicanView/JawFull', 400, 400, pelican_jaw(True), comment='the pouch full once the fish is in')
    svg('PelicanView/MetalBox', 320, 240, metal_box(), comment='the metal box, shut')
    svg('PelicanView/OpenedMetalBox', 320, 240, metal_box(opened=True), comment='the metal box, lid up')
    svg('PelicanView/GaugeRim', 200, 100, rim('M10 50 Q10 10 50 10 H150 Q190 10 190 50 Q190 90 150 90 H50 Q10 90 10 50 Z', 10), comment='the warm rim of the gauge panel')
    svg('GaugeLockView/Background', 1400, 900, gauge_view(), comment='the box front: three gauges over three rings')
    for col in RING_COLOURS:
        svg(f'GaugeLockView/Ring{col.capitalize()}', 260, 260, ring(col), comment=f'the {col} lock ring')
    svg('GaugeLockView/Needle', 200, 200, needle_picture(100), comment='a gauge needle, pointing up at rotation 0')
    note_view()
    svg('ShedView/Background', 1400, 900, shed_view(), D, comment='the shed front: door, the box of four flaps')
    svg('ShedView/Flap', 120, 110, rect(6, 6, 108, 98, C['wood'], 5, 6) + circ(96, 55, 7, C['brass'], 3) + rim('M6 12 Q6 6 12 6 H108 Q114 6 114 12 V98 Q114 104 108 104 H12 Q6 104 6 98 Z', 10), comment='a closed flap of the box')
    svg('ShedView/FlapOpen', 120, 110, rect(4, 4, 112, 102, C['soilShade'], 4, 6) + rect(-4, 4, 16, 102, C['woodDark'], 4, 3), comment='an opened flap: the dark compartment')
    svg('ShedView/Rope', 100, 80, line('M20 40 a30 16 0 1 0 60 0 a30 16 0 1 0 -60 0 M26 44 a24 12 0 1 0 48 0', C['sand'], 8), comment='a coil of rope in a compartment')
    svg('ShedView/Padlock', 110, 140, rim('M20 60 H90 V126 H20 Z', 12) + line('M34 60 V36 Q55 8 76 36 V60', INK, 14) + line('M34 60 V36 Q55 8 76 36 V60', C['steel'], 8) +
        rect(20, 60, 70, 66, C['brass'], 5, 10) + circ(55, 86, 8, INK, 0) + rect(51, 88, 8, 20, INK, 0, 3), comment='the padlock on the shed door')
    svg('ShedView/OpenedDoor', 240, 380, rect(4, 4, 232, 372, C['ink'], 4, 8, 0.92) + rect(6, 6, 40, 368, C['woodDark'], 3, 4) + warm_edge('M40 8 H234 V374', 10, 0.55), comment='the shed door open on the dark inside')
    svg('ShedView/Net', 240, 300, g(rim('M20 30 Q60 10 100 30 L86 100 Q60 112 34 100 Z', 10) + p('M20 30 Q60 10 100 30 L86 100 Q60 112 34 100 Z', C['green'], 5, 0.35) +
        ''.join(line(f'M{20 + 16 * i} {22 - (i % 2) * 4} L{30 + 12 * i} 104', C['greenS'], 3) + line(f'M{22 + 3 * i} {30 + 17 * i} Q60 {36 + 17 * i} {98 - 3 * i} {30 + 17 * i}', C['greenS'], 3) for i in range(1, 5)) +
        line('M20 30 Q60 10 100 30', INK, 10) + line('M20 30 Q60 10 100 30', C['woodLight'], 5) + line('M60 20 V-10', C['woodDark'], 6), 'translate(0 60) scale(2)'), comment='the net hanging on its nail')
    svg('InsideShedView/Background', 1400, 900, inside_shed_view(), comment='inside the shed: planked walls, the gear lock panel, a window')
    svg('InsideShedView/Poster', 300, 380, poster(), comment='the diving poster: mask, snorkel and air bottle')
    svg('InsideShedView/Lid', 360, 200, hatch(False), comment='the floor hatch, shut')
    svg('InsideShedView/OpenedLid', 360, 200, hatch(True), comment='the floor hatch open on the water')
    svg('ShedLockView/Background', 1400, 900, shed_lock_view(), comment='the gear lock: six fields joined by grooves')
    for i, col in enumerate(GEAR_COLOURS):
        svg(f'ShedLockView/Gear{i}', 200, 200, gear(col), comment=f'gear {i}, {col}: belongs on the {col} field')
    svg('BoatView/Background', 1400, 900, boat_view(), D, 'the rowboat moored at the dock')
    svg('BoatView/Bag', 260, 220, bag(False) + rim('M30 96 Q30 40 130 40 Q230 40 230 96 Q240 200 200 206 L60 206 Q20 200 30 96 Z', 12), comment='the bag, shut')
    svg('BoatView/OpenedBag', 260, 220, bag(True), comment='the bag open')
    svg('BoatView/Can', 200, 220, worm_can(False), comment='the worm can')
    svg('BoatView/CanOpen', 200, 220, worm_can(True), comment='the worm can open')
    svg('BoatView/CanLid', 170, 60, lid_disc(), comment='the can\'s lid')
    svg('PlankView/Background', 1400, 900, plank_view(), comment='the dock\'s boards close, a hole under the loose plank')
    svg('PlankView/Plank', 900, 180, plank_board(), comment='the nailed plank')
    svg('PlankView/Nail', 80, 80, nail(loose=True), comment='a loosened nail, standing out')
    svg('PlankView/NailNailed', 80, 80, nail(loose=False), comment='a nail head hammered flush')


main()
