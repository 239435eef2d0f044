/*
 * Turns the shop's XML into a map from tab number to tab, taking the root's children as tabs and
 * their children as goods. ReadTab picks the reader by the tab's type; the readers share Described
 * for the common attributes and return nothing for an entry they cannot make out, which is then
 * left out. One counter, packsRead, runs through the whole read, so gem packs take their product
 * ids from g_CashShopSeq in file order, and that list has to be filled beforehand.
 */
#include "UI/Shop/ShopConfig.h"

#include <tinyxml.h>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"

namespace {

using Goods = T_PayData::Goods;
using Pay = T_PayData::Pay;

constexpr std::pair<const char*, Goods> kSingleNumberGoods[] = {
    {"Buy_Gold", Goods::Money}, {"Buy_Crystal", Goods::Crystal}, {"Buy_Famer", Goods::Builder}};

// A missing attribute reads as an empty string, because building a std::string from a null pointer
// is undefined.
std::string Attribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? text : "";
}

T_PayData Described(const TiXmlElement& element) {
    return {.pay = Pay::Gems,
            .nameId = ToInt(Attribute(element, "NameId2")),
            .textId = ToInt(Attribute(element, "TextId")),
            .icon = Attribute(element, "Icon")};
}

// "price,value"
std::optional<T_PayData> ReadPair(const TiXmlElement& element, const char* name) {
    const auto parts = SplitStdString(Attribute(element, name), ",");
    if (parts.size() != 2) return {};
    T_PayData good = Described(element);
    good.price = ToFloat(parts[0]);
    good.value = ToFloat(parts[1]);
    return good;
}

// "id,kind,price,count"
std::optional<T_PayData> ReadPack(const TiXmlElement& element, const char* name, bool isGift) {
    // For example, "7,1,500,3" read as a gift gives id 7, GiftPack, price 500 and value 3. Kind 0
    // gives FirstGiftPack, and a kind other than 0 and 1 gives Money. For a name card the kind is
    // ignored.
    const auto parts = SplitStdString(Attribute(element, name), ",");
    if (parts.size() != 4) return {};
    const int kind = ToInt(parts[1]);
    const Goods gift = kind == 0 ? Goods::FirstGiftPack : kind == 1 ? Goods::GiftPack : Goods::Money;
    T_PayData good = Described(element);
    good.goods = isGift ? gift : Goods::NameCard;
    good.isGift = isGift;
    good.id = ToInt(parts[0]);
    good.price = ToFloat(parts[2]);
    good.value = static_cast<float>(ToInt(parts[3]));
    return good;
}

// A pack beyond the configured products keeps the id 0: it is listed, but cannot be bought.
std::optional<T_PayData> ReadGemPack(const TiXmlElement& element, size_t& packsRead) {
    std::optional<T_PayData> pack = ReadPair(element, "Buy_Gem");
    if (!pack) return {};
    pack->pay = Pay::RealMoney;
    pack->goods = Goods::Gems;
    // The counter moves only for a pack that could be read, so a malformed entry uses up no
    // product id.
    if (packsRead < g_CashShopSeq.size()) pack->id = g_CashShopSeq[packsRead++];
    return pack;
}

// The first attribute found settles the kind: an entry with a malformed Buy_Gem is dropped, even
// if it also has a valid Buy_Gold.
std::optional<T_PayData> ReadTreasure(const TiXmlElement& element, size_t& packsRead) {
    if (element.Attribute("Buy_Gem")) return ReadGemPack(element, packsRead);
    if (element.Attribute("Buy_GiftBag")) return ReadPack(element, "Buy_GiftBag", true);
    if (element.Attribute("Buy_NameCard")) return ReadPack(element, "Buy_NameCard", false);
    for (const auto& [name, goods] : kSingleNumberGoods) {
        const std::string number = Attribute(element, name);
        if (number.empty()) continue;
        T_PayData good = Described(element);
        good.goods = goods;
        good.value = ToFloat(number);
        return good;
    }
    return {};
}

T_ShopData ReadTab(const TiXmlElement& element, size_t& packsRead) {
    T_ShopData tab{.type = static_cast<uint8_t>(ToInt(Attribute(element, "Type"))),
                   .nameId = ToInt(Attribute(element, "NameId")),
                   .icon = Attribute(element, "Img1")};
    for (auto* entry = element.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        if (tab.type == kShopTreasure || tab.type == kShopProtection) {
            const auto good =
                tab.type == kShopTreasure ? ReadTreasure(*entry, packsRead) : ReadPair(*entry, "Buy_Protect");
            if (good) tab.goods.push_back(*good);
        } else {
            // One push to each vector per entry keeps goods[i] and buildings[i] on the same
            // building; LoadFrame reads both with one index.
            tab.goods.push_back({.icon = Attribute(*entry, "Icon")});
            tab.buildings.push_back(static_cast<uint16_t>(ToInt(Attribute(*entry, "Id"))));
        }
    }
    return tab;
}

}  // namespace

std::optional<ShopTabs> ReadShopConfig() {
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument("zt_data/Shop_config.xml");
    if (!Tinyxml_loader::IsUsable(document)) return {};
    ShopTabs tabs;
    size_t packsRead = 0;
    for (auto* element = document->RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const T_ShopData tab = ReadTab(*element, packsRead);
        // Of two tabs with the same type the later replaces the earlier, though the packs of both
        // have moved the counter.
        tabs[tab.type] = tab;
    }
    return tabs;
}
