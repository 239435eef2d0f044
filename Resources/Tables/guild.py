"""Guilds, their market, the torch war and the territory war."""

from forge import E, icons, picture, table
from forge.draw import BLUE, EARTH, GOLD, GREEN, IRON, ORANGE, PINK, PURPLE, RED, SKY
from Tables import _items as items
from Tables import _skills as skills
from Tables._common import MINUTE, Wordings, curve, levels
from Tables._roster import BOSSES, SPELLS, Spell, Visual

say = Wordings(108000)

GUILD_LEVELS = 8
RESEARCH_LEVELS = 5
RESEARCH_STEP = 4  # percent gained with each level of a research
BOSS_CELL = dict(PosX=41, PosY=41)


def guild_levels():
    icon = icons.emit("icon/guild/level.png", "guild")
    for level in levels(GUILD_LEVELS):
        members = 15 + 5 * level
        yield E("Level", Level=level, LeaguerNum=members, UpgradeMoney=curve(2000, 2.2, level),
                NameID=say("Guild Level {n}", "رابطة المستوى {n}", n=level),
                TextId=say("Room for {n} members.", "تتسع لـ{n} عضوًا.", n=members),
                ImageIcon=icon)


# The spell that a bought Shield Drill casts where it is laid: its troops take the research's share less damage there.
SHIELD_DRILL = Spell(20, "shield_drill", Visual.PLAIN, 0, 20, 8, ("Shield Drill", "تدريب التروس"), levels=RESEARCH_LEVELS)
BUFF_MAGIC = {"LowerHurt": SHIELD_DRILL.id}

# field, drawing, colour, name, description
RESEARCH = (
    ("ResourcesAddition", "gold_pile", EARTH, ("Deep Pockets", "جيوب عميقة"), ("Raids bring {n}% more loot.", "تزيد غنائم الغارات {n}٪.")),
    ("LowerHurt", "shield", BLUE, ("Shield Drill", "تدريب التروس"), ("Your troops take {n}% less damage.", "تتلقى قواتك ضررًا أقل بنسبة {n}٪.")),
)


def research():
    for group, (field, drawing, colour, name, about) in enumerate(RESEARCH, 1):
        icon = picture(f"icon/guild/research_{group}.png", icons.tile(drawing, colour))
        for level in levels(RESEARCH_LEVELS):
            yield E("Buff", {field: RESEARCH_STEP * level}, ID=10 * group + level, Level=level, GroupID=group, FrontID=level,
                    MagicID=BUFF_MAGIC.get(field, 0), UpgradeMoney=curve(1000, 2.2, level), CostMoney=100 * level, Num=5,
                    Buy_PersonalMoney=20 * level, NameID=say(*name), TextId=say(*about, n=RESEARCH_STEP * level), ImageIcon=icon)


TITLES = ((0, ("Recruit", "مجنّد")), (100, ("Companion", "رفيق")), (500, ("Veteran", "محارب قديم")), (2000, ("Patron", "راعٍ")),
          (10000, ("Pillar", "عماد")))

# colour, emblem, price in gems. The picker lays the banners in rows of ten in the table's order, and a row whose first
# banner has a price is a row of the special banners: the free ones fill the first row, the founding form's own
# among them, and the priced ones start the second.
BANNERS = ((BLUE, "crown", 0), (RED, "sword", 0), (GREEN, "leaf", 0), (EARTH, "axe", 0), (IRON, "tower", 0), (SKY, "snow", 0),
           (ORANGE, "wing", 0), (PINK, "heart", 0), (PURPLE, "shield", 0))
SPECIAL_BANNERS = ((PURPLE, "bolt", 200), (SKY, "gem", 300), (GREEN, "laurel", 400), (GOLD, "flame", 500))
# The banner that the founding form offers before the founder picks one, under the id that the form asks for.
FOUNDERS_BANNER = 37, (RED, "crown", 0)

_HONOUR, _MERIT = 1, 2


