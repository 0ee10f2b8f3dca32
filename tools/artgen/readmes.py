import re, os, json, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, OUT
from layout import rows, ISLAND_AT
from places import NAMES, SITES
def size(rel):
    t = open(os.path.join(ROOT, rel)).read(400)
    m = re.search(r'width="(\d+)" height="(\d+)"', t)
    kb = os.path.getsize(os.path.join(ROOT, rel)) / 1024
    return '%s × %s' % (m.group(1), m.group(2)), '%.0f KB' % max(1, kb)
def table(rows_):
    out = '| file | canvas | file size | what it is |\n|---|---|---|---|\n'
    for f, what in rows_:
        c, k = size(f)
        out += '| `%s` | %s | %s | %s |\n' % (os.path.basename(f), c, k, what)
    return out

# ---------------- LevelSelect
ls = [('LevelSelect/Island.svg', 'the painted island world map: sea, beaches, hills, forests, river, canyon, mountains, the winding red-dashed trail and the fifteen level places (world art, 100 pu = 1 world unit)')]
ls += [('LevelSelect/marker%d.svg' % n, 'map pin of level %d (%s): red pin, white disc, drawn number; the pin tip is the canvas centre' % (n, NAMES[n - 1])) for n in range(1, 16)]
ls += [('LevelSelect/MarkerLock.svg', 'padlock badge laid over a marker of a locked level (same canvas and centre as a marker)'),
       ('LevelSelect/Pointer.svg', 'the swinging pointer (`pointer`): a gloved hand pointing down; its fingertip is the canvas centre, so the ±15° swing turns about the tip'),
       ('LevelSelect/Lock.svg', 'lock overlay over one level picture of the strip (`lockedImages[i]`): dark veil and padlock'),
       ('LevelSelect/LevelBox.svg', 'the level box (`levelMenu`) frame: wood and paper panel, blue title plate for `levelName`, and a 320 × 200 window (transparent) through which the picture strip shows'),
       ('LevelSelect/LevelPlay.svg', 'play button face when the level is playable (`playButtonEnabled`); the label `playButtonText` goes on the right part'),
       ('LevelSelect/LevelPlayDisabled.svg', 'play button face of a locked level (`playButtonDisabled`)'),
       ('LevelSelect/MapButton.svg', 'map button (`mapButton`): a folded treasure map on an orange disc'),
       ('LevelSelect/MapPiecesBar.svg', 'bar behind the map-piece count (`mapPieces`), drawn at its full width 315; pivot at its left end so the width can grow from 0'),
       ('LevelSelect/MapPieceIcon.svg', 'marker in the level box (`mapOnLevel`): this level\'s map piece is found')]
ls += [('LevelSelect/level%d.svg' % n, 'level list picture of level %d: %s' % (n, NAMES[n - 1])) for n in range(1, 16)]
R = rows()
pos = '| level | place | place (x, y) | marker tip (x, y) | pointer fingertip (x, y) | suggested `cameraLevelPositions` |\n|---|---|---|---|---|---|\n'
for n, pl, mk, pt in R:
    wx, wy = pt[0] + ISLAND_AT[0], pt[1] + ISLAND_AT[1]
    cam = (max(-11, min(5, wx - 2)), max(-2, min(11, wy)))
    pos += '| %d | %s | (%.2f, %.2f) | (%.2f, %.2f) | (%.2f, %.2f) | (%.2f, %.2f) |\n' % (n, NAMES[n - 1], pl[0], pl[1], mk[0], mk[1], pt[0], pt[1], cam[0], cam[1])
