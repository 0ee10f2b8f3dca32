# The palette of docs/art-guide.md and the SVG helpers a level's picture generator draws with.
#
# A level's generator lives in tools/artgen/levelNN/ and starts with
#     import os, sys
#     sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
#     from levelkit import *
#     ROOT = use_level('LevelN')      # svg('SomeView/Background', ...) now writes assets/pictures/LevelN/...
# Every helper returns SVG text to append to a body; strokes are the one ink colour, rims the warm glow that
# marks what the player can touch.
import importlib.util, math, os

_HERE = os.path.dirname(os.path.abspath(__file__))
# The palette is the one the menu and island pictures use (tools/artgen/common.py), loaded under its own name
# so that a level folder's own common.py cannot shadow it.
_spec = importlib.util.spec_from_file_location('artgen_palette', os.path.join(_HERE, 'common.py'))
_palette = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_palette)
C = dict(_palette.P)
INK = _palette.INK
WARM = C['warm']
ROOT = None


def use_level(name):
    """Points svg() at assets/pictures/<name> and returns that folder."""
    global ROOT
    ROOT = os.path.normpath(os.path.join(_HERE, '..', '..', 'assets', 'pictures', name))
    return ROOT


def svg(name, w, h, body, defs='', comment=''):
    """writes <level folder>/<name>.svg; the folder is the one use_level() named"""
    if ROOT is None:
        raise RuntimeError('call use_level("LevelN") before writing a picture')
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
