# The two mazes of Level 11, shared by the pictures and the scene: the totem's slide maze (the pointer
# slides until a wall stops it) and the rails of the maze on the nerd's computer.

# --- the totem's slide maze: COLS x ROWS cells of CELL units, its top-left corner at (X0, Y0) in the
# maze's own space (the pointer's parent). Walls are one cell long and known by their centres.
COLS, ROWS, CELL = 8, 5, 0.6
X0, Y0 = -2.4, 1.5
HALF = 0.22  # the pointer's half size


def cell_center(c, r):
    return (round(X0 + CELL * c + CELL / 2, 3), round(Y0 - CELL * r - CELL / 2, 3))


# (c, r): a wall on the right side of cell (c, r)
V_WALLS = [(0, 1), (2, 0), (4, 0), (1, 3), (3, 2), (5, 1), (5, 3), (6, 4), (3, 4), (6, 2)]
# (c, r): a wall under cell (c, r)
H_WALLS = [(1, 0), (3, 1), (4, 2), (6, 0), (0, 2), (2, 3), (7, 1), (5, 3), (2, 1)]
START = (0, 4)
EXIT_CELL = (7, 2)  # the pointer stops here against the wall under cell (7, 1)... see exit_position()

LIMITS = (round(X0 + HALF, 3), round(X0 + CELL * COLS - HALF, 3), round(Y0 - HALF, 3),
          round(Y0 - CELL * ROWS + HALF, 3))


def v_wall_pos(c, r):
    return (round(X0 + CELL * (c + 1), 3), cell_center(c, r)[1])


def h_wall_pos(c, r):
    return (cell_center(c, r)[0], round(Y0 - CELL * (r + 1), 3))


def slide(p, d):
    """where a slide from p in direction d stops: the outer limit, or 0.22 short of the nearest wall"""
    x, y = p
    dx, dy = d
    if dx:
        stop = LIMITS[0] if dx < 0 else LIMITS[1]
        for w in V_WALLS:
            wx, wy = v_wall_pos(*w)
            between = (wx < x and wx > stop - HALF) if dx < 0 else (wx > x and wx < stop + HALF)
            if between and abs(wy - y) < HALF:
                stop = wx - dx * HALF
        return (round(stop, 3), y)
    stop = LIMITS[3] if dy < 0 else LIMITS[2]
    for w in H_WALLS:
        wx, wy = h_wall_pos(*w)
        between = (wy < y and wy > stop - HALF) if dy < 0 else (wy > y and wy < stop + HALF)
        if between and abs(wx - x) < HALF:
            stop = wy - dy * HALF
    return (x, round(stop, 3))


DIRS = {'left': (-1, 0), 'right': (1, 0), 'up': (0, 1), 'down': (0, -1)}


def solve(start, target):
    from collections import deque
    seen = {start: []}
    q = deque([start])
    while q:
        p = q.popleft()
        if abs(p[0] - target[0]) < 0.1 and abs(p[1] - target[1]) < 0.1:
            return seen[p]
        for name, d in DIRS.items():
            n = slide(p, d)
            if n not in seen:
                seen[n] = seen[p] + [name]
                q.append(n)
    return None


def reachable(start):
    seen = {start}
    todo = [start]
    while todo:
        p = todo.pop()
        for d in DIRS.values():
            n = slide(p, d)
            if n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


if __name__ == '__main__':
    s = cell_center(*START)
    for p in sorted(reachable(s)):
        print(p, solve(s, p))
