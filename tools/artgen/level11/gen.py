# Level 11, the tribe camp: every view's background and the objects the code moves, fades or lets the
# player touch. Positions come from camp.py; a background is drawn on its central 1400 x 900 canvas, where
# world (x, y) is picture (700 + 100x, 450 - 100y), and generate.sh gives it its bleed.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *
from camp import *
import maze

ROOT = use_level('Level11')

def W(x, y):
    return round(700 + 100 * x, 1), round(450 - 100 * y, 1)

def obj(name, w, h, body, defs='', comment=''):
    svg(name, w, h, body, defs, comment)

def bg(name, body, defs='', comment=''):
    svg(name + '/Background', 1400, 900, body, defs, comment)

def rim_only(name, w, h, d, rw=18, comment='the warm rim, shown while it can be used'):
    obj(name, w, h, rim(d, rw), comment=comment)

def rimmed(d, fill, sw=5, rw=18):
    return rim(d, rw) + p(d, fill, sw)

# ---------------------------------------------------------------- the camp's scenery
def mix(a, b, t):
    """colour a moved toward b by t: air perspective, opaque so the mirrored bleed meets it without a seam"""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * t):02X}' for x, y in zip(ca, cb))

def sky_and_jungle(horizon=520):
    # base fills reach past the canvas, so the mirrored bleed meets them without a seam
    b = rect(-10, -10, 1420, horizon + 50, 'url(#campSky)', 0)
    b += ell(260, 120, 120, 34, C['cloud'], 0) + ell(330, 100, 80, 30, C['cloud'], 0)
    b += ell(1050, 160, 140, 30, C['cloud'], 0)
    # far jungle: rounded crowns, lighter toward the horizon
    for i, x in enumerate(range(-40, 1480, 120)):
        h = 150 + (i * 37) % 70
        b += ell(x, horizon - h * 0.4, 95, h * 0.7, mix(C['leafShade'], C['skyHorizon'], 0.45), 0)
    for i, x in enumerate(range(0, 1480, 95)):
        h = 110 + (i * 53) % 60
        b += ell(x, horizon - h * 0.2, 80, h * 0.6, mix(C['leafDark'], C['skyHorizon'], 0.2), 0)
    return b

def ground(top, color=None, shade=None):
    color = color or C['soil']
    shade = shade or C['soilShade']
    b = p(f'M-10 {top} Q350 {top - 14} 700 {top} T1410 {top} V910 H-10 Z', color, 0)
    b += p(f'M-10 {top + 160} Q400 {top + 120} 800 {top + 170} T1410 {top + 150} V910 H-10 Z', shade, 0, 0.35)
    for i, x in enumerate(range(40, 1400, 130)):
        y = top + 40 + (i * 47) % 180
        b += ell(x, y, 18, 5, shade, 0, 0.5)
    return b

CAMP_SKY = lingrad('campSky', C['skyTop'], C['skyWarm'])

def palm_leaves(x, y, s=1.0, op=1):
    b = ''
    for a in (-60, -25, 10, 45, 80, 130, 165):
        b += g(p('M0 0 Q60 -40 150 -10 Q70 -10 0 0 Z', C['leaf'], 2), f'translate({x} {y}) rotate({a}) scale({s})')
    return b if op == 1 else g(b, '') 

def tent(cx, cy, s=1.0, dark_door=True):
    """a teepee of hide and poles, its doorway dark; cx, cy is the doorway's bottom centre"""
    b = line(f'M{cx-150*s} {cy-400*s} L{cx+40*s} {cy-250*s} M{cx+150*s} {cy-400*s} L{cx-40*s} {cy-250*s}', C['woodDark'], 8 * s)
    b += p(f'M{cx} {cy-330*s} L{cx+210*s} {cy} Q{cx} {cy+22*s} {cx-210*s} {cy} Z', C['sand'], 3)
    b += p(f'M{cx} {cy-330*s} L{cx+210*s} {cy} Q{cx+120*s} {cy+12*s} {cx+70*s} {cy+16*s} Z', C['sandShade'], 0)
    b += p(f'M{cx} {cy-330*s} L{cx+210*s} {cy} Q{cx} {cy+22*s} {cx-210*s} {cy} Z', 'none', 3)
    for t in (0.35, 0.55, 0.75):
        yy = cy - 330 * s * (1 - t)
        b += line(f'M{cx-210*s*t} {yy} L{cx+210*s*t} {yy}', C['red'], 6 * s, 0.8)
        b += line(f'M{cx-200*s*t} {yy+10*s} L{cx+200*s*t} {yy+10*s}', C['orange'], 3 * s, 0.8)
    if dark_door:
        b += p(f'M{cx-70*s} {cy+10*s} L{cx} {cy-190*s} L{cx+70*s} {cy+10*s} Z', C['soilShade'], 3)
    return b

def tree_trunk(x0, x1, top=0, bottom=900):
    b = p(f'M{x0} {bottom} Q{x0+30} {(top+bottom)/2} {x0-20} {top} H{x1+20} Q{x1-30} {(top+bottom)/2} {x1} {bottom} Z', C['wood'], 3)
    b += p(f'M{(x0+x1)/2+60} {bottom} Q{(x0+x1)/2+90} {(top+bottom)/2} {(x0+x1)/2+70} {top} H{x1+20} Q{x1-30} {(top+bottom)/2} {x1} {bottom} Z', C['woodDark'], 0, 0.5)
    for i in range(8):
        xx = x0 + 30 + (x1 - x0 - 60) * ((i * 0.37) % 1)
        yy = top + 60 + (bottom - top - 120) * ((i * 0.61) % 1)
        b += line(f'M{xx} {yy} q10 40 0 80', C['woodDark'], 3, 0.6)
    return b

# ---------------------------------------------------------------- the nerd and Porky
def nerd_body(s=1.0):
    """the nerd on his stool, 300 x 380, seat at the bottom; his right arm is a picture of its own"""
    b = shadow(150, 370, 110, 12)
    b += rect(110, 300, 80, 70, C['woodDark'], 4, 8)                                      # stool
    b += line('M120 330 L100 372 M180 330 L200 372', INK, 12) + line('M120 330 L100 372 M180 330 L200 372', C['wood'], 7)
    b += p('M90 310 Q100 190 150 182 Q200 190 210 310 Z', C['green'], 4)                  # t-shirt
    b += p('M160 186 Q204 196 210 310 L170 310 Z', C['greenS'], 0)
    b += p('M90 310 Q100 190 150 182 Q200 190 210 310 Z', 'none', 4)
    b += circ(150, 240, 16, C['yellow'], 3)                                                # a badge
    b += line('M98 220 Q60 250 82 290', INK, 30) + line('M98 220 Q60 250 82 290', C['green'], 22)   # left arm
    b += circ(86, 292, 16, C['skin2'], 4)
    b += ell(150, 110, 88, 86, C['skin2'], 4)                                              # head
    b += p('M62 100 Q56 20 150 18 Q246 22 238 104 Q226 60 196 70 Q170 40 150 66 Q120 42 100 72 Q76 64 62 100 Z', C['hairDark'], 4)
    # glasses
    b += circ(118, 118, 24, C['white'], 4, 0.9) + circ(182, 118, 24, C['white'], 4, 0.9) + line('M142 118 H158', INK, 4)
    b += ell(92, 146, 14, 8, C['pink'], 0, 0.4) + ell(208, 146, 14, 8, C['pink'], 0, 0.4)
    return b

