# stroke-centre digits in a 40 x 60 cell
DIGITS = {
 '0': 'M20 4 C3 4 3 56 20 56 C37 56 37 4 20 4 Z',
 '1': 'M9 15 L23 4 L23 56',
 '2': 'M6 17 C7 1 34 1 34 18 C34 33 7 42 6 56 L35 56',
 '3': 'M6 11 C13 0 33 2 32 16 C31 27 21 29 16 29 C33 29 36 41 33 49 C28 60 10 58 5 50',
 '4': 'M27 56 L27 4 L4 40 L36 40',
 '5': 'M32 4 L11 4 L8 26 C22 20 35 26 34 40 C33 58 10 58 5 50',
 '6': 'M31 7 C19 1 6 12 6 36 C6 52 13 56 20 56 C30 56 34 48 34 40 C34 30 27 26 20 26 C12 26 8 31 6 37',
 '7': 'M5 4 L35 4 L15 56',
 '8': 'M20 29 C8 27 8 4 20 4 C32 4 32 27 20 29 C6 31 6 56 20 56 C34 56 34 31 20 29 Z',
 '9': 'M34 23 C33 30 27 34 20 34 C12 34 6 28 6 19 C6 10 12 4 20 4 C30 4 34 12 34 24 C34 44 26 56 10 54',
}

def number(text, x, y, h, col, ink, sw_ratio=0.2, outline=True):
    """digits centred on x, with their top at y and height h"""
    from common import path, r
    s = h / 60.0
    n = len(text)
    adv = 34
    total = adv * (n - 1) + 40
    x0 = x - total * s / 2
    out = ''
    for i, ch in enumerate(text):
        d = DIGITS[ch]
        tr = 'translate(%s %s) scale(%s)' % (r(x0 + i * adv * s), r(y), '%.3f' % s)
        if outline:
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round" transform="%s"/>' % (d, ink, 60 * sw_ratio + 8, tr)
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round" transform="%s"/>' % (d, col, 60 * sw_ratio, tr)
    return out
