# The three puzzles (the diamond lock, the ships game, the helm), the items and the map piece.
from common import *
from gen_deck import wheel, captain
from gen_below import anchor

# The lock's slots, in the lock's own space (DiamondLockView: the middle one is at 1.53); the lock object
# sits at LOCK in the view.
SLOT_X = [-1.07, 0.23, 1.53, 2.83, 4.13]
LOCK = (-2.0, 0.3)


def diamond_lock():
    b = rect(0, 0, 1700, 1100, C['woodDark'], 0)
    for x in range(0, 1700, 140):
        b += rect(x + 6, 0, 128, 1100, C['wood'], 3, 6)
    # the brass plate with its five sockets
    x0, y0 = px(LOCK[0] + SLOT_X[0] - 0.9, LOCK[1] + 1.9)
    x1, y1 = px(LOCK[0] + SLOT_X[4] + 0.9, LOCK[1] - 1.9)
    b += shadow((x0 + x1) / 2 + 14, y1 + 6, (x1 - x0) / 2, 22)
    b += rect(x0, y0, x1 - x0, y1 - y0, C['brass'], 5, 30)
    b += rect(x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 40, C['brassShade'], 3, 20)
    for k, sx in enumerate(SLOT_X):
        cx, cy = px(LOCK[0] + sx, LOCK[1])
        ring = C['blue'] if k < 2 else (C['yellow'] if k > 2 else C['brassShade'])
        b += circ(cx, cy, 64, ring, 5) + circ(cx, cy, 50, C['ironShade'], 4) + circ(cx, cy, 40, INK, 0, 0.6)
    # the reset button's round housing
    cx, cy = px(-4.3, -2.4)
    b += circ(cx, cy, 80, C['woodDark'], 4)
    svg('DiamondLockView/Background', W, H, b, '', 'the wardrobe doors close up: a brass plate with five sockets in a row')
    svg('DiamondLockView/Blue', 120, 120, diamond(60, 62, 1.2, C['blue'], C['blueS'], 5, True), '', 'a blue diamond (moves right)')
    svg('DiamondLockView/Gold', 120, 120, diamond(60, 62, 1.2, C['yellow'], C['yellowS'], 5, True), '', 'a gold diamond (moves left)')
    b = f'  <circle cx="65" cy="65" r="58" fill="none" stroke="{WARM}" stroke-width="10" opacity="0.8"/>\n' + circ(65, 65, 20, C['warmLight'], 0, 0.8)
    svg('DiamondLockView/EmptySlot', 130, 130, b, '', 'the empty middle socket, glowing')
    svg('DiamondLockView/BlueBar', 300, 60, rect(10, 10, 280, 40, C['blue'], 5, 20) + rect(24, 16, 120, 10, C['white'], 0, 5, 0.4), '',
        'the blue colour bar: where the blue diamonds are to go')
    svg('DiamondLockView/GoldBar', 300, 60, rect(10, 10, 280, 40, C['yellow'], 5, 20) + rect(24, 16, 120, 10, C['white'], 0, 5, 0.4), '',
        'the gold colour bar')
    d = 'M10 40 L400 40 L400 10 L470 60 L400 110 L400 80 L10 80 Z'
    svg('DiamondLockView/BlueArrow', 480, 120, p(d, C['blue'], 5), '', 'blue goes right')
    svg('DiamondLockView/YellowArrow', 480, 120, g(p(d, C['yellow'], 5), 'translate(480 0) scale(-1 1)'), '', 'gold goes left')
    b = rim('M80 10 A70 70 0 1 1 79 10 Z', 14) + circ(80, 80, 70, C['red'], 5) + p('M80 10 A70 70 0 0 1 150 80 L130 80 Z', C['redS'], 0, 0.4)
    b += f'  <path d="M110 60 A36 36 0 1 0 114 96" fill="none" stroke="{C["white"]}" stroke-width="12" stroke-linecap="round"/>\n'
    b += p('M96 44 L126 46 L116 74 Z', C['white'], 0)
    svg('DiamondLockView/ResetButton', 160, 160, b, '', 'the red reset button with its turning arrow')


# The ships game's board, as ShipsGameView lays it out: the Board object at BOARD, scaled BOARD_SCALE.
BOARD = (-1.75, -0.45)
BOARD_SCALE = 0.85


