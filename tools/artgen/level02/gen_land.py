# Level 2: the street (LandView) and its far objects.
from common import *
from chars import *
# ---------- helpers shared by town backgrounds ----------
def sky(id):
    defs = lingrad(id+'Sky', C['skyTop'], C['skyHorizon'])
    b = f'  <rect x="0" y="0" width="1400" height="620" fill="url(#{id}Sky)"/>\n'
    return defs, b
def cloud(x, y, s=1):
    return g(ell(0,0,60,22,C['cloud'],0) + ell(-34,6,34,16,C['cloud'],0) + ell(30,-10,38,24,C['cloud'],0) + ell(6,10,58,12,C['cloudShade'],0), f'translate({x} {y}) scale({s})')
def warm_edge(d, w=8):
    return f'  <path d="{d}" fill="none" stroke="{WARM}" stroke-opacity="0.6" stroke-width="{w}" stroke-linejoin="round"/>\n'
def blocks(x0, y0, x1, y1, bw, bh, color, op=0.35):
    s = ''
    y = y0; row = 0
    while y < y1:
        s += f'M{x0} {y} H{x1} '
        x = x0 + (bw/2 if row%2 else 0)
        while x < x1:
            s += f'M{x} {y} V{min(y+bh, y1)} '
            x += bw
        y += bh; row += 1
    return f'  <path d="{s}" fill="none" stroke="{color}" stroke-width="2" stroke-opacity="{op}"/>\n'

# ---------- LandView background ----------
defs, b = sky('land')
defs += '\n' + lingrad('landSea', C['waterLight'], C['water'])
defs += '\n' + lingrad('landStreet', '#E8D3A4', C['sandShade'])
b += cloud(230, 90, 1.1) + cloud(620, 60, 0.8) + cloud(1000, 120, 0.9)
# the promenade behind the street
b += rect(0, 500, 1400, 232, '#EADCB8', 0) + line('M0 560 H1400', C['sandShade'], 3)
# sea and far hills
b += f'  <rect x="0" y="440" width="1400" height="70" fill="url(#landSea)"/>\n'
b += f'  <path d="M0 446 Q60 420 140 430 Q220 400 300 426 L300 446 Z" fill="#A9D7B0"/>\n'
b += line('M20 470 h40 M200 480 h60 M420 462 h30', C['foam'], 3, 0.7)
# far houses behind (air perspective: light, thin outline)
b += p('M640 520 V380 L690 340 L740 380 V520 Z', '#EFE2C6', 2) + p('M630 384 L690 330 L750 384 Z', '#F2B4A4', 2)
b += p('M980 520 V400 H1080 V520 Z', '#EFE2C6', 2) + p('M972 404 L1030 356 L1088 404 Z', '#F2B4A4', 2)
# street
b += f'  <rect x="0" y="730" width="1400" height="170" fill="url(#landStreet)"/>\n'
b += p('M0 730 H1400', 'none', 3)
cob = ''
for row, y in enumerate(range(760, 900, 34)):
    for x in range(-20 + (row%2)*40, 1420, 80):
        cob += f'M{x} {y} q30 -8 60 0 '
b += line(cob, C['sandShade'], 3, 0.8)
# ---- market stall (left) ----
b += rect(118, 430, 14, 310, C['wood'], 3) + rect(328, 430, 14, 310, C['wood'], 3)
b += rect(128, 470, 206, 130, '#E9D8B4', 0)   # back cloth
b += rect(140, 500, 180, 10, C['woodDark'], 2) + rect(140, 550, 180, 10, C['woodDark'], 2)
for i, x in enumerate(range(150, 320, 34)):
    col = [C['orange'], C['yellow'], C['green'], C['red'], C['purple']][i % 5]
    b += ell(x+12, 488, 12, 12, col, 2.5)
for x in range(156, 320, 40):
    b += p(f'M{x} 548 q-6 -22 8 -30 q14 8 8 30 Z', C['canyon'], 2.5)
awn = 'M100 380 H360 L372 446 '
for x in range(372, 88, -26):
    awn += f'Q{x-13} 466 {x-26} 446 '
awn += 'Z'
b += p(awn, C['white'], 3)
stripes = ''
for x in range(100, 360, 52):
    stripes += f'M{x+6} 382 H{x+32} L{x+36} 446 Q{x+23} 466 {x+10} 446 Z '
