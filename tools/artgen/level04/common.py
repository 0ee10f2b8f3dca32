# Level 4 (the hospital ward): palette of docs/art-guide.md and the SVG helpers its pictures are drawn with.
import os, math
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'pictures', 'Level4')
INK='#3B2A33'; WARM='#FFC65A'
C=dict(skyTop='#6FC3E8', skyHorizon='#CFEFF5', cloud='#FFFFFF', cloudShade='#DCEFF6',
 sand='#F0D29A', sandShade='#D9B377', soil='#9A6A45', soilShade='#74492F', stone='#B7B2A8', stoneShade='#8E897F',
 stoneDark='#5F5B55', water='#2F97BC', waterLight='#67CAD9', waterDeep='#1D5E86', foam='#EAFBFF',
 leaf='#82C35C', leafShade='#559A48', leafDark='#33703E', steel='#AEBCC8', steelShade='#7B8B9A', iron='#535D6A',
 ironShade='#3C434D', brass='#E4B54A', brassShade='#B98A2C', woodLight='#D9A066', wood='#AA6E3F', woodDark='#734828',
 skin1='#F8D6BA', skin1s='#E8B896', skin2='#E6AE86', skin2s='#CF9068', hairBrown='#7A4A2B', hairDark='#3E2A25', red='#E5564C', redS='#B83B37',
 orange='#F39C3B', orangeS='#C9742A', yellow='#F8D45A', yellowS='#D6AE3A', green='#5FBF62', greenS='#3F9547',
 blue='#4B90DA', blueS='#336BB0', purple='#8D6CC9', purpleS='#6A4FA3', pink='#EF84B3', pinkS='#C9628F',
 white='#FFFFFF', warmLight='#FFE6A8', canyon='#E09458', canyonShade='#BE6C3D')
def svg(name, w, h, body, defs='', comment=''):
    path = os.path.join(ROOT, name + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    d = ('  <defs>\n' + defs + '\n  </defs>\n') if defs else ''
    c = ('  <!-- ' + comment + ' -->\n') if comment else ''
    open(path, 'w').write('<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{c}{d}{body}\n</svg>\n')
def p(d, fill, sw=3, op=None, extra=''):
    s = f' stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if sw else ''
    o = f' opacity="{op}"' if op is not None else ''
    return f'  <path d="{d}" fill="{fill}"{s}{o}{extra}/>\n'
def line(d, color=INK, sw=3, op=None):
    o = f' stroke-opacity="{op}"' if op is not None else ''
    return f'  <path d="{d}" fill="none" stroke="{color}" stroke-width="{sw}"{o} stroke-linecap="round" stroke-linejoin="round"/>\n'
def rim(d, w=18):
    return f'  <path d="{d}" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="{w}" stroke-linejoin="round"/>\n'
def ell(cx, cy, rx, ry, fill, sw=3, op=None):
    s = f' stroke="{INK}" stroke-width="{sw}"' if sw else ''
    o = f' opacity="{op}"' if op is not None else ''
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{o}/>\n'
def circ(cx, cy, r, fill, sw=3, op=None):
    return ell(cx, cy, r, r, fill, sw, op)
def shadow(cx, cy, rx, ry, op=0.22):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" opacity="{op}"/>\n'
def g(body, t=''):
    return f'  <g transform="{t}">\n{body}  </g>\n' if t else f'  <g>\n{body}  </g>\n'
def rect(x, y, w, h, fill, sw=3, rx=0, op=None):
    s = f' stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round"' if sw else ''
    o = f' opacity="{op}"' if op is not None else ''
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s}{o}/>\n'
def lingrad(id, c1, c2, vertical=True):
    x2, y2 = ('0', '1') if vertical else ('1', '0')
    return f'    <linearGradient id="{id}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>'
def radgrad(id, c1, c2, o2=1):
    return f'    <radialGradient id="{id}"><stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></radialGradient>'
