# Level 4, the hospital ward: every view's background and the objects the code moves, fades or lets the
# player touch. World (x, y) from a view centre is picture (700 + 100x, 450 - 100y) on the 1400 x 900 canvas.
from common import *
import sys
sys.path.insert(0, '..')
from glyphs import DIGITS

WALL = C['cloudShade']; WALL2 = C['skyHorizon']; TRIM = C['steel']
CODE = '6294'   # the exit code written under the mirror's mist (the DoorLockView's code in the Level4 scene)

def px(x, y):
    return 700 + 100 * x, 450 - 100 * y

def room(floor_y=620, window=None):
    """pale ward walls, a steel skirting rail and a tiled floor"""
    b = rect(0, 0, 1400, 900, WALL, 0)
    b += rect(0, 0, 1400, 60, C['white'], 0, op=0.5)
    b += rect(0, floor_y - 170, 1400, 170, WALL2, 0)
    b += line(f'M0 {floor_y-170} H1400', TRIM, 10)
    b += line(f'M0 {floor_y-174} H1400', C['white'], 3, 0.6)
    b += rect(0, floor_y, 1400, 900 - floor_y, C['stone'], 0)
    for i in range(0, 1500, 110):
        b += line(f'M{i} {floor_y} L{i - 160 + (i - 700) * 0.5} 900', C['stoneShade'], 2, 0.6)
    for y in (floor_y + 60, floor_y + 150, floor_y + 270):
        b += line(f'M0 {y} H1400', C['stoneShade'], 2, 0.6)
    b += line(f'M0 {floor_y} H1400', INK, 3, 0.5)
    if window:
        wx, wy, ww, wh = window
        b += rect(wx - 12, wy - 12, ww + 24, wh + 24, C['white'], 3, 8)
        b += f'  <rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" fill="url(#wardSky)" stroke="{INK}" stroke-width="3"/>\n'
        b += ell(wx + ww * 0.3, wy + wh * 0.35, ww * 0.16, wh * 0.08, C['cloud'], 0)
        b += p(f'M{wx} {wy+wh} L{wx} {wy+wh*0.7} Q{wx+ww*0.3} {wy+wh*0.55} {wx+ww*0.6} {wy+wh*0.72} Q{wx+ww*0.8} {wy+wh*0.6} {wx+ww} {wy+wh*0.7} L{wx+ww} {wy+wh} Z', C['leaf'], 2)
        b += line(f'M{wx+ww/2} {wy} V{wy+wh} M{wx} {wy+wh/2} H{wx+ww}', C['white'], 8)
        b += p(f'M{wx-30} {wy-20} L{wx+ww*0.22} {wy-20} Q{wx+ww*0.12} {wy+wh*0.5} {wx+ww*0.2} {wy+wh+30} L{wx-30} {wy+wh+30} Z', C['blue'], 3)
        b += p(f'M{wx+ww+30} {wy-20} L{wx+ww*0.78} {wy-20} Q{wx+ww*0.88} {wy+wh*0.5} {wx+ww*0.8} {wy+wh+30} L{wx+ww+30} {wy+wh+30} Z', C['blue'], 3)
    return b

SKY = lingrad('wardSky', C['skyTop'], C['skyHorizon'])

def warm_edge(d, op=0.5):
    return line(d, WARM, 8, op)

# ---------------------------------------------------------------- characters
def nurse_sitting(s=1.0, expression=1):
    """the nurse behind her desk: white coat, red-cross cap, arms on the desk (head and body, 260 x 320)"""
    b = p('M40 320 Q40 200 130 190 Q220 200 220 320 Z', C['white'], 4)                # coat
    b += p('M150 200 Q215 215 220 320 L170 320 Z', C['cloudShade'], 0)
    b += p('M40 320 Q40 200 130 190 Q220 200 220 320 Z', 'none', 4)
    b += p('M110 196 L130 240 L150 196', 'none', 3)
    # arms: the left one rests on the desk, the right one reaches for what lies at her right hand
    b += line('M62 226 Q36 270 52 318', INK, 30) + line('M62 226 Q36 270 52 318', C['white'], 22)
    b += line('M198 226 Q226 238 244 234', INK, 30) + line('M198 226 Q226 238 244 234', C['white'], 22)
    b += rect(88, 250, 30, 34, C['red'], 3, 4)                                           # pocket badge
    b += ell(130, 120, 78, 80, C['skin1'], 4)                                            # head
    b += p('M54 118 Q52 38 130 36 Q208 38 206 118 Q196 80 130 76 Q64 80 54 118 Z', C['hairBrown'], 4)
    b += p('M86 44 L174 44 L166 14 L94 14 Z', C['white'], 4)                            # cap
    b += p('M124 20 h12 v8 h8 v12 h-8 v8 h-12 v-8 h-8 v-12 h8 Z', C['red'], 0)
    b += ell(96, 150, 14, 8, C['pink'], 0, 0.4) + ell(164, 150, 14, 8, C['pink'], 0, 0.4)
    return g(b, f'scale({s})')

def nurse_face(expression):
    """the nurse's eyes, brows and mouth on her 260 x 320 canvas: 1 calm, 2 cross"""
    b = ''
    for ex in (104, 156):
        b += circ(ex, 118, 11, C['white'], 3) + circ(ex + 2, 120, 6, INK, 0) + circ(ex - 2, 115, 2.5, C['white'], 0)
    if expression == 1:
        b += line('M90 96 Q104 90 116 96 M144 96 Q156 90 170 96', INK, 4)
        b += line('M112 160 Q130 174 148 160', INK, 4)
    else:
        b += line('M88 92 L116 104 M172 92 L144 104', INK, 5)
        b += p('M112 168 Q130 152 148 168 Q130 162 112 168 Z', C['redS'], 3)
    return b

def nurse_standing():
    """the nurse hurrying to the bed (200 x 420, feet at the bottom)"""
    b = shadow(100, 410, 70, 10)
    b += line('M78 330 L70 405 M122 330 L134 405', INK, 14) + line('M78 330 L70 405 M122 330 L134 405', C['skin1'], 9)
    b += p('M62 400 h24 v12 h-30 Z M126 400 h24 l6 12 h-30 Z', C['white'], 3)
    b += p('M40 340 Q44 180 100 172 Q156 180 160 340 Z', C['white'], 4)
    b += p('M112 176 Q154 186 160 340 L128 340 Z', C['cloudShade'], 0)
    b += p('M40 340 Q44 180 100 172 Q156 180 160 340 Z', 'none', 4)
    b += line('M48 200 Q20 250 30 290', INK, 16) + line('M48 200 Q20 250 30 290', C['white'], 11)
    b += line('M152 200 Q185 240 176 280', INK, 16) + line('M152 200 Q185 240 176 280', C['white'], 11)
    b += ell(100, 100, 64, 66, C['skin1'], 4)
    b += p('M38 98 Q36 34 100 32 Q164 34 162 98 Q154 66 100 62 Q46 66 38 98 Z', C['hairBrown'], 4)
    b += p('M66 40 L134 40 L128 14 L72 14 Z', C['white'], 4)
    b += p('M95 18 h10 v7 h7 v10 h-7 v7 h-10 v-7 h-7 v-10 h7 Z', C['red'], 0)
    for ex in (78, 122):
        b += circ(ex, 100, 10, C['white'], 3) + circ(ex + 1, 102, 5, INK, 0)
    b += line('M64 80 Q78 72 90 80 M110 80 Q122 72 136 80', INK, 4)
    b += ell(100, 134, 10, 8, C['redS'], 3)
    return b

