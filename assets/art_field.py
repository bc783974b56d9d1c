"""Things that stand on the field: the treasure chest in its four kinds, the obstacles, and the defence
towers from empty foundation to finished turret, with the build area and the build button."""

import math
import random

from art_kit import *  # noqa: F401,F403


# --------------------------------------------------------------------------
# treasure chests: the same chest, richer each kind

CHESTS = {
    "NormalChest": dict(wood=WOOD, wood_d=WOOD_D, band="#8f97ad", band_d="#5d6378", lock="#c9ced8", gem=None,
                        glow=None, word="oak with iron bands"),
    "MagicChest": dict(wood="#3f7ad6", wood_d="#27509a", band="#dfe6ee", band_d="#8f9bb0", lock="#dfe6ee",
                       gem="#c27cff", glow="#9fd8ff", word="sky-blue with silver bands and an amethyst"),
    "LegendChest": dict(wood="#d0433c", wood_d="#8e2430", band=GOLD, band_d=GOLD_D, lock=GOLD, gem="#4ab0f0",
                        glow="#ffe27a", word="crimson with gold bands, gems and spilling coins"),
    "DarkChest": dict(wood="#3a3048", wood_d="#221a2e", band="#e9b949", band_d="#a8741e", lock="#c27cff",
                      gem="#b46bff", glow="#b46bff", word="obsidian with gold, horns and violet fire"),
}


PALETTE = [
    ("Treasure chests", "; ".join("%s %s" % (k, v["word"]) for k, v in CHESTS.items())),
    ("Obstacles", "RockObstacle warm granite `#9a8d84` with cracks (the decorative `Rock` is grey with moss); "
     "SawBlade steel `#dfe6ee` with a red hub"),
]

NOTES = [
    "The four chest kinds share one 1.0 x 0.9 unit frame, so swapping the picture keeps the chest in place; "
    "`ChestBurst` (1.4 x 1.3) shares their bottom edge and plays as a chest opens.",
    "The defence-tower pictures (`DefenceTowerBase`, `DefenceTower0`, `DefenceTower50`, `DefenceTower100`) share "
    "one 1.4 x 2.3 unit frame anchored at the foundation point (pivot 0.5, 0.7 from the bottom-left): the deck "
    "of the finished turret is 0.48 units below that point, so a soldier posted at the foundation point stands "
    "on it. `BuildArea` lies flat under the build trigger; `ActiveBuildSprite` and `DeactiveBuildSprite` are the "
    "build button's faces.",
]


def chest_body(p, c, open_lid=False):
    wood = p.cel(c["wood"], c["wood_d"], 30, 22, 92, 0.6)
    band = p.band([(0, light(c["band"], 0.3)), (0.4, c["band"]), (0.4, c["band"]), (0.75, c["band"]),
                   (0.75, c["band_d"]), (1, c["band_d"])])
    # box
    p.path("M-42 -46L42 -46L44 -4Q0 2 -44 -4Z", wood)
    for x in (-34, -14, 6, 26):
        p.line([(x + 4, -40), (x + 4, -8)], c["wood_d"], 2, op=0.7)
    p.path("M-44 -12Q0 -6 44 -12L44 -4Q0 2 -44 -4Z", band, sw=3)
    for x in (-30, 30):
        p.rect(x - 5, -46, 10, 42, band, sw=3)
    if open_lid:
        return
    # arched lid
    p.path("M-44 -46C-44 -74 -30 -82 0 -82C30 -82 44 -74 44 -46Z", wood)
    p.path("M-38 -52C-38 -70 -26 -76 -4 -77C-22 -72 -30 -64 -32 -52Z", light(c["wood"], 0.3), stroke=None, op=0.8)
    p.path("M-46 -50Q0 -42 46 -50L46 -44Q0 -36 -46 -44Z", band, sw=3)
    for x in (-30, 30):
        p.path("M%s -48L%s -76Q%s -79 %s -78L%s -48Z" % (n(x - 5), n(x - 5), n(x), n(x + 5), n(x + 5)), band, sw=3)
    # lock
    p.path("M-9 -52L9 -52L9 -32Q0 -26 -9 -32Z", p.cel(c["lock"], shade(c["lock"], 0.3)), sw=3)
    if c["gem"]:
        p.circle(0, -42, 4.5, c["gem"], sw=2)
        p.circle(-1.5, -43.5, 1.4, "#ffffff", stroke=None)
    else:
        p.path("M0 -45L2 -38L-2 -38Z", OUT, stroke=OUT, sw=2)
        p.circle(0, -45, 2.4, OUT, stroke=None)


