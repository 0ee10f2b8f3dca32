# The close-ups of the barrels, the crates, the store room below deck, the gold cabinet, the anchor winch
# and the wardrobe.
from common import *
from gen_deck import barrel


def deck_floor(top=560):
    """close-up of deck planks with the bulwark behind"""
    b = rect(0, 0, 1700, top, C['wood'], 0)
    for x in range(0, 1700, 130):
        b += line(f'M{x} 0 V{top}', C['woodDark'], 3, 0.6)
    b += rect(0, top - 30, 1700, 30, C['woodLight'], 3)
    b += rect(0, top, 1700, 1100 - top, C['woodLight'], 0)
    for i in range(-12, 14):
        b += line(f'M{850 + i * 70} {top} L{850 + i * 140} 1100', C['wood'], 3, 0.6)
    b += line(f'M0 {top} H1700', INK, 3, 0.6)
    return b


def hold_walls(floor=790):
    """below deck: plank walls, beams overhead, a plank floor"""
    b = rect(0, 0, 1700, floor, C['wood'], 0)
    for y in range(40, floor, 70):
        b += line(f'M0 {y} H1700', C['woodDark'], 3, 0.5)
    for x in (60, 700, 1340):
        b += rect(x, 0, 60, floor, C['woodDark'], 3)
    b += rect(0, 0, 1700, 50, C['woodDark'], 3)
    b += rect(0, floor, 1700, 1100 - floor, C['woodLight'], 0)
    for i in range(-12, 14):
        b += line(f'M{850 + i * 70} {floor} L{850 + i * 130} 1100', C['wood'], 3, 0.6)
    b += line(f'M0 {floor} H1700', INK, 3)
    # a warm light spill from a lantern
    b += f'  <circle cx="850" cy="150" r="420" fill="url(#holdLight)" opacity="0.35"/>\n'
    return b


HOLD_LIGHT = radgrad('holdLight', C['warmLight'], C['warm'], 0)


# ------------------------------------------------------------------ barrels
def barrels():
    b = deck_floor(520)
    b += barrel(500, 700, 1.6) + barrel(1210, 720, 1.6)
    # the keg in the middle, open at the top
    b += barrel(880, 760, 2.4, mouth=True)
    b += ell(880, 532, 150, 34, INK, 0, 0.9)
    svg('BarrelsView/Background', W, H, b, '', 'barrels on the deck, the big keg in the middle')
    svg('BarrelsView/KegLidRim', 340, 110, rim('M12 55 Q170 0 328 55 Q170 110 12 55 Z', 14), '', 'the warm edge of the lid while it can be slid')
    b = p('M12 55 Q170 0 328 55 Q170 110 12 55 Z', C['woodLight'], 5)
    for x in (80, 170, 260):
        b += line(f'M{x} {20 if x == 170 else 28} V{90 if x == 170 else 82}', C['wood'], 4)
    b += rect(150, 40, 40, 14, C['iron'], 3, 4)
    svg('BarrelsView/KegLid', 340, 110, b, '', 'the keg\'s wooden lid; it slides off to the right')
    b = ''
    for k, (x, y) in enumerate(((14, 14), (28, 24), (14, 34))):
        pass
    b = ell(30, 20, 18, 11, C['hairDark'], 3) + circ(48, 20, 7, C['hairDark'], 3)
    for dx in (-8, 2, 12):
        b += line(f'M{30 + dx} 10 l-4 -8 M{30 + dx} 30 l-4 8', INK, 3)
    b += line('M54 16 l8 -6 M54 24 l8 6', INK, 2)
    svg('BarrelsView/Bug', 64, 40, b, '', 'a little black beetle (faces right)')
    svg('BarrelsView/CannonBalls', 140, 110, ball_pile(70, 80, 18, 4), '', 'cannon balls by the barrels')