txt = '''# Level select pictures

The world map on which the player chooses a level, the pointer and markers over it, and the level box. World art
uses 100 picture units (pu) to one world unit; the level box and its buttons are HUD pictures in canvas units
(reference 1280 × 720).

%s
## The island and its places

`Island.svg` is 3000 × 1800 pu (30 × 18 world units). Its outer band is open sea of one flat colour, `water`
#2F97BC; give the level-select camera that clear colour (or put a plain #2F97BC quad behind the island) so that
views reaching past the picture's edge show more sea, not a seam.

Suggested placement: the island's centre at world (%.1f, %.1f), scale 1, under the `world` root. The camera ranges
of the level list (x −11 to 5, y −2 to 11) are then centred on the island, and at the level-list size 2.71 every view
stays on the picture (the view overshoots the top and bottom edge by 0.2 units only at the extreme y limits, into the
flat sea). The start-screen camera (size 5) then shows the south coast (dock, beach, undersea spot, ship); zoom out
or move `world` if the start screen should show more.

The fifteen places lie along the trail in level order: 1 sunken submarine in the south-west bay, 2 fish-lock tower
on the bay's point, 3 tower lift, 4 hospital, 5 fishing dock on the south coast, 6 undersea dive spot off the coast,
7 beach with a stranded ship, 8 sailing ship on the south-east sea, 9 canyon road in the red east, 10 mansion on
the north-east hill, 11 tribe camp, 12 giant bird tree, 13 film set, 14 cave in the western mountains, 15 volcano
in the north.

Positions in world units, **origin at the island picture's centre, y up** (a picture point (px, py) is at
(px/100 − 15, 9 − py/100)); add the island's world position (for the suggested placement, (%.1f, %.1f)).

- place: the ground point of the place's drawing (bottom centre).
- marker tip: where the tip of `markerN.svg` goes (its canvas centre); the pins stand beside their places on the trail.
  Draw markers at scale 0.55 for the level list (about 0.66 × 1.3 units).
- pointer fingertip: the `levelLocations` entry (position of `Pointer.svg`'s centre, scale 1): just above the place.
- suggested `cameraLevelPositions`: the camera follow rule applied to the pointer (pointer + (−2, 0), clamped), with
  the suggested island placement already added (world units, not island-relative).

%s
Drawing order: sea backdrop, `Island.svg`, markers (with `MarkerLock.svg` over locked ones), `Pointer.svg` on top.

## The level box

`LevelBox.svg` (460 × 500) is drawn above the picture strip (`train`). Box-local positions (canvas units, origin
at the box centre, y up):

- picture window: centre (0, 20), 320 × 200; the strip's pictures (`levelN.svg`, 320 × 200, one every 353 units)
  and their `Lock.svg` overlays sit behind the box so the frame covers the strip outside the window.
- title plate for `levelName`: centre (0, 170), 368 × 72 (white or light text reads on it).
- play button `LevelPlay.svg` / `LevelPlayDisabled.svg`: centre (0, −150), scale 0.85; label on its right part, the
  play triangle is at its left end.
- step arrows `../UI/ButtonArrowLeft.svg` / `ButtonArrowRight.svg`: (−168, −150) and (168, −150), scale 0.75.
- `MapPieceIcon.svg` (`mapOnLevel`): (175, 200), scale 0.8, on the right end of the title plate.

With `boxTargetX` = −403 the box's left edge rests 7 units from the screen's left edge on 16:9. Back button and map
button: top-left of the screen, e.g. canvas (−575, 295) and (−400, 295) at scale 0.8 and 0.85, with
`MapPiecesBar.svg` starting at the map button (its left end at about −390) for the count text.
''' % (table(ls), ISLAND_AT[0], ISLAND_AT[1], ISLAND_AT[0], ISLAND_AT[1], pos)
open(os.path.join(ROOT, 'LevelSelect/README.md'), 'w').write(txt)

# ---------------- Map
info = json.load(open(os.path.join(OUT, 'pieces.json')))
mp = [('Map/Map.svg', 'the whole treasure map: parchment with the island, its places in small, the red dashed trail, the treasure cross on the volcano, a compass rose and a sea serpent'),
      ('Map/MapEmpty.svg', 'the board under the pieces: darker parchment with the dashed outline of every piece, seen where a piece is still missing'),
      ('Map/MissingPiece.svg', 'generic missing-piece shape: a dark jigsaw silhouette with a dashed light edge and a question mark (for a single empty slot or a hint)')]
