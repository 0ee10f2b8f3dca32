# Where things stand in Level 11's views, shared by the pictures (gen.py) and the scene (scene.py), so a
# picture and its touch area never drift apart. World units from a view's centre, y up.

# --- the overview (TribeView)
GROUND_Y = -2.3          # the front ground strip's top edge; the totem sinks below it
TENT = (-4.3, -0.3)
TENT_CURTAIN_L = (-4.62, -1.35)
TENT_CURTAIN_R = (-3.98, -1.35)
PIG = (-3.0, -2.75)
NERD = (-1.35, -1.45)
DESK = (0.0, -1.85)
MONITOR = (-0.15, -0.75)
TOWER = (0.95, -1.75)
TOTEM_X = 2.45
TOTEM_SUNK = 3.0                      # how far the parts sit below their raised places at the start
TOTEM_RAISED = [-1.5, 0.0, 1.45]      # centres of the three parts, bottom to top, once raised
TREE_DOOR = (4.05, -1.05)             # the door's centre when shut
TREE_DOOR_OPEN = (4.75, -1.05)
FIRE = (-1.9, -3.25)

# --- the nerd's corner (NerdView)
N_TENT_DOOR = (-4.2, -0.6)            # the doorway's centre
N_CURTAIN_L_PIVOT = (-5.05, 1.55)
N_CURTAIN_R_PIVOT = (-3.35, 1.55)
N_PIG = (-1.55, -2.35)
N_PHOTO = (-0.85, -3.05)
N_NERD = (1.05, -0.55)
N_APPLE = (0.05, -0.85)
N_MONITOR = (3.0, 0.65)
N_MONITOR_SCREEN = (2.1, 1.3)         # the screen's size
N_TOWER = (3.95, -1.85)
N_MOOD = (3.95, -1.15)

# --- the maze on the computer (SliderView): nodes and the thirteen rails between them
NODES = {'A': (-3.6, 1.8), 'B': (-1.2, 1.8), 'C': (-1.2, 0.0), 'D': (-3.6, 0.0), 'E': (-3.6, -1.8),
         'F': (-1.2, -1.8), 'G': (1.2, -1.8), 'H': (1.2, 0.0), 'I': (1.2, 1.8), 'J': (3.6, 1.8),
         'K': (3.6, 0.0), 'L': (3.6, -1.8), 'M': (3.6, -0.95)}
RAILS = ['AB', 'BC', 'CD', 'DE', 'CH', 'EF', 'FG', 'GH', 'HI', 'IJ', 'GL', 'LM', 'JK']
MAZE_Y = 0.1                          # the maze's centre on the monitor close-up
BLOCKER1 = (0.0, 0.0)                 # on rail 4 (C-H); slides up and down 0.9
BLOCKER2 = (2.4, 1.8)                 # on rail 9 (I-J)
BLOCKER_TRAVEL = 0.9

# The maze as the monitor shows it in the overview and the close-up: the close-up's maze scaled down.
def thumb(p, screen_center, scale):
    return (round(screen_center[0] + p[0] * scale, 3), round(screen_center[1] + (p[1] + MAZE_Y) * scale, 3))

# --- the totem computer (TotemView)
T_MAZE = (0.0, 0.8)                   # the slide maze's frame in the view
T_CONTROLLER_OFF = (0.0, -6.2)
T_CONTROLLER_ON = (0.0, -2.55)
T_FLOPPY_DRIVE = (-4.15, -0.9)
T_SLOT = (0.05, -0.12)                # the battery bay on the controller (controller space)
T_SLOT_OPEN = (0.05, 0.72)
T_LED = (0.8, 0.5)
T_BUTTONS = {'buttonLeft': (-2.05, 0.0), 'buttonRight': (-1.05, 0.0), 'ButtonUp': (-1.55, 0.45),
             'ButtonDown': (-1.55, -0.45), 'ButtonReset': (1.45, 0.28), 'ButtonConfirm': (2.0, -0.25)}

# --- the tile lock (TileLockView)
TILE = 1.23
GRID_START = (-2.46, 1.1)             # tile (0, 0)
def tile_pos(x, y):
    return (round(GRID_START[0] + TILE * x, 3), round(GRID_START[1] - TILE * y, 3))
BLOCK_TARGETS = [(0, 2), (4, 2), (3, 0), (1, 0)]
BLOCK_COLORS = ['red', 'blue', 'yellow', 'purple']
RODS_Y = 2.55
RODS_X = [-1.8, -0.6, 0.6, 1.8]
ROD_OUT = 0.55
LOCK_LIGHT = (3.75, 2.45)

# --- the tree door (TreeDoorView)
TD_DOOR = (0.0, -0.75)                # the door's centre when shut
TD_DOOR_SIZE = (2.6, 4.5)
TD_DOOR_TRAVEL = 2.7
TD_SCANNER = (0.62, 0.5)             # on the door, in the view (moves with the door)
TD_LOCK = (0.62, 0.5)                # the tile lock's box behind the door, at the same place
TD_ELEVATOR = (-0.55, -1.1)
TD_ELEVATOR_TOP = 7.0                 # where the cabin rises to
TD_LIGHTS = [(-0.35, 2.15), (0.35, 2.15)]   # red, green

# --- the scanner (ScannerView)
S_GLASS = (0.0, 0.3)
S_GLASS_SIZE = (4.2, 2.8)
S_LAMP = (3.1, 2.0)
