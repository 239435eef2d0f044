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

// From the open settings to the page that lists the device's mail accounts.
void OpenMailAccounts(Driver& game);
// On that page: chooses the first account and confirms the bind.
void BindFirstMailAccount(Driver& game);

}  // namespace chat
