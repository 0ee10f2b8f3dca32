# Level 2: the monkey, its arm, the boy, the ball, the floor lid, the amphora and its shards, at any scale with
# the outline widths kept.
from common import *
# Characters drawn in a design box; `s` = scale, strokes kept at their nominal width.
def monkey(s, rimmed=False):
    """monkey hanging from a branch by its left hand and its tail (box 240 x 340, branch grip at top)"""
    k = 1/s; W=int(240*s); H=int(340*s)
    def P(d, f, sw=4): return f'    <path d="{d}" fill="{f}" stroke="{INK}" stroke-width="{sw*k}" stroke-linejoin="round" stroke-linecap="round"/>\n'
    def L(d, c=INK, sw=3, op=None):
        o = f' stroke-opacity="{op}"' if op else ''
        return f'    <path d="{d}" fill="none" stroke="{c}" stroke-width="{sw*k}"{o} stroke-linecap="round"/>\n'
    b = ''
    body = 'M88 150 Q84 120 120 116 Q156 120 152 150 Q160 220 148 262 Q120 280 92 262 Q80 220 88 150 Z'
    if rimmed:
        b += f'    <path d="{body}" fill="none" stroke="{WARM}" stroke-opacity="0.5" stroke-width="{16*k}"/>\n'
    # tail curling up over the branch
    b += L('M100 250 Q40 250 44 170 Q48 90 70 40 Q80 14 100 20 Q112 28 100 40', C['woodDark'], 14)
    b += L('M100 250 Q40 250 44 170 Q48 90 70 40 Q80 14 100 20 Q112 28 100 40', C['hairBrown'], 8)
    # left arm up to the branch
    b += P('M98 140 Q92 80 112 24 L128 26 Q114 80 114 140 Z', C['hairBrown'])
    b += P('M106 10 Q120 4 132 14 Q136 28 124 34 Q110 34 104 24 Z', C['skin1s'])
    # legs
    b += P('M96 250 Q86 290 96 318 Q106 326 114 316 Q110 290 116 262 Z', C['hairBrown'])
    b += P('M144 250 Q154 290 144 318 Q134 326 126 316 Q130 290 124 262 Z', C['hairBrown'])
    b += ell(102*1, 320, 12, 8, C['skin1s'], 3*k) + ell(138, 320, 12, 8, C['skin1s'], 3*k)
    # body
    b += P(body, C['hairBrown'])
    b += f'    <path d="M140 140 Q156 200 146 260 Q132 272 120 274 Q146 210 130 130 Z" fill="{C["woodDark"]}" opacity="0.55"/>\n'
    b += P('M104 170 Q120 160 136 170 Q142 220 120 250 Q98 220 104 170 Z', C['skin1s'], 3)
    # head
    b += P('M72 108 Q62 96 76 88 Q84 86 90 94 Z', C['skin1s'], 3) + P('M168 108 Q178 96 164 88 Q156 86 150 94 Z', C['skin1s'], 3)
    b += P('M78 96 Q78 52 120 50 Q162 52 162 96 Q162 136 120 138 Q78 136 78 96 Z', C['hairBrown'])
    b += P('M92 100 Q90 76 108 74 Q120 80 132 74 Q150 76 148 100 Q150 128 120 130 Q90 128 92 100 Z', C['skin1'], 3)
    b += f'    <circle cx="108" cy="94" r="7" fill="{INK}"/><circle cx="132" cy="94" r="7" fill="{INK}"/>\n'
    b += f'    <circle cx="106" cy="91" r="2.5" fill="#FFFFFF"/><circle cx="130" cy="91" r="2.5" fill="#FFFFFF"/>\n'
    b += L('M110 116 Q120 124 130 116', INK, 3)
    b += f'    <ellipse cx="98" cy="110" rx="6" ry="4" fill="{C["pink"]}" opacity="0.4"/><ellipse cx="142" cy="110" rx="6" ry="4" fill="{C["pink"]}" opacity="0.4"/>\n'
    b += L('M96 66 Q106 58 118 62', '#FFFFFF', 4, 0.45)
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'

def monkey_arm(s, banana=False):
    """the monkey's free arm, drawn so its shoulder is the picture centre (box 240 x 240, shoulder at 120 120)"""
    k = 1/s; W=int(240*s); H=int(240*s)
    def P(d, f, sw=4): return f'    <path d="{d}" fill="{f}" stroke="{INK}" stroke-width="{sw*k}" stroke-linejoin="round" stroke-linecap="round"/>\n'
    b = P('M112 112 Q150 110 196 126 L200 142 Q150 132 116 134 Z', C['hairBrown'])
    b += P('M194 120 Q214 112 226 124 Q230 138 214 144 Q198 146 192 136 Z', C['skin1s'])
    if banana:
        b += P('M204 118 Q200 92 214 76 Q220 74 222 80 Q212 96 218 122 Z', C['yellow'])
        b += P('M212 76 L218 70 L222 74 L220 80 Z', C['woodDark'], 3)
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'