def chest(name, tier):
    c = CHESTS[name]
    p = Pic(name, -50, -90, 100, 90, "Treasure chests", "1.0 x 0.9 units",
            "centre; sits on its bottom edge")
    if c["glow"]:
        p.ellipse(0, -44, 50, 44, p.glow([(0, c["glow"], 0.5 if tier > 2 else 0.3), (1, c["glow"], 0)]),
                  stroke=None)
    if name == "DarkChest":
        for sx in (-1, 1):     # horns on the lid
            p.path("M%s -70C%s -84 %s -88 %s -90C%s -78 %s -66 %s -56Z" % (
                n(sx * 28), n(sx * 36), n(sx * 42), n(sx * 49), n(sx * 50), n(sx * 48), n(sx * 40)),
                p.cel("#efe6cf", "#b3a582"), sw=3)
        p.circle(0, -58, 30, p.glow([(0, "#c27cff", 0.45), (1, "#c27cff", 0)]), stroke=None)
    chest_body(p, c)
    if name == "LegendChest":
        for x, y in ((-20, -56), (18, -58)):
            p.circle(x, y, 3.4, "#4ec04a" if x < 0 else "#e2405a", sw=1.8)
        for x, y in ((-46, -6), (-36, -2), (40, -4)):   # coins spilt at its foot
            p.ellipse(x, y, 6, 3.6, GOLD, stroke=GOLD_D, sw=1.8)
    if name == "DarkChest":
        for x in (-18, 18):
            p.curve("M%s -28l4 -8l4 8" % n(x - 4), "#c27cff", 2.4)
        for x, y, r in ((-40, -80, 4), (36, -84, 3), (46, -60, 3.4)):
            p.circle(x, y, r * 2.4, p.glow([(0, "#c27cff", 0.7), (1, "#c27cff", 0)]), stroke=None)
            p.circle(x, y, r, "#e7c2ff", stroke=None)
    if name in ("MagicChest", "LegendChest"):
        for x, y, s in ((-40, -76, 6), (40, -70, 5), (34, -20, 4)):
            p.poly(star_pts(x, y, s, s * 0.28, 4), "#ffffff", stroke=None)
    highlight(p, -26, -70, 8, 3, 0.35, -15)
    p.save()


