# Draws Level 13's pictures (assets/pictures/Level13): the jungle film set, its people and props, the
# film camera's view, the trailer's keypad and its wooden blocks. Things seen in several views are drawn
# once at close-up size and shown smaller in the overview; scene.py places them.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *
from glyphs import DIGITS

ROOT = use_level('Level13')
CODE = '7842'


def sky_and_jungle(horizon=520, ground=C['sand'], ground_shade=C['sandShade']):
    """the film set's jungle: sky, far hills, palms at the sides and the trampled ground"""
    b = rect(0, 0, 1400, 900, 'url(#sky)', 0)
    b += p(f'M0 {horizon - 120} Q200 {horizon - 220} 420 {horizon - 150} Q640 {horizon - 250} 900 {horizon - 160} '
           f'Q1150 {horizon - 240} 1400 {horizon - 150} V{horizon + 20} H0 Z', C['leafShade'], 0)
    b += p(f'M0 {horizon - 40} Q300 {horizon - 120} 600 {horizon - 60} Q900 {horizon - 130} 1400 {horizon - 50} '
           f'V{horizon + 30} H0 Z', C['leafDark'], 0)
    b += rect(0, horizon, 1400, 900 - horizon, ground, 0)
    for x, y, rx in ((180, horizon + 90, 160), (760, horizon + 200, 220), (1210, horizon + 120, 150), (430, horizon + 300, 190)):
        b += ell(x, y, rx, 18, ground_shade, 0, 0.55)
    return b


def palm(x, base, h, lean=30, s=1.0):
    """a palm tree standing on (x, base)"""
    top = (x + lean, base - h)
    b = p(f'M{x - 18 * s} {base} Q{x + lean * 0.2} {base - h * 0.5} {top[0] - 8 * s} {top[1]} L{top[0] + 10 * s} {top[1]} '
          f'Q{x + lean * 0.35 + 14 * s} {base - h * 0.5} {x + 18 * s} {base} Z', C['wood'], 3)
    for i in range(1, 8):
        yy = base - h * i / 8
        xx = x + lean * (i / 8) ** 1.6
        b += line(f'M{xx - 14 * s} {yy} Q{xx} {yy + 6 * s} {xx + 14 * s} {yy}', C['woodDark'], 2)
    tx, ty = top
    for ang, ln in ((-160, 170), (-120, 150), (-60, 150), (-20, 170), (200, 130), (20, 140)):
        import math
        ex, ey = tx + math.cos(math.radians(ang)) * ln * s, ty + math.sin(math.radians(ang)) * ln * s * 0.6 + 40 * s
        mx, my = (tx + ex) / 2, min(ty, ey) - 40 * s
        b += p(f'M{tx} {ty} Q{mx} {my} {ex} {ey} Q{mx} {my + 40 * s} {tx} {ty + 10 * s} Z', C['leaf'], 3)
    return b


SKY = lingrad('sky', C['skyTop'], C['skyWarm'])

# ----------------------------------------------------------------- props and people (close-up size)


def trailer_body(door_open=False):
    """the actress's trailer: a silver caravan with a star on its door and a keypad beside it"""
    b = shadow(280, 322, 260, 16)
    b += p('M30 70 Q30 30 80 30 H470 Q530 30 530 90 V290 H30 Z', C['steel'], 5)
    b += p('M30 220 H530 V290 H30 Z', C['steelShade'], 0, 0.6)
    b += line('M30 220 H530', INK, 3)
    b += rect(70, 80, 120, 80, C['skyHorizon'], 4, 10) + line('M130 80 V160', INK, 3)
    b += rect(400, 80, 100, 70, C['skyHorizon'], 4, 10)
    b += circ(130, 300, 32, C['ironShade'], 4) + circ(130, 300, 12, C['steel'], 3)
    b += circ(430, 300, 32, C['ironShade'], 4) + circ(430, 300, 12, C['steel'], 3)
    # door frame
    b += rect(230, 60, 110, 225, C['steelShade'], 4, 6)
    if not door_open:
        b += rect(236, 66, 98, 213, C['pink'], 4, 4)
        star = 'M285 110 L294 132 L318 133 L299 148 L306 171 L285 158 L264 171 L271 148 L252 133 L276 132 Z'
        b += p(star, C['yellow'], 3)
        b += circ(320, 190, 7, C['brass'], 2)
    # keypad
    b += rect(356, 150, 36, 50, C['iron'], 3, 5) + rect(362, 156, 24, 10, '#14302C', 2, 2)
    for i in range(2):
        for j in range(2):
            b += rect(362 + i * 13, 172 + j * 12, 10, 8, C['steel'], 1.5, 2)
    return b