def boy(s, rimmed=False):
    """the boy standing with his arms up, ready to play (box 200 x 300, feet at the bottom)"""
    k = 1/s; W=int(200*s); H=int(300*s)
    def P(d, f, sw=4): return f'    <path d="{d}" fill="{f}" stroke="{INK}" stroke-width="{sw*k}" stroke-linejoin="round" stroke-linecap="round"/>\n'
    def L(d, c=INK, sw=3, op=None):
        o = f' stroke-opacity="{op}"' if op else ''
        return f'    <path d="{d}" fill="none" stroke="{c}" stroke-width="{sw*k}"{o} stroke-linecap="round"/>\n'
    b = ''
    shirt = 'M66 150 Q100 138 134 150 L138 226 Q100 234 62 226 Z'
    if rimmed: b += f'    <path d="{shirt}" fill="none" stroke="{WARM}" stroke-opacity="0.5" stroke-width="{16*k}"/>\n'
    # arms up
    b += P('M70 160 Q44 130 40 96 L54 92 Q60 124 82 146 Z', C['skin1'])
    b += P('M130 160 Q156 130 160 96 L146 92 Q140 124 118 146 Z', C['skin1'])
    b += circ(46, 90, 10, C['skin1'], 3*k) + circ(154, 90, 10, C['skin1'], 3*k)
    # legs and shoes
    b += P('M74 226 L72 276 L92 276 L96 230 Z', C['skin1']) + P('M126 226 L128 276 L108 276 L104 230 Z', C['skin1'])
    b += P('M62 272 Q62 262 78 264 L96 266 Q100 284 90 288 L66 288 Q60 284 62 272 Z', C['red'])
    b += P('M138 272 Q138 262 122 264 L104 266 Q100 284 110 288 L134 288 Q140 284 138 272 Z', C['red'])
    # shorts
    b += P('M62 214 L138 214 L140 246 L106 248 L100 236 L94 248 L60 246 Z', C['blue'])
    # shirt with stripes
    b += P(shirt, C['yellow'])
    b += L('M64 176 Q100 170 136 176 M64 200 Q100 194 137 200', C['orange'], 8)
    b += f'    <path d="M120 150 Q134 150 138 226 Q126 230 116 230 Q128 180 120 150 Z" fill="{C["yellowS"]}" opacity="0.8"/>\n'
    b += P(shirt, 'none')
    # head
    b += P('M56 96 Q56 46 100 44 Q144 46 144 96 Q144 140 100 142 Q56 140 56 96 Z', C['skin1'])
    b += f'    <path d="M130 70 Q146 100 130 130 Q120 138 108 140 Q138 110 126 70 Z" fill="{C["skin1s"]}"/>\n'
    b += P('M56 96 Q56 46 100 44 Q144 46 144 96 Q144 140 100 142 Q56 140 56 96 Z', 'none')
    # cap
    b += P('M58 78 Q60 34 100 34 Q140 34 142 78 Q100 66 58 78 Z', C['red'])
    b += P('M120 72 Q150 68 170 78 Q150 86 126 82 Z', C['redS'])
    b += f'    <circle cx="82" cy="98" r="6" fill="{INK}"/><circle cx="114" cy="98" r="6" fill="{INK}"/>\n'
    b += f'    <circle cx="80" cy="95" r="2.2" fill="#FFFFFF"/><circle cx="112" cy="95" r="2.2" fill="#FFFFFF"/>\n'
    b += L('M86 118 Q98 128 110 118', INK, 3)
    b += f'    <ellipse cx="72" cy="114" rx="7" ry="4" fill="{C["pink"]}" opacity="0.4"/><ellipse cx="124" cy="114" rx="7" ry="4" fill="{C["pink"]}" opacity="0.4"/>\n'
    b += L('M70 52 Q84 42 100 42', '#FFFFFF', 4, 0.45)
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'

def ball(s):
    """red and white beach ball (box 100 x 100)"""
    k=1/s; W=int(100*s); H=int(100*s)
    b = f'    <circle cx="50" cy="50" r="40" fill="#FFFFFF" stroke="{INK}" stroke-width="{4*k}"/>\n'
    b += f'    <path d="M50 10 Q26 50 50 90 Q36 90 22 76 Q8 50 22 24 Q36 10 50 10 Z" fill="{C["red"]}"/>\n'
    b += f'    <path d="M50 10 Q74 50 50 90 Q64 90 78 76 Q92 50 78 24 Q64 10 50 10 Z" fill="{C["blue"]}"/>\n'
    b += f'    <path d="M76 40 A40 40 0 0 1 40 88 A46 46 0 0 0 76 40 Z" fill="{INK}" opacity="0.18"/>\n'
    b += f'    <circle cx="50" cy="50" r="40" fill="none" stroke="{INK}" stroke-width="{4*k}"/>\n'
    b += f'    <path d="M28 30 Q36 20 48 18" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="{5*k}" stroke-linecap="round"/>\n'
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'