def patient(s=1.0):
    """the patient lying in bed, head on the pillow at the left (500 x 200, the leg drawn apart)"""
    b = p('M20 120 Q10 60 80 50 L160 50 Q200 60 200 120 Z', C['white'], 3)              # pillow
    b += ell(110, 92, 56, 54, C['skin2'], 4)
    b += p('M60 80 Q62 34 112 36 Q160 38 162 80 Q146 58 110 60 Q78 60 60 80 Z', C['hairDark'], 4)
    b += circ(96, 92, 8, C['white'], 3) + circ(97, 94, 4, INK, 0)
    b += circ(132, 92, 8, C['white'], 3) + circ(133, 94, 4, INK, 0)
    b += line('M86 76 L104 82 M142 76 L124 82', INK, 4)
    b += line('M104 124 Q116 116 128 124', INK, 4)
    b += ell(86, 110, 10, 6, C['pink'], 0, 0.4)
    b += p('M150 118 Q200 96 300 104 L300 170 L150 170 Z', C['blue'], 4)                 # pyjama top
    b += line('M190 104 V170 M230 102 V170 M270 102 V170', C['blueS'], 4, 0.7)
    return g(b, f'scale({s})')

def leg_picture(w, h, length, thick, sw=4):
    """the patient's leg in a plaster cast, hip at the centre of the canvas, pointing right: the pyjama thigh,
    the bulky white cast from the knee to the heel with its bandage turns, the foot standing up in it and the
    toes peeking out at the top. Drawn raised, as it hangs in a whole sling; the scene turns it down onto the
    bed until it is lifted."""
    cx, cy = w / 2, h / 2
    L, t = length, thick
    T = t * 1.12                         # the plaster is thicker than the leg
    knee, ankle, heel = cx + 0.45 * L, cx + 0.76 * L, cx + 0.96 * L
    foot = 0.2 * L                       # how far the foot stands up above the shin
    # the thigh in its pyjama leg, from under the sheet to the knee
    b = p(f'M{cx-0.2*L} {cy-t} L{knee} {cy-t*0.94} L{knee} {cy+t*0.94} L{cx-0.2*L} {cy+t} Z', C['blue'], sw)
    b += line(f'M{cx+0.14*L} {cy-t*0.92} Q{cx+0.18*L} {cy} {cx+0.14*L} {cy+t*0.92}', C['blueS'], sw * 0.8, 0.8)
    # the cast: shin, instep and sole in one white shape
    cast = (f'M{knee-0.05*L} {cy-T} L{ankle} {cy-T} Q{ankle+0.06*L} {cy-T} {ankle+0.08*L} {cy-T-foot} '
            f'L{heel} {cy-T-foot*0.9} Q{heel+0.05*L} {cy-T*0.2} {heel+0.02*L} {cy+T*0.6} '
            f'Q{heel} {cy+T} {heel-0.07*L} {cy+T} L{knee-0.05*L} {cy+T} Q{knee-0.1*L} {cy} {knee-0.05*L} {cy-T} Z')
    b += p(cast, C['white'], sw)
    # the shade along the underside, then the bandage turns round the shin
    b += p(f'M{knee} {cy+T*0.5} L{heel-0.05*L} {cy+T*0.5} Q{heel} {cy+T*0.6} {heel-0.03*L} {cy+T*0.92} '
           f'L{knee} {cy+T*0.92} Z', C['cloudShade'], 0, 0.8)
    for k in range(3):
        x0 = knee + (0.06 + 0.075 * k) * L
        b += line(f'M{x0} {cy-T*0.9} Q{x0+0.05*L} {cy} {x0+0.01*L} {cy+T*0.9}', C['stoneShade'], sw * 0.7, 0.8)
    # the toes, five round tips over the top of the foot, the big one first
    tx0, tx1, ty = ankle + 0.1 * L, heel - 0.005 * L, cy - T - foot * 0.95
    for k in range(5):
        r = t * (0.44 - 0.05 * k)
        b += circ(tx0 + (tx1 - tx0) * k / 4, ty - r * 0.3 + k * t * 0.04, r, C['skin2'], sw * 0.7)
    return f'  <g transform="rotate(-16 {cx} {cy})">\n{b}  </g>\n'


# ---------------------------------------------------------------- shared furniture
def monitor(x, y, w, h, screen_col='#1C3A36', waves=True):
    """a bedside heart monitor on its pole (screen box w x h centred at x, y)"""
    b = line(f'M{x} {y+h/2} V{y+h/2+h*1.5}', C['steelShade'], 10) + line(f'M{x} {y+h/2} V{y+h/2+h*1.5}', INK, 2, 0.5)
    b += rect(x - w / 2, y - h / 2, w, h, C['steel'], 4, 12)
    b += rect(x - w / 2 + w * 0.08, y - h / 2 + h * 0.1, w * 0.84, h * 0.62, screen_col, 3, 6)
    if waves:
        sx, sy, sw = x - w / 2 + w * 0.12, y - h / 2 + h * 0.42, w * 0.76
        d = f'M{sx} {sy}'
        for i in range(4):
            x0 = sx + sw * i / 4
            d += f' L{x0+sw*0.08} {sy} L{x0+sw*0.11} {sy-h*0.22} L{x0+sw*0.15} {sy+h*0.12} L{x0+sw*0.18} {sy} L{x0+sw/4} {sy}'
        b += line(d, C['green'], 3)
    for i in range(3):
        b += circ(x - w * 0.25 + i * w * 0.25, y + h * 0.36, h * 0.06, [C['green'], C['yellow'], C['red']][i], 2)
    return b

