# Level 2: the close-ups (tower door, market, mail boxes, monkey, ladder, balcony, floor lid) and their objects.
from common import *
from chars import *
from gen_land import sky, cloud, warm_edge, blocks
import math
def fishslot(cx, cy, color, s=1.0, rot=0):
    """a fish-shaped recess cut in stone with a coloured gem telling which fish goes there"""
    base, shade = FISHCOL[color]
    d = f'  <g transform="translate({cx} {cy}) rotate({rot}) scale({s}) translate(-60 -60)">\n'
    d += f'    <path d="{FISH}" fill="{C["stoneDark"]}" stroke="{INK}" stroke-width="{3/s}" stroke-linejoin="round"/>\n'
    d += f'    <path d="M24 66 C40 80 62 78 80 66 L100 82 C98 74 98 70 100 66" fill="none" stroke="{INK}" stroke-opacity="0.5" stroke-width="{4/s}"/>\n'
    d += f'    <circle cx="56" cy="60" r="11" fill="{base}" stroke="{INK}" stroke-width="{3/s}"/>\n'
    d += f'    <circle cx="52" cy="56" r="3.5" fill="#FFFFFF" opacity="0.7"/>\n  </g>\n'
    return d
LOCKPOS = dict(yellow=(-1,-1), violet=(1,-1), pink=(1,1), green=(-1,1))   # picture directions (y down)
# ================= TowerDoorView =================
defs = lingrad('towerDoorWood', C['woodLight'], C['wood'])
b = rect(0, 0, 1400, 900, C['stone'], 0)
b += f'  <path d="M1160 0 H1400 V900 H1160 Z" fill="{C["stoneShade"]}" opacity="0.6"/>\n'
b += blocks(0, 0, 1400, 900, 140, 70, C['stoneDark'], 0.35)
b += p('M320 900 V360 Q320 40 700 40 Q1080 40 1080 360 V900 Z', C['stoneShade'], 4)      # arch stones
b += p('M370 900 V370 Q370 90 700 90 Q1030 90 1030 370 V900 Z', 'url(#towerDoorWood)', 5)
b += line(' '.join(f'M{x} {130 if 470<x<930 else 200} V900' for x in range(450, 1000, 80)), C['woodDark'], 4, 0.6)
b += line('M372 250 H1028 M370 720 H1030', C['iron'], 20)
b += line('M372 250 H1028 M370 720 H1030', C['ironShade'], 6, 0.6)
for x in (410, 990):
    for y in (250, 720):
        b += circ(x, y, 9, C['steel'], 3)
b += p('M940 470 Q990 470 990 520 Q990 570 940 570 Z', C['iron'], 4)        # handle (inactive until the lock turns)
b += shadow(700, 880, 420, 20, 0.2)
svg('TowerDoorView/Background', 1400, 900, b, defs, 'the tower door close: heavy planks, iron bands, the stone arch')
# the lock disc (turns): 400 x 400, its centre the turning point
L = circ(200, 200, 190, C['stone'], 5)
L += f'  <path d="M334 66 A190 190 0 0 1 66 334 A170 170 0 0 0 334 66 Z" fill="{C["stoneShade"]}"/>\n'
L += circ(200, 200, 190, 'none', 5)
L += circ(200, 200, 150, 'none', 3, 0.5)
for col,(dx,dy) in LOCKPOS.items():
    L += fishslot(200 + 80*dx, 200 + 80*dy, col, 0.75, {'yellow':-45,'violet':45,'pink':135,'green':-135}[col])