b += p(stripes, C['red'], 0)
b += p(awn, 'none', 3)
b += rect(112, 600, 236, 140, C['woodLight'], 3, 4)
b += rect(112, 600, 236, 18, C['wood'], 3, 4)
b += line('M112 650 H348 M112 695 H348', C['wood'], 3, 0.8)
# ---- house with balcony, mail boxes and ladder ----
b += p('M356 740 V250 H650 V740 Z', C['sand'], 3)
b += f'  <path d="M600 252 H648 V738 H600 Z" fill="{C["sandShade"]}"/>\n'
b += p('M340 256 L500 150 L668 256 Z', C['red'], 3)
b += f'  <path d="M500 150 L668 256 L620 256 L500 176 Z" fill="{C["redS"]}"/>\n'
b += line('M392 232 L500 164 M440 244 L500 206', C['redS'], 3)
b += rect(430, 180, 50, 50, C['skyHorizon'], 3, 4)          # attic window
b += rect(470, 380, 90, 110, C['waterLight'], 3, 4)          # balcony door
b += line('M515 380 V490', INK, 3)
b += rect(380, 380, 70, 100, C['waterLight'], 3, 4) + rect(368, 380, 14, 100, C['green'], 3) + rect(448, 380, 14, 100, C['green'], 3)
# balcony slab and railing
b += p('M364 490 H600 V508 H364 Z', C['stone'], 3)
b += line('M372 430 H592', INK, 4)
b += line(' '.join(f'M{x} 432 V490' for x in range(380, 600, 22)), C['iron'], 4)
b += p('M372 426 H592 V434 H372 Z', C['iron'], 2)
b += ell(400, 418, 18, 14, C['leaf'], 3) + ell(420, 414, 10, 10, C['pink'], 2)
# front door
b += p('M380 740 V620 Q415 590 450 620 V740 Z', C['wood'], 3)
b += line('M415 606 V740', C['woodDark'], 3)
# mail boxes on the wall (door into the mail close-up)
for i,(mx,my) in enumerate([(474,566),(522,566),(474,612),(522,612)]):
    b += rect(mx, my, 42, 40, C['blue'], 3, 4) + rect(mx+8, my+8, 26, 6, C['ironShade'], 0, 2)
# ladder leaning on the balcony
b += line('M590 740 L560 340 M640 740 L612 340', INK, 14)
b += line('M590 740 L560 340 M640 740 L612 340', C['woodLight'], 8)
b += line(' '.join(f'M{590-30*t/400:.0f} {740-t} H{640-28*t/400:.0f}' for t in range(30, 400, 40)), C['wood'], 6)
# ---- tower ----
b += p('M700 740 V110 H980 V740 Z', C['stone'], 3)
b += f'  <path d="M930 112 H978 V738 H930 Z" fill="{C["stoneShade"]}"/>\n'
b += blocks(702, 130, 978, 740, 56, 34, C['stoneDark'], 0.3)
b += p('M690 112 H990 V80 H960 V62 H930 V80 H900 V62 H870 V80 H840 V62 H810 V80 H780 V62 H750 V80 H720 V62 H690 Z', C['stone'], 3)
b += p('M700 62 L840 -10 L980 62 Z', C['red'], 3)
b += rect(820, 200, 40, 70, C['ironShade'], 3, 18)   # arrow slit window
b += rect(820, 330, 40, 70, C['ironShade'], 3, 18)
# the door with the fish lock
b += p('M770 740 V580 Q770 500 840 500 Q910 500 910 580 V740 Z', C['wood'], 4)
b += line('M805 510 V740 M840 500 V740 M875 510 V740', C['woodDark'], 3, 0.7)
b += line('M772 560 H908 M770 690 H910', C['iron'], 7)
b += circ(840, 615, 40, C['stone'], 4)
b += f'  <circle cx="840" cy="615" r="26" fill="{C["stoneShade"]}"/>\n'
for (dx, dy) in ((-1,-1),(1,-1),(1,1),(-1,1)):
    b += ell(840 + 20*dx, 615 + 20*dy, 9, 6, C['stoneDark'], 0)
