#include "Guide/GuidePayment.h"

#include <optional>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/NetCenter/Building.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// By the count of gems, as the language counts them.
constexpr CountedTexts kGoldPaidWithGems{.one = 173652, .two = 173979, .few = 173980, .other = 173650};
constexpr CountedTexts kCrystalPaidWithGems{.one = 173653, .two = 173981, .few = 173982, .other = 173651};

// What the guide's last spend lacked, until the server begins the work or the next guided spend.
struct Shortfall {
    uint16_t baseId = 0;
    E_PayInfoType kind = E_PayInfoType::Money;
    int missing = 0;
    int gems = 0;
};

std::optional<Shortfall>& Pending() {
    static std::optional<Shortfall> pending;
    return pending;
}

void NoteShortfall(uint16_t baseId, int level) {
    const PayInfo pay = GetMainPlayer()->GetPayInfoBuilding(baseId, static_cast<uint16_t>(level));
    const bool lacks = pay.balance < 0 && (pay.kind == E_PayInfoType::Money || pay.kind == E_PayInfoType::Crystal);
    Pending() = lacks ? std::optional<Shortfall>{{baseId, pay.kind, -pay.balance, pay.gemsToMakeUp}} : std::nullopt;
}

}  // namespace

void GuidedUpgrade(const Building& building) {
    NoteShortfall(building.GetBaseID(), building.GetLvl() + 1);
    RequestUpgradeBuilding(building.GetID(), 1);
}

void GuidedCreate(uint16_t baseId, uint16_t x, uint16_t y) {
    NoteShortfall(baseId, 1);
    RequestCreateBuilding(baseId, x, y, 1);
}

void SayGuidedPayment(uint16_t baseId) {
    std::optional<Shortfall>& pending = Pending();
    if (!pending || pending->baseId != baseId) return;
    const Shortfall paid = *pending;
    pending.reset();
    if (!StepManager::Instance()->IsGuiding()) return;
    const CountedTexts& said = paid.kind == E_PayInfoType::Money ? kGoldPaidWithGems : kCrystalPaidWithGems;
    // A text for one or two gems says the count in words and leaves the figure over.
    Toast(TextId{TextForCount(said, paid.gems)}, Grouped{paid.missing}, paid.gems);
}