L += circ(200, 200, 34, C['brass'], 4) + circ(200, 200, 12, C['ironShade'], 3)
L += line('M70 120 Q100 60 160 36', '#FFFFFF', 6, 0.4)
svg('TowerDoorView/DoorLock', 400, 400, L, comment='the round stone lock with four fish recesses, a coloured stone in each')
# the opened door: dark stairway, door leaf swung in
o = p('M370 900 V370 Q370 90 700 90 Q1030 90 1030 370 V900 Z', '#2B2230', 0)
o += p('M470 900 V780 H640 V690 H790 V600 H940 V510 H1030 V900 Z', C['stoneDark'], 3)
o += line('M470 780 H640 M640 690 H790 M790 600 H940', C['stone'], 3, 0.6)
o += p('M370 900 V370 Q370 90 700 90 L520 150 Q450 200 450 380 V900 Z', C['wood'], 4)
o += f'  <path d="M600 300 Q700 260 820 300 L820 420 Q700 380 600 420 Z" fill="{C["warmLight"]}" opacity="0.25"/>\n'
svg('TowerDoorView/OpenedDoor', 1400, 900, o, comment='the door open: the stairway inside the tower')

# ================= MarketView =================
defs = lingrad('marketCloth', '#F3E6C8', '#E2CFA6')
b = rect(0, 0, 1400, 900, 'url(#marketCloth)', 0)
b += rect(0, 0, 1400, 40, C['skyTop'], 0)
awn = 'M0 40 H1400 V150 '
for x in range(1400, -1, -100): awn += f'Q{x-50} 200 {x-100} 150 '
b += p(awn + 'Z', C['white'], 4)
b += p(' '.join(f'M{x} 40 H{x+50} V150 Q{x+25} 200 {x} 150 Z' for x in range(0, 1400, 100)), C['red'], 0)
b += p(awn + 'Z', 'none', 4)
b += rect(60, 150, 40, 760, C['wood'], 4) + rect(1300, 150, 40, 760, C['wood'], 4)
for y in (300, 450):
    b += rect(120, y, 1160, 22, C['woodDark'], 3)
# pots and fruit on the shelves
for i, x in enumerate(range(170, 1260, 110)):
    col = [C['canyon'], C['canyonShade'], C['stone'], C['canyon'], C['blue']][i % 5]
    b += p(f'M{x-30} 296 Q{x-40} 250 {x-16} 232 V214 H{x+16} V232 Q{x+40} 250 {x+30} 296 Z', col, 3)
    b += line(f'M{x-26} 262 H{x+26}', C['woodDark'], 3, 0.5)
for i, x in enumerate(range(160, 1260, 70)):
    col = [C['orange'], C['yellow'], C['red'], C['green'], C['purple']][i % 5]
    b += circ(x, 426, 22, col, 3) + line(f'M{x-8} 414 q6 -4 12 0', '#FFFFFF', 3, 0.5)
# counter
b += rect(40, 560, 1320, 60, C['woodLight'], 4, 6)
b += rect(60, 620, 1280, 290, C['wood'], 4)
b += line(' '.join(f'M{x} 620 V900' for x in range(200, 1340, 160)), C['woodDark'], 3, 0.6)
b += line('M44 566 H1356', '#FFFFFF', 4, 0.4)
b += rect(120, 500, 220, 60, C['leaf'], 3, 10) + line('M140 520 h180 M140 540 h180', C['leafShade'], 4)   # cloth bundle
b += shadow(720, 620, 640, 8, 0.25)
svg('MarketView/Background', 1400, 900, b, defs, 'the market stall: striped awning, shelves of pots and fruit, the counter')
W,H,bd = amphora(1.0, rimmed=True, gid='mkAmph'); svg('MarketView/Amphora', W, H, bd, comment='the sealed amphora; the hammer breaks it')
W,H,bd = shards(1.0); svg('MarketView/BrokenPieces', W, H, bd, comment='the amphora in pieces on the counter')
shard_d = ['M10 30 L30 6 L54 18 L40 48 Z', 'M6 20 L40 8 L50 40 L16 46 Z', 'M10 10 L50 14 L34 50 Z',
           'M14 40 Q10 12 40 8 L52 30 Z', 'M8 26 L28 8 L52 26 L30 50 Z', 'M12 12 H48 L40 44 L16 40 Z']
