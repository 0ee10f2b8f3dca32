# Level 6, under the sea: every view's background and the objects the code moves, fades or lets the player
# touch. Backgrounds are drawn on the central 1400 x 900 (world (x, y) from a view centre is picture
# (700 + 100x, 450 - 100y)); generate.sh then gives them their bleed.
from common import *

W = C['water']; WL = C['waterLight']; WD = C['waterDeep']; SAND = C['sand']; SANDS = C['sandShade']


# ----------------------------------------------------------------------------------------------- pieces

def sea(name, floor=560, far=True):
    """open water fading down to a sandy floor, sun rays, far rocks and kelp"""
    d = lingrad(name + 'Sea', WL, WD) + lingrad(name + 'Sand', SAND, SANDS)
    # Fills run past the canvas so the mirrored bleed meets them without an anti-aliased seam.
    b = f'  <rect x="-150" y="-100" width="1700" height="1100" fill="url(#{name}Sea)"/>\n'
    for x0 in (120, 430, 760, 1080):
        b += p(f'M{x0} 0 L{x0 + 120} 0 L{x0 + 260} {floor} L{x0 + 60} {floor} Z', C['white'], 0, 0.08)
    if far:
        b += p(f'M0 {floor - 60} C150 {floor - 190} 260 {floor - 120} 360 {floor - 170} C470 {floor - 230} 560 {floor - 90} '
               f'700 {floor - 130} C860 {floor - 180} 950 {floor - 70} 1100 {floor - 150} C1220 {floor - 210} 1320 {floor - 110} '
               f'1400 {floor - 140} L1400 {floor} L0 {floor} Z', WD, 0, 0.45)
    top = f'M0 {floor} C200 {floor - 25} 420 {floor + 15} 700 {floor - 10} C980 {floor - 30} 1200 {floor + 10} 1400 {floor - 15}'
    # the outline only along the top: strokes on the canvas edges would show as seams in the bleed
    b += p(f'M-150 {floor} L0 {floor}' + top[top.index(' C'):] + ' H1550 V1000 H-150 Z', f'url(#{name}Sand)', 0) + line(top, INK, 3)
    for i, x in enumerate(range(60, 1400, 170)):
        y = floor + 70 + (i % 3) * 90
        b += line(f'M{x} {y} q30 -12 60 0 q30 12 60 0', SANDS, 3, 0.8)
    for x, hgt, s in ((40, 260, 1), (1330, 300, -1), (250, 150, 1), (1150, 180, -1)):
        b += kelp(x, floor + 20, hgt, s)
    for x, y, r in ((200, 300, 9), (215, 250, 6), (1220, 200, 8), (1235, 160, 5), (640, 120, 6)):
        b += circ(x, y, r, C['foam'], 2, 0.5)
    return b, d


def kelp(x, y, h, s=1):
    d = f'M{x} {y} C{x + 30 * s} {y - h * 0.3} {x - 30 * s} {y - h * 0.6} {x + 10 * s} {y - h}'
    return line(d, C['leafShade'], 16) + line(d, C['leaf'], 9) + line(d, INK, 2, 0.3)


def rock(cx, cy, rx, ry, seed=1, fill=None, shade=None, sw=3):
    fill = fill or C['stone']; shade = shade or C['stoneShade']
    b = shadow(cx + 10, cy + ry * 0.8, rx * 0.95, ry * 0.25)
    b += p(blob(cx, cy, rx, ry, 9, 0.1, seed), fill, sw)
    b += p(blob(cx + rx * 0.18, cy + ry * 0.22, rx * 0.7, ry * 0.6, 8, 0.1, seed + 3), shade, 0, 0.7)
    b += ell(cx - rx * 0.35, cy - ry * 0.4, rx * 0.22, ry * 0.12, C['white'], 0, 0.35)
    return b


def throne(ox, oy):
    """the sea king's throne: a shell back of coral pink and brass on a stone plinth (280 x 340 box)"""
    b = shadow(ox + 150, oy + 330, 140, 14)
    b += p(f'M{ox + 20} {oy + 160} C{ox + 0} {oy + 60} {ox + 70} {oy + 0} {ox + 140} {oy + 5} C{ox + 210} {oy + 0} '
           f'{ox + 280} {oy + 60} {ox + 260} {oy + 160} Z', C['pink'], 4)
    for i in range(5):
        a = ox + 140 + (i - 2) * 48
        b += line(f'M{ox + 140} {oy + 150} L{a} {oy + 18 + abs(i - 2) * 16}', C['pinkS'], 4, 0.8)
    b += p(f'M{ox + 40} {oy + 150} H{ox + 240} V{oy + 230} H{ox + 40} Z', C['brass'], 4)
    b += rect(ox + 40, oy + 205, 200, 25, C['brassShade'], 0, op=0.8)
    b += p(f'M{ox + 25} {oy + 140} h40 v110 h-40 Z M{ox + 215} {oy + 140} h40 v110 h-40 Z', C['brass'], 4)
    b += p(f'M{ox + 10} {oy + 250} H{ox + 270} V{oy + 330} H{ox + 10} Z', C['stone'], 4)
    b += rect(ox + 10, oy + 300, 260, 30, C['stoneShade'], 0, op=0.8)
    for cx in (ox + 60, ox + 140, ox + 220):
        b += circ(cx, oy + 190, 9, C['blue'], 3)
    b += circ(ox + 140, oy + 45, 14, C['yellow'], 3)
    return b


