"""The territory war's season rewards: for each reward group, which the guild reaches through its chain of bosses,
what a guild's members win by the rank that their guild ends the season on. Gems are paid apart from the items."""

from forge import E, table
from Tables import _items as items

GROUPS = 4

# first rank, last rank, gems, and the items with their counts, of the first group
RANGES = (
    (1, 1, 300, ((items.GOLD_KEY, 2), (items.TALENT_CARD, 2), (items.GREAT_TOME, 1), (items.HONOUR_MEDAL, 10))),
    (2, 2, 200, ((items.GOLD_KEY, 1), (items.TALENT_CARD, 1), (items.TOME, 2), (items.HONOUR_MEDAL, 8))),
    (3, 3, 150, ((items.SILVER_KEY, 2), (items.TALENT_CARD, 1), (items.TOME, 1), (items.HONOUR_MEDAL, 6))),
    (4, 5, 100, ((items.SILVER_KEY, 1), (items.TOME, 1), (items.HONOUR_MEDAL, 4))),
    (6, 10, 60, ((items.COPPER_KEY, 2), (items.SMALL_TOME, 2), (items.HONOUR_MEDAL, 3))),
    (11, 20, 40, ((items.COPPER_KEY, 1), (items.SMALL_TOME, 1))),
    (21, 50, 20, ((items.GOLD_POUCH, 1),)),
)


def reward_row(group, first, last, gems, goods):
    counts = [count * group for _, count in goods]
    return E("Reward", Group=group, MinRank=first, MaxRank=last, Gems=gems * group,
             Items=";".join(f"{item},{count}" for (item, _), count in zip(goods, counts)))


table("Judian_reward.xml", [reward_row(group, *range_) for group in range(1, GROUPS + 1) for range_ in RANGES])
