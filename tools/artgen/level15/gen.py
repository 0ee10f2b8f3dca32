# Level 15, the volcano: every view's background and the objects the code moves, fades or lets the player
# touch. Positions come from volcano.py; a background is drawn on its central 1400 x 900 canvas, where
# world (x, y) is picture (700 + 100x, 450 - 100y), and generate.sh gives it its bleed.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *
from volcano import *
import glyphs

ROOT = use_level('Level15')
LAVA, LAVA_HOT, ASH, ASH_DARK, SMOKE = C['orange'], C['yellow'], '#6B5A5E', '#4A3D44', '#8A7F86'


def W(x, y):
    return round(700 + 100 * x, 1), round(450 - 100 * y, 1)


def obj(name, w, h, body, defs='', comment=''):
    """an object's picture, its body drawn about (0, 0), the picture's centre"""
    svg(name, w, h, g(body, f'translate({w / 2} {h / 2})'), defs, comment)


def bg(name, body, defs='', comment=''):
    svg(name + '/Background', 1400, 900, body, defs, comment)


def rimmed(d, fill, sw=4, rw=16):
    return rim(d, rw) + p(d, fill, sw)


DUSK = lingrad('dusk', C['skyNight'], C['red'])
DUSK2 = lingrad('dusk2', C['skyNight'], C['orange'])


def dusk_sky(horizon=600):
    b = rect(-10, -10, 1420, horizon + 20, 'url(#dusk)', 0)
    for x, y, r in ((160, 90, 3), (420, 60, 2), (1230, 110, 3), (980, 50, 2), (640, 30, 2)):
        b += circ(x, y, r, C['warmLight'], 0, 0.7)
    return b


def volcano_cone(cx, top, w=520, base=620, smoke=True):
    b = ''
    if smoke:
        for i, (dx, dy, r) in enumerate(((0, -60, 70), (-50, -130, 90), (40, -200, 110), (-20, -290, 120))):
            b += circ(cx + dx, top + dy, r, SMOKE, 0, 0.55 - 0.08 * i)
    b += p(f'M{cx - w} {base} L{cx - 80} {top} Q{cx} {top - 14} {cx + 80} {top} L{cx + w} {base} Z', ASH, 3)
    b += p(f'M{cx + 10} {top} L{cx + 80} {top} L{cx + w} {base} L{cx + 160} {base} Z', ASH_DARK, 0, 0.6)
    # lava runs down the cone from the crater
    b += p(f'M{cx - 60} {top + 4} Q{cx - 90} {top + 140} {cx - 170} {top + 250} Q{cx - 120} {top + 160} {cx - 30} {top + 6} Z', LAVA, 2)
    b += p(f'M{cx + 40} {top + 4} Q{cx + 60} {top + 120} {cx + 140} {top + 200} Q{cx + 80} {top + 110} {cx + 60} {top + 6} Z', LAVA, 2)
    b += ell(cx, top + 2, 80, 14, LAVA_HOT, 3)
    return b


def lava_pool(x0, x1, y, depth=400):
    b = p(f'M{x0} {y} Q{(x0 + x1) / 2} {y - 16} {x1} {y} V{y + depth} H{x0} Z', LAVA, 3)
    for i, x in enumerate(range(int(x0) + 30, int(x1) - 20, 60)):
        b += ell(x, y + 30 + (i * 37) % 90, 22, 7, LAVA_HOT, 0, 0.8)
    return b


def rock_face(d, fill=None):
    return p(d, fill or C['stoneDark'], 4)


def cloud_shape(cx, cy, s=1.0, fill='#4A4150', shade='#2F2A38'):
    b = ''
    for dx, dy, r in ((-150, 10, 80), (-60, -40, 100), (60, -50, 95), (160, 0, 80), (0, 20, 110)):
        b += circ(cx + dx * s, cy + dy * s, r * s, fill, 4)
    b += ell(cx, cy + 50 * s, 230 * s, 45 * s, fill, 0)
    b += ell(cx + 20 * s, cy + 60 * s, 200 * s, 25 * s, shade, 0, 0.8)
    return b