def stairs(ox, oy):
    """stone stairs climbing towards the light (260 x 380 box)"""
    b = ''
    for i in range(6):
        y = oy + 380 - (i + 1) * 60
        w = 260 - i * 24
        x = ox + (260 - w) / 2
        b += rect(x, y, w, 62, C['stone'], 4, 6)
        b += rect(x, y + 44, w, 18, C['stoneShade'], 0, op=0.8)
        b += line(f'M{x + 8} {y + 8} H{x + w - 8}', C['white'], 3, 0.5)
    b += p(f'M{ox + 70} {oy} H{ox + 190} L{ox + 170} {oy + 25} H{ox + 90} Z', C['warmLight'], 0, 0.8)
    return b


def chest(ox, oy, opened, name):
    """a brass-bound wooden treasure chest (360 x 260 box)"""
    b = shadow(ox + 185, oy + 250, 170, 16)
    b += rect(ox + 20, oy + 110, 320, 140, C['wood'], 5, 14)
    b += rect(ox + 20, oy + 200, 320, 50, C['woodDark'], 0, op=0.6)
    for x in (ox + 60, ox + 280):
        b += rect(x, oy + 110, 24, 140, C['brass'], 4)
    if opened:
        b += p(f'M{ox + 20} {oy + 110} L{ox + 40} {oy + 10} H{ox + 320} L{ox + 340} {oy + 110} Z', C['woodDark'], 5)
        b += p(f'M{ox + 30} {oy + 110} C{ox + 120} {oy + 80} {ox + 240} {oy + 80} {ox + 330} {oy + 110} Z', C['ink'], 0, 0.6)
        b += p(f'M{ox + 60} {oy + 112} C{ox + 140} {oy + 92} {ox + 220} {oy + 92} {ox + 300} {oy + 112}', C['yellow'], 3)
    else:
        b += p(f'M{ox + 20} {oy + 110} C{ox + 20} {oy + 30} {ox + 340} {oy + 30} {ox + 340} {oy + 110} Z', C['woodLight'], 5)
        b += p(f'M{ox + 60} {oy + 110} C{ox + 60} {oy + 46} {ox + 84} {oy + 44} {ox + 84} {oy + 110} Z'
               f' M{ox + 280} {oy + 110} C{ox + 280} {oy + 44} {ox + 304} {oy + 46} {ox + 304} {oy + 110} Z', C['brass'], 4)
        b += rect(ox + 150, oy + 95, 60, 70, C['brass'], 4, 8)
        b += circ(ox + 180, oy + 120, 10, C['ink'], 0)
        b += rect(ox + 176, oy + 122, 8, 22, C['ink'], 0)
    return b


def trident_head(cx, top, blades=True, diamond=True, scale=1.0):
    """the trident's shaft and crossbar; blades and the diamond drawn or left as empty slots"""
    s = scale
    b = rect(cx - 14 * s, top + 150 * s, 28 * s, 420 * s, C['brass'], 5 * s, 10 * s)
    b += rect(cx + 2 * s, top + 150 * s, 12 * s, 420 * s, C['brassShade'], 0, op=0.7)
    b += p(f'M{cx - 130 * s} {top + 150 * s} C{cx - 130 * s} {top + 200 * s} {cx + 130 * s} {top + 200 * s} {cx + 130 * s} {top + 150 * s}'
           f' L{cx + 110 * s} {top + 150 * s} C{cx + 100 * s} {top + 175 * s} {cx - 100 * s} {top + 175 * s} {cx - 110 * s} {top + 150 * s} Z',
           C['brass'], 5 * s)
    for dx, col in ((-120, C['red']), (0, C['yellow']), (120, C['blue'])):
        x = cx + dx * s
        b += rect(x - 16 * s, top + 60 * s, 32 * s, 95 * s, C['brass'], 5 * s, 6 * s)
        b += rect(x - 9 * s, top + 60 * s, 18 * s, 40 * s, C['ironShade'], 3 * s, 3 * s)
        b += circ(x, top + 125 * s, 9 * s, col, 3 * s)
        if blades:
            b += blade_shape(x, top - 70 * s, col, s)
    b += p(f'M{cx} {top + 140 * s} l26 {30 * s} l-26 {30 * s} l-26 {-30 * s} Z', C['ironShade'] if not diamond else C['waterLight'], 4 * s)
    if diamond:
        b += p(f'M{cx} {top + 145 * s} l18 {25 * s} l-18 {25 * s} Z', C['white'], 0, 0.6)
    return b


# The empty trident's outline, for its warm rim (coordinates of trident_head at scale 1 about cx 0, top 0).
TRIDENT_OUTLINE = ('M-136 150 L-136 54 L-104 54 L-104 150 L-22 150 L-22 54 L22 54 L22 150 L104 150 L104 54 L136 54 '
                   'L136 165 C136 200 30 204 20 196 L20 576 L-20 576 L-20 196 C-30 204 -136 200 -136 165 Z')


def blade_shape(x, top, col, s=1.0):
    """a steel spear blade pointing up, 60 x 150 at scale 1, with its colour mark"""
    b = p(f'M{x} {top} C{x + 34 * s} {top + 50 * s} {x + 34 * s} {top + 100 * s} {x + 20 * s} {top + 130 * s} L{x - 20 * s} {top + 130 * s} '
          f'C{x - 34 * s} {top + 100 * s} {x - 34 * s} {top + 50 * s} {x} {top} Z', C['steel'], 5 * s)
    b += p(f'M{x} {top + 10 * s} C{x + 24 * s} {top + 55 * s} {x + 22 * s} {top + 100 * s} {x + 12 * s} {top + 126 * s} L{x} {top + 126 * s} Z',
           C['steelShade'], 0, 0.8)
    b += rect(x - 14 * s, top + 128 * s, 28 * s, 24 * s, col, 4 * s, 4 * s)
    return b


