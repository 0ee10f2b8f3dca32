# The closing cut scene: the island under the balloon (sky, sea, the island with its volcano, the small
# balloon the camera closes in on, the smoke and rocks of the quake) and the balloon high in the sky with
# the hero and the girl in its basket. World (x, y) from the scene's origin; each picture's centre is its
# object's position (see assets/pictures/Outro/README.md).
import math, os, re, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *
ROOT = use_level('Outro')
INTRO = os.path.join(ROOT, '..', 'Intro')


def nested(name, x, y, scale):
    """The intro's drawing of a character (same hero, same girl), placed at (x, y) at a scale."""
    text = open(os.path.join(INTRO, name + '.svg')).read()
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    return f'  <g transform="translate({x} {y}) scale({scale})">\n{inner}\n  </g>\n'


def cloud(cx, cy, s, fill=C['cloud'], shade=C['cloudShade'], sw=3):
    b = ell(cx, cy + 8 * s, 90 * s, 26 * s, shade, 0)
    for dx, dy, r in ((-55, 0, 34), (-15, -22, 46), (35, -10, 40), (70, 6, 28)):
        b += circ(cx + dx * s, cy + dy * s, r * s, fill, 0)
    b += ell(cx, cy + 6 * s, 92 * s, 22 * s, fill, 0)
    return b


# ------------------------------------------------------------------ first picture: the island
W1, H1 = 2500, 1300   # x -12.5..12.5, y -6.5..6.5: every frame of the menu camera, shake included


def sky():
    defs = lingrad('outroSky', C['skyTop'], C['skyWarm'])
    b = f'  <rect x="0" y="0" width="{W1}" height="{H1}" fill="url(#outroSky)"/>\n'
    # the last of the dark cloud, broken up and drifting off after the rain
    for cx, cy, s in ((420, 260, 1.6), (760, 180, 1.1), (1750, 230, 1.5), (2150, 330, 1.2), (1250, 120, 0.9)):
        b += cloud(cx, cy, s)
    b += circ(2050, 520, 70, C['yellow'], 0, 0.9) + circ(2050, 520, 110, C['yellow'], 0, 0.25)
    svg('Sky', W1, H1, b, defs, 'sky after the rain, the sun low at the right')


def water():
    w, h = W1, 520
    defs = lingrad('outroSea', C['waterLight'], C['waterDeep'])
    b = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="url(#outroSea)"/>\n'
    b += line(f'M0 2 H{w}', C['foam'], 4, 0.7)
    for i, y in enumerate(range(40, h, 60)):
        for x in range((i * 113) % 220, w, 260):
            b += line(f'M{x} {y} q24 -10 48 0 q24 10 48 0', C['foam'], 3, 0.5)
    svg('Water', w, h, b, defs, 'the sea to the horizon')


def island():
    w, h = 1200, 700   # centre at world (0, -1.2): the shore sits on the horizon, the crater at y 1.9
    b = shadow(600, 640, 560, 40, 0.25)
    b += p('M40 640 Q120 560 260 555 L940 555 Q1100 560 1160 640 Z', C['sand'])
    b += p('M80 630 Q150 590 260 590 L940 590 Q1060 592 1120 630 Z', C['sandShade'], 0, 0.6)
    # green slopes, then the volcano's cone with its crater glowing
    b += p('M140 565 Q300 380 470 300 L730 300 Q900 380 1060 565 Z', C['leaf'])
    b += p('M760 330 Q900 400 1060 565 L880 565 Q840 430 760 330 Z', C['leafShade'], 0, 0.8)
    b += p('M400 360 L520 90 Q600 70 680 90 L800 360 Q700 400 600 395 Q500 400 400 360 Z', C['stone'])
    b += p('M640 90 Q660 85 680 90 L800 360 Q760 378 720 386 Z', C['stoneShade'], 0, 0.8)
    b += ell(600, 92, 82, 20, C['stoneDark'])
    b += ell(600, 94, 64, 12, C['orange'], 0)
    b += ell(600, 96, 40, 7, C['yellow'], 0)
    for d in ('M560 100 Q548 160 560 220', 'M640 102 Q652 170 646 250'):
        b += line(d, C['orange'], 10, 0.9) + line(d, C['yellow'], 4, 0.8)
    b += line('M450 250 Q470 230 500 240', INK, 2, 0.45) + line('M700 260 Q730 240 750 260', INK, 2, 0.45)
    # palms on the beach
    for x, lean in ((230, -1), (330, 1), (960, 1)):
        top = (x + 40 * lean, 450)
        b += line(f'M{x} 570 Q{x + 10 * lean} 510 {top[0]} {top[1]}', INK, 16) + line(
            f'M{x} 570 Q{x + 10 * lean} 510 {top[0]} {top[1]}', C['wood'], 10)
        for a in (-160, -120, -60, -20, 200):
            r = math.radians(a)
            ex, ey = top[0] + 80 * math.cos(r), top[1] + 45 * math.sin(r) + 30
            b += p(f'M{top[0]} {top[1]} Q{(top[0] + ex) / 2} {min(top[1], ey) - 30} {ex} {ey} '
                   f'Q{(top[0] + ex) / 2} {min(top[1], ey) - 8} {top[0]} {top[1]} Z', C['leaf'], 3)
    # the villain's ramp from the slope, left standing
    b += p('M820 440 L1010 400 L1016 414 L826 456 Z', C['woodLight'])
    svg('Island', w, h, b, comment='the volcano island, its crater still glowing, palms on the beach')