def covered_monitor(x, y, w, h):
    """the monitor with a towel thrown over it"""
    b = line(f'M{x} {y+h/2} V{y+h/2+h*1.5}', C['steelShade'], 10)
    b += p(f'M{x-w/2-8} {y+h/2+16} Q{x-w/2-14} {y-h/2} {x} {y-h/2-12} Q{x+w/2+14} {y-h/2} {x+w/2+8} {y+h/2+22} L{x+w*0.2} {y+h/2+8} L{x-w*0.1} {y+h/2+20} Z', C['pink'], 5)
    b += line(f'M{x-w*0.3} {y-h*0.3} Q{x-w*0.2} {y+h*0.1} {x-w*0.28} {y+h/2+10} M{x+w*0.25} {y-h*0.35} Q{x+w*0.3} {y} {x+w*0.24} {y+h/2+6}', C['pinkS'], 4)
    return b

def door(x0, y0, w, h, opened=False):
    """the ward door: a white panel door with a steel handle, or the open doorway with the corridor beyond"""
    if opened:
        b = rect(x0, y0, w, h, C['steelShade'], 4, 4)
        b += rect(x0 + 8, y0 + 8, w - 16, h - 16, C['skyHorizon'], 0)
        b += p(f'M{x0+8} {y0+h-8} L{x0+w*0.35} {y0+h*0.62} L{x0+w*0.65} {y0+h*0.62} L{x0+w-8} {y0+h-8} Z', C['stone'], 2)
        b += rect(x0 + w * 0.35, y0 + h * 0.3, w * 0.3, h * 0.32, C['cloudShade'], 2)
        b += p(f'M{x0+w} {y0} L{x0+w+w*0.3} {y0+h*0.06} L{x0+w+w*0.3} {y0+h*0.98} L{x0+w} {y0+h} Z', C['white'], 4)
        return b
    b = rect(x0, y0, w, h, C['white'], 4, 4)
    b += rect(x0 + w * 0.14, y0 + h * 0.08, w * 0.72, h * 0.34, C['cloudShade'], 3, 4)
    b += rect(x0 + w * 0.14, y0 + h * 0.5, w * 0.72, h * 0.42, C['cloudShade'], 3, 4)
    b += p(f'M{x0+w*0.78} {y0+h*0.52} h{w*0.12} v{h*0.05} h-{w*0.12} Z', C['steel'], 3)
    return b

# ================================================================= WardRoomView (0)
# layout (world): door x -4.65, desk + nurse x -2.6, bed x -1.3 .. 1.8, monitor x 2.6, sink + mirror x 4.0
bg = room(window=(420, 90, 260, 170))
bg += rect(380, 60, 420, 4, INK, 0, op=0.2)
# calendar on the wall above the desk, at (-2.6, 2.1)
cx, cy = px(-2.6, 2.1)
bg += rect(cx - 40, cy - 52, 80, 104, C['white'], 3, 4) + rect(cx - 40, cy - 52, 80, 24, C['red'], 3, 4)
bg += line(f'M{cx-28} {cy-10} H{cx+28} M{cx-28} {cy+8} H{cx+28} M{cx-28} {cy+26} H{cx+28}', INK, 2, 0.4)
bg += warm_edge(f'M{cx-46} {cy-58} H{cx+46} V{cy+58} H{cx-46} Z', 0.45)
# the doorway frame at the far left; the door itself is its own picture
dx, dy = px(-4.65, -0.85)
bg += rect(dx - 88, dy - 240, 176, 420, C['steelShade'], 4, 6)
bg += warm_edge(f'M{dx-92} {dy+180} V{dy-244} H{dx+92} V{dy+180}', 0.5)
# the bed: frame, mattress, the patient; the sling stand at its foot
bx0, by0 = px(-1.3, -0.7)
bg += shadow(px(0.25, -2.8)[0], px(0, -2.8)[1], 190, 18)
bg += rect(bx0 - 10, by0 - 110, 22, 250, C['steel'], 3, 8)                                # head board
bg += rect(bx0, by0, 310, 60, C['white'], 3, 14)                                          # mattress
bg += rect(bx0, by0 + 60, 310, 30, C['steel'], 3, 4)
bg += line(f'M{bx0+20} {by0+90} V{by0+190} M{bx0+290} {by0+90} V{by0+190}', C['steelShade'], 10)
bg += circ(bx0 + 20, by0 + 196, 9, C['iron'], 2) + circ(bx0 + 290, by0 + 196, 9, C['iron'], 2)
bg += g(patient(), f'translate({bx0+4} {by0-92}) scale(0.52)')
bg += p(f'M{bx0+150} {by0-6} L{bx0+300} {by0-4} Q{bx0+314} {by0+30} {bx0+300} {by0+62} L{bx0+150} {by0+62} Z', C['blue'], 3)   # bed sheet over the body
sx, sy = px(1.85, -0.7)
bg += line(f'M{sx} {sy+190} V{sy-210} H{sx-90}', C['steelShade'], 10) + line(f'M{sx} {sy+190} V{sy-210} H{sx-90}', INK, 2, 0.5)
bg += warm_edge(f'M{bx0-20} {by0-120} H{sx+20} V{by0+200} H{bx0-20} Z', 0.35)
# sink and mirror at the right
mx, my = px(4.0, 1.3)
bg += rect(mx - 58, my - 78, 116, 156, C['steel'], 4, 10) + rect(mx - 48, my - 68, 96, 136, C['skyHorizon'], 3, 6)
bg += rect(mx - 48, my - 68, 96, 136, C['white'], 0, 6, op=0.6)
bg += warm_edge(f'M{mx-64} {my-84} H{mx+64} V{my+84} H{mx-64} Z', 0.45)
kx, ky = px(4.0, -0.3)
bg += p(f'M{kx-70} {ky-10} H{kx+70} Q{kx+60} {ky+40} {kx} {ky+44} Q{kx-60} {ky+40} {kx-70} {ky-10} Z', C['white'], 3)
bg += line(f'M{kx} {ky+44} V{ky+220}', C['steel'], 14)
svg('WardRoomView/Background', 1400, 900, bg, SKY, 'the ward: doorway, wall calendar, window, bed with its sling stand, sink and mirror')

def desk(w, h):
    b = rect(10, 10, w - 20, 30, C['woodLight'], 4, 6)
    b += rect(24, 40, w - 48, h - 50, C['wood'], 4, 4)
    b += p(f'M{w*0.55} 40 H{w-24} V{h-10} H{w*0.55} Z', C['woodDark'], 0, 0.35)
    b += rect(40, 60, w * 0.4, (h - 80) / 2, C['woodLight'], 3, 4) + rect(40, 70 + (h - 80) / 2, w * 0.4, (h - 80) / 2 - 10, C['woodLight'], 3, 4)
    b += line(f'M{40+w*0.2-14} {60+(h-80)/4} h28 M{40+w*0.2-14} {70+3*(h-80)/4} h28', C['brassShade'], 5)
    return b

