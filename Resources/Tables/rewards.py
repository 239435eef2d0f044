"""What the player is given for signing in, paying and growing strong."""

from forge import E, icons, table
from forge.draw import BLUE, COPPER, GOLD, GREEN, ORANGE, PURPLE, RED, STEEL
from Tables import _items as ids
from Tables._common import MINUTE, Wordings, curve

say = Wordings(110000)

# honour, gems, item, count: a week that repeats through the reward centre's calendar of 30 days, whose last days
# crown the month.
SIGN_IN_WEEK = ((100, 0, 0, 0), (0, 0, ids.SMALL_TOME, 1), (0, 20, 0, 0), (0, 0, ids.GOLD_POUCH, 2), (200, 0, 0, 0),
                (0, 0, ids.WISP_JARS["blaze"], 1), (0, 50, 0, 0))
SIGN_IN = SIGN_IN_WEEK * 4 + ((300, 0, 0, 0), (0, 100, 0, 0))

table("Daily.xml", [E("Day", ID=day, Honor=honour, Cash=gems, ItemID=item, ItemNum=count, Comment=day % len(SIGN_IN_WEEK) == 0 or day == len(SIGN_IN),
                      Quality=1 + (day - 1) % len(SIGN_IN_WEEK) // 2) for day, (honour, gems, item, count) in enumerate(SIGN_IN, 1)])

table("OnlineAward.xml", [E("Award", Time=minutes * MINUTE, TextID=say("Thank you for staying a while.", "شكرًا لبقائك معنا."),
                            Gold=200 * minutes, Crystal=200 * minutes, Honor=5 * minutes, Cash=minutes // 3)
                          for minutes in (2, 5, 15, 30, 60)])

_FIRST_PURCHASE, _ACCOUNT_BOUND, _FIRST_TIER, _MONTH_CARD_ICON = 2, 5, 9, 10
TOP_UP_TIERS = (500, 1500, 4000, 10000, 25000, 60000)


def cash_reward(kind, drawing, wording, **reward):
    return E("Reward", reward, ID=kind, NameID=wording, ImageIcon=icons.emit(f"icon/CashReward/kind_{kind}.png", drawing))


icons.emit(f"icon/CashReward/{_MONTH_CARD_ICON}.png", "calendar")
table("CashReward.xml",
      cash_reward(_FIRST_PURCHASE, "gift", say("Make your first purchase.", "أتمّ أول عملية شراء."), Cash=0, Gem=0, ItemId=ids.WELCOME_CHEST),
      cash_reward(_ACCOUNT_BOUND, "lock", say("Link your account to keep your city safe.", "اربط حسابك لتحفظ مدينتك."), Cash=50, Gem=0),
      [cash_reward(kind, "gem_pile", say("Buy {n} gems in all.", "اشترِ {n} جوهرة إجمالًا.", n=gems), Cash=gems // 10, Gem=gems)
       for kind, gems in enumerate(TOP_UP_TIERS, _FIRST_TIER)])

VIP_GEMS = (0, 100, 500, 1500, 4000, 10000, 25000)
_QUICK_RAID, _QUICK_EXPEDITION = 1, 2

table("vip_lv.xml", [E("Level", id=level, gems=gems) for level, gems in enumerate(VIP_GEMS)])

# param1 limits the foe's strength (per mille of the player's for raids), param2 counts uses a day, param3 the month card's extra.
table("vip.xml", [E("Privilege", id=level, type=kind, param1=limit, param2=2 * level, param3=2,
                    wordid=say("weaker foes", "الخصوم الأضعف"))
                  for level in range(1, len(VIP_GEMS)) for kind, limit in ((_QUICK_RAID, 500 + 50 * level), (_QUICK_EXPEDITION, 10 * level))])

# battle power, name, drawing, colour
TITLES = ((0, ("Freeholder", "مالك حر"), "shield", COPPER), (500, ("Squire", "مرافق فارس"), "shield", GREEN),
          (1500, ("Knight", "فارس"), "shield", BLUE), (3000, ("Baron", "بارون"), "laurel", COPPER),
          (5000, ("Viscount", "فيكونت"), "laurel", STEEL), (8000, ("Earl", "إيرل"), "laurel", GOLD),
          (12000, ("Marquess", "ماركيز"), "crown", STEEL), (18000, ("Duke", "دوق"), "crown", PURPLE),
          (26000, ("Prince", "أمير"), "crown", RED), (40000, ("Ember Sovereign", "عاهل الجمر"), "crown", ORANGE))

table("Rank.xml", [E("Title", Might=might, RankId=say(*name), Cash=20 * rank, Honor=curve(100, 1.5, rank) if rank else 0, Shard=10 * rank,
                     Num=2 * rank, LeagueHeroHP=5 * rank, LeagueHeroAttack=5 * rank, LeagueHeroNum=6 + rank,
                     Icon=icons.emit(f"icon/rank/{rank}.png", drawing, colour))
                   for rank, (might, name, drawing, colour) in enumerate(TITLES)])