def lid(s, rimmed=False):
    """round wooden lid with iron bands, seen from above at a slant (box 260 x 120)"""
    k=1/s; W=int(260*s); H=int(120*s)
    b = ''
    if rimmed: b += f'    <ellipse cx="130" cy="60" rx="118" ry="48" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="{18*k}"/>\n'
    b += f'    <ellipse cx="130" cy="66" rx="118" ry="48" fill="{C["woodDark"]}" stroke="{INK}" stroke-width="{5*k}"/>\n'
    b += f'    <ellipse cx="130" cy="58" rx="118" ry="48" fill="{C["woodLight"]}" stroke="{INK}" stroke-width="{5*k}"/>\n'
    b += f'    <path d="M60 20 Q54 58 60 98 M100 12 Q96 58 100 104 M160 12 Q164 58 160 104 M200 20 Q206 58 200 98" fill="none" stroke="{C["wood"]}" stroke-width="{3*k}"/>\n'
    b += f'    <path d="M20 50 Q130 36 240 50 M20 70 Q130 84 240 70" fill="none" stroke="{C["iron"]}" stroke-width="{7*k}"/>\n'
    b += f'    <ellipse cx="130" cy="58" rx="18" ry="9" fill="{C["iron"]}" stroke="{INK}" stroke-width="{3*k}"/>\n'
    b += f'    <path d="M116 56 Q112 38 130 36 Q148 38 144 56" fill="none" stroke="{INK}" stroke-width="{8*k}" stroke-linecap="round"/>\n'
    b += f'    <path d="M116 56 Q112 38 130 36 Q148 38 144 56" fill="none" stroke="{C["steel"]}" stroke-width="{4*k}" stroke-linecap="round"/>\n'
    b += f'    <path d="M40 40 Q80 16 130 14" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="{4*k}" stroke-linecap="round"/>\n'
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'

def shards(s, n=0):
    """broken amphora pieces lying on the ground (box 260 x 100)"""
    k=1/s; W=int(260*s); H=int(100*s)
    pcs = ['M20 80 Q30 50 60 46 L70 70 Q50 84 20 80 Z', 'M80 84 L96 54 Q120 48 130 60 L118 86 Z',
           'M150 82 Q150 60 172 52 L190 70 L176 88 Z', 'M200 86 L214 66 L244 72 Q240 88 200 86 Z',
           'M104 44 Q112 28 130 30 L128 44 Z', 'M60 92 L70 84 L84 92 Z']
    b = f'    <ellipse cx="130" cy="88" rx="124" ry="10" fill="{INK}" opacity="0.2"/>\n'
    for i, d in enumerate(pcs):
        b += f'    <path d="{d}" fill="{C["canyon"] if i%2==0 else C["canyonShade"]}" stroke="{INK}" stroke-width="{4*k}" stroke-linejoin="round"/>\n'
    b += f'    <path d="M30 72 Q44 58 58 54 M98 60 Q110 54 124 58" fill="none" stroke="{C["yellow"]}" stroke-width="{4*k}"/>\n'
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'

def amphora(s, rimmed=False, gid='amph'):
    """tall clay amphora with two handles and a painted band (box 160 x 240)"""
    k=1/s; W=int(160*s); H=int(240*s)
    body = 'M62 40 H98 L96 62 Q140 84 136 140 Q132 196 96 222 L64 222 Q28 196 24 140 Q20 84 64 62 Z'
    b = ''
    if rimmed: b += f'    <path d="{body}" fill="none" stroke="{WARM}" stroke-opacity="0.55" stroke-width="{20*k}" stroke-linejoin="round"/>\n'
    b += f'    <path d="M64 62 Q30 60 34 104 M96 62 Q130 60 126 104" fill="none" stroke="{INK}" stroke-width="{14*k}" stroke-linecap="round"/>\n'
    b += f'    <path d="M64 62 Q30 60 34 104 M96 62 Q130 60 126 104" fill="none" stroke="{C["canyon"]}" stroke-width="{7*k}" stroke-linecap="round"/>\n'
    b += f'    <path d="{body}" fill="{C["canyon"]}"/>\n'
    b += f'    <path d="M100 66 Q138 90 134 140 Q130 194 96 220 L80 220 Q118 180 112 120 Q108 88 92 70 Z" fill="{C["canyonShade"]}"/>\n'
    b += f'    <path d="M30 118 Q80 132 130 118 L132 142 Q80 156 28 142 Z" fill="{C["woodDark"]}" opacity="0.85"/>\n'
    b += f'    <path d="M40 130 l8 -6 l8 6 l8 -6 l8 6 l8 -6 l8 6 l8 -6 l8 6 l8 -6 l8 6" fill="none" stroke="{C["yellow"]}" stroke-width="{3*k}"/>\n'
    b += f'    <path d="{body}" fill="none" stroke="{INK}" stroke-width="{5*k}" stroke-linejoin="round"/>\n'
    b += f'    <rect x="56" y="30" width="48" height="14" rx="5" fill="{C["canyonShade"]}" stroke="{INK}" stroke-width="{4*k}"/>\n'
    b += f'    <path d="M44 90 Q52 76 66 72" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="{5*k}" stroke-linecap="round"/>\n'
    return W, H, f'  <g transform="scale({s})">\n{b}  </g>\n'