def stone_monolith(ox, oy, glow=True):
    """the humming stone: a dark rune stone with a slot on top (260 x 400 box)"""
    b = shadow(ox + 135, oy + 390, 130, 16)
    b += p(f'M{ox + 30} {oy + 390} L{ox + 40} {oy + 80} C{ox + 50} {oy + 20} {ox + 210} {oy + 20} {ox + 220} {oy + 80} '
           f'L{ox + 230} {oy + 390} Z', C['stoneDark'], 5)
    b += p(f'M{ox + 150} {oy + 60} C{ox + 200} {oy + 60} {ox + 215} {oy + 100} {ox + 220} {oy + 150} L{ox + 230} {oy + 390} L{ox + 150} {oy + 390} Z',
           C['ironShade'], 0, 0.6)
    b += rect(ox + 110, oy + 40, 40, 24, C['ink'], 3, 6)
    if glow:
        b += rect(ox + 116, oy + 44, 28, 16, C['waterLight'], 0, 4, 0.9)
        for y in (140, 210, 280):
            b += line(f'M{ox + 100} {oy + y} l30 -20 l30 20 l-30 20 Z', C['waterLight'], 5, 0.9)
    return b


def whale_head(ox, oy):
    """the whale's great head resting on the floor, its mouth left for the mouth pictures (700 x 520 box)"""
    b = shadow(ox + 360, oy + 510, 330, 24)
    b += p(f'M{ox + 700} {oy + 60} C{ox + 450} {oy - 20} {ox + 120} {oy + 40} {ox + 40} {oy + 220} C{ox - 10} {oy + 340} '
           f'{ox + 60} {oy + 500} {ox + 300} {oy + 505} L{ox + 700} {oy + 505} Z', C['steelShade'], 3)
    b += p(f'M{ox + 60} {oy + 330} C{ox + 120} {oy + 470} {ox + 300} {oy + 500} {ox + 700} {oy + 495} L{ox + 700} {oy + 380} '
           f'C{ox + 420} {oy + 400} {ox + 200} {oy + 370} {ox + 60} {oy + 330} Z', C['foam'], 3)
    for i in range(6):
        b += line(f'M{ox + 200 + i * 80} {oy + 400} q20 40 0 80', C['stoneShade'], 3, 0.6)
    b += circ(ox + 300, oy + 150, 30, C['white'], 3) + circ(ox + 308, oy + 152, 17, C['ink'], 0) + circ(ox + 302, oy + 144, 6, C['white'], 0)
    b += ell(ox + 240, oy + 205, 30, 14, C['pink'], 0, 0.4)
    for x, y in ((480, 60), (560, 90), (620, 50)):
        b += circ(ox + x, oy + y, 10, C['iron'], 0, 0.5)
    return b


def mermaid_body(ox, oy):
    """the mermaid sitting, tail curled to the right (320 x 460 box); arms are pictures of their own"""
    b = p(f'M{ox + 150} {oy + 220} C{ox + 110} {oy + 300} {ox + 120} {oy + 380} {ox + 190} {oy + 410} C{ox + 250} {oy + 430} '
          f'{ox + 290} {oy + 400} {ox + 300} {oy + 360} C{ox + 250} {oy + 380} {ox + 200} {oy + 370} {ox + 190} {oy + 330} '
          f'C{ox + 185} {oy + 290} {ox + 200} {oy + 250} {ox + 210} {oy + 220} Z', C['green'], 4)
    b += p(f'M{ox + 290} {oy + 370} C{ox + 320} {oy + 330} {ox + 320} {oy + 300} {ox + 310} {oy + 280} C{ox + 300} {oy + 320} '
           f'{ox + 280} {oy + 350} {ox + 250} {oy + 370} Z M{ox + 295} {oy + 375} C{ox + 330} {oy + 400} {ox + 320} {oy + 440} {ox + 300} {oy + 450} '
           f'C{ox + 300} {oy + 420} {ox + 280} {oy + 395} {ox + 260} {oy + 385} Z', C['waterLight'], 4)
    for i in range(4):
        b += line(f'M{ox + 140 + i * 14} {oy + 270 + i * 30} q20 10 40 0', C['greenS'], 3, 0.8)
    b += p(f'M{ox + 130} {oy + 150} C{ox + 130} {oy + 120} {ox + 230} {oy + 120} {ox + 230} {oy + 150} L{ox + 220} {oy + 240} '
           f'C{ox + 190} {oy + 250} {ox + 160} {oy + 250} {ox + 140} {oy + 240} Z', C['skin1'], 4)
    b += p(f'M{ox + 140} {oy + 175} q20 18 38 0 q20 18 38 0 l-2 18 q-18 14 -36 0 q-18 14 -36 0 Z', C['purple'], 3)
    b += p(f'M{ox + 105} {oy + 75} C{ox + 90} {oy + 0} {ox + 270} {oy + 0} {ox + 255} {oy + 75} C{ox + 280} {oy + 150} '
           f'{ox + 250} {oy + 200} {ox + 230} {oy + 190} L{ox + 130} {oy + 190} C{ox + 110} {oy + 200} {ox + 80} {oy + 150} {ox + 105} {oy + 75} Z',
           C['hairRed'], 4)
    b += circ(ox + 180, oy + 80, 55, C['skin1'], 4)
    b += p(f'M{ox + 125} {oy + 65} C{ox + 140} {oy + 20} {ox + 220} {oy + 20} {ox + 236} {oy + 65} C{ox + 200} {oy + 45} {ox + 160} {oy + 45} {ox + 125} {oy + 65} Z',
           C['hairRed'], 3)
    for x in (160, 200):
        b += circ(ox + x, oy + 85, 9, C['ink'], 0) + circ(ox + x - 3, oy + 82, 3, C['white'], 0)
        b += ell(ox + x - (10 if x < 180 else -10), oy + 104, 11, 7, C['pink'], 0, 0.4)
    b += line(f'M{ox + 170} {oy + 110} q10 8 20 0', INK, 3)
    b += circ(ox + 232, oy + 40, 10, C['yellow'], 3) + circ(ox + 246, oy + 52, 7, C['pink'], 3)
    return b