# ---- the big tree on the right, its branch over the street ----
b += p('M1240 745 Q1252 500 1236 300 Q1230 240 1200 228 L1070 214 Q1040 212 1030 226 Q1060 232 1180 250 Q1226 260 1228 320 L1250 320 Q1262 250 1300 200 L1330 210 Q1300 300 1312 500 Q1320 700 1340 745 Z', C['wood'], 3)
b += f'  <path d="M1290 260 Q1300 500 1330 740 L1300 740 Q1290 500 1290 260 Z" fill="{C["woodDark"]}" opacity="0.6"/>\n'
for (x, y, rx, ry) in [(1120,150,110,70),(1260,110,150,100),(1380,180,90,90),(1000,190,70,44),(1200,40,160,70)]:
    b += ell(x, y, rx, ry, C['leaf'], 3)
for (x, y, rx, ry) in [(1140,178,80,34),(1290,160,110,50),(1020,206,50,20)]:
    b += ell(x, y, rx, ry, C['leafShade'], 0)
# ---- the floor lid's stone frame in the street ----
b += ell(1160, 790, 70, 24, C['stoneShade'], 3)
b += ell(1160, 792, 56, 17, C['ironShade'], 0)
# warm edge round the monkey and the boy (door into the close-up)
# flower pots and a lamp
b += p('M660 740 V560 M646 560 H674', 'none', 5)
b += p('M650 540 Q660 520 670 540 L668 560 H652 Z', C['yellow'], 3)
svg('LandView/Background', 1400, 900, b, defs, 'the town street: market stall, house with balcony and mail boxes, the tower with the fish lock, the old tree')

# ---------- LandView objects ----------
W,H,bd = monkey(0.45); svg('LandView/Monkey', W, H, bd, comment='the monkey far away, hanging from the branch')
W,H,bd = monkey_arm(0.45); svg('LandView/MonkeyArm', W, H, bd, comment='its free arm; the shoulder is the centre')
W,H,bd = monkey_arm(0.45, True); svg('LandView/BananaUsed', W, H, bd, comment='the arm holding the banana')
W,H,bd = boy(0.42); svg('LandView/Boy', W, H, bd, comment='the boy far away')
W,H,bd = ball(0.34); svg('LandView/Ball', W, H, bd, comment='the ball far away')
W,H,bd = lid(0.45); svg('LandView/Lid', W, H, bd, comment='the floor lid far away')
W,H,bd = shards(0.45); svg('LandView/BrokenPieces', W, H, bd, comment='amphora shards in the street')
W,H,bd = amphora(0.28); svg('LandView/Amphora', W, H, bd, comment='the amphora on the stall, far away')
# fish on the far lock (each its own picture, small)
for col in ('yellow','violet','pink','green'):
    d, bd = fish_group(col, 'landFish'+col, sw=3, scale=0.2)
    svg(f'LandView/Fish{col.capitalize()}', 24, 24, bd, d)
# the opened tower door far away
od = p('M0 240 V80 Q0 0 70 0 Q140 0 140 80 V240 Z', '#2B2230', 3)
od += p('M20 240 V200 H60 V170 H100 V140 H140 V240 Z', C['stoneDark'], 2)
od += p('M0 240 V80 Q0 0 70 0 L70 8 Q8 8 8 80 V240 Z', C['woodDark'], 0)
svg('LandView/OpenedDoor', 140, 240, od, comment='the tower door open, far away')

# ---------- the warm rims of the street's doors, shown while they lead anywhere ----------
def rim_picture(name, d, box, what, w=8):
    """the rim path d (background pixels) cut out to the box (x0, y0, x1, y1) as its own picture"""
    x0, y0, x1, y1 = box
    body = f'  <g transform="translate({-x0} {-y0})">\n' + warm_edge(d, w) + '  </g>\n'
    svg(name, x1 - x0, y1 - y0, body, comment=f'the warm rim of {what}, while it leads anywhere')
rim_picture('LandView/MarketRim', 'M112 604 V740 H348 V604 Z M100 378 H360', (90, 370, 370, 750), 'the market stall')
rim_picture('LandView/MailRim', 'M468 560 H570 V658 H468 Z', (460, 550, 580, 670), 'the mail boxes')
rim_picture('LandView/LadderRim', 'M586 744 L556 336 L616 336 L646 744 Z', (546, 326, 656, 754), 'the ladder')
rim_picture('LandView/TowerRim', 'M766 744 V580 Q766 496 840 496 Q914 496 914 580 V744', (756, 486, 924, 754), 'the tower door')
