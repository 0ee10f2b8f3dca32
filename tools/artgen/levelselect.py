from common import *
from places import *
from glyphs import number
OUT = ROOT + '/LevelSelect/'

def marker(n):
    # pin with its tip at the canvas centre (60, 120); the head carries the level number
    ids = 'marker%d' % n
    defs = radgrad(ids + 'Head', [(0, '#F27A6F'), (1, P['red'])], cx=0.35, cy=0.3, rr=0.75)
    pin = 'M60 120 C52 100 22 86 22 54 A38 38 0 1 1 98 54 C98 86 68 100 60 120 Z'
    b = ellipse(64, 121, 16, 5, fill=INK, op=0.25)
    b += path(pin, fill='url(#%sHead)' % ids)
    b += path('M60 120 C68 100 98 86 98 54 A38 38 0 0 0 86 26 C92 60 78 92 60 120 Z', fill=P['redS'])
    b += path(pin, stroke=INK, sw=4)
    b += circle(60, 54, 27, fill=P['cloud'], stroke=INK, sw=3)
    b += path('M76 44 A20 20 0 0 1 72 72 A27 27 0 0 0 76 44 Z', fill=P['cloudShade'])
    b += path('M36 40 A28 28 0 0 1 52 24', stroke='#FFFFFF', sw=4, op=0.6)
    t = str(n)
    hgt = 34 if n < 10 else 27
    b += number(t, 60, 54 - hgt / 2, hgt, INK, INK, 0.2, outline=False)
    return svg(120, 240, b, defs)

def marker_lock():
    # padlock badge laid over the head of a locked marker (same canvas as a marker)
    b = circle(60, 54, 30, fill=INK, op=0.55)
    b += padlock(60, 58, 0.55)
    return svg(120, 240, b)

def padlock(cx, cy, s, ids='lock'):
    b = '<g transform="translate(%s %s) scale(%s)">' % (r(cx), r(cy), s)
    shackle = 'M-26 -10 L-26 -34 A26 26 0 0 1 26 -34 L26 -10'
    b += path(shackle, stroke=INK, sw=22) + path(shackle, stroke=P['steel'], sw=12) + path('M-22 -30 A22 22 0 0 1 -4 -56', stroke='#FFFFFF', sw=4, op=0.5)
    body = 'M-42 -14 L42 -14 Q48 -14 48 -8 L48 40 Q48 50 38 50 L-38 50 Q-48 50 -48 40 L-48 -8 Q-48 -14 -42 -14 Z'
    b += path(body, fill=P['brass']) + path('M20 -14 L42 -14 Q48 -14 48 -8 L48 40 Q48 50 38 50 L-30 50 Q30 40 20 -14 Z', fill=P['brassShade'])
    b += path(body, stroke=INK, sw=6) + path('M-38 -4 L-38 30', stroke='#FFFFFF', sw=5, op=0.5)
    b += circle(0, 10, 9, fill=INK) + path('M0 14 L0 32', stroke=INK, sw=8)
    return b + '</g>'

def lock_overlay():
    b = rect(0, 0, 320, 200, rx=10, fill=INK, op=0.55)
    b += circle(160, 100, 62, fill=INK, op=0.35)
    b += padlock(160, 104, 1.0)
    return svg(320, 200, b)

def pointer():
    # gloved hand whose fingertip is the canvas centre (120, 160), so the swing turns about the tip
    b = ''
    hand = ('M104 150 Q104 160 114 160 L126 160 Q136 160 136 150 L136 96 Q150 100 158 92 Q176 94 178 76 Q190 66 184 48 '
            'Q182 34 166 30 L100 30 Q72 32 70 60 Q68 84 90 96 L104 98 Z')
    b += path(hand, stroke=P['warm'], sw=14, op=0.5)
    b += path(hand, fill=P['cloud'])
    b += path('M136 96 Q150 100 158 92 Q176 94 178 76 Q190 66 184 48 Q182 40 176 36 Q176 72 136 82 Z M136 110 L136 150 Q136 160 126 160 L124 160 Q128 140 128 110 Z', fill=P['cloudShade'])
    b += path(hand, stroke=INK, sw=5)
    b += path('M136 96 L136 70 M158 92 Q152 80 154 66 M178 76 Q170 66 172 52', stroke=INK, sw=3.5)
    b += path('M112 140 L112 104', stroke='#FFFFFF', sw=5, op=0.7)
    cuff = 'M84 34 L82 8 Q120 -2 172 8 L170 34 Q126 42 84 34 Z'
    b += path(cuff, fill=P['red']) + path('M140 6 Q160 6 172 8 L170 34 Q156 38 142 38 Z', fill=P['redS']) + path(cuff, stroke=INK, sw=5)
    b += path('M92 18 Q120 12 150 16', stroke='#FFFFFF', sw=4, op=0.5)
    return svg(240, 320, b)

