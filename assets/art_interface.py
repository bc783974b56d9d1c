"""Interface pictures: item icons, shop entries, speed and silver button faces, soldier cards, badges, quest
and daily-reward pieces.  Icons are 64-unit designs with the 3-unit outline, like the first icon set."""

import math

from art_kit import *  # noqa: F401,F403

NOTES = [
    "Item icons are named after the item picture fields (`ItemCoin` .. `ItemStartStage`, one per item). The "
    "run buttons' faces `Speed1Sprite`, `Speed15Sprite`, `Speed20Sprite` show one, two and three chevrons; "
    "`Silver1Sprite`, `Silver15Sprite`, `Silver20Sprite` a silver coin with none, one and two arrows.",
    "Soldier cards (`SoldierCard_<class>`, 96 x 128) are frames in the class colour: draw the soldier picture over "
    "the middle and the level text on the bottom plate. None of the interface pictures holds text.",
]

GREEN = "#4ec04a"
GREEN_D = "#2f8a2c"
BLUE_GEM = "#4ab0f0"
SILVER_C = "#dfe6ee"
SILVER_D = "#8f9bb0"
STEEL = "#dfe6ee"
STEEL_D = "#9aa6ba"


def ipic(name, group="Items", w=64, h=64, what=""):
    return Pic(name, 0, 0, w, h, group, "%s x %s px design%s" % (w, h, (" (%s)" % what) if what else ""), "centre")


# --------------------------------------------------------------------------
# small shared pieces

def coin(p, x, y, r, c=GOLD, c_d=GOLD_D, face=True):
    p.ellipse(x, y + r * 0.22, r, r, c_d, sw=ISW)
    p.circle(x, y, r, p.cel(c, c_d, 32, 26, 90, 0.66), sw=ISW)
    if face and r > 8:
        p.circle(x, y, r * 0.66, "none", stroke=c_d, sw=2)
        p.poly(star_pts(x, y, r * 0.42, r * 0.18, 5), light(c, 0.3), stroke=c_d, sw=1.6)


def flat_coin(p, x, y, r, c=GOLD, c_d=GOLD_D):
    """A coin lying in a pile: a thick ellipse."""
    p.ellipse(x, y + 2.6, r, r * 0.42, c_d, sw=2.4)
    p.ellipse(x, y, r, r * 0.42, p.cel(light(c, 0.1), c, 35, 30, 90, 0.7), stroke=OUT, sw=2.4)


def gem(p, cx, cy, s, top="#bfeaff", mid=BLUE_GEM, low="#2a6ad0"):
    P = [(cx - 18 * s, cy - 6 * s), (cx - 10 * s, cy - 18 * s), (cx + 10 * s, cy - 18 * s), (cx + 18 * s, cy - 6 * s),
         (cx, cy + 22 * s)]
    p.poly(P, mid, sw=ISW)
    p.poly([(cx - 18 * s, cy - 6 * s), (cx + 18 * s, cy - 6 * s), (cx, cy + 22 * s)], low, stroke=None)
    p.poly([(cx - 10 * s, cy - 6 * s), (cx + 10 * s, cy - 6 * s), (cx, cy + 22 * s)], mid, stroke=None)
    p.poly([(cx - 10 * s, cy - 18 * s), (cx + 10 * s, cy - 18 * s), (cx + 6 * s, cy - 6 * s), (cx - 6 * s, cy - 6 * s)],
           top, stroke=None)
    p.poly(P, "none", sw=ISW)


def up_arrow(p, x, y, s=1.0, col=GREEN):
    p.path("M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
        n(x), n(y - 12 * s), n(x + 10 * s), n(y), n(x + 4 * s), n(y), n(x + 4 * s), n(y + 12 * s), n(x - 4 * s),
        n(y + 12 * s), n(x - 4 * s), n(y), n(x - 10 * s), n(y)), col, sw=2.6)


def plus_badge(p, x, y, r=10, col=GREEN):
    p.circle(x, y, r, col, sw=ISW)
    p.path("M%s %sL%s %sM%s %sL%s %s" % (n(x), n(y - r * 0.55), n(x), n(y + r * 0.55), n(x - r * 0.55), n(y),
                                          n(x + r * 0.55), n(y)), "none", stroke="#ffffff", sw=3.6)


def sparkle(p, x, y, s=5):
    p.poly(star_pts(x, y, s, s * 0.28, 4), "#ffffff", stroke=None)


def shine(p, x, y, rx=6, ry=3, rot=-35, op=0.65):
    p.ellipse(x, y, rx, ry, "#ffffff", stroke=None, op=op, rot=rot)


def blade_band():
    return [(0, "#f4f7fa"), (0.5, "#f4f7fa"), (0.5, "#a9b3c6"), (1, "#a9b3c6")]


def question(p, x, y, s, col="#ffffff", outline=OUT):
    """A question mark drawn as shapes."""
    d = "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %s" % (
        n(x - 7 * s), n(y - 6 * s), n(x - 7 * s), n(y - 14 * s), n(x + 7 * s), n(y - 14 * s), n(x + 7 * s), n(y - 6 * s),
        n(x + 7 * s), n(y), n(x), n(y - 1 * s), n(x), n(y + 5 * s))
    p.curve(d, outline, 9 * s)
    p.curve(d, col, 4.6 * s)
    p.circle(x, y + 11 * s, 3.4 * s, col, stroke=outline, sw=2.2 * s)


