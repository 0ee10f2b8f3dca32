# The deck (the level's main view) and the captain's quarterdeck: the sea behind, the ship in front, and
# the things the story changes drawn as pictures of their own.
from common import *
from chars import captain

# ------------------------------------------------------------------ the deck
def deck_background():
    b, defs = sky_and_sea(450, 'deck')
    svg('DeckView/Background', W, H, b, defs, 'the open sea under a day sky, seen over the bulwark')


def deck_ship():
    """everything of the ship in front of the sea: bulwark, planks, mast, quarterdeck, helm, barrels, crates, hatch"""
    b = ''
    # bulwark along the far side
    b += p('M0 515 L1700 515 L1700 575 L0 575 Z', C['wood'], 3)
    b += rect(0, 505, 1700, 16, C['woodLight'], 3, 4)
    for x in range(40, 1700, 120):
        b += rect(x, 521, 14, 54, C['woodDark'], 2)
    # deck planks converging into the distance
    b += p('M0 575 L1700 575 L1700 1100 L0 1100 Z', C['woodLight'], 0)
    for i in range(-14, 16):
        x0 = 880 + i * 70
        b += line(f'M{880 + i * 40} 575 L{x0 + i * 60} 1100', C['wood'], 3, 0.6)
    for y in (640, 730, 850, 1000):
        b += line(f'M0 {y} H1700', C['wood'], 2, 0.35)
    b += line('M0 575 H1700', INK, 3, 0.6)
    # the raised quarterdeck on the left, with stairs down to the main deck
    b += p('M0 600 L640 600 L640 660 L0 660 Z', C['wood'], 3)
    b += p('M0 430 L600 430 L600 600 L0 600 Z', C['woodLight'], 0, 0)
    b += rect(0, 455, 640, 14, C['woodLight'], 3, 4)
    for x in range(30, 640, 70):
        b += rect(x, 469, 12, 131, C['woodDark'], 2)
    b += line('M0 600 H640', INK, 3)
    for k in range(4):
        b += rect(640 + k * 8, 660 + k * 34, 120 - k * 8, 34, C['wood'], 3, 2)
    # the deck cannon through its gun port on the left
    b += rect(20, 520, 120, 60, C['woodDark'], 3, 6)
    b += cannon(110, 630, 0.7, -1)
    # the mast (sails are pictures of their own) with a rope coil at its foot
    b += p('M860 0 L900 0 L908 640 L852 640 Z', C['wood'], 4)
    b += p('M884 0 L900 0 L908 640 L884 640 Z', C['woodDark'], 0, 0.5)
    b += p('M860 0 L900 0 L908 640 L852 640 Z', 'none', 4)
    for y in (160, 330):
        b += rect(848, y, 64, 22, C['iron'], 3, 4)
    b += ell(880, 650, 80, 22, C['woodDark'], 3)
    # the coil of rope at the mast foot, where a diamond lies
    b += ell(945, 700, 70, 24, C['sandShade'], 4) + ell(945, 694, 54, 17, C['sand'], 3) + ell(945, 690, 32, 10, C['sandShade'], 3)
    # crates on the left
    for cx, cy, w, h in ((330, 820, 210, 170), (520, 840, 170, 140), (400, 700, 160, 120)):
        b += shadow(cx + 14, cy + h / 2, w * 0.6, 16)
        b += rect(cx - w / 2, cy - h / 2, w, h, C['woodLight'], 4, 4)
        b += rect(cx - w / 2 + 10, cy - h / 2 + 10, w - 20, h - 20, 'none', 3)
        b += line(f'M{cx - w / 2 + 10} {cy - h / 2 + 10} L{cx + w / 2 - 10} {cy + h / 2 - 10}', C['wood'], 8)
        b += p(f'M{cx + w / 2 - 30} {cy - h / 2} h30 v{h} h-30 Z', C['wood'], 0, 0.5)
    # barrels and the keg with its lid (the lid is its own picture)
    for cx, cy, s in ((640, 760, 0.8), (860, 780, 0.85)):
        b += barrel(cx, cy, s)
    b += barrel(775, 800, 1.0, mouth=True)
    # the hatch down to the store room
    b += p('M930 790 L1150 790 L1175 860 L905 860 Z', C['wood'], 4)
    b += p('M950 800 L1130 800 L1148 850 L932 850 Z', INK, 0, 0.85)
    b += line('M990 806 L980 850 M1090 806 L1100 850', C['woodLight'], 8)
    b += line('M985 820 H1095 M982 838 H1098', C['woodLight'], 6)
    # the helm: the wheel on its post, the binnacle in front
    b += rect(1200, 600, 40, 140, C['wood'], 4, 4)
    b += wheel(1220, 590, 0.55)
    b += p('M1060 760 L1140 760 L1130 670 L1070 670 Z', C['wood'], 4)
    b += ell(1100, 668, 44, 14, C['brass'], 4)
    # the gallows the three helm lamps hang from
    b += rect(1120, 330, 16, 300, C['woodDark'], 3)
    b += rect(1120, 330, 380, 16, C['woodDark'], 3)
    for lx in (1140, 1220, 1300):
        b += line(f'M{lx + 0} 346 V{355 if lx != 1220 else 340}', INK, 3)
    # the captain on his quarterdeck
    b += captain(520, 488, 0.55)
    svg('DeckView/Deck', W, H, b, '', 'the ship from the main deck; transparent above the bulwark and the mast')