def arm(x0, y0, x1, y1, hand=True):
    """an arm from the shoulder (x0, y0) to the hand (x1, y1)"""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + 10
    d = f'M{x0} {y0} Q{mx} {my} {x1} {y1}'
    b = line(d, INK, 30) + line(d, C['skin1'], 22)
    if hand:
        b += circ(x1, y1, 16, C['skin1'], 4)
    return b


def harp(ox, oy, frame=True, strings=None):
    """a golden lyre harp (240 x 300 box): its frame, and its strings 'whole' or 'broken' (loose and curled)"""
    b = ''
    if frame:
        b += p(f'M{ox + 40} {oy + 280} C{ox + 10} {oy + 200} {ox + 10} {oy + 60} {ox + 60} {oy + 20} C{ox + 80} {oy + 50} '
               f'{ox + 60} {oy + 150} {ox + 70} {oy + 250} Z', C['brass'], 5)
        b += p(f'M{ox + 200} {oy + 280} C{ox + 230} {oy + 200} {ox + 230} {oy + 60} {ox + 180} {oy + 20} C{ox + 160} {oy + 50} '
               f'{ox + 180} {oy + 150} {ox + 170} {oy + 250} Z', C['brass'], 5)
        b += rect(ox + 50, oy + 40, 140, 22, C['brassShade'], 5, 8)
        b += rect(ox + 30, oy + 255, 180, 30, C['brass'], 5, 8)
        b += circ(ox + 120, oy + 51, 8, C['pink'], 3)
    if strings == 'whole':
        for i in range(6):
            x = ox + 75 + i * 18
            b += line(f'M{x} {oy + 62} V{oy + 255}', C['white'], 4) + line(f'M{x} {oy + 62} V{oy + 255}', INK, 1, 0.4)
    elif strings == 'broken':
        for i in range(4):
            x = ox + 80 + i * 26
            b += line(f'M{x} {oy + 62} q{12 - i * 6} 40 {-8 + i * 4} 70 q-10 20 4 30', C['foam'], 3, 0.9)
    return b


def vase(ox, oy, broken=False):
    """a blue and white amphora on its foot (140 x 180 box); broken, only its lower half stays"""
    if broken:
        b = p(f'M{ox + 30} {oy + 110} L{ox + 45} {oy + 92} L{ox + 60} {oy + 108} L{ox + 75} {oy + 88} L{ox + 92} {oy + 106} L{ox + 110} {oy + 90} '
              f'C{ox + 120} {oy + 130} {ox + 110} {oy + 160} {ox + 90} {oy + 165} H{ox + 50} C{ox + 28} {oy + 160} {ox + 22} {oy + 130} {ox + 30} {oy + 110} Z',
              C['blue'], 4)
    else:
        b = p(f'M{ox + 55} {oy + 10} H{ox + 85} L{ox + 82} {oy + 40} C{ox + 140} {oy + 60} {ox + 130} {oy + 140} {ox + 90} {oy + 165} H{ox + 50} '
              f'C{ox + 10} {oy + 140} {ox + 0} {oy + 60} {ox + 58} {oy + 40} Z', C['blue'], 4)
        b += line(f'M{ox + 58} {oy + 40} C{ox + 30} {oy + 30} {ox + 20} {oy + 60} {ox + 35} {oy + 75}', INK, 6)
        b += line(f'M{ox + 82} {oy + 40} C{ox + 110} {oy + 30} {ox + 120} {oy + 60} {ox + 105} {oy + 75}', INK, 6)
        b += line(f'M{ox + 25} {oy + 90} q45 20 90 0', C['foam'], 6)
        b += ell(ox + 50, oy + 70, 10, 18, C['white'], 0, 0.4)
    b += rect(ox + 45, oy + 162, 50, 14, C['blueS'], 4, 3)
    return b


def note(cx, cy, s=1.0, col=None):
    col = col or C['yellow']
    b = ell(cx, cy, 16 * s, 12 * s, col, 4 * s)
    b += line(f'M{cx + 14 * s} {cy - 2 * s} V{cy - 56 * s} q18 10 24 28', INK, 5 * s)
    return b


def fish(cx, cy, s, body, fin, glow=False, flip=False):
    t = f'translate({cx} {cy}) scale({-s if flip else s} {s})'
    b = ''
    if glow:
        b += circ(0, 0, 70, C['warmLight'], 0, 0.35)
    b += p('M30 0 C10 -30 -40 -30 -50 0 C-40 30 10 30 30 0 Z', body, 4)
    b += p('M-48 0 L-75 -22 L-70 0 L-75 22 Z', fin, 4)
    b += p('M-5 -22 q10 -16 24 -6 Z', fin, 3)
    b += circ(12, -6, 7, C['white'], 3) + circ(14, -6, 3.5, INK, 0)
    b += line('M-20 -14 q6 14 0 28', INK, 2, 0.5)
    return g(b, t)


# ---------------------------------------------------------------------------------------------- items

def item(name, body, defs=''):
    svg(name, 120, 120, body, defs)


