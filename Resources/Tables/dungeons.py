"""The campaign: three chapters of eight dungeons, one on each difficulty tab. Their layouts are the server's."""

from dataclasses import dataclass

from forge import E, table
from Tables._common import MINUTE, Wordings, curve, entries

say = Wordings(106000)

SCRIPTED_DUNGEON = 0
ELITE_EVERY = 4
# The dungeons that a city of the fourth keep wins pay half as much again: the mines alone would keep such a city
# waiting hours for the keep's fifth level.
RICHER, RICHER_BY = range(8, 11), 1.5

CHAPTERS = (
    (("The Greenmarch", "التخوم الخضراء"),
     (("Bandit Camp", "مخيم قطّاع الطرق"), ("Toll Bridge", "جسر الجباية"), ("Mill Ruins", "أطلال الطاحونة"),
      ("Wolfden Stockade", "حظيرة الذئاب"), ("Smugglers' Hollow", "وادي المهرّبين"), ("Briar Watch", "مرقب العوسج"),
      ("Old Quarry", "المحجر القديم"), ("Fort Blackthorn", "حصن الشوك الأسود"))),
    (("The Frostfells", "مرتفعات الصقيع"),
     (("Windy Pass", "ممر الرياح"), ("Frozen Mine", "المنجم المتجمد"), ("Raven Roost", "مجثم الغربان"),
      ("Icefang Hold", "معقل ناب الجليد"), ("Silent Abbey", "الدير الصامت"), ("Glacier Gate", "بوابة النهر الجليدي"),
      ("Giant's Stair", "درج العملاق"), ("Winter Citadel", "قلعة الشتاء"))),
    (("The Ashlands", "أرض الرماد"),
     (("Scorched Road", "الطريق المحروق"), ("Slag Pits", "حُفر الخَبَث"), ("Legion Outpost", "مخفر الفيلق"),
      ("Chainworks", "مصنع السلاسل"), ("Obsidian Wall", "سور السَّبَج"), ("Wyrm's Cradle", "مهد الأفعوان"),
      ("The Great Furnace", "الأتون العظيم"), ("Throne of Ash", "عرش الرماد"))),
)


@dataclass(frozen=True)
class Dungeon:
    id: int
    chapter: int  # from 1; its tab is one less
    name: tuple

    @property
    def elite(self):
        return self.id % ELITE_EVERY == 0

    @property
    def keep_level(self):
        """The level of city that should be able to take it."""
        return (self.id + 2) // 3


DUNGEONS = [Dungeon(len(names) * (chapter - 1) + place, chapter, name)
            for chapter, (_, names) in enumerate(CHAPTERS, 1) for place, name in enumerate(names, 1)]


# The economy of a dungeon's camp, nearest the keep first: two mines in the first, a store more every second dungeon.
ECONOMY = ("gold_mine", "crystal_mine", "gold_store", "crystal_store")


def economy_of(dungeon):
    return ECONOMY[:2] if dungeon.id <= 1 else ECONOMY[:2 + min(2, dungeon.id // 2)]


def stored_in(dungeon):
    """What each of the camp's mines and stores holds: 150 for every step into the campaign."""
    return 150 * dungeon.id


def hoard(dungeon, resource):
    """What the camp's mines and stores of a resource hold together.

    The record's reward counts it, so that the figure on the campaign's map is the most that a battle there brings. A
    battle takes it from the mines and stores as they fall, as a raid takes a city's, and the battle's loot to win
    counts down as it goes; the win pays the rest of the reward.
    """
    return stored_in(dungeon) * sum(1 for key in economy_of(dungeon) if key.startswith(resource))


def dungeon_row(dungeon):
    prize = 1.5 if dungeon.elite else 1
    loot = 800 * prize * (RICHER_BY if dungeon.id in RICHER else 1)
    return E("Dungeon", ID=dungeon.id, Type=2 * (dungeon.chapter - 1) + dungeon.elite, TextID=say(*dungeon.name),
             Gold=curve(loot, 1.22, dungeon.id) + hoard(dungeon, "gold"),
             Crystal=curve(loot, 1.22, dungeon.id) + hoard(dungeon, "crystal"),
             Honor=curve(40 * prize, 1.13, dungeon.id), HeroChip=round((2 + dungeon.id // 2) * prize),
             CleanExp=curve(150 * prize, 1.22, dungeon.id), LimitID=entries([(dungeon.id - 1, 1)] if dungeon.id > 1 else []))


def chapter_row(number, name):
    scripted = E("Dungeon", ID=SCRIPTED_DUNGEON, Type=0, TextID=say("The Legion's Vanguard", "طليعة الفيلق"), Gold=500,
                 Crystal=500, Honor=0, HeroChip=0)
    return E("Chapter", scripted if number == 1 else None, [dungeon_row(dungeon) for dungeon in DUNGEONS if dungeon.chapter == number],
             KindID=number, Group=number - 1, NameID=say(*name), Icon=f"icon/dunge/{number}.png")


table("Dungen.xml", [chapter_row(number, name) for number, (name, _) in enumerate(CHAPTERS, 1)],
      root=E("Dungeons", DungenNum=15, CD=4 * MINUTE, Cash=20))
table("Dungen_cost.xml", [E("Cost", minnum=first, maxnum=last, cost=gems) for first, last, gems in ((1, 2, 20), (3, 5, 40), (6, -1, 80))])
