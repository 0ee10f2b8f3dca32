# helpers for writing the SVGs
import os, math
INK = '#3B2A33'
P = dict(
 skyTop='#6FC3E8', skyHorizon='#CFEFF5', skyWarm='#F9D9A6', skyNight='#2F3D66', cloud='#FFFFFF', cloudShade='#DCEFF6',
 sand='#F0D29A', sandShade='#D9B377', canyon='#E09458', canyonShade='#BE6C3D', canyonDeep='#8C4A33',
 soil='#9A6A45', soilShade='#74492F', stone='#B7B2A8', stoneShade='#8E897F', stoneDark='#5F5B55',
 asphalt='#5E6570', asphaltShade='#474C56', paint='#F4E6B8', waterLight='#67CAD9', water='#2F97BC', waterDeep='#1D5E86',
 foam='#EAFBFF', leaf='#82C35C', leafShade='#559A48', leafDark='#33703E', steel='#AEBCC8', steelShade='#7B8B9A',
 iron='#535D6A', ironShade='#3C434D', rust='#BD6A3E', brass='#E4B54A', brassShade='#B98A2C', woodLight='#D9A066',
 wood='#AA6E3F', woodDark='#734828', skin1='#F8D6BA', skin1s='#E8B896', skin2='#E6AE86', skin2s='#CF9068',
 hairDark='#3E2A25', hairBrown='#7A4A2B', hairRed='#C8552E', hairBlond='#EBC66A',
 red='#E5564C', redS='#B83B37', orange='#F39C3B', orangeS='#C9742A', yellow='#F8D45A', yellowS='#D6AE3A',
 green='#5FBF62', greenS='#3F9547', blue='#4B90DA', blueS='#336BB0', purple='#8D6CC9', purpleS='#6A4FA3',
 pink='#EF84B3', pinkS='#C9628F', ink=INK, warm='#FFC65A', warmLight='#FFE6A8', white='#FFFFFF')

def r(v):
    v = round(v * 2) / 2
    return ('%d' % v) if v == int(v) else ('%.1f' % v)

def pts(seq):
    return ' '.join(r(x) + ' ' + r(y) for x, y in seq)

def smooth(points, closed=True, t=1/6):
    """Catmull-Rom through points -> cubic bezier path data."""
    n = len(points)
    if closed:
        get = lambda i: points[i % n]
        rng = range(n)
    else:
        get = lambda i: points[max(0, min(n - 1, i))]
        rng = range(n - 1)
    d = 'M' + r(points[0][0]) + ' ' + r(points[0][1])
    for i in rng:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * t * 1, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d += ' C' + pts([c1, c2, p2])
    if closed:
        d += ' Z'
    return d

def poly(points, closed=True):
    d = 'M' + ' L'.join(r(x) + ' ' + r(y) for x, y in points)
    return d + (' Z' if closed else '')

def svg(w, h, body, defs=''):
    out = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d" viewBox="0 0 %d %d" stroke-linejoin="round" stroke-linecap="round">\n' % (w, h, w, h))
    if defs:
        out += '<defs>\n' + defs + '\n</defs>\n'
    return out + body + '\n</svg>\n'

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)

def path(d, fill='none', stroke=None, sw=3, op=None, extra=''):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, r(sw))
    if op is not None:
        s += ' opacity="%s"' % op
    return s + extra + '/>'

def circle(cx, cy, rr, fill='none', stroke=None, sw=3, op=None, extra=''):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (r(cx), r(cy), r(rr), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, r(sw))
    if op is not None:
        s += ' opacity="%s"' % op
    return s + extra + '/>'

def ellipse(cx, cy, rx, ry, fill='none', stroke=None, sw=3, op=None, extra=''):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (r(cx), r(cy), r(rx), r(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, r(sw))
    if op is not None:
        s += ' opacity="%s"' % op
    return s + extra + '/>'

def rect(x, y, w, h, rx=0, fill='none', stroke=None, sw=3, op=None, extra=''):
    s = '<rect x="%s" y="%s" width="%s" height="%s"' % (r(x), r(y), r(w), r(h))
    if rx:
        s += ' rx="%s"' % r(rx)
    s += ' fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, r(sw))
    if op is not None:
        s += ' opacity="%s"' % op
    return s + extra + '/>'

def g(body, tr=None, op=None, extra=''):
    s = '<g'
    if tr:
        s += ' transform="%s"' % tr
    if op is not None:
        s += ' opacity="%s"' % op
    return s + extra + '>' + body + '</g>'

def lingrad(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    s = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"' % (id_, x1, y1, x2, y2)
    if units:
        s += ' gradientUnits="%s"' % units
    s += '>' + ''.join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % a) if a is not None else '')
                       for o, c, a in [(st + (None,))[:3] for st in stops]) + '</linearGradient>'
    return s

def radgrad(id_, stops, cx=0.5, cy=0.5, rr=0.5, fx=None, fy=None, units=None, extra=''):
    s = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"' % (id_, cx, cy, rr)
    if fx is not None:
        s += ' fx="%s" fy="%s"' % (fx, fy)
    if units:
        s += ' gradientUnits="%s"' % units
    s += extra + '>' + ''.join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % a) if a is not None else '')
                       for o, c, a in [(st + (None,))[:3] for st in stops]) + '</radialGradient>'
    return s

def glint(d, sw=3, op=0.5):
    return path(d, stroke='#FFFFFF', sw=sw, extra=' stroke-opacity="%s"' % op)

def shadow_ellipse(cx, cy, rx, ry, op=0.22):
    return ellipse(cx, cy, rx, ry, fill=INK, op=op)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', 'assets', 'pictures'))
OUT = os.environ.get('ARTGEN_OUT', '/tmp/artgen')
os.makedirs(OUT, exist_ok=True)
