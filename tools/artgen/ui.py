from common import *
from glyphs import number
import levelselect
UI = ROOT + '/UI/'
LS = ROOT + '/LevelSelect/'

COLS = dict(green=(P['green'], P['greenS'], '#8AD58C'), blue=(P['blue'], P['blueS'], '#7FB2E8'),
            orange=(P['orange'], P['orangeS'], '#F8BC72'), red=(P['red'], P['redS'], '#EE8A82'),
            purple=(P['purple'], P['purpleS'], '#AE95DA'), yellow=(P['yellow'], P['yellowS'], '#FBE38E'),
            grey=(P['stone'], P['stoneShade'], '#D0CCC4'))

def disc(ids, cx, cy, rr, col):
    base, shade, light = COLS[col]
    d = radgrad(ids + 'Face', [(0, light), (0.6, base), (1, base)], cx=0.35, cy=0.3, rr=0.8)
    b = circle(cx + 3, cy + 6, rr, fill=INK, op=0.28)
    b += circle(cx, cy, rr, fill='url(#%sFace)' % ids)
    b += path('M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z' % (
        r(cx + rr), r(cy), r(rr), r(rr), r(cx - rr * 0.7), r(cy + rr * 0.71), r(rr * 1.05), r(rr * 0.95), r(cx + rr), r(cy)), fill=shade)
    b += circle(cx, cy, rr * 0.84, stroke='#FFFFFF', sw=3, op=0.25)
    b += path('M%s %s A%s %s 0 0 1 %s %s' % (r(cx - rr * 0.72), r(cy - rr * 0.2), r(rr * 0.75), r(rr * 0.75), r(cx - rr * 0.2), r(cy - rr * 0.72)),
              stroke='#FFFFFF', sw=max(4, rr * 0.07), op=0.55)
    b += circle(cx, cy, rr, stroke=INK, sw=5)
    return d, b

def icon(d, sw=5, fill=P['cloud'], shade=None, extra=''):
    """a white icon with an ink edge and a soft shade"""
    o = path(d, stroke=INK, sw=sw * 2 + 4, extra=extra) if False else ''
    o += path(d, fill=fill, stroke=INK, sw=sw, extra=extra)
    if shade:
        o += path(shade, fill=P['cloudShade'])
        o += path(d, stroke=INK, sw=sw, extra=extra)
    return o

def stroke_icon(d, w, col=P['cloud'], sw=5):
    return path(d, stroke=INK, sw=w + sw * 2) + path(d, stroke=col, sw=w)

def gear(cx, cy, ro, ri, teeth=8):
    pts_ = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        rr = ro if (i % 4) in (1, 2) else ri
        pts_.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return poly(pts_)

def star(cx, cy, ro, ri, n=5):
    pts_ = []
    for i in range(n * 2):
        a = math.pi * i / n - math.pi / 2
        rr = ro if i % 2 == 0 else ri
        pts_.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return poly(pts_)

def button(name, size, col, ico):
    c = size / 2
    rr = c - 12
    d, b = disc(name, c - 2, c - 3, rr, col)
    b += g(ico, 'translate(%s %s) scale(%s)' % (r(c - 2), r(c - 3), '%.3f' % (rr / 60)))
    write(UI + name + '.svg', svg(size, size, b, d))

# icons drawn around (0, 0) for a disc of radius 60
I_PLAY = icon('M-18 -30 L32 0 L-18 30 Q-24 33 -24 26 L-24 -26 Q-24 -33 -18 -30 Z', shade='M-24 12 L20 8 L32 0 L-18 30 Q-24 33 -24 26 Z')
I_GEAR = icon(gear(0, 0, 38, 29, 8) + ' M13 0 A13 13 0 1 0 -13 0 A13 13 0 1 0 13 0 Z', extra=' fill-rule="evenodd"')
I_STAR = icon(star(0, 2, 38, 17), shade='M0 -36 L10 -13 L36 -10 L17 8 L22 33 L0 20 Z')
I_CHAT = (icon('M-38 -28 Q-38 -36 -30 -36 L14 -36 Q22 -36 22 -28 L22 0 Q22 8 14 8 L-16 8 L-30 22 L-28 8 L-30 8 Q-38 8 -38 0 Z')
          + icon('M-4 16 Q-4 10 2 10 L32 10 Q38 10 38 16 L38 34 Q38 40 32 40 L30 40 L32 50 L20 40 L2 40 Q-4 40 -4 34 Z', fill=P['warmLight'])
          + circle(-20, -14, 4.5, fill=INK) + circle(-8, -14, 4.5, fill=INK) + circle(4, -14, 4.5, fill=INK))
I_BACK = stroke_icon('M-24 -14 L18 -14 Q34 -14 34 6 Q34 28 14 28 L-6 28', 12) + icon('M-36 -14 L-14 -36 L-14 8 Z')
I_CLOSE = stroke_icon('M-22 -22 L22 22 M22 -22 L-22 22', 16)
I_YES = stroke_icon('M-26 2 L-8 20 L26 -20', 16)
I_LEFT = icon('M14 -32 L-26 0 L14 32 Q22 36 22 26 L22 -26 Q22 -36 14 -32 Z', shade='M-26 0 L14 32 Q22 36 22 26 L22 8 Z')
I_RIGHT = icon('M-14 -32 L26 0 L-14 32 Q-22 36 -22 26 L-22 -26 Q-22 -36 -14 -32 Z', shade='M26 0 L-14 32 Q-22 36 -22 26 L-22 8 Z')