def barrel(cx, cy, s, mouth=False):
    w, h = 150 * s, 190 * s
    b = shadow(cx + 12, cy + h / 2, w * 0.7, 14 * s)
    b += p(f'M{cx - w / 2} {cy - h / 2} Q{cx - w / 2 - 18 * s} {cy} {cx - w / 2} {cy + h / 2} L{cx + w / 2} {cy + h / 2} '
           f'Q{cx + w / 2 + 18 * s} {cy} {cx + w / 2} {cy - h / 2} Z', C['wood'], 4)
    b += p(f'M{cx + w / 4} {cy - h / 2} L{cx + w / 2} {cy - h / 2} Q{cx + w / 2 + 18 * s} {cy} {cx + w / 2} {cy + h / 2} L{cx + w / 4} {cy + h / 2} Z',
           C['woodDark'], 0, 0.5)
    for y in (cy - h * 0.3, cy + h * 0.3):
        b += line(f'M{cx - w / 2 - 6 * s} {y} Q{cx} {y + 10 * s} {cx + w / 2 + 6 * s} {y}', C['iron'], 9 * s)
    b += ell(cx, cy - h / 2, w / 2, 20 * s, C['woodLight'], 4)
    if mouth:
        b += ell(cx, cy - h / 2, w / 2 - 12 * s, 13 * s, INK, 0, 0.8)
    return b


def wheel(cx, cy, s, sw=4):
    """a ship's wheel: rim, hub and eight spokes with handles"""
    b = ''
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x1, y1 = cx + math.cos(a) * 190 * s, cy + math.sin(a) * 190 * s
        b += line(f'M{cx} {cy} L{x1:.1f} {y1:.1f}', INK, 22 * s) + line(f'M{cx} {cy} L{x1:.1f} {y1:.1f}', C['wood'], 14 * s)
        b += circ(x1, y1, 14 * s, C['woodLight'], sw)
    b += circ(cx, cy, 140 * s, 'none', 0) + f'  <circle cx="{cx}" cy="{cy}" r="{140 * s:.1f}" fill="none" stroke="{INK}" stroke-width="{34 * s:.1f}"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy}" r="{140 * s:.1f}" fill="none" stroke="{C["wood"]}" stroke-width="{24 * s:.1f}"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy}" r="{133 * s:.1f}" fill="none" stroke="{C["woodLight"]}" stroke-width="{6 * s:.1f}" opacity="0.6"/>\n'
    b += circ(cx, cy, 40 * s, C['brass'], sw) + circ(cx, cy, 16 * s, C['brassShade'], 3)
    return b