def chest_burst():
    p = Pic("ChestBurst", -70, -130, 140, 130, "Treasure chests", "1.4 x 1.3 units",
            "centre; its bottom edge is the chest's bottom edge (draw it at the chest's place as the chest opens)")
    rnd = random.Random(21)
    p.circle(0, -58, 68, p.glow([(0, "#fff6c0", 0.9), (0.45, "#ffd35a", 0.5), (1, "#ffb43a", 0)]), stroke=None)
    for i in range(12):
        a = math.radians(-90 + (i - 5.5) * 16)
        p.poly([(math.cos(a - 0.06) * 18, -50 + math.sin(a - 0.06) * 18),
                (math.cos(a) * 70, -50 + math.sin(a) * 70),
                (math.cos(a + 0.06) * 18, -50 + math.sin(a + 0.06) * 18)], "#fff3b0", stroke=None, op=0.7)
    c = CHESTS["NormalChest"]
    # the lid flung open behind
    p.path("M-44 -46C-48 -70 -40 -96 -30 -100L34 -100C44 -96 48 -70 44 -46Z",
           p.cel(shade(WOOD, 0.1), WOOD_D, 30, 22, 92, 0.6))
    p.path("M-44 -92L44 -92L44 -84L-44 -84Z", "#8f97ad", sw=3)
    # inside, brimming with coins
    p.path("M-42 -46Q0 -60 42 -46L42 -40L-42 -40Z", "#3a2a24", sw=3)
    for x, y in ((-26, -52), (-10, -56), (8, -56), (24, -52), (-16, -48), (14, -48), (0, -50)):
        p.ellipse(x, y, 9, 5, p.cel(GOLD, GOLD_D, 30, 30, 90, 0.62), stroke=GOLD_D, sw=2)
    chest_body(p, c, open_lid=True)
    # coins and gems flying out
    for i in range(9):
        a = math.radians(-90 + rnd.uniform(-60, 60))
        r = rnd.uniform(40, 62)
        x, y = math.cos(a) * r, -56 + math.sin(a) * r
        if i % 3 == 2:
            p.poly([(x, y - 6), (x + 5, y), (x, y + 6), (x - 5, y)], "#4ab0f0", sw=2)
        else:
            p.ellipse(x, y, 6, 6 * rnd.uniform(0.4, 1), GOLD, stroke=GOLD_D, sw=2, rot=rnd.uniform(-40, 40))
    for x, y, s in ((-52, -104, 7), (50, -96, 6), (0, -122, 8)):
        p.poly(star_pts(x, y, s, s * 0.28, 4), "#ffffff", stroke=None)
    p.save()


# --------------------------------------------------------------------------
# obstacles

BOULDER = "#9a8d84"
BOULDER_D = "#6a5e5a"
BOULDER_L = "#c4b8ae"


def rock_obstacle():
    p = Pic("RockObstacle", -60, -90, 120, 90, "Obstacles", "1.2 x 0.9 units",
            "centre; sits on its bottom edge (the destructible rock; `Rock` is the small decoration)")
    stone = p.cel(BOULDER, BOULDER_D, 30, 22, 92, 0.6)
    p.path("M22 -4C18 -20 30 -40 46 -38C58 -34 60 -14 54 -4Q38 0 22 -4Z", stone)        # small rock behind
    p.path("M-52 -6C-60 -30 -46 -66 -18 -80C6 -90 34 -78 42 -56C52 -34 46 -14 38 -6Q-8 4 -52 -6Z", stone)
    p.path("M-42 -36C-40 -58 -26 -72 -10 -76C-24 -66 -32 -52 -34 -36Z", BOULDER_L, stroke=None, op=0.9)
    # cracks: it can be broken
    p.curve("M-6 -80L-2 -64L-12 -52L-4 -40", OUT, 3)
    p.curve("M-12 -52L-24 -46", OUT, 2.4)
    p.curve("M24 -66L18 -54L26 -44", OUT, 2.6)
    p.path("M-58 -4C-60 -14 -50 -18 -44 -12C-40 -8 -42 -4 -46 -2Z", stone, sw=3)
    for x, y, r in ((-30, -4, 4), (12, -2, 3)):
        p.ellipse(x, y, r * 1.4, r, BOULDER_D, sw=2)
    highlight(p, -22, -70, 7, 3, 0.4, -25)
    p.save()


def saw():
    p = Pic("SawBlade", -50, -50, 100, 100, "Obstacles", "1.0 x 1.0 units",
            "centre: the hub; spin it about the centre")
    P = []
    k = 16
    for i in range(k):
        a0 = 2 * math.pi * i / k
        P += [(math.cos(a0) * 36, math.sin(a0) * 36), (math.cos(a0 + 0.16) * 47, math.sin(a0 + 0.16) * 47),
              (math.cos(a0 + 0.3) * 36, math.sin(a0 + 0.3) * 36)]
    p.poly(P, p.cel("#dfe6ee", "#8f97ad", 32, 26, 90, 0.64), sw=3)
    p.circle(0, 0, 30, "none", stroke="#8f97ad", sw=2.4)
    for i in range(3):        # lightening holes
        a = math.radians(i * 120 - 90)
        p.circle(math.cos(a) * 19, math.sin(a) * 19, 5.5, "#5d6378", sw=2.4)
    p.circle(0, 0, 11, p.cel(BANNER, shade(BANNER, 0.3)), sw=3)
    p.circle(0, 0, 4, "#5d6378", sw=2)
    p.path("M-26 -14A30 30 0 0 1 -8 -28", "none", stroke="#ffffff", sw=3, op=0.7)
    p.save()


