# Where things stand in Level 15's views, in world units from each view's centre (y up). The pictures
# (gen.py) and the scene (scene.py) both read these, so a picture and its touch area never drift apart.

# ---- the volcano (view 0)
GROUND_Y = -2.2            # top of the near cliff and of the villain's rock
CLIFF_EDGE = 0.6           # the near cliff ends here; the lava chasm runs to CHASM_END
CHASM_END = 2.2
BALLOON = (-4.6, 0.7)      # the balloon's envelope centre
BASKET = (-4.6, -1.55)     # its basket
LADDER = (-4.05, -1.25)    # the rope ladder's top (it swings about it)
SYSTEM_BOX = (-2.9, -1.35)
SCREEN_DOWN_Y = -2.9       # the control screen, sunk into the ground until the box is unlocked
SCREEN_UP_Y = -1.388
SCREEN_X = -1.75
CROSSBOW = (-0.35, -1.45)
RAMP_IN = (-1.6, -2.41)    # the ramp, pulled back under the near cliff
RAMP_OUT = (2.67, -2.41)   # run out over the chasm
RAMP_SIZE = (4.2, 0.36)
VILLAIN = (3.35, -0.95)
CHEST = (4.25, -1.85)
CAGE = (1.9, -0.25)         # the woman's cage hangs under the cloud, low enough that her face shows
CLOUD = (1.6, 2.4)
CLOUD_BOB = (2.25, 2.56)
KEY = (-3.35, -3.05)

# ---- the balloon (view 1)
B_GAUGE1 = (-3.6, 1.6)
B_GAUGE2 = (-2.2, 1.6)
B_BURNER = (0.2, 2.5)
B_BOTTLES = (-2.9, -1.6)
B_TABLET = (2.6, -1.75)     # on the basket's rail, clear of the map above it
B_MAP = (1.4, 0.6)          # the map's mirror on the basket wall (its corner elements are local to it)

# ---- the bridge system (view 2)
BOARD = (-2.1, -0.3)        # the board's origin: slot (0, 0) is at BOARD + (-2.95, 1.73)
TITLE_Y = 2.85
TILE = 1.63

# ---- the chest lock (view 3)
PLATE_X = 0.0
PLATE_START_Y = -1.0
PLATE_MIN_Y = -1.3          # the plate's first range: above -2, below -0.72 ... up to -0.6
PLATE_MAX_Y = -0.6
LEFT_LOCK = (0.75, -1.35)   # the bolts, shut; they slide out to x 1.208 and 1.76 of the plate's holder
RIGHT_LOCK = (1.3, -0.6)

# ---- the gas bottles (view 6)
BOTTLE1 = (-3.0, 0.2)
BOTTLE2 = (1.6, 0.2)
BOTTLE1_MAX = 3
BOTTLE2_MAX = 5

# ---- the map (view 5)
MAP_H_START, MAP_H_END = (-3.6, -2.6), (2.4, -2.6)   # the horizontal slider's track
MAP_V_START, MAP_V_END = (-4.6, 2.4), (-4.6, -1.9)   # the vertical one's, top to bottom
MAP_H_MAX, MAP_V_MAX = 9, 24
MARK_H, MARK_V = 4, 19

# ---- the tablet (view 4)
T_TABLET = (0.0, 0.1)
T_DIGITS_Y = 0.5
T_DIGITS_X = (-1.5, -0.5, 0.5, 1.5)
T_GO = (0.0, -1.3)

# ---- the system box (view 7) and the crossbow (view 8)
S_KEYHOLE = (1.581, 1.669)  # the key slides in here from S_KEY_START
S_KEY_START = (2.35, 1.669)
C_BOW = (0.0, 0.2)
# The bow's tips, above and below the stock, and the length of a string at full scale. The code scales the
# top string to 0.39 and the bottom one to 0.59 of it at rest, so together they span the bow from tip to
# tip; pulled, both bend back to meet behind the bow.
C_BOW_X = 1.8
C_BOW_TOP, C_BOW_BOTTOM = 2.36, -3.64
STRING_LENGTH = 6.1
# The strings' pivots turn them so that their rest angles lie along the bow (straight down, straight up).
STRING1_BASE, STRING2_BASE = -68.5, -68.8
C_ROCKET_START = (-0.2, 0.2)
C_ROCKET_END = (-2.2, 0.2)
