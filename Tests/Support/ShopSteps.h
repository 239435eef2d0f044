// Steps that journeys share in the shop: opening one of its tabs from the city, and finding a card on it.
#pragma once

#include <cstdint>
#include <functional>

#include "UIKit/Controls.h"

class D_Control;
class Driver;

// Opens the shop by the city's button and shows this tab of it.
void OpenShopTab(Driver& game, int tab);

// The card on this row of a buildings' tab.
Controls ShopCard(int row);

// The first pack on the treasure tab, whose "ItemCreateCanvas_1" buys it; none when the tab lists none.
Controls FirstTreasurePack();

// Drags a list that runs across until the control that `item` gives lies in its middle part; gives up after eight
// pulls.
void DragAcrossTo(Driver& game, const D_Control* list, const std::function<D_Control*()>& item);

// Opens the shop on this tab and brings the card of this kind of building into the middle of the list, ready for a
// tap; null (and a failed expectation) when the tab has no card of it.
D_Control* BuildingCard(Driver& game, uint16_t baseId, int tab);
