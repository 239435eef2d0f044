// The cell of one offer of an item shop, with its price and coin.
#pragma once

#include <cstdint>

#include "UIKit/D_Custom.h"

struct GoodsLook;

class D_ShopItemCanvas : public D_Custom {
public:
    enum Flags { kIcon = 1, kPrice = 2, kCount = 4, kAll = kIcon | kPrice | kCount };
    // Beside the kinds of `PROPS_SHOP_TYPE`: jewels for equipment clips.
    static constexpr int kJewelExchange = 13;

    using D_Custom::D_Custom;
    static D_Custom* createInstance(int width, int height, const std::string& templateFile);

    // An index outside the shop's list hides every part.
    void SetItemIndex(int shopKind, int index, int flags);
    void SetEquipmentIndex(int index, int flags);
    int GetShopKind() const { return m_shopKind; }
    int GetIndex() const { return m_index; }
    void SetInvisible();
    // The first use hides what the template shows.
    void InitUI();

private:
    struct Offer {
        int count = 1;
        int64_t price = 0;
        bool sold = false;
    };

    void cloneProperty(D_Custom* copy) override;
    void show(const GoodsLook& look, const Offer& offer, int flags);
    void showPrice(const Offer& offer);

    int m_shopKind = 0;
    int m_index = -1;
    bool m_built = false;
};