# ------------------------------------------------------------------ crates
def crates():
    b = deck_floor(500)
    b += rect(80, 380, 300, 300, C['woodLight'], 3, 4) + line('M90 390 L370 670', C['wood'], 10)
    b += rect(1360, 420, 280, 260, C['woodLight'], 3, 4) + line('M1370 430 L1630 670', C['wood'], 10)
    # the open crate: top face, front and side
    b += shadow(840, 960, 330, 30)
    b += p('M530 480 L1130 480 L1230 400 L630 400 Z', C['woodDark'], 4)
    b += p('M560 470 L1110 470 L1190 410 L640 410 Z', C['sand'], 0)
    for x in range(600, 1160, 60):
        b += line(f'M{x} 460 q10 -20 30 -30', C['sandShade'], 4)
    b += rect(530, 480, 600, 460, C['woodLight'], 5, 4)
    for y in (600, 720, 840):
        b += line(f'M530 {y} H1130', C['wood'], 3, 0.7)
    b += line('M550 500 L1110 920', C['wood'], 14) + rect(545, 495, 570, 430, 'none', 4)
    b += p('M1130 480 L1230 400 L1230 860 L1130 940 Z', C['wood'], 5)
    svg('CratesView/Background', W, H, b, '', 'a big open crate full of straw, on the deck')
    d = 'M12 100 L620 100 L720 16 L112 16 Z'
    b = rim(d, 14) + p(d, C['woodLight'], 5)
    for t in (0.25, 0.5, 0.75):
        b += line(f'M{12 + 608 * t + 0:.0f} 100 L{112 + 608 * t:.0f} 16', C['wood'], 4)
    svg('CratesView/BoxLid', 730, 116, b, '', 'the crate\'s loose lid; it slides off to the left')