def nerd_happy_face():
    b = circ(120, 120, 8, INK, 0) + circ(184, 120, 8, INK, 0) + circ(117, 116, 3, C['white'], 0) + circ(181, 116, 3, C['white'], 0)
    b += line('M100 90 Q118 82 136 90 M164 90 Q182 82 200 90', INK, 5)
    b += p('M120 152 Q150 186 180 152 Q150 164 120 152 Z', C['redS'], 4)
    return b

def nerd_frown():
    """the sulk drawn over the happy face: cross brows and a pout over the smile"""
    b = ell(150, 162, 40, 20, C['skin2'], 0)
    b += line('M98 84 L136 98 M202 84 L164 98', INK, 6)
    b += line('M126 170 Q150 152 174 170', INK, 5)
    b += circ(120, 122, 8, INK, 0) + circ(184, 122, 8, INK, 0)
    return b

def nerd_arm(frame):
    """his right arm typing, 160 x 160, shoulder at the centre; frame 0 up, 1 down"""
    end = (130, 112) if frame == 0 else (136, 134)
    mid = (92, 70) if frame == 0 else (96, 92)
    d = f'M80 80 Q{mid[0]} {mid[1]} {end[0]} {end[1]}'
    return line(d, INK, 30) + line(d, C['green'], 22) + circ(end[0], end[1], 15, C['skin2'], 4)

def apple(s=1.0):
    b = rim('M60 30 Q100 10 110 60 Q112 112 64 114 Q20 112 18 64 Q20 12 60 30 Z', 16)
    b += p('M60 30 Q100 10 110 60 Q112 112 64 114 Q20 112 18 64 Q20 12 60 30 Z', C['red'], 5)
    b += p('M84 40 Q108 52 104 86 Q98 108 72 112 Q104 86 84 40 Z', C['redS'], 0)
    b += ell(40, 52, 10, 16, C['white'], 0, 0.45)
    b += line('M60 30 Q62 14 70 6', C['woodDark'], 6)
    b += p('M66 18 Q86 0 102 10 Q86 26 66 18 Z', C['leaf'], 3)
    return g(b, f'scale({s})')

def pig(happy=False):
    """Porky lying on the ground, 320 x 220; happy: chewing the apple"""
    b = shadow(165, 205, 140, 14)
    b += ell(180, 140, 130, 66, C['pink'], 4)
    b += p('M230 90 Q300 110 306 150 Q300 196 200 204 Q260 170 230 90 Z', C['pinkS'], 0, 0.7)
    b += ell(180, 140, 130, 66, 'none', 4)
    for x in (110, 170, 240):
        b += rect(x, 186, 26, 24, C['pinkS'], 4, 8)
    b += line('M306 130 q20 -14 10 -26 q-14 -6 -6 -18', INK, 4)                          # curly tail
    b += ell(90, 120, 70, 62, C['pink'], 4)                                              # head
    b += p('M40 70 L60 36 L86 66 Z M110 62 L140 34 L146 76 Z', C['pinkS'], 4)          # ears
    b += ell(52, 140, 30, 22, C['pinkS'], 4) + ell(44, 140, 6, 9, INK, 0) + ell(62, 140, 6, 9, INK, 0)
    if happy:
        b += line('M70 98 Q82 90 94 98 M104 96 Q116 88 128 96', INK, 5)               # eyes shut with joy
        b += g(apple(0.55), 'translate(2 150)')
        b += ell(118, 132, 12, 7, C['red'], 0, 0.4)
    else:
        b += circ(82, 104, 9, C['white'], 3) + circ(84, 106, 5, INK, 0)
        b += circ(116, 102, 9, C['white'], 3) + circ(118, 104, 5, INK, 0)
        b += line('M70 86 L92 92 M128 88 L108 92', INK, 4)
        b += line('M60 170 Q74 162 88 170', INK, 4)
    return b

def pig_tear():
    return p('M20 6 Q34 30 28 40 Q20 48 12 40 Q6 30 20 6 Z', C['waterLight'], 3) + ell(16, 32, 3, 5, C['white'], 0, 0.7)

def photo(s=1.0):
    """the nerd's portrait on a print, 130 x 120"""
    b = rim('M14 16 L116 8 L122 106 L20 114 Z', 16)
    b += p('M14 16 L116 8 L122 106 L20 114 Z', C['white'], 5)
    b += p('M26 26 L106 20 L110 84 L30 90 Z', C['skyTop'], 3)
    b += ell(68, 72, 28, 18, C['green'], 3)
    b += circ(68, 50, 20, C['skin2'], 3)
    b += p('M48 46 Q50 26 68 26 Q88 26 88 46 Q78 34 68 40 Q58 34 48 46 Z', C['hairDark'], 2)
    b += circ(61, 50, 6, C['white'], 2) + circ(75, 50, 6, C['white'], 2)
    b += line('M60 60 Q68 66 76 60', INK, 2)
    return g(b, f'scale({s})')

# ---------------------------------------------------------------- items
def floppy():
    b = rim('M18 14 H96 L112 30 V108 H18 Z', 16) + p('M18 14 H96 L112 30 V108 H18 Z', C['blue'], 5)
    b += p('M60 16 H96 L112 30 V108 H90 Z', C['blueS'], 0, 0.5)
    b += rect(38, 16, 46, 30, C['steel'], 3, 3) + rect(68, 20, 10, 22, C['iron'], 0, 2)
    b += rect(32, 62, 66, 44, C['white'], 3, 4)
    b += line('M40 74 H90 M40 86 H80', C['blue'], 3, 0.6)
    return b

def joystick():
    b = rim('M16 50 Q16 30 40 30 H94 Q118 30 118 50 V80 Q118 104 94 100 L80 90 H54 L40 100 Q16 104 16 80 Z', 16)
    b += p('M16 50 Q16 30 40 30 H94 Q118 30 118 50 V80 Q118 104 94 100 L80 90 H54 L40 100 Q16 104 16 80 Z', C['stone'], 5)
    b += p('M70 30 H94 Q118 30 118 50 V80 Q118 104 94 100 L80 90 H70 Z', C['stoneShade'], 0, 0.6)
    b += p('M32 56 h8 v-8 h10 v8 h8 v10 h-8 v8 h-10 v-8 h-8 Z', C['iron'], 2)
    b += circ(88, 56, 7, C['red'], 3) + circ(102, 70, 7, C['green'], 3)
    b += rect(58, 68, 18, 10, C['ironShade'], 2, 3)
    return b