def person(cx, cy, s, shirt, hair, face='smile', arms='down'):
    """a small figure standing; cx, cy is the feet's centre"""
    b = shadow(cx, cy, 40 * s, 9 * s)
    b += p(f'M{cx - 22 * s} {cy} L{cx - 18 * s} {cy - 70 * s} L{cx + 18 * s} {cy - 70 * s} L{cx + 22 * s} {cy} Z', C['iron'], 3)
    b += p(f'M{cx - 34 * s} {cy - 60 * s} Q{cx - 38 * s} {cy - 150 * s} {cx} {cy - 155 * s} Q{cx + 38 * s} {cy - 150 * s} {cx + 34 * s} {cy - 60 * s} Z', shirt, 3)
    if arms == 'up':
        b += line(f'M{cx - 30 * s} {cy - 140 * s} L{cx - 62 * s} {cy - 205 * s} M{cx + 30 * s} {cy - 140 * s} L{cx + 62 * s} {cy - 205 * s}', C['skin1'], 12 * s)
    else:
        b += line(f'M{cx - 32 * s} {cy - 140 * s} L{cx - 44 * s} {cy - 80 * s} M{cx + 32 * s} {cy - 140 * s} L{cx + 44 * s} {cy - 80 * s}', shirt, 12 * s)
    b += circ(cx, cy - 190 * s, 36 * s, C['skin1'], 3)
    b += p(f'M{cx - 38 * s} {cy - 192 * s} Q{cx - 40 * s} {cy - 236 * s} {cx} {cy - 230 * s} Q{cx + 40 * s} {cy - 236 * s} {cx + 38 * s} {cy - 192 * s} Q{cx} {cy - 214 * s} {cx - 38 * s} {cy - 192 * s} Z', hair, 3)
    b += circ(cx - 12 * s, cy - 190 * s, 4 * s, INK, 0) + circ(cx + 12 * s, cy - 190 * s, 4 * s, INK, 0)
    if face == 'smile':
        b += line(f'M{cx - 12 * s} {cy - 174 * s} Q{cx} {cy - 164 * s} {cx + 12 * s} {cy - 174 * s}', INK, 3)
    elif face == 'sad':
        b += line(f'M{cx - 12 * s} {cy - 166 * s} Q{cx} {cy - 176 * s} {cx + 12 * s} {cy - 166 * s}', INK, 3)
    else:  # the villain's sneer
        b += line(f'M{cx - 16 * s} {cy - 206 * s} L{cx - 4 * s} {cy - 200 * s} M{cx + 16 * s} {cy - 206 * s} L{cx + 4 * s} {cy - 200 * s}', INK, 4)
        b += line(f'M{cx - 14 * s} {cy - 170 * s} Q{cx} {cy - 176 * s} {cx + 16 * s} {cy - 166 * s}', INK, 3)
    return b


def villain(cx, cy, s):
    b = person(cx, cy, s, C['purpleS'], C['hairDark'], 'sneer')
    # his cape and horned helmet
    b = p(f'M{cx - 40 * s} {cy - 150 * s} Q{cx - 80 * s} {cy - 60 * s} {cx - 60 * s} {cy - 8 * s} L{cx + 60 * s} {cy - 8 * s} Q{cx + 80 * s} {cy - 60 * s} {cx + 40 * s} {cy - 150 * s} Z', C['redS'], 3) + b
    b += p(f'M{cx - 30 * s} {cy - 222 * s} Q{cx - 60 * s} {cy - 250 * s} {cx - 52 * s} {cy - 280 * s} Q{cx - 40 * s} {cy - 248 * s} {cx - 14 * s} {cy - 228 * s} Z', C['stone'], 3)
    b += p(f'M{cx + 30 * s} {cy - 222 * s} Q{cx + 60 * s} {cy - 250 * s} {cx + 52 * s} {cy - 280 * s} Q{cx + 40 * s} {cy - 248 * s} {cx + 14 * s} {cy - 228 * s} Z', C['stone'], 3)
    return b


def chest(cx, cy, s, open_=False):
    """the villain's iron-bound chest; cx, cy is its bottom centre"""
    w, h = 110 * s, 70 * s
    b = shadow(cx, cy, w + 10, 10 * s)
    b += rect(cx - w, cy - h, 2 * w, h, C['wood'], 3, 6 * s)
    b += rect(cx - w, cy - h, 2 * w, 14 * s, C['woodDark'], 0, 0, 0.5)
    for x in (cx - w + 18 * s, cx + w - 30 * s):
        b += rect(x, cy - h, 12 * s, h, C['iron'], 2)
    b += rect(cx - 16 * s, cy - h + 14 * s, 32 * s, 30 * s, C['brass'], 3, 4 * s)
    return b


def chest_lid(cx, cy, s):
    w = 110 * s
    return (p(f'M{cx - w} {cy} Q{cx - w} {cy - 60 * s} {cx} {cy - 64 * s} Q{cx + w} {cy - 60 * s} {cx + w} {cy} Z', C['wood'], 3)
            + rect(cx - w + 18 * s, cy - 58 * s, 12 * s, 58 * s, C['iron'], 2) + rect(cx + w - 30 * s, cy - 58 * s, 12 * s, 58 * s, C['iron'], 2))


def cage(cx, cy, s, with_woman=True):
    b = line(f'M{cx} {cy - 170 * s} V{cy - 110 * s}', C['iron'], 5 * s)
    if with_woman:
        b += person(cx, cy + 90 * s, 0.75 * s, C['pink'], C['hairRed'], 'sad')
    b += p(f'M{cx - 80 * s} {cy + 100 * s} V{cy - 40 * s} Q{cx} {cy - 130 * s} {cx + 80 * s} {cy - 40 * s} V{cy + 100 * s} Z', 'none', 5)
    for i in range(-3, 4):
        x = cx + i * 22 * s
        b += line(f'M{x} {cy + 100 * s} V{cy - 60 * s + abs(i) * 8 * s}', C['iron'], 5 * s)
    b += rect(cx - 90 * s, cy + 96 * s, 180 * s, 16 * s, C['iron'], 3, 4)
    return b