# ------------------------------------------------------------------ the store room
def stores():
    b = hold_walls(790)
    # the wardrobe on the left
    b += shadow(500, 830, 170, 20)
    b += rect(340, 280, 300, 540, C['woodDark'], 5, 8)
    b += rect(356, 296, 132, 508, C['wood'], 4, 4) + rect(492, 296, 132, 508, C['wood'], 4, 4)
    b += p('M330 280 L650 280 L640 250 L340 250 Z', C['woodDark'], 4)
    # the lock panel on its doors (its diamonds, colours and arrows are pictures of their own)
    b += rect(375, 430, 230, 100, C['brassShade'], 4, 10)
    for k in range(5):
        b += circ(415 + k * 39, 480, 15, C['ironShade'], 3)
    # the low gold cabinet, glass front, in the middle
    b += shadow(850, 880, 150, 18)
    b += rect(720, 680, 260, 200, C['woodDark'], 5, 6)
    b += rect(736, 696, 228, 168, C['skyNight'], 3, 4)
    b += rect(736, 696, 228, 168, C['waterLight'], 0, 0, 0.18)
    for x in (770, 820, 930):
        b += p(f'M{x - 14} 860 L{x - 8} 830 L{x + 8} 830 L{x + 14} 860 Z', C['brass'], 3)
    b += line('M744 760 H956', C['woodLight'], 6)
    b += line('M742 702 L790 860', C['white'], 4, 0.3)
    # the anchor winch on the right: its frame; the drum, rope and anchor are pictures of their own
    b += rect(1240, 260, 30, 360, C['woodDark'], 4) + rect(1560, 260, 30, 360, C['woodDark'], 4)
    b += rect(1240, 330, 350, 24, C['wood'], 4, 4)
    b += circ(1299, 460, 62, C['wood'], 5) + circ(1299, 460, 20, C['iron'], 4)
    b += rect(1260, 440, 40, 40, C['wood'], 0)
    # the hawse hole in the floor the anchor comes up through
    b += ell(1299, 880, 120, 34, INK, 4)
    # the hook where the winch handle hangs
    b += line('M1000 380 V406 q0 14 14 14', INK, 6)
    svg('StoresView/Background', W, H, b, HOLD_LIGHT, 'the store room below deck: wardrobe, gold cabinet, anchor winch')
    # the floor in front of the hawse hole, over the anchor when it is down
    # its top left corner is the left end of the hole's rim; the curve is the rim's front half
    d = 'M0 0 Q120 68 240 0 L540 0 L540 260 L0 260 Z'
    b = p(d, C['woodLight'], 0) + line('M0 0 Q120 68 240 0', INK, 4)
    for i in range(0, 540, 70):
        b += line(f'M{i + 20} 50 L{i + 60} 260', C['wood'], 3, 0.6)
    svg('StoresView/FloorFront', 540, 260, b, '', 'the floor in front of the hawse hole, over the anchor while it is down')
    # the open wardrobe, and the cannon balls inside
    b = rect(10, 10, 300, 540, C['woodDark'], 5, 8) + rect(30, 30, 260, 500, C['woodDark'], 3, 4)
    b += line('M40 120 H280 M40 330 H280', C['wood'], 10)
    b += p('M10 10 L-60 40 L-60 520 L10 550 Z', C['wood'], 4) + p('M310 10 L380 40 L380 520 L310 550 Z', C['wood'], 4)
    b = f'  <g transform="translate(60 0)">\n{b}  </g>\n'
    svg('StoresView/OpenedDoors', 440, 560, b, '', 'the wardrobe standing open')
    svg('StoresView/CannonBalls', 140, 110, ball_pile(70, 80, 18, 4), '', 'cannon balls in the wardrobe')
    # the winch's drum, its handle, the rope, the anchor
    b = circ(60, 60, 54, C['woodLight'], 4)
    for k in range(4):
        a = math.radians(k * 45)
        b += line(f'M{60 - 50 * math.cos(a):.0f} {60 - 50 * math.sin(a):.0f} L{60 + 50 * math.cos(a):.0f} {60 + 50 * math.sin(a):.0f}', C['woodDark'], 6)
    b += circ(60, 60, 16, C['iron'], 4)
    svg('StoresView/Reel', 120, 120, b, '', 'the winch drum\'s face, which turns')
    svg('StoresView/Handle', 200, 200, crank(100, 100, 0.55), '', 'the winch handle on the drum')
    svg('StoresView/Rope', 24, 107, rect(4, 0, 16, 107, C['sand'], 3) + line('M6 20 L18 30 M6 50 L18 60 M6 80 L18 90', C['sandShade'], 2),
        '', 'the anchor rope (stretched along its length by the code; its top is the pivot)')
    svg('StoresView/Anchor', 150, 150, anchor(75, 75, 0.66), '', 'the anchor')
    # the lock in small: diamonds, colour bars, arrows
    svg('StoresView/MiniBlue', 140, 140, diamond(70, 70, 1.4, C['blue'], C['blueS'], 12), '', 'a blue diamond in the small lock')
    svg('StoresView/MiniGold', 140, 140, diamond(70, 70, 1.4, C['yellow'], C['yellowS'], 12), '', 'a gold diamond in the small lock')
    svg('StoresView/MiniBlueBar', 300, 60, rect(10, 10, 280, 40, C['blue'], 10, 20), '', 'the blue colour bar')
    svg('StoresView/MiniGoldBar', 300, 60, rect(10, 10, 280, 40, C['yellow'], 10, 20), '', 'the gold colour bar')
    svg('StoresView/MiniArrows', 600, 260, arrows(300, 130, 1.0, 10), '', 'the two arrows: blue to the right, gold to the left')
    svg('StoresView/Teapot', 120, 100, teapot(60, 55, 0.4), '', 'the teapot in the gold cabinet')
    rims = {'WardrobeRim': (320, 460, 'M20 20 L300 20 L300 440 L20 440 Z'),
            'GoldRim': (300, 240, 'M20 20 L280 20 L280 220 L20 220 Z'),
            'WinchRim': (190, 280, 'M20 20 L170 20 L170 260 L20 260 Z')}
    for name, (w, h, d) in rims.items():
        svg(f'StoresView/{name}', w, h, rim(d, 12), '', 'the warm edge of a way into a close-up')


def arrows(cx, cy, s, sw):
    d1 = f'M{cx - 260 * s} {cy - 70 * s} L{cx + 160 * s} {cy - 70 * s} L{cx + 160 * s} {cy - 110 * s} L{cx + 260 * s} {cy - 50 * s} L{cx + 160 * s} {cy + 10 * s} L{cx + 160 * s} {cy - 30 * s} L{cx - 260 * s} {cy - 30 * s} Z'
    d2 = f'M{cx + 260 * s} {cy + 50 * s} L{cx - 160 * s} {cy + 50 * s} L{cx - 160 * s} {cy + 10 * s} L{cx - 260 * s} {cy + 70 * s} L{cx - 160 * s} {cy + 130 * s} L{cx - 160 * s} {cy + 90 * s} L{cx + 260 * s} {cy + 90 * s} Z'
    return p(d1, C['blue'], sw) + p(d2, C['yellow'], sw)