def bulb_icon():
    bulb = 'M-12 20 L-12 12 Q-30 -2 -30 -16 A30 30 0 1 1 30 -16 Q30 -2 12 12 L12 20 Z'
    o = circle(0, -16, 44, fill=P['warmLight'], op=0.5)
    o += path(bulb, fill=P['yellow']) + path('M12 20 L12 12 Q30 -2 30 -16 A30 30 0 0 0 20 -38 Q24 6 2 20 Z', fill=P['yellowS'])
    o += path(bulb, stroke=INK, sw=5) + path('M-18 -20 A18 18 0 0 1 -4 -36', stroke='#FFFFFF', sw=5, op=0.7)
    o += path('M-6 10 L-6 -4 L0 -12 L6 -4 L6 10', stroke=P['orangeS'], sw=3.5)
    o += rect(-15, 20, 30, 18, rx=5, fill=P['steel'], stroke=INK, sw=4) + path('M-14 29 L14 29', stroke=P['steelShade'], sw=3)
    o += path('M-8 38 L8 38 L4 46 L-4 46 Z', fill=P['iron'], stroke=INK, sw=4)
    return o

def toggle(name, kind, on):
    ids = name
    W, H = 240, 110
    d, b = disc(ids, 56, 53, 44, 'blue' if on else 'grey')
    track = 'M116 34 L198 34 A22 22 0 0 1 198 78 L116 78 A22 22 0 0 1 116 34 Z'
    b += path(track, fill=INK, op=0.28, extra=' transform="translate(2 4)"')
    b += path(track, fill=P['green'] if on else P['stoneShade']) + path('M106 64 Q150 80 212 64 L210 70 Q200 78 198 78 L116 78 Q100 76 106 64 Z', fill=P['greenS'] if on else P['stoneDark'], op=0.8)
    b += path(track, stroke=INK, sw=5)
    kx = 198 if on else 116
    b += circle(kx + 1, 58, 22, fill=INK, op=0.25) + circle(kx, 56, 21, fill=P['cloud'], stroke=INK, sw=5) + path('M%d 56 A13 13 0 0 1 %d 44' % (kx - 12, kx), stroke=P['cloudShade'], sw=4)
    s = 44 / 60
    if kind == 'music':
        ic = stroke_icon('M-14 24 L-14 -26 L22 -34 L22 16', 8) + icon('M-14 24 m-14 0 a14 11 -20 1 0 28 0 a14 11 -20 1 0 -28 0 Z') + icon('M22 16 m-14 0 a14 11 -20 1 0 28 0 a14 11 -20 1 0 -28 0 Z')
    elif kind == 'sound':
        ic = icon('M-34 -12 L-18 -12 L4 -32 L4 32 L-18 12 L-34 12 Z') + path('M16 -16 Q28 0 16 16 M26 -28 Q46 0 26 28', stroke=INK, sw=12) + path('M16 -16 Q28 0 16 16 M26 -28 Q46 0 26 28', stroke=P['cloud'], sw=5)
    else:
        ic = icon('M-16 -36 L16 -36 Q22 -36 22 -30 L22 30 Q22 36 16 36 L-16 36 Q-22 36 -22 30 L-22 -30 Q-22 -36 -16 -36 Z')
        ic += rect(-14, -26, 28, 44, rx=3, fill=P['waterLight'], stroke=INK, sw=3) + circle(0, 27, 3.5, fill=INK)
        ic += path('M-34 -18 L-28 -10 L-34 -2 L-28 6 L-34 14 M34 -18 L28 -10 L34 -2 L28 6 L34 14', stroke=INK, sw=10) + path('M-34 -18 L-28 -10 L-34 -2 L-28 6 L-34 14 M34 -18 L28 -10 L34 -2 L28 6 L34 14', stroke=P['cloud'], sw=4)
    if not on:
        ic += path('M-38 -38 L38 38', stroke=INK, sw=16) + path('M-38 -38 L38 38', stroke=P['red'], sw=8)
    b += g(ic, 'translate(56 53) scale(%.3f)' % s)
    write(UI + name + '.svg', svg(W, H, b, d))

def wide(name, col, w=320, h=100, ico=None, disabled=False):
    base, shade, light = COLS[col]
    ids = name
    d = lingrad(ids + 'Face', [(0, light), (0.55, base), (1, base)])
    pill = 'M%s 10 L%s 10 A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s 10 Z' % (
        r(h / 2), r(w - h / 2 - 8), r(h / 2 - 10), r(h / 2 - 10), r(w - h / 2 - 8), r(h - 14), r(h / 2), r(h - 14), r(h / 2 - 10), r(h / 2 - 10), r(h / 2))
    pill = 'M%s 8 L%s 8 A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s 8 Z' % (
        r(h / 2), r(w - h / 2 - 6), r(h / 2 - 12), r(h / 2 - 12), r(w - h / 2 - 6), r(h - 16), r(h / 2), r(h - 16), r(h / 2 - 12), r(h / 2 - 12), r(h / 2))
    b = path(pill, fill=INK, op=0.28, extra=' transform="translate(3 6)"')
    b += path(pill, fill='url(#%sFace)' % ids)
    b += path('M%s %s L%s %s' % (r(h / 2 + 4), r(h - 26), r(w - h / 2 - 10), r(h - 26)), stroke=shade, sw=18, op=0.9)
    b += path('M%s 22 L%s 22' % (r(h / 2 - 6), r(w / 2)), stroke='#FFFFFF', sw=6, op=0.45)
    b += path(pill, stroke=INK, sw=5)
    if ico:
        b += g(ico, 'translate(%s %s) scale(0.5)' % (r(h / 2 + 4), r(h / 2 - 4)))
    return svg(w, h, b, d)