svg('WardRoomView/Desk', 240, 200, desk(240, 200), comment='the nurse desk, in front of the sitting nurse')
svg('WardRoomView/Nurse1', 130, 160, g(nurse_sitting() + nurse_face(1), 'scale(0.5)'), comment='the nurse sitting at her desk')
svg('WardRoomView/Nurse2', 100, 210, g(nurse_standing(), 'scale(0.5)'), comment='the nurse at the bed side after the alarm')
svg('WardRoomView/ClosedDoor', 160, 400, door(8, 8, 144, 384), comment='the ward door, shut')
svg('WardRoomView/OpenedDoor', 210, 400, door(8, 8, 144, 384, True), comment='the ward door, open to the corridor')
svg('WardRoomView/Leg', 260, 200, leg_picture(260, 200, 110, 15, 4), comment='the patient leg in plaster, turning about its hip at the canvas centre')
svg('WardRoomView/RopeBroken', 40, 120, line('M20 6 Q12 40 24 70 Q30 90 20 112', INK, 9) + line('M20 6 Q12 40 24 70 Q30 90 20 112', C['woodLight'], 5), comment='the snapped sling rope hanging from the stand')
svg('WardRoomView/RopeBrokenTop', 40, 40, line('M20 4 Q26 20 16 34', INK, 9) + line('M20 4 Q26 20 16 34', C['woodLight'], 5), comment='the snapped end left on the cross bar')
svg('WardRoomView/Rope', 40, 160, line('M20 4 V150', INK, 9) + line('M20 4 V150', C['woodLight'], 5) + p('M6 140 Q20 160 34 140', 'none', 4), comment='the new rope holding the leg, drawn from the top (pivot at its top)')
svg('WardRoomView/Blanket', 170, 80, p('M6 20 Q40 4 90 14 Q140 4 164 22 L160 70 Q90 80 10 70 Z', C['yellow'], 4) + line('M30 30 L40 66 M80 24 L84 70 M130 26 L124 68', C['yellowS'], 3), comment='the folded blanket at the bed foot')
svg('WardRoomView/Cover1Opened', 120, 60, rect(8, 30, 104, 22, C['steel'], 3, 6), comment='the bare cross bar of the sling stand once its towel is gone')
svg('WardRoomView/Cover1', 130, 90, p('M10 20 Q60 4 120 18 L112 80 L90 60 L70 84 L46 62 L20 82 Z', C['green'], 4), comment='the towel over the sling stand')
svg('WardRoomView/Cover2Opened', 150, 130, rect(10, 10, 130, 100, C['steel'], 4, 12) + rect(20, 20, 110, 62, '#1C3A36', 3, 6) + line('M28 52 L48 52 L54 32 L62 68 L70 52 L100 52 L106 36 L112 62 L118 52 L124 52', C['green'], 3), comment='the monitor screen once its towel is gone')
svg('WardRoomView/Cover2', 160, 150, p('M8 110 Q2 10 80 4 Q158 10 152 116 L110 104 L60 120 Z', C['pink'], 5) + line('M40 30 Q54 70 40 110 M116 26 Q124 64 114 106', C['pinkS'], 4), comment='the towel over the monitor')
svg('WardRoomView/MonitorGlow', 220, 200, f'  <ellipse cx="110" cy="100" rx="105" ry="95" fill="url(#wardGlow)"/>\n', radgrad('wardGlow', C['red'], C['red'], 0), 'red glow of the alarmed monitor')
svg('WardRoomView/Alarm', 90, 70, p('M14 64 Q14 10 45 8 Q76 10 76 64 Z', C['red'], 4) + ell(36, 30, 10, 14, C['white'], 0, 0.5) + rect(6, 60, 78, 8, C['steel'], 3, 3), comment='the red alarm lamp over the door, lit')
svg('WardRoomView/AlarmOff', 90, 70, p('M14 64 Q14 10 45 8 Q76 10 76 64 Z', C['redS'], 4) + rect(6, 60, 78, 8, C['steel'], 3, 3), comment='the alarm lamp, dark')
svg('WardRoomView/Monitor', 150, 250, line('M75 110 V240', C['steelShade'], 10) + p('M40 240 H110', 'none', 6) + rect(10, 10, 130, 100, C['steel'], 4, 12), comment='the monitor box and its pole')
print('ward done')