def film_camera():
    """the film camera on its tripod, lens to the right, its red record light on top"""
    b = shadow(150, 372, 120, 12)
    b += line('M150 230 L60 370 M150 230 L150 372 M150 230 L240 370', C['woodDark'], 10)
    b += line('M150 230 L60 370 M150 230 L150 372 M150 230 L240 370', C['wood'], 5)
    b += rect(60, 120, 170, 110, C['iron'], 5, 14)
    b += circ(95, 85, 45, C['ironShade'], 5) + circ(95, 85, 16, C['iron'], 3)
    b += circ(190, 85, 45, C['ironShade'], 5) + circ(190, 85, 16, C['iron'], 3)
    b += p('M230 140 L290 125 V225 L230 210 Z', C['ironShade'], 5)
    b += ell(290, 175, 10, 50, C['waterLight'], 4)
    b += rect(80, 140, 70, 40, C['steel'], 3, 6)
    b += rect(20, 150, 40, 40, C['iron'], 4, 6)
    return b


def monkey(mouth_open=False):
    """the monkey director in his folding chair, cap on backwards, one hand raised"""
    b = shadow(190, 452, 170, 14)
    # chair
    b += line('M70 440 L300 300 M300 440 L70 300', C['woodDark'], 10)
    b += rect(60, 280, 250, 30, C['red'], 4, 6)
    b += rect(70, 150, 230, 70, C['red'], 4, 6) + line('M70 150 V300 M300 150 V300', C['woodDark'], 10)
    # body
    b += ell(185, 270, 90, 100, C['hairBrown'], 5) + ell(185, 290, 55, 65, C['skin2'], 3)
    # legs
    b += p('M120 330 Q100 400 130 430 L165 430 Q150 390 160 340 Z', C['hairBrown'], 4)
    b += p('M250 330 Q270 400 240 430 L205 430 Q220 390 210 340 Z', C['hairBrown'], 4)
    # tail
    b += line('M110 300 Q30 320 40 220 Q50 170 90 190', C['hairBrown'], 14) + line('M110 300 Q30 320 40 220 Q50 170 90 190', INK, 2)
    # head
    b += circ(100, 130, 26, C['hairBrown'], 4) + circ(100, 130, 13, C['skin2'], 2)
    b += circ(270, 130, 26, C['hairBrown'], 4) + circ(270, 130, 13, C['skin2'], 2)
    b += circ(185, 130, 78, C['hairBrown'], 5)
    b += ell(185, 150, 58, 50, C['skin2'], 3)
    b += circ(160, 118, 11, C['white'], 3) + circ(163, 120, 5, INK, 0)
    b += circ(210, 118, 11, C['white'], 3) + circ(207, 120, 5, INK, 0)
    b += line('M146 100 L172 106 M224 100 L198 106', INK, 5)
    b += ell(185, 150, 14, 7, C['skin2s'], 2)
    # cap on backwards
    b += p('M110 90 Q185 20 260 90 Z', C['blue'], 4) + p('M250 80 L300 95 L255 100 Z', C['blueS'], 3)
    # raised arm shouting
    b += p('M255 230 Q320 200 330 140 L350 150 Q345 215 270 260 Z', C['hairBrown'], 4)
    b += circ(340, 140, 18, C['skin2'], 3)
    return b


def monkey_mouth():
    return ell(40, 25, 28, 20, C['redS'], 4) + ell(40, 32, 16, 8, C['pink'], 0)


def megaphone():
    """the director's megaphone, its mouthpiece at the left edge (the picture's centre is its middle)"""
    b = p('M10 55 L40 50 L200 10 Q215 75 200 140 L40 100 L10 95 Z', C['yellow'], 5)
    b += p('M200 10 Q230 75 200 140 Q185 75 200 10 Z', C['orange'], 4)
    b += line('M70 45 L70 105', C['yellowS'], 5) + line('M40 50 V100', INK, 3)
    b += p('M80 100 L95 140 L110 138 L100 104 Z', C['iron'], 3)
    return b


def actress():
    """the actress in a safari shirt and hat, her right arm left off (the hand with the dynamite rocks)"""
    b = shadow(150, 600, 110, 14)
    b += p('M110 330 L95 590 H140 L150 400 L160 590 H205 L190 330 Z', C['sandShade'], 4)
    b += rect(90, 580, 55, 22, C['woodDark'], 3, 8) + rect(155, 580, 55, 22, C['woodDark'], 3, 8)
    b += p('M90 180 Q150 160 210 180 L220 340 H80 Z', C['sand'], 5)
    b += line('M150 180 V340', C['sandShade'], 3) + rect(80, 318, 140, 20, C['woodDark'], 3, 4)
    b += p('M90 190 Q60 260 80 330 L100 325 Q95 260 110 200 Z', C['skin1'], 4)
    b += rect(132, 140, 36, 40, C['skin1'], 3, 6)
    b += p('M85 70 Q90 170 150 175 Q210 170 215 70 Z', C['hairRed'], 4)
    b += ell(150, 100, 52, 60, C['skin1'], 4)
    b += p('M60 60 Q150 10 240 60 Q240 75 150 70 Q60 75 60 60 Z', C['sandShade'], 4)
    b += p('M100 60 Q150 0 200 60 Z', C['sand'], 4)
    return b