def window():
    W, H = 900, 600
    ids = 'window'
    d = radgrad(ids + 'Paper', [(0, '#FFF4D6'), (0.7, P['warmLight']), (1, P['sand'])], cx=0.4, cy=0.35, rr=0.75)
    d += lingrad(ids + 'Wood', [(0, P['woodLight']), (1, P['wood'])])
    d += lingrad(ids + 'Ribbon', [(0, '#7FB2E8'), (1, P['blue'])])
    frame = 'M60 40 L840 40 Q880 40 880 80 L880 540 Q880 580 840 580 L60 580 Q20 580 20 540 L20 80 Q20 40 60 40 Z'
    b = path(frame, fill=INK, op=0.3, extra=' transform="translate(6 10)"')
    b += path(frame, fill='url(#%sWood)' % ids) + path('M880 300 L880 540 Q880 580 840 580 L60 580 Q20 580 20 540 L20 520 Q440 560 880 300 Z', fill=P['woodDark'], op=0.5)
    b += path('M40 90 Q40 60 70 60', stroke='#FFFFFF', sw=6, op=0.45)
    b += path(frame, stroke=INK, sw=5)
    paper = 'M70 70 L830 70 Q852 70 852 92 L852 530 Q852 552 830 552 L70 552 Q48 552 48 530 L48 92 Q48 70 70 70 Z'
    b += path(paper, fill='url(#%sPaper)' % ids)
    b += path('M852 380 L852 530 Q852 552 830 552 L70 552 Q48 552 48 530 L48 500 Q470 540 852 380 Z', fill=P['sandShade'], op=0.45)
    b += path(paper, stroke=INK, sw=4)
    b += path('M62 88 L838 88', stroke=P['wood'], sw=2, op=0.3)
    for (x, y) in ((34, 56), (866, 56), (34, 566), (866, 566)):
        b += circle(x, y, 9, fill=P['brass'], stroke=INK, sw=3) + circle(x - 2, y - 2, 3, fill='#FFFFFF', op=0.6)
    # the title ribbon
    rib = 'M230 8 L670 8 Q686 8 686 24 L686 84 Q686 100 670 100 L230 100 Q214 100 214 84 L214 24 Q214 8 230 8 Z'
    tails = 'M214 36 L150 36 L176 66 L150 96 L214 96 Z M686 36 L750 36 L724 66 L750 96 L686 96 Z'
    b += path(tails, fill=P['blueS'], stroke=INK, sw=5)
    b += path(rib, fill=INK, op=0.25, extra=' transform="translate(3 6)"')
    b += path(rib, fill='url(#%sRibbon)' % ids) + path('M214 70 L686 70 L686 84 Q686 100 670 100 L230 100 Q214 100 214 84 Z', fill=P['blueS'])
    b += path('M232 24 L520 24', stroke='#FFFFFF', sw=5, op=0.45)
    b += path(rib, stroke=INK, sw=5)
    return svg(W, H, b, d)