def small_balloon():
    w, h = 160, 230
    b = p('M80 10 C150 10 155 110 110 150 L96 170 L64 170 L50 150 C5 110 10 10 80 10 Z', C['red'])
    b += p('M80 10 C105 10 110 110 92 170 L68 170 C50 110 55 10 80 10 Z', C['yellow'], 3)
    b += line('M30 60 Q30 30 60 20', '#FFFFFF', 6, 0.45)
    b += line('M66 170 L62 196 M94 170 L98 196', INK, 2)
    b += circ(72, 190, 8, C['skin2'], 2) + circ(90, 190, 8, C['skin1'], 2)
    b += rect(56, 194, 48, 26, C['wood'], 3, 5) + line('M56 206 H104', C['woodDark'], 2, 0.6)
    svg('Balloon', w, h, b, comment='the balloon over the island, small: the camera closes in on it')


def smoke():
    b = circ(60, 66, 40, C['stoneShade'], 0) + circ(44, 50, 30, C['stone'], 0) + circ(74, 44, 26, C['stone'], 0)
    svg('Smoke', 120, 120, b, comment='one puff of the volcano smoke')


def rock():
    b = p('M10 30 L18 10 L36 6 L44 24 L34 42 L16 42 Z', C['stoneDark'], 3) + line('M20 16 L30 12', '#FFFFFF', 3, 0.4)
    svg('Rock', 50, 50, b, comment='a rock thrown from the crater')


# ------------------------------------------------------------------ second picture: the balloon in the sky
def high_sky():
    w, h = 1700, 1100  # centre at world (1.5, 0), the sky camera's
    defs = lingrad('outroHigh', C['skyTop'], C['skyHorizon'])
    b = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="url(#outroHigh)"/>\n'
    b += circ(1380, 250, 80, C['yellow'], 0, 0.95) + circ(1380, 250, 130, C['yellow'], 0, 0.25)
    # a sea of clouds below the flight
    b += f'  <rect x="0" y="900" width="{w}" height="200" fill="{C["cloud"]}"/>\n'
    for i, x in enumerate(range(-40, w + 120, 150)):
        b += circ(x, 905 + 25 * (i % 2), 95, C['cloudShade'], 0) + circ(x + 20, 895 + 25 * (i % 2), 85, C['cloud'], 0)
    for cx, cy, s in ((260, 220, 1.0), (820, 140, 0.8), (1500, 560, 1.2)):
        b += cloud(cx, cy, s)
    svg('HighSky', w, h, b, defs, 'the sky high above the clouds, sun at the upper right')


def flying_balloon():
    w, h = 360, 640   # centre at world (-0.9, 0); the hero's head at about (+0.4, -1.3) from it
    b = ''
    env = 'M180 20 C300 20 335 150 300 250 Q270 320 230 370 L130 370 Q90 320 60 250 C25 150 60 20 180 20 Z'
    b += p(env, C['red'], 4)
    b += p('M180 20 C240 20 250 200 220 370 L140 370 C110 200 120 20 180 20 Z', C['yellow'], 3)
    b += p('M180 20 C205 20 208 200 196 370 L164 370 C152 200 155 20 180 20 Z', C['red'], 3)
    b += line('M85 120 Q90 60 140 40', '#FFFFFF', 10, 0.45)
    b += rect(128, 366, 104, 22, C['woodDark'], 3, 6)
    # the burner's flame under the envelope
    b += p('M166 418 Q180 380 194 418 Q188 432 180 432 Q172 432 166 418 Z', C['orange'], 2) + p(
        'M173 420 Q180 400 187 420 Q180 428 173 420 Z', C['yellow'], 0)
    b += line('M136 386 L122 500 M224 386 L238 500 M160 388 L158 500 M200 388 L202 500', INK, 3)
    # the girl and the hero looking out of the basket, the basket in front of them
    b += nested('Girl', 92, 418, 0.36)
    b += nested('Hero', 160, 396, 0.3)
    b += p('M112 500 H248 L238 604 Q180 614 122 604 Z', C['wood'], 4)
    for x in range(132, 240, 22):
        b += line(f'M{x} 502 L{x + 2 * (x - 180) / 20} 606', C['woodDark'], 2, 0.55)
    b += line('M116 530 H244 M119 560 H241', C['woodDark'], 2, 0.55)
    b += rect(106, 494, 148, 16, C['woodLight'], 3, 6)
    svg('FlyingBalloon', w, h, b, comment='the balloon close up: the hero and the girl in the basket')


def small_cloud():
    svg('Cloud', 360, 220, cloud(180, 110, 1.5), comment='a cloud drifting past the balloon')


for f in (sky, water, island, small_balloon, smoke, rock, high_sky, flying_balloon, small_cloud):
    f()
