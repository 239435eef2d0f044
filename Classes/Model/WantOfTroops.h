// What a player who has nothing to send into a battle is told: soldiers to train or heroes to post, or, when the heroes
// on their posts are still recovering from a fall, how long until the first of them can fight again.
#pragma once

void RefuseForWantOfTroops();
