# Level 2 (the fish-lock tower): its pictures go to assets/pictures/Level2, drawn with the shared level kit.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *

ROOT = use_level('Level2')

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