# ================================================================= BedsView (3): the bed close
# layout: pillow and head at the left (x -4), the leg to the sling stand at x 4, the monitor on its pole at
# x 0.9, y 1.85, over the middle of the bed
bg = room(floor_y=760, window=None)
mx, my = px(0.9, 1.85)
bg += line(f'M{mx} {my+110} V800', C['steelShade'], 16) + line(f'M{mx} {my+110} V800', INK, 3, 0.5)   # monitor pole
bg += p(f'M{mx-60} 800 H{mx+60}', 'none', 8)
bg += rect(140, 380, 40, 420, C['steel'], 4, 10)                                   # head board
bg += rect(160, 470, 1000, 150, C['white'], 4, 30)                                # mattress
bg += rect(160, 600, 1000, 60, C['steel'], 4, 8)
bg += line('M220 660 V800 M1100 660 V800', C['steelShade'], 16)
bg += circ(220, 810, 14, C['iron'], 3) + circ(1100, 810, 14, C['iron'], 3)
bg += g(patient(), 'translate(170 300) scale(1.3)')
bg += p('M560 440 Q740 420 860 450 L880 620 L560 620 Z', C['blue'], 4)          # sheet over the body
bg += line('M600 470 Q700 500 820 470', C['blueS'], 3, 0.7)
# the sling stand: pole at x 1080, cross bar to the left at y 110
bg += line('M1180 800 V110 H960', C['steelShade'], 18) + line('M1180 800 V110 H960', INK, 3, 0.5)
bg += shadow(700, 830, 520, 22)
svg('BedsView/Background', 1400, 900, bg, comment='the bed close: the patient, the sling stand at the bed foot, the monitor pole')
svg('BedsView/Leg', 640, 400, leg_picture(640, 400, 285, 34, 5), comment='the leg in plaster, hip at the canvas centre')
svg('BedsView/RopeBroken', 60, 240, line('M30 8 Q14 80 38 140 Q52 180 30 230', INK, 14) + line('M30 8 Q14 80 38 140 Q52 180 30 230', C['woodLight'], 8), comment='the snapped sling rope')
svg('BedsView/RopeBrokenTop', 60, 80, line('M30 6 Q44 40 22 72', INK, 14) + line('M30 6 Q44 40 22 72', C['woodLight'], 8), comment='the snapped end on the cross bar')
svg('BedsView/RopeUsed', 60, 300, line('M30 6 V270', INK, 14) + line('M30 6 V270', C['woodLight'], 8) + p('M8 262 Q30 296 52 262', 'none', 6), comment='the new rope tied to the cross bar (pivot at its top)')
svg('BedsView/Cover1', 300, 200, rim('M20 40 Q150 0 280 36 L268 180 L220 140 L170 190 L120 146 L70 192 L30 150 Z') + p('M20 40 Q150 0 280 36 L268 180 L220 140 L170 190 L120 146 L70 192 L30 150 Z', C['green'], 5) + line('M80 50 Q96 110 80 170 M200 44 Q214 100 200 160', C['greenS'], 4), comment='a towel thrown over the sling stand cross bar (tap to take it off)')
svg('BedsView/Cover1Opened', 60, 60, circ(30, 30, 14, C['steel'], 4), comment='the bare hook of the cross bar')
svg('BedsView/Monitor', 300, 240, rect(10, 10, 280, 220, C['steel'], 5, 20) + rect(30, 30, 240, 140, '#1C3A36', 3, 10) + line('M40 100 L90 100 L104 60 L120 140 L134 100 L190 100 L204 70 L218 128 L230 100 L260 100', C['green'], 5) + circ(90, 200, 12, C['green'], 3) + circ(150, 200, 12, C['yellow'], 3) + circ(210, 200, 12, C['red'], 3), comment='the heart monitor, uncovered')
svg('BedsView/Cover2', 340, 300, rim('M14 230 Q4 20 170 10 Q336 20 326 240 L250 214 L170 250 L90 214 Z') + p('M14 230 Q4 20 170 10 Q336 20 326 240 L250 214 L170 250 L90 214 Z', C['pink'], 5) + line('M90 60 Q110 140 90 220 M250 56 Q264 130 246 210', C['pinkS'], 4), comment='a towel over the monitor (tap to take it off)')
svg('BedsView/MonitorGlow', 420, 340, f'  <ellipse cx="210" cy="170" rx="205" ry="165" fill="url(#bedsGlow)"/>\n', radgrad('bedsGlow', C['red'], C['red'], 0), 'red glow of the alarmed monitor')
svg('BedsView/Blanket', 420, 200, rim('M14 50 Q110 10 220 36 Q320 10 406 54 L396 180 Q220 200 24 176 Z') + p('M14 50 Q110 10 220 36 Q320 10 406 54 L396 180 Q220 200 24 176 Z', C['yellow'], 5) + line('M80 60 L100 170 M210 50 L214 180 M330 60 L316 172', C['yellowS'], 4), comment='the folded blanket on the bed foot (slide it left)')
def coconut(w, h, full=True):
    b = ell(w/2, h*0.56, w*0.42, h*0.4, C['soil'], 5)
    b += p(f'M{w*0.55} {h*0.2} Q{w*0.95} {h*0.4} {w*0.75} {h*0.88} Q{w*0.9} {h*0.5} {w*0.55} {h*0.2} Z', C['soilShade'], 0)
    b += circ(w*0.4, h*0.42, w*0.05, C['hairDark'], 2) + circ(w*0.56, h*0.42, w*0.05, C['hairDark'], 2) + circ(w*0.48, h*0.56, w*0.05, C['hairDark'], 2)
    b += line(f'M{w*0.2} {h*0.5} Q{w*0.3} {h*0.7} {w*0.25} {h*0.8}', C['soilShade'], 3)
    return b
svg('BedsView/Coconut', 160, 140, coconut(160, 140), comment='a coconut the patient hid under the blanket')
svg('BedsView/Nurse2', 200, 420, nurse_standing(), comment='the nurse beside the bed after the alarm')
print('beds done')

# ================================================================= HeartRateView (4): the monitor close
bg = rect(0, 0, 1400, 900, C['ironShade'], 0)
bg += rect(150, 40, 1100, 820, C['steel'], 6, 40) + p('M1100 40 H1210 Q1250 40 1250 80 V820 Q1250 860 1210 860 H1100 Z', C['steelShade'], 0, 0.5)
bg += rect(150, 40, 1100, 820, 'none', 6, 40)
bg += rect(210, 90, 700, 440, '#14302C', 5, 16)                                   # main screen
for i in range(1, 10):
    bg += line(f'M{210+70*i} 96 V524', C['green'], 2, 0.18)
for j in range(1, 6):
    bg += line(f'M216 {90+73*j} H904', C['green'], 2, 0.18)
bg += rect(950, 90, 240, 200, '#14302C', 5, 12)                                   # second display
bg += line('M960 190 H1180', C['green'], 2, 0.2)
bg += rect(950, 320, 240, 210, C['iron'], 4, 12)
for i in range(3):
    bg += circ(995 + 75 * i, 375, 22, C['ironShade'], 3) + circ(995 + 75 * i, 470, 22, C['ironShade'], 3)
bg += rect(210, 570, 980, 250, C['steelShade'], 4, 20)
svg('HeartRateView/Background', 1400, 900, bg, comment='the heart monitor close: the big screen, the second display, the lamps and the button panel')
def arrow_button(kind, pressed):
    col, sh = (C['blueS'], C['blueS']) if pressed else (C['blue'], C['blueS'])
    if kind in ('Plus', 'Minus'):
        col, sh = (C['orangeS'], C['orangeS']) if pressed else (C['orange'], C['orangeS'])
    dy = 6 if pressed else 0
    b = '' if pressed else rim('M20 14 H140 Q150 14 150 24 V136 Q150 146 140 146 H20 Q10 146 10 136 V24 Q10 14 20 14 Z', 16)
    b += rect(10, 20, 140, 130, sh, 5, 18) + rect(10, 10 + dy, 140, 126, col, 5, 18)
    sym = {'Up': 'M80 36 L118 100 H42 Z', 'Down': 'M80 112 L118 48 H42 Z', 'Left': 'M44 74 L108 36 V112 Z',
           'Right': 'M116 74 L52 36 V112 Z', 'Plus': 'M70 36 H90 V64 H118 V84 H90 V112 H70 V84 H42 V64 H70 Z',
           'Minus': 'M42 64 H118 V84 H42 Z'}[kind]
    b += g(p(sym, C['white'], 4), f'translate(0 {dy})')
    return b
for k in ('Up', 'Down', 'Left', 'Right', 'Plus', 'Minus'):
    svg(f'HeartRateView/Button{k}', 160, 160, arrow_button(k, False), comment=f'the {k} button of the monitor')
    svg(f'HeartRateView/Button{k}Pressed', 160, 160, arrow_button(k, True), comment=f'the {k} button held down')
