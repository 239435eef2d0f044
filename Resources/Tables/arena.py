"""The arena ladder's opponents and the league's steps, as the local server runs them.

The ladder holds the rival cities' lords at its head and a crowd of challengers below them; a new player enters at its
foot. Every opponent's line-up comes from its own seed, so the same sources give the same ladder.
"""

import random

from forge import E, table
from Tables._common import HOUR
from Tables._roster import HEROES
from Tables.rivals import RIVALS

FIGHTERS = [line for line in HEROES.values() if line.stars > 1]  # the wisps only feed others
CHALLENGERS = (
    "Odo Fairweather", "تسنيم الراشد", "Grub the Tall", "Elsbeth Quill", "كريم حداد", "Merrit Vane", "Ysolde Finch",
    "مراد الوائلي", "Heddy Marsh", "Alwin Burr", "هدى المصري", "Quentin Moss", "Rosalind Thorne", "سلمى الخطيب",
    "Tilda Brandt", "Ulric Bane", "وفاء حلمي", "Wystan Pike", "يارا قطب", "Zeb Harrow",
    # The foot of the ladder: a new player enters below them and shares their page of the rankings.
    "Dunstan Rye", "فؤاد اللوزي", "غادة الأشقر", "Osric Tarn",
)
LADDER = [name for name, _ in reversed(RIVALS)] + list(CHALLENGERS)  # strongest first
CELLS = 3        # the zones of a side, one a road
MOST_HEROES = 6
SHOWN = 5        # opponents on the ladder screen
ATTEMPTS, ATTEMPT_SECONDS = 5, 2 * HOUR
HONOUR_SECONDS = HOUR
RIVAL_IDS = 9_000_000_000      # rival n is this plus n, as the raids number them
CHALLENGER_IDS = 9_100_000_000


def line_up(seed, rank):
    """Stronger near the head of the ladder: more heroes, higher levels."""
    chance = random.Random(seed)
    count = max(1, MOST_HEROES - (rank - 1) * MOST_HEROES // len(LADDER))
    level = 1 + (len(LADDER) - rank) * 34 // (len(LADDER) - 1)
    picked = [(line, max(1, level - chance.randrange(3))) for line in chance.sample(FIGHTERS, count)]
    return [(E("Hero", BaseId=line.first, Level=grown, Cell=chance.randrange(CELLS), SkillLevel=1 + grown // 10), grown)
            for line, grown in picked]


def opponent(rank, name):
    rival = rank <= len(RIVALS)
    user = RIVAL_IDS + len(RIVALS) + 1 - rank if rival else CHALLENGER_IDS + rank
    heroes = line_up(user, rank)
    power = sum(120 * level for _, level in heroes)
    return E("Opponent", [hero for hero, _ in heroes], Id=user, Name=name, Rank=rank, Power=power)


# A league step is fought against a rival's city, weakest first; a season ends a week after its first fight and starts
# the steps again.
LEAGUE_STEPS = 10
SEASON_DAYS = 7

table("ArenaLadder.xml",
      E("Ladder", [opponent(rank, name) for rank, name in enumerate(LADDER, 1)], Shown=SHOWN),
      E("League", [E("Step", Id=step, Rival=step) for step in range(1, LEAGUE_STEPS + 1)], SeasonDays=SEASON_DAYS),
      root=E("Arena", Attempts=ATTEMPTS, AttemptSeconds=ATTEMPT_SECONDS, HonourSeconds=HONOUR_SECONDS))
