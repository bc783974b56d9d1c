"""Field bosses: five big wanderers, about twice a soldier, with their missile and mine.

Every boss stands in a 2 x 2 unit frame with its feet (or the tip of its mist) on the bottom edge and faces
LEFT, so the procedural "Idle" breath and "Walk" bob of the game move it like any other character.
"""

import math
import random

from art_kit import *  # noqa: F401,F403


PALETTE = [
    ("Field bosses", "Rabbit cream fur `#f6efe6` with a red scarf and a carrot club; Golem sandstone `#d2a56c` with "
     "moss and cyan runes `#58f0ff`; Skeleton bone `#f2ead6`, teal cape `#2f6f73`, green soul fire, gold crown; "
     "IceSpirit frost blue `#7fcdf2` with an icicle crown and a frost orb; Poison toxic green slime `#8fd63f` with "
     "purple spots `#a24fd8`; missiles magenta `#ff6aa8`, mines iron with a dull core that glows when armed"),
]

NOTES = [
    "Field bosses share one 2 x 2 unit frame, feet on the bottom edge, facing left; the whole boss is one "
    "picture, so the procedural Idle and Walk tracks move it like a soldier (use `Shadow` at about 1.3 x 0.45 "
    "units under it). `BossMissile` points UP: it flies along its own up axis, unlike the soldiers' shots. "
    "`BossMine` is the resting mine, `BossMineArmed` the same mine with its glowing cue.",
]


def bpic(name, floats=None):
    pivot = ("centre; floats: the bottom edge is %s" % floats) if floats else "centre; feet on the bottom edge"
    return Pic("FieldBoss_" + name, -100, -200, 200, 200, "Field bosses", "2 x 2 units", pivot)


# --------------------------------------------------------------------------
# Rabbit: a huge bunny brawler with a carrot club

FUR = "#f6efe6"
FUR_D = "#cdbfc4"
EAR_PINK = "#ff9fb4"
CARROT = "#f38a2a"