# --------------------------------------------------------------------------
# the 17 item icons

def item_icons():
    p = ipic("ItemCoin", what="more silver per kill")
    for x, y in ((20, 50), (44, 50), (32, 42)):
        flat_coin(p, x, y, 14, SILVER_C, SILVER_D)
    coin(p, 30, 24, 15, SILVER_C, SILVER_D)
    up_arrow(p, 52, 20, 0.9)
    p.save()

    p = ipic("ItemSword", what="all damage up")
    p.begin("rotate(45 32 32)")
    p.path("M27 44L27 12L32 2L37 12L37 44Z", p.band(blade_band()), sw=ISW)
    p.line([(32, 10), (32, 40)], "#ffffff", 1.6, op=0.8)
    p.rect(16, 44, 32, 7, p.cel(GOLD, GOLD_D), rx=3, sw=ISW)
    p.rect(28, 51, 8, 9, WOOD_D, rx=2, sw=ISW)
    p.circle(32, 62, 3.6, GOLD, sw=2.4)
    p.end()
    p.save()

    p = ipic("ItemAmor", what="more hit points for every soldier")
    p.path("M14 14L24 8Q32 14 40 8L50 14L58 26L50 32L48 56Q32 62 16 56L14 32L6 26Z",
           p.cel("#c9d2de", "#8a94a8", 32, 24, 90, 0.64), sw=ISW)
    p.path("M24 8Q32 14 40 8L40 14Q32 20 24 14Z", "#8a94a8", sw=2.4)
    p.line([(32, 20), (32, 54)], "#8a94a8", 2.4)
    p.curve("M18 40Q32 46 46 40", "#8a94a8", 2.4)
    p.poly(star_pts(32, 30, 6, 2.6, 5), GOLD, stroke=OUT, sw=1.8)
    shine(p, 20, 22)
    p.save()

    p = ipic("ItemShoes", what="faster squad")
    for y in (26, 34, 42):
        p.line([(4, y), (14, y)], "#ffffff", 3.4, op=0.85)
    p.path("M22 8L40 8L40 34L56 42Q60 50 56 54L22 54Z", p.cel("#a8703f", "#744a2a", 32, 24, 90, 0.64), sw=ISW)
    p.rect(20, 50, 38, 7, "#5a3a24", rx=3, sw=ISW)
    p.rect(20, 8, 22, 7, GOLD, rx=2, sw=2.6)
    # a little wing on the heel
    p.path("M40 18C48 10 56 10 60 12C54 14 56 18 50 20C54 22 50 26 42 26Z", "#ffffff", sw=2.6)
    p.save()

    p = ipic("ItemDagger", what="faster attacks")
    for d in ("M8 50Q16 42 20 30", "M14 56Q26 50 32 40"):
        p.curve(d, "#ffffff", 3, op=0.8)
    p.begin("rotate(-45 36 30)")
    p.path("M32 38L32 10L36 2L40 10L40 38Z", p.band(blade_band()), sw=ISW)
    p.rect(24, 38, 24, 6, p.cel(BANNER, shade(BANNER, 0.3)), rx=2, sw=ISW)
    p.rect(32, 44, 8, 10, WOOD_D, rx=2, sw=ISW)
    p.end()
    p.poly(star_pts(50, 12, 7, 2.4, 4), GOLD, stroke=OUT, sw=1.6)
    p.save()

    p = ipic("ItemHammer", what="tower hit points up")
    p.begin("rotate(-35 32 34)")
    p.limb([(32, 60), (32, 24)], 7, WOOD, sw=ISW)
    p.rect(14, 10, 36, 18, p.band([(0, "#d6dde6"), (0.5, "#d6dde6"), (0.5, "#838ca3"), (1, "#838ca3")], 0, 0, 0, 100),
           rx=3, sw=ISW)
    p.rect(10, 12, 6, 14, "#838ca3", rx=2, sw=2.4)
    p.end()
    p.path("M42 40L62 40L62 60L42 60Z", p.band(cyl_band(STONE_L, STONE, STONE_D)), sw=2.6)
    p.path("M40 40L40 34L45 34L45 37L50 37L50 34L55 34L55 37L60 37L60 34L64 34L64 40Z",
           p.band(cyl_band(STONE_L, STONE, STONE_D)), sw=2.4)
    p.save()

    p = ipic("ItemHammerLegend", what="the tower heals every stage")
    p.circle(32, 30, 28, p.glow([(0, "#fff3b0", 0.9), (1, "#ffd35a", 0)]), stroke=None)
    p.begin("rotate(-35 32 34)")
    p.limb([(32, 60), (32, 24)], 7, "#8a5a34", sw=ISW)
    p.rect(14, 8, 36, 20, p.cel(GOLD, GOLD_D, 30, 24, 90, 0.62), rx=4, sw=ISW)
    p.circle(32, 18, 4, "#e2405a", sw=2)
    p.end()
    p.path("M50 60C42 54 38 50 38 45C38 41 41 39 44 39C46 39 49 41 50 43C51 41 54 39 56 39C59 39 62 41 62 45"
           "C62 50 58 54 50 60Z", "#f0455a", sw=2.6)
    sparkle(p, 10, 12, 5)
    p.save()

    p = ipic("ItemShield", what="a bigger tower shield")
    p.circle(30, 34, 24, p.cel("#3b6fdb", "#2a4aa0", 32, 26, 90, 0.66), sw=ISW)
    p.circle(30, 34, 17, "none", stroke=GOLD, sw=3)
    p.circle(30, 34, 7, p.cel("#dfe6ee", "#8f9bb0"), sw=2.4)
    for a in range(0, 360, 60):
        t = math.radians(a + 30)
        p.circle(30 + math.cos(t) * 20.5, 34 + math.sin(t) * 20.5, 2, "#dfe6ee", stroke=None)
    plus_badge(p, 50, 14, 10)
    p.save()

    p = ipic("ItemShieldRepair", what="the shield recovers each second")
    p.path("M30 6L50 13C50 32 45 44 30 54C15 44 10 32 10 13Z", p.cel("#3b6fdb", "#2a4aa0", 32, 26, 90, 0.66), sw=ISW)
    p.path("M30 12L44 17C44 30 40 40 30 47C20 40 16 30 16 17Z", "none", stroke="#8fd4fa", sw=2.4)
    # a green recovery swirl
    p.curve("M56 40A14 14 0 1 1 44 26", OUT, 8)
    p.curve("M56 40A14 14 0 1 1 44 26", GREEN, 4)
    p.poly([(40, 20), (50, 24), (42, 32)], GREEN, stroke=OUT, sw=2.2)
    p.save()

    p = ipic("ItemThorn", what="the tower hurts what hits it")
    p.circle(32, 32, 14, p.cel("#4fa83d", "#357f2d", 32, 26, 90, 0.64), sw=ISW)
    for a in range(0, 360, 45):
        t = math.radians(a)
        x, y = 32 + math.cos(t) * 14, 32 + math.sin(t) * 14
        p.poly([(x - math.sin(t) * 5, y + math.cos(t) * 5), (x + math.cos(t) * 15, y + math.sin(t) * 15),
                (x + math.sin(t) * 5, y - math.cos(t) * 5)], "#e8dcb0", stroke=OUT, sw=2.4)
    p.curve("M24 28Q32 22 40 30M26 38Q32 34 38 40", "#357f2d", 2.2)
    shine(p, 27, 26, 4, 2)
    p.save()

    p = ipic("ItemTower", what="defence tower slots")
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.ellipse(32, 56, 24, 6, STONE_D, sw=ISW)
    p.path("M14 56L14 26L50 26L50 56Z", band, sw=ISW)
    p.path("M10 26L10 14L17 14L17 19L24 19L24 14L31 14L31 19L38 19L38 14L45 14L45 19L54 19L54 14L54 26Z", band, sw=ISW)
    p.path("M28 42L28 34A4 4 0 0 1 36 34L36 42Z", "#3a2f4a", sw=2.4)
    p.limb([(32, 14), (32, 2)], 2.5, WOOD_D, sw=2)
    p.path("M33 2L44 5L33 9Z", BANNER, sw=2)
    plus_badge(p, 52, 48, 9)
    p.save()

    p = ipic("ItemThomb", what="fallen soldiers may come back")
    p.path("M12 58L12 24C12 10 22 4 32 4C42 4 52 10 52 24L52 58Z", p.cel("#b3bccb", "#838ca3", 32, 24, 90, 0.64), sw=ISW)
    p.rect(6, 54, 52, 8, "#6a7088", rx=3, sw=ISW)
    p.path("M29 14L35 14L35 22L43 22L43 28L35 28L35 44L29 44L29 28L21 28L21 22L29 22Z", "#ffffff", stroke=OUT, sw=2.2)
    # a little soul rising with wings
    p.circle(50, 12, 6, "#fff3b0", sw=2.2)
    p.path("M44 12C38 6 36 12 40 16Z", "#ffffff", sw=1.8)
    p.path("M56 12C62 6 64 12 60 16Z", "#ffffff", sw=1.8)
    p.curve("M22 50q4 -4 8 0", LEAF, 2.6)
    p.save()

    p = ipic("ItemBoard", what="cheaper hiring")
    p.limb([(18, 40), (18, 62)], 5, WOOD_D, sw=ISW)
    p.limb([(46, 40), (46, 62)], 5, WOOD_D, sw=ISW)
    p.rect(6, 8, 52, 36, p.cel(WOOD, WOOD_D, 30, 24, 90, 0.62), rx=4, sw=ISW)
    p.rect(12, 12, 22, 26, "#fff6df", rx=2, sw=2.2, extra='transform="rotate(-6 23 25)"')
    p.circle(23, 20, 4, SIG["Gunner1"], stroke=None)
    p.path("M16 34Q23 24 30 34Z", SIG["Gunner1"], stroke=None)
    p.circle(23, 12, 2, BANNER, sw=1.4)
    # a price tag going down
    p.path("M38 14L54 14L58 22L54 30L38 30Z", GOLD, sw=2.4)
    p.circle(42, 22, 2, OUT, stroke=None)
    p.path("M50 34L56 34L56 40L60 40L53 48L46 40L50 40Z", "#e0474c", sw=2)
    p.save()

    p = ipic("ItemCriticalRate", what="more critical hits")
    for r, c in ((26, "#ffffff"), (19, "#e0474c"), (12, "#ffffff"), (5, "#e0474c")):
        p.circle(30, 34, r, c, sw=ISW if r == 26 else 2)
    p.begin("rotate(-40 30 34)")
    p.limb([(30, 34), (30, 4)], 3.5, WOOD, sw=2.4)
    p.poly([(24, 4), (30, -4), (36, 4), (30, 0)], "#ffffff", sw=2)
    p.end()
    p.poly(star_pts(30, 34, 9, 3.5, 6), GOLD, stroke=OUT, sw=1.8)
    p.save()

    p = ipic("ItemCriticalValue", what="harder critical hits")
    p.poly(star_pts(32, 32, 29, 15, 9, rot=-80), p.cel("#ffb43a", "#e0602a", 32, 28, 90, 0.66), sw=ISW)
    p.poly(star_pts(32, 32, 17, 9, 9, rot=-80), "#fff3b0", stroke=None)
    p.path("M36 10L22 34L31 34L26 54L44 28L34 28Z", "#ffffff", stroke=OUT, sw=2.4)
    p.save()

    p = ipic("ItemTreasure", what="more gold for a finished run")
    p.path("M16 26C8 36 8 58 32 58C56 58 56 36 48 26Z", p.cel("#c99660", "#8a5a34", 32, 24, 90, 0.64), sw=ISW)
    p.path("M20 26Q32 30 44 26L40 18Q32 22 24 18Z", "#8a5a34", sw=2.6)
    p.curve("M22 22Q32 27 42 22", BANNER, 3)
    for x, y in ((22, 14), (32, 10), (42, 14)):
        flat_coin(p, x, y, 8)
    coin(p, 32, 42, 10)
    sparkle(p, 54, 12, 5)
    p.save()

    p = ipic("ItemStartStage", what="start the run later")
    p.path("M6 58C14 44 26 40 34 40C44 40 52 46 58 58Z", p.cel(GRASS, GRASS_D, 30, 30, 90, 0.6), sw=ISW)
    p.limb([(30, 42), (30, 6)], 4, WOOD, sw=2.6)
    p.path("M32 6C40 2 46 12 54 8L50 18L54 28C46 32 40 22 32 26Z",
           p.band([(0, light(ROOF, 0.25)), (0.55, ROOF), (0.55, shade(ROOF, 0.25)), (1, shade(ROOF, 0.25))],
                  0, 0, 0, 100), sw=2.6)
    for x in (6, 16):
        p.path("M%s 14L%s 24L%s 34" % (n(x), n(x + 8), n(x)), "none", stroke=OUT, sw=7)
        p.path("M%s 14L%s 24L%s 34" % (n(x), n(x + 8), n(x)), "none", stroke=GOLD, sw=3.4)
    p.save()


