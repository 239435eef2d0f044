// Steps that the guild journeys share: a tap on the guild house and one of its buttons, a guild of the player's
// own founded by taps, and the caravan (the guild market) opened from the home map.
#pragma once

#include <string>

class D_Control;
class Driver;
struct WoodInfo;

// Such as "ConsortiaBtn" (the guild) or "ConsortiaBossBtn" (its events).
void TapTheGuildHouse(Driver& game, const std::string& button);
// The guild screen is left open on its own page.
void FoundAGuildByTaps(Driver& game, const std::string& name);
// On the open guild screen of a member: gives hero clips on the donation page and confirms the spend.
void DonateByTaps(Driver& game, int clips);
// Joins the content's guild that takes anyone at once (the guild screens' own journeys join by taps); its id.
int JoinTheWardens(Driver& game);

// Taps the caravan on the home map and waits for its goods and level.
void OpenTheCaravan(Driver& game);
// A tab's goods (0 common, 1 rare, 2 rewards) as the game holds them, and the cell of one on the open tab, from 0.
const WoodInfo& CaravanGoods(int tab, int index);
D_Control* CaravanCell(int index);