def expression(worried):
    """the actress's face: tight-lipped and worried while she waves the dynamite, shocked once it is gone"""
    b = ''
    if worried:
        b += circ(30, 30, 8, INK, 0) + circ(70, 30, 8, INK, 0)
        b += line('M18 14 L40 20 M82 14 L60 20', INK, 4)
        b += line('M35 72 Q50 64 65 72', INK, 4)
    else:
        b += circ(30, 30, 11, C['white'], 3) + circ(30, 30, 5, INK, 0)
        b += circ(70, 30, 11, C['white'], 3) + circ(70, 30, 5, INK, 0)
        b += line('M18 10 Q30 4 42 10 M58 10 Q70 4 82 10', INK, 4)
        b += ell(50, 72, 10, 13, C['redS'], 3)
    return b


def actress_hand():
    """her right arm held up, pivoting at the shoulder in the picture's centre"""
    b = p('M150 150 Q200 120 225 60 L250 70 Q230 140 165 175 Z', C['skin1'], 4)
    b += p('M140 140 Q175 130 180 160 Q170 185 145 180 Z', C['sand'], 4)
    return b


def hand_top():
    """her fingers closed round the dynamite"""
    return p('M10 30 Q30 10 50 25 Q55 45 35 55 Q12 55 10 30 Z', C['skin1'], 4) + line('M22 26 Q30 34 24 46 M34 22 Q42 32 36 46', C['skin1s'], 3)


def dynamite():
    """a red stick of dynamite with its short fuse"""
    b = rect(30, 20, 40, 120, C['red'], 5, 10) + rect(30, 50, 40, 14, C['redS'], 3, 0) + rect(30, 100, 40, 14, C['redS'], 3, 0)
    b += line('M50 20 Q56 6 66 8', INK, 4)
    return b


def coconut():
    b = circ(50, 50, 40, C['woodDark'], 5)
    b += line('M25 30 Q35 45 28 70 M50 14 Q58 50 50 86 M75 30 Q66 50 74 72', C['soilShade'], 4)
    b += circ(42, 36, 5, INK, 0) + circ(58, 36, 5, INK, 0) + circ(50, 50, 5, INK, 0)
    return b


def torch(lit):
    b = line('M50 160 L50 60', C['woodDark'], 16) + line('M50 160 L50 60', C['wood'], 10)
    b += p('M30 50 Q50 40 70 50 L66 80 Q50 86 34 80 Z', C['sandShade'], 4)
    b += line('M34 62 Q50 70 66 62', C['soilShade'], 3)
    if lit:
        b += p('M50 -10 Q78 20 70 44 Q50 56 30 44 Q22 20 50 -10 Z', C['orange'], 4)
        b += p('M50 10 Q64 28 60 42 Q50 48 40 42 Q36 28 50 10 Z', C['yellow'], 0)
    return b


def wick():
    b = line('M20 90 Q40 20 70 60 Q100 100 120 30', C['sandShade'], 10) + line('M20 90 Q40 20 70 60 Q100 100 120 30', INK, 2)
    b += circ(120, 30, 6, C['sandShade'], 3)
    return b


def stones():
    """the boulders blocking the cave's mouth"""
    b = ''
    for x, y, rx, ry, col in ((90, 250, 90, 70, C['stoneShade']), (250, 260, 100, 80, C['stone']), (400, 245, 85, 75, C['stoneShade']),
                              (160, 150, 80, 65, C['stone']), (320, 150, 90, 70, C['stoneShade']), (240, 70, 70, 55, C['stone'])):
        b += ell(x, y, rx, ry, col, 5)
        b += line(f'M{x - rx * 0.5} {y - ry * 0.3} Q{x} {y - ry * 0.6} {x + rx * 0.4} {y - ry * 0.4}', C['white'], 4, 0.5)
    return b


def cave():
    """the rock face with the cave's dark mouth"""
    b = p('M10 420 Q0 200 90 100 Q200 0 330 40 Q470 90 490 250 Q500 350 490 420 Z', C['canyonShade'], 5)
    b += p('M60 420 Q40 260 120 180 Q190 130 260 130 Q360 140 410 230 Q440 300 440 420 Z', C['canyonDeep'], 4)
    b += p('M110 420 Q100 290 170 230 Q250 190 330 230 Q390 280 395 420 Z', INK, 0)
    b += line('M40 160 Q80 140 100 110 M420 140 Q450 170 460 210', C['canyon'], 6)
    return b