ITEM_FIELDS = ["ItemCoin", "ItemSword", "ItemAmor", "ItemShoes", "ItemDagger", "ItemHammer", "ItemHammerLegend",
               "ItemShield", "ItemShieldRepair", "ItemThorn", "ItemTower", "ItemThomb", "ItemBoard",
               "ItemCriticalRate", "ItemCriticalValue", "ItemTreasure", "ItemStartStage"]


# --------------------------------------------------------------------------
# shop entries

def shop_icons():
    p = ipic("ShopGoldSmall", "Shop", what="a few gold coins")
    flat_coin(p, 22, 48, 12)
    flat_coin(p, 42, 50, 12)
    coin(p, 32, 30, 16)
    sparkle(p, 50, 14)
    p.save()

    p = ipic("ShopGoldMedium", "Shop", what="a pile of gold")
    for x, y in ((14, 52), (32, 54), (50, 52), (22, 44), (42, 44), (32, 36)):
        flat_coin(p, x, y, 12)
    coin(p, 20, 24, 12)
    coin(p, 42, 22, 13)
    sparkle(p, 54, 10)
    p.save()

    p = ipic("ShopGoldLarge", "Shop", what="a brimming chest of gold")
    p.path("M6 34L58 34L56 58Q32 62 8 58Z", p.cel(WOOD, WOOD_D, 30, 24, 90, 0.62), sw=ISW)
    for x, y in ((12, 32), (24, 28), (36, 27), (48, 30), (18, 22), (32, 20), (44, 22), (26, 14), (38, 14)):
        flat_coin(p, x, y, 9)
    p.rect(4, 34, 56, 7, "#8f97ad", rx=2, sw=2.6)
    p.rect(27, 38, 10, 12, GOLD, rx=2, sw=2.4)
    for x, y in ((8, 10), (56, 12), (32, 4)):
        sparkle(p, x, y, 5)
    p.save()

    p = ipic("ShopDiamondSmall", "Shop", what="a handful of diamonds")
    gem(p, 24, 38, 0.7)
    gem(p, 40, 30, 0.9)
    sparkle(p, 54, 12)
    p.save()

    p = ipic("ShopDiamondLarge", "Shop", what="a heap of diamonds")
    gem(p, 16, 44, 0.6)
    gem(p, 48, 44, 0.6)
    gem(p, 32, 30, 1.0)
    gem(p, 32, 50, 0.55, "#e7c2ff", "#b46bff", "#7a3ac8")
    for x, y in ((10, 12), (54, 14)):
        sparkle(p, x, y)
    p.save()

    p = ipic("AdBadge", "Shop", what="the video advert badge: a little screen with a play button")
    ad_badge(p, 0, 0, 1.0)
    p.save()

    p = ipic("ShopRandomCard", "Shop", what="a random soldier card")
    p.rect(20, 8, 32, 44, SIG["Pistol1"], rx=5, sw=ISW, extra='transform="rotate(14 36 30)"')
    p.rect(12, 10, 34, 46, p.cel("#3b6fdb", "#2a4aa0", 32, 24, 90, 0.64), rx=5, sw=ISW)
    p.rect(16, 14, 26, 38, "none", rx=3, stroke=GOLD, sw=2.4)
    question(p, 29, 30, 1.0)
    sparkle(p, 54, 52, 5)
    p.save()

    p = ipic("ShopRandomItem", "Shop", what="a random item")
    p.rect(8, 28, 48, 30, p.cel("#9657da", "#6a3aa6", 32, 24, 90, 0.64), rx=4, sw=ISW)
    p.rect(4, 20, 56, 12, p.cel("#a86ae6", "#7a4ab6"), rx=3, sw=ISW)
    p.rect(28, 20, 8, 38, GOLD, sw=2.4)
    p.path("M32 20C22 6 12 12 20 20ZM32 20C42 6 52 12 44 20Z", GOLD, sw=2.4)
    question(p, 18, 44, 0.6)
    sparkle(p, 52, 8)
    p.save()

    p = ipic("ShopGameSpeed", "Shop", what="a faster game")
    p.circle(28, 34, 24, p.cel("#f4f6fa", "#b8c2d2", 34, 28, 90, 0.66), sw=ISW)
    for a in range(0, 360, 30):
        t = math.radians(a)
        p.line([(28 + math.cos(t) * 18, 34 + math.sin(t) * 18), (28 + math.cos(t) * 21, 34 + math.sin(t) * 21)], OUT, 2)
    p.line([(28, 34), (28, 18)], OUT, 3.4)
    p.line([(28, 34), (40, 40)], "#e0474c", 3)
    p.circle(28, 34, 3, OUT, stroke=None)
    p.rect(24, 4, 8, 6, "#b8c2d2", rx=1.5, sw=2.4)
    chevrons(p, 50, 20, 2, 0.5)
    p.save()

    p = ipic("ShopSilverBonus", "Shop", what="more silver in the run")
    flat_coin(p, 22, 50, 13, SILVER_C, SILVER_D)
    coin(p, 28, 30, 17, SILVER_C, SILVER_D)
    up_arrow(p, 52, 24, 1.0)
    p.save()