def items():
    item('Fish6', circ(60, 60, 48, C['warmLight'], 0, 0.5) + rim('M95 60 C75 30 25 30 15 60 C25 90 75 90 95 60 Z', 12)
         + fish(64, 60, 0.95, C['yellow'], C['orange'], False))
    s = ''
    for i in range(4):
        s += line(f'M{30 + i * 6} {30 + i * 4} C{100 - i * 4} {20 + i * 6} {110 - i * 6} {80 - i * 3} {60} {90 - i * 4} '
                  f'C{20 + i * 3} {100 - i * 4} {20 + i * 4} {60} {45 + i * 5} {50 + i * 2}', C['foam'], 5)
    item('Strings6', rim('M25 30 C110 10 120 90 60 95 C10 100 15 50 25 30 Z', 10) + line('M25 30 C110 10 120 90 60 95 C10 100 15 50 25 30', INK, 9) + s)
    item('Diamond6', rim('M30 45 L45 25 H75 L90 45 L60 100 Z', 12) + p('M30 45 L45 25 H75 L90 45 L60 100 Z', C['waterLight'], 5)
         + p('M30 45 H90 L60 100 Z', C['water'], 3, 0.7) + p('M45 25 L52 45 L60 25 L68 45 L75 25', 'none', 3) + p('M40 35 l8 -8 l6 8 Z', C['white'], 0, 0.7))
    for name, col in (('Blade16', C['red']), ('Blade26', C['yellow']), ('Blade36', C['blue'])):
        item(name, g(rim('M0 -65 C34 -15 34 35 20 65 L-20 65 C-34 35 -34 -15 0 -65 Z', 12) + blade_shape(0, -65, col, 1.0), 'translate(60 56) rotate(20) scale(0.8)'))
    item('Trident6', g(trident_head(0, 0, False, False, 1.0), 'translate(64 14) rotate(25) scale(0.19)')
         + g(rim(TRIDENT_OUTLINE, 50), 'translate(64 14) rotate(25) scale(0.19)'))
    item('TridentFull6', g(circ(0, 130, 150, C['waterLight'], 0, 0.35) + trident_head(0, 70, True, True, 1.0), 'translate(66 12) rotate(25) scale(0.17)'))
    item('Key6', rim('M25 45 A20 20 0 1 1 25 46 M45 50 H100 V70', 12) + circ(35, 50, 20, C['brass'], 5) + circ(35, 50, 8, C['ink'], 0, 0.7)
         + p('M55 44 H102 V56 H92 V72 H82 V56 H72 V66 H62 V56 H55 Z', C['brass'], 5) + circ(28, 42, 5, C['white'], 0, 0.5))
    b = rect(8, 8, 114, 114, C['sand'], 5, 10) + p('M8 70 C40 60 80 80 122 66 V122 H8 Z', C['water'], 0, 0.7)
    b += rock(40, 92, 18, 10, 2, sw=3) + g(trident_head(0, 0, True, True, 1.0), 'translate(80 30) scale(0.1)') + circ(80, 34, 12, C['white'], 0, 0.3)
    b += line('M20 20 q20 -8 40 0', C['ink'], 3, 0.4)
    svg('MapPiece', 130, 130, b)


# ------------------------------------------------------------------------------------------------ views

def underwater():
    b, d = sea('underwater', 520)
    b += whale_head(1100, 200)
    b += rock(*px(-4.5, -1.8), 190, 70, 4)
    b += rock(*px(-3.4, -1.95), 80, 40, 5)
    # the rock arch that hides the octopus's den
    ax, ay = px(-2.0, 0.6)
    b += p(f'M{ax - 150} {ay + 160} C{ax - 170} {ay - 80} {ax - 90} {ay - 200} {ax} {ay - 200} C{ax + 90} {ay - 200} {ax + 170} {ay - 80} {ax + 150} {ay + 160} Z',
           C['stoneShade'], 3)
    b += p(f'M{ax - 80} {ay + 150} C{ax - 90} {ay + 30} {ax - 50} {ay - 90} {ax} {ay - 90} C{ax + 50} {ay - 90} {ax + 90} {ay + 30} {ax + 80} {ay + 150} Z',
           C['skyNight'], 3)
    b += circ(ax - 20, ay + 40, 8, C['yellow'], 0, 0.8) + circ(ax + 20, ay + 40, 8, C['yellow'], 0, 0.8)
    b += rock(*px(2.8, -0.95), 170, 35, 7)
    svg('UnderwaterView/Background', 1400, 900, b, d)
    svg('UnderwaterView/Throne', 280, 340, throne(0, 0))
    svg('UnderwaterView/Stairs', 260, 380, stairs(0, 0))
    svg('UnderwaterView/ThroneRim', 300, 360, rim('M20 170 C0 60 80 10 150 15 C220 10 300 60 280 170 L290 340 H10 Z', 12))
    # the sand that swallows the sinking throne, and the kelp in front of it
    top = 'M0 110 C10 50 60 34 190 30 C320 34 370 50 380 110'
    m = p(top + ' L380 440 L0 440 Z', 'url(#mask1Sand)', 0) + line(top, INK, 3) + line('M70 150 q30 -12 60 0 q30 12 60 0', SANDS, 3)
    m += line('M200 260 q30 -12 60 0 q30 12 60 0', SANDS, 3)
    svg('UnderwaterView/Mask1', 380, 440, m, lingrad('mask1Sand', SAND, SANDS))
    svg('UnderwaterView/Mask2', 300, 200, kelp(40, 200, 190, 1) + kelp(260, 200, 170, -1) + rock(150, 170, 90, 30, 9))
    for i, (rx, ry) in enumerate(((46, 32), (52, 30), (40, 28))):
        svg(f'UnderwaterView/Stone{i}', 120, 80, rock(60, 38, rx, ry, i + 11, sw=4))
    svg('UnderwaterView/StonesRim', 260, 130, rim('M20 70 C20 10 240 10 240 70 C240 120 20 120 20 70 Z', 10))
    svg('UnderwaterView/ChestRim', 380, 280, rim('M20 120 C20 20 360 20 360 120 V260 H20 Z', 12))
    svg('UnderwaterView/CaveRim', 200, 260, rim('M20 250 C10 120 50 10 100 10 C150 10 190 120 180 250 Z', 10))
    svg('UnderwaterView/MermaidRim', 300, 360, rim('M40 350 C0 200 60 20 150 20 C240 20 300 200 260 350 Z', 10))
    svg('UnderwaterView/YellowFish', 120, 80, fish(60, 40, 0.8, C['yellow'], C['orange']))
    svg('UnderwaterView/Bubble', 24, 24, circ(12, 12, 9, C['foam'], 2, 0.8) + circ(9, 9, 3, C['white'], 0))
    svg('UnderwaterView/Dust', 24, 24, circ(12, 12, 10, SANDS, 0, 0.9))