def plane(with_fire=False):
    """the crashed plane nose down in the jungle, its engine smoking"""
    b = ''
    b += p('M40 150 Q120 110 400 120 Q480 125 520 170 Q480 215 400 215 Q150 220 60 200 Z', C['green'], 5)
    b += p('M40 150 L10 80 L60 90 L100 140 Z', C['greenS'], 4)
    b += p('M200 170 L120 250 L180 255 L280 180 Z', C['greenS'], 4)
    b += p('M250 130 L330 40 L380 50 L320 135 Z', C['greenS'], 4)
    b += line('M330 40 L300 30', INK, 4)
    b += rect(380, 130, 50, 30, C['skyHorizon'], 3, 8)
    b += circ(520, 170, 24, C['iron'], 4)
    b += line('M520 110 L525 230 M470 160 L575 185', C['ironShade'], 8)
    b += circ(150, 170, 10, C['white'], 3) + line('M145 165 L155 175 M155 165 L145 175', C['red'], 3)
    # the crash: a torn skin, a snapped wing tip and a bent blade, the nose dug into the ground
    b += p('M300 150 L320 175 L305 190 L330 205', 'none', 0) + line('M300 150 L320 175 L305 190 L330 205', INK, 3)
    b += p('M262 186 L290 176 L300 196 L272 206 Z', INK, 0, 0.55)
    b += p('M120 250 L150 262 L132 275 Z', C['greenS'], 3)
    b += line('M520 170 Q560 205 548 240', C['ironShade'], 8)
    out = shadow(300, 258, 280, 18) + g(b, 'rotate(10 300 150)')
    out += p('M430 262 Q500 238 590 262 Q560 280 430 276 Z', C['soilShade'], 3)
    return out


def fire():
    b = p('M60 130 Q0 90 30 40 Q40 70 55 60 Q50 20 80 0 Q80 40 100 50 Q110 30 105 15 Q150 60 110 130 Z', C['orange'], 4)
    b += p('M70 125 Q40 95 55 70 Q65 85 75 80 Q75 55 90 40 Q95 70 105 80 Q115 100 95 125 Z', C['yellow'], 0)
    return b


def trail_spark():
    b = circ(30, 30, 14, C['yellow'], 0) + circ(30, 30, 7, C['white'], 0)
    for i in range(8):
        import math
        a = math.radians(i * 45)
        b += line(f'M{30 + math.cos(a) * 14} {30 + math.sin(a) * 14} L{30 + math.cos(a) * 27} {30 + math.sin(a) * 27}', C['orange'], 4)
    return b


def box(open_=False):
    """the wooden box in the trailer, locked by the wooden blocks set in its front"""
    b = shadow(200, 300, 190, 14)
    b += rect(20, 70, 360, 220, C['wood'], 5, 10)
    b += rect(110, 110, 180, 150, C['woodDark'], 4, 6)
    cols = [C['woodLight'], C['red'], C['woodLight'], C['woodLight']]
    for i in range(4):
        for j in range(4):
            b += rect(116 + i * 43, 116 + j * 35, 40, 32, C['woodLight'] if (i, j) != (0, 0) else C['red'], 2, 3, 0.9)
    b += rect(20, 50, 360, 30, C['woodDark'], 4, 6) if open_ else ''
    return b


def lid():
    return rect(10, 10, 380, 50, C['woodLight'], 5, 8) + line('M30 35 H370', C['wood'], 4) + rim('M10 10 H390 V60 H10 Z', 12)


def map_piece():
    edge = 'M18 16 L44 20 L58 12 L84 18 L112 14 L108 40 L116 64 L106 86 L114 114 L86 110 L64 118 L42 108 L16 114 L22 88 L12 64 L20 40 Z'
    mp = rim(edge, 14) + p(edge, C['sand'], 5)
    mp += p('M20 40 Q50 60 40 90 L22 88 L12 64 Z', C['leaf'], 0, 0.7)
    mp += p('M70 40 L96 40 L100 70 L66 70 Z', C['green'], 3) + line('M66 55 L50 50 M100 55 L112 62', C['green'], 4)
    mp += line('M30 100 Q60 90 70 76', C['red'], 3)
    mp += line('M82 86 l8 8 M90 86 l-8 8', C['red'], 5)
    return g(mp, 'rotate(5 65 65)')


def digits(text, x, y, s, col, sw=7):
    out = ''
    for i, ch in enumerate(text):
        out += f'  <path d="{DIGITS[ch]}" fill="none" stroke="{col}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round" transform="translate({x + i * 46 * s:.1f} {y}) scale({s})"/>\n'
    return out