def rabbit():
    p = bpic("Rabbit")
    fur = p.cel(FUR, FUR_D, 30, 22, 90, 0.62)
    # back ear and back foot
    p.path("M10 -150C12 -176 26 -196 40 -196C50 -194 46 -174 34 -150Z", p.cel(shade(FUR, 0.1), FUR_D))
    p.path("M18 -156C22 -174 30 -186 38 -187C40 -180 36 -166 30 -154Z", shade(EAR_PINK, 0.12), stroke=None)
    p.path("M14 -2Q12 -18 26 -20L50 -20Q62 -18 60 -2Z", shade(FUR, 0.14), sw=SW)
    # tail
    p.circle(66, -64, 15, fur)
    # body: a round pear
    p.path("M-44 -100C-66 -80 -66 -30 -44 -10Q0 4 44 -10C64 -30 64 -82 40 -104Z", fur)
    p.path("M-32 -84C-46 -64 -44 -30 -28 -18Q0 -10 20 -20C30 -38 26 -70 14 -86Z", "#fffaf3", stroke=None)
    # red scarf
    p.path("M-46 -104Q0 -88 44 -104L46 -90Q0 -72 -48 -90Z", p.cel(BANNER, shade(BANNER, 0.25)), sw=3.4)
    p.path("M30 -96L58 -82L50 -70L40 -80L44 -62L30 -66Z", shade(BANNER, 0.12), sw=3.2)
    # front foot
    p.path("M-58 -2Q-62 -20 -40 -22L-12 -22Q0 -20 -2 -2Z", fur, sw=SW)
    for x in (-48, -40):
        p.line([(x, -4), (x, -10)], FUR_D, 2.2)
    # head
    hx, hy = -16, -134
    # front ear, bent at the tip
    p.path("M-30 -158C-40 -186 -36 -198 -22 -198C-8 -196 -6 -180 -10 -160Z", fur)
    p.path("M-26 -162C-32 -182 -30 -190 -22 -190C-14 -188 -14 -176 -16 -162Z", EAR_PINK, stroke=None)
    p.circle(hx, hy, 40, fur)
    # cheeks puff to the left
    p.ellipse(hx - 26, hy + 14, 18, 14, fur, sw=SW)
    p.ellipse(hx - 26, hy + 14, 15, 11, FUR, stroke=None)
    # headband with knot
    p.path("M-52 -150Q-16 -166 22 -148L22 -138Q-16 -156 -54 -140Z", p.cel(BANNER, shade(BANNER, 0.25)), sw=3)
    p.path("M20 -146L36 -156L34 -138Z", shade(BANNER, 0.15), sw=3)
    # face: determined eyes, pink nose, buck teeth
    for ex in (-38, -14):
        p.ellipse(ex, hy - 2, 6, 8, OUT, stroke=None)
        p.circle(ex - 2, hy - 5, 2.4, "#ffffff", stroke=None)
        p.line([(ex - 8, hy - 14 - (2 if ex < -20 else -2)), (ex + 7, hy - 12 + (2 if ex < -20 else -2))], OUT, 3.6)
    p.line([(-6, hy - 22), (2, hy - 10)], shade(FUR_D, 0.2), 2.4)      # a brawler's scar
    p.line([(-8, hy - 14), (0, hy - 18)], shade(FUR_D, 0.2), 2.2)
    p.path("M-46 -118Q-42 -124 -38 -118Q-42 -114 -46 -118Z", EAR_PINK, sw=2.4)
    p.curve("M-42 -115Q-44 -108 -52 -108M-42 -115Q-38 -108 -30 -110", OUT, 2.4)
    p.rect(-46, -109, 8, 9, "#ffffff", rx=1.5, sw=2.2)
    p.line([(-42, -108), (-42, -101)], FUR_D, 1.4)
    for dy in (-2, 4):
        p.line([(-58, hy + 16 + dy * 0.4), (-74, hy + 12 + dy)], shade(FUR_D, 0.2), 1.8)
    p.ellipse(-8, hy + 12, 6, 3.5, "#ff7d8a", stroke=None, op=0.55)
    highlight(p, hx - 6, hy - 26, 12, 6, 0.5, -20)
    # front arm swinging a giant carrot
    p.begin("translate(-56 -76) rotate(66)")
    p.path("M-8 -8Q-56 -14 -76 0Q-56 14 -8 10Z", p.cel(CARROT, shade(CARROT, 0.25), 30, 25, 90, 0.6))
    for x in (-26, -44, -60):
        p.curve("M%s -6q3 5 0 10" % n(x), shade(CARROT, 0.35), 2.2)
    for a in (-30, 0, 30):
        p.path("M-6 0C4 %s 16 %s 24 %s C14 %s 6 %s -6 0Z" % (n(-10 + a * 0.2), n(-14 + a * 0.6), n(a * 0.7),
                                                              n(a * 0.5 + 4), n(4 + a * 0.2)), LEAF, sw=2.6)
    p.end()
    p.limb([(-30, -92), (-48, -80), (-56, -76)], 15, FUR, sw=SW)
    p.circle(-56, -76, 10, fur, sw=3.4)
    p.save()


# --------------------------------------------------------------------------
# Golem: a sandstone giant with glowing runes

SAND = "#d2a56c"
SAND_D = "#9c7148"
SAND_L = "#ecc99a"
RUNE = "#58f0ff"


def rune(p, x, y, s=1.0):
    p.circle(x, y, 9 * s, p.glow([(0, RUNE, 0.65), (1, RUNE, 0)]), stroke=None)
    p.path("M%s %sL%s %sL%s %sL%s %sZ" % (n(x), n(y - 6 * s), n(x + 4 * s), n(y), n(x), n(y + 6 * s), n(x - 4 * s),
                                          n(y)), RUNE, stroke="#1f7a8a", sw=1.6)


def block(p, d, col=SAND, col_d=SAND_D):
    p.path(d, p.cel(col, col_d, 28, 22, 92, 0.6))