svg('HeartRateView/GreenLamp', 60, 60, circ(30, 30, 22, C['green'], 3) + circ(24, 24, 7, C['white'], 0, 0.6), comment='a green lamp, lit')
svg('HeartRateView/RedLamp', 60, 60, circ(30, 30, 22, C['red'], 3) + circ(24, 24, 7, C['white'], 0, 0.6), comment='a red lamp, lit')
print('heart done')

# ================================================================= KeyHoleView (5): the ward door lock
bg = rect(0, 0, 1400, 900, C['white'], 0) + rect(0, 0, 1400, 900, C['cloudShade'], 0, op=0.5)
bg += rect(420, 80, 560, 740, C['white'], 5, 20) + rect(470, 130, 460, 640, C['cloudShade'], 4, 14)
bg += rect(560, 250, 280, 420, C['steel'], 5, 30) + p('M770 250 H810 Q840 250 840 280 V640 Q840 670 810 670 H770 Z', C['steelShade'], 0, 0.6)
bg += rect(560, 250, 280, 420, 'none', 5, 30)
bg += rect(600, 300, 200, 50, C['steelShade'], 4, 20)                             # handle
bg += circ(700, 480, 70, C['steelShade'], 4) + circ(700, 465, 22, INK, 0) + p('M688 470 L712 470 L720 530 L680 530 Z', INK, 0)
bg += line('M700 410 A70 70 0 0 1 770 480', WARM, 8, 0.55)
svg('KeyHoleView/Background', 1400, 900, bg, comment='the ward door lock: handle plate and key hole')
svg('KeyHoleView/KeyInLock', 120, 200, rect(40, 10, 40, 120, C['brass'], 4, 8) + circ(60, 150, 42, C['brass'], 5) + circ(60, 150, 16, C['brassShade'], 3), comment='the key turned in the lock')
print('keyhole done')

# ================================================================= NurseView (6): the nurse at her desk by the door
# layout: door at the left (x -3.9), the nurse behind the desk (x 0), the monitor on its pole (x 3.6)
bg = room(floor_y=700)
bg += rect(120, 90, 340, 620, C['steelShade'], 5, 8)                              # door frame
bg += warm_edge('M114 704 V84 H466 V704', 0.45)
bg += rect(560, 60, 200, 150, C['white'], 3, 8) + rect(580, 80, 160, 110, C['cloudShade'], 2, 4)   # notice board
bg += line('M600 110 H720 M600 135 H700 M600 160 H710', INK, 3, 0.35)
svg('NurseView/Background', 1400, 900, bg, comment='the nurse corner: the ward doorway, a notice board, the tiled floor')
svg('NurseView/ClosedDoor', 320, 600, rect(10, 10, 300, 580, C['white'], 5, 6) + rect(50, 50, 220, 220, C['cloudShade'], 3, 6) + rect(50, 320, 220, 230, C['cloudShade'], 3, 6) + rect(240, 290, 60, 24, C['steel'], 4, 8) + circ(262, 340, 12, INK, 0) + circ(262, 340, 24, 'none', 3), comment='the ward door shut, its handle and key hole at the right')
svg('NurseView/OpenedDoor', 420, 600, door(10, 10, 300, 580, True), comment='the ward door open: the corridor beyond')
svg('NurseView/Desk', 620, 300, desk(620, 300), comment='the nurse desk front')
svg('NurseView/Nurse1', 260, 320, nurse_sitting(), comment='the nurse sitting (face apart)')
svg('NurseView/NurseExpression1', 260, 320, nurse_face(1), comment='the nurse calm')
svg('NurseView/NurseExpression2', 260, 320, nurse_face(2), comment='the nurse cross')
hand = lambda raised: (ell(70, 60 if not raised else 40, 46, 30, C['skin1'], 5) + line('M40 70 Q70 84 100 70' if not raised else 'M40 50 Q70 64 100 50', C['skin1s'], 3))
svg('NurseView/NurseHand1', 140, 120, hand(False), comment='her hand flat over the syringe')
svg('NurseView/NurseHand2', 140, 120, hand(True) + line('M70 10 V30', INK, 5), comment='her hand raised: hands off!')
svg('NurseView/Nurse2', 130, 260, g(nurse_standing(), 'scale(0.6)'), comment='the nurse far off at the bed after the alarm')
svg('NurseView/Monitor', 240, 430, line('M120 190 V420', C['steelShade'], 14) + rect(10, 10, 220, 180, C['steel'], 5, 16) + rect(28, 28, 184, 110, '#1C3A36', 3, 8) + line('M36 84 L76 84 L88 52 L100 116 L112 84 L150 84 L160 60 L170 104 L180 84 L204 84', C['green'], 4) + circ(70, 162, 10, C['green'], 3) + circ(120, 162, 10, C['yellow'], 3) + circ(170, 162, 10, C['red'], 3), comment='the monitor on its pole, uncovered')
svg('NurseView/Cover2', 270, 240, rim('M12 190 Q4 20 135 10 Q266 20 258 196 L200 176 L135 206 L70 176 Z') + p('M12 190 Q4 20 135 10 Q266 20 258 196 L200 176 L135 206 L70 176 Z', C['pink'], 5) + line('M70 50 Q86 110 70 176 M200 46 Q212 106 198 170', C['pinkS'], 4), comment='the towel over the monitor')
svg('NurseView/MonitorGlow', 340, 300, f'  <ellipse cx="170" cy="150" rx="165" ry="145" fill="url(#nurseGlow)"/>\n', radgrad('nurseGlow', C['red'], C['red'], 0), 'red glow of the alarmed monitor')
svg('NurseView/Alarm', 120, 90, p('M18 82 Q18 12 60 10 Q102 12 102 82 Z', C['red'], 4) + ell(46, 38, 12, 18, C['white'], 0, 0.5) + rect(8, 78, 104, 10, C['steel'], 3, 3), comment='the alarm lamp over the door, lit')
svg('NurseView/AlarmOff', 120, 90, p('M18 82 Q18 12 60 10 Q102 12 102 82 Z', C['redS'], 4) + rect(8, 78, 104, 10, C['steel'], 3, 3), comment='the alarm lamp, dark')
print('nurse done')

# ================================================================= items
def syringe(w, h, full=False, rimmed=True, s=1):
    body = 'M20 50 H96 V74 H20 Z'
    b = ''
    if rimmed:
        b += rim('M6 62 L20 50 H96 V44 H104 V80 H96 V74 H20 Z M104 56 H126 V68 H104 Z', 16)
    b += line('M6 62 H20', C['steelShade'], 5)
    b += p(body, C['white'], 5)
    if full:
        b += rect(22, 53, 50, 18, C['foam'], 0) + rect(22, 53, 50, 18, C['cloudShade'], 0, op=0.7)
    b += line('M36 50 V58 M50 50 V58 M64 50 V58 M78 50 V58', INK, 2, 0.6)
    b += rect(96, 44, 8, 36, C['steel'], 4, 2) + rect(104, 56, 22, 12, C['steel'], 4, 2) + rect(118, 46, 8, 32, C['steelShade'], 4, 2)
    return g(b, f'rotate(-20 66 62) scale({s})')