def write_all():
    # ---------------- items
    svg('Dynamite13', 100, 150, dynamite(), comment='a stick of dynamite')
    svg('Wick13', 140, 110, wick(), comment='a coil of fuse wick')
    svg('Coconut13', 100, 100, coconut(), comment='a coconut')
    svg('Torch13', 100, 170, torch(False), comment='an unlit torch')
    svg('TorchLit13', 100, 170, g(torch(True), 'translate(0 10) scale(1 0.94)'), comment='the torch, burning')
    svg('MapPiece', 130, 130, map_piece(), comment='a piece of the treasure map: the crashed plane in the jungle')

    # ---------------- the set (0)
    bg = sky_and_jungle(470)
    bg += palm(90, 640, 430, 40) + palm(1330, 650, 420, -50)
    bg += ell(700, 800, 330, 50, C['sandShade'], 0, 0.4)
    # film lights on stands
    for x in (520, 1010):
        bg += line(f'M{x} 420 L{x - 40} 620 M{x} 420 L{x + 40} 620 M{x} 420 V620', INK, 5)
        bg += p(f'M{x - 45} 360 H{x + 45} L{x + 30} 430 H{x - 30} Z', C['iron'], 4) + ell(x, 430, 30, 8, C['warmLight'], 3)
    svg('MovieSetView/Background', 1400, 900, bg, SKY, comment='the jungle film set: sky, hills, palms, ground and two film lights')
    svg('MovieSetView/Trailer', 560, 340, trailer_body(False), comment="the actress's trailer, door shut")
    svg('MovieSetView/OpenedDoor', 110, 225, rect(4, 4, 102, 217, C['ironShade'], 4, 4) + rect(12, 12, 86, 200, INK, 0, 2, 0.8)
        + rect(60, 4, 46, 217, C['pink'], 4, 4), comment="the trailer's door open on its dark inside")
    svg('MovieSetView/FilmCamera', 300, 380, film_camera(), comment='the film camera on its tripod')
    svg('MovieSetView/CameraRim', 300, 380, rim('M60 120 H290 V230 H60 Z M95 40 A45 45 0 1 1 95 130 M190 40 A45 45 0 1 1 190 130', 16), comment='warm edge: the camera can be looked through')
    svg('MovieSetView/Monkey', 380, 460, monkey(), comment='the monkey director in his chair')
    svg('MovieSetView/MonkeyMouth', 80, 50, monkey_mouth(), comment="the director's open mouth (scaled as he shouts)")
    svg('MovieSetView/Megaphone', 240, 150, megaphone(), comment='the megaphone')
    svg('MovieSetView/Actress', 300, 620, actress(), comment='the actress, one arm raised')
    svg('MovieSetView/Expression1', 100, 100, expression(True), comment='her worried face')
    svg('MovieSetView/Expression2', 100, 100, expression(False), comment='her shocked face')
    svg('MovieSetView/ActressHand', 400, 350, actress_hand(), comment='her raised arm, turning about the shoulder in the middle')
    svg('MovieSetView/HandTop', 60, 60, hand_top(), comment='her fingers round the dynamite')
    svg('MovieSetView/Cave', 500, 420, cave(), comment="the rock face with the cave's mouth")
    svg('MovieSetView/Stones', 500, 340, stones(), comment="the stones blocking the cave")
    svg('MovieSetView/StonesRim', 500, 340, rim('M10 250 Q20 40 240 20 Q480 40 490 250 Q480 320 240 330 Q10 320 10 250 Z', 18), comment='warm edge round the stones')
    svg('MovieSetView/Plane', 600, 280, plane(), comment='the crashed plane')
    svg('MovieSetView/Fire', 150, 140, fire(), comment="the fire at the plane's engine")
    svg('MovieSetView/Spark', 60, 60, trail_spark(), comment='the burning end of the fuse')
    svg('MovieSetView/DynamiteUsed', 200, 160, ''.join(g(dynamite(), f'translate({dx} 0)') for dx in (0, 45, 90)), comment='three sticks of dynamite against the stones')
    svg('MovieSetView/WickUsed', 300, 120, line('M10 100 Q80 20 160 70 Q230 110 290 20', C['sandShade'], 10) + line('M10 100 Q80 20 160 70 Q230 110 290 20', INK, 2), comment='the wick laid from the dynamite')
    svg('MovieSetView/DoorRim', 140, 250, rim('M15 15 H125 V235 H15 Z', 16), comment="warm edge: the trailer's door")

    # ---------------- the actress (5)
    bg = sky_and_jungle(560) + palm(1250, 760, 560, -60, 1.3)
    bg += rect(0, 200, 380, 420, C['steel'], 5, 30) + rect(0, 520, 380, 100, C['steelShade'], 0, 0, 0.6)
    svg('ActressView/Background', 1400, 900, bg, SKY, comment='beside the trailer: the actress on her mark')
    svg('ActressView/TrailerDoor', 220, 420, rect(6, 6, 208, 408, C['steelShade'], 5, 8) + rect(16, 16, 188, 388, C['pink'], 4, 6)
        + p('M110 90 L126 130 L168 132 L135 158 L147 198 L110 175 L73 198 L85 158 L52 132 L94 130 Z', C['yellow'], 3), comment='the trailer door, shut')
    svg('ActressView/OpenedDoor', 220, 420, rect(6, 6, 208, 408, C['ironShade'], 5, 8) + rect(16, 16, 188, 388, INK, 0, 6, 0.85)
        + rect(130, 6, 84, 408, C['pink'], 4, 6), comment='the trailer door, open')
    svg('ActressView/Keypad', 80, 110, rim('M8 8 H72 V102 H8 Z', 12) + rect(8, 8, 64, 94, C['iron'], 4, 8) + rect(18, 18, 44, 18, '#14302C', 2, 3)
        + ''.join(rect(18 + i * 24, 44 + j * 18, 20, 14, C['steel'], 2, 3) for i in range(2) for j in range(3)), comment="the trailer's keypad")
    svg('ActressView/Torch', 100, 170, rim('M30 50 H70 V160 H30 Z', 14) + torch(False), comment='a prop torch stuck in the ground')

    # ---------------- the director (6)
    bg = sky_and_jungle(540) + palm(120, 780, 560, 70, 1.3)
    bg += line('M980 380 L940 720 M980 380 L1020 720 M980 380 V720', INK, 6) + p('M915 300 H1045 L1025 390 H935 Z', C['iron'], 5) + ell(980, 390, 45, 10, C['warmLight'], 3)
    svg('MonkeyDirectorView/Background', 1400, 900, bg, SKY, comment="at the director's chair")
    svg('MonkeyDirectorView/MegaphoneRim', 260, 170, rim('M20 65 L50 60 L210 20 Q225 85 210 150 L50 110 L20 105 Z', 16), comment='warm edge: the megaphone takes something')

    # ---------------- the cave (7)
    bg = sky_and_jungle(620, C['soil'], C['soilShade'])
    bg += p('M0 0 H1400 V640 H0 Z', C['canyon'], 0)
    bg += p('M0 640 Q200 580 400 620 Q700 560 1000 620 Q1200 590 1400 630 V900 H0 Z', C['soil'], 0)
    for x in (150, 1240):
        bg += line(f'M{x} 0 Q{x + 30} 200 {x - 20} 400', C['leafDark'], 14)
    svg('BlockedCaveView/Background', 1400, 900, bg, SKY, comment="the rock face at the cave's mouth")

    # ---------------- the plane (8)
    bg = sky_and_jungle(560) + palm(1280, 760, 520, -40, 1.2) + palm(100, 700, 460, 40, 1.1)
    svg('CrashedPlaneView/Background', 1400, 900, bg, SKY, comment='the crashed plane in the jungle')
    svg('CrashedPlaneView/FireRim', 170, 160, rim('M70 145 Q5 100 40 50 Q50 80 65 70 Q60 25 90 8 Q90 50 110 60 Q120 40 115 25 Q165 70 120 145 Z', 16), comment='warm edge: the fire lights a torch')

    # ---------------- the trailer inside (2)
    bg = rect(0, 0, 1400, 900, C['pink'], 0) + rect(0, 600, 1400, 300, C['wood'], 0)
    for x in range(0, 1400, 140):
        bg += line(f'M{x} 600 L{x - 60} 900', C['woodDark'], 3, 0.5)
    bg += line('M0 600 H1400', INK, 4)
    bg += rect(160, 110, 300, 260, C['white'], 6, 20) + rect(180, 130, 260, 220, C['skyHorizon'], 3, 14)
    for i in range(10):
        import math
        bg += circ(170 + i * 31, 110 if i < 10 else 0, 10, C['warmLight'], 3)
    bg += rect(130, 370, 360, 40, C['woodDark'], 5, 6) + rect(150, 410, 30, 190, C['woodDark'], 4) + rect(440, 410, 30, 190, C['woodDark'], 4)
    bg += line('M880 120 H1300', C['iron'], 10)
    for x, col in ((920, C['red']), (1010, C['yellow']), (1100, C['green']), (1190, C['blue'])):
        bg += line(f'M{x} 120 V150', INK, 4) + p(f'M{x - 45} 150 H{x + 45} L{x + 55} 420 H{x - 55} Z', col, 4)
    svg('TrailerView/Background', 1400, 900, bg, comment="inside the actress's trailer: mirror, dressing table, costumes")
    svg('TrailerView/Box', 400, 320, box(False), comment='the wooden box, its wooden-block lock in front')
    svg('TrailerView/BoxRim', 420, 240, rim('M15 15 H405 V225 H15 Z', 18), comment='warm edge: the box can be looked at closely')
    svg('TrailerView/Lid', 400, 70, lid(), comment="the box's lid")
    svg('TrailerView/BoxInside', 360, 60, rect(0, 0, 360, 60, INK, 0, 6, 0.7), comment='the open box, dark inside')

    # ---------------- the wooden blocks (3)
    bg = rect(0, 0, 1400, 900, C['woodDark'], 0)
    for y in range(0, 900, 60):
        bg += line(f'M0 {y} Q700 {y + 18} 1400 {y}', C['wood'], 3, 0.5)
    # the board: 4 x 4 tiles of 247 x 145 pu, the top-left tile's centre at (265, 188)
    x0, y0, tw, th = 265 - 124, 188 - 72, 247.35, 144.53
    bg += rect(x0 - 30, y0 - 30, tw * 4 + 60, th * 4 + 60, C['wood'], 6, 20)
    bg += rect(x0, y0, tw * 4, th * 4, C['soilShade'], 5, 8)
    for i in range(5):
        bg += line(f'M{x0 + i * tw} {y0} V{y0 + th * 4}', C['soil'], 3) + line(f'M{x0} {y0 + i * th} H{x0 + tw * 4}', C['soil'], 3)
    bg += rect(x0 + 10, y0 + 10, tw * 2 - 20, th * 2 - 20, 'none', 0) + p(f'M{x0 + 8} {y0 + 8} h{tw * 2 - 16} v{th * 2 - 16} h-{tw * 2 - 16} Z', 'none', 0)
    bg += f'  <path d="M{x0 + 8} {y0 + 8} h{tw * 2 - 16} v{th * 2 - 16} h-{tw * 2 - 16} Z" fill="none" stroke="{C["red"]}" stroke-width="8" stroke-dasharray="24 16" opacity="0.8"/>\n'
    svg('WoodenBlockView/Background', 1400, 900, bg, comment="the box's wooden blocks: the red corner marks where the big block must go")

    def block(wu, hu, col, shade, name, note):
        w, h = round(tw * wu) - 10, round(th * hu) - 10
        b = rect(6, 10, w - 12, h - 12, shade, 4, 16) + rect(6, 4, w - 12, h - 14, col, 5, 16)
        b += line(f'M24 {h * 0.35} Q{w / 2} {h * 0.28} {w - 24} {h * 0.4}', shade, 4, 0.7)
        b += line(f'M24 {h * 0.65} Q{w / 2} {h * 0.7} {w - 24} {h * 0.6}', shade, 4, 0.7)
        svg(f'WoodenBlockView/{name}', w, h, b, comment=note)
    block(1, 1, C['woodLight'], C['wood'], 'Small', 'a one-tile block')
    block(1, 2, C['woodLight'], C['wood'], 'Tall', 'a block one tile wide and two tall')
    block(2, 2, C['red'], C['redS'], 'Big', 'the big red block that opens the box from the top-left corner')

    # ---------------- the trailer keypad (4)
    bg = rect(0, 0, 1400, 900, C['steel'], 0)
    for y in range(60, 900, 120):
        bg += line(f'M0 {y} H1400', C['steelShade'], 4, 0.6)
    bg += rect(460, 50, 480, 800, C['iron'], 6, 30) + rect(500, 90, 400, 110, '#14302C', 5, 12)
    svg('TrailerLockView/Background', 1400, 900, bg, comment="the trailer door's keypad")

    def key(label, down):
        col = C['steelShade'] if down else C['steel']
        d = 8 if down else 0
        b = rect(8, 14, 104, 96, C['ironShade'], 4, 16) + rect(8, 8 + d, 104, 92, col, 5, 16)
        if label in DIGITS:
            b += f'  <path d="{DIGITS[label]}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round" transform="translate(40 {24 + d})"/>\n'
        elif label == 'E':
            b += line(f'M34 {54 + d} L54 {74 + d} L88 {34 + d}', C['green'], 10)
        else:
            b += line(f'M34 {34 + d} L86 {78 + d} M86 {34 + d} L34 {78 + d}', C['red'], 10)
        return b
    for lab in list('0123456789') + ['E', 'R']:
        svg(f'TrailerLockView/Key{lab}', 120, 120, rim('M12 12 H108 V104 H12 Z', 14) + key(lab, False), comment=f'keypad key {lab}')
        svg(f'TrailerLockView/Key{lab}Down', 120, 120, key(lab, True), comment=f'keypad key {lab} pressed')

    # ---------------- the film camera's view (1)
    frame = f'  <path d="M0 0 H1700 V1100 H0 Z M250 130 H1450 Q1500 130 1500 180 V760 Q1500 810 1450 810 H250 Q200 810 200 760 V180 Q200 130 250 130 Z" fill="{C["ironShade"]}" fill-rule="evenodd" stroke="{INK}" stroke-width="6"/>\n'
    frame += line('M850 430 V510 M810 470 H890', C['white'], 3, 0.8)
    for cx, cy, sx, sy in ((260, 190, 1, 1), (1440, 190, -1, 1), (260, 750, 1, -1), (1440, 750, -1, -1)):
        frame += line(f'M{cx} {cy + 50 * sy} V{cy} H{cx + 50 * sx}', C['white'], 5, 0.8)
    frame += rect(200, 840, 1300, 150, C['iron'], 5, 24)
    svg('CameraView/Frame', 1700, 1100, frame, comment="the camera's viewfinder and its control strip, over the panning layers")
    svg('CameraView/Rec', 60, 60, circ(30, 30, 20, C['red'], 4) + circ(24, 24, 6, C['white'], 0, 0.7), comment='the blinking record light')
    arrow = lambda d: (rect(10, 10, 180, 100, C['steel'], 5, 20) + p(d, C['yellow'], 5))
    svg('CameraView/ButtonLeft', 200, 120, rim('M10 10 H190 V110 H10 Z', 14) + arrow('M50 60 L100 25 V45 H150 V75 H100 V95 Z'), comment='pan left (hold)')
    svg('CameraView/ButtonRight', 200, 120, rim('M10 10 H190 V110 H10 Z', 14) + arrow('M150 60 L100 25 V45 H50 V75 H100 V95 Z'), comment='pan right (hold)')
    svg('CameraView/ButtonFocus', 200, 120, rim('M10 10 H190 V110 H10 Z', 14) + rect(10, 10, 180, 100, C['steel'], 5, 20)
        + circ(100, 60, 34, C['waterLight'], 5) + circ(100, 60, 16, 'none', 4) + line('M100 18 V32 M100 88 V102 M58 60 H72 M128 60 H142', INK, 4), comment='switch the focus')
    # the backdrop layer: a painted jungle backdrop on a frame, the director's slate with the code on it
    bd = rect(0, 0, 1400, 600, C['skyHorizon'], 0)
    bd += p('M0 300 Q200 220 400 290 Q600 200 800 280 Q1000 210 1200 290 Q1300 260 1400 280 V600 H0 Z', C['leafShade'], 0)
    bd += p('M0 420 Q300 360 700 410 Q1100 350 1400 420 V600 H0 Z', C['leafDark'], 0)
    bd += palm(200, 600, 380, 30, 0.9) + palm(1100, 600, 360, -30, 0.9)
    bd += rect(0, 540, 1400, 60, C['sandShade'], 0)
    svg('CameraView/Backdrop', 1400, 600, bd, comment='the painted jungle backdrop behind the actress')
    slate = rect(10, 40, 280, 150, INK, 5, 10) + p('M10 40 L20 5 L290 5 L290 40 Z', C['white'], 5)
    for i in range(5):
        slate += p(f'M{40 + i * 55} 5 L{70 + i * 55} 5 L{50 + i * 55} 40 L{20 + i * 55} 40 Z', INK, 0)
    slate += line('M150 190 V260', C['woodDark'], 12)
    svg('CameraView/Slate', 300, 270, slate, comment="the clapperboard on its stick, where the code is chalked")
    svg('CameraView/CodeSharp', 240, 90, digits(CODE, 10, 15, 1.0, C['white'], 9), comment='the trailer code chalked on the slate, in focus')
    # opaque smudges on the slate's black, so the digits cannot be made out until the focus is on them
    blur = rect(0, 0, 240, 90, INK, 0, 12) + ''.join(ell(44 + i * 50, 45, 30, 36, '#8C8790', 0, 0.9) for i in range(4))
    blur += ell(120, 45, 110, 30, '#6E6972', 0, 0.6)
    svg('CameraView/CodeBlur', 240, 90, blur, comment='the chalked code out of focus: white smudges')
    woman = actress()
    svg('CameraView/Woman', 300, 620, woman + g(expression(True), 'translate(100 70)'), comment='the actress in front of the camera, in focus')
    wblur = ell(150, 320, 130, 290, C['sand'], 0, 0.6) + ell(150, 110, 80, 80, C['hairRed'], 0, 0.55)
    svg('CameraView/WomanBlur', 300, 620, wblur, comment='the actress out of focus')

    # ---------------- the level-select picture and the README are kept by hand
    print('Level 13 pictures written to', ROOT)


write_all()