def mermaid():
    b, d = sea('mermaid', 600)
    b += rock(*px(-2.0, -2.6), 260, 110, 21)
    b += rock(*px(4.25, -1.75), 120, 55, 22)
    b += rock(*px(-5.6, -3.0), 120, 60, 23)
    svg('MermaidView/Background', 1400, 900, b, d)
    svg('MermaidView/Mermaid', 320, 460, mermaid_body(0, 0))
    # arms, each drawn with its shoulder at the picture's centre
    svg('MermaidView/LeftArm1', 300, 300, arm(150, 150, 110, 270))
    svg('MermaidView/LeftArm2', 300, 300, arm(150, 150, 60, 40))
    svg('MermaidView/RightArm', 400, 300, arm(200, 150, 330, 210))
    svg('MermaidView/Harp', 260, 320, rim('M50 290 C10 200 10 60 70 25 H190 C250 60 250 200 210 290 Z', 12) + harp(10, 10))
    svg('MermaidView/BrokenStrings', 260, 320, harp(10, 10, False, 'broken'))
    svg('MermaidView/HarpStrings', 260, 320, harp(10, 10, False, 'whole'))
    svg('MermaidView/Vase', 140, 180, vase(0, 0))
    svg('MermaidView/BrokenVase', 140, 180, vase(0, 0, True))
    for i in range(6):
        a = i * 55
        svg(f'MermaidView/Shard{i}', 40, 40, g(p('M-14 -8 L10 -14 L14 8 L-6 14 Z', C['blue'] if i % 2 else C['foam'], 3), f'translate(20 20) rotate({a})'))
    svg('MermaidView/Notes', 240, 140, note(40, 100, 0.9) + note(120, 70, 1.1, C['pink']) + note(200, 100, 0.9, C['waterLight']))
    svg('MermaidView/Note', 80, 90, note(30, 70, 1.0))
    svg('MermaidView/Pebble', 24, 24, circ(12, 12, 9, C['stone'], 2))


def throne_view():
    b, d = sea('throne', 600)
    b += whale_head(560, 140)
    b += rock(*px(-4.6, -2.8), 150, 50, 31)
    svg('ThroneView/Background', 1400, 900, b, d)
    svg('ThroneView/Throne', 280, 340, throne(0, 0))
    svg('ThroneView/Stairs', 260, 380, stairs(0, 0))
    mouth_closed = p('M0 60 C100 90 260 95 360 70 C260 110 100 110 0 60 Z', C['pinkS'], 4) + line('M20 66 C120 96 250 98 340 74', INK, 4)
    svg('ThroneView/WhaleMouth1', 360, 160, rim('M0 60 C100 90 260 95 360 70', 12) + mouth_closed)
    mo = p('M0 50 C100 10 260 10 360 60 C300 150 80 160 0 50 Z', C['redS'], 4)
    mo += p('M40 70 C120 40 240 40 320 75 C260 130 100 135 40 70 Z', C['skyNight'], 0)
    mo += p('M90 110 C140 90 220 90 270 110 C220 135 140 135 90 110 Z', C['pink'], 3)
    for i in range(7):
        mo += p(f'M{50 + i * 40} {38 - (3 - abs(i - 3)) * 5} l14 22 l14 -22 Z', C['white'], 2)
    svg('ThroneView/WhaleMouth2', 360, 160, rim('M0 50 C100 10 260 10 360 60 C300 150 80 160 0 50 Z', 12) + mo)
    svg('ThroneView/Trident6', 120, 360, g(rim(TRIDENT_OUTLINE, 26) + trident_head(0, 0, False, False, 1.0), 'translate(60 40) scale(0.42)'))


def treasure():
    b, d = sea('treasure', 380, far=False)
    b += rock(*px(-4.6, -2.6), 140, 60, 41) + rock(*px(4.6, -3.0), 130, 55, 42)
    svg('TreasureView/Background', 1400, 900, b, d)
    svg('TreasureView/ChestClosed', 360, 260, chest(0, 0, False, 'c'))
    svg('TreasureView/ChestOpened', 360, 260, chest(0, 0, True, 'o'))
    svg('TreasureView/LockRim', 120, 130, rim('M20 20 H100 V110 H20 Z', 12))
    for i, (rx, ry) in enumerate(((150, 90), (170, 100), (130, 80))):
        svg(f'TreasureView/Stone{i}', 360, 220, rock(180, 105, rx, ry, i + 51, sw=4))