svg('Syringe4', 130, 130, syringe(130, 130), comment='an empty syringe')
svg('SyringeFull4', 130, 130, syringe(130, 130, True), comment='the syringe full of coconut milk')
svg('Key4', 120, 120, g(rim('M24 60 A20 20 0 1 1 64 60 A20 20 0 1 1 24 60 Z M64 54 H106 V66 H64 Z', 16) + circ(44, 60, 24, C['brass'], 5) + circ(44, 60, 9, C['white'], 4) + rect(66, 53, 42, 14, C['brass'], 5, 3) + rect(92, 64, 8, 14, C['brass'], 4, 2) + rect(80, 64, 8, 10, C['brass'], 4, 2), 'rotate(-25 60 60)'), comment='the ward door key')
rope = 'M60 20 C100 20 108 60 80 72 C52 84 20 70 24 50 C28 30 70 30 86 48 C100 66 70 100 40 96'
svg('Rope4', 120, 120, rim(rope, 20) + line(rope, INK, 14) + line(rope, C['woodLight'], 8) + line('M40 96 L30 106 M40 96 L44 108', INK, 4), comment='a coil of strong rope')
cloth = 'M14 40 Q40 20 70 30 Q96 16 112 36 L104 96 Q70 108 40 96 Q20 104 12 90 Z'
svg('Cloth4', 126, 126, rim(cloth) + p(cloth, C['blue'], 5) + line('M30 50 L98 46 M28 70 L100 68', C['white'], 4, 0.7), comment='a dry cleaning cloth')
svg('Cloth24', 126, 126, rim(cloth) + p(cloth, C['blueS'], 5) + line('M30 50 L98 46 M28 70 L100 68', C['white'], 4, 0.7) + ell(86, 104, 6, 9, C['foam'], 3) + ell(50, 110, 5, 7, C['foam'], 3), comment='the cloth soaked in coconut milk')
print('items done')

# ================================================================= CoconutView (7): the coconut on the night stand
bg = room(floor_y=780)
bg += rect(260, 560, 880, 80, C['woodLight'], 5, 10) + rect(300, 640, 800, 220, C['wood'], 5, 6)
bg += shadow(700, 560, 300, 24)
bg += circ(700, 360, 250, C['soilShade'], 0, 0.0)
svg('CoconutView/Background', 1400, 900, bg, comment='the top of the night stand')
svg('CoconutView/CoconutBack', 460, 300, ell(230, 90, 200, 60, C['woodDark'], 5) + ell(230, 96, 176, 46, C['sand'], 3), comment='the opened coconut, its inside seen from above')
svg('CoconutView/Liquid', 380, 300, p('M14 40 H366 Q360 190 260 262 Q190 296 120 262 Q20 190 14 40 Z', C['foam'], 0) + ell(190, 40, 176, 36, C['foam'], 3) + ell(150, 34, 60, 10, C['white'], 0, 0.8), comment='the coconut milk (its surface at the top, hidden below by the shell)')
svg('CoconutView/CoconutFront', 460, 420, p('M30 90 Q230 160 430 90 Q450 300 300 380 Q230 410 160 380 Q10 300 30 90 Z', C['soil'], 5) + p('M300 120 Q430 120 400 260 Q360 350 250 380 Q380 260 300 120 Z', C['soilShade'], 0) + line('M90 160 Q110 260 170 330 M370 150 Q360 250 320 320', C['soilShade'], 4), comment='the coconut shell in front of its milk')
svg('CoconutView/SyringeBarrel', 200, 520, rect(60, 120, 80, 380, C['white'], 5, 8) + line('M60 200 H90 M60 260 H90 M60 320 H90 M60 380 H90', INK, 3, 0.6) + line('M100 500 V515', C['steelShade'], 8) + rect(40, 110, 120, 20, C['steel'], 4, 4), comment='the syringe barrel standing in the milk')
svg('CoconutView/SyringePlunger', 140, 420, rim('M60 20 H80 V400 H60 Z M20 10 H120 V34 H20 Z', 16) + rect(60, 20, 20, 380, C['steel'], 4, 4) + rect(20, 10, 100, 24, C['steelShade'], 5, 8) + rect(50, 380, 40, 30, C['iron'], 4, 4), comment='the plunger (pull it up)')
svg('CoconutView/SyringeFill', 76, 380, rect(0, 0, 76, 380, C['foam'], 0) + rect(0, 0, 76, 380, C['cloudShade'], 0, op=0.6), comment='the milk drawn into the barrel (scaled with the plunger)')
print('coconut done')

# ================================================================= MirrorView (8): the misted mirror over the sink
bg = room(floor_y=820)
bg += rect(330, 20, 740, 6, C['white'], 0)
bg += rect(455, 100, 490, 680, C['steel'], 6, 30)
bg += rect(482, 128, 436, 634, C['skyHorizon'], 4, 14)
bg += p('M520 180 L620 140 M540 280 L760 150 M700 740 L900 560', 'none', 0) + line('M520 200 L620 150 M540 300 L780 160', C['white'], 10, 0.6)
bg += p('M330 790 H1070 Q1050 880 700 890 Q350 880 330 790 Z', C['white'], 5)
bg += line('M700 780 V740', C['steelShade'], 14) + rect(660, 720, 80, 28, C['steel'], 4, 8)
svg('MirrorView/Background', 1400, 900, bg, comment='the mirror over the sink')
def code_writing():
    b = ''
    s = 1.9
    for i, ch in enumerate(CODE):
        tr = f'translate({40 + i * 95} 130) scale({s})'
        b += f'  <path d="{DIGITS[ch]}" fill="none" stroke="{C["red"]}" stroke-width="{7/s*1.6}" stroke-linecap="round" stroke-linejoin="round" transform="{tr}" opacity="0.85"/>\n'
    b += p('M217 58 C217 28 180 16 158 34 C132 56 150 92 217 122 C284 92 302 56 276 34 C254 16 217 28 217 58 Z', C['red'], 0, 0.6)
    return b
svg('MirrorView/Writing', 435, 330, code_writing(), comment=f'the exit code {CODE} written on the glass under a heart, in lipstick')
svg('MirrorView/Brush', 126, 126, rim(cloth) + p(cloth, C['blueS'], 5) + line('M30 50 L98 46 M28 70 L100 68', C['white'], 4, 0.7), comment='the soaked cloth under the finger while wiping')
print('mirror done')