def golem():
    p = bpic("Golem")
    # back arm
    block(p, "M36 -140L70 -132L76 -70L54 -64L44 -100Z", shade(SAND, 0.14), shade(SAND_D, 0.14))
    block(p, "M50 -70L84 -74L88 -40L56 -34Z", shade(SAND, 0.14), shade(SAND_D, 0.14))
    # legs
    block(p, "M10 -54L46 -54L50 -4L12 -4Z", shade(SAND, 0.1))
    block(p, "M-44 -54L-8 -54L-6 -4L-48 -4Z")
    p.rect(-54, -14, 50, 14, p.cel(SAND_D, shade(SAND_D, 0.2)), rx=4, sw=SW)
    p.rect(6, -14, 50, 14, p.cel(shade(SAND_D, 0.1), shade(SAND_D, 0.3)), rx=4, sw=SW)
    # torso: a great carved block
    block(p, "M-60 -150L52 -154L62 -96L50 -46L-52 -44L-66 -100Z")
    p.path("M-52 -142L40 -146L48 -110L-56 -106Z", SAND_L, stroke=None, op=0.55)
    for d in ("M-60 -100L60 -98", "M-20 -150L-16 -100", "M20 -152L26 -98", "M-4 -98L0 -46"):
        p.curve(d, SAND_D, 2.6)
    rune(p, -2, -122, 1.3)
    p.curve("M-26 -76Q-2 -64 24 -76", RUNE, 3, op=0.9)
    # moss on the shoulders
    for x, y, rx in ((-46, -152, 18), (34, -156, 20)):
        p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            n(x - rx), n(y + 6), n(x - rx), n(y - 8), n(x + rx), n(y - 10), n(x + rx), n(y + 4),
            n(x + rx * 0.5), n(y + 2), n(x - rx * 0.2), n(y + 10), n(x - rx), n(y + 6)), LEAF, sw=3)
        p.ellipse(x - 2, y - 4, rx * 0.5, 3, LEAF_L, stroke=None)
    # head sunk between the shoulders, looking left
    block(p, "M-50 -148L-44 -186L0 -190L8 -150Z")
    p.path("M-44 -176L-2 -180L0 -170L-46 -166Z", SAND_D, stroke=None, op=0.6)   # brow shadow
    p.line([(-46, -176), (-2, -181)], OUT, 4)
    for ex in (-36, -16):
        p.circle(ex, -166, 11, p.glow([(0, RUNE, 0.7), (1, RUNE, 0)]), stroke=None)
        p.rect(ex - 6, -169, 12, 6, RUNE, rx=2, stroke="#1f7a8a", sw=1.6)
    p.path("M-40 -156L-14 -158", "none", stroke=OUT, sw=3)
    highlight(p, -30, -184, 10, 3, 0.45, -4)
    # front arm and huge fist
    block(p, "M-58 -146L-86 -136L-92 -84L-68 -78L-60 -110Z")
    rune(p, -78, -112, 0.8)
    block(p, "M-100 -84L-62 -88L-58 -40L-96 -34Z")
    for y in (-72, -58):
        p.curve("M-96 %sL-62 %s" % (n(y), n(y - 2)), SAND_D, 2.4)
    highlight(p, -88, -78, 6, 3, 0.5, -5)
    # a few pebbles falling off
    for x, y, r in ((-78, -10, 5), (70, -14, 4), (-22, -26, 3)):
        p.circle(x, y, r, SAND_D, sw=2.2)
    p.save()


# --------------------------------------------------------------------------
# Skeleton: the bone king with a crown, a tattered cape and a great cleaver

BONE_K = "#f2ead6"
BONE_KD = "#c4b493"
CAPE = "#2f6f73"
SOUL = "#8dff7a"