def light_fish():
    b, d = sea('lightfish', 300, far=False)
    for x, y in ((-5.2, -2.6), (4.3, -2.9), (-1.0, -3.2)):
        b += line(f'M{px(x, y)[0]} {px(x, y)[1]} q30 -12 60 0 q30 12 60 0', SANDS, 3)
    b += circ(*px(-2.2, -0.5), 26, C['pink'], 3) + line('M{} {} l-10 -20 l10 -6 l10 6 Z'.format(*px(-2.2, -0.3)), C['pinkS'], 3)
    svg('LightFishView/Background', 1400, 900, b, d)
    for i, (rx, ry) in enumerate(((150, 110), (165, 120), (145, 105))):
        body = rim(blob(180, 130, rx + 4, ry + 4, 9, 0.1, i + 61), 12) + rock(180, 130, rx, ry, i + 61, sw=5)
        svg(f'LightFishView/Stone{i + 1}', 360, 280, body)
    svg('LightFishView/LightFish', 200, 160, circ(100, 80, 70, C['warmLight'], 0, 0.45) + rim('M135 80 C115 50 65 50 55 80 C65 110 115 110 135 80 Z', 12)
        + fish(100, 80, 1.2, C['yellow'], C['orange']))


def whale():
    d = radgrad('whaleThroat', C['skyNight'], C['redS'])
    b = rect(-150, -100, 1700, 1100, C['redS'], 0)
    b += f'  <ellipse cx="700" cy="430" rx="520" ry="330" fill="url(#whaleThroat)"/>\n'
    b += p('M0 0 H1400 V150 C1000 230 400 230 0 150 Z', C['pinkS'], 0) + line('M0 150 C400 230 1000 230 1400 150', INK, 3)
    b += p('M0 900 H1400 V700 C1000 610 400 610 0 700 Z', C['pinkS'], 0) + line('M0 700 C400 610 1000 610 1400 700', INK, 3)
    b += p('M140 820 C300 600 1100 600 1260 820 Z', C['pink'], 3)
    b += line('M700 640 V800', C['pinkS'], 5, 0.8)
    for i in range(14):
        x = 30 + i * 100
        b += p(f'M{x} 150 l40 70 l40 -70 Z', C['foam'], 3)
        b += p(f'M{x + 10} 720 l35 -60 l35 60 Z', C['foam'], 3)
    svg('WhaleView/Background', 1400, 900, b, d)
    svg('WhaleView/Light', 420, 420, f'  <circle cx="210" cy="210" r="200" fill="url(#lightGlow)"/>\n'
        + fish(330, 330, 0.7, C['yellow'], C['orange'], glow=True),
        radgrad('lightGlow', C['warmLight'], C['warm'], 0) .replace('<stop offset="0" stop-color="#FFE6A8"/>', '<stop offset="0" stop-color="#FFE6A8" stop-opacity="0.35"/>'))
    s = ''
    for i in range(4):
        s += line(f'M{40 + i * 6} {40 + i * 4} C{130 - i * 4} {20 + i * 6} {150 - i * 6} {100 - i * 3} {80} {115 - i * 4} '
                  f'C{25 + i * 3} {130 - i * 4} {25 + i * 4} {80} {60 + i * 5} {65 + i * 2}', C['foam'], 6)
    svg('WhaleView/Strings', 170, 160, rim('M40 40 C150 15 160 110 80 120 C15 130 20 70 40 40 Z', 12) + line('M40 40 C150 15 160 110 80 120 C15 130 20 70 40 40', INK, 11) + s)
    svg('WhaleView/Blade', 150, 190, g(rim('M0 -65 C34 -15 34 35 20 65 L-20 65 C-34 35 -34 -15 0 -65 Z', 12) + blade_shape(0, -65, C['yellow'], 1.0), 'translate(75 95) rotate(-35) scale(1.05)'))