mp += [('Map/piece%d.svg' % p, 'map position %d (row %d, column %d)' % (p, p // 5, p % 5)) for p in range(15)]
pt = '| position | canvas | centre on the map (x, y) | top-left on the map picture (px, py) |\n|---|---|---|---|\n'
for p, w, h, cx, cy, x0, y0 in info:
    pt += '| %d | %d × %d | (%.1f, %.1f) | (%d, %d) |\n' % (p, w, h, cx - 390, 220 - cy, x0, y0)
txt = '''# Treasure map pictures

The map window's map (HUD pictures, canvas units). The map is 780 × 440 and is cut into fifteen jigsaw pieces in
a 5 × 3 grid (columns 156 wide, rows 146, 148 and 146 high) with interlocking tabs; the pieces fit together exactly.

%s
## Pieces

`pieceP.svg` is map position P (`Model.piecesOrder[id]` gives the position of piece id; position 0, top-left, is
uncovered from the start). Each piece's canvas is the bounding box of its shape, tabs included; the art inside is
the whole map clipped to the piece, with a faint cut edge. Place each piece with its centre at the position below
(canvas units, origin at the map's centre, y up); together they cover `Map.svg` exactly. Scaling a piece to 1.3
for its arrival turns about its own centre.

%s
Suggested drawing order in the map window: `../UI/Window.svg`, `MapEmpty.svg` at (0, −30) window-local (the map
sits below the window's title ribbon; put the pieces' origin there too), then the found pieces. A piece whose
arrival is animated is moved to the top of the order.
''' % (table(mp), pt)
open(os.path.join(ROOT, 'Map/README.md'), 'w').write(txt)

# ---------------- UI
ui = [('UI/Logo.svg', 'start-menu logo (`logo`): "Mirthwood" in hand-drawn rounded letters (shapes, no font) on a wooden sign with leaves; suggested scale 0.75, local y 190 when shown'),
      ('UI/ButtonPlay.svg', 'start-menu play button: big green disc with a play triangle'),
      ('UI/ButtonSettings.svg', 'start-menu settings button: gear on an orange disc'),
      ('UI/ButtonCredits.svg', 'start-menu credits button: star on a purple disc'),
      ('UI/ButtonChat.svg', 'start-menu community/chat button (`discordButton`): two speech bubbles on a blue disc'),
      ('UI/ButtonBack.svg', 'back button (level HUD, level list, windows): turn-back arrow on an orange disc'),
      ('UI/ButtonClose.svg', 'close button for the top-right corner of a window: cross on a red disc'),
      ('UI/ButtonArrowLeft.svg', 'step arrow left (level box `previousLevelButton`)'),
      ('UI/ButtonArrowRight.svg', 'step arrow right (level box `nextLevelButton`)'),
      ('UI/ButtonHint.svg', 'HUD hint button (`helpButton`): glowing bulb on a blue disc'),
      ('UI/ButtonOptions.svg', 'HUD options button (`levelButton`): gear on a purple disc (on narrow screens the HUD mirrors it; it is symmetric enough)'),
      ('UI/ButtonYes.svg', 'yes button (quit confirmation `yesButton`): tick on a green disc'),
      ('UI/ButtonNo.svg', 'no button (`noButton`): cross on a red disc'),
      ('UI/ButtonWideGreen.svg', 'wide blank button for a text label (options: select level, main menu, how to play, rate; hints: show hint / skip); the game tints it grey when disabled'),
      ('UI/ButtonWideBlue.svg', 'the same in blue'),
      ('UI/ButtonWideOrange.svg', 'the same in orange'),
      ('UI/Window.svg', 'the one generic window frame (options, help, credits, more games, message, hints, map, quit and rate pop-ups): wooden frame, paper inside (x 48..852, y 70..552 of the canvas), blue title ribbon for the title text at the top centre (y 8..100)'),
      ('UI/ToggleMusicOn.svg', 'music switch on (`musicOnSprite`): note disc and green switch, knob right'),
      ('UI/ToggleMusicOff.svg', 'music switch off (`musicOffSprite`): grey disc with a red slash, grey switch, knob left'),
      ('UI/ToggleSoundOn.svg', 'sound effects switch on (`soundOnSprite`)'),
      ('UI/ToggleSoundOff.svg', 'sound effects switch off (`soundOffSprite`)'),
      ('UI/ToggleVibrationOn.svg', 'vibration switch on (`hapticsOnSprite`)'),
      ('UI/ToggleVibrationOff.svg', 'vibration switch off (`hapticsOffSprite`)'),
      ('UI/Dimmer.svg', 'the dimmer behind windows and pop-ups (`background`): a plain ink-dark square, stretched over the screen; the game sets its alpha (0.5 windows, 0.8 pop-ups)'),
      ('UI/Fade.svg', 'the fade overlay texture: a plain black square, stretched over the screen'),
      ('UI/HintArrow.svg', 'the HUD hint arrow (point mode, `arrows`): a warm arrow pointing down; its tip is the canvas centre, so the arrow\'s position is the hinted point'),
      ('UI/HintHand.svg', 'the sliding hand of the hint arrow (slide mode, `slider`): gloved hand, finger up-left, fingertip at the canvas centre; a negative scale mirrors it'),
      ('UI/InfoBox.svg', 'the story info box (`InfoBox`): a large speech bubble with its tail at the bottom left; text area about x 40..720, y 30..220 of the canvas'),
      ('UI/InfoHero.svg', 'the narrator (`hero`): a cheerful island explorer in a round brass-framed portrait (hat brim over the frame)'),
      ('UI/InfoLens.svg', 'the narrator\'s magnifying glass (`lens`), held in his hand; lifted by 20 and lowered when the box first appears'),
      ('UI/MessageBubble.svg', 'the message box bubble (`TextBox.background`), drawn at the HD size 738 × 135 (the narrow layout stretches it to 600 × 135 or 650 × 164); the game mirrors it at random, which the plain shape allows'),
      ('UI/InventoryBar.svg', 'the inventory bar background: wooden plank with five slot recesses, slot centres at x −240, −120, 0, 120, 240 from the bar centre'),
      ('UI/SlotNormal.svg', 'slot background, normal (`slotNormalState`): light paper square'),
      ('UI/SlotSelected.svg', 'slot background, selected and bright half of a pulse (`slotSelectedlState`): warm gold square with a glow and sparkles'),
      ('UI/ItemLabel.svg', 'item name label (`prefabWide` / `prefabNarrow` picture): dark rounded tag with a point at the bottom centre; light text on it; stretch it to the label\'s width')]
txt = '''# Interface pictures

HUD pictures of the application root: start menu, windows, level HUD and inventory bar. Sizes are canvas units
of the HUD canvas (reference 1280 × 720, so at 1280 × 720 one unit is one pixel). Text is never painted: every
label, title and count is drawn by the game on the blank areas named below.

%s
## Suggested layouts (canvas units, origin at the screen centre, y up)

- Start menu: logo at (0, 190) scale 0.75; `ButtonPlay` at (0, −170); `ButtonSettings` at (−180, −200) scale 0.9;
  `ButtonCredits` at (−560, −290) and `ButtonChat` at (560, −290), scale 0.8.
- Windows: `Window.svg` at (0, −25) (the windows' `targetPosition`), scale 1; title text on the ribbon at
  window-local (0, 246); `ButtonClose` or `ButtonBack` at window-local (420, 275), scale 0.9. Options: the three
  switches in a row at y 135 (x −250, 0, 250), the wide buttons in two columns at x ±170, y −15 and −125.
- Level HUD: `ButtonOptions` at (−580, −300), `ButtonBack` at (470, −300) and `ButtonHint` at (580, −300), scale
  0.8; the inventory bar at (0, −300) with the slots over its recesses; the item label 86 units above its slot.
- Info box: `InfoBox` at scale 0.8; as its children, `InfoHero` at box-local (−480, −30) (it rises there from
  y −256) and `InfoLens` at (−335, −45), drawn in front of the portrait so the glass stands between the narrator
  and the bubble's tail.
- Hint arrow: position it exactly at the hinted point (the arrow's tip is its centre).
''' % table(ui)
open(os.path.join(ROOT, 'UI/README.md'), 'w').write(txt)
