// Steps of the chat journeys that either of two players takes by taps.
#pragma once

#include <string>

#include "Support/Driver.h"

class D_Canvas;

namespace chat {

// Enters the city, names the player on the panel's first opening and leaves the panel open on the world tab.
void Arrive(Driver& game, const std::string& name);
void OpenTab(Driver& game, int tab);
// Types the line into the open tab's box and presses its send button.
void Say(Driver& game, const std::string& line);
// The newest row of a tab's list whose content shows the text, or null.
D_Canvas* RowSaying(int tab, const std::string& text);
int RowCount(int tab);
// The text of a row's part, such as "CanvasItem.LabelName".
std::string RowText(D_Canvas* row, const std::string& part);

// Every line of the tab's list keeps its text inside its bubble, clear of the bubble's rim at both ends: the players'
// lines, the player's own and the guild's news and invitations, whichever way the language reads.
void ExpectLinesInsideTheirBubbles(int tab);
// The tab's input box lies on its background.
void ExpectTheBoxOnItsGround(int tab);

// From the open settings to the page that lists the device's mail accounts.
void OpenMailAccounts(Driver& game);
// On that page: chooses the first account and confirms the bind.
void BindFirstMailAccount(Driver& game);

}  // namespace chat