def deck_objects():
    # the furled sails on their two yards
    b = ''
    for y, w in ((50, 820), (200, 960)):
        b += rect(500 - w / 2, y - 10, w, 20, C['woodDark'], 4, 8)
        b += p(f'M{500 - w / 2 + 30} {y + 8} Q{500} {y + 50} {500 + w / 2 - 30} {y + 8} Z', C['paint'], 4)
        for k in range(1, 6):
            x = 500 - w / 2 + w * k / 6
            b += line(f'M{x} {y + 4} V{y + 34}', C['stoneShade'], 6)
    svg('DeckView/SailsClosed', 1000, 260, b, '', 'the sails furled on their yards, tied by the captain\'s rope')
    # the sails set: two big billowing sheets
    b = ''
    b += rect(90, 40, 820, 20, C['woodDark'], 4, 8)
    b += p('M110 60 L890 60 Q930 170 860 290 L140 290 Q70 170 110 60 Z', C['paint'], 4)
    b += p('M520 60 L890 60 Q930 170 860 290 L520 290 Z', C['sandShade'], 0, 0.5)
    b += rect(20, 290, 960, 20, C['woodDark'], 4, 8)
    b += p('M60 310 L940 310 Q980 440 900 560 L180 560 Q60 440 60 310 Z', C['paint'], 4)
    b += p('M520 310 L940 310 Q980 440 900 560 L520 560 Z', C['sandShade'], 0, 0.5)
    b += p('M110 60 L890 60 Q930 170 860 290 L140 290 Q70 170 110 60 Z', 'none', 4)
    b += p('M60 310 L940 310 Q980 440 900 560 L180 560 Q60 440 60 310 Z', 'none', 4)
    b += circ(500, 430, 70, C['red'], 4) + p(star(500, 430, 50, 20), C['white'], 3)
    svg('DeckView/SailsOpen', 1000, 600, b, '', 'the sails set and full of wind')
    # the rope that ties the sails, from the lower yard to a cleat on the quarterdeck rail
    b = line('M270 10 Q160 120 40 240', INK, 14) + line('M270 10 Q160 120 40 240', C['sand'], 8)
    b += rect(18, 236, 54, 16, C['woodDark'], 4, 6) + circ(44, 238, 10, C['sand'], 4)
    svg('DeckView/Rope', 280, 260, b, '', 'the rope holding the sails, seen from the deck')
    # the keg's lid
    b = rim('M8 30 Q75 0 142 30 Q75 60 8 30 Z', 12) + p('M8 30 Q75 0 142 30 Q75 60 8 30 Z', C['woodLight'], 5)
    b += line('M40 20 V42 M75 14 V46 M110 20 V42', C['wood'], 3) + rect(62, 22, 26, 10, C['iron'], 3, 3)
    svg('DeckView/KegLid', 150, 60, b, '', 'the lid of the keg')
    # compasses: on the binnacle, on the captain's belt
    svg('DeckView/Compass', 70, 50, ell(35, 25, 30, 14, C['brass'], 4) + ell(35, 23, 22, 9, C['white'], 3) + line('M24 27 L46 19', C['red'], 4),
        '', 'the compass set in the binnacle')
    svg('DeckView/CompassCaptain', 40, 40, circ(20, 20, 15, C['brass'], 3) + circ(20, 20, 9, C['white'], 2) + line('M15 24 L25 16', C['red'], 3),
        '', 'the compass hanging at the captain\'s belt')
    svg('DeckView/CannonBalls', 140, 110, ball_pile(70, 80, 18, 4), '', 'a pile of cannon balls')
    for i in range(3):
        svg(f'DeckView/TopClosed{i}', 90, 120, lantern(45, 68, False, 0.9), '', 'a helm lamp, dark')
        svg(f'DeckView/TopOpen{i}', 150, 150, lantern(75, 83, True, 0.9), LAMP_GLOW, 'a helm lamp, lit')
    # a plank drifting on the sea, and a shark's fin
    b = p('M10 24 L150 16 L160 28 L20 38 Z', C['wood'], 3) + line('M40 28 L140 22', C['woodDark'], 2, 0.6)
    b += line('M0 40 q20 -8 40 0 q20 8 40 0 q20 -8 40 0 q20 8 40 0', C['foam'], 3, 0.8)
    svg('DeckView/Board', 170, 50, b, '', 'a loose plank floating on the sea')
    b = p('M10 50 Q40 40 56 4 Q64 30 80 50 Z', C['ironShade'], 2) + p('M56 4 Q64 30 80 50 L62 50 Z', C['iron'], 0, 0.6)
    b += line('M0 52 q22 -8 44 0 q22 8 44 0', C['foam'], 3, 0.8)
    svg('DeckView/Shark', 90, 60, b, '', 'a shark\'s fin cutting the water')
    # the warm rims of the ways into the close-ups
    rims = {'CaptainRim': (200, 260, 'M30 250 Q20 120 100 20 Q180 120 170 250 Z'),
            'CratesRim': (400, 290, 'M10 275 L10 105 L105 105 L105 10 L265 10 L265 140 L390 140 L390 280 Z'),
            'BarrelsRim': (380, 240, 'M50 230 Q10 230 10 190 L10 50 Q10 10 50 10 L330 10 Q370 10 370 50 L370 190 Q370 230 330 230 Z'),
            'StoresRim': (300, 110, 'M30 20 L270 20 L290 90 L10 90 Z'),
            'HelmRim': (240, 250, 'M120 15 A105 105 0 1 1 119 15 Z')}
    for name, (w, h, d) in rims.items():
        svg(f'DeckView/{name}', w, h, rim(d, 12), '', 'the warm edge of a way into a close-up')