def balloon_art(cx, cy, s=1.0, lit=False):
    """the air balloon: striped envelope, ropes and its wicker basket; cx, cy is the envelope's centre"""
    r = 150 * s
    b = ''
    b += p(f'M{cx - r} {cy} Q{cx - r} {cy - r * 1.25} {cx} {cy - r * 1.25} Q{cx + r} {cy - r * 1.25} {cx + r} {cy} Q{cx + r * 0.8} {cy + r * 0.9} {cx + 40 * s} {cy + r * 1.15} H{cx - 40 * s} Q{cx - r * 0.8} {cy + r * 0.9} {cx - r} {cy} Z', C['red'], 4)
    for k, col in ((-0.55, C['yellow']), (0.0, C['white']), (0.55, C['yellow'])):
        x = cx + k * r
        b += p(f'M{cx} {cy - r * 1.25} Q{x + k * 40 * s} {cy - r * 0.4} {x} {cy} Q{x - k * 20 * s} {cy + r * 0.7} {cx + k * 30 * s} {cy + r * 1.15} L{cx + k * 10 * s} {cy + r * 1.15} Q{x - k * 60 * s} {cy + r * 0.6} {x - k * 40 * s} {cy} Q{x - k * 20 * s} {cy - r * 0.6} {cx} {cy - r * 1.25} Z', col, 2)
    b += ell(cx - r * 0.45, cy - r * 0.7, 28 * s, 46 * s, C['white'], 0, 0.35)
    by = cy + r * 1.15
    b += line(f'M{cx - 40 * s} {by} L{cx - 50 * s} {by + 90 * s} M{cx + 40 * s} {by} L{cx + 50 * s} {by + 90 * s}', C['woodDark'], 3)
    if lit:
        b += p(f'M{cx - 14 * s} {by + 20 * s} Q{cx} {by - 40 * s} {cx + 14 * s} {by + 20 * s} Z', C['yellow'], 2)
    b += rect(cx - 60 * s, by + 90 * s, 120 * s, 80 * s, C['woodLight'], 4, 10 * s)
    for k in range(1, 4):
        b += line(f'M{cx - 60 * s} {by + 90 * s + k * 20 * s} H{cx + 60 * s}', C['wood'], 3, 0.7)
    return b


def crossbow_art(s=1.0, drawn=False):
    """a crossbow on a tripod, aimed up at the cloud; centred on its stock"""
    b = line('M0 40 L-60 150 M0 40 L60 150 M0 40 L0 150', C['woodDark'], 10 * s)
    b += g(rect(-110, -14, 220, 28, C['wood'], 4, 8) + p('M60 -80 Q100 0 60 80', 'none', 0)
           + line('M70 -90 Q110 0 70 90', C['iron'], 12) + line('M70 -90 Q110 0 70 90', C['steel'], 6), 'rotate(-35)')
    return b


def key_art(s=1.0):
    return (circ(-40 * s, 0, 26 * s, C['brass'], 4) + circ(-40 * s, 0, 10 * s, C['iron'], 3)
            + rect(-16 * s, -7 * s, 80 * s, 14 * s, C['brass'], 3, 4) + rect(40 * s, 4 * s, 10 * s, 18 * s, C['brass'], 3)
            + rect(56 * s, 4 * s, 8 * s, 14 * s, C['brass'], 3))


def rocket_art(s=1.0):
    return (p(f'M{-70 * s} {-14 * s} H{40 * s} L{80 * s} 0 L{40 * s} {14 * s} H{-70 * s} Z', C['red'], 4)
            + rect(-20 * s, -14 * s, 16 * s, 28 * s, C['white'], 2)
            + p(f'M{-70 * s} {-14 * s} L{-90 * s} {-32 * s} L{-56 * s} {-14 * s} Z M{-70 * s} {14 * s} L{-90 * s} {32 * s} L{-56 * s} {14 * s} Z', C['yellow'], 3)
            + line(f'M{-72 * s} 0 L{-110 * s} 0', C['woodDark'], 4))


def tablet_art(s=1.0, on=True):
    b = rect(-150 * s, -100 * s, 300 * s, 200 * s, C['iron'], 5, 22 * s)
    b += rect(-130 * s, -82 * s, 260 * s, 150 * s, '#1F3B40' if on else C['ironShade'], 3, 10 * s)
    b += circ(0, 84 * s, 8 * s, C['steel'], 2)
    return b


def matches_art(s=1.0):
    b = rect(-50 * s, -32 * s, 100 * s, 64 * s, C['red'], 4, 6)
    b += rect(-40 * s, -20 * s, 80 * s, 40 * s, C['yellow'], 2, 4)
    b += g(line('M-20 -10 L20 10', C['woodLight'], 8) + circ(22, 11, 8, C['redS'], 2), f'scale({s})')
    return b


def digit_art(d):
    """a digit of light segments on nothing (tinted by the tablet: green, grey, red)"""
    seg = {'a': 'M14 8 H46', 'b': 'M50 12 V42', 'c': 'M50 50 V80', 'd': 'M14 84 H46', 'e': 'M10 50 V80', 'f': 'M10 12 V42', 'g': 'M14 46 H46'}
    on = {0: 'abcdef', 1: 'bc', 2: 'abged', 3: 'abgcd', 4: 'fgbc', 5: 'afgcd', 6: 'afgedc', 7: 'abc', 8: 'abcdefg', 9: 'abcdfg'}[d]
    return ''.join(line(seg[k], C['foam'], 9) for k in on)


# ====================================================================== items and the map piece
def items():
    # items are drawn on the bar's 120 x 120 square
    obj('Key15', 120, 120, g(key_art(1.0), 'rotate(-30) scale(0.85)'), comment='the system box key')
    obj('Rocket15', 120, 120, g(rocket_art(1.0), 'rotate(-35) scale(0.58)'), comment='a firework rocket for the crossbow')
    obj('Tablet15', 120, 120, g(tablet_art(1.0, False), 'scale(0.37)'), comment="the balloon's navigation tablet")
    obj('Matches15', 120, 120, matches_art(1.0), comment='a box of matches')
    for d in range(10):
        svg(f'Digits/{d}', 60, 92, digit_art(d))