def undersea_thumb(ids):
    defs = lingrad(ids + 'Deep', [(0, P['waterLight']), (0.5, P['water']), (1, P['waterDeep'])])
    b = rect(0, 0, 320, 200, fill='url(#%sDeep)' % ids)
    for x in (30, 110, 200, 270):
        b += path('M%d 0 L%d 0 L%d 200 L%d 200 Z' % (x, x + 28, x + 64, x + 14), fill=P['foam'], op=0.12)
    b += path('M0 168 Q80 150 160 162 Q240 174 320 156 L320 200 L0 200 Z', fill=P['sand']) + path('M160 200 Q250 180 320 170 L320 200 Z', fill=P['sandShade'])
    b += path('M0 168 Q80 150 160 162 Q240 174 320 156', stroke=INK, sw=3)
    for (x, h, c, cs) in ((40, 70, P['pink'], P['pinkS']), (80, 50, P['orange'], P['orangeS']), (262, 64, P['purple'], P['purpleS'])):
        d = 'M%d 170 Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d 170 Z' % (x - 12, x - 26, 170 - h / 2, x - 16, 170 - h, x - 4, 170 - h * 0.7, x, 170 - h * 1.05,
                                                                         x + 6, 170 - h * 0.7, x + 18, 170 - h, x + 26, 170 - h / 2, x + 12)
        b += path(d, fill=c, stroke=INK, sw=3)
    for x in (120, 136, 224, 300):
        b += path('M%d 172 Q%d 140 %d 104' % (x, x + 14, x - 4), stroke=INK, sw=11) + path('M%d 172 Q%d 140 %d 104' % (x, x + 14, x - 4), stroke=P['leafShade'], sw=6)
    # a friendly octopus on the sand
    body = 'M150 146 Q146 98 180 96 Q214 98 210 146 Z'
    for k, x in enumerate((152, 166, 182, 196, 208)):
        leg = 'M%d 140 Q%d 162 %d 170' % (x, x - 6 + k * 3, x - 12 + k * 6)
        b += path(leg, stroke=INK, sw=14) + path(leg, stroke=P['red'], sw=8)
    b += path(body, fill=P['red']) + path('M196 100 Q214 108 210 146 L186 146 Q204 124 196 100 Z', fill=P['redS']) + path(body, stroke=INK, sw=3)
    for x in (170, 192):
        b += circle(x, 124, 8, fill=P['cloud'], stroke=INK, sw=2.5) + circle(x + 1, 126, 4, fill=INK) + circle(x - 1, 123, 1.6, fill='#FFFFFF')
    b += path('M174 138 Q181 143 188 138', stroke=INK, sw=2.5) + path('M162 106 Q170 100 178 102', stroke='#FFFFFF', sw=3, op=0.5)
    # a small fish and bubbles
    fish = 'M60 70 Q80 54 100 70 Q80 86 60 70 Z M100 70 L114 60 L114 80 Z'
    b += path(fish, fill=P['yellow'], stroke=INK, sw=3) + circle(70, 68, 3, fill=INK)
    for (x, y, rr) in ((230, 80, 6), (240, 56, 4.5), (232, 34, 3.5), (120, 50, 4)):
        b += circle(x, y, rr, fill=P['foam'], op=0.85, stroke=INK, sw=1.5)
    return svg(320, 200, b, defs)