def skeleton_king():
    p = bpic("Skeleton")
    bone = p.cel(BONE_K, BONE_KD, 30, 22, 90, 0.62)
    # tattered cape behind
    p.path("M-34 -150C-10 -160 30 -160 44 -144C60 -104 66 -50 60 -10L48 -22L40 -6L28 -20L16 -4L8 -18L-4 -8"
           "C-4 -60 -20 -110 -34 -150Z", p.cel(CAPE, shade(CAPE, 0.3), 30, 20, 90, 0.58))
    p.curve("M20 -140C30 -100 34 -60 36 -20", shade(CAPE, 0.4), 2.6)
    # back arm
    p.limb([(24, -136), (36, -104), (30, -80)], 9, BONE_KD, sw=3.4)
    p.circle(30, -78, 7, BONE_KD, sw=3)
    # legs and feet
    for x0, x1, c in ((14, 18, BONE_KD), (-14, -20, BONE_K)):
        p.limb([(x0, -62), (x0 + (x1 - x0) * 0.4, -34), (x1, -12)], 10, c, sw=3.4)
        p.circle(x0 + (x1 - x0) * 0.4, -34, 7, c, sw=3)
        p.path("M%s -2Q%s -14 %s -14L%s -14L%s -2Z" % (n(x1 - 18), n(x1 - 18), n(x1 - 8), n(x1 + 8), n(x1 + 9)),
               c, sw=3.2)
    # pelvis
    p.path("M-26 -70Q0 -78 24 -70L20 -54Q0 -46 -22 -54Z", bone, sw=3.4)
    # spine and rib cage
    p.limb([(0, -72), (0, -132)], 8, BONE_KD, sw=3.4)
    for i, (w, y) in enumerate(((30, -132), (32, -118), (30, -104), (24, -90))):
        p.curve("M%s %sQ%s %s 0 %sQ%s %s %s %s" % (n(-w), n(y + 8), n(-w), n(y - 6), n(y - 4), n(w), n(y - 6),
                                                   n(w), n(y + 8)), OUT, 10)
        p.curve("M%s %sQ%s %s 0 %sQ%s %s %s %s" % (n(-w), n(y + 8), n(-w), n(y - 6), n(y - 4), n(w), n(y - 6),
                                                   n(w), n(y + 8)), BONE_K, 4.5)
    # shoulder plate with gold trim
    p.path("M-42 -150Q-20 -164 2 -150L0 -132Q-22 -140 -44 -132Z", p.cel("#6f7890", "#4a5068"), sw=3.4)
    p.curve("M-40 -140Q-22 -150 -2 -140", GOLD, 2.4)
    # skull
    hx, hy = -14, -154
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sL%s %sL%s %sZ" % (
        n(hx - 30), n(hy + 6), n(hx - 32), n(hy - 26), n(hx + 30), n(hy - 30), n(hx + 28), n(hy + 4),
        n(hx + 24), n(hy + 16), n(hx + 12), n(hy + 22), n(hx + 4), n(hy + 22), n(hx - 18), n(hy + 24), n(hx - 26),
        n(hy + 16)), bone)
    for ex in (hx - 16, hx + 4):
        p.ellipse(ex, hy - 2, 8.5, 9.5, "#2b1f30", stroke=None)
        g_eye(p, ex - 1, hy - 1, 3.4, SOUL)
    p.poly([(hx - 7, hy + 8), (hx - 3, hy + 14), (hx - 11, hy + 14)], "#2b1f30", stroke=None)
    p.rect(hx - 20, hy + 16, 24, 8, BONE_K, rx=2, sw=2.4)
    for x in (hx - 14, hx - 8, hx - 2):
        p.line([(x, hy + 16), (x, hy + 24)], BONE_KD, 1.8)
    highlight(p, hx - 14, hy - 20, 10, 4, 0.55, -15)
    crown(p, hx + 2, hy - 22, 46, 22, GOLD, "#4ec04a", 3)
    # front arm with a great cleaver
    p.begin("translate(-54 -92) rotate(60)")
    p.rect(-4, -6, 16, 12, WOOD_D, rx=3, sw=3)
    p.path("M-6 -10L-6 10L-16 10L-16 -10Z", GOLD, sw=3)
    p.path("M-16 -14L-70 -20Q-80 -4 -74 12L-16 14Z", p.band([(0, "#eef2f6"), (0.45, "#c9ced8"), (0.45, "#8f97ad"),
                                                                   (1, "#8f97ad")], 0, 0, 0, 100), sw=SW)
    p.curve("M-24 -7L-66 -11", "#ffffff", 2.4, op=0.7)
    for x in (-36, -54):
        p.poly([(x, 16), (x - 6, 16), (x - 3, 10)], "#5d6378", stroke=None)
    p.end()
    p.limb([(-30, -136), (-48, -108), (-58, -90)], 9, BONE_K, sw=3.4)
    p.circle(-48, -108, 6.5, BONE_K, sw=3)
    p.circle(-58, -90, 8, bone, sw=3.2)
    # soul wisps
    for x, y, r in ((40, -176, 5), (54, -160, 3.5), (-70, -150, 4)):
        p.circle(x, y, r * 2.2, p.glow([(0, SOUL, 0.6), (1, SOUL, 0)]), stroke=None)
        p.circle(x, y, r, SOUL, stroke=None)
    p.save()