def crank(cx, cy, s):
    """the winch handle: an iron arm from the hub to a wooden grip"""
    b = line(f'M{cx} {cy} L{cx} {cy - 150 * s}', INK, 34 * s) + line(f'M{cx} {cy} L{cx} {cy - 150 * s}', C['iron'], 24 * s)
    b += circ(cx, cy, 30 * s, C['iron'], 5) + circ(cx, cy, 10 * s, C['ironShade'], 0)
    b += rect(cx - 18 * s, cy - 196 * s, 36 * s, 70 * s, C['wood'], 5, 14 * s)
    return b


def anchor(cx, cy, s):
    """an iron anchor, its ring on top"""
    def t(x, y):
        return f'{cx + x * s:.1f} {cy + y * s:.1f}'
    b = f'  <circle cx="{cx}" cy="{cy - 78 * s:.1f}" r="{18 * s:.1f}" fill="none" stroke="{INK}" stroke-width="{16 * s:.1f}"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy - 78 * s:.1f}" r="{18 * s:.1f}" fill="none" stroke="{C["iron"]}" stroke-width="{9 * s:.1f}"/>\n'
    b += p(f'M{t(-12, -60)} L{t(12, -60)} L{t(12, 70)} L{t(-12, 70)} Z', C['iron'], 5)
    b += p(f'M{t(-50, -40)} L{t(50, -40)} L{t(50, -24)} L{t(-50, -24)} Z', C['iron'], 5)
    b += p(f'M{t(-90, 10)} Q{t(-80, 90)} {t(0, 96)} Q{t(80, 90)} {t(90, 10)} L{t(106, 30)} L{t(96, -6)} L{t(62, 6)} L{t(76, 14)} '
           f'Q{t(66, 66)} {t(0, 72)} Q{t(-66, 66)} {t(-76, 14)} L{t(-62, 6)} L{t(-96, -6)} L{t(-106, 30)} Z', C['iron'], 5)
    b += p(f'M{t(20, 60)} Q{t(66, 58)} {t(76, 14)} L{t(90, 10)} Q{t(80, 90)} {t(0, 96)} Z', C['ironShade'], 0)
    return b


def teapot_rim(cx, cy, s):
    def t(x, y):
        return f'{cx + x * s:.1f} {cy + y * s:.1f}'
    body = f'M{t(-90, 60)} Q{t(-120, -40)} {t(0, -60)} Q{t(120, -40)} {t(90, 60)} Z'
    spout = f'M{t(80, -10)} Q{t(160, -30)} {t(170, -90)}'
    handle = f'M{t(-90, -10)} Q{t(-170, -10)} {t(-90, 40)}'
    return rim(body, 16) + rim(spout, 30) + rim(handle, 30) + rim(f'M{t(-50, -62)} A{50 * s} {14 * s} 0 1 1 {t(50, -62)} A{50 * s} {14 * s} 0 1 1 {t(-50, -62)} Z', 14)


def teapot(cx, cy, s, with_rim=False):
    def t(x, y):
        return f'{cx + x * s:.1f} {cy + y * s:.1f}'
    body = f'M{t(-90, 60)} Q{t(-120, -40)} {t(0, -60)} Q{t(120, -40)} {t(90, 60)} Z'
    b = rim(body, 14) if with_rim else ''
    b += line(f'M{t(80, -10)} Q{t(160, -30)} {t(170, -90)}', INK, 22 * s) + line(f'M{t(80, -10)} Q{t(160, -30)} {t(170, -90)}', C['brass'], 14 * s)
    b += f'  <path d="M{t(-90, -10)} Q{t(-170, -10)} {t(-90, 40)}" fill="none" stroke="{INK}" stroke-width="{22 * s:.1f}"/>\n'
    b += f'  <path d="M{t(-90, -10)} Q{t(-170, -10)} {t(-90, 40)}" fill="none" stroke="{C["brass"]}" stroke-width="{14 * s:.1f}"/>\n'
    b += p(body, C['brass'], 5) + p(f'M{t(20, -56)} Q{t(120, -40)} {t(90, 60)} L{t(30, 60)} Z', C['brassShade'], 0, 0.7) + p(body, 'none', 5)
    b += ell(cx, cy - 62 * s, 50 * s, 14 * s, C['brass'], 5) + circ(cx, cy - 82 * s, 12 * s, C['brassShade'], 4)
    b += ell(cx - 40 * s, cy - 20 * s, 14 * s, 24 * s, C['white'], 0, 0.45)
    return b