# ------------------------------------------------------------------ the captain's close-up
def captain_background():
    b, defs = sky_and_sea(520, 'quarter')
    svg('CaptainView/Background', W, H, b, defs, 'the sea and the sky beyond the quarterdeck')


def captain_ship():
    b = ''
    b += p('M0 560 L1700 560 L1700 660 L0 660 Z', C['wood'], 3)
    b += rect(0, 548, 1700, 18, C['woodLight'], 3, 4)
    for x in range(40, 1700, 110):
        b += rect(x, 566, 16, 94, C['woodDark'], 2)
    b += p('M0 660 L1700 660 L1700 1100 L0 1100 Z', C['woodLight'], 0)
    for i in range(-12, 14):
        b += line(f'M{850 + i * 60} 660 L{850 + i * 110} 1100', C['wood'], 3, 0.6)
    b += line('M0 660 H1700', INK, 3, 0.6)
    # the mast on the right, with its yard and the rope's cleat at the rail
    b += p('M1230 0 L1282 0 L1290 700 L1222 700 Z', C['wood'], 4)
    b += p('M1258 0 L1282 0 L1290 700 L1258 700 Z', C['woodDark'], 0, 0.5)
    b += rect(1214, 420, 84, 24, C['iron'], 3, 4)
    b += rect(890, 580, 90, 24, C['woodDark'], 4, 8)
    # the barrel the captain plays on
    b += barrel(810, 800, 1.3)
    b += ell(810, 676, 110, 30, C['woodLight'], 4)
    # the bucket by the cannons, where a diamond glints
    bucket = p('M920 830 L1010 830 L996 920 L934 920 Z', C['wood'], 4) + ell(965, 830, 45, 12, C['woodDark'], 4)
    bucket += line('M920 830 Q965 760 1010 830', INK, 4)
    b += g(bucket, 'translate(-575 0)')
    svg('CaptainView/Deck', W, H, b, '', 'the quarterdeck: bulwark, planks, the mast, the captain\'s barrel table')