# --------------------------------------------------------------------------
# IceSpirit: a hooded frost wraith with an icicle crown

ICE = "#bfeeff"
ICE_M = "#7fcdf2"
ICE_D = "#3f86c8"
HOOD = "#1d3760"


def ice_spirit():
    p = bpic("IceSpirit", floats="the tip of its frozen mist")
    p.circle(0, -110, 92, p.glow([(0, "#dff8ff", 0.5), (0.7, ICE_M, 0.14), (1, ICE_M, 0)]), stroke=None)
    body = p.cel(ICE_M, ICE_D, 30, 22, 92, 0.6)
    # the robe tapers into a curl of mist
    p.path("M-52 -130C-66 -90 -50 -50 -24 -30C-10 -20 -4 -8 10 -2C4 -14 14 -22 26 -30C50 -50 62 -96 48 -132"
           "C30 -150 -34 -150 -52 -130Z", body)
    p.path("M-40 -118C-48 -90 -38 -62 -20 -44C-14 -70 -14 -100 -22 -124Z", ICE, stroke=None, op=0.8)
    for d in ("M-30 -64C-20 -56 -10 -58 0 -66", "M10 -40C18 -36 24 -40 28 -48"):
        p.curve(d, "#ffffff", 2.4, op=0.7)
    # shoulder shards
    for x, s in ((-46, -1), (44, 1)):
        for k, (dx, h) in enumerate(((0, 26), (10 * s, 18), (-10 * s, 16))):
            p.poly([(x + dx - 6, -126), (x + dx + 6, -126), (x + dx + s * 4, -126 - h)],
                   ICE if k == 0 else ICE_M, stroke=ICE_D, sw=2.4)
    # hood
    hx, hy = -8, -150
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx - 42), n(hy + 20), n(hx - 50), n(hy - 20), n(hx - 18), n(hy - 46), n(hx + 10), n(hy - 40),
        n(hx + 40), n(hy - 34), n(hx + 50), n(hy), n(hx + 40), n(hy + 24), n(hx + 10), n(hy + 32),
        n(hx - 20), n(hy + 32), n(hx - 42), n(hy + 20)), p.cel(ICE, ICE_M, 30, 22, 90, 0.6))
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx - 34), n(hy + 14), n(hx - 36), n(hy - 16), n(hx + 14), n(hy - 22), n(hx + 22), n(hy + 6),
        n(hx + 14), n(hy + 26), n(hx - 20), n(hy + 26), n(hx - 34), n(hy + 14)), HOOD, sw=3)
    for ex in (hx - 18, hx + 2):
        g_eye(p, ex, hy + 2, 4.6, "#bff4ff")
    p.curve("M%s %sQ%s %s %s %s" % (n(hx - 16), n(hy + 16), n(hx - 8), n(hy + 12), n(hx), n(hy + 16)),
            "#9fe8ff", 2.2, op=0.9)
    highlight(p, hx - 24, hy - 26, 12, 5, 0.55, -25)
    # icicle crown
    for dx, h in ((-30, 22), (-16, 34), (0, 42), (16, 30), (28, 18)):
        x = hx + dx
        y = hy - 36 + abs(dx) * 0.18
        p.poly([(x - 6, y + 4), (x + 6, y + 4), (x, y - h)], p.band([(0, "#ffffff"), (0.5, ICE), (0.5, ICE_M),
                                                                     (1, ICE_M)]), stroke=ICE_D, sw=2.4)
    # front sleeve holding a frost orb
    p.path("M-40 -116C-56 -110 -66 -98 -72 -84L-56 -76C-52 -88 -46 -94 -34 -98Z", body, sw=3.4)
    ox, oy = -70, -66
    p.circle(ox, oy, 30, p.glow([(0, "#ffffff", 0.75), (0.5, ICE, 0.4), (1, ICE, 0)]), stroke=None)
    p.circle(ox, oy, 15, p.cel("#ffffff", ICE_M, 32, 28, 90, 0.66), stroke=ICE_D, sw=3)
    for a in (0, 60, 120):
        t = math.radians(a)
        p.line([(ox - 10 * math.cos(t), oy - 10 * math.sin(t)), (ox + 10 * math.cos(t), oy + 10 * math.sin(t))],
               ICE_D, 2.2)
    # snowflakes drifting
    for x, y, s in ((56, -60, 6), (66, -150, 5), (-70, -170, 4), (34, -18, 4)):
        for a in (0, 60, 120):
            t = math.radians(a)
            p.line([(x - s * math.cos(t), y - s * math.sin(t)), (x + s * math.cos(t), y + s * math.sin(t))],
                   "#ffffff", 2, op=0.9)
    p.save()