# --------------------------------------------------------------------------
# defence towers: every stage shares one frame so the pictures swap in place.
# The frame's anchor (0, 0) is the foundation point; the deck is DECK below it, so a soldier posted at the
# foundation point (centre pivot, feet 0.48 below) stands on the deck.

DECK = 48
DT_VB = (-70, -70, 140, 230)
DT_PIVOT = ("the foundation point: pivot (0.5, %s) from the bottom-left corner; the deck is 0.48 units below it, "
            "so a soldier posted at the foundation point stands on it" % n((DT_VB[1] + DT_VB[3]) / DT_VB[3]))
GROUND = 150


def dt_pic(name, what):
    x, y, w, h = DT_VB
    return Pic(name, x, y, w, h, "Defence towers", "1.4 x 2.3 units (%s)" % what, DT_PIVOT)


def foundation(p):
    """The round stone pad every slot stands on."""
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.ellipse(0, GROUND - 2, 60, 16, "#000000", stroke=None, op=0.14)
    p.path("M-56 %sA56 15 0 0 0 56 %sL56 %sA56 15 0 0 1 -56 %sZ" % (n(GROUND - 14), n(GROUND - 14), n(GROUND - 4),
                                                                      n(GROUND - 4)), band)
    p.ellipse(0, GROUND - 14, 56, 15, p.band([(0, STONE_L), (1, STONE)], 0, 0, 0, 100))
    p.ellipse(0, GROUND - 14, 40, 10, "none", stroke=STONE_D, sw=2.2)
    for a in range(0, 360, 45):
        t = math.radians(a + 22)
        p.line([(math.cos(t) * 40, GROUND - 14 + math.sin(t) * 10), (math.cos(t) * 55, GROUND - 14 + math.sin(t) * 14.6)],
               STONE_D, 2)


