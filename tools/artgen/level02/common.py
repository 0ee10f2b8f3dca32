# Level 2 (the fish-lock tower): palette of docs/art-guide.md and the SVG helpers its pictures are drawn with.
import os, math
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'pictures', 'Level2')
INK='#3B2A33'; WARM='#FFC65A'
C=dict(skyTop='#6FC3E8', skyHorizon='#CFEFF5', cloud='#FFFFFF', cloudShade='#DCEFF6',
 sand='#F0D29A', sandShade='#D9B377', soil='#9A6A45', soilShade='#74492F', stone='#B7B2A8', stoneShade='#8E897F',
 stoneDark='#5F5B55', water='#2F97BC', waterLight='#67CAD9', waterDeep='#1D5E86', foam='#EAFBFF',
 leaf='#82C35C', leafShade='#559A48', leafDark='#33703E', steel='#AEBCC8', steelShade='#7B8B9A', iron='#535D6A',
 ironShade='#3C434D', brass='#E4B54A', brassShade='#B98A2C', woodLight='#D9A066', wood='#AA6E3F', woodDark='#734828',
 skin1='#F8D6BA', skin1s='#E8B896', hairBrown='#7A4A2B', hairDark='#3E2A25', red='#E5564C', redS='#B83B37',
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
FISH = "M16 60 C24 36 58 30 82 50 L104 34 C98 50 98 70 104 86 L82 70 C58 90 24 84 16 60 Z"
FISHCOL = dict(yellow=('#F8D45A','#D6AE3A'), violet=('#8D6CC9','#6A4FA3'), pink=('#EF84B3','#C9628F'), green=('#5FBF62','#3F9547'))
def fish_group(color, gid, sw=5, rot=0, scale=1.0, tx=0, ty=0, rimmed=False):
    """a fish figurine drawn in the 120 unit box; strokes divided by scale so they keep their width"""
    base, shade = FISHCOL[color]
    k = 1.0 / scale
    b = ''
    if rimmed: b += f'    <use href="#{gid}B" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="{20*k}" stroke-linejoin="round"/>\n'
    b += f'    <path d="M40 40 Q52 22 68 40 Z" fill="{shade}" stroke="{INK}" stroke-width="{4*k if sw>3 else 3*k}" stroke-linejoin="round"/>\n'
    b += f'    <use href="#{gid}B" fill="{base}"/>\n'
    b += f'    <g clip-path="url(#{gid}C)"><path d="M10 72 C34 92 64 86 84 66 L110 90 L110 110 L10 110 Z" fill="{shade}"/></g>\n'
    b += f'    <use href="#{gid}B" fill="none" stroke="{INK}" stroke-width="{sw*k}" stroke-linejoin="round"/>\n'
    if scale > 0.45:
        b += f'    <path d="M50 48 Q58 60 50 72 M62 46 Q70 60 62 74" fill="none" stroke="{INK}" stroke-opacity="0.45" stroke-width="{3*k}" stroke-linecap="round"/>\n'
    b += f'    <circle cx="34" cy="55" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="{3*k if scale>0.45 else 2*k}"/>\n'
    b += f'    <circle cx="35.5" cy="56" r="4" fill="{INK}"/>\n'
    b += f'    <path d="M28 44 Q40 36 54 38" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="{4*k}" stroke-linecap="round"/>\n'
    defs = f'    <path id="{gid}B" d="{FISH}"/>\n    <clipPath id="{gid}C"><use href="#{gid}B"/></clipPath>'
    body = f'  <g transform="translate({tx} {ty}) scale({scale}) rotate({rot} 60 60)">\n{b}  </g>\n'
    return defs, body