# ================================================================= CalendarView (9): the wall calendar
bg = room(floor_y=860)
bg += rect(430, 40, 540, 820, C['white'], 5, 10) + rect(430, 40, 540, 150, C['red'], 5, 10)
bg += circ(560, 60, 14, C['steelShade'], 3) + circ(840, 60, 14, C['steelShade'], 3)
for j in range(5):
    for i in range(7):
        bg += rect(460 + i * 70, 250 + j * 110, 60, 90, C['cloudShade'], 2, 4)
svg('CalendarView/Background', 1400, 900, bg, comment='the calendar on the ward wall, its next month under the top sheet')
top = rect(10, 10, 520, 620, C['white'], 5, 8) + rect(10, 10, 520, 120, C['blue'], 5, 8)
for j in range(4):
    for i in range(7):
        top += rect(36 + i * 70, 170 + j * 110, 60, 90, C['cloudShade'], 2, 4)
top += p('M470 630 Q500 560 530 540 L530 630 Z', C['cloudShade'], 4)
top = rim('M10 10 H530 V630 H10 Z') + top
svg('CalendarView/CalendarTop', 540, 640, top, comment='the top sheet of the calendar, its corner curling (slide it down)')
svg('CalendarView/Mask', 220, 200, rect(20, 30, 180, 150, C['cloudShade'], 3, 6) + rect(80, 10, 60, 40, C['steel'], 4, 6), comment='the clip that held the map piece')
print('calendar done')

# ================================================================= CorridorView (1): the corridor and the exit
bg = room(floor_y=720)
bg += p('M0 0 L300 140 L300 640 L0 900 Z', C['skyHorizon'], 3) + p('M1400 0 L1100 140 L1100 640 L1400 900 Z', C['skyHorizon'], 3)
bg += rect(300, 140, 800, 500, WALL, 3)
bg += rect(440, 40, 520, 50, C['green'], 4, 10) + p('M480 65 L520 45 V55 H560 V75 H520 V85 Z', C['white'], 0)
bg += rect(520, 150, 360, 540, C['steelShade'], 5, 8)
bg += warm_edge('M514 694 V144 H886 V694', 0.45)
svg('CorridorView/Background', 1400, 900, bg, comment='the corridor: the exit door at its end under the green sign')
svg('CorridorView/Door', 340, 520, rect(10, 10, 320, 500, C['white'], 5, 6) + rect(40, 40, 260, 200, C['cloudShade'], 3, 6) + rect(40, 290, 260, 190, C['cloudShade'], 3, 6), comment='the exit door, shut')
svg('CorridorView/OpenedDoor', 340, 520, rect(10, 10, 320, 500, C['skyTop'], 5, 4) + rect(10, 300, 320, 210, C['leaf'], 4, 0) + ell(120, 120, 60, 24, C['cloud'], 0) + circ(260, 90, 36, C['yellow'], 3) + rim('M10 10 H330 V510 H10 Z'), comment='the exit door open: daylight outside')
svg('CorridorView/KeyTop', 130, 170, rim('M10 10 H120 V160 H10 Z', 14) + rect(10, 10, 110, 150, C['iron'], 5, 10) + rect(24, 22, 82, 26, '#14302C', 3, 4) + ''.join(rect(24 + i * 28, 60 + j * 24, 22, 18, C['steel'], 2, 3) for i in range(3) for j in range(4)), comment='the keypad on the exit door')
svg('CorridorView/DoorLock', 120, 50, rect(10, 10, 100, 30, C['steel'], 4, 6) + rect(80, 4, 20, 42, C['steelShade'], 4, 4), comment='the bolt of the exit door (slides open)')
print('corridor done')

# ================================================================= DoorLockView (2): the keypad close
bg = rect(0, 0, 1400, 900, C['white'], 0) + rect(0, 0, 1400, 900, C['cloudShade'], 0, op=0.6)
bg += rect(430, 40, 540, 820, C['iron'], 6, 40) + p('M860 40 H930 Q970 40 970 80 V820 Q970 860 930 860 H860 Z', C['ironShade'], 0, 0.7)
bg += rect(430, 40, 540, 820, 'none', 6, 40)
bg += rect(490, 90, 420, 110, '#14302C', 5, 12)
svg('DoorLockView/Background', 1400, 900, bg, comment='the exit keypad close')
def key(label, down):
    col = C['steelShade'] if down else C['steel']
    b = rect(8, 14, 104, 96, C['ironShade'], 4, 16) + rect(8, 8 + (8 if down else 0), 104, 92, col, 5, 16)
    if label in DIGITS:
        b += f'  <path d="{DIGITS[label]}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round" transform="translate(40 {24 + (8 if down else 0)}) scale(1)"/>\n'
    elif label == 'E':
        b += p(f'M34 {54+(8 if down else 0)} L54 {74+(8 if down else 0)} L88 {34+(8 if down else 0)}', 'none', 0) + line(f'M34 {54+(8 if down else 0)} L54 {74+(8 if down else 0)} L88 {34+(8 if down else 0)}', C['green'], 10)
    else:
        b += line(f'M34 {34+(8 if down else 0)} L86 {78+(8 if down else 0)} M86 {34+(8 if down else 0)} L34 {78+(8 if down else 0)}', C['red'], 10)
    return b
for lab in list('0123456789') + ['E', 'R']:
    svg(f'DoorLockView/Key{lab}', 120, 120, rim('M12 12 H108 V104 H12 Z', 14) + key(lab, False), comment=f'keypad key {lab}')
    svg(f'DoorLockView/Key{lab}Down', 120, 120, key(lab, True), comment=f'keypad key {lab} pressed')
print('lock done')

# ================================================================= the map piece
edge = 'M18 16 L44 20 L58 12 L84 18 L112 14 L108 40 L116 64 L106 86 L114 114 L86 110 L64 118 L42 108 L16 114 L22 88 L12 64 L20 40 Z'
mp = rim(edge, 14) + p(edge, C['sand'], 5)
mp += p('M14 92 Q40 86 60 100 Q84 112 112 104 L114 114 L86 110 L64 118 L42 108 L16 114 Z', C['waterLight'], 0, 0.8)
mp += rect(40, 40, 50, 40, C['white'], 3, 3) + p('M60 46 h10 v8 h8 v10 h-8 v8 h-10 v-8 h-8 v-10 h8 Z', C['red'], 2)
mp += line('M30 86 Q50 82 66 86', C['red'], 3)
mp += line('M88 84 l8 8 M96 84 l-8 8', C['red'], 5)
svg('MapPiece', 130, 130, g(mp, 'rotate(-6 65 65)'), comment='a torn piece of the treasure map: the hospital by the shore')