def captain_objects():
    for mood in (0, 1):
        svg(f'CaptainView/Captain{mood}', 300, 440, captain(150, 220, 1.0, mood), '',
            'the captain, ' + ('stern' if mood == 0 else 'beaten at his own game and smiling'))
    # the furled and the set sails at the mast top, seen from the quarterdeck
    b = rect(0, 60, 560, 22, C['woodDark'], 4, 8) + p('M20 80 Q280 140 540 80 Z', C['paint'], 4)
    for k in range(1, 6):
        b += line(f'M{k * 93} 80 V110', C['stoneShade'], 6)
    svg('CaptainView/Sails', 560, 150, b, '', 'the main sail furled on its yard')
    b = rect(40, 10, 400, 18, C['woodDark'], 4, 8) + p('M60 26 Q240 60 420 26 Z', C['paint'], 4)
    svg('CaptainView/TopClosed', 480, 70, b, '', 'the top sail furled')
    b = rect(0, 10, 560, 22, C['woodDark'], 4, 8) + p('M20 30 L540 30 Q580 180 520 330 L60 330 Q-10 180 20 30 Z', C['paint'], 4)
    b += p('M280 30 L540 30 Q580 180 520 330 L280 330 Z', C['sandShade'], 0, 0.5) + p('M20 30 L540 30 Q580 180 520 330 L60 330 Q-10 180 20 30 Z', 'none', 4)
    svg('CaptainView/SailsOpen', 560, 340, b, '', 'the main sail set')
    b = rect(40, 10, 400, 18, C['woodDark'], 4, 8) + p('M60 26 L420 26 Q450 100 410 170 L90 170 Q40 100 60 26 Z', C['paint'], 4)
    svg('CaptainView/TopOpen', 480, 180, b, '', 'the top sail set')
    # the captain's rope, from the yard down to the cleat at the rail
    b = rim('M330 10 Q200 200 60 500', 26) + line('M330 10 Q200 200 60 500', INK, 18) + line('M330 10 Q200 200 60 500', C['sand'], 11)
    for t in (0.3, 0.5, 0.7, 0.9):
        x = (1 - t) ** 2 * 330 + 2 * (1 - t) * t * 200 + t * t * 60
        y = (1 - t) ** 2 * 10 + 2 * (1 - t) * t * 200 + t * t * 500
        b += line(f'M{x - 6:.0f} {y - 8:.0f} L{x + 6:.0f} {y + 4:.0f}', C['sandShade'], 3)
    svg('CaptainView/Rope', 360, 520, b, '', 'the rope that keeps the sails furled, tied off at the rail')
    # the knife as it saws
    b = p('M10 46 L80 30 L140 36 L80 54 Z', C['steel'], 5) + p('M80 46 L140 36 L80 54 Z', C['steelShade'], 0)
    b += rect(140, 28, 60, 22, C['wood'], 5, 6)
    svg('CaptainView/Knife', 210, 80, b, '', 'the knife, cutting the rope')
    # the cannons (one picture: both, on the right rail) and the balls loaded beside them
    b = cannon(110, 110, 0.65, 1) + cannon(330, 110, 0.65, 1)
    svg('CaptainView/Cannons', 500, 180, b, '', 'the captain\'s two cannons')
    svg('CaptainView/CannonsRim', 500, 180, rim('M30 170 L30 70 L470 70 L470 170 Z', 12), '', 'the warm edge of the cannons while they wait for balls')
    svg('CaptainView/LoadedBalls', 140, 110, ball_pile(70, 80, 18, 4), '', 'cannon balls stacked by the cannons')
    # the game board on the barrel, and the compass beside it
    svg('CaptainView/ShipsGameRim', 260, 110, rim('M10 20 L230 10 L250 90 L20 100 Z', 12), '', 'the warm edge of the game board while it can be played')
    b = p('M10 20 L230 10 L250 90 L20 100 Z', C['paint'], 5)
    for i in range(1, 5):
        b += line(f'M{10 + i * 24} {20 - i * 0.5} L{20 + i * 23} {100 - i * 0.5}', C['water'], 3)
        b += line(f'M{130 + i * 24} {15 - i * 0.5} L{135 + i * 23} {95 - i * 0.5}', C['water'], 3)
        b += line(f'M{12 + i * 1} {20 + i * 16} L{115} {18 + i * 16} M{135} {14 + i * 16} L{240 + i * 1} {12 + i * 16}', C['water'], 3)
    b += line('M125 16 L128 96', INK, 4)
    svg('CaptainView/ShipsGame', 260, 110, b, '', 'the ships game laid out on the barrel')
    b = rim('M40 8 A32 32 0 1 1 39 8 Z', 10) + circ(40, 40, 32, C['brass'], 5) + circ(40, 40, 22, C['white'], 3)
    b += p('M40 22 L46 40 L40 58 L34 40 Z', C['red'], 2) + circ(40, 40, 4, INK, 0)
    svg('CaptainView/Compass', 80, 80, b, '', 'the captain\'s brass compass')
    b = p('M10 24 L150 16 L160 28 L20 38 Z', C['wood'], 3) + line('M0 40 q20 -8 40 0 q20 8 40 0 q20 -8 40 0 q20 8 40 0', C['foam'], 3, 0.8)
    svg('CaptainView/Board', 170, 50, b, '', 'a plank floating on the sea')


if __name__ == '__main__':
    deck_background(); deck_ship(); deck_objects()
    captain_background(); captain_ship(); captain_objects()