def battery_item(s=1.0):
    b = g(rim('M30 36 H96 V98 H30 Z', 16) + rect(30, 36, 66, 62, C['orange'], 5, 8)
          + rect(30, 36, 66, 18, C['iron'], 4, 6) + rect(52, 24, 22, 12, C['steel'], 4, 3)
          + p('M66 58 L52 80 H64 L58 96 L78 70 H66 L72 58 Z', C['yellow'], 3)
          + rect(78, 58, 12, 36, C['orangeS'], 0, 4), 'rotate(-12 64 64)')
    return g(b, f'scale({s})')

def map_piece():
    b = rim('M16 24 L58 12 L66 30 L112 18 L118 96 L70 110 L60 94 L14 104 Z', 16)
    b += p('M16 24 L58 12 L66 30 L112 18 L118 96 L70 110 L60 94 L14 104 Z', C['sand'], 5)
    b += p('M36 50 Q60 40 84 56 T104 70', 'none', 3, extra=' stroke-dasharray="6 6"')
    b += line('M88 74 l10 10 m0 -10 l-10 10', C['red'], 5)
    b += ell(40, 78, 14, 10, C['leaf'], 3)
    return b

# ---------------------------------------------------------------- the totem
def totem_part(kind, w=180, h=150):
    """one of the totem's three carved parts, w x h: 0 the screen, 1 the face, 2 the head with wings"""
    cx = w / 2
    if kind == 2:
        b = p(f'M{cx-70} 150 V60 Q{cx} 0 {cx+70} 60 V150 Z', C['wood'], 4)
        b += p(f'M{cx-70} 70 L{cx-88} 24 L{cx-40} 46 Z M{cx+70} 70 L{cx+88} 24 L{cx+40} 46 Z', C['red'], 4)
        b += circ(cx - 26, 84, 14, C['white'], 4) + circ(cx - 26, 86, 7, INK, 0)
        b += circ(cx + 26, 84, 14, C['white'], 4) + circ(cx + 26, 86, 7, INK, 0)
        b += p(f'M{cx-12} 100 L{cx} 126 L{cx+12} 100 Z', C['orange'], 3)
        b += line(f'M{cx-70} 140 H{cx+70}', C['woodDark'], 4)
        return b
    b = rect(cx - 75, 0, 150, h, C['wood'], 4, 10)
    b += rect(cx + 20, 4, 50, h - 8, C['woodDark'], 0, 8)
    b += rect(cx - 75, 0, 150, h, 'none', 4, 10)
    if kind == 1:
        b += line(f'M{cx-50} 44 Q{cx-30} 30 {cx-10} 44 M{cx+10} 44 Q{cx+30} 30 {cx+50} 44', INK, 6)
        b += rect(cx - 40, 86, 80, 30, C['yellow'], 4, 6)
        b += line(f'M{cx-40} 101 H{cx+40} M{cx-20} 86 V116 M{cx} 86 V116 M{cx+20} 86 V116', INK, 3)
    else:
        b += rect(cx - 56, 18, 112, 84, C['iron'], 4, 8)
        b += rect(cx - 46, 26, 92, 68, C['waterDeep'], 3, 5)
        b += line(f'M{cx-36} 40 H{cx-10} V60 H{cx+20} V80', C['green'], 5)
        b += rect(cx - 30, 112, 60, 12, C['ironShade'], 3, 3)
    return b