for i, d in enumerate(shard_d):
    svg(f'MarketView/Shard{i+1}', 60, 60, p(d, C['canyon'] if i % 2 else C['canyonShade'], 4) + line('M16 30 L40 22', C['yellow'], 3), comment='a flying piece of the amphora')

# ================= MailView =================
b = rect(0, 0, 1400, 900, C['sand'], 0)
b += blocks(0, 0, 1400, 900, 200, 100, C['sandShade'], 0.5)
b += rect(180, 50, 1040, 800, C['woodDark'], 5, 16)          # the board the boxes hang on
b += rect(200, 70, 1000, 760, C['wood'], 0, 10)
BOX = [(-2.05, 1.45), (2.05, 1.45), (-2.05, -1.25), (2.05, -1.25)]
for (x, y) in BOX:
    px, py = (x+7)*100, (4.5-y)*100
    b += rect(px-170, py-120, 340, 240, C['blueS'], 5, 10)
    b += rect(px-150, py-100, 300, 200, '#2B2230', 3, 6)
    b += rect(px-150, py+60, 300, 40, C['ironShade'], 0, 4)
    b += line(f'M{px-160} {py+118} H{px+160}', '#FFFFFF', 3, 0.2)
b += shadow(700, 860, 520, 14, 0.2)
svg('MailView/Background', 1400, 900, b, comment='four mail boxes on a wooden board; their doors are separate pictures')
def boxdoor(name, plate, keyhole=False, rimmed=True):
    d = ''
    shape = 'M10 10 H310 V210 H10 Z'
    if rimmed: d += rim(shape, 14)
    d += p(shape, C['blue'], 5)
    d += f'  <path d="M250 14 H306 V206 H250 Z" fill="{C["blueS"]}"/>\n'
    d += p(shape, 'none', 5)
    d += rect(90, 50, 140, 16, C['ironShade'], 3, 4)                     # letter slot
    d += rect(110, 100, 100, 40, C['warmLight'], 3, 4)                   # name plate
    d += line(plate, INK, 3, 0.6)
    if keyhole:
        d += circ(270, 120, 16, C['brass'], 4) + p('M266 116 A4 4 0 1 1 274 116 L276 130 H264 Z', INK, 0)
    else:
        d += p('M262 106 H284 V134 H262 Z', C['steel'], 3)               # knob
    d += line('M20 22 H240', '#FFFFFF', 4, 0.4)
    svg(f'MailView/{name}', 320, 220, d, comment='a closed mail box door')
boxdoor('LockedDoor', 'M124 114 H196 M124 126 H170', keyhole=True)
boxdoor('MapDoor', 'M124 114 H186 M124 126 H196')
boxdoor('HandleDoor', 'M124 114 H196 M124 126 H180')
boxdoor('LettersDoor', 'M124 114 H176 M124 126 H196')
od = p('M10 10 L70 30 V230 L10 210 Z', C['blue'], 5) + p('M10 10 L70 30 V60 L10 40 Z', C['blueS'], 0) + p('M10 10 L70 30 V230 L10 210 Z', 'none', 5)
svg('MailView/OpenDoor', 80, 240, od, comment='a mail box door swung open, seen edge-on')
lt = p('M20 70 L150 50 L160 130 L30 150 Z', C['white'], 4) + p('M40 90 L170 80 L176 150 L46 160 Z', '#FFF4DC', 4) + line('M60 110 H140 M62 126 H120', C['blue'], 3, 0.6)
svg('MailView/Letters', 200, 200, lt, comment='old letters lying in an empty box')
env = rim('M20 40 H200 V150 H20 Z', 14) + p('M20 40 H200 V150 H20 Z', '#FFF4DC', 5) + line('M20 40 L110 104 L200 40', INK, 4) + line('M20 150 L90 96 M200 150 L130 96', INK, 3, 0.5)
env += circ(110, 104, 14, C['red'], 3) + line('M40 130 H90', C['blue'], 3, 0.6)
svg('MailView/Envelope', 220, 190, env, comment='a sealed envelope with a red wax seal; the map piece is inside')