def square_centre(i, j):
    bx = -3.03 + 1.016 * i + (0.6 if i >= 5 else -0.6)
    by = 3.186 - 1.016 * j
    return BOARD[0] + BOARD_SCALE * bx, BOARD[1] + BOARD_SCALE * by


def ships_game():
    b = rect(0, 0, 1700, 1100, C['woodDark'], 0)
    for y in range(0, 1100, 110):
        b += rect(0, y + 4, 1700, 102, C['wood'], 3, 4)
    # the two sea charts with their grids
    half = 1.016 * BOARD_SCALE * 50
    for first in (0, 5):
        ax, ay = px(*square_centre(first, 0))
        bx, by = px(*square_centre(first + 4, 4))
        b += shadow((ax + bx) / 2 + 16, by + half + 14, (bx - ax) / 2 + half + 20, 20)
        b += rect(ax - half - 30, ay - half - 30, bx - ax + 2 * half + 60, by - ay + 2 * half + 60, C['paint'], 5, 16)
        for i in range(first, first + 5):
            for j in range(5):
                cx, cy = px(*square_centre(i, j))
                b += rect(cx - half + 3, cy - half + 3, 2 * half - 6, 2 * half - 6, C['water'], 3, 6)
                b += line(f'M{cx - half + 14} {cy + 8} q12 -8 24 0', C['foam'], 3, 0.6)
        # whose board: a blue flag for the player, the captain's red one
        fx, fy = ax - half - 30, ay - half - 30
        b += line(f'M{fx + 20} {fy + 40} V{fy - 40}', INK, 5)
        b += p(f'M{fx + 20} {fy - 40} L{fx + 90} {fy - 24} L{fx + 20} {fy - 6} Z', C['blue'] if first == 0 else C['red'], 4)
    svg('ShipsGameView/Background', W, H, b, '', 'two sea charts of 5 x 5 squares on the captain\'s table: yours (blue flag) and his (red flag)')
    s = 100  # a square in the board's own units
    svg('ShipsGameView/ShipMask', s + 4, s + 4, rect(2, 2, s, s, C['water'], 3, 6) + line('M20 56 q14 -10 28 0 q14 10 28 0', C['foam'], 3, 0.6),
        '', 'sea over the captain\'s squares, hiding his ships')
    svg('ShipsGameView/Target', s, s, rect(6, 6, s - 12, s - 12, 'none', 0) + f'  <rect x="6" y="6" width="{s - 12}" height="{s - 12}" rx="10" fill="{WARM}" fill-opacity="0.25" stroke="{WARM}" stroke-width="8"/>\n',
        '', 'a square that can be fired at, glowing')
    svg('ShipsGameView/Miss', s, s, circ(50, 50, 22, C['foam'], 4) + circ(50, 50, 10, C['waterLight'], 0), '', 'a splash: missed')
    svg('ShipsGameView/Cross', s, s, line('M20 20 L80 80 M80 20 L20 80', INK, 22) + line('M20 20 L80 80 M80 20 L20 80', C['red'], 14), '', 'a hit')
    b = p('M14 50 Q14 24 50 22 Q86 24 86 50 Q80 78 50 80 Q20 78 14 50 Z', C['wood'], 4) + rect(44, 10, 8, 44, C['woodDark'], 3) + p('M52 14 L76 30 L52 40 Z', C['paint'], 3)
    svg('ShipsGameView/Ship1', s, s, b, '', 'a little boat: one square')
    b = p('M10 50 Q14 22 60 22 L160 22 Q196 30 196 50 Q190 78 160 80 L60 80 Q14 78 10 50 Z', C['wood'], 4)
    b += rect(66, 6, 8, 50, C['woodDark'], 3) + rect(134, 6, 8, 50, C['woodDark'], 3) + p('M74 10 L104 28 L74 42 Z', C['paint'], 3) + p('M142 10 L172 28 L142 42 Z', C['paint'], 3)
    svg('ShipsGameView/Ship2', 2 * s + 6, s, b, '', 'a two-masted ship: two squares (drawn along x, its first square on the left)')
    svg('ShipsGameView/Cannon', 200, 220, cannon(100, 170, 0.9, 1, up=True), '', 'a cannon pointing up at the boards')
    svg('ShipsGameView/Ball', 40, 40, cannon_ball(20, 20, 15, 3), '', 'the cannon ball in flight')
    b = rim('M80 10 A70 70 0 1 1 79 10 Z', 14) + circ(80, 80, 70, C['red'], 5)
    b += f'  <path d="M110 60 A36 36 0 1 0 114 96" fill="none" stroke="{C["white"]}" stroke-width="12" stroke-linecap="round"/>\n'
    b += p('M96 44 L126 46 L116 74 Z', C['white'], 0)
    svg('ShipsGameView/ResetButton', 160, 160, b, '', 'new game: the red button with its turning arrow')
    svg('ShipsGameView/Captain', 300, 440, captain(150, 220, 1.0, 0), '', 'the captain watching his board')


