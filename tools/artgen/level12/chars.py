# The bird-man (a pilot in a feathered suit with goggles and a beaked cap), his faces and wings; the chick
# and its egg. Each is drawn on a canvas centred on where the scene places it.
from common import *  # noqa: F401,F403

BM_W, BM_H = 420, 600


def birdman_body(rimmed=True):
    """the bird-man without his face and wings; head centre at (210, 170)"""
    b = shadow(210, 585, 150, 14)
    # legs and big bird feet
    b += p('M170 470 L165 560 M250 470 L255 560', 'none', 14)
    b += line('M170 470 L165 560 M250 470 L255 560', C['orange'], 9)
    for fx in (165, 255):
        b += p(f'M{fx - 34} 575 L{fx} 552 L{fx + 34} 575 M{fx} 552 L{fx} 580', 'none', 9)
        b += line(f'M{fx - 34} 575 L{fx} 552 L{fx + 34} 575 M{fx} 552 L{fx} 580', C['orange'], 5)
    body = 'M120 300 C110 230 310 230 300 300 L320 440 C325 500 95 500 100 440 Z'
    if rimmed:
        b += rim(body, 16)
    b += p(body, C['blue'], 5)
    b += p('M210 490 C280 490 322 470 318 440 L300 310 C296 360 270 440 210 490 Z', C['blueS'], 0, 0.8)
    # the white feathered chest
    b += p('M160 300 C170 260 250 260 260 300 C270 360 250 430 210 450 C170 430 150 360 160 300 Z', '#FFFFFF', 3)
    for y in (320, 355, 390, 420):
        b += line(f'M{180} {y} Q{195} {y + 12} {210} {y} Q{225} {y + 12} {240} {y}', C['cloudShade'], 3)
    # a scarf
    b += p('M150 262 C190 282 230 282 270 262 L276 282 C230 304 190 304 144 282 Z', C['red'], 4)
    b += p('M240 284 L268 350 L246 356 L226 292 Z', C['red'], 4)
    # head
    b += circ(210, 170, 105, C['skin1'], 5)
    b += p('M262 240 C300 215 318 175 312 140 C300 200 270 230 210 250 C235 252 250 248 262 240 Z', C['skin1s'], 0, 0.8)
    # cap with a beak peak and a crest of feathers
    b += p('M104 160 C100 60 320 60 316 160 C280 140 140 140 104 160 Z', C['blue'], 5)
    b += p('M150 150 C190 132 240 132 300 150 L350 178 C300 172 250 164 150 150 Z', C['yellow'], 5)
    b += p('M300 150 L350 178 C320 176 300 172 280 168 Z', C['yellowS'], 0, 0.9)
    for i, (x, h) in enumerate(((180, 70), (205, 90), (230, 75))):
        b += p(f'M{x} 74 C{x - 16} {74 - h * 0.6} {x + 4} {74 - h} {x + 10} {74 - h} C{x + 14} {74 - h * 0.6} {x + 10} 70 {x} 74 Z', (C['orange'], C['red'], C['orange'])[i], 4)
    # goggles pushed up on the cap
    b += rect(120, 98, 180, 16, C['ironShade'], 3, 8)
    for gx in (170, 250):
        b += circ(gx, 104, 24, C['brass'], 4)
        b += circ(gx, 104, 15, C['waterLight'], 3)
        b += circ(gx - 5, 99, 4, '#FFFFFF', 0, 0.7)
    # ears
    b += ell(106, 190, 14, 22, C['skin1'], 4)
    b += ell(314, 190, 14, 22, C['skin1'], 4)
    return b


def birdman_face(happy):
    """eyes, brows, cheeks and mouth, drawn on the bird-man's canvas"""
    b = ''
    for ex in (172, 248):
        b += ell(ex, 188, 15, 18, '#FFFFFF', 3)
        b += circ(ex + 2, 192, 8, C['ink'], 0)
        b += circ(ex - 1, 188, 3, '#FFFFFF', 0)
    b += ell(150, 220, 18, 10, C['pink'], 0, 0.45)
    b += ell(270, 220, 18, 10, C['pink'], 0, 0.45)
    if happy:
        b += line('M150 160 Q172 148 194 158 M226 158 Q248 148 270 160', C['hairBrown'], 6)
        b += p('M178 228 Q210 270 242 228 Z', C['redS'], 4)
        b += p('M190 246 Q210 262 230 246 Q210 240 190 246 Z', C['pink'], 0)
    else:
        b += line('M152 164 Q176 166 192 152 M228 152 Q244 166 268 164', C['hairBrown'], 6)
        b += line('M186 246 Q210 230 234 246', C['ink'], 5)
        b += p('M262 200 C258 212 258 220 264 222 C270 220 270 212 262 200 Z', C['waterLight'], 2)
    # skin under the face so a swapped face covers the other one
    return ell(210, 205, 82, 62, C['skin1'], 0) + b