def thumb(i):
    ids = 'level%d' % (i + 1)
    st = SETTING[i]
    defs = lingrad(ids + 'Sky', [(0, P['skyTop']), (1, P['skyHorizon'])])
    defs += lingrad(ids + 'Sea', [(0, P['waterLight']), (1, P['water'])])
    defs += lingrad(ids + 'Ground', [(0, '#93CF6B'), (1, P['leafShade'])])
    b = ''
    if st == 'under':
        return undersea_thumb(ids)
    if False:
        defs = lingrad(ids + 'Deep', [(0, P['waterLight']), (0.5, P['water']), (1, P['waterDeep'])])
        b += rect(0, 0, 320, 200, fill='url(#%sDeep)' % ids)
        for x in (40, 120, 210, 280):
            b += path('M%d 0 L%d 0 L%d 200 L%d 200 Z' % (x, x + 30, x + 60, x + 10), fill=P['foam'], op=0.12)
        b += path('M0 176 Q80 160 160 172 Q240 182 320 166 L320 200 L0 200 Z', fill=P['sand'], stroke=INK, sw=3)
    elif st == 'canyon':
        defs += lingrad(ids + 'Warm', [(0, P['skyTop']), (1, P['skyWarm'])])
        b += rect(0, 0, 320, 200, fill='url(#%sWarm)' % ids)
        b += path('M0 120 L30 90 L80 96 L110 70 L170 80 L220 60 L270 84 L320 76 L320 200 L0 200 Z', fill=P['canyon'], op=0.5)
        b += rect(0, 150, 320, 50, fill=P['canyon']) + path('M0 150 L320 150', stroke=INK, sw=2)
    else:
        b += rect(0, 0, 320, 200, fill='url(#%sSky)' % ids)
        b += path('M-10 60 q10 -20 34 -12 q14 -20 40 -4 q20 0 18 16 Z', fill=P['cloud'], op=0.9, extra=' transform="translate(%d 0)"' % (30 + i * 37 % 200))
        if st == 'sea':
            b += rect(0, 124, 320, 76, fill='url(#%sSea)' % ids) + path('M0 124 L320 124', stroke=P['foam'], sw=3)
            for x, y in ((30, 150), (250, 140), (280, 180), (60, 186)):
                b += path('M%d %d q10 -6 20 0 q10 6 20 0' % (x, y), stroke=P['foam'], sw=3, op=0.7)
        elif st == 'coast':
            b += rect(0, 132, 320, 68, fill='url(#%sSea)' % ids)
            b += path('M0 130 Q90 120 200 128 Q260 132 320 126', stroke=P['foam'], sw=3)
            b += path('M-4 120 Q60 104 120 118 L140 140 L-4 140 Z', fill='#93CF6B', stroke=INK, sw=2)
        else:
            b += path('M0 120 Q60 86 130 108 Q200 80 260 104 Q300 94 320 100 L320 200 L0 200 Z', fill='#A8D889')
            b += rect(0, 140, 320, 60, fill='url(#%sGround)' % ids) + path('M0 140 L320 140', stroke=INK, sw=2, op=0.4)
    # the place itself, scaled to the frame
    scale = [1.0, 0.7, 0.62, 0.95, 1.0, 1.15, 0.95, 0.78, 1.0, 0.8, 0.95, 0.55, 1.0, 0.95, 0.46][i]
    gy = [150, 176, 186, 168, 150, 120, 176, 150, 174, 180, 176, 190, 174, 176, 190][i]
    if st == 'under':
        gy = 150
    b += g(PLACES[i](3 / scale), 'translate(160 %d) scale(%s)' % (gy, scale))
    return svg(320, 200, b, defs)

if __name__ == '__main__':
    for n in range(1, 16):
        write(OUT + 'marker%d.svg' % n, marker(n))
        write(OUT + 'level%d.svg' % n, thumb(n - 1))
    write(OUT + 'MarkerLock.svg', marker_lock())
    write(OUT + 'Lock.svg', lock_overlay())
    write(OUT + 'Pointer.svg', pointer())