# The ship's route on the chart: cubic pieces, each sharing its end with the next (HelmView), in the
# chart's own space; the chart lies at CHART in the view.
ROUTE = [(-1.05, -0.8), (-0.6, -0.95), (-0.3, -0.3), (0.0, -0.2), (0.4, -0.1), (0.5, -0.7), (0.8, -0.55),
         (1.1, -0.4), (0.7, 0.2), (1.0, 0.35)]
CHART = (3.25, -1.25)


def helm():
    b, defs = sky_and_sea(420, 'helm')
    svg('HelmView/Background', W, H, b, defs, 'the sky and the sea ahead of the bow')
    # the sea strip with small islands that slides as the wheel turns (two of them side by side)
    b = rect(0, 0, 1700, 140, C['water'], 0, op=0.0)
    for x, w in ((120, 160), (620, 90), (1180, 220), (1500, 70)):
        b += p(f'M{x} 60 Q{x + w / 2} {10} {x + w} 60 Z', C['leafShade'], 2, 0.8)
        b += ell(x + w / 2, 60, w / 2 + 10, 6, C['foam'], 0, 0.7)
    for x in range(30, 1700, 170):
        b += line(f'M{x} 100 q20 -8 40 0', C['foam'], 3, 0.5)
    svg('HelmView/SeaStrip', 1700, 140, b, '', 'far islets on the sea; two side by side wrap around as the wheel turns')
    # the island the ship sails to
    b = p('M20 170 Q100 40 200 60 Q260 20 330 90 Q380 120 400 170 Z', C['sand'], 3)
    b += p('M80 150 Q140 60 220 80 Q280 60 320 150 Z', C['leaf'], 3)
    b += line('M210 90 Q220 30 200 0', C['woodDark'], 8) + p('M200 10 Q160 0 150 30 Q180 10 200 14 Q230 -10 260 20 Q230 10 200 14 Z', C['leafShade'], 3)
    b += ell(210, 172, 200, 10, C['foam'], 0, 0.8)
    svg('HelmView/Island', 420, 190, b, '', 'the island ahead, growing as the ship nears it')
    # the wooden dashboard in front of the helm
    b = p('M0 640 L1700 640 L1700 1100 L0 1100 Z', C['wood'], 4)
    b += rect(0, 610, 1700, 40, C['woodLight'], 4, 6)
    for x in range(0, 1700, 150):
        b += line(f'M{x} 650 V1100', C['woodDark'], 3, 0.6)
    # the lamp panel with its three signs: a sail, the compass, the anchor
    b += rect(640, 520, 420, 110, C['woodDark'], 4, 10)
    for k, cx in enumerate((px(-0.9, 0)[0], px(0.1, 0)[0], px(1.1, 0)[0])):
        sy = 612
        if k == 0:
            b += p(f'M{cx - 14} {sy + 10} L{cx - 14} {sy - 20} L{cx + 14} {sy + 10} Z', C['paint'], 2)
        elif k == 1:
            b += circ(cx, sy - 4, 12, C['brass'], 2) + line(f'M{cx - 6} {sy + 2} L{cx + 6} {sy - 10}', C['red'], 3)
        else:
            b += line(f'M{cx} {sy - 16} V{sy + 8} M{cx - 12} {sy} Q{cx} {sy + 14} {cx + 12} {sy}', C['steel'], 4)
    # the binnacle
    cx, cy = px(0.1, -1.6)
    b += rect(cx - 90, cy - 10, 180, 420, C['woodDark'], 4, 8)
    b += ell(cx, cy - 10, 110, 40, C['brass'], 5) + ell(cx, cy - 14, 80, 26, INK, 0, 0.8)
    # the chart
    x0, y0 = px(1.7, 0.0)
    b += p(f'M{x0} {y0} L{x0 + 300} {y0 - 10} L{x0 + 310} {y0 + 250} L{x0 + 8} {y0 + 262} Z', C['paint'], 4)
    b += line(f'M{x0 + 20} {y0 + 60} q60 -20 120 0 M{x0 + 120} {y0 + 200} q60 -20 120 0', C['water'], 3, 0.5)
    b += p(f'M{x0 + 226} {y0 + 40} Q{x0 + 256} {y0 + 20} {x0 + 280} {y0 + 46} Q{x0 + 260} {y0 + 66} {x0 + 226} {y0 + 40} Z', C['leaf'], 3)
    b += p(f'M{x0 + 50} {y0 + 240} L{x0 + 60} {y0 + 220} L{x0 + 70} {y0 + 240} Z', C['red'], 2)
    b += line(f'M{x0 + 244} {y0 + 30} L{x0 + 262} {y0 + 48} M{x0 + 262} {y0 + 30} L{x0 + 244} {y0 + 48}', C['red'], 4)
    pts = [px(CHART[0] + x, CHART[1] + y) for x, y in ROUTE]
    d = f'M{pts[0][0]:.0f} {pts[0][1]:.0f}' + ''.join(
        f' C{pts[k][0]:.0f} {pts[k][1]:.0f} {pts[k + 1][0]:.0f} {pts[k + 1][1]:.0f} {pts[k + 2][0]:.0f} {pts[k + 2][1]:.0f}' for k in range(1, len(pts) - 2, 3))
    b += f'  <path d="{d}" fill="none" stroke="{C["redS"]}" stroke-width="4" stroke-dasharray="10 10" stroke-linecap="round" opacity="0.8"/>\n'
    svg('HelmView/Panel', W, H, b, '', 'the helm\'s dashboard: the lamp panel, the binnacle, the chart; transparent above')
    for i in range(3):
        svg(f'HelmView/TopClosed{i}', 90, 120, lantern(45, 68, False, 0.9), '', 'a dark lamp')
        svg(f'HelmView/TopOpen{i}', 150, 150, lantern(75, 83, True, 0.9), LAMP_GLOW, 'a lit lamp')
    # the king spoke, painted red like the compass needle's tip: steer until the two point the same way
    king = line('M250 210 L400 210', INK, 22) + line('M250 210 L400 210', C['red'], 14) + circ(400, 210, 16, C['red'], 5)
    svg('HelmView/Wheel', 420, 420, wheel(210, 210, 1.0, 5) + king + circ(210, 210, 40, C['brass'], 5) + circ(210, 210, 16, C['brassShade'], 3),
        '', 'the ship\'s wheel; its red king spoke points the way the wheel is turned (right at 0 degrees)')
    svg('HelmView/WheelRim', 420, 420, rim('M210 15 A195 195 0 1 1 209 15 Z', 14), '', 'the warm edge of the wheel, shown while it can be turned')
    b = circ(80, 80, 72, C['white'], 5) + circ(80, 80, 60, 'none', 2)
    for k in range(8):
        a = math.radians(k * 45)
        b += line(f'M{80 + 52 * math.cos(a):.0f} {80 + 52 * math.sin(a):.0f} L{80 + 62 * math.cos(a):.0f} {80 + 62 * math.sin(a):.0f}', INK, 3)
    svg('HelmView/CompassFace', 160, 160, b, '', 'the compass set in the binnacle')
    b = p('M80 62 L150 80 L80 98 Z', C['red'], 4) + p('M80 62 L10 80 L80 98 Z', C['steel'], 4) + circ(80, 80, 8, C['brass'], 3)
    svg('HelmView/CompassArrow', 160, 160, b, '', 'the compass needle: the heading to steer (points right at 0 degrees)')
    svg('HelmView/Socket', 160, 120, rim('M20 60 Q80 20 140 60 Q80 100 20 60 Z', 14), '', 'the warm edge of the empty binnacle')
    b = p('M6 20 L44 14 Q56 20 44 26 L6 22 Z', C['wood'], 3) + p('M20 16 L26 2 L30 16 Z', C['paint'], 2)
    svg('HelmView/MapShip', 60, 30, b, '', 'the ship on the chart (points right)')


