from places import SITES
TOPS = [118, 252, 268, 170, 126, 150, 140, 170, 156, 228, 150, 324, 130, 146, 200]
HALF = [124, 80, 50, 110, 110, 118, 120, 110, 124, 140, 116, 110, 116, 118, 190]
SIDE = [1, -1, 1, 1, -1, 1, -1, -1, -1, 1, 1, 1, -1, 1, -1]   # which side of the place its marker stands on
POINT = {12: (-62, 250), 15: (0, 196)}   # pointer offsets where the top of the place is not the best spot
ISLAND_AT = (-3.0, 4.5)   # suggested world position of the island picture's centre

def world(px, py):
    return ((px - 1500) / 100.0, (900 - py) / 100.0)

def rows():
    out = []
    for i, (px, py) in enumerate(SITES):
        place = world(px, py)
        marker = world(px + SIDE[i] * (HALF[i] + 36), py + 4)
        dx, top = POINT.get(i + 1, (0, min(TOPS[i], 220)))
        pointer = world(px + dx, py - top - 12)
        out.append((i + 1, place, marker, pointer))
    return out