def bosses():
    for level, boss in enumerate(BOSSES.values(), 1):
        honour = curve(500, 2, level)
        yield E("Boss", BOSS_CELL, ID=level, Level=20 * level, FrontID=2 * level - 1, RewardType=_HONOUR, RewardType2=_MERIT,
                Pay=10 * level, CostMoney=curve(500, 2, level), Time=30 * MINUTE, HeroID=boss.first, Honor=honour,
                HP=curve(400000, 5, level), NameID=say(*boss.name), RankHonor=[honour // rank for rank in levels(10)])


table("Corps.xml",
      E("Levels", guild_levels(), KindID=0),
      E("Research", research(), KindID=1),
      E("Titles", [E("Title", ID=number, DonateMoney=donated, NameID=say(*name)) for number, (donated, name) in enumerate(TITLES, 1)], KindID=2),
      E("Banners", [E("Banner", ID=number, Cash=gems, ImageIcon=icons.emit(f"icon/guild/banner_{number}.png", "guild", colour, emblem))
                    for number, (colour, emblem, gems) in [*enumerate(BANNERS, 1), FOUNDERS_BANNER,
                                                           *enumerate(SPECIAL_BANNERS, len(BANNERS) + 1)]], KindID=3),
      E("Bosses", bosses(), KindID=4),
      E("Spells", [E("Spell", MagicID=SPELLS[key].id) for key in ("mending", "war_cry", "aegis")], KindID=5),
      root=E("Guilds", CreateMoney=20000, InviteMoney=50))

table("ConsortiaBattle.xml", E("Config", BattleNumberMax=5))

# The first row that a score reaches wins, so the best comes first.
table("ConsortiaFlame.xml", [E("reward", id=number, percent=percent, honorTimes=times, chipTimes=times, creditTimes=times)
                             for number, (percent, times) in enumerate(((100, 2.0), (75, 1.5), (50, 1.0), (25, 0.6), (1, 0.3)), 1)])

CARAVAN_LEVELS = 8
MARKET_SLOTS = 15


def caravan_levels():
    # "caravan_exp" is where a level ends, so the top level, which never ends, has none.
    for level in levels(CARAVAN_LEVELS):
        yield E("Level", caravan_level=level, caravan_exp=250 * level * (level + 1) if level < CARAVAN_LEVELS else 0,
                common_slot=min(MARKET_SLOTS, 4 + level), rare_slot=min(MARKET_SLOTS, 1 + level // 2),
                caravan_reward=min(MARKET_SLOTS, 2 + level // 2), refresh_times=1 + level // 2)


table("caravan_level.xml", caravan_levels())
table("caravan_refresh_cost.xml", [E("Cost", refresh_time=number, cost=20 * number) for number in levels(10)])

# The goods that the guild market draws its slots from, by tab: item, count, currency, price, guild points needed and the
# caravan experience that a purchase brings. Rare goods share one currency, so that all of them can be bought at once.
_WEALTH, _GEM, _GOLD = 0, 1, 2
MARKET_GOODS = {
    0: ((items.GOLD_POUCH, 2, _GOLD, 1500, 0, 10), (items.CRYSTAL_POUCH, 2, _GOLD, 1800, 0, 10),
        (items.SMALL_TOME, 3, _GOLD, 1200, 0, 10), (items.WISP_JARS["spark"], 3, _GOLD, 1000, 0, 10),
        (items.HONOUR_MEDAL, 1, _WEALTH, 60, 0, 20), (items.MERIT_TOKEN, 1, _WEALTH, 80, 0, 20),
        (items.BLUE_VIAL, 1, _WEALTH, 90, 0, 20), (items.STEEL_BUNDLE, 1, _WEALTH, 100, 0, 20),
        (items.SHARD_POUCH, 1, _GOLD, 4000, 0, 15), (items.COPPER_KEY, 2, _GOLD, 2500, 0, 15),
        (items.RATIONS, 1, _GOLD, 2000, 0, 10), (items.DUNGEON_PASS, 1, _WEALTH, 120, 0, 25),
        (items.TOME, 1, _GOLD, 6000, 0, 20), (items.WISP_JARS["flame"], 2, _GOLD, 3000, 0, 15),
        (items.FIELD_NOTES, 1, _GOLD, 2200, 0, 10), (items.CRYSTAL_CHEST, 1, _WEALTH, 300, 0, 40)),
    1: ((items.TALENT_CARD, 1, _GEM, 40, 0, 40), (items.GOLD_KEY, 1, _GEM, 60, 0, 50), (items.RED_VIAL, 1, _GEM, 30, 0, 30),
        (items.TALENT_STONE, 1, _GEM, 50, 0, 45), (items.GREAT_TOME, 1, _GEM, 120, 0, 80), (items.HERO_BUNK, 1, _GEM, 90, 0, 60),
        (items.SILVER_KEY, 2, _GEM, 45, 0, 35), (items.AWAKENING_STONE, 1, _GEM, 150, 0, 90)),
    2: ((items.GOLD_POUCH, 3, _GOLD, 0, 0, 0), (items.HONOUR_MEDAL, 2, _GOLD, 0, 50, 0), (items.SHARD_POUCH, 2, _GOLD, 0, 200, 0),
        (items.TALENT_CARD, 1, _GOLD, 0, 500, 0), (items.GOLD_KEY, 1, _GOLD, 0, 1000, 0), (items.GEM_POUCH, 1, _GOLD, 0, 2000, 0),
        (items.LUCKY_BAG, 1, _GOLD, 0, 4000, 0), (items.AWAKENING_STONE, 2, _GOLD, 0, 8000, 0)),
}

# The reward tab keeps its order, from the first reward to the last, and is not drawn at random.
table("GuildMarket.xml", [E("Tab", [E("Goods", ItemID=item, Count=count, Currency=currency, Price=price, Points=points, Exp=exp)
                                    for item, count, currency, price, points, exp in goods], ID=tab, Drawn=tab != 2)
                          for tab, goods in MARKET_GOODS.items()])


# ---- The territory war

STRONGHOLD_LEVELS = 4

table("Judian_config.xml",
      E("States", E("State", id=1, start_day=1), E("State", id=2, start_day=6), KindID=0),
      E("Strongholds", [E("Stronghold", id=level, HP=curve(100, 2, level), sta=5 + 5 * level, score=10 * level, HP_zl=10 * level)
                        for level in levels(STRONGHOLD_LEVELS)], KindID=1),
      E("Rules", E("Rule", debuff=500, debuff_max=5000, broken=10 * MINUTE, broken_times=3, sta_move=2, score_time=10 * MINUTE,
                   sta_rec=2 * MINUTE, maxsta=120, movetime=3000), KindID=2))

BOSS_ADVICE = {
    "golem": ("Its tremor stuns everyone close by.", "رجفته تشلّ كل من حوله."),
    "wyrm": ("Its breath covers a wide area.", "نفَسه يغطي منطقة واسعة."),
    "tyrant": ("He weakens the attack of all around him.", "يُضعف هجوم كل من حوله."),
}

table("Judian_boss.xml", [
    E("Boss", BOSS_CELL, id=number, NameID=say(*boss.name), HeroID=boss.first, HP=curve(2000000, 3, number), ImageIcon=boss.picture(),
      dis1=say(*BOSS_ADVICE[boss.key]), dis2=say("Its wounds stay between attacks.", "تبقى جراحه بين الهجمات."), dis3=say(*boss.story),
      dis_prize=say("Every member who fights shares the spoils.", "يتقاسم الغنائم كل عضو يشارك في القتال."))
    for number, boss in enumerate(BOSSES.values(), 1)])

# The kinds of ground that heroes thrive or suffer on: buffer, percent, colour, drawing, wording.
TERRAINS = (
    ("attack", 10, RED, "attack", ("Ember Fields: attack +%s%%", "حقول الجمر: الهجوم +%s٪")),
    ("max_hp", 15, GREEN, "heart", ("Old Forest: hit points +%s%%", "الغابة العتيقة: نقاط الحياة +%s٪")),
    ("attack_speed", skills.LEAST_HASTE, SKY, "wing", ("High Winds: attack speed +%s%%", "الرياح العاتية: سرعة الهجوم +%s٪")),
    ("rage_gain", 20, PURPLE, "bolt", ("Storm Peaks: rage gain +%s%%", "قمم العواصف: كسب الغضب +%s٪")),
)


def terrain_row(number, buffer, percent, colour, drawing, wording):
    name = tuple(line.split(":")[0] for line in wording)
    family = skills.family(say, skills.mark(skills.TERRITORY_MARKS, number - 1), name,
                           picture(f"icon/skill/terrain_{number}.png", icons.tile(drawing, colour)), name, 1, skills.rising(),
                           lambda: skills.passive(**{buffer: percent}))
    return E("Buff", Id=number, BuffType=number, BuffNum=100 * percent, start_id=0, bullet_id=0, buff_id=family, name=say(*wording),
             dis=say(*wording), fort_lv=number, LastTime=0)


table("FortBuff.xml", [terrain_row(number, *terrain) for number, terrain in enumerate(TERRAINS, 1)])

_REVIVE, _STAMINA, _TALENT_MEMORY = 2, 3, 4
_CRYSTAL, _GEMS, _SHARDS = 2, 3, 5

# resource, purchase number, currency, price. Revives and stamina count from 0; a revive's price is a factor in ten-thousandths.
PRICES = [*((_REVIVE, number, _GEMS, 10000 + 5000 * number) for number in range(6)),
          *((_STAMINA, number, _CRYSTAL, 10000 * (number + 1)) for number in range(3)),
          *((_STAMINA, number, _GEMS, 25 * (number - 2)) for number in range(3, 7)),
          (_TALENT_MEMORY, 1, _SHARDS, 200), *((_TALENT_MEMORY, number, _GEMS, 100 * number) for number in range(2, 8))]

table("prize.xml", [E("Price", id=index, type=resource, times=number, Cost_type=currency, Cost_num=price)
                    for index, (resource, number, currency, price) in enumerate(PRICES, 1)])

# The guilds that the local server founds for the player to find: name, banner, level, funds, battle power asked,
# proclamation, and the members (the first leads), each with a battle power and the hero clips given. Like the rivals'
# lords, they are a crowd from everywhere, each under the name and in the words of its own script.
RIVAL_GUILDS = (
    ("Ember Wardens", 1, 2, 5200, 0, "New hands welcome. We raid at dusk.",
     (("Brannoc", 2400, 340), ("Ilse Marrow", 1800, 120), ("طارق", 900, 60), ("Quill", 600, 20))),
    ("Stonewatch", 5, 3, 9800, 1500, "Walls first, glory second.",
     (("Hedda Flint", 5200, 900), ("Orrin Vale", 3900, 410), ("مريم", 2600, 150), ("Cask", 2100, 90), ("Pell", 1400, 40))),
    ("قناديل الذهب", 10, 1, 1500, 0, "رابطة هادئة للتجّار والبنّائين.",
     (("سيرين الذهبي", 1500, 200), ("وليد", 700, 30))),
    ("Crimson Tide", 2, 4, 16400, 4000, "Only the bold. Donate daily.",
     (("Vask Redmane", 8800, 1600), ("لمى", 6100, 700), ("Dorrek", 5400, 450), ("Fenna", 4700, 310),
      ("جاسم", 4100, 200), ("Aldo", 3000, 90))),
    ("أهل الموقد", 3, 1, 800, 0, "بستانيّو طريق الشمال.", (("هالة", 1100, 80),)),
)

table("GuildRivals.xml", [E("Guild", [E("Member", Name=who, Power=power, Clips=clips) for who, power, clips in members],
                            Name=name, Banner=banner, Level=level, Funds=funds, MinPower=limit, Proclamation=words)
                          for name, banner, level, funds, limit, words, members in RIVAL_GUILDS])