# ================= HangingMonkeyView =================
defs, b = sky('hm')
defs += '\n' + lingrad('hmStreet', '#E8D3A4', C['sandShade'])
b += cloud(600, 90, 1.2) + cloud(1000, 200, 0.8)
b += f'  <rect x="0" y="420" width="1400" height="80" fill="{C["waterLight"]}"/>\n'
b += rect(0, 500, 1400, 220, '#EADCB8', 0)
b += p('M0 560 H1400', 'none', 2)
b += f'  <rect x="0" y="700" width="1400" height="200" fill="url(#hmStreet)"/>\n'
b += p('M0 700 H1400', 'none', 3)
cob = ''
for row, y in enumerate(range(740, 900, 44)):
    for x in range(-40 + (row%2)*60, 1440, 120): cob += f'M{x} {y} q45 -10 90 0 '
b += line(cob, C['sandShade'], 4, 0.8)
# the tower's foot at the left with its door
b += p('M0 700 V0 H420 V700 Z', C['stone'], 3)
b += f'  <path d="M360 0 H420 V700 H360 Z" fill="{C["stoneShade"]}"/>\n'
b += blocks(0, 0, 420, 700, 84, 50, C['stoneDark'], 0.3)
b += p('M110 700 V470 Q110 360 220 360 Q330 360 330 470 V700 Z', C['wood'], 4)
b += line('M165 372 V700 M220 360 V700 M275 372 V700', C['woodDark'], 3, 0.6)
b += line('M112 430 H328 M110 640 H330', C['iron'], 10)
b += circ(220, 520, 62, C['stone'], 4)
for col,(dx,dy) in LOCKPOS.items():
    b += fishslot(220 + 26*dx, 520 + 26*dy, col, 0.24, {'yellow':-45,'violet':45,'pink':135,'green':-135}[col])
# the tree: trunk at the right edge, branch over the whole street
b += p('M1240 900 Q1260 600 1250 330 Q1248 260 1190 236 L620 115 Q560 105 540 125 Q580 141 1150 270 Q1200 290 1200 340 Q1210 620 1180 900 Z', C['wood'], 4)
b += f'  <path d="M1240 360 Q1250 640 1236 900 L1210 900 Q1226 640 1216 360 Z" fill="{C["woodDark"]}" opacity="0.6"/>\n'
b += line('M700 150 Q900 190 1150 256', C['woodDark'], 3, 0.5)
for (x, y, rx, ry) in [(560,70,120,60),(800,40,200,70),(1100,80,220,110),(1330,200,140,160),(420,60,90,60)]:
    b += ell(x, y, rx, ry, C['leaf'], 3)
for (x, y, rx, ry) in [(600,100,80,26),(860,90,140,30),(1150,150,150,44)]:
    b += ell(x, y, rx, ry, C['leafShade'], 0)