# --------------------------------------------------------------------------
# Poison: a bubbling toxic slime with a skull afloat inside

SLIME = "#8fd63f"
SLIME_D = "#4f9a2a"
SLIME_L = "#d2f58a"
TOXIC = "#a24fd8"


def poison():
    p = bpic("Poison")
    p.ellipse(0, -60, 96, 70, p.glow([(0, SLIME_L, 0.35), (1, SLIME, 0)]), stroke=None)
    # puddle
    p.path("M-92 -4C-96 -14 -80 -18 -60 -16L60 -16C82 -18 98 -12 92 -4Q0 6 -92 -4Z", SLIME_D, sw=3.4)
    # the slime dome with drips down its sides
    d = ("M-82 -10C-92 -60 -70 -130 -20 -148C10 -158 50 -146 70 -112C88 -80 90 -40 80 -10"
         "C70 -4 66 -14 60 -10C52 -2 40 -2 34 -10C24 -4 14 -12 4 -8C-8 0 -20 0 -28 -10"
         "C-40 -4 -52 -6 -58 -12C-66 -4 -76 -4 -82 -10Z")
    p.path(d, p.cel(SLIME, SLIME_D, 32, 24, 92, 0.6))
    p.path("M-62 -40C-72 -80 -56 -120 -24 -136C-40 -110 -48 -80 -46 -44Z", SLIME_L, stroke=None, op=0.7)
    # a skull and bones afloat inside
    p.begin("rotate(-18 36 -58)")
    p.path("M22 -64C22 -80 50 -80 50 -64C50 -56 46 -52 44 -50L44 -44L28 -44L28 -50C24 -52 22 -56 22 -64Z",
           "#efe6cf", stroke=SLIME_D, sw=2.4, op=0.75)
    for ex in (29, 43):
        p.circle(ex, -64, 4, SLIME_D, stroke=None, op=0.8)
    p.end()
    p.limb([(-40, -34), (-14, -26)], 6, "#efe6cf", sw=2.2, outline=SLIME_D)
    # purple toxic spots
    for x, y, r in ((40, -118, 8), (60, -88, 5), (-30, -120, 5), (16, -136, 4), (-64, -68, 4)):
        p.circle(x, y, r, TOXIC, stroke=shade(TOXIC, 0.3), sw=2, op=0.9)
    # face
    for ex in (-44, -14):
        p.circle(ex, -92, 14, "#ffffff", sw=3)
        p.circle(ex - 4, -90, 7.5, OUT, stroke=None)
        p.circle(ex - 6, -93, 2.6, "#ffffff", stroke=None)
    p.line([(-60, -112), (-34, -104)], OUT, 4.5)
    p.line([(-26, -104), (0, -112)], OUT, 4.5)
    p.path("M-50 -66Q-30 -48 -6 -66Q-16 -54 -30 -54Q-42 -54 -50 -66Z", "#4a1a3a", sw=3)
    fang(p, -42, -63, 5, 7)
    fang(p, -18, -63, 5, 7)
    # drool
    p.path("M-30 -56Q-34 -40 -30 -32Q-26 -40 -28 -56Z", TOXIC, stroke=shade(TOXIC, 0.3), sw=2)
    # bubbles rising
    for x, y, r in ((-4, -166, 7), (14, -184, 5), (-22, -180, 4), (48, -160, 6), (34, -190, 3.5)):
        p.circle(x, y, r, p.cel(SLIME_L, SLIME, 34, 30, 90, 0.6), stroke=SLIME_D, sw=2.2)
        p.circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", stroke=None)
    highlight(p, -10, -138, 14, 6, 0.6, -10)
    p.save()