def turret(p, top, full):
    """The turret body from the pad up to the height top (y)."""
    R, r = 42, 11
    base = GROUND - 14
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.path("M%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 1 %s %sZ" % (n(-R), n(top), n(R), n(r), n(R), n(top), n(R),
                                                                  n(base), n(R), n(r), n(-R), n(base)), band)
    rows = int((base - top) // 14)
    for i in range(1, rows + 1):
        y = base - i * 14
        if y > top + 3:
            p.curve("M%s %sA%s %s 0 0 0 %s %s" % (n(-R + 1), n(y), n(R), n(r), n(R - 1), n(y)), STONE_D, 2)
    for i in range(rows + 1):
        yb = base - i * 14
        yt = max(top, yb - 14)
        for k in ((-1, 1) if i % 2 else (-2, 0, 2)):
            x = R * math.sin(k * 0.5)
            p.line([(x, yb + r * math.sqrt(max(0, 1 - (x / R) ** 2)) - 1),
                    (x, yt + r * math.sqrt(max(0, 1 - (x / R) ** 2)) + 1)], STONE_D, 2)
    if not full:
        # a ragged top: the wall is still rising
        p.ellipse(0, top, R, r, "#6a6078", sw=3)
        p.ellipse(0, top - 1, R - 8, r - 4, "#4d4262", stroke=None)
        for x in (-30, -6, 18):
            p.rect(x, top - 10 + abs(x) * 0.1, 14, 9, p.cel(STONE, STONE_D), rx=2, sw=2.4)


def scaffold(p, top):
    for x in (-50, 50):
        p.limb([(x, GROUND - 8), (x, top)], 5, WOOD, sw=3)
    for y in range(int(GROUND - 22), int(top), -26):
        p.limb([(-52, y), (52, y)], 4.5, WOOD, sw=3)
    p.limb([(-50, GROUND - 10), (50, top + 6)], 3.5, WOOD_D, sw=2.6)


def defence_towers():
    p = dt_pic("DefenceTowerBase", "an empty foundation")
    foundation(p)
    p.ellipse(0, GROUND - 14, 28, 7, "none", stroke="#ffffff", sw=2.4, op=0.5)
    p.save()

    p = dt_pic("DefenceTower0", "just begun: pegs, planks and the first stones")
    foundation(p)
    for x in (-40, 40):   # pegs and a string line marking out the wall
        p.limb([(x, GROUND - 12), (x, GROUND - 40)], 4, WOOD, sw=2.6)
    p.line([(-40, GROUND - 36), (40, GROUND - 36)], "#f3ead8", 1.8)
    turret(p, GROUND - 28, False)
    p.rect(24, GROUND - 26, 26, 10, p.band([(0, WOOD), (1, WOOD_D)], 0, 0, 0, 100), rx=2, sw=2.6)
    p.rect(-56, GROUND - 22, 22, 12, p.cel(STONE, STONE_D), rx=2, sw=2.6)
    p.save()

    p = dt_pic("DefenceTower50", "half built, in scaffolding")
    foundation(p)
    half = (GROUND - 14 + DECK + 8) / 2
    turret(p, half, False)
    scaffold(p, half - 30)
    # a pulley rope with a stone
    p.line([(50, half - 30), (50, half + 4)], "#e8d2a6", 2)
    p.rect(44, half + 4, 12, 10, p.cel(STONE, STONE_D), rx=2, sw=2.4)
    p.save()

    p = dt_pic("DefenceTower100", "finished: a stone turret with a deck for one soldier")
    foundation(p)
    R = 46
    # back merlons and a banner pole behind the deck
    p.limb([(30, DECK - 4), (30, DECK - 66)], 4, WOOD_D, sw=2.6)
    p.path("M32 %sC42 %s 50 %s 60 %sL54 %sL60 %sC50 %s 42 %s 32 %sZ" % (
        n(DECK - 64), n(DECK - 68), n(DECK - 58), n(DECK - 62), n(DECK - 52), n(DECK - 42), n(DECK - 38),
        n(DECK - 48), n(DECK - 44)), p.band([(0, light(BANNER, 0.15)), (0.6, BANNER), (0.6, shade(BANNER, 0.2)),
                                             (1, shade(BANNER, 0.2))], 0, 0, 0, 100), sw=2.6)
    p.circle(30, DECK - 67, 3, GOLD, sw=2)
    for x in (-30, -10, 10):
        p.rect(x - 7, DECK - 16, 14, 12, p.band([(0, STONE), (1, STONE_D)]), sw=2.6)
    turret(p, DECK + 8, True)
    # corbelled deck ring
    p.path("M%s %sA%s 13 0 0 0 %s %sL%s %sA%s 11 0 0 1 %s %sZ" % (
        n(-R), n(DECK), n(R), n(R), n(DECK), n(42), n(DECK + 10), n(42), n(-42), n(DECK + 10)),
        p.band(cyl_band(STONE, STONE_D, shade(STONE_D, 0.2))), sw=3)
    p.ellipse(0, DECK, R, 13, p.band([(0, "#b98c57"), (1, "#9a7048")], 0, 0, 0, 100), sw=3)
    for x in (-28, -10, 8, 26):
        p.line([(x, DECK - 10), (x + 4, DECK + 11)], "#8a6240", 1.8)
    # front parapet: low merlons, so a posted soldier still shows
    for x in (-38, -14, 10, 34):
        y = DECK + 13 * math.sqrt(max(0, 1 - (x / R) ** 2))
        p.rect(x - 8, y - 6, 16, 10, p.band(cyl_band(STONE_L, STONE, STONE_D, 0.3, 0.7)), rx=1.5, sw=2.6)
    # arrow slit and gold trim
    p.path("M-4 %sL-4 %sA4 4 0 0 1 4 %sL4 %sZ" % (n(GROUND - 26), n(GROUND - 44), n(GROUND - 44), n(GROUND - 26)),
           "#3a2f4a", sw=2.4)
    p.curve("M-41 %sA42 11 0 0 0 41 %s" % (n(DECK + 22), n(DECK + 22)), GOLD, 2.6)
    highlight(p, -30, GROUND - 36, 3, 12, 0.3, 0)
    p.save()


def build_area():
    p = Pic("BuildArea", -120, -120, 240, 240, "Defence towers", "2.4 x 2.4 units (scale it to the build area)",
            "centre")
    p.circle(0, 0, 116, p.glow([(0, GOLD, 0), (0.7, GOLD, 0.12), (0.92, GOLD, 0.35), (1, GOLD, 0)]), stroke=None)
    for i in range(24):   # a dashed ring of gold marks
        a0, a1 = 2 * math.pi * i / 24, 2 * math.pi * (i + 0.55) / 24
        p.curve("M%s %sA100 100 0 0 1 %s %s" % (n(math.cos(a0) * 100), n(math.sin(a0) * 100), n(math.cos(a1) * 100),
                                                 n(math.sin(a1) * 100)), GOLD, 7, op=0.85)
    # hammer and trowel crossed in the middle, faint on the ground
    p.begin("rotate(-40)")
    p.limb([(0, 44), (0, -18)], 10, WOOD, sw=3, outline=shade(DIRT_D, 0.3))
    p.rect(-24, -40, 48, 22, "#c9ced8", rx=4, stroke=shade(DIRT_D, 0.3), sw=3)
    p.end()
    p.begin("rotate(40)")
    p.limb([(0, 44), (0, 10)], 9, WOOD_D, sw=3, outline=shade(DIRT_D, 0.3))
    p.poly([(0, -44), (18, 4), (-18, 4)], "#dfe6ee", stroke=shade(DIRT_D, 0.3), sw=3)
    p.end()
    p.save()


def build_button_icon(p):
    """A small turret with a hammer, the face of the build button."""
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.path("M12 56L12 28L44 28L44 56Z", band, sw=ISW)
    p.path("M8 28L8 16L15 16L15 21L21 21L21 16L28 16L28 21L35 21L35 16L41 16L41 21L48 21L48 16L48 28Z", band,
           sw=ISW)
    p.path("M23 56L23 46A5 5 0 0 1 33 46L33 56Z", WOOD, sw=2.6)
    p.limb([(28, 16), (28, 4)], 2.5, WOOD_D, sw=2)
    p.path("M29 4L40 7L29 11Z", BANNER, sw=2)


def build_buttons():
    p = Pic("ActiveBuildSprite", 0, 0, 64, 64, "Defence towers", "64 x 64 px design",
            "centre; the build button while the menu is closed")
    p.circle(32, 32, 30, p.cel(style_green(), shade(style_green(), 0.3), 34, 28, 90, 0.66), sw=ISW)
    build_button_icon(p)
    p.begin("rotate(-35 46 40)")
    p.limb([(46, 60), (46, 36)], 5, WOOD, sw=2.6)
    p.rect(36, 28, 20, 10, "#c9ced8", rx=2, sw=2.6)
    p.end()
    p.ellipse(18, 14, 6, 3, "#ffffff", stroke=None, op=0.6, rot=-35)
    p.save()

    p = Pic("DeactiveBuildSprite", 0, 0, 64, 64, "Defence towers", "64 x 64 px design",
            "centre; the build button while the menu is open (press to close)")
    p.circle(32, 32, 30, p.cel("#d8443a", "#9a2a26", 34, 28, 90, 0.66), sw=ISW)
    build_button_icon(p)
    p.circle(48, 46, 11, "#ffffff", sw=ISW)
    p.path("M43 41L53 51M53 41L43 51", "none", stroke="#d8443a", sw=4)
    p.save()


def style_green():
    return "#4cb847"   # the interface's go colour


def draw():
    for tier, name in enumerate(CHESTS, 1):
        chest(name, tier)
    chest_burst()
    rock_obstacle()
    saw()
    defence_towers()
    build_area()
    build_buttons()
