# Level 2: hand-painted bleed where a mirrored edge would read wrong (run after the bleed). On the street's
# left edge the mirrored band would show a second sliver of the stall's awning: a neighbour's house stands there.
import os, re
from common import *
path = os.path.join(ROOT, 'LandView', 'Background.svg')
s = open(path).read()
if 'landLeftHouse' not in s:
    house = ('<g id="landLeftHouse">\n'
             + p('M-10 832 V330 H128 V832 Z', '#EFE2C6', 3)
             + p('M-20 336 L60 262 L140 336 Z', '#F2B4A4', 3)
             + rect(30, 420, 60, 80, C['skyHorizon'], 3, 4) + rect(30, 580, 60, 80, C['skyHorizon'], 3, 4)
             + line('M128 336 V832', C['sandShade'], 6, 0.6)
             + '</g>\n')
    s = s.replace('</svg>', house + '</svg>')
    open(path, 'w').write(s)
