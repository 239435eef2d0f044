"""How the ring of a Shield Drill looks where the player lays the guild buff."""

from forge import nodes, script
from forge.draw import BLUE
from Scene import _battle_looks as looks
from Scene._actions import RESULT, action_list, wait
from Scene.spells import _node_id, blessing, declare, reach
from Tables.guild import SHIELD_DRILL

ripple = nodes.scripted(_node_id(), looks.ring(BLUE, reach(SHIELD_DRILL) // 2),
                        [script.pop(0.3, 0.1), script.fade_out(0.2, wait=0.25)], scale=2)
declare(SHIELD_DRILL, action_list([ripple], [wait(250), RESULT]), **blessing(SHIELD_DRILL, BLUE, 6))