# ------------------------------------------------------------------ the gold cabinet
def gold():
    b = rect(0, 0, 1700, 1100, C['woodDark'], 0)
    b += rect(180, 60, 1340, 980, C['wood'], 5, 10)
    b += rect(220, 100, 1260, 900, C['redS'], 4, 6)
    for y in (420, 760):
        b += rect(220, y, 1260, 34, C['woodLight'], 4, 4)
    # gold cups and coins on the shelves
    for x in (340, 560, 1160, 1360):
        b += p(f'M{x - 40} 300 Q{x} 420 {x + 40} 300 Z', C['brass'], 4) + rect(x - 8, 360, 16, 40, C['brass'], 3) + rect(x - 30, 396, 60, 14, C['brass'], 3, 4)
    for x in range(700, 1100, 60):
        b += ell(x, 410, 26, 10, C['yellow'], 3)
        b += ell(x + 30, 398, 26, 10, C['brass'], 3)
    for x in (1100, 1300, 1420):
        b += ell(x, 740, 36, 14, C['yellow'], 3) + ell(x, 728, 36, 14, C['brass'], 3) + ell(x, 716, 36, 14, C['yellow'], 3)
    svg('GoldView/Background', W, H, b, '', 'the gold cabinet: red velvet, shelves of gold cups and coins')
    svg('GoldView/Teapot', 360, 260, teapot(180, 150, 1.0), '', 'a big brass teapot; it slides aside')
    svg('GoldView/TeapotRim', 360, 260, teapot_rim(180, 150, 1.0), '', 'the warm edge of the teapot while it can be slid')
    b = p('M10 10 L160 60 L160 700 L10 760 Z', C['wood'], 5) + p('M30 40 L140 78 L140 300 L30 280 Z', C['woodLight'], 3) + p('M30 330 L140 340 L140 660 L30 720 Z', C['woodLight'], 3)
    svg('GoldView/OpenedDoors', 170, 770, b, '', 'the wardrobe\'s door, swung open, at the cabinet\'s side')


# ------------------------------------------------------------------ the anchor winch
def anchor_view():
    b, defs = sky_and_sea(420, 'bow')
    # the ship's bow seen from the side, down to the water: strakes, a gun port, the bulwark's rail
    hull = 'M0 40 L880 40 Q960 300 900 830 L0 830 Z'
    b += p(hull, C['wood'], 4)
    for y in range(120, 830, 90):
        b += line(f'M0 {y} L880 {y}', C['woodDark'], 3, 0.6)
    b += p('M0 700 L915 700 Q912 770 900 830 L0 830 Z', C['woodDark'], 0, 0.8)
    b += p('M0 20 L890 20 L895 50 L0 50 Z', C['woodLight'], 4)
    b += rect(300, 300, 130, 110, C['woodDark'], 4, 8) + rect(316, 316, 98, 78, INK, 0, 4, 0.85)
    b += circ(650, 520, 36, C['brass'], 4) + circ(650, 520, 24, C['skyNight'], 3)
    # the cathead: a stout beam out over the water; the drum hangs between two iron plates under it
    b += p('M820 250 L1430 250 L1450 270 L1450 310 L820 310 Z', C['wood'], 5)
    b += line('M830 270 H1440', C['woodDark'], 3, 0.6)
    b += p('M1440 250 L1470 250 L1470 320 L1440 320 Z', C['iron'], 4)
    for x in (980, 1124):
        b += rect(x, 306, 30, 170, C['iron'], 4, 6) + circ(x + 15, 330, 7, C['ironShade'], 0)
    b += circ(1067, 460, 92, C['wood'], 5) + circ(1067, 460, 80, C['woodDark'], 0, 0.5)
    svg('AnchorView/Background', W, H, b, defs, 'the winch at the bow, the anchor\'s rope running down to the sea')
    b = f'  <rect x="0" y="0" width="1700" height="360" fill="{C["water"]}" opacity="0.75"/>\n' + line('M0 2 H1700', C['foam'], 5, 0.9)
    for x in range(0, 1700, 140):
        b += line(f'M{x} 30 q30 -10 60 0', C['foam'], 3, 0.5)
    svg('AnchorView/WaterFront', 1700, 360, b, '', 'the sea surface over the anchor while it is down')
    b = circ(90, 90, 84, C['woodLight'], 5)
    for k in range(4):
        a = math.radians(k * 45)
        b += line(f'M{90 - 78 * math.cos(a):.0f} {90 - 78 * math.sin(a):.0f} L{90 + 78 * math.cos(a):.0f} {90 + 78 * math.sin(a):.0f}', C['woodDark'], 10)
    b += circ(90, 90, 26, C['iron'], 5)
    svg('AnchorView/Reel', 180, 180, b, '', 'the drum\'s face with its spokes, which turns with the handle')
    svg('AnchorView/Handle', 360, 360, rim('M180 180 L180 30', 50) + crank(180, 180, 1.0), '', 'the winch handle, turned about its hub')
    svg('AnchorView/Socket', 120, 120, rim('M60 14 A46 46 0 1 1 59 14 Z', 14) + circ(60, 60, 46, C['iron'], 5) + rect(46, 46, 28, 28, INK, 0, 4),
        '', 'the square socket the handle fits')
    svg('AnchorView/Rope', 30, 176, rect(5, 0, 20, 176, C['sand'], 4) + ''.join(line(f'M7 {y} L23 {y + 12}', C['sandShade'], 3) for y in range(10, 170, 30)),
        '', 'the anchor rope (stretched along its length by the code; its top is the pivot)')
    svg('AnchorView/Anchor', 220, 220, anchor(110, 110, 0.9), '', 'the anchor')