def bubble(w, h, tail, ids, fill=P['cloud']):
    """rounded speech bubble with a tail at the bottom left"""
    rr = 30
    x0, y0, x1, y1 = 8, 6, w - 8, h - 24
    dd = ('M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d L%d %d L%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (
        x0 + rr, y0, x1 - rr, y0, x1, y0, x1, y0 + rr, x1, y1 - rr, x1, y1, x1 - rr, y1,
        tail + 60, y1, tail + 10, h - 4, tail + 24, y1, x0 + rr, y1, x0, y1, x0, y1 - rr, x0, y0 + rr, x0, y0, x0 + rr, y0))
    b = path(dd, fill=INK, op=0.25, extra=' transform="translate(4 6)"')
    b += path(dd, fill=fill)
    b += path('M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x1, y0 + rr + 10, x1, y1, x1 - rr, y1, x0 + rr + 40, y1, x1 - 20, y1 - 6, x1 - 4, y0 + rr), fill=P['cloudShade'])
    b += path('M%d %d Q%d %d %d %d' % (x0 + 14, y0 + rr + 6, x0 + 14, y0 + 14, x0 + rr + 14, y0 + 12), stroke=P['cloudShade'], sw=6)
    b += path(dd, stroke=INK, sw=5)
    return b

def logo():
    W, H = 900, 380
    ids = 'logo'
    d = lingrad(ids + 'Fill', [(0, '#FFE68F'), (0.5, P['yellow']), (1, P['orange'])])
    d += lingrad(ids + 'Board', [(0, P['woodLight']), (1, P['wood'])])
    # the wooden sign
    board = 'M70 96 Q60 60 110 54 L790 40 Q846 38 840 92 L846 270 Q850 316 800 318 L110 330 Q58 332 62 284 Z'
    b = path(board, fill=INK, op=0.3, extra=' transform="translate(8 12)"')
    # leaves behind the board
    for (x, y, a, c) in ((110, 70, -150, P['leaf']), (90, 190, 170, P['leafShade']), (800, 60, -30, P['leaf']), (800, 250, 15, P['leafShade']),
                         (150, 320, 140, P['leaf']), (760, 320, 40, P['leaf'])):
        leaf = 'M0 0 Q40 -28 96 0 Q40 28 0 0 Z'
        b += g(path(leaf, fill=c, stroke=INK, sw=4) + path('M6 0 L86 0', stroke=P['leafDark'], sw=3, op=0.6), 'translate(%d %d) rotate(%d)' % (x, y, a))
    b += path(board, fill='url(#%sBoard)' % ids)
    b += path('M846 190 L846 270 Q850 316 800 318 L110 330 Q70 330 64 300 Q460 320 846 190 Z', fill=P['woodDark'], op=0.55)
    for y in (130, 200, 270):
        b += path('M84 %d Q450 %d 832 %d' % (y, y - 10, y - 16), stroke=P['woodDark'], sw=3, op=0.45)
    b += path('M92 84 Q300 70 520 66', stroke='#FFFFFF', sw=6, op=0.35)
    b += path(board, stroke=INK, sw=6)
    for (x, y) in ((100, 84), (810, 72), (104, 298), (812, 288)):
        b += circle(x, y, 9, fill=P['steel'], stroke=INK, sw=3)
    # the lettering, as stroke-centre lines (x-height 100, caps and ascenders 150, baseline 270)
    L = []
    L.append('M112 262 L120 118 L172 214 L224 118 L232 262')           # M
    L.append('M282 262 L282 172')                                      # i stem
    L.append('M326 262 L326 172 M326 206 Q340 168 384 176')             # r
    L.append('M430 132 L430 244 Q432 266 462 260 M404 176 L462 176')    # t
    L.append('M504 120 L504 262 M504 206 Q516 170 546 172 Q574 174 574 206 L574 262')  # h
    L.append('M614 174 L634 262 L662 200 L690 262 L712 174')            # w
    oo = lambda cx: 'M%d 218 C%d 166 %d 166 %d 218 C%d 270 %d 270 %d 218 Z' % (cx - 32, cx - 32, cx + 32, cx + 32, cx + 32, cx - 32, cx - 32)
    L.append(oo(758) + ' ' + oo(836))
    text = ' '.join(L)
    dee = 'M944 218 C944 166 880 166 880 218 C880 270 944 270 944 218 M944 120 L944 262'   # d
    text += ' ' + dee
    dot = 'M282 130 L282 131'
    tr = 'translate(18 -14) scale(0.86)'
    glyphs = text + ' ' + dot
    b += '<g transform="%s">' % tr
    b += path(glyphs, stroke=INK, sw=58, op=0.35, extra=' transform="translate(6 10)"')
    b += path(glyphs, stroke=INK, sw=54)
    b += path(glyphs, stroke='url(#%sFill)' % ids, sw=40)
    b += path(glyphs, stroke=P['orangeS'], sw=10, op=0.55, extra=' transform="translate(5 8)"')
    b += path(glyphs, stroke='url(#%sFill)' % ids, sw=26, extra=' transform="translate(-2 -3)"')
    b += path(glyphs, stroke='#FFFFFF', sw=7, op=0.6, extra=' transform="translate(-7 -9)"')
    b += '</g>'
    # a small sprout on the i
    b += g(path('M0 0 Q10 -26 30 -30 Q22 -8 0 0 Z', fill=P['leaf'], stroke=INK, sw=4), 'translate(266 84)')
    return svg(W, H, b, d)

def hero():
    # the narrator: a cheerful island explorer, seen from the chest up; the lens is a separate picture
    W, H = 260, 300
    ids = 'hero'
    d = radgrad(ids + 'Face', [(0, '#F2C49C'), (1, P['skin2'])], cx=0.4, cy=0.35, rr=0.7)
    d += radgrad(ids + 'Back', [(0, P['skyHorizon']), (1, P['skyTop'])], cx=0.4, cy=0.35, rr=0.7)
    d += '<clipPath id="%sClip"><circle cx="130" cy="168" r="122"/></clipPath>' % ids
    b = ''
    body = 'M30 300 Q30 214 92 200 L168 200 Q230 214 232 300 Z'
    b += path(body, fill=P['green']) + path('M168 200 Q230 214 232 300 L170 300 Q200 250 160 204 Z', fill=P['greenS']) + path(body, stroke=INK, sw=4)
    b += path('M104 200 L130 246 L156 200 Z', fill=P['sand'], stroke=INK, sw=4)
    b += path('M60 250 L60 300 M200 250 L200 300', stroke=P['greenS'], sw=4)
    b += rect(70, 262, 36, 28, rx=6, fill=P['greenS'], stroke=INK, sw=3)
    # head
    head = 'M130 206 C66 206 54 164 54 130 C54 82 88 58 130 58 C172 58 206 82 206 130 C206 164 194 206 130 206 Z'
    b += circle(54, 136, 16, fill=P['skin2'], stroke=INK, sw=4) + circle(206, 136, 16, fill=P['skin2s'], stroke=INK, sw=4)
    b += path(head, fill='url(#%sFace)' % ids) + path('M200 110 C210 160 190 206 130 206 C170 196 190 160 186 104 Z', fill=P['skin2s'], op=0.8)
    b += path(head, stroke=INK, sw=4)
    # eyes, brows, cheeks, smile, moustache
    for x in (104, 156):
        b += ellipse(x, 128, 13, 15, fill=P['cloud'], stroke=INK, sw=3) + circle(x + 2, 131, 8, fill=P['hairDark']) + circle(x - 1, 127, 3, fill='#FFFFFF')
        b += path('M%d 100 Q%d 92 %d 100' % (x - 14, x, x + 14), stroke=P['hairBrown'], sw=6)
    b += ellipse(86, 160, 13, 8, fill=P['pink'], op=0.4) + ellipse(174, 160, 13, 8, fill=P['pink'], op=0.4)
    b += circle(130, 150, 9, fill=P['skin2s'], stroke=INK, sw=3)
    b += path('M100 164 Q116 158 130 166 Q144 158 160 164 Q150 176 130 170 Q110 176 100 164 Z', fill=P['hairBrown'], stroke=INK, sw=3)
    b += path('M112 182 Q130 196 148 182', stroke=INK, sw=4)
    # safari hat
    hat = 'M62 92 Q60 34 130 30 Q200 34 198 92 Z'
    brim = 'M30 98 Q130 70 230 98 Q236 108 222 110 Q130 92 38 110 Q24 108 30 98 Z'
    b += path(hat, fill=P['sand']) + path('M150 32 Q200 40 198 92 L150 92 Q170 60 150 32 Z', fill=P['sandShade']) + path(hat, stroke=INK, sw=4)
    b += path('M63 78 Q130 66 197 78 L198 92 L62 92 Z', fill=P['red'], stroke=INK, sw=4)
    b += path(brim, fill=P['sand']) + path('M130 92 Q190 96 222 110 Q236 108 230 98 Q190 86 130 84 Z', fill=P['sandShade']) + path(brim, stroke=INK, sw=4)
    b += path('M84 54 Q100 40 120 38', stroke='#FFFFFF', sw=5, op=0.5)
    # framed as a round portrait so the cut of the body never shows
    framed = circle(134, 174, 126, fill=INK, op=0.28) + circle(130, 168, 122, fill='url(#%sBack)' % ids)
    framed += g(b, extra=' clip-path="url(#%sClip)"' % ids)
    framed += circle(130, 168, 122, stroke=P['brassShade'], sw=14) + circle(130, 168, 122, stroke=P['brass'], sw=8)
    framed += circle(130, 168, 129, stroke=INK, sw=4) + circle(130, 168, 115, stroke=INK, sw=3)
    framed += path('M30 120 A108 108 0 0 1 90 56', stroke='#FFFFFF', sw=4, op=0.5)
    # the hat brim pokes out of the frame for life
    framed += g(path(brim, fill=P['sand']) + path('M130 92 Q190 96 222 110 Q236 108 230 98 Q190 86 130 84 Z', fill=P['sandShade']) + path(brim, stroke=INK, sw=4)
                + path(hat, fill=P['sand']) + path('M150 32 Q200 40 198 92 L150 92 Q170 60 150 32 Z', fill=P['sandShade']) + path(hat, stroke=INK, sw=4)
                + path('M63 78 Q130 66 197 78 L198 92 L62 92 Z', fill=P['red'], stroke=INK, sw=4), 'translate(0 0)')
    return svg(W, H, framed, d)

def lens():
    # magnifying glass, held upright; the handle end is at the bottom
    W, H = 120, 180
    ids = 'lens'
    d = radgrad(ids + 'Glass', [(0, '#FFFFFF', 0.9), (0.5, P['skyHorizon'], 0.7), (1, P['waterLight'], 0.6)], cx=0.35, cy=0.3, rr=0.8)
    b = path('M60 110 L60 170', stroke=INK, sw=26) + path('M60 110 L60 170', stroke=P['wood'], sw=16) + path('M56 118 L56 164', stroke=P['woodLight'], sw=5)
    b += rect(48, 100, 24, 18, rx=4, fill=P['brass'], stroke=INK, sw=4)
    b += circle(60, 56, 46, fill=P['brass'], stroke=INK, sw=4) + path('M100 36 A46 46 0 0 1 30 92 A40 40 0 0 0 100 36 Z', fill=P['brassShade'])
    b += circle(60, 56, 36, fill='url(#%sGlass)' % ids, stroke=INK, sw=4)
    b += path('M38 44 A24 24 0 0 1 56 30', stroke='#FFFFFF', sw=6, op=0.85) + circle(76, 74, 4, fill='#FFFFFF', op=0.6)
    # the hero's hand around the handle
    hand = 'M42 132 Q40 120 52 120 L70 120 Q82 120 80 132 L80 150 Q80 162 68 162 L52 162 Q42 162 42 150 Z'
    b += path(hand, fill=P['skin2']) + path('M70 120 Q82 120 80 132 L80 150 Q80 162 68 162 L60 162 Q74 150 70 120 Z', fill=P['skin2s'])
    b += path(hand, stroke=INK, sw=4) + path('M46 134 L62 134 M46 147 L62 147', stroke=INK, sw=3)
    return svg(W, H, b, d)

def hint_arrow():
    # arrow pointing down; its tip is the canvas centre (80, 120)
    W, H = 160, 240
    ids = 'hintArrow'
    d = lingrad(ids + 'Fill', [(0, '#FFE68F'), (1, P['orange'])])
    arr = 'M80 116 L30 66 Q24 58 34 58 L58 58 L58 14 Q58 6 66 6 L94 6 Q102 6 102 14 L102 58 L126 58 Q136 58 130 66 Z'
    b = path(arr, stroke=P['warm'], sw=14, op=0.5)
    b += path(arr, fill='url(#%sFill)' % ids) + path('M80 116 L130 66 Q136 58 126 58 L102 58 L102 14 Q102 6 94 6 L90 6 L90 70 L116 70 Z', fill=P['orangeS'])
    b += path(arr, stroke=INK, sw=5) + path('M68 16 L68 62 L44 64', stroke='#FFFFFF', sw=5, op=0.6)
    return svg(W, H, b, d)

def hint_hand():
    # the sliding hand of the hint arrow: finger pointing up-left, fingertip at the canvas centre (190, 190);
    # the canvas is wide enough for the whole cuff at that angle
    t = open(LS + 'Pointer.svg').read()
    body = t[t.index('round">') + len('round">'):t.rindex('</svg>')]
    b = g(body, 'translate(190 190) rotate(150) translate(-120 -160)')
    return svg(380, 380, b)

def inventory():
    # bar of five slots (slot centres 120 apart), slots and the name label
    W, H = 620, 136
    ids = 'invBar'
    d = lingrad(ids + 'Wood', [(0, P['woodLight']), (1, P['wood'])])
    bar = 'M40 12 L580 12 Q612 12 612 44 L612 96 Q612 126 580 126 L40 126 Q8 126 8 96 L8 44 Q8 12 40 12 Z'
    b = path(bar, fill=INK, op=0.3, extra=' transform="translate(3 6)"')
    b += path(bar, fill='url(#%sWood)' % ids) + path('M612 70 L612 96 Q612 126 580 126 L40 126 Q8 126 8 96 L8 92 Q300 124 612 70 Z', fill=P['woodDark'], op=0.5)
    b += path('M30 30 Q40 22 60 22 L300 22', stroke='#FFFFFF', sw=5, op=0.4)
    for k in range(5):
        cx = 70 + k * 120
        b += rect(cx - 52, 17, 104, 104, rx=22, fill=P['woodDark'], op=0.55) + rect(cx - 52, 17, 104, 104, rx=22, stroke=INK, sw=2, op=0.5)
    b += path(bar, stroke=INK, sw=5)
    write(UI + 'InventoryBar.svg', svg(W, H, b, d))
    for sel in (False, True):
        ids = 'slot' + ('Selected' if sel else 'Normal')
        d = radgrad(ids + 'Face', [(0, '#FFF4D6' if sel else P['warmLight']), (1, P['warm'] if sel else P['sand'])], cx=0.4, cy=0.35, rr=0.8)
        sq = 'M30 8 L82 8 Q104 8 104 30 L104 82 Q104 104 82 104 L30 104 Q8 104 8 82 L8 30 Q8 8 30 8 Z'
        b = ''
        if sel:
            b += path(sq, stroke=P['warm'], sw=14, op=0.6)
        b += path(sq, fill='url(#%sFace)' % ids)
        b += path('M104 60 L104 82 Q104 104 82 104 L30 104 Q14 104 10 92 Q70 100 104 60 Z', fill=P['orange'] if sel else P['sandShade'], op=0.55)
        b += path('M22 30 Q22 20 34 20', stroke='#FFFFFF', sw=5, op=0.6)
        b += path(sq, stroke=INK, sw=5 if sel else 4)
        if sel:
            for (x, y, s) in ((94, 16, 1), (16, 96, 0.7)):
                b += path('M%d %d l3 -9 l3 9 l9 3 l-9 3 l-3 9 l-3 -9 l-9 -3 Z' % (x - 3, y - 3), fill='#FFFFFF', stroke=INK, sw=2, extra=' transform="translate(%d %d) scale(%s) translate(%d %d)"' % (x, y, s, -x, -y))
        write(UI + ('SlotSelected.svg' if sel else 'SlotNormal.svg'), svg(112, 112, b, d))
    # item name label: dark rounded tag with a small point at the bottom centre
    W, H = 280, 76
    tag = 'M28 6 L252 6 Q274 6 274 28 L274 42 Q274 60 252 60 L152 60 L140 72 L128 60 L28 60 Q6 60 6 42 L6 28 Q6 6 28 6 Z'
    b = path(tag, fill=INK, op=0.3, extra=' transform="translate(2 4)"') + path(tag, fill=P['skyNight']) + path(tag, stroke=INK, sw=4)
    b += path('M22 18 Q24 14 34 14 L120 14', stroke='#FFFFFF', sw=4, op=0.35)
    write(UI + 'ItemLabel.svg', svg(W, H, b))

def levelbox():
    W, H = 460, 500
    ids = 'levelBox'
    d = radgrad(ids + 'Paper', [(0, '#FFF4D6'), (0.7, P['warmLight']), (1, P['sand'])], cx=0.4, cy=0.3, rr=0.8)
    d += lingrad(ids + 'Wood', [(0, P['woodLight']), (1, P['wood'])])
    d += lingrad(ids + 'Plate', [(0, '#7FB2E8'), (1, P['blue'])])
    outer = 'M50 10 L410 10 Q450 10 450 50 L450 450 Q450 490 410 490 L50 490 Q10 490 10 450 L10 50 Q10 10 50 10 Z'
    hole = 'M70 130 L390 130 L390 330 L70 330 Z'
    b = path(outer, fill=INK, op=0.3, extra=' transform="translate(6 10)"')
    b += path(outer + ' ' + hole, fill='url(#%sWood)' % ids, extra=' fill-rule="evenodd"')
    inner = 'M56 32 L404 32 Q428 32 428 56 L428 444 Q428 468 404 468 L56 468 Q32 468 32 444 L32 56 Q32 32 56 32 Z'
    b += path(inner + ' ' + hole, fill='url(#%sPaper)' % ids, extra=' fill-rule="evenodd"')
    b += path('M428 340 L428 444 Q428 468 404 468 L56 468 Q32 468 32 444 L32 430 Q250 460 428 340 Z', fill=P['sandShade'], op=0.5)
    b += path(inner, stroke=INK, sw=4) + path(outer, stroke=INK, sw=5)
    # title plate for the level number and name
    plate = 'M62 44 L398 44 Q414 44 414 60 L414 100 Q414 116 398 116 L62 116 Q46 116 46 100 L46 60 Q46 44 62 44 Z'
    b += path(plate, fill='url(#%sPlate)' % ids) + path('M46 92 L414 92 L414 100 Q414 116 398 116 L62 116 Q46 116 46 100 Z', fill=P['blueS']) + path(plate, stroke=INK, sw=4)
    b += path('M64 58 L250 58', stroke='#FFFFFF', sw=4, op=0.45)
    # the frame around the picture window
    b += rect(62, 122, 336, 216, rx=10, stroke=P['woodDark'], sw=12) + rect(56, 116, 348, 228, rx=14, stroke=INK, sw=4) + rect(70, 130, 320, 200, stroke=INK, sw=4)
    b += path('M66 330 L66 130 L390 130', stroke='#FFFFFF', sw=3, op=0.3)
    # a cradle for the play button
    for (x, y) in ((30, 30), (430, 30), (30, 470), (430, 470)):
        b += circle(x, y, 8, fill=P['brass'], stroke=INK, sw=3)
    write(LS + 'LevelBox.svg', svg(W, H, b, d))
    play = I_PLAY
    write(LS + 'LevelPlay.svg', wide('levelPlay', 'green', 270, 100, play))
    write(LS + 'LevelPlayDisabled.svg', wide('levelPlayDisabled', 'grey', 270, 100, play))
    # map button: a rolled parchment map on an orange disc
    mp = icon('M-36 -26 L-12 -34 L12 -26 L36 -34 L36 26 L12 34 L-12 26 L-36 34 Z', fill=P['sand'])
    mp += path('M-12 -34 L-12 26 M12 -26 L12 34', stroke=P['sandShade'], sw=4)
    mp += path('M-26 14 Q-18 -4 -4 4 Q8 10 16 -8', stroke=P['red'], sw=4, extra=' stroke-dasharray="6 6"')
    mp += path('M18 -18 L30 -6 M30 -18 L18 -6', stroke=P['red'], sw=6)
    mp += path('M-36 -26 L-12 -34 L12 -26 L36 -34 L36 26 L12 34 L-12 26 L-36 34 Z', stroke=INK, sw=5)
    size = 140
    dd, bb = disc('mapButton', 68, 67, 58, 'orange')
    bb += g(mp, 'translate(68 67) scale(0.967)')
    write(LS + 'MapButton.svg', svg(size, size, bb, dd))
    # map-piece count bar, drawn at its full width (the game animates its width from 0 to 315)
    bar = 'M28 6 L287 6 Q309 6 309 28 L309 34 Q309 56 287 56 L28 56 Q6 56 6 34 L6 28 Q6 6 28 6 Z'
    bb = path(bar, fill=INK, op=0.3, extra=' transform="translate(2 4)"') + path(bar, fill=P['skyNight'])
    bb += path('M28 14 L200 14', stroke='#FFFFFF', sw=4, op=0.3) + path(bar, stroke=INK, sw=4)
    write(LS + 'MapPiecesBar.svg', svg(315, 62, bb))
    # found-piece badge shown in the level box
    piece = ('M16 22 L34 22 Q30 8 42 8 Q54 8 50 22 L68 22 L68 40 Q82 36 82 48 Q82 60 68 56 L68 74 L16 74 L16 56 Q30 60 30 48 Q30 36 16 40 Z')
    bb = path(piece, stroke=P['warm'], sw=12, op=0.5) + path(piece, fill=P['sand']) + path('M68 56 L68 74 L16 74 L16 64 Q50 70 68 56 Z', fill=P['sandShade'])
    bb += path('M26 60 Q40 44 56 50', stroke=P['red'], sw=3.5, extra=' stroke-dasharray="5 5"') + path('M50 30 L60 40 M60 30 L50 40', stroke=P['red'], sw=5)
    bb += path(piece, stroke=INK, sw=4)
    write(LS + 'MapPieceIcon.svg', svg(90, 84, bb))

def complete_banner():
    """the ribbon of a finished level: a red band with folded tails, a gold star over it and sparkles; the
    text is laid on the band by the HUD (its middle 560 x 110 is left plain)"""
    W, H = 860, 300
    d = lingrad('bannerBand', [(0, '#F26D5F'), (1, P['redS'])])
    d += lingrad('bannerTail', [(0, P['redS']), (1, '#8E2B2A')])
    b = ''
    # tails behind the band, each with a notch and the fold that joins it to the band
    for sx in (1, -1):
        cx = W / 2
        def X(x):
            return cx + sx * x
        b += path(poly([(X(300), 150), (X(420), 150), (X(380), 198), (X(420), 246), (X(300), 246)]),
                  fill='url(#bannerTail)', stroke=INK, sw=5)
        b += path(poly([(X(300), 222), (X(340), 246), (X(300), 246)]), fill='#6E2222', stroke=INK, sw=4)
    # the band, gently arched
    band = 'M130 120 Q430 84 730 120 L730 236 Q430 200 130 236 Z'
    b += path(band, fill='url(#bannerBand)', stroke=INK, sw=6)
    b += path('M150 134 Q430 100 710 134', stroke='#FFFFFF', sw=6, extra=' stroke-opacity="0.45"')
    b += path('M150 222 Q430 188 710 222', stroke='#8E2B2A', sw=4, extra=' stroke-opacity="0.5"')
    # the star on top, with a warm halo
    b += circle(430, 70, 60, fill=P['warm'], op=0.35)
    b += path(star(430, 72, 52, 24), fill=P['yellow'], stroke=INK, sw=5)
    b += path('M430 26 L442 56 L474 58 L450 78 Z', fill='#FFFFFF', op=0.45)
    # sparkles round it
    for x, y, s_ in ((300, 50, 16), (566, 44, 20), (230, 96, 10), (640, 98, 12), (360, 20, 9), (510, 16, 11)):
        b += path('M%s %s L%s %s L%s %s L%s %s Z' % (r(x), r(y - s_), r(x + s_ * 0.3), r(y), r(x), r(y + s_), r(x - s_ * 0.3), r(y)),
                  fill=P['warmLight'], stroke=INK, sw=2.5)
        b += path('M%s %s L%s %s L%s %s L%s %s Z' % (r(x - s_), r(y), r(x), r(y - s_ * 0.3), r(x + s_), r(y), r(x), r(y + s_ * 0.3)),
                  fill=P['warmLight'], stroke=INK, sw=2.5)
    return svg(W, H, b, d)

if __name__ == '__main__':
    button('ButtonPlay', 220, 'green', I_PLAY)
    button('ButtonSettings', 140, 'orange', I_GEAR)
    button('ButtonCredits', 140, 'purple', I_STAR)
    button('ButtonChat', 140, 'blue', I_CHAT)
    button('ButtonBack', 140, 'orange', I_BACK)
    button('ButtonClose', 110, 'red', I_CLOSE)
    button('ButtonArrowLeft', 120, 'yellow', I_LEFT)
    button('ButtonArrowRight', 120, 'yellow', I_RIGHT)
    button('ButtonHint', 140, 'blue', bulb_icon())
    button('ButtonOptions', 140, 'purple', I_GEAR)
    button('ButtonYes', 140, 'green', I_YES)
    button('ButtonNo', 140, 'red', I_CLOSE)
    for kind, nm in (('music', 'Music'), ('sound', 'Sound'), ('vibration', 'Vibration')):
        toggle('Toggle%sOn' % nm, kind, True)
        toggle('Toggle%sOff' % nm, kind, False)
    for col in ('green', 'blue', 'orange'):
        write(UI + 'ButtonWide%s.svg' % col.capitalize(), wide('buttonWide' + col.capitalize(), col))
    write(UI + 'Window.svg', window())
    write(UI + 'Dimmer.svg', svg(100, 100, rect(0, 0, 100, 100, fill=INK)))
    write(UI + 'Fade.svg', svg(100, 100, rect(0, 0, 100, 100, fill='#000000')))
    write(UI + 'HintArrow.svg', hint_arrow())
    write(UI + 'HintHand.svg', hint_hand())
    d = radgrad('infoBoxPaper', [(0, '#FFFFFF'), (1, '#FFF4D6')], cx=0.4, cy=0.3, rr=0.8)
    write(UI + 'InfoBox.svg', svg(760, 280, bubble(760, 280, 70, 'infoBox', 'url(#infoBoxPaper)'), d))
    write(UI + 'MessageBubble.svg', svg(738, 135, bubble(738, 135, 60, 'message')))
    write(UI + 'InfoHero.svg', hero())
    write(UI + 'InfoLens.svg', lens())
    write(UI + 'Logo.svg', logo())
    write(UI + 'LevelCompleteBanner.svg', complete_banner())
    inventory()
    levelbox()
