"""The figures of the soldiers and of the villager."""

from Scene._bodies import declare
from Scene._cast import SOLDIER_LOOKS, VETERAN_LEVEL, VETERAN_LOOKS, VILLAGER
from Tables._roster import SOLDIERS

VILLAGER_NODE = 6001

declare(VILLAGER_NODE, VILLAGER, speed=70)
for key, soldier in SOLDIERS.items():
    declare(soldier.node, SOLDIER_LOOKS[key], soldier.speed)
    declare(soldier.node, VETERAN_LOOKS[key], soldier.speed, VETERAN_LEVEL)
