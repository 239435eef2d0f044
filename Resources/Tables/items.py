"""Everything that can lie in the bag, the gift packs, and the item shops."""

from enum import IntEnum

from forge import E, icons, table
from forge.draw import BLUE, COPPER, CRYSTAL, EARTH, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKY, STEEL, YELLOW
from Tables import _items as ids
from Tables._common import Wordings, levels
from Tables._items import Group, Sells, Use, item
from Tables._roster import FODDER, HEROES
from Tables.equipment import RUNE_ITEMS
from Tables.heroes import BUILDS, FED_EXP, FODDER_EXP, SHARD_PRICES

say = Wordings(104000)

QUALITY_COLOURS = (GREEN, BLUE, PURPLE, ORANGE)
FRAGMENTS_A_HERO = 50


class Effect(IntEnum):
    HERO_EXP, SKILL_EXP, SHARDS, HONOUR, GOLD, CRYSTAL, MERIT, GEMS = range(8)
    STEEL, GIFT, RENAME = 9, 10, 48
    TALENT_REFRESH, DUNGEON_TRY, BOUNTY_REFRESH, BOUNTY_COOLDOWN, HERO_SLOT, WAVE_TRY, TRIAL_TRY, TEAM_DUNGEON_TRY = range(51, 59)
    BLUE_ESSENCE, RED_ESSENCE, EXPLORER_EXP, STAMINA, TEAM_DEFENCE_TRY, TALENT_UPGRADE, LUCKY_TALENT, DUEL_TRY = range(60, 68)
    GUILD_TRY, HERO, FRAGMENT = 69, 101, 108


def drawn(item_id, name, about, drawing, *rest, **attributes):
    icon = f"item{item_id:04d}"
    icons.emit(f"icon/bag/{icon}.png", *drawing)
    return item(item_id, name, about, icon, *rest, **attributes)