# ------------------------------------------------------------------ the wardrobe
def wardrobe():
    b = hold_walls(900)
    b += rect(250, 60, 1200, 960, C['woodDark'], 5, 10)
    b += rect(290, 100, 1120, 880, C['woodDark'], 4, 6)
    b += rect(290, 100, 1120, 120, INK, 0, 0, 0.25)
    b += line('M300 200 H1400', C['iron'], 10)
    # coats on the rail, shelves
    for x, c in ((420, C['blue']), (560, C['red']), (1240, C['green'])):
        b += line(f'M{x} 200 V228', INK, 4) + p(f'M{x - 70} 300 L{x - 20} 230 L{x + 20} 230 L{x + 70} 300 L{x + 60} 620 L{x - 60} 620 Z', c, 4)
    b += rect(700, 620, 460, 30, C['wood'], 4, 4)
    b += rect(300, 760, 1100, 30, C['wood'], 4, 4)
    svg('WardrobeView/Background', W, H, b, '', 'inside the wardrobe: coats on a rail, a shelf')
    b = p('M250 60 L60 140 L60 960 L250 1020 Z', C['wood'], 5) + p('M1450 60 L1640 140 L1640 960 L1450 1020 Z', C['wood'], 5)
    b += p('M90 200 L220 150 L220 500 L90 520 Z', C['woodLight'], 3) + p('M1610 200 L1480 150 L1480 500 L1610 520 Z', C['woodLight'], 3)
    svg('WardrobeView/Doors', W, H, b, '', 'the wardrobe\'s doors swung wide open')
    b = rect(250, 60, 600, 960, C['wood'], 5, 8) + rect(850, 60, 600, 960, C['wood'], 5, 8)
    b += rect(300, 120, 500, 380, C['woodLight'], 3, 6) + rect(900, 120, 500, 380, C['woodLight'], 3, 6)
    b += rect(300, 560, 500, 400, C['woodLight'], 3, 6) + rect(900, 560, 500, 400, C['woodLight'], 3, 6)
    svg('WardrobeView/ClosedDoors', W, H, b, '', 'the wardrobe\'s doors shut')
    b = rect(20, 20, 560, 180, C['brassShade'], 5, 16)
    for k, col in enumerate((C['yellow'], C['yellow'], None, C['blue'], C['blue'])):
        b += circ(80 + k * 110, 110, 38, C['ironShade'], 4)
        if col:
            b += diamond(80 + k * 110, 110, 0.8, col, C['yellowS'] if col == C['yellow'] else C['blueS'], 4)
    svg('WardrobeView/SolvedLock', 600, 220, b, '', 'the diamond lock, solved: gold on the left, blue on the right')


if __name__ == '__main__':
    barrels(); crates(); stores(); gold(); anchor_view(); wardrobe()
