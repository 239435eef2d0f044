"""The ids of the items that other tables hand out or ask for, and how an item's row is made."""

from enum import IntEnum

from forge import E

SMALL_TOME, TOME, GREAT_TOME = 1, 2, 3
WISP_JARS = {"spark": 4, "flame": 5, "blaze": 6, "sun": 97}
GOLD_POUCH, GOLD_CHEST, CRYSTAL_POUCH, CRYSTAL_CHEST, HONOUR_MEDAL, SHARD_POUCH = 10, 11, 12, 13, 14, 15
MERIT_TOKEN, BLUE_VIAL, RED_VIAL, STEEL_BUNDLE, GEM_POUCH = 16, 17, 18, 19, 20
NAME_SCROLL, TEAM_DUNGEON_PASS, GUILD_HORN, TALENT_CARD, DUNGEON_PASS, BOUNTY_SCROLL = 48, 49, 50, 51, 52, 53
BOUNTY_HOURGLASS, HERO_BUNK, WAVE_HORN, TRIAL_PASS, DUEL_PASS = 54, 55, 56, 57, 67
WELCOME_CHEST, COPPER_KEY, SILVER_KEY, GOLD_KEY = 70, 71, 72, 73
RATIONS, FIELD_NOTES, TALENT_STONE, AWAKENING_STONE, LUCKY_BAG, TEAM_DEFENCE_PASS = 86, 87, 88, 89, 91, 92
GEMS = 3001


def gift_item(pack):
    """The item that opens into gift pack 1 to 8."""
    return 100 + pack


def rune_item(family, position, level):
    return 1000 + 100 * family + 10 * position + level


def card_item(line):
    return 20000 + line.first


class Group(IntEnum):
    BOOKS, SUPPLIES, PACKS, RUNES, CARDS, FRAGMENTS = range(6)
    BAG_SLOTS = 99


class Use(IntEnum):
    """What the bag's action button does."""

    NOTHING, IN_BAG, ELSEWHERE = range(3)


class Sells(IntEnum):
    GOLD, CRYSTAL, HONOUR, SHARDS, RED_ESSENCE, BLUE_ESSENCE = range(1, 7)


def item(item_id, name, about, icon, effect, use, quality, worth, data=0, **attributes):
    """`worth` is the price in merit, from which the other shops' prices and the resale value follow."""
    return E("Item", dict(SellType=Sells.GOLD, SellValue=5 * worth, StackNum=999) | attributes, Id=item_id, NameId=name,
             TextId=about, Icon=icon, ItemType=effect, shop_unsing_limit=use, Quality=quality, Data=data, ShopNum=1,
             ShopValue=worth, WaterShopNum=1, WaterShopValue=100 * worth, WaterShopScore=max(1, worth // 10))