def octopus():
    """the picture of the tile puzzle (945 x 542) and its 28 tiles"""
    d = lingrad('octoSea', WL, W)
    b = f'  <rect x="0" y="0" width="945" height="542" fill="url(#octoSea)"/>\n'
    b += p('M0 440 C200 410 400 450 600 420 C750 400 860 430 945 420 V542 H0 Z', SAND, 3)
    b += kelp(60, 450, 300, 1) + kelp(880, 450, 320, -1) + kelp(150, 460, 180, -1)
    b += rock(790, 460, 90, 40, 71) + rock(170, 470, 70, 32, 72)
    for i in range(8):
        a = math.pi * (0.05 + i * 0.128)
        x0, y0 = 472 + 90 * math.cos(a), 300 + 40 * math.sin(a)
        x1, y1 = 472 + 330 * math.cos(a) * 1.1, 300 + 200 * math.sin(a) * 0.9 + 60
        cx, cy = (x0 + x1) / 2 + 60 * math.sin(a * 3), (y0 + y1) / 2 - 80
        dd = f'M{x0:.0f} {y0:.0f} Q{cx:.0f} {cy:.0f} {x1:.0f} {y1:.0f}'
        b += line(dd, INK, 52) + line(dd, C['purple'], 44)
        for k in range(3):
            t = 0.45 + k * 0.18
            qx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1
            qy = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1
            b += circ(qx, qy + 10, 7, C['pink'], 2)
    b += p('M312 260 C300 100 380 30 472 30 C564 30 644 100 632 260 C600 330 344 330 312 260 Z', C['purple'], 5)
    b += p('M520 60 C600 90 630 170 620 260 C580 300 540 310 500 312 Z', C['purpleS'], 0, 0.7)
    b += ell(420, 90, 40, 22, C['white'], 0, 0.35)
    for x in (420, 525):
        b += circ(x, 190, 34, C['white'], 4) + circ(x + 4, 194, 17, INK, 0) + circ(x - 2, 186, 6, C['white'], 0)
    b += p('M440 250 C460 275 490 275 505 250', 'none', 5)
    b += ell(385, 240, 22, 12, C['pink'], 0, 0.5) + ell(560, 240, 22, 12, C['pink'], 0, 0.5)
    b += circ(472, 20, 4, C['foam'], 2) + circ(700, 120, 10, C['foam'], 2, 0.6) + circ(720, 80, 6, C['foam'], 2, 0.6)
    b += fish(820, 150, 0.7, C['orange'], C['yellow'], flip=True) + fish(130, 120, 0.6, C['yellow'], C['orange'])
    art = b
    svg('OctupusPuzzleView/Picture', 945, 542, art, d)
    tw, th = 135, 135.5
    for k in range(28):
        r_, c_ = divmod(k, 7)
        x, y = c_ * tw, r_ * th
        cid = f'octoTile{k}'
        defs = d.replace('octoSea', f'octoSea{k}') + f'\n    <clipPath id="{cid}"><rect x="{x:.1f}" y="{y:.1f}" width="{tw}" height="{th}" rx="6"/></clipPath>'
        body = f'  <g clip-path="url(#{cid})" transform="translate({-x:.1f} {-y:.1f})">\n' + art.replace('url(#octoSea)', f'url(#octoSea{k})') + '  </g>\n'
        body += f'  <rect x="1.5" y="1.5" width="{tw - 3}" height="{th - 3}" rx="6" fill="none" stroke="{INK}" stroke-width="3"/>\n'
        svg(f'OctupusPuzzleView/Tile{k}', tw, int(th + 0.5), body, defs)
    svg('OctupusPuzzleView/Ready', 135, 136, f'  <rect x="4" y="4" width="127" height="128" rx="8" fill="none" stroke="{C["warmLight"]}" stroke-width="5" stroke-opacity="0.9"/>\n'
        + p('M108 14 l6 12 l12 2 l-9 8 l3 12 l-12 -6 l-11 6 l2 -12 l-9 -8 l12 -2 Z', C['yellow'], 2))
    b = rect(-150, -100, 1700, 1100, C['skyNight'], 0)
    b += p('M0 0 H1400 V120 C1100 170 300 170 0 120 Z', C['stoneDark'], 0) + line('M0 120 C300 170 1100 170 1400 120', INK, 3)
    b += p('M0 900 H1400 V790 C1000 740 400 740 0 790 Z', C['stoneDark'], 0) + line('M0 790 C400 740 1000 740 1400 790', INK, 3)
    # the frame the tiles lie in: the grid's centre is the view's centre
    b += rect(700 - 500, 450 - 292, 1000, 584, C['stoneDark'], 4, 18)
    b += rect(700 - 482, 450 - 274, 964, 548, C['ink'], 0, 10, 0.9)
    for x, y in ((120, 200), (1280, 260), (160, 720), (1250, 700)):
        b += circ(x, y, 22, C['purple'], 3) + circ(x, y, 8, C['pink'], 0)
    svg('OctupusPuzzleView/Background', 1400, 900, b)


def trident_view():
    b = rect(0, 0, 900, 700, C['waterDeep'], 6, 40) + rect(24, 24, 852, 652, C['water'], 0, 30)
    for x in (80, 820):
        b += kelp(x, 660, 300, 1 if x < 400 else -1)
    b += circ(200, 160, 10, C['foam'], 2, 0.6) + circ(720, 220, 14, C['foam'], 2, 0.6)
    svg('TridentView/Panel', 900, 700, b)
    svg('TridentView/Trident', 320, 700, trident_head(160, 120, False, False, 1.0))
    for i, col in enumerate((C['red'], C['yellow'], C['blue'])):
        svg(f'TridentView/Blade{i + 1}', 80, 170, blade_shape(40, 6, col, 1.0))
    svg('TridentView/SlotRim', 80, 130, rim('M16 10 H64 V120 H16 Z', 10))
    svg('TridentView/DiamondRim', 120, 110, rim('M60 10 L100 55 L60 100 L20 55 Z', 10))
    svg('TridentView/Diamond', 80, 90, p('M10 35 L22 12 H58 L70 35 L40 82 Z', C['waterLight'], 4) + p('M10 35 H70 L40 82 Z', C['water'], 3, 0.7))
    sp = ''
    for a in range(0, 360, 45):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        sp += line(f'M{60 + 18 * ca:.0f} {60 + 18 * sa:.0f} L{60 + 40 * ca + 8 * sa:.0f} {60 + 40 * sa - 8 * ca:.0f} L{60 + 52 * ca:.0f} {60 + 52 * sa:.0f}', C['waterLight'], 5)
    svg('TridentView/Spark', 120, 120, circ(60, 60, 30, C['foam'], 0, 0.6) + sp)


def trident_stone():
    b, d = sea('tstone', 620)
    b += rock(*px(-4.8, -2.4), 150, 60, 81) + rock(*px(4.4, -2.6), 140, 55, 82)
    svg('TridentStoneView/Background', 1400, 900, b, d)
    svg('TridentStoneView/Stone', 260, 400, stone_monolith(0, 0))
    svg('TridentStoneView/StoneRim', 260, 400, rim('M30 390 L40 80 C50 20 210 20 220 80 L230 390 Z', 14))
    svg('TridentStoneView/SlotRim', 120, 80, rim('M20 20 H100 V60 H20 Z', 10))
    svg('TridentStoneView/PlacedTrident', 320, 700, circ(160, 200, 150, C['waterLight'], 0, 0.3) + trident_head(160, 120, True, True, 1.0))
    svg('TridentStoneView/Blade36', 160, 120, g(rim('M0 -65 C34 -15 34 35 20 65 L-20 65 C-34 35 -34 -15 0 -65 Z', 12) + blade_shape(0, -65, C['blue'], 1.0), 'translate(80 60) rotate(75) scale(0.8)'))


items(); underwater(); mermaid(); throne_view(); treasure(); light_fish(); whale(); octopus(); trident_view(); trident_stone()