def items():
    def item(name, body, comment):
        svg(name, 120, 120, body, '', comment)
    blade = 'M14 96 L70 36 L96 22 L84 50 L26 106 Z'
    item('KnifeBlade8', rim(blade, 14) + p(blade, C['steel'], 5) + p('M70 36 L96 22 L84 50 L48 84 Z', C['steelShade'], 0)
         + p(blade, 'none', 5) + rect(10, 92, 20, 14, C['iron'], 4, 3), 'a knife blade without its handle')
    hnd = 'M24 100 L70 52 L86 68 L40 114 Z'
    item('KnifeHandle8', rim(hnd, 14) + p(hnd, C['wood'], 5) + line('M36 92 L74 56', C['woodDark'], 3) + rect(66, 48, 24, 24, C['brass'], 5, 4),
         'a wooden knife handle')
    knife = g(p('M18 102 L44 76 L56 88 L30 114 Z', C['wood'], 5) + rect(40, 70, 20, 20, C['brass'], 4, 3)
              + p('M54 72 L90 30 L108 14 L98 40 L62 80 Z', C['steel'], 5) + p('M90 30 L108 14 L98 40 L76 64 Z', C['steelShade'], 0), '')
    item('Knife8', rim('M18 102 L54 72 L90 30 L108 14 L98 40 L62 80 L30 114 Z', 14) + knife, 'the knife, blade and handle together')
    item('DiamondBlue8', diamond(60, 62, 1.15, C['blue'], C['blueS'], 5, True), 'a blue diamond')
    item('DiamondBlue28', diamond(60, 62, 1.15, C['blue'], C['blueS'], 5, True), 'a blue diamond (the one from the gold cabinet)')
    item('DiamondGold8', diamond(60, 62, 1.15, C['yellow'], C['yellowS'], 5, True), 'a gold diamond')
    item('DiamondGold28', diamond(60, 62, 1.15, C['yellow'], C['yellowS'], 5, True), 'a gold diamond (the one from the bucket)')
    item('CannonBalls8', rim('M14 100 L30 40 L90 40 L106 100 Z', 16) + ball_pile(60, 88, 17, 5), 'a stack of six cannon balls')
    item('WinchHandle8', rim('M30 96 L84 30', 30) + line('M30 96 L84 30', INK, 20) + line('M30 96 L84 30', C['iron'], 12)
         + circ(30, 96, 16, C['iron'], 5) + rect(24, 90, 12, 12, INK, 0) + g(rect(-14, -24, 28, 48, C['wood'], 5, 10), 'translate(86 28) rotate(39)'),
         'the winch handle: an iron crank with a wooden grip')
    item('Compass8', rim('M60 14 A46 46 0 1 1 59 14 Z', 14) + circ(60, 60, 46, C['brass'], 5) + circ(60, 60, 34, C['white'], 4)
         + p('M60 30 L68 60 L60 90 L52 60 Z', C['red'], 3) + p('M60 60 L68 60 L60 90 L52 60 Z', C['steel'], 0) + circ(60, 60, 5, INK, 0),
         'the captain\'s brass compass')
    # the map piece: the ship on the sea by a little island
    b = p('M10 20 L118 10 L124 116 L14 122 Z', C['paint'], 5)
    b += rect(20, 60, 94, 50, C['water'], 0, 4, 0.6)
    b += p('M30 74 L64 74 L58 88 L36 88 Z', C['wood'], 3) + line('M47 74 V44', INK, 3) + p('M47 46 L66 60 L47 64 Z', C['white'], 2)
    b += p('M84 60 Q98 44 112 60 Z', C['leaf'], 3) + line('M96 100 L106 110 M106 100 L96 110', C['red'], 4)
    svg('MapPiece', 130, 130, b, '', 'the map piece: the sailing ship by the island')


if __name__ == '__main__':
    diamond_lock(); ships_game(); helm(); items()