# ====================================================================== the volcano (0)
def volcano_view():
    vp = 'VolcanoView'
    gy = W(0, GROUND_Y)[1]
    ex, cx1 = W(CLIFF_EDGE, 0)[0], W(CHASM_END, 0)[0]
    b = dusk_sky()
    b += volcano_cone(W(-0.2, 0)[0], 140, 520, 620)
    b += lava_pool(ex - 20, cx1 + 20, gy + 40)
    # the near cliff (left) and the villain's rock (right)
    b += rock_face(f'M-10 {gy} Q300 {gy - 20} {ex} {gy} L{ex - 40} 910 H-10 Z', C['stoneShade'])
    b += rock_face(f'M{cx1} {gy - 10} Q{cx1 + 300} {gy - 40} 1410 {gy - 30} V910 H{cx1 + 40} Z', C['stoneShade'])
    for x in range(40, 1400, 110):
        if ex < x < cx1: continue
        b += ell(x, gy + 100 + (x * 7) % 150, 30, 8, C['stoneDark'], 0, 0.45)
    bg(vp, b, DUSK)
    # the near cliff's lip, drawn over the pulled-back ramp
    obj(f'{vp}/CliffLip', 470, 90, p('M-225 -35 Q-60 -45 225 -35 L205 40 H-225 Z', C['stoneShade'], 4) + ell(-80, 5, 40, 8, C['stoneDark'], 0, 0.45)
        + ell(90, 12, 30, 6, C['stoneDark'], 0, 0.45), comment='the near cliff\'s lip, drawn over the pulled-back ramp')
    rw, rh = RAMP_SIZE
    obj(f'{vp}/Ramp', int(rw * 100) + 20, int(rh * 100) + 20,
        rect(-rw * 50, -rh * 50, rw * 100, rh * 100, C['steel'], 4, 6) + ''.join(line(f'M{x} {-rh * 50} L{x + 30} {rh * 50}', C['steelShade'], 4) for x in range(int(-rw * 50) + 20, int(rw * 50) - 20, 40)))
    obj(f'{vp}/BadCloud', 560, 300, cloud_shape(0, 0, 1.0), comment="the villain's dark cloud")
    obj(f'{vp}/Rain', 700, 500, ''.join(line(f'M{x} {y} l-10 40', C['waterLight'], 5) for x in range(-300, 320, 50) for y in range(-220, 200, 110)), comment='rain out of the burst cloud')
    obj(f'{vp}/Cage', 240, 360, cage(0, 0, 1.0, True), comment='the woman, caged under the cloud')
    obj(f'{vp}/CageEmpty', 240, 360, cage(0, 0, 1.0, False) + p('M-80 100 L-140 40', 'none', 0))
    obj(f'{vp}/Woman', 140, 240, person(0, 110, 0.55, C['pink'], C['hairRed'], 'smile', 'up'), comment='the woman, free, waving')
    obj(f'{vp}/Villain', 200, 300, villain(0, 140, 0.6))
    obj(f'{vp}/Chest', 200, 120, chest(0, 50, 0.7))
    obj(f'{vp}/ChestLid', 200, 80, chest_lid(0, 30, 0.7))
    obj(f'{vp}/Balloon', 420, 600, balloon_art(0, -100, 1.0))
    obj(f'{vp}/BalloonFire', 80, 120, p('M-20 40 Q0 -60 20 40 Z', C['yellow'], 3) + p('M-10 40 Q0 -10 10 40 Z', C['orange'], 0))
    obj(f'{vp}/Ladder', 80, 200, g(line('M-20 0 V180 M20 0 V180', C['woodDark'], 4) + ''.join(line(f'M-20 {y} H20', C['wood'], 5) for y in range(20, 180, 30)), 'translate(0 -90)'))
    obj(f'{vp}/SystemBox', 180, 220, line('M0 20 V110', C['iron'], 12) + rect(-70, -100, 140, 120, C['iron'], 4, 10) + rect(-54, -84, 108, 88, C['ironShade'], 3, 6)
        + circ(0, -40, 14, C['brass'], 3) + rect(-4, -40, 8, 20, INK, 0))
    obj(f'{vp}/Screen', 240, 240, line('M0 40 V120', C['iron'], 14) + rect(-110, -110, 220, 150, C['iron'], 5, 12) + rect(-92, -94, 184, 118, '#1F3B40', 3, 6)
        + ''.join(rect(-80 + 56 * (k % 3), -86 + 36 * (k // 3), 50, 32, C['waterLight'], 1, 2, 0.5) for k in range(9)))
    obj(f'{vp}/Crossbow', 300, 260, crossbow_art(1.0))
    obj(f'{vp}/RocketUsed', 240, 100, rocket_art(0.9))
    obj(f'{vp}/Firework', 40, 40, circ(0, 0, 14, C['yellow'], 0))



def basket_wall(top=520):
    """the balloon basket's wicker wall across the bottom of a close-up"""
    b = rect(-10, top, 1420, 920 - top, C['woodLight'], 4)
    for y in range(top + 30, 920, 36):
        b += line(f'M-10 {y} H1410', C['wood'], 4, 0.6)
    for x in range(20, 1400, 70):
        b += line(f'M{x} {top} V920', C['woodDark'], 3, 0.35)
    b += rect(-10, top - 20, 1420, 34, C['wood'], 4, 12)
    return b


# ====================================================================== the balloon (1)
def air_balloon_view():
    vp = 'AirBalloonView'
    # the basket's inside in front of the sky; the sky is its own tall picture that slides down as the balloon rises
    b = basket_wall(560)
    b += line('M120 0 L260 560 M1280 0 L1140 560', C['woodDark'], 6)
    bg(vp, b)
    sky = rect(0, 0, 1700, 1700, 'url(#skyRise)', 0)
    for x, y, r in ((300, 300, 70), (1200, 500, 90), (700, 800, 60), (400, 1100, 80), (1300, 1200, 60)):
        sky += ell(x, y, r * 2, r * 0.6, C['cloud'], 0, 0.85)
    sky += volcano_cone(850, 1300, 500, 1700, False)
    sky += rect(0, 1560, 1700, 140, C['stoneShade'], 0)
    svg(f'{vp}/Sky', 1700, 1700, sky, lingrad('skyRise', C['skyTop'], C['skyWarm']), comment='the sky the balloon rises through; the volcano at its foot')
    obj(f'{vp}/Gauge', 130, 130, circ(0, 0, 56, C['white'], 5) + circ(0, 0, 46, C['foam'], 2) + ''.join(
        line(f'M{round(40 * __import__("math").cos(a), 1)} {round(40 * __import__("math").sin(a), 1)} L{round(48 * __import__("math").cos(a), 1)} {round(48 * __import__("math").sin(a), 1)}', INK, 3)
        for a in [__import__('math').radians(d) for d in range(135, 406, 45)]), comment='a gas gauge')
    obj(f'{vp}/Needle', 100, 100, line('M0 0 L0 -40', C['red'], 5) + circ(0, 0, 7, INK, 0), comment='a gauge needle, turning about its centre')
    obj(f'{vp}/Burner', 300, 220, rect(-120, 40, 240, 40, C['iron'], 4, 8) + p('M-90 40 L-60 -40 H60 L90 40 Z', C['steel'], 4)
        + ''.join(circ(x, -40, 12, C['ironShade'], 2) for x in (-40, 0, 40)), comment='the burner under the envelope')
    obj(f'{vp}/BurnerRim', 300, 220, rim('M-120 80 L-90 40 L-60 -40 H60 L90 40 L120 80 Z', 16))
    obj(f'{vp}/Fire', 220, 220, p('M-60 60 Q-40 -40 0 -100 Q40 -40 60 60 Z', C['orange'], 3) + p('M-30 60 Q-10 -20 0 -50 Q20 -10 30 60 Z', C['yellow'], 0))
    obj(f'{vp}/Gas', 300, 200, ''.join(circ(x, y, r, C['cloud'], 0, 0.7) for x, y, r in ((-60, 20, 50), (10, -20, 60), (80, 30, 45))))
    obj(f'{vp}/Bottles', 360, 340, rect(-150, -110, 120, 220, C['blue'], 4, 40) + rect(10, -130, 140, 240, C['green'], 4, 44)
        + rect(-110, -140, 40, 40, C['iron'], 3, 6) + rect(60, -160, 40, 40, C['iron'], 3, 6), comment='the two gas bottles')
    obj(f'{vp}/BottlesRim', 360, 300, rim('M-150 -110 H-30 V110 H-150 Z M10 -130 H150 V110 H10 Z', 16))
    obj(f'{vp}/TabletHolder', 380, 280, rect(-170, -120, 340, 240, C['wood'], 4, 16) + rect(-150, -100, 300, 200, C['woodDark'], 3, 12))
    obj(f'{vp}/TabletHolderRim', 380, 280, rim('M-170 -120 H170 V120 H-170 Z', 16))
    obj(f'{vp}/TabletOn', 320, 220, tablet_art(1.0, True))
    obj(f'{vp}/Map', 300, 260, rect(-130, -110, 260, 220, C['sand'], 4, 6) + ''.join(line(f'M{x} -110 V110', C['sandShade'], 2) for x in range(-100, 130, 40))
        + ''.join(line(f'M-130 {y} H130', C['sandShade'], 2) for y in range(-80, 110, 40)) + line('M-80 -60 Q0 -100 60 -30 T90 70', C['water'], 5)
        + circ(-20, 30, 10, 'none', 4), comment="the balloon's map, pinned to the basket")
    obj(f'{vp}/MapRim', 300, 260, rim('M-130 -110 H130 V110 H-130 Z', 16))
    obj(f'{vp}/MiniMarker', 40, 40, circ(0, 0, 10, C['red'], 3))
    obj(f'{vp}/MiniMagnifier', 80, 80, circ(0, 0, 24, 'none', 6) + circ(0, 0, 24, C['foam'], 0, 0.3) + line('M17 17 L34 34', C['woodDark'], 8))


# ====================================================================== the bridge system (2)
RAMP_PICTURE_SIZE = 489  # 3 tiles of 163 pu


def ramp_picture():
    """the picture the tiles make: the ramp running out over the lava to the villain's rock"""
    s = RAMP_PICTURE_SIZE
    b = rect(0, 0, s, s, C['skyNight'], 0) + rect(0, 0, s, 200, 'url(#tileSky)', 0)
    b += volcano_cone(245, 90, 200, 300, False)
    b += lava_pool(120, 360, 330, 160)
    b += p('M0 300 Q60 290 130 300 L120 489 H0 Z', C['stoneShade'], 3) + p('M360 300 Q420 290 489 300 V489 H370 Z', C['stoneShade'], 3)
    b += rect(60, 286, 370, 22, C['steel'], 3, 4)
    b += villain(420, 300, 0.4)
    b += cloud_shape(300, 60, 0.45)
    b += rect(0, 0, s, s, 'none', 6)
    return b


def bridge_system_view():
    vp = 'BridgeSystemView'
    b = rect(-10, -10, 1420, 920, C['ironShade'], 0)
    b += rect(40, 40, 1320, 820, C['iron'], 6, 40)
    bx, by = W(BOARD[0] - 2.95 - TILE / 2, BOARD[1] + 1.73 + TILE / 2)
    b += rect(bx - 14, by - 14, 163 * 3 + 28, 163 * 3 + 28, '#1F3B40', 5, 10)
    for k in range(9):
        b += rect(bx + 163 * (k % 3) + 4, by + 163 * (k // 3) + 4, 155, 155, 'none', 2, 6, 0.5) + rect(bx + 163 * (k % 3) + 4, by + 163 * (k // 3) + 4, 155, 155, C['waterLight'], 0, 6, 0.12)
    tx = bx + 163 * 3 + 70
    b += rect(tx - 14, by - 14, 163 * 3 + 28, 163 * 3 + 28, C['ironShade'], 5, 10)
    for k in range(9):
        b += rect(tx + 163 * (k % 3) + 8, by + 163 * (k // 3) + 8, 147, 147, C['stoneDark'], 2, 6, 0.6)
    # the title plate
    ty = W(0, TITLE_Y)[1]
    b += rect(420, ty - 32, 560, 64, C['stoneDark'], 4, 10)
    bg(vp, b)
    art = ramp_picture()
    for k in range(9):
        r, c = k // 3, k % 3
        svg(f'{vp}/Tile{k}', 163, 163, f'  <svg x="0" y="0" width="163" height="163" viewBox="{c * 163} {r * 163} 163 163">\n{art}  </svg>\n' + rect(2, 2, 159, 159, 'none', 4, 4),
            lingrad('tileSky', C['skyNight'], C['red']), comment=f'piece {k} of the ramp picture')
    # the title: a lit pictogram of the ramp running out between two cliffs
    obj(f'{vp}/Title', 540, 50, line('M-200 14 H-120 V-14 M200 14 H120 V-14', C['green'], 7) + line('M-110 0 H80', C['green'], 9)
        + p('M80 -14 L112 0 L80 14 Z', C['green'], 0))


# ====================================================================== the chest lock (3)
def chest_lock_view():
    vp = 'ChestLockView'
    b = rect(-10, -10, 1420, 920, C['woodDark'], 0)
    # the chest's front runs on below the picture, so the mirrored bleed of taller screens continues it
    b += rect(120, 80, 1160, 860, C['wood'], 6, 20)
    for x in (220, 1120):
        b += rect(x, 80, 60, 860, C['iron'], 4)
    b += rect(520, 150, 360, 620, C['ironShade'], 5, 16)
    # the slot the plate slides in
    b += rect(660, 180, 80, 560, INK, 0, 12, 0.5)
    bg(vp, b)
    obj(f'{vp}/Plate', 240, 160, rect(-100, -60, 200, 120, C['brass'], 5, 16) + circ(0, 0, 28, C['brassShade'], 3) + rect(-6, -20, 12, 40, INK, 0)
        + line('M-70 -40 L70 -40', C['white'], 4, 0.5), comment='the sliding plate; turns about its centre when the chest opens')
    obj(f'{vp}/PlateRim', 240, 160, rim('M-100 -60 H100 V60 H-100 Z', 16))
    obj(f'{vp}/Bolt', 200, 70, rect(-90, -22, 180, 44, C['steel'], 4, 10) + rect(-90, -22, 30, 44, C['steelShade'], 3, 6))
    obj(f'{vp}/LampRed', 90, 90, circ(0, 0, 30, C['red'], 4) + circ(-9, -9, 9, C['white'], 0, 0.5))
    obj(f'{vp}/LampGreen', 90, 90, circ(0, 0, 30, C['green'], 4) + circ(-9, -9, 9, C['white'], 0, 0.5))
    obj(f'{vp}/Arrows', 80, 400, p('M0 -190 L30 -150 H-30 Z', C['warm'], 3) + p('M0 190 L30 150 H-30 Z', C['warm'], 3), comment='the marks of the way the plate slides')


# ====================================================================== the tablet (4)
def tablet_view():
    vp = 'TabletView'
    b = basket_wall(0)
    b += rect(350, 180, 700, 520, C['wood'], 6, 30) + rect(380, 210, 640, 460, C['woodDark'], 4, 24)
    bg(vp, b)
    obj(f'{vp}/Socket', 700, 520, rim('M-320 -230 H320 V230 H-320 Z', 18))
    obj(f'{vp}/Tablet', 660, 480, tablet_art(2.1, True))
    obj(f'{vp}/DigitFrame', 120, 150, rect(-50, -64, 100, 128, '#143034', 3, 10))
    obj(f'{vp}/Go', 220, 110, rect(-90, -40, 180, 80, C['green'], 4, 24) + p('M-22 -24 L30 0 L-22 24 Z', C['white'], 3))


# ====================================================================== the map (5)
def map_pos(h, v):
    (hx0, hy), (hx1, _) = MAP_H_START, MAP_H_END
    (vx, vy0), (_, vy1) = MAP_V_START, MAP_V_END
    return hx0 + (hx1 - hx0) * h / MAP_H_MAX, vy0 + (vy1 - vy0) * v / MAP_V_MAX


def map_view():
    vp = 'MapView'
    b = rect(-10, -10, 1420, 920, C['woodDark'], 0)
    x0, y0 = W(MAP_H_START[0] - 0.4, MAP_V_START[1] + 0.4)
    x1, y1 = W(MAP_H_END[0] + 0.4, MAP_V_END[1] - 0.4)
    b += rect(x0, y0, x1 - x0, y1 - y0, C['sand'], 5, 8)
    # sea, islands and the grid of coordinates
    b += rect(x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 40, C['waterLight'], 2, 6, 0.6)
    for (ix, iy, rx, ry) in ((1, 3, 90, 50), (7, 6, 120, 70), (2, 14, 70, 40), (8, 20, 100, 50), (4, 19, 80, 45)):
        X, Y = W(*map_pos(ix, iy))
        b += ell(X, Y, rx, ry, C['sand'], 3) + ell(X - 10, Y - 6, rx * 0.5, ry * 0.45, C['leaf'], 0)
    for h in range(MAP_H_MAX + 1):
        X, _ = W(*map_pos(h, 0))
        b += line(f'M{X} {y0 + 20} V{y1 - 20}', C['waterDeep'], 2, 0.35)
    for v in range(MAP_V_MAX + 1):
        _, Y = W(*map_pos(0, v))
        b += line(f'M{x0 + 20} {Y} H{x1 - 20}', C['waterDeep'], 1.5, 0.3)
    X, Y = W(*map_pos(MARK_H, MARK_V))
    b += line(f'M{X - 16} {Y - 16} L{X + 16} {Y + 16} M{X + 16} {Y - 16} L{X - 16} {Y + 16}', C['red'], 7)
    # the sliders' tracks
    hs, he = W(*MAP_H_START), W(*MAP_H_END)
    vs, ve = W(*MAP_V_START), W(*MAP_V_END)
    b += line(f'M{hs[0]} {hs[1]} H{he[0]}', C['woodDark'], 14) + line(f'M{vs[0]} {vs[1]} V{ve[1]}', C['woodDark'], 14)
    bg(vp, b)
    obj(f'{vp}/Knob', 100, 100, circ(0, 0, 34, C['brass'], 5) + circ(-10, -10, 10, C['white'], 0, 0.5))
    obj(f'{vp}/KnobRim', 110, 110, rim('M-34 0 A34 34 0 1 0 34 0 A34 34 0 1 0 -34 0 Z', 14))
    obj(f'{vp}/Label', 150, 90, rect(-62, -38, 124, 76, C['iron'], 4, 10))
    # the lens sits 0.64 right and 0.8 up of the picture's centre, over the crossing of the two sliders
    obj(f'{vp}/Magnifier', 300, 300, line('M-70 110 L40 -50', C['woodDark'], 16) + circ(64, -80, 58, C['foam'], 0, 0.25) + circ(64, -80, 58, 'none', 10)
        + circ(64, -80, 58, 'none', 4) + ell(44, -100, 16, 10, C['white'], 0, 0.6))


# ====================================================================== the gas bottles (6)
def gas_bottles_view():
    vp = 'GasBottlesView'
    b = basket_wall(0)
    for (x, y), w, h, col in ((BOTTLE1, 260, 420, C['blue']), (BOTTLE2, 320, 520, C['green'])):
        X, Y = W(x, y)
        b += shadow(X, Y + h / 2 + 10, w / 2 + 20, 20)
        b += rect(X - w / 2, Y - h / 2, w, h, col, 6, w / 3) + rect(X - 30, Y - h / 2 - 60, 60, 70, C['iron'], 4, 8)
        b += ell(X - w / 4, Y - h / 5, w / 10, h / 4, C['white'], 0, 0.25)
    X, Y = W(-0.35, 0.3)
    b += line(f'M{W(*BOTTLE1)[0] + 30} {W(*BOTTLE1)[1] - 270} Q{X} {Y - 380} {W(*BOTTLE2)[0] - 30} {W(*BOTTLE2)[1] - 320}', C['ironShade'], 14)
    bg(vp, b)
    obj(f'{vp}/Gauge', 200, 200, circ(0, 0, 80, C['white'], 5) + circ(0, 0, 68, C['foam'], 2) + ''.join(
        line(f'M{round(58 * __import__("math").cos(a), 1)} {round(58 * __import__("math").sin(a), 1)} L{round(68 * __import__("math").cos(a), 1)} {round(68 * __import__("math").sin(a), 1)}', INK, 3)
        for a in [__import__('math').radians(d) for d in range(135, 406, 27)]))
    obj(f'{vp}/Needle', 140, 140, line('M0 0 L0 -58', C['red'], 6) + circ(0, 0, 9, INK, 0))
    marks = {'+': 'M-20 0 H20 M0 -20 V20', '–': 'M-20 0 H20', '→': 'M-22 0 H18 M6 -14 L20 0 L6 14', '←': 'M22 0 H-18 M-6 -14 L-20 0 L-6 14'}
    def button(sym, col):
        return rect(-55, -40, 110, 80, col, 4, 18) + line(marks[sym], C['white'], 9)
    obj(f'{vp}/ButtonFill', 130, 100, button('+', C['green']))
    obj(f'{vp}/ButtonEmpty', 130, 100, button('–', C['red']))
    obj(f'{vp}/ButtonPourRight', 130, 100, button('→', C['blue']))
    obj(f'{vp}/ButtonPourLeft', 130, 100, button('←', C['blue']))
    for n, cap in ((1, BOTTLE1_MAX), (2, BOTTLE2_MAX)):
        obj(f'{vp}/Capacity{n}', 120, 70, rect(-50, -28, 100, 56, C['white'], 3, 8) + glyphs.number(str(cap), 0, -20, 40, INK, INK, 0.15, False))


# ====================================================================== the system box (7), the crossbow (8), the villain (9)
def system_box_view():
    vp = 'SystemBoxView'
    b = dusk_sky(900)
    b += rect(230, 60, 940, 800, C['iron'], 6, 30) + rect(270, 100, 860, 720, C['ironShade'], 4, 20)
    for k in range(6):
        b += rect(320 + 130 * k, 600, 90, 160, C['stoneDark'], 3, 10) + circ(365 + 130 * k, 640, 14, [C['red'], C['yellow'], C['green']][k % 3], 3)
    b += ''.join(line(f'M{320 + 60 * k} 520 Q{400 + 60 * k} 420 {360 + 50 * k} 300', [C['red'], C['blue'], C['yellow']][k % 3], 8) for k in range(5))
    X, Y = W(*S_KEYHOLE)
    b += circ(X, Y, 70, C['brass'], 5) + circ(X, Y, 52, C['brassShade'], 3)
    bg(vp, b)
    obj(f'{vp}/Keyhole', 120, 120, circ(0, -14, 16, INK, 0) + p('M-10 -8 L10 -8 L16 34 L-16 34 Z', INK, 0))
    obj(f'{vp}/KeyholeRim', 180, 180, rim('M-70 0 A70 70 0 1 0 70 0 A70 70 0 1 0 -70 0 Z', 16))
    obj(f'{vp}/Key', 260, 120, key_art(1.3))


BOW_ARC = f'M180 {-C_BOW_TOP * 100:g} Q300 {-(C_BOW_TOP + C_BOW_BOTTOM) * 50:g} 180 {-C_BOW_BOTTOM * 100:g}'


def crossbow_view():
    vp = 'CrossbowView'
    b = dusk_sky(900)
    b += cloud_shape(1000, 140, 1.1)
    b += rect(-10, 760, 1420, 160, C['stoneShade'], 4)
    bg(vp, b)
    # the bow's tips sit 2.36 above and 3.64 below the stock: where its two strings, posed by the code, meet
    obj(f'{vp}/Bow', 900, 800, line('M-60 120 L-200 340 M-60 120 L80 340 M-60 120 L-60 340', C['woodDark'], 18)
        + rect(-380, -30, 640, 60, C['wood'], 5, 16) + line(BOW_ARC, C['iron'], 26) + line(BOW_ARC, C['steel'], 12)
        + rect(-40, 20, 50, 90, C['woodDark'], 4, 10), comment='the crossbow, seen from beside; its strings are pictures of their own')
    obj(f'{vp}/String', int(STRING_LENGTH * 200) + 20, 20, line(f'M0 0 H{STRING_LENGTH * 100:g}', C['foam'], 8),
        comment='a bow string, from its end at the picture centre to the right')
    obj(f'{vp}/Rocket', 300, 120, rocket_art(1.3))
    obj(f'{vp}/RocketRim', 320, 140, rim('M-100 -20 H60 L110 0 L60 20 H-100 Z', 16))
    obj(f'{vp}/Groove', 360, 110, rim('M-160 -30 H160 V30 H-160 Z', 16))
    obj(f'{vp}/Ramp', 600, 60, rect(-290, -20, 580, 40, C['steel'], 4, 6))


def villain_view():
    vp = 'VillainView'
    b = dusk_sky()
    b += volcano_cone(300, 260, 380, 640)
    b += rect(-10, 620, 1420, 300, C['stoneShade'], 4)
    bg(vp, b, DUSK)
    obj(f'{vp}/Villain', 420, 620, villain(0, 290, 1.3), comment='the villain')
    obj(f'{vp}/Chest', 440, 240, chest(0, 110, 1.8))
    obj(f'{vp}/ChestInside', 400, 80, rect(-190, -30, 380, 60, C['woodDark'], 3, 6))
    obj(f'{vp}/Lid', 440, 160, chest_lid(0, 70, 1.8))
    obj(f'{vp}/LidRim', 440, 160, rim('M-198 70 Q-198 -38 0 -45 Q198 -38 198 70 Z', 16))
    obj(f'{vp}/ChestLockRim', 120, 120, rim('M-40 -40 H40 V40 H-40 Z', 14))
    obj(f'{vp}/BadCloud', 700, 360, cloud_shape(0, 0, 1.3))
    obj(f'{vp}/Woman1', 320, 520, cage(0, 20, 1.5, True))
    obj(f'{vp}/Woman2', 220, 440, person(0, 200, 1.0, C['pink'], C['hairRed'], 'smile', 'up'))


def main():
    items()
    volcano_view()
    air_balloon_view()
    bridge_system_view()
    chest_lock_view()
    tablet_view()
    map_view()
    gas_bottles_view()
    system_box_view()
    crossbow_view()
    villain_view()


if __name__ == '__main__':
    main()