# --------------------------------------------------------------------------
# missile and mine

def boss_missile():
    p = Pic("BossMissile", -16, -30, 32, 60, "Field bosses", "0.32 x 0.6 units",
            "centre; points UP and flies along its own up axis")
    p.path("M-9 -6Q0 40 9 -6Z", p.band([(0, "#ff5a9a", 0), (0.3, "#ff5a9a", 0.55), (1, "#ffd0e6", 0.9)],
                                        0, 100, 0, 0), stroke=None)
    p.circle(0, -12, 15, p.glow([(0, "#ff8ac0", 0.8), (1, "#d42a7a", 0)]), stroke=None)
    p.path("M0 -26C8 -20 10 -10 6 -2Q0 4 -6 -2C-10 -10 -8 -20 0 -26Z", p.cel("#ff6aa8", "#c2286e", 34, 26, 90, 0.6),
           stroke=OUT, sw=3)
    p.ellipse(-2, -14, 3, 5, "#ffffff", stroke=None, op=0.85)
    p.save()


def boss_mine(armed):
    name = "BossMineArmed" if armed else "BossMine"
    p = Pic(name, -32, -32, 64, 64, "Field bosses", "0.64 x 0.64 units",
            "centre; %s" % ("armed: the glowing cue, swap in while the mine waits for a soldier" if armed
                            else "spent or resting"))
    if armed:
        p.circle(0, 0, 32, p.glow([(0, "#ff5a3a", 0.6), (1, "#ff5a3a", 0)]), stroke=None)
    for a in range(0, 360, 45):
        t = math.radians(a)
        x, y = math.cos(t), math.sin(t)
        p.poly([(x * 26, y * 26), (x * 15 - y * 5, y * 15 + x * 5), (x * 15 + y * 5, y * 15 - x * 5)],
               "#8f97ad", sw=2.6)
    p.circle(0, 0, 18, p.cel("#5d6378", "#3b3f52", 32, 28, 90, 0.62), sw=3)
    core = "#ffe27a" if armed else "#7a5a5a"
    p.circle(0, 0, 8, p.glow([(0, "#ffffff", 1), (0.4, core, 1), (1, "#ff5a3a" if armed else "#4a3a3a", 1)])
             if armed else core, sw=2.4)
    highlight(p, -7, -8, 5, 2.6, 0.5, -35)
    p.save()


def draw():
    rabbit()
    golem()
    skeleton_king()
    ice_spirit()
    poison()
    boss_missile()
    boss_mine(False)
    boss_mine(True)
