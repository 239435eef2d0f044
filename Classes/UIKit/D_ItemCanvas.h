// The cell of an item, a rune or a jewel, with the number that the player holds.
#pragma once

#include <cstdint>

#include "UIKit/D_Custom.h"

struct GoodsLook;

class D_ItemCanvas : public D_Custom {
public:
    enum Flags { kIcon = 2, kFrame = 4, kCount = 8, kAll = kIcon | kFrame | kCount };

    using D_Custom::D_Custom;
    static D_Custom* createInstance(int width, int height, const std::string& templateFile);

    // Id 0 empties the cell. An id that is also a jewel's shows the jewel.
    void SetItem(uint16_t itemId, int flags);
    void SetEquipment(uint32_t equipmentId, int flags);
    uint16_t GetItemId() const { return m_itemId; }
    uint32_t GetEquipmentId() const { return m_equipmentId; }

    // In place of the number held, while that is shown.
    void SetNumber(uint32_t number);
    void SetGray(bool gray);
    void SetIcon(const std::string& file);
    void SetPointCanvasVisible(bool visible);
    // The cell has no selected look.
    void SetSelect(bool) { InitUI(); }
    void SetInvisible();
    void ClearItemInfo();
    // The first use hides what the template shows.
    void InitUI();
    void RunFadeAction(uint8_t opacity, float seconds, bool fadesIn, float delaySeconds);

private:
    void cloneProperty(D_Custom* copy) override;
    void show(const GoodsLook& look, uint32_t held, int flags);

    uint16_t m_itemId = 0;
    uint32_t m_equipmentId = 0;
    int m_flags = 0;
    bool m_built = false;
};