def books():
    for quality, (item_id, exp, name) in enumerate(((ids.SMALL_TOME, 500, ("Squire's Primer", "كرّاس المبتدئ")),
                                                    (ids.TOME, 5000, ("Knight's Manual", "دليل الفارس")),
                                                    (ids.GREAT_TOME, 50000, ("Warlord's Chronicle", "سِفر القائد"))), 1):
        yield drawn(item_id, say(*name), say("Gives a hero {n:,} experience.", "يمنح بطلًا {n:,} خبرة.", n=exp),
                    ("book", QUALITY_COLOURS[quality - 1]), Effect.HERO_EXP, Use.ELSEWHERE, quality, exp // 50, exp)
    for quality, (key, item_id) in enumerate(ids.WISP_JARS.items(), 1):
        english, arabic = FODDER[key].name
        yield drawn(item_id, say(f"Bottled {english}", f"قارورة {arabic}"),
                    say("Gives a hero {n:,} skill experience.", "تمنح بطلًا {n:,} خبرة مهارة.", n=FODDER_EXP[key]),
                    ("potion", QUALITY_COLOURS[quality - 1]), Effect.SKILL_EXP, Use.ELSEWHERE, quality, FODDER_EXP[key] // 2, FODDER_EXP[key])


# id, effect, amount, quality, worth, drawing, name, what it holds
RESOURCES = (
    (ids.GOLD_POUCH, Effect.GOLD, 2000, 1, 20, ("pouch", "gold"), ("Pouch of Gold", "كيس ذهب"), ("gold", "ذهب")),
    (ids.GOLD_CHEST, Effect.GOLD, 20000, 2, 180, ("chest", GOLD), ("Chest of Gold", "صندوق ذهب"), ("gold", "ذهب")),
    (ids.CRYSTAL_POUCH, Effect.CRYSTAL, 2000, 1, 25, ("pouch", "crystal"), ("Pouch of Crystal", "كيس بلّور"), ("crystal", "بلّور")),
    (ids.CRYSTAL_CHEST, Effect.CRYSTAL, 20000, 2, 220, ("chest", CRYSTAL), ("Chest of Crystal", "صندوق بلّور"), ("crystal", "بلّور")),
    (ids.HONOUR_MEDAL, Effect.HONOUR, 200, 2, 40, ("honour",), ("Medal of Honour", "وسام الشرف"), ("honour", "شرف")),
    (ids.SHARD_POUCH, Effect.SHARDS, 20, 2, 60, ("pouch", "shard"), ("Pouch of Shards", "كيس شظايا"), ("hero shards", "شظية بطل")),
    (ids.MERIT_TOKEN, Effect.MERIT, 50, 2, 60, ("token",), ("Merit Token", "قطعة جدارة"), ("merit", "جدارة")),
    (ids.BLUE_VIAL, Effect.BLUE_ESSENCE, 2000, 2, 50, ("essence", BLUE), ("Blue Essence", "جوهر أزرق"), ("blue essence", "جوهر أزرق")),
    (ids.RED_VIAL, Effect.RED_ESSENCE, 100, 3, 80, ("essence", RED), ("Red Essence", "جوهر أحمر"), ("red essence", "جوهر أحمر")),
    (ids.STEEL_BUNDLE, Effect.STEEL, 20, 2, 60, ("ingot",), ("Bundle of Steel Clips", "حزمة مشابك فولاذ"),
     ("steel clips", "من مشابك الفولاذ")),
    (ids.GEM_POUCH, Effect.GEMS, 50, 3, 250, ("pouch", "gem"), ("Pouch of Gems", "كيس جواهر"), ("gems", "جوهرة")),
    (ids.RATIONS, Effect.STAMINA, 20, 2, 50, ("meat",), ("Trail Rations", "زاد الطريق"), ("expedition stamina", "طاقة استكشاف")),
    (ids.FIELD_NOTES, Effect.EXPLORER_EXP, 100, 2, 50, ("map",), ("Field Notes", "مذكرات ميدانية"), ("expedition experience", "خبرة استكشاف")),
    (ids.GEMS, Effect.GEMS, 1, 3, 5, ("gem",), ("Gems", "جواهر"), ("gem", "جوهرة")),
)

_OPENS_A_CHEST = ("Opens a chest found on an expedition.", "يفتح صندوقًا تجده في الاستكشاف.")

# id, effect, use, quality, worth, drawing, name, description
SUPPLIES = (
    (ids.NAME_SCROLL, Effect.RENAME, Use.IN_BAG, 3, 400, ("quill",), ("Name Scroll", "لفافة الاسم"), ("Changes your name.", "تغيّر اسمك.")),
    (ids.TEAM_DUNGEON_PASS, Effect.TEAM_DUNGEON_TRY, Use.ELSEWHERE, 2, 80, ("token", BLUE, "friends"), ("Party Seal", "ختم الفريق"),
     ("One more team dungeon.", "محاولة إضافية في وكر الفريق.")),
    (ids.GUILD_HORN, Effect.GUILD_TRY, Use.ELSEWHERE, 2, 80, ("token", RED, "guild"), ("Guild Seal", "ختم الرابطة"),
     ("One more guild battle.", "محاولة إضافية في معركة الرابطة.")),
    (ids.TALENT_CARD, Effect.TALENT_REFRESH, Use.ELSEWHERE, 3, 300, ("card", ORANGE, "refresh"), ("Card of Fate", "بطاقة القدر"),
     ("Draws a new talent for a hero.", "تسحب موهبة جديدة لبطل.")),
    (ids.DUNGEON_PASS, Effect.DUNGEON_TRY, Use.ELSEWHERE, 2, 60, ("token", GREEN, "map"), ("Campaign Seal", "ختم الحملة"),
     ("Restores your dungeon attempts.", "يعيد محاولات الأوكار.")),
    (ids.BOUNTY_SCROLL, Effect.BOUNTY_REFRESH, Use.ELSEWHERE, 2, 80, ("scroll", GREEN), ("Fresh Bounties", "مهام جديدة"),
     ("Renews the bounty board. Once a day.", "تجدّد لوحة المهام. مرة في اليوم.")),
    (ids.BOUNTY_HOURGLASS, Effect.BOUNTY_COOLDOWN, Use.ELSEWHERE, 2, 50, ("hourglass",), ("Crier's Hourglass", "ساعة المنادي"),
     ("Ends the wait at the bounty board. Three times a day.", "تنهي الانتظار عند لوحة المهام. ثلاث مرات في اليوم.")),
    (ids.HERO_BUNK, Effect.HERO_SLOT, Use.IN_BAG, 3, 150, ("token", GOLD, "hero"), ("Hall Charter", "صكّ القاعة"),
     ("Makes room for one more hero.", "يفسح مكانًا لبطل إضافي.")),
    (ids.WAVE_HORN, Effect.WAVE_TRY, Use.ELSEWHERE, 2, 60, ("token", EARTH, "skull"), ("Monster Bait", "طُعم الوحوش"),
     ("One more monster siege.", "محاولة إضافية في حصار الوحوش.")),
    (ids.TRIAL_PASS, Effect.TRIAL_TRY, Use.ELSEWHERE, 2, 60, ("token", PURPLE, "sword"), ("Trial Seal", "ختم الاختبار"),
     ("One more hero trial.", "محاولة إضافية في اختبار الأبطال.")),
    (ids.DUEL_PASS, Effect.DUEL_TRY, Use.ELSEWHERE, 2, 60, ("token", ORANGE, "trophy"), ("Duel Seal", "ختم المبارزة"),
     ("One more best-of-three match.", "مباراة إضافية من ثلاث جولات.")),
    (ids.GOLD_KEY, None, Use.NOTHING, 3, 200, ("key", GOLD), ("Gold Key", "مفتاح ذهبي"), _OPENS_A_CHEST),
    (ids.SILVER_KEY, None, Use.NOTHING, 2, 80, ("key", STEEL), ("Silver Key", "مفتاح فضي"), _OPENS_A_CHEST),
    (ids.COPPER_KEY, None, Use.NOTHING, 1, 30, ("key", COPPER), ("Copper Key", "مفتاح نحاسي"), _OPENS_A_CHEST),
    (ids.TALENT_STONE, Effect.TALENT_UPGRADE, Use.ELSEWHERE, 3, 120, ("orb", SKY), ("Talent Pearl", "لؤلؤة الموهبة"),
     ("Raises a talent of level 5 or above.", "ترفع موهبة من المستوى 5 فما فوق.")),
    (ids.AWAKENING_STONE, None, Use.NOTHING, 4, 200, ("orb", ORANGE), ("Heart Ember", "جمرة القلب"),
     ("Awakens a legendary hero.", "توقظ بطلًا أسطوريًا.")),
    (ids.LUCKY_BAG, Effect.LUCKY_TALENT, Use.ELSEWHERE, 4, 900, ("pouch", "star", PINK), ("Lucky Bag", "كيس الحظ"),
     ("Draws a talent of a high level.", "يسحب موهبة عالية المستوى.")),
    (ids.TEAM_DEFENCE_PASS, Effect.TEAM_DEFENCE_TRY, Use.ELSEWHERE, 2, 80, ("token", STEEL, "tower"), ("Rampart Seal", "ختم المتراس"),
     ("One more team defence.", "محاولة إضافية في دفاع الفريق.")),
)


def supplies():
    for item_id, effect, amount, quality, worth, drawing, name, (english, arabic) in RESOURCES:
        yield drawn(item_id, say(*name), say(f"Gives {amount:,} {english}.", f"يمنح {amount:,} {arabic}."), drawing, effect,
                    Use.IN_BAG, quality, worth, amount)
    for item_id, effect, use, quality, worth, drawing, name, about in SUPPLIES:
        yield drawn(item_id, say(*name), say(*about), drawing, effect, use, quality, worth, 1)


class Gift(IntEnum):
    GOLD, CRYSTAL, HONOUR, SHARDS, HERO, ITEM, MERIT, BLUE_ESSENCE, RED_ESSENCE = range(1, 10)


WELCOME_GIFT = 9

# gift id -> colour, quality, name, and its contents as (kind, count[, id])
GIFTS = {
    1: (GREEN, 1, ("Settler's Pack", "حزمة المستوطن"), ((Gift.GOLD, 4000), (Gift.CRYSTAL, 4000), (Gift.ITEM, 2, ids.SMALL_TOME))),
    2: (EARTH, 2, ("Builder's Pack", "حزمة البنّاء"), ((Gift.ITEM, 1, ids.GOLD_CHEST), (Gift.ITEM, 1, ids.CRYSTAL_CHEST))),
    3: (BLUE, 2, ("Scholar's Pack", "حزمة العالِم"), ((Gift.ITEM, 2, ids.TOME), (Gift.ITEM, 3, ids.WISP_JARS["flame"]))),
    4: (RED, 2, ("Champion's Pack", "حزمة البطل"), ((Gift.HONOUR, 1000), (Gift.SHARDS, 60), (Gift.MERIT, 100))),
    5: (YELLOW, 2, ("Explorer's Pack", "حزمة المستكشف"),
        ((Gift.ITEM, 2, ids.RATIONS), (Gift.ITEM, 1, ids.SILVER_KEY), (Gift.ITEM, 3, ids.COPPER_KEY))),
    6: (SKY, 3, ("Runesmith's Pack", "حزمة ناقش الرموز"),
        ((Gift.BLUE_ESSENCE, 10000), (Gift.RED_ESSENCE, 300), (Gift.ITEM, 2, ids.rune_item(1, 1, 1)))),
    7: (PINK, 3, ("Seer's Pack", "حزمة العرّاف"), ((Gift.ITEM, 2, ids.TALENT_CARD), (Gift.ITEM, 3, ids.TALENT_STONE))),
    8: (PURPLE, 4, ("Sovereign's Pack", "حزمة الملك"),
        ((Gift.ITEM, 1, ids.GREAT_TOME), (Gift.ITEM, 5, ids.AWAKENING_STONE), (Gift.SHARDS, 300))),
    WELCOME_GIFT: (ORANGE, 4, ("Patron's Chest", "صندوق الراعي"),
                   ((Gift.HERO, 1, HEROES["aldric"].first), (Gift.HONOUR, 2000), (Gift.SHARDS, 100), (Gift.ITEM, 1, ids.TOME))),
}


def packs():
    for gift, (colour, quality, name, _) in GIFTS.items():
        yield drawn(ids.WELCOME_CHEST if gift == WELCOME_GIFT else ids.gift_item(gift), say(*name),
                    say("Open it to see what is inside.", "افتحها لترى ما بداخلها."), ("gift", colour), Effect.GIFT, Use.IN_BAG,
                    quality, 100 * quality ** 2, GiftId=gift)


def gift_row(gift, contents):
    lines = [E("Content", {"HeroId" if kind == Gift.HERO else "ItemId": which[0] if which else 0}, GiftType=kind, Num=count)
             for kind, count, *which in contents]
    kinds = [content[0] for content in contents]
    return E("Gift", lines, GiftId=gift, Whether=1, Unchanged=kinds.count(Gift.ITEM), Change=0, Herospace=kinds.count(Gift.HERO))


def cards():
    for line in HEROES.values():
        english, arabic = line.name
        yield drawn(ids.card_item(line), say(*line.name), say(f"Calls {english} to your Hall of Heroes.", f"تستدعي {arabic} إلى قاعة الأبطال."),
                    ("card", QUALITY_COLOURS[line.quality], BUILDS[line.career].icon), Effect.HERO, Use.IN_BAG, line.quality + 1,
                    3 * SHARD_PRICES[line.quality], FED_EXP[line.quality], SellType=Sells.SHARDS,
                    SellValue=SHARD_PRICES[line.quality] // 5)


def fragments():
    for line in HEROES.values():
        english, arabic = line.name
        yield drawn(line.fragment_item, say(f"Fragment: {english}", f"قطعة: {arabic}"),
                    say("Collect {n} to call this hero.", "اجمع {n} لاستدعاء هذا البطل.", n=FRAGMENTS_A_HERO),
                    ("shard", QUALITY_COLOURS[line.quality]), Effect.FRAGMENT, Use.ELSEWHERE, line.quality + 1,
                    4 * SHARD_PRICES[line.quality] // FRAGMENTS_A_HERO, 1)


def bag_slots():
    """The first step is free; each further one adds five slots."""
    return [E("Step", Id=step + 1, Name=40 + 5 * step, CostCash=25 * step) for step in range(13)]


table("ZTitem.xml", [E("Group", rows, TypeId=group) for group, rows in (
    (Group.BOOKS, books()), (Group.SUPPLIES, supplies()), (Group.PACKS, packs()), (Group.RUNES, RUNE_ITEMS),
    (Group.CARDS, cards()), (Group.FRAGMENTS, fragments()), (Group.BAG_SLOTS, bag_slots()))],
    root=E("Items", CashCost1=50, CashCost2=450))

table("ZTgift.xml", [gift_row(gift, contents) for gift, (*_, contents) in GIFTS.items()])

table("HeroMatchProps.xml", E("Heroes", [E("Hero", Id=line.first, PropsId=ids.card_item(line)) for line in HEROES.values()],
                              [E("Hero", Id=FODDER[key].first, PropsId=jar) for key, jar in ids.WISP_JARS.items()]))

# Paid with the score won in best-of-three matches: item, number, price.
SCORE_SHOP = ((ids.TOME, 1, 100), (ids.WISP_JARS["blaze"], 1, 150), (ids.RED_VIAL, 2, 160), (ids.TALENT_CARD, 1, 300),
              (ids.TALENT_STONE, 1, 120), (ids.AWAKENING_STONE, 1, 200), (HEROES["ragna"].fragment_item, 5, 500),
              (HEROES["vyrax"].fragment_item, 5, 500))

table("ItemShop.xml", E("ScoreShop", [E("Offer", Id=item_id, Number=number, Value=price) for item_id, number, price in SCORE_SHOP], Limit=0))
table("Watershop_lv.xml", [E("Level", id=2 * step, grid=2 + 2 * step) for step in levels(4)])

GLOBALS = dict(hero_rainbow=10, item_rainbow=5, suipian_hero=FRAGMENTS_A_HERO, watershop_card=500, watershop_maxscore=500,
               alliance_name=500, Boss_atkcd=300)

table("Global.xml", [E("Value", Key=key, Value=value) for key, value in GLOBALS.items()], unique="Key")