def wing(side, up):
    """one feathered arm-wing (side -1 left, 1 right), raised (up) or lowered; shoulder at (210 + side*85, 300)"""
    sx = 210 + side * 85
    a = -35 if up else 20
    b = f'  <g transform="rotate({a * side} {sx} 300)">\n'
    d = f'M{sx} 290 C{sx + side * 60} 280 {sx + side * 120} 300 {sx + side * 130} 340 L{sx + side * 120} 360 L{sx + side * 100} 356 L{sx + side * 92} 380 L{sx + side * 70} 372 L{sx + side * 58} 394 L{sx + side * 36} 380 C{sx + side * 10} 370 {sx - side * 10} 330 {sx} 290 Z'
    b += p(d, C['blue'], 5)
    b += p(f'M{sx + side * 20} 360 L{sx + side * 36} 380 L{sx + side * 58} 394 L{sx + side * 70} 372 L{sx + side * 92} 380 L{sx + side * 100} 356 L{sx + side * 120} 360 C{sx + side * 80} 350 {sx + side * 50} 352 {sx + side * 20} 360 Z', C['blueS'], 0, 0.9)
    b += line(f'M{sx + side * 30} 320 Q{sx + side * 70} 318 {sx + side * 110} 336', C['blueS'], 3)
    b += circ(sx + side * 128, 346, 14, C['skin1'], 4)
    b += '  </g>\n'
    return b


def chick(cx, cy, s=1.0, rim_w=0):
    b = ''
    body = f'M{cx - 34 * s} {cy + 10 * s} C{cx - 40 * s} {cy - 40 * s} {cx + 40 * s} {cy - 40 * s} {cx + 34 * s} {cy + 10 * s} C{cx + 30 * s} {cy + 40 * s} {cx - 30 * s} {cy + 40 * s} {cx - 34 * s} {cy + 10 * s} Z'
    if rim_w:
        b += rim(body, rim_w)
    b += p(body, C['yellow'], 4 * s)
    b += p(f'M{cx} {cy + 36 * s} C{cx + 30 * s} {cy + 36 * s} {cx + 36 * s} {cy + 14 * s} {cx + 34 * s} {cy} C{cx + 24 * s} {cy + 20 * s} {cx + 10 * s} {cy + 30 * s} {cx} {cy + 36 * s} Z', C['yellowS'], 0, 0.8)
    b += p(f'M{cx - 8 * s} {cy - 32 * s} L{cx - 4 * s} {cy - 46 * s} L{cx + 2 * s} {cy - 33 * s} L{cx + 8 * s} {cy - 44 * s} L{cx + 10 * s} {cy - 30 * s} Z', C['yellow'], 3 * s)
    for ex in (-12, 12):
        b += circ(cx + ex * s, cy - 10 * s, 5 * s, C['ink'], 0)
        b += circ(cx + ex * s - 1.5 * s, cy - 12 * s, 1.8 * s, '#FFFFFF', 0)
    b += p(f'M{cx - 8 * s} {cy - 2 * s} L{cx + 8 * s} {cy - 2 * s} L{cx} {cy + 8 * s} Z', C['orange'], 3 * s)
    b += ell(cx - 20 * s, cy + 4 * s, 6 * s, 4 * s, C['pink'], 0, 0.5)
    b += ell(cx + 20 * s, cy + 4 * s, 6 * s, 4 * s, C['pink'], 0, 0.5)
    b += p(f'M{cx - 30 * s} {cy + 6 * s} C{cx - 46 * s} {cy + 4 * s} {cx - 44 * s} {cy + 20 * s} {cx - 30 * s} {cy + 20 * s} Z', C['yellowS'], 3 * s)
    return b


def chick_egg_whole(cx, cy, s=1.0, rim_w=0):
    return egg(cx, cy, 70 * s, 92 * s, C['paint'], C['sandShade'], C['orange'], 5 * s, rim_w)


def chick_egg_broken(cx, cy, s=1.0):
    """the bottom half of the shell with a jagged edge, and the cap lying beside it"""
    top = cy - 10 * s
    zig = ' '.join(f'L{cx - 70 * s + i * 14 * s:.0f} {top + (12 * s if i % 2 else -6 * s):.0f}' for i in range(11))
    d = f'M{cx - 70 * s} {top} {zig} C{cx + 76 * s} {cy + 70 * s} {cx + 40 * s} {cy + 92 * s} {cx} {cy + 92 * s} C{cx - 40 * s} {cy + 92 * s} {cx - 76 * s} {cy + 70 * s} {cx - 70 * s} {top} Z'
    b = p(d, C['paint'], 5 * s)
    b += p(f'M{cx + 10 * s} {cy + 90 * s} C{cx + 60 * s} {cy + 80 * s} {cx + 72 * s} {cy + 40 * s} {cx + 68 * s} {top + 10 * s} C{cx + 50 * s} {cy + 50 * s} {cx + 30 * s} {cy + 80 * s} {cx + 10 * s} {cy + 90 * s} Z', C['sandShade'], 0, 0.8)
    for dx, dy, r in ((-0.35, 0.3, 0.12), (0.1, 0.6, 0.1), (0.4, 0.2, 0.08)):
        b += circ(cx + dx * 70 * s, cy + dy * 92 * s, r * 70 * s, C['orange'], 0, 0.8)
    b += p(f'M{cx + 80 * s} {cy + 70 * s} C{cx + 90 * s} {cy + 30 * s} {cx + 150 * s} {cy + 30 * s} {cx + 156 * s} {cy + 74 * s} L{cx + 142 * s} {cy + 66 * s} L{cx + 130 * s} {cy + 78 * s} L{cx + 116 * s} {cy + 66 * s} L{cx + 102 * s} {cy + 78 * s} L{cx + 90 * s} {cy + 66 * s} Z', C['paint'], 4 * s)
    return b