def ad_badge(p, x, y, s):
    """A small television with a play button, drawn into the 64-unit box at (x, y) scaled by s."""
    p.begin("translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))
    p.line([(24, 14), (16, 4)], OUT, 3)
    p.line([(40, 14), (48, 4)], OUT, 3)
    p.circle(16, 4, 3, GOLD, sw=2)
    p.circle(48, 4, 3, GOLD, sw=2)
    p.rect(4, 14, 56, 42, p.cel("#9657da", "#6a3aa6", 32, 24, 90, 0.64), rx=10, sw=ISW)
    p.rect(10, 20, 44, 30, p.band([(0, "#8fd4fa"), (1, "#3a78c9")], 0, 0, 0, 100), rx=6, sw=2.4)
    p.circle(32, 35, 11, "#ffffff", sw=2.4)
    p.path("M29 29L38 35L29 41Z", "#e0474c", stroke=None)
    shine(p, 16, 24, 5, 2, -20, 0.7)
    p.end()


def chevrons(p, cx, cy, k, s=1.0, col="#ffffff"):
    """k right-pointing chevrons centred on (cx, cy)."""
    gap = 12 * s
    x0 = cx - (k - 1) * gap / 2
    for i in range(k):
        x = x0 + i * gap
        d = "M%s %sL%s %sL%s %s" % (n(x - 6 * s), n(cy - 12 * s), n(x + 6 * s), n(cy), n(x - 6 * s), n(cy + 12 * s))
        p.curve(d, OUT, 10 * s)
        p.curve(d, col, 5 * s)


def speed_faces():
    for name, k in (("Speed1Sprite", 1), ("Speed15Sprite", 2), ("Speed20Sprite", 3)):
        p = ipic(name, "Run buttons", what="game speed x%s: %d chevron%s" % ({1: "1", 2: "1.5", 3: "2"}[k], k,
                                                                         "s" if k > 1 else ""))
        col = ("#3a78c9", "#e58f2a", "#d8443a")[k - 1]
        p.circle(32, 32, 29, p.cel(col, shade(col, 0.3), 34, 28, 90, 0.66), sw=ISW)
        p.circle(32, 32, 23, "none", stroke=light(col, 0.35), sw=2, op=0.7)
        chevrons(p, 33, 32, k, 1.0 if k < 3 else 0.9)
        shine(p, 18, 16)
        p.save()
    for name, k in (("Silver1Sprite", 0), ("Silver15Sprite", 1), ("Silver20Sprite", 2)):
        p = ipic(name, "Run buttons", what="silver bonus x%s" % ("1", "1.5", "2")[k])
        coin(p, 28 if k else 32, 32, 22, SILVER_C, SILVER_D)
        for i in range(k):
            up_arrow(p, 52, 40 - i * 20, 0.8, GREEN if k == 1 else GOLD)
        p.save()


# --------------------------------------------------------------------------
# cards, badges, frames

CARD_W, CARD_H = 96, 128


def card_frame(p, col, rim=GOLD, rim_d=GOLD_D, inner=True):
    p.rect(3, 5, CARD_W - 6, CARD_H - 6, shade(rim_d, 0.3), rx=12, sw=ISW)
    p.rect(3, 2, CARD_W - 6, CARD_H - 7, p.cel(rim, rim_d, 30, 20, 95, 0.7), rx=12, sw=ISW)
    if inner:
        p.rect(10, 9, CARD_W - 20, CARD_H - 22, p.glow([(0, light(col, 0.45), 1), (0.55, col, 1), (1, shade(col, 0.3), 1)],
                                                      50, 40, 70), rx=8, sw=2.4)
        # rays behind where the soldier stands
        for i in range(8):
            a = math.radians(-90 + (i - 3.5) * 22)
            p.poly([(48, 60), (48 + math.cos(a - 0.12) * 60, 60 + math.sin(a - 0.12) * 60),
                    (48 + math.cos(a + 0.12) * 60, 60 + math.sin(a + 0.12) * 60)], "#ffffff", stroke=None, op=0.08)
        p.ellipse(48, 92, 26, 7, shade(col, 0.4), stroke=None, op=0.5)
        # a name/level plate along the bottom
        p.rect(14, CARD_H - 32, CARD_W - 28, 16, shade(col, 0.45), rx=6, stroke=OUT, sw=2.2, op=0.9)
    for x, y in ((10, 9), (CARD_W - 10, 9)):
        p.circle(x, y, 3.4, light(rim, 0.4), sw=1.8)


def cards():
    for key, col, word in SOLDIER_COLOURS:
        p = Pic("SoldierCard_" + key, 0, 0, CARD_W, CARD_H, "Cards", "%d x %d px design" % (CARD_W, CARD_H),
                "centre; the %s card: draw the soldier over the middle, the level on the bottom plate" % key)
        card_frame(p, col)
        p.save()
    p = Pic("ActiveSlotImage", 0, 0, CARD_W, CARD_H, "Cards", "%d x %d px design" % (CARD_W, CARD_H),
            "centre; the cell of an owned soldier type (neutral; the class cards are the coloured ones)")
    card_frame(p, "#6a5a8a")
    p.save()
    p = Pic("DefaultSlotImage", 0, 0, CARD_W, CARD_H, "Cards", "%d x %d px design" % (CARD_W, CARD_H),
            "centre; an empty cell")
    p.rect(4, 4, CARD_W - 8, CARD_H - 8, "#1a1030", rx=12, stroke=None, op=0.35)
    p.rect(6, 6, CARD_W - 12, CARD_H - 12, "none", rx=11, stroke="#ffffff", sw=3, op=0.35,
           extra='stroke-dasharray="10 7"')
    p.circle(48, 60, 12, "none", stroke="#ffffff", sw=3, op=0.3)
    p.save()
    p = Pic("SoldierBuySprite", 0, 0, CARD_W, CARD_H, "Cards", "%d x %d px design" % (CARD_W, CARD_H),
            "centre; the buy card: a random soldier")
    card_frame(p, "#3a78c9", inner=False)
    p.rect(10, 9, CARD_W - 20, CARD_H - 22, p.glow([(0, "#8fd4fa", 1), (0.6, "#3a78c9", 1), (1, "#1b3b66", 1)], 50, 40, 70),
           rx=8, sw=2.4)
    # a soldier's silhouette under a question mark
    p.circle(48, 52, 15, "#1b3b66", stroke=None, op=0.8)
    p.path("M24 96C24 76 34 68 48 68C62 68 72 76 72 96Z", "#1b3b66", stroke=None, op=0.8)
    question(p, 48, 50, 1.5)
    for x, y in ((22, 24), (76, 30), (74, 84)):
        sparkle(p, x, y, 5)
    p.save()


def badges():
    p = ipic("NewImage", "Badges", 48, 48, what="the new-card badge")
    p.poly(star_pts(24, 24, 23, 17, 12), p.cel("#ff5a4a", "#c2302a", 32, 28, 90, 0.66), sw=ISW)
    p.poly(star_pts(24, 24, 10, 3.6, 4), "#ffffff", stroke=None)
    sparkle(p, 36, 12, 4)
    p.save()

    p = ipic("IconTick", "Badges", what="a switch that is on")
    p.rect(6, 6, 52, 52, p.cel(GREEN, GREEN_D, 32, 26, 90, 0.66), rx=12, sw=ISW)
    d = "M17 33L28 44L48 20"
    p.curve(d, OUT, 11)
    p.curve(d, "#ffffff", 6)
    p.save()

    p = ipic("IconTickBox", "Badges", what="a switch that is off")
    p.rect(6, 6, 52, 52, "#3b3350", rx=12, sw=ISW)
    p.rect(12, 12, 40, 40, "none", rx=8, stroke="#9c8fc0", sw=2.4, op=0.7)
    p.save()

    p = ipic("IconLock", "Badges", what="locked")
    p.path("M20 30L20 20C20 10 26 6 32 6C38 6 44 10 44 20L44 30", "none", stroke=OUT, sw=11)
    p.path("M20 30L20 20C20 10 26 6 32 6C38 6 44 10 44 20L44 30", "none", stroke="#b8c2d2", sw=5)
    p.rect(10, 28, 44, 30, p.cel(GOLD, GOLD_D, 32, 24, 90, 0.64), rx=6, sw=ISW)
    p.circle(32, 40, 5, OUT, stroke=None)
    p.path("M30 42L34 42L35 50L29 50Z", OUT, stroke=None)
    shine(p, 18, 34, 4, 2)
    p.save()

    p = Pic("PopupFrame", 0, 0, 360, 96, "Badges", "360 x 96 px design (the message goes over the middle)",
            "centre")
    p.rect(6, 10, 348, 80, "#140d1c", rx=26, stroke=None, op=0.5)
    p.rect(4, 4, 352, 82, p.band([(0, "#3a2a4a"), (0.5, "#2b1f3a"), (1, "#24192e")], 0, 0, 0, 100), rx=26,
           stroke=GOLD, sw=ISW)
    p.rect(12, 12, 336, 66, "none", rx=20, stroke="#ffffff", sw=1.6, op=0.15)
    for x in (22, 338):
        p.poly(star_pts(x, 45, 7, 2.2, 4), GOLD, stroke=None)
    p.save()

    p = Pic("RewardBreakFrame", 0, 0, 320, 400, "Badges",
            "320 x 400 px design (the rewarded break offer: title on the ribbon, texts and buttons inside)", "centre")
    p.rect(8, 30, 304, 362, "#140d1c", rx=28, stroke=None, op=0.5)
    p.rect(6, 24, 308, 360, p.band([(0, "#3a2a4a"), (0.6, "#2b1f3a"), (1, "#24192e")], 0, 0, 0, 100), rx=28,
           stroke=GOLD, sw=4)
    p.rect(18, 36, 284, 336, "none", rx=20, stroke="#ffffff", sw=2, op=0.12)
    # ribbon across the top
    p.path("M4 16L40 16L40 64L4 64L16 40Z", "#9a2430", sw=ISW)
    p.path("M316 16L280 16L280 64L316 64L304 40Z", "#9a2430", sw=ISW)
    p.path("M28 8Q160 0 292 8L292 58Q160 50 28 58Z",
           p.band([(0, "#e85a4a"), (0.5, BANNER), (0.5, "#b8323a"), (1, "#b8323a")], 0, 0, 0, 100), sw=ISW)
    p.curve("M34 16Q160 8 286 16", GOLD, 2.6)
    # the video badge in the corner
    ad_badge(p, 246, 320, 1.0)
    p.save()


# --------------------------------------------------------------------------
# quests and daily reward

def quest_icons():
    p = ipic("QuestTowerUpgrade", "Quests", what="raise the base level")
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.path("M10 58L10 28L40 28L40 58Z", band, sw=ISW)
    p.path("M6 28L6 16L13 16L13 21L19 21L19 16L26 16L26 21L32 21L32 16L39 16L39 21L44 21L44 16L44 28Z", band, sw=ISW)
    p.path("M20 58L20 46A5 5 0 0 1 30 46L30 58Z", WOOD, sw=2.6)
    up_arrow(p, 52, 30, 1.1)
    p.save()

    p = ipic("QuestMonsterKill", "Quests", what="defeat monsters")
    for a in (-45, 45):
        p.begin("rotate(%s 32 32)" % a)
        p.path("M29 46L29 8L32 2L35 8L35 46Z", p.band(blade_band()), sw=2.6)
        p.rect(22, 44, 20, 5, GOLD, rx=2, sw=2.4)
        p.rect(29, 49, 6, 10, WOOD_D, rx=2, sw=2.4)
        p.end()
    p.path("M18 30C18 20 24 14 32 14C40 14 46 20 46 30C46 35 44 38 41 40L41 47L23 47L23 40C20 38 18 35 18 30Z",
           p.cel(SIG["Sniper1"], shade(SIG["Sniper1"], 0.3), 32, 24, 90, 0.64), sw=ISW)
    p.ellipse(26, 30, 4, 4.5, OUT, stroke=None)
    p.ellipse(38, 30, 4, 4.5, OUT, stroke=None)
    for x in (28, 32, 36):
        p.line([(x, 42), (x, 47)], OUT, 1.8)
    p.save()

    p = ipic("QuestMaxStage", "Quests", what="reach further stages")
    p.path("M2 60L22 26L34 40L42 30L62 60Z", p.cel("#9aa6ba", "#6a7088", 30, 24, 90, 0.6), sw=ISW)
    p.path("M22 26L28 36L24 34L18 38Z", "#ffffff", stroke=None)
    p.limb([(42, 32), (42, 4)], 3.5, WOOD, sw=2.4)
    p.path("M44 4C50 1 54 8 60 5L57 13L60 20C54 23 50 16 44 19Z", BANNER, sw=2.4)
    p.poly(star_pts(51, 12, 3.6, 1.6, 5), GOLD, stroke=None)
    p.save()

    p = ipic("QuestItemBuy", "Quests", what="level up items")
    p.path("M24 6L40 6L40 12L36 14L36 22C48 26 54 34 54 44C54 54 44 60 32 60C20 60 10 54 10 44C10 34 16 26 28 22"
           "L28 14L24 12Z", "#e8f4ff", sw=ISW, op=0.95)
    p.path("M13 40C18 36 26 42 32 40C38 38 46 36 51 40C52 52 44 57 32 57C20 57 12 52 13 40Z",
           p.cel("#9657da", "#6a3aa6", 32, 24, 90, 0.64), stroke=None)
    p.path("M24 6L40 6L40 12L24 12Z", WOOD, sw=2.4)
    for x, y, r in ((24, 46, 3), (36, 50, 2.2), (40, 42, 1.8)):
        p.circle(x, y, r, "#e7c2ff", stroke=None)
    shine(p, 20, 32, 3, 6, 20)
    plus_badge(p, 52, 14, 9)
    p.save()

    p = ipic("QuestTreasure", "Quests", what="break treasure chests")
    p.path("M8 30L56 30L56 58Q32 62 8 58Z", p.cel("#d0433c", "#8e2430", 30, 24, 90, 0.62), sw=ISW)
    p.path("M8 30C8 16 18 10 32 10C46 10 56 16 56 30Z", p.cel("#d0433c", "#8e2430", 30, 24, 90, 0.62), sw=ISW)
    p.rect(6, 27, 52, 7, GOLD, rx=2, sw=2.4)
    for x in (16, 48):
        p.rect(x - 3, 12, 6, 46, GOLD, sw=2.2)
    p.path("M27 30L37 30L37 42Q32 46 27 42Z", GOLD, sw=2.4)
    p.circle(32, 36, 2.6, BLUE_GEM, sw=1.4)
    sparkle(p, 56, 8, 5)
    p.save()


def daily():
    p = Pic("DailySlot", 0, 0, 96, 112, "Daily reward", "96 x 112 px design (one day's slot: the day on the top "
            "band, the reward drawn by the game in the middle)", "centre")
    p.rect(3, 5, 90, 104, "#140d1c", rx=14, stroke=None, op=0.45)
    p.rect(3, 2, 90, 104, p.band([(0, "#4a3a66"), (1, "#2b1f3a")], 0, 0, 0, 100), rx=14, stroke=GOLD, sw=ISW)
    p.path("M3 28L3 16Q3 2 17 2L79 2Q93 2 93 16L93 28Z", p.band([(0, light(GOLD, 0.2)), (1, GOLD_D)], 0, 0, 0, 100),
           sw=ISW)
    p.circle(48, 66, 30, p.glow([(0, "#ffffff", 0.16), (1, "#ffffff", 0)]), stroke=None)
    p.save()

    p = ipic("DailyRewardDone", "Daily reward", what="the claimed marker, a stamp over the slot")
    p.circle(32, 32, 27, p.cel(GREEN, GREEN_D, 32, 26, 90, 0.66), sw=ISW, op=0.95)
    p.circle(32, 32, 21, "none", stroke="#ffffff", sw=2, op=0.6)
    d = "M19 33L28 42L46 22"
    p.curve(d, OUT, 11)
    p.curve(d, "#ffffff", 6)
    p.save()


def edge_arrow():
    """Points up at a monster out of sight; the game turns it toward the monster at the edge of the view."""
    p = ipic("EdgeArrow", "Badges", what="an arrow pointing up, turned by the game")
    p.path("M32 6L56 46Q58 52 52 52L40 46Q32 42 24 46L12 52Q6 52 8 46Z",
           p.band([(0, "#ffb25a"), (0.5, "#ff8a3a"), (0.5, "#e0502e"), (1, "#e0502e")]), sw=ISW)
    p.path("M32 16L44 40Q32 34 20 40Z", "#ffe2a8", stroke=None, op=0.8)
    p.save()


def sparkle_badge():
    """The glint over a counter that has just changed."""
    p = ipic("Sparkle", "Badges", what="a four-pointed glint with a small companion")
    p.poly(star_pts(30, 32, 26, 6, 4), "#fff4c2", sw=2.4)
    p.poly(star_pts(30, 32, 14, 3.4, 4), "#ffffff", stroke=None)
    p.poly(star_pts(52, 12, 9, 2.4, 4), "#fff4c2", sw=2)
    p.save()


def draw():
    item_icons()
    shop_icons()
    speed_faces()
    cards()
    badges()
    quest_icons()
    daily()
    edge_arrow()
    sparkle_badge()