# the floor lid's frame under the boy
b += ell(1020, 782, 120, 40, C['stoneShade'], 4)
b += ell(1020, 786, 98, 29, C['ironShade'], 0)
b += shadow(1020, 760, 60, 8, 0.15)
svg('HangingMonkeyView/Background', 1400, 900, b, defs, 'close to the tree: the monkey hangs from the branch over the street, the boy plays on the floor lid, the tower door at the left')
W,H,bd = monkey(1.0, rimmed=True); svg('HangingMonkeyView/Monkey', W, H, bd, comment='the monkey hanging by its hand and tail')
W,H,bd = monkey_arm(1.0); svg('HangingMonkeyView/MonkeyArm', W, H, bd, comment='its free arm that bats the ball; the shoulder is the centre')
bn = p('M204 118 Q200 92 214 76 Q220 74 222 80 Q212 96 218 122 Z', C['yellow'], 4) + p('M212 76 L218 70 L222 74 L220 80 Z', C['woodDark'], 3)
svg('HangingMonkeyView/MonkeyBanana', 240, 240, bn, comment='the banana in the monkey\'s hand (same canvas as the arm)')
W,H,bd = boy(0.85, rimmed=True); svg('HangingMonkeyView/Boy', W, H, bd, comment='the boy, arms up, playing ball')
W,H,bd = ball(0.5); svg('HangingMonkeyView/Ball', W, H, bd, comment='the beach ball')
W,H,bd = lid(0.9); svg('HangingMonkeyView/Lid', W, H, bd, comment='the floor lid')
W,H,bd = shards(0.8); svg('HangingMonkeyView/BrokenPieces', W, H, bd, comment='amphora shards blown into the street')
for col in FISHCOL:
    dd, bd = fish_group(col, 'hmFish'+col, sw=3, scale=0.3)
    svg(f'HangingMonkeyView/Fish{col.capitalize()}', 36, 36, bd, dd)
od = p('M0 340 V110 Q0 0 110 0 Q220 0 220 110 V340 Z', '#2B2230', 3) + p('M40 340 V290 H110 V240 H180 V190 H220 V340 Z', C['stoneDark'], 2)
od += p('M0 340 V110 Q0 0 110 0 L60 20 Q30 50 30 120 V340 Z', C['wood'], 3)
svg('HangingMonkeyView/OpenedDoor', 220, 340, od, comment='the tower door open')

