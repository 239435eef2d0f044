// Reads the answers of the activity, shop, gift-bag and promotion services into records.
#pragma once

#include <vector>

#include "App/Globals.h"
#include "Data/Records/Web.h"

class TiXmlElement;
namespace Json {
class Value;
}

// The records' times are in GMT; those put into `period` stay the service's own.
std::vector<T_ActivityInfo> ReadActivities(const TiXmlElement* root, WebOfferState& period);
std::vector<T_ActivityInfoEx> ReadExtendedActivities(const TiXmlElement* root);

// Reading stops at the first missing key; without an id and a name the product stays empty.
T_CashShopInfo _initShopItem(const Json::Value& product);

// None unless the offer is open.
std::vector<T_GiftBagInfo> ReadGiftBags(const Json::Value& root, WebOfferState& period);

void ReadAppPromotion(const Json::Value& root, T_AppPromotionInfo& promotion);