def write_all():
    # ======================================================= TribeView: the overview of the camp
    b = sky_and_jungle(470)
    b += ground(470, C['sand'], C['sandShade'])
    # the big tree on the right with its door (the door itself is a picture of its own)
    dx, dy = W(*TREE_DOOR)
    b += tree_trunk(dx - 150, dx + 170, 0, 650)
    b += ell(dx + 10, 20, 330, 120, C['leafShade'], 3) + ell(dx - 120, 60, 160, 80, C['leaf'], 3) + ell(dx + 150, 40, 170, 90, C['leaf'], 3)
    b += rect(dx - 60, dy - 100, 120, 200, C['ironShade'], 3, 14)                          # the doorway
    b += rect(dx - 60, dy - 100, 120, 200, 'none', 0, 14)
    b += line(f'M{dx-64} {dy+104} H{dx+150}', C['steelShade'], 6)                          # the door's rail
    b += rect(dx - 40, dy - 150, 80, 34, C['iron'], 3, 8)                                  # lamp box
    # the totem's pit and a little stone ring
    tx, _ = W(TOTEM_X, 0)
    b += ell(tx, W(0, GROUND_Y)[1] + 6, 110, 18, C['soilShade'], 3)
    # the nerd's table under the monitor
    mx, my = W(*DESK)
    b += rect(mx - 120, my - 30, 240, 22, C['woodLight'], 3, 4)
    b += line(f'M{mx-100} {my-8} V{my+60} M{mx+100} {my-8} V{my+60}', C['woodDark'], 8)
    bg('TribeView', b, CAMP_SKY, 'the camp: jungle and dusk sky, the tree with the lift door on the right')
    # the front ground, drawn over the sinking totem
    gy = W(0, GROUND_Y)[1]
    fb = p(f'M0 {gy} Q{tx-140} {gy-10} {tx-112} {gy+4} Q{tx} {gy+26} {tx+112} {gy+4} Q{tx+160} {gy-8} 1400 {gy} V1100 H0 Z', C['sand'], 0)
    fb += p(f'M{tx-112} {gy+4} Q{tx} {gy+26} {tx+112} {gy+4}', 'none', 3)
    fb += p(f'M0 {gy+200} Q400 {gy+160} 800 {gy+210} T1400 {gy+190} V1100 H0 Z', C['sandShade'], 0, 0.35)
    obj('TribeView/FrontGround', 1400, 1100 + 0, g(fb, 'translate(0 0)'), comment='the ground in front of the totem pit')
    # tent and curtains
    obj('TribeView/Tent', 460, 380, tent(230, 370, 1.0))
    curtain = lambda flip: p('M0 0 L60 180 L0 190 Z' if not flip else 'M70 0 L10 180 L70 190 Z', C['red'], 3) + line('M8 40 L30 120' if not flip else 'M62 40 L40 120', C['orange'], 4)
    obj('TribeView/CurtainLeft', 70, 190, curtain(False))
    obj('TribeView/CurtainRight', 70, 190, curtain(True))
    # nerd, his arm, his frown, his apple, the computer
    obj('TribeView/Nerd', 300, 380, g(nerd_body() + nerd_happy_face(), ''), comment='drawn at 0.5 of its size')
    obj('TribeView/NerdFrown', 300, 380, nerd_frown())
    for f in (0, 1):
        obj(f'TribeView/NerdArm{f}', 160, 160, nerd_arm(f))
    obj('TribeView/Apple', 130, 130, apple())
    obj('TribeView/Monitor', 150, 120, rect(10, 8, 130, 92, C['iron'], 4, 8) + rect(20, 16, 110, 74, C['waterDeep'], 3, 4)
        + rect(62, 100, 26, 14, C['ironShade'], 3, 2))
    obj('TribeView/Tower', 70, 110, rect(8, 6, 54, 98, C['stone'], 4, 6) + rect(16, 40, 38, 12, C['ironShade'], 2, 2)
        + rect(16, 14, 38, 20, C['waterDeep'], 2, 3))
    # the pig
    obj('TribeView/HungryPig', 320, 220, pig(False))
    obj('TribeView/PigWithApple', 320, 220, pig(True))
    obj('TribeView/PigTears', 40, 50, pig_tear())
    obj('TribeView/Photo', 130, 120, photo())
    # the totem's parts, the fire, the tree door, the lamps, the scanner beam
    for k in range(3):
        obj(f'TribeView/Totem{k}', 180, 150, totem_part(k))
    fire = ''.join(line(f'M{20+i*16} 70 L{100-i*14} 40', C['woodDark'], 10) for i in range(3))
    fire += p('M40 50 Q30 20 58 4 Q54 26 70 30 Q80 12 76 0 Q104 30 86 58 Z', C['orange'], 3) + p('M54 52 Q52 34 64 24 Q68 38 78 40 Q80 54 70 58 Z', C['yellow'], 0)
    obj('TribeView/Fire', 120, 80, fire)
    door = rect(4, 4, 112, 192, C['woodLight'], 4, 12) + line('M20 50 H100 M20 100 H100 M20 150 H100', C['wood'], 4)
    door += rect(58, 40, 40, 44, C['steel'], 3, 4) + rect(64, 46, 28, 32, C['waterDeep'], 2, 2)
    obj('TribeView/TreeDoor', 120, 200, door)
    obj('TribeView/NerdGlow', 420, 120, f'  <ellipse cx="210" cy="60" rx="200" ry="50" fill="url(#ovWarm)"/>\n', radgrad('ovWarm', WARM, WARM, 0), comment="a warm light on the ground of the nerd's corner")
    obj('TribeView/TotemGlow', 200, 340, line('M20 330 V40 Q100 0 180 40 V330', WARM, 10, 0.55), comment="the risen totem's warm edge")
    obj('TribeView/TreeDoorGlow', 140, 220, rim('M10 10 H130 V210 H10 Z', 14), comment="the tree door's warm edge")
    obj('TribeView/Beam', 34, 6, line('M2 3 H32', C['red'], 3))
    obj('TribeView/RedLight', 40, 40, f'  <circle cx="20" cy="20" r="18" fill="url(#ovRed)"/>\n' + circ(20, 20, 8, C['red'], 2), radgrad('ovRed', C['red'], C['red'], 0))
    obj('TribeView/GreenLight', 40, 40, f'  <circle cx="20" cy="20" r="18" fill="url(#ovGreen)"/>\n' + circ(20, 20, 8, C['green'], 2), radgrad('ovGreen', C['green'], C['green'], 0))
    # the monitor's mirrors: the maze's knob and blockers, tiny, and the mood light on the tower
    obj('TribeView/MazeKnob', 14, 14, circ(7, 7, 5, C['yellow'], 2))
    obj('TribeView/MazeBlocker', 10, 14, rect(2, 2, 6, 10, C['red'], 1.5, 2))
    for i, col in enumerate(('blue', 'red', 'yellow')):
        obj(f'TribeView/Mood{i}', 40, 22, rect(2, 2, 36, 18, C[col], 2, 3))

    # ======================================================= NerdView: the nerd's corner
    b = sky_and_jungle(330)
    b += ground(330, C['sand'], C['sandShade'])
    # the tent fills the left; its doorway
    tx, ty = W(*N_TENT_DOOR)
    # the tent's hide fills the whole left edge, so the mirrored bleed continues it
    b += p(f'M{tx-20} -40 L{tx+330} 820 Q{tx} 860 -30 880 L-30 -40 Z', C['sand'], 3)
    b += p(f'M{tx-20} -40 L{tx+330} 820 Q{tx+200} 840 {tx+120} 846 Z', C['sandShade'], 0)
    for yy in (260, 420, 600):
        b += line(f'M-30 {yy} L{tx-20+(yy+40)*0.41} {yy}', C['red'], 10, 0.8)
    b += p(f'M{tx-85} {ty+250} L{tx-85} {ty-190} Q{tx} {ty-260} {tx+85} {ty-190} L{tx+85} {ty+250} Z', C['soilShade'], 4)
    # the nerd's desk
    mx, my = W(*N_MONITOR)
    b += rect(mx - 240, my + 100, 480, 30, C['woodLight'], 3, 6)
    b += rect(mx - 60, my + 130, 24, 330, C['woodDark'], 3) + rect(mx + 196, my + 130, 24, 330, C['woodDark'], 3)
    b += rect(mx - 150, my + 84, 240, 20, C['ironShade'], 3, 4)                            # keyboard
    b += ''.join(rect(mx - 142 + 20 * i, my + 88, 14, 10, C['steel'], 0, 2) for i in range(11))
    obj('NerdView/TentDoorRim', 190, 460, line('M10 450 L10 80 Q95 10 180 80 L180 450', WARM, 10, 0.6), comment="the doorway's warm edge, while the tent is open")
    obj('NerdView/PigRim', 320, 220, line('M30 150 Q20 60 90 56 Q150 52 180 74 Q300 70 310 140 Q306 200 180 206 Q40 206 30 150 Z', WARM, 10, 0.55), comment="Porky's warm edge while he waits for the apple")
    bg('NerdView', b, CAMP_SKY, "the nerd's corner: the tent's doorway, his desk and keyboard")
    sw, sh = N_MONITOR_SCREEN
    mon = rect(10, 10, sw * 100 + 40, sh * 100 + 40, C['iron'], 4, 14) + rect(30, 30, sw * 100, sh * 100, C['skyNight'], 3, 6)
    mon += rect((sw * 100 + 60) / 2 - 30, sh * 100 + 50, 60, 40, C['ironShade'], 3, 4)
    obj('NerdView/Monitor', int(sw * 100 + 60), int(sh * 100 + 100), mon)
    # the screen's two states: the maze (up) and the line to the totem (down)
    sc = rect(0, 0, sw * 100, sh * 100, C['skyNight'], 0, 6)
    def on_screen(n):
        x, y = NODES[n]
        return sw * 50 + x * 22, sh * 50 - (y + MAZE_Y) * 22
    for r in RAILS:
        (ax, ay), (cx, cy) = on_screen(r[0]), on_screen(r[1])
        sc += line(f'M{ax} {ay} L{cx} {cy}', C['waterLight'], 5)
    k = NODES['K']
    sc += line(f'M{sw*50+k[0]*22} {sh*50-k[1]*22-MAZE_Y*22-8} v16', C['green'], 6)
    obj('NerdView/ScreenMaze', int(sw * 100), int(sh * 100), sc)
    down = rect(0, 0, sw * 100, sh * 100, C['waterDeep'], 0, 6) + g(totem_part(1), f'translate({sw*50-60} 20) scale(0.66)')
    down += p(f'M{sw*50-80} {sh*100-40} H{sw*50+50} V{sh*100-56} L{sw*50+86} {sh*100-32} L{sw*50+50} {sh*100-8} V{sh*100-24} H{sw*50-80} Z', C['yellow'], 3)
    obj('NerdView/ScreenTotem', int(sw * 100), int(sh * 100), down)
    obj('NerdView/MazeKnob', 30, 30, circ(15, 15, 11, C['yellow'], 3))
    obj('NerdView/MazeBlocker', 20, 30, rect(3, 3, 14, 24, C['red'], 3, 4))
    tw = p('M18 10 H122 V250 H18 Z', C['stone'], 5)
    rim_only('NerdView/TowerRim', 140, 260, 'M18 10 H122 V250 H18 Z')
    tw += rect(70, 14, 48, 232, C['stoneShade'], 0, 4) + rect(18, 10, 104, 240, 'none', 5, 10)
    tw += rect(34, 110, 72, 16, C['ironShade'], 3, 3) + rect(34, 140, 72, 16, C['ironShade'], 3, 3)
    tw += circ(70, 200, 14, C['green'], 3) + rect(30, 22, 80, 52, C['ink'], 3, 6)
    obj('NerdView/Tower', 140, 260, tw, comment='the computer tower: tapping it opens the maze, later the totem')
    for i, (col, face) in enumerate((('blue', 'sad'), ('red', 'cross'), ('yellow', 'happy'))):
        m = rect(4, 4, 72, 44, C[col], 3, 6)
        m += circ(28, 22, 4, INK, 0) + circ(52, 22, 4, INK, 0)
        m += line({'sad': 'M28 38 Q40 30 52 38', 'cross': 'M28 36 H52', 'happy': 'M28 32 Q40 42 52 32'}[face], INK, 3)
        obj(f'NerdView/Mood{i}', 80, 52, m)
    obj('NerdView/Nerd', 300, 380, nerd_body() + nerd_happy_face())
    obj('NerdView/NerdFrown', 300, 380, nerd_frown())
    for f in (0, 1):
        obj(f'NerdView/NerdArm{f}', 160, 160, nerd_arm(f))
    obj('NerdView/HungryPig', 320, 220, pig(False))
    obj('NerdView/PigWithApple', 320, 220, pig(True))
    obj('NerdView/PigTear', 40, 50, pig_tear())
    # the curtains: drawn with the pivot (the top corner) at the picture's centre
    cl = p('M105 460 L105 905 Q150 918 196 905 L190 470 Z', C['red'], 5)
    rim_only('NerdView/CurtainLeftRim', 210, 920, 'M105 460 L105 905 Q150 918 196 905 L190 470 Z')
    cl += line('M120 560 L170 600 L120 640 M120 720 L170 760 L120 800', C['orange'], 8)
    obj('NerdView/CurtainLeft', 210, 920, cl, comment='the left flap; its top-left corner is the centre, where it turns')
    cr = p('M105 460 L105 905 Q60 918 14 905 L20 470 Z', C['red'], 5)
    rim_only('NerdView/CurtainRightRim', 210, 920, 'M105 460 L105 905 Q60 918 14 905 L20 470 Z')
    cr += line('M90 560 L40 600 L90 640 M90 720 L40 760 L90 800', C['orange'], 8)
    obj('NerdView/CurtainRight', 210, 920, cr, comment='the right flap; its top-right corner is the centre, where it turns')

    # ======================================================= TentView: inside the tent
    b = rect(-10, -10, 1420, 920, C['sandShade'], 0)
    for x in range(-100, 1500, 180):
        b += line(f'M700 -60 L{x} 900', C['woodDark'], 10, 0.7)
    b += p('M-10 560 Q700 520 1410 560 V910 H-10 Z', C['soil'], 0)
    b += p('M150 600 Q700 560 1250 600 L1300 860 Q700 890 100 860 Z', C['red'], 3)         # the carpet
    b += line('M200 630 Q700 596 1200 630 L1240 830 Q700 858 160 830 Z', C['yellow'], 8)
    for i in range(5):
        cx = 320 + 190 * i
        b += p(f'M{cx} 700 l40 30 l-40 30 l-40 -30 Z', C['orange'], 2)
    b += ell(240, 470, 130, 60, C['blue'], 3) + ell(240, 460, 100, 40, C['blueS'], 0, 0.5)   # a sleeping roll
    b += rect(950, 380, 260, 160, C['wood'], 3, 8) + line('M950 430 H1210', C['woodDark'], 4)  # a chest
    bg('TentView', b, comment='inside the tent: hide walls, poles, the red carpet, a sleeping roll and a chest')
    obj('TentView/CarpetTop', 360, 220, p('M10 150 Q160 60 340 20 L350 210 L20 214 Z', C['red'], 3)
        + line('M40 170 Q170 96 320 60', C['yellow'], 8),
        comment='the carpet corner folded over the map piece')
    obj('TentView/CarpetFlat', 360, 220, p('M20 140 L350 130 L350 210 L20 214 Z', C['red'], 0)
        + line('M40 156 L330 148', C['yellow'], 8))

    # ======================================================= items
    obj('Apple11', 130, 130, apple())
    obj('Photo11', 130, 120, photo())
    obj('Floppy11', 130, 124, floppy())
    obj('Joystick11', 134, 130, joystick())
    obj('Battery11', 128, 128, battery_item())
    obj('MapPiece', 132, 124, map_piece())

    # ======================================================= SliderView: the maze on the computer
    b = rect(-10, -10, 1420, 920, C['iron'], 0)
    b += rect(60, 40, 1280, 820, C['ironShade'], 4, 30)
    b += rect(110, 80, 1180, 740, C['skyNight'], 4, 16)
    for r in RAILS:
        (ax, ay), (cx, cy) = NODES[r[0]], NODES[r[1]]
        pa, pc = W(ax, ay + MAZE_Y), W(cx, cy + MAZE_Y)
        b += line(f'M{pa[0]} {pa[1]} L{pc[0]} {pc[1]}', C['waterDeep'], 44)
        b += line(f'M{pa[0]} {pa[1]} L{pc[0]} {pc[1]}', C['waterLight'], 10, 0.8)
    for n, (x, y) in NODES.items():
        px_, py_ = W(x, y + MAZE_Y)
        b += circ(px_, py_, 24, C['waterDeep'], 0) + circ(px_, py_, 10, C['waterLight'], 0)
    kx, ky = W(NODES['K'][0], NODES['K'][1] + MAZE_Y)
    b += circ(kx, ky, 40, C['green'], 4) + p(f'M{kx-14} {ky+18} V{ky-26} L{kx+20} {ky-14} L{kx-14} {ky-2}', C['white'], 3)
    ax, ay = W(NODES['A'][0], NODES['A'][1] + MAZE_Y)
    b += circ(ax, ay, 34, 'none', 4, 0.5)
    for (bx, by) in (BLOCKER1, BLOCKER2):
        px_, py_ = W(bx, by + MAZE_Y)
        b += rect(px_ - 14, py_ - BLOCKER_TRAVEL * 100 - 40, 28, 2 * BLOCKER_TRAVEL * 100 + 80, C['iron'], 3, 14)
    bg('SliderView', b, comment="the nerd's monitor close up: the maze's lines, its start and its green exit")
    obj('SliderView/Knob', 90, 90, rim('M45 10 A35 35 0 1 1 44.9 10 Z', 16) + circ(45, 45, 35, C['yellow'], 5)
        + circ(34, 34, 10, C['white'], 0, 0.5))
    blk = rect(12, 14, 46, 92, C['red'], 5, 10)
    rim_only('SliderView/BlockerRim', 70, 120, 'M12 14 H58 V106 H12 Z', 14)
    blk += line('M24 40 H46 M24 60 H46 M24 80 H46', C['redS'], 5)
    obj('SliderView/Blocker', 70, 120, blk)

    # ======================================================= TotemView: the totem computer
    b = sky_and_jungle(520) + ground(520, C['sand'], C['sandShade'])
    mx, my = W(*T_MAZE)
    b += rect(mx - 380, my - 260, 760, 560, C['wood'], 4, 30)                              # the totem around the screen
    b += rect(mx + 120, my - 250, 250, 540, C['woodDark'], 0, 26, 0.5)
    b += rect(mx - 380, my - 260, 760, 560, 'none', 4, 30)
    b += p(f'M{mx-380} {my-200} L{mx-470} {my-300} L{mx-330} {my-250} Z M{mx+380} {my-200} L{mx+470} {my-300} L{mx+330} {my-250} Z', C['red'], 4)
    b += rect(mx - 300, my - 200, 600, 400, C['iron'], 4, 16)
    b += rect(mx - 270, my - 180, 540, 360, C['skyNight'], 3, 8)
    b += line(f'M{mx-160} {my+300} V{my+420} M{mx+160} {my+300} V{my+420}', C['woodDark'], 30)
    fx, fy = W(*T_FLOPPY_DRIVE)
    b += rect(fx - 90, fy - 120, 180, 260, C['stone'], 3, 14) + rect(fx - 60, fy - 20, 120, 18, INK, 0, 4)
    b += rect(fx - 70, fy - 90, 140, 50, C['iron'], 3, 6) + circ(fx + 50, fy + 100, 10, C['green'], 3)
    b += rect(fx - 36, fy + 40, 48, 48, C['blue'], 3, 4) + rect(fx - 26, fy + 40, 26, 16, C['steel'], 2, 2)
    obj('TotemView/DriveRim', 160, 60, line('M20 30 H140', WARM, 14, 0.6), comment="the drive's slot, warm while it takes a disk")
    bg('TotemView', b, CAMP_SKY, comment="the totem's screen, carved around with wings, and the floppy drive on a stone")
    # the slide maze: frame, walls, exit, pointer (maze space = the frame's centre is T_MAZE)
    mw_, mh_ = maze.COLS * maze.CELL * 100, maze.ROWS * maze.CELL * 100
    fr = rect(20, 20, mw_, mh_, 'none', 0) + line(f'M20 20 H{20+mw_} V{20+mh_} H20 Z', C['green'], 6)
    obj('TotemView/MazeFrame', int(mw_ + 40), int(mh_ + 40), fr)
    obj('TotemView/WallV', 12, 64, rect(2, 2, 8, 60, C['green'], 0, 3))
    obj('TotemView/WallH', 64, 12, rect(2, 2, 60, 8, C['green'], 0, 3))
    obj('TotemView/Pointer', 44, 44, rect(4, 4, 36, 36, C['yellow'], 3, 8))
    obj('TotemView/MazeExit', 40, 60, p('M6 4 H34 V56 H6 Z', C['orange'], 3, 0.9) + line('M20 14 V46', C['white'], 4))
    for i, (col, face) in enumerate((('blue', 'sad'), ('red', 'cross'), ('yellow', 'happy'))):
        big = rect(10, 10, 380, 260, C[col], 4, 20) + circ(140, 110, 24, INK, 0) + circ(260, 110, 24, INK, 0)
        big += line({'sad': 'M120 210 Q200 160 280 210', 'cross': 'M120 196 H280 M110 70 L170 90 M290 70 L230 90', 'happy': 'M120 170 Q200 240 280 170'}[face], INK, 10)
        obj(f'TotemView/Mood{i}', 400, 280, big)
        small = rect(4, 4, 92, 64, C[col], 3, 8) + circ(34, 28, 6, INK, 0) + circ(66, 28, 6, INK, 0)
        small += line({'sad': 'M32 54 Q50 42 68 54', 'cross': 'M32 50 H68', 'happy': 'M32 44 Q50 60 68 44'}[face], INK, 4)
        obj(f'TotemView/MoodIcon{i}', 100, 72, small)
    obj('TotemView/SelectorArrow', 60, 50, p('M30 6 L54 42 H6 Z', C['white'], 3))
    fd = rim('M10 10 H120 V52 H10 Z', 14) + rect(10, 10, 110, 42, C['blue'], 5, 4) + rect(40, 14, 50, 20, C['steel'], 3, 2)
    obj('TotemView/FloppyInDrive', 130, 62, fd)
    # the controller: its body, the bay cover, the battery in the bay, the power light and six buttons
    cb = shadow(260, 190, 230, 12) + rim('M40 20 H480 Q510 20 510 60 V140 Q510 176 470 176 H50 Q10 176 10 140 V60 Q10 20 40 20 Z', 16)
    cb += p('M40 20 H480 Q510 20 510 60 V140 Q510 176 470 176 H50 Q10 176 10 140 V60 Q10 20 40 20 Z', C['stone'], 5)
    cb += p('M300 22 H480 Q510 20 510 60 V140 Q510 176 470 176 H300 Z', C['stoneShade'], 0, 0.5)
    sx, sy = 260 + T_SLOT[0] * 100, 98 - T_SLOT[1] * 100
    cb += rect(sx - 46, sy - 46, 92, 92, C['ironShade'], 4, 8) + line(f'M{sx-30} {sy} H{sx+30}', C['iron'], 4)
    obj('TotemView/Controller', 520, 200, cb, comment='the controller; its centre is the object position, buttons on it')
    obj('TotemView/SlotCover', 100, 100, rect(6, 6, 88, 88, C['stoneShade'], 4, 10) + line('M30 50 H70 M50 30 V70', C['stone'], 6))
    obj('TotemView/BatteryInSlot', 80, 80, g(battery_item(0.6), 'translate(2 2)'))
    obj('TotemView/BatteryIcon', 40, 40, circ(20, 20, 14, C['green'], 3) + circ(16, 16, 4, C['white'], 0, 0.6))
    arrow = {'buttonLeft': 'M30 46 L62 26 V66 Z', 'buttonRight': 'M66 46 L34 26 V66 Z', 'ButtonUp': 'M46 28 L66 60 H26 Z', 'ButtonDown': 'M46 64 L26 32 H66 Z'}
    for n in ('buttonLeft', 'buttonRight', 'ButtonUp', 'ButtonDown'):
        obj(f'TotemView/{n}', 92, 92, circ(46, 46, 38, C['iron'], 5) + p(arrow[n], C['white'], 2))
    obj('TotemView/ButtonReset', 92, 92, circ(46, 46, 38, C['blue'], 5) + line('M30 46 A16 16 0 1 0 40 32', C['white'], 7) + p('M44 22 L44 40 L28 32 Z', C['white'], 0))
    obj('TotemView/ButtonConfirm', 92, 92, circ(46, 46, 38, C['green'], 5) + line('M28 48 L42 62 L66 32', C['white'], 8))

    # ======================================================= TileLockView: the tile lock
    b = rect(-10, -10, 1420, 920, C['woodDark'], 0)
    b += tree_trunk(40, 1360, -20, 920)
    x0, y0 = W(GRID_START[0] - TILE / 2, GRID_START[1] + TILE / 2)
    x1, y1 = W(GRID_START[0] + TILE * 4.5, GRID_START[1] - TILE * 2.5)
    b += rect(x0 - 40, y0 - 150, x1 - x0 + 80, y1 - y0 + 190, C['iron'], 4, 24)
    b += rect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, C['ironShade'], 3, 12)
    walls0 = maze  # unused
    WALLS_ALWAYS = {(0, 0), (4, 0), (0, 1), (1, 1), (3, 1), (4, 1)}
    for x in range(5):
        for y in range(3):
            cx_, cy_ = W(*tile_pos(x, y))
            h = TILE * 50 - 4
            if (x, y) in WALLS_ALWAYS:
                b += rect(cx_ - h, cy_ - h, 2 * h, 2 * h, C['stoneShade'], 3, 10) + p(f'M{cx_-h+10} {cy_+h-10} L{cx_+h-10} {cy_-h+10}', 'none', 2, 0.3)
            else:
                b += rect(cx_ - h, cy_ - h, 2 * h, 2 * h, C['stone'], 3, 10)
    for (tx_, ty_), col in zip(BLOCK_TARGETS, BLOCK_COLORS):
        cx_, cy_ = W(*tile_pos(tx_, ty_))
        # the target tile is painted in its block's colour, so a frame of it shows round any block standing there
        h = TILE * 50 - 4
        b += rect(cx_ - h, cy_ - h, 2 * h, 2 * h, C[col], 3, 10)
        b += f'  <circle cx="{cx_}" cy="{cy_}" r="34" fill="none" stroke="{C["white"]}" stroke-width="6" stroke-dasharray="12 9" opacity="0.8"/>\n'
    for rx, col in zip(RODS_X, BLOCK_COLORS):
        cx_, cy_ = W(rx, RODS_Y)
        b += rect(cx_ - 26, cy_ - 30, 52, 80, INK, 0, 8) + rect(cx_ - 30, cy_ + 30, 60, 16, C[col], 3, 4)
    lx, ly = W(*LOCK_LIGHT)
    b += circ(lx, ly, 34, C['ironShade'], 4) + circ(lx, ly, 22, C['greenS'], 3, 0.6)
    bg('TileLockView', b, comment="the tile lock in the tree: a 5 x 3 board, the turntable's well, coloured target rings and the rods' slots")
    tt = circ(180, 180, 172, C['woodLight'], 5)
    tt += circ(180, 180, 150, C['wood'], 3)
    tt += rect(180 - 58, 180 - 58 - 123, 116, 181, C['stone'], 3, 10)      # the arm up and the centre
    tt += circ(180, 180, 12, C['woodDark'], 0) + line('M180 20 V50', C['woodDark'], 8)
    obj('TileLockView/Turntable', 360, 360, rim('M180 6 A174 174 0 1 1 179.9 6 Z', 18) + tt,
        comment="the turntable, its centre on tile (2, 2); the stone channel is its open arm")
    for i, col in enumerate(BLOCK_COLORS):
        blk = rim('M10 10 H108 V108 H10 Z', 14) + rect(10, 10, 98, 98, C[col], 5, 14)
        blk += rect(22, 22, 74, 74, C[col + 'S'], 0, 10, 0.5) + circ(59, 59, 18, C['white'], 3, 0.8)
        obj(f'TileLockView/Block{i}', 118, 118, blk)
        obj(f'TileLockView/Rod{i}', 44, 100, rect(6, 4, 32, 92, C[col], 4, 10) + rect(12, 10, 8, 70, C['white'], 0, 4, 0.4))
    obj('TileLockView/GreenLight', 120, 120, f'  <circle cx="60" cy="60" r="58" fill="url(#tlGreen)"/>\n' + circ(60, 60, 22, C['green'], 4),
        radgrad('tlGreen', C['green'], C['green'], 0))

    # ======================================================= TreeDoorView: the tree door
    b = sky_and_jungle(560) + ground(560, C['sand'], C['sandShade'])
    dx, dy = W(*TD_DOOR)
    dw, dh = TD_DOOR_SIZE[0] * 100, TD_DOOR_SIZE[1] * 100
    b += tree_trunk(dx - 430, dx + 560, -30, 930)
    b += rect(dx - dw / 2, dy - dh / 2, dw, dh, INK, 0, 30, 0.85)                         # the dark shaft
    b += line(f'M{dx-dw/2-10} {dy+dh/2+14} H{dx+dw/2+TD_DOOR_TRAVEL*100+20}', C['steelShade'], 10)
    lx0, ly0 = W(*TD_LOCK)
    b += rect(lx0 - 70, ly0 - 80, 140, 160, C['iron'], 4, 12)                                 # the lock's box
    b += ''.join(rect(lx0 - 50 + 27 * i, ly0 - 60, 18, 40, C[c], 2, 3) for i, c in enumerate(BLOCK_COLORS))
    b += rect(lx0 - 50, ly0, 100, 60, C['ironShade'], 3, 6)
    for (x, y) in TD_LIGHTS:
        cx_, cy_ = W(x, y)
        b += circ(cx_, cy_, 26, C['ironShade'], 4)
    bg('TreeDoorView', b, CAMP_SKY, comment="the tree with the lift's shaft, the door's rail, the tile lock's box inside and two lamps")
    el = rect(8, 8, 124, 224, C['steel'], 5, 8) + rect(20, 30, 100, 150, C['steelShade'], 3, 6)
    el += ''.join(line(f'M{30+18*i} 30 V180', C['iron'], 4) for i in range(6))
    el += rect(8, 190, 124, 42, C['iron'], 4, 6)
    rim_only('TreeDoorView/ElevatorRim', 140, 240, 'M8 8 H132 V232 H8 Z', 14)
    obj('TreeDoorView/Elevator', 140, 240, el, comment='the lift cage behind the door')
    obj('TreeDoorView/ShaftTop', int(dw + 40), 900, tree_trunk(0, dw + 40, 0, 900), comment='the trunk over the shaft, drawn in front of the rising cage')
    door = p(f'M10 10 H{dw-10} V{dh-10} H10 Z', C['woodLight'], 5)
    rim_only('TreeDoorView/DoorRim', int(dw), int(dh), f'M10 10 H{dw-10} V{dh-10} H10 Z', comment='the door, warm while it can be slid')
    door += ''.join(line(f'M24 {60 + 90 * i} H{dw-24}', C['wood'], 6) for i in range(5))
    door += rect(dw - 70, dh / 2 - 60, 30, 120, C['brass'], 4, 10)
    sx, sy = (TD_SCANNER[0] - TD_DOOR[0]) * 100 + dw / 2, dh / 2 - (TD_SCANNER[1] - TD_DOOR[1]) * 100
    door += rect(sx - 70, sy - 80, 140, 160, C['steel'], 4, 12) + rect(sx - 52, sy - 62, 104, 90, C['waterDeep'], 3, 6)
    door += rect(sx - 40, sy + 42, 80, 14, INK, 0, 4)
    obj('TreeDoorView/Door', int(dw), int(dh), door, comment='the sliding door with the photo scanner on it')
    obj('TreeDoorView/DoorTapRim', 190, 210, rim('M10 10 H180 V200 H10 Z', 10), comment='round the scanner, and later the lock box, while it leads there')
    obj('TreeDoorView/Beam', 110, 10, line('M5 5 H105', C['red'], 5) + line('M5 5 H105', C['white'], 2, 0.6))
    for nme, col in (('RedLight', 'red'), ('GreenLight', 'green')):
        obj(f'TreeDoorView/{nme}', 90, 90, f'  <circle cx="45" cy="45" r="44" fill="url(#td{nme})"/>\n' + circ(45, 45, 18, C[col], 4),
            radgrad('td' + nme, C[col], C[col], 0))

    # ======================================================= ScannerView: the photo scanner
    b = rect(-10, -10, 1420, 920, C['woodLight'], 0)
    for i in range(10):
        b += line(f'M0 {40 + 95 * i} H1400', C['wood'], 6)
    gx, gy = W(*S_GLASS)
    gw, gh = S_GLASS_SIZE[0] * 100, S_GLASS_SIZE[1] * 100
    b += rect(gx - gw / 2 - 70, gy - gh / 2 - 70, gw + 140, gh + 200, C['steel'], 5, 30)
    b += rect(gx - gw / 2 - 70 + 12, gy - gh / 2 - 60, gw + 116, 30, C['white'], 0, 14, 0.4)
    b += rect(gx - gw / 2, gy - gh / 2, gw, gh, C['waterDeep'], 4, 14)
    b += rect(gx - 160, gy + gh / 2 + 40, 320, 30, INK, 0, 10)
    # a dashed portrait outline on the glass: a photo of a face goes here
    b += f'  <rect x="{gx-110}" y="{gy-100}" width="220" height="200" rx="10" fill="none" stroke="{C["waterLight"]}" stroke-width="5" stroke-dasharray="16 12" opacity="0.8"/>\n'
    b += circ(gx, gy - 20, 40, C['waterLight'], 0, 0.45) + p(f'M{gx-70} {gy+90} Q{gx} {gy+10} {gx+70} {gy+90} Z', C['waterLight'], 0, 0.45)
    b += rect(gx + gw / 2 - 100, gy - gh / 2 - 60, 0, 0, 'none', 0)
    lx, ly = W(*S_LAMP)
    b += circ(lx, ly, 30, C['ironShade'], 4)
    bg('ScannerView', b, comment="the photo scanner on the tree door: its glass, the print slot and its lamp")
    obj('ScannerView/GlassRim', int(gw + 20), int(gh + 20), line(f'M10 10 h{gw} v{gh} h-{gw} Z', WARM, 12, 0.55), comment='the glass, warm while it waits for a photo')
    obj('ScannerView/Beam', int(gw), 14, line(f'M6 7 H{gw-6}', C['red'], 7) + line(f'M6 7 H{gw-6}', C['white'], 3, 0.6))
    obj('ScannerView/PhotoOnGlass', 260, 240, g(photo(2.0), ''))
    obj('ScannerView/LampRed', 60, 60, circ(30, 30, 24, C['red'], 4) + circ(24, 24, 6, C['white'], 0, 0.5))
    obj('ScannerView/LampGreen', 60, 60, circ(30, 30, 24, C['green'], 4) + circ(24, 24, 6, C['white'], 0, 0.5))

    # the level list's thumbnail
    th = rect(0, 0, 320, 200, 'url(#thSky)', 0) + rect(0, 130, 320, 70, C['sand'], 0)
    th += g(tent(90, 150, 0.4), '') + g(totem_part(2), 'translate(170 70) scale(0.5)') + g(totem_part(1), 'translate(170 100) scale(0.5)')
    th += rect(246, 40, 60, 120, C['wood'], 3, 8) + rect(258, 90, 36, 60, C['ironShade'], 2, 6)
    th += ell(276, 40, 60, 30, C['leaf'], 3)
    svg('../LevelSelect/level11', 320, 200, th, lingrad('thSky', C['skyTop'], C['skyWarm']))


if __name__ == '__main__':
    write_all()