# ================= BalconyLadderView =================
defs, b = sky('bl')
b += cloud(1150, 80, 1.0)
b += p('M0 900 V0 H1240 V900 Z', C['sand'], 0)
b += f'  <path d="M1100 0 H1240 V900 H1100 Z" fill="{C["sandShade"]}"/>\n'
b += p('M1240 900 V280 H1400 V900 Z', '#EFE2C6', 2) + p('M1230 284 L1320 230 L1410 284 Z', '#F2B4A4', 2)
b += rect(1280, 380, 70, 90, C['skyHorizon'], 2, 4) + rect(1280, 560, 70, 90, C['skyHorizon'], 2, 4)
b += p('M1240 0 V900', 'none', 3)
b += rect(260, 330, 240, 300, C['waterLight'], 4, 6) + rect(236, 330, 30, 300, C['green'], 3) + rect(494, 330, 30, 300, C['green'], 3)
b += line('M380 330 V630 M260 480 H500', INK, 4)
# balcony slab at the top with its railing
b += p('M0 190 H1140 V230 H0 Z', C['stone'], 4)
b += line(' '.join(f'M{x} 40 V190' for x in range(30, 1140, 50)), C['iron'], 7)
b += p('M0 34 H1140 V48 H0 Z', C['iron'], 3)
# street and crates
b += rect(0, 760, 1400, 140, '#E8D3A4', 0) + line('M0 760 H1400', INK, 3)
b += line(' '.join(f'M{x} {y} q40 -10 80 0' for y in (800, 850) for x in range(-20 + (y//50%2)*50, 1400, 110)), C['sandShade'], 4, 0.8)
b += rect(120, 560, 280, 200, C['woodLight'], 4, 4) + line('M120 626 H400 M120 692 H400 M180 560 V760 M340 560 V760', C['wood'], 4)
b += rect(150, 420, 220, 140, C['woodLight'], 4, 4) + line('M150 466 H370 M150 512 H370', C['wood'], 4)
# the ladder up to the balcony
b += line('M820 780 L880 190 M1020 780 L1070 190', INK, 26)
b += line('M820 780 L880 190 M1020 780 L1070 190', C['woodLight'], 16)
b += line(' '.join(f'M{820+60*t/590:.0f} {780-t} H{1020+50*t/590:.0f}' for t in range(40, 580, 70)), C['wood'], 12)
b += line(' '.join(f'M{820+60*t/590:.0f} {780-t} H{1020+50*t/590:.0f}' for t in range(40, 580, 70)), INK, 2, 0.4)
b += shadow(920, 784, 140, 10)
svg('BalconyLadderView/Background', 1400, 900, b, defs, 'under the balcony: crates by the house wall, the ladder up to the balcony')
W,H,bd = shards(1.0); svg('BalconyLadderView/BrokenPieces', W, H, bd, comment='amphora shards that flew over from the stall')

# ================= BalconyView =================
defs = lingrad('balcSky', C['skyTop'], C['skyHorizon'])
b = rect(0, 0, 1400, 900, 'url(#balcSky)', 0)
b += p('M0 330 Q200 300 400 320 Q700 280 1000 310 Q1200 290 1400 320 V560 H0 Z', '#A9D7B0', 0)
for i, x in enumerate(range(40, 1400, 170)):
    b += p(f'M{x} 560 V{420 - (i%3)*30} H{x+120} V560 Z', '#EFE2C6', 2) + p(f'M{x-8} {424-(i%3)*30} L{x+60} {380-(i%3)*30} L{x+128} {424-(i%3)*30} Z', '#F2B4A4', 2)
b += p('M0 540 H1400 V900 H0 Z', C['stone'], 3)
b += ''.join(f'  <path d="M{x} 540 L{x-80 + (x-700)*0.3:.0f} 900" stroke="{C["stoneShade"]}" stroke-width="3"/>\n' for x in range(100, 1400, 150))
b += line('M0 620 H1400 M0 720 H1400 M0 840 H1400', C['stoneShade'], 3)
# railing at the back edge
b += line(' '.join(f'M{x} 420 V540' for x in range(20, 1400, 46)), C['iron'], 7)
b += p('M0 412 H1400 V428 H0 Z', C['iron'], 3)
# the wall and door of the house at the left
b += p('M0 0 H260 V560 H0 Z', C['sand'], 3) + rect(40, 160, 170, 400, C['waterLight'], 4, 6) + line('M125 160 V560', INK, 4)
# the little round table
b += ell(760, 640, 330, 80, C['woodDark'], 5)
b += ell(760, 628, 330, 80, C['woodLight'], 5)
b += line('M520 600 Q760 560 1000 600', '#FFFFFF', 4, 0.4)
b += p('M740 700 H780 L800 880 H720 Z', C['iron'], 4)
b += ell(760, 884, 110, 14, C['ironShade'], 3)
# flower pot at the right
b += p('M1180 760 L1200 640 H1320 L1340 760 Z', C['canyon'], 4) + ell(1260, 610, 90, 50, C['leaf'], 3) + circ(1230, 590, 16, C['red'], 3) + circ(1290, 600, 14, C['yellow'], 3)
b += shadow(760, 720, 300, 20, 0.2)
svg('BalconyView/Background', 1400, 900, b, defs, 'the balcony over the roofs: a little round table, the house door, a flower pot')
np = rim('M20 30 L300 14 L320 180 L36 200 Z', 14) + p('M20 30 L300 14 L320 180 L36 200 Z', '#F4F1EA', 5)
np += p('M40 44 L290 30 L296 70 L46 84 Z', '#D8D2C6', 2) + line('M60 56 L270 44 M62 70 L200 62', INK, 5, 0.7)
np += rect(60, 100, 90, 70, C['steel'], 2) + line('M170 104 L300 96 M170 122 L300 114 M172 140 L304 132 M174 158 L306 150 M64 186 L300 172', INK, 3, 0.45)
svg('BalconyView/Newspaper', 340, 220, np, comment='a folded newspaper lying on the table; slide it away')

# ================= FloorLidView =================
defs = lingrad('flStreet', '#EEDDB2', C['sandShade'])
b = rect(0, 0, 1400, 900, 'url(#flStreet)', 0)
cob = ''
for row, y in enumerate(range(380, 940, 64)):
    for x in range(-60 + (row%2)*80, 1460, 160): cob += f'M{x} {y} q70 -14 140 0 '
b += line(cob, C['sandShade'], 5, 0.9)
# the tower's foot at the top with the door and its lock
b += p('M0 0 H1400 V300 H0 Z', C['stone'], 3)
b += blocks(0, 0, 1400, 300, 140, 60, C['stoneDark'], 0.3)
b += p('M830 300 V60 Q830 -40 1000 -40 Q1170 -40 1170 60 V300 Z', C['wood'], 4)
b += line('M915 -20 V300 M1000 -40 V300 M1085 -20 V300', C['woodDark'], 3, 0.6)
b += circ(1000, 170, 100, C['stone'], 4)
for col,(dx,dy) in LOCKPOS.items():
    b += fishslot(1000 + 42*dx, 170 + 42*dy, col, 0.36, {'yellow':-45,'violet':45,'pink':135,'green':-135}[col])
b += line('M0 300 H1400', INK, 4)
# a potted plant in front of the door's left side
pl = p('M30 250 L50 130 H210 L230 250 Z', C['canyon'], 4)
pl += f'  <path d="M170 150 L192 150 L206 246 L184 246 Z" fill="{C["canyonShade"]}"/>\n'
pl += ell(120, 110, 110, 66, C['leaf'], 3) + ell(80, 74, 56, 42, C['leafShade'], 3) + ell(160, 64, 66, 48, C['leaf'], 3)
svg('FloorLidView/Plant', 240, 260, pl, comment='a potted plant by the tower door')
# the round hole in the street and its stone frame
b += ell(400, 640, 300, 140, C['stoneShade'], 5)
b += ell(400, 650, 254, 110, '#2B2230', 4)
b += f'  <path d="M156 640 Q400 548 644 640 Q616 602 400 566 Q184 602 156 640 Z" fill="{INK}" opacity="0.4"/>\n'
b += line('M130 600 Q400 490 670 600', '#FFFFFF', 4, 0.35)
svg('FloorLidView/Background', 1400, 900, b, defs, 'the floor lid close: a round hole in the street with a stone frame; the tower door beyond')
W,H,bd = lid(2.1, rimmed=True); svg('FloorLidView/Lid', W, H, bd, comment='the heavy wooden lid; slide it off the hole')
for col in ('violet', 'pink'):
    dd, bd = fish_group(col, 'flFish'+col, sw=3, scale=0.42)
    svg(f'FloorLidView/Fish{col.capitalize()}', 50, 50, bd, dd)
od = p('M830 300 V60 Q830 -40 1000 -40 Q1170 -40 1170 60 V300 Z', '#2B2230', 4) + p('M910 300 V250 H1010 V200 H1110 V150 H1170 V300 Z', C['stoneDark'], 3)
od += p('M830 300 V60 Q830 -40 1000 -40 L900 0 Q870 30 870 80 V300 Z', C['wood'], 4)
svg('FloorLidView/DoorOpened', 1400, 900, od, comment='the tower door open beyond the street')

# ---------- warm rims of their own, shown while the way leads anywhere ----------
def rim_picture(name, body_fn, box, what):
    x0, y0, x1, y1 = box
    svg(name, x1 - x0, y1 - y0, f'  <g transform="translate({-x0} {-y0})">\n' + body_fn + '  </g>\n',
        comment=f'the warm rim of {what}, while it leads anywhere')
rim_picture('BalconyLadderView/LadderRim', warm_edge('M806 784 L866 180 L1086 180 L1036 784 Z', 10), (796, 170, 1096, 794), 'the ladder up to the balcony')
rim_picture('TowerDoorView/DoorRim', line('M1030 370 Q1030 90 700 90 Q370 90 370 370', WARM, 8, 0.6), (360, 80, 1040, 380), 'the door once it can be opened')
