/*
 * Answers what an activity looks like, how far the player has come in it and whether a reward
 * waits. Looks come from a table keyed by the activity's kind, while progress comes from the main
 * player's records, matched against the tier thresholds. The status functions build on each other:
 * the one on plain numbers judges the tiers, StatusByTiers adds the kinds with their own state,
 * and the public one also asks whether the reward can be taken yet. The tier logic expects
 * thresholds in rising order, with 0 marking an unused tier.
 */
#include "UI/Shop/ActivityRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Model/CItemMgr.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"

namespace {

// Taken from the record's own array, so the loops below follow its size.
constexpr size_t kTiers = std::size(ActiveInfo{}.tiers);

struct KindLook {
    const char* picture;
    TextId title;
    TextId header;  // 0 for none
    TextId progress;
    std::vector<TextId> rules;
};

// Rules are shown in the order listed here. A kind without an entry is no error: the lookups
// return null and their callers give an empty text or id 0.
const std::map<unsigned, KindLook> kKinds{
    {1, {"ui/res/InternalActivity/Img_1.png", 803, 803, 850, {880, 881, 882, 883, 884}}},
    {2, {"ui/res/InternalActivity/Img_2.png", 805, 805, 849, {885, 881, 887, 883, 884, 886}}},
    {3, {"ui/res/InternalActivity/Img_3.png", 806, 806, 811, {888, 881, 882, 883, 884}}},
    {4, {"ui/res/InternalActivity/Img_6.png", 824, 0, 811, {}}},
    {5, {"ui/res/InternalActivity/Img_5.png", 852, 852, 840, {}}},
};

constexpr TextId kFirstTopupTitle{713};
constexpr TextId kFirstTopupAbout{802};
constexpr TextId kPlatformTitle{34059};
constexpr const char* kFirstTopupPicture = "ui/res/InternalActivity/Img_0.png";

const KindLook* LookOf(E_ActiveType type, const ActiveInfo* info) {
    // Only internal activities are looked up by kind; the other types have fixed looks in getBkg
    // and getTitle.
    if (type != E_ActiveType::Internal || !info) return nullptr;
    return Find(kKinds, static_cast<unsigned>(info->kind));
}

std::string PlatformPicture() {
    switch (g_Lang) {
        case kLangArabic: return "ui/res/InternalActivity/Img_4_1.png";
        case kLangTurkish: return "ui/res/InternalActivity/Img_4_2.png";
        default: return "ui/res/InternalActivity/Img_4.png";
    }
}

std::string TextOf(TextId id) {
    return id ? GetTextInfo(id) : std::string();
}

// The tiers in use lead the list.
int TierCount(const ActiveInfo& info) {
    // Counting stops at the first zero: thresholds 100, 300, 0 give 2. Without a zero the whole
    // array counts.
    return static_cast<int>(std::ranges::find(info.tiers, 0u, &ActiveRewardInfo::threshold) - std::begin(info.tiers));
}

bool HasUsedTier(const ActiveInfo& info) {
    return std::ranges::any_of(info.tiers, [](const ActiveRewardInfo& tier) { return tier.threshold != 0; });
}

}  // namespace

std::string getBkg(E_ActiveType type, const ActiveInfo* info) {
    switch (type) {
        case E_ActiveType::FirstTopup: return kFirstTopupPicture;
        case E_ActiveType::Platform: return PlatformPicture();
        case E_ActiveType::Internal: break;
    }
    // Reached for internal activities alone, as the other types have returned above. A missing
    // record or unknown kind gives an empty path.
    const KindLook* look = LookOf(type, info);
    return look ? look->picture : "";
}

std::string getTitle(E_ActiveType type, const ActiveInfo* info) {
    switch (type) {
        case E_ActiveType::FirstTopup: return GetTextInfo(kFirstTopupTitle);
        case E_ActiveType::Platform: return GetTextInfo(kPlatformTitle);
        case E_ActiveType::Internal: break;
    }
    const KindLook* look = LookOf(type, info);
    return look ? GetTextInfo(look->title) : "";
}

std::string getDesc(E_ActiveType type, const ActiveInfo*) {
    return type == E_ActiveType::FirstTopup ? GetTextInfo(kFirstTopupAbout) : "";
}

std::string getTaskDesc(unsigned kind) {
    const KindLook* look = Find(kKinds, kind);
    return look ? TextOf(look->header) : "";
}

TextId getTaskProgressID(unsigned kind) {
    const KindLook* look = Find(kKinds, kind);
    return look ? look->progress : TextId{0};
}

std::string getTaskRule(unsigned kind) {
    std::string rules;
    // Each rule ends with a blank line, the last one included; a kind without rules gives an empty
    // text.
    if (const KindLook* look = Find(kKinds, kind))
        for (const TextId rule : look->rules) rules += GetTextInfo(rule) + "\n\n";
    return rules;
}

// An activity without a tier in use has nothing to give: it counts as all reached.
int getActivityStatus(const ActiveInfo* info, unsigned claimed, unsigned progress) {
    if (!info || !HasUsedTier(*info)) return kActivityDone;
    const auto t = [&](size_t index) { return static_cast<unsigned>(info->tiers[index].threshold); };
    size_t top = 0;
    bool topFound = false;
    std::optional<size_t> below;
    // Walks from the last tier down to find two things: the highest tier in use, and the highest
    // one whose threshold the claimed value has reached. The decrement inside the test lets the
    // unsigned index pass 0 without wrapping.
    for (size_t index = kTiers; index-- > 0;) {
        if (t(index) == 0) continue;
        if (!topFound) top = index, topFound = true;
        if (t(index) <= claimed) {
            below = index;
            break;
        }
    }
    if (!below) return progress < t(0) ? kActivityDone : kActivityClaimable;
    const size_t k = *below;
    // The last slot has no successor, so this return must come before the reads of t(k + 1) below.
    if (k == kTiers - 1) return kActivityDone;
    if (t(k) == claimed) {
        // Must precede the next test: the slot after the top tier holds threshold 0, which any
        // progress would seem to reach.
        if (k == top) return kActivityDone;
        // With thresholds 100, 300 and 500, a claimed value of 100 and a progress of 350, k is 0
        // and the tier at 300 is waiting, so the result is claimable.
        if (t(k + 1) <= progress) return kActivityClaimable;
    }
    if (t(k) > progress) return kActivityIdle;
    if (k + 1 == kTiers - 1) return claimed < t(kTiers - 1) && progress >= t(kTiers - 1) ? kActivityClaimable : kActivityIdle;
    return t(k + 1) > progress || claimed >= t(k + 1) ? kActivityDone : kActivityClaimable;
}

Way TakingWay(const ActiveInfo& info) {
    return info.kind == kLuckBingoActivity ? Way::BingoCard : Way::ActivityRewards;
}

namespace {

int StatusByTiers(const ActiveInfo* info, const ActiveSchedule* schedule) {
    if (!info) return kActivityIdle;
    const Player& player = *GetMainPlayer();
    // The lamp and bingo kinds keep their state in the player, not in a schedule, so they are
    // handled before a missing schedule ends the function. For the lamp, a wish left over is
    // enough to be claimable, whatever the tiers say.
    if (info->kind == kLampWishActivity) {
        const LampWishState& lamp = player.getLampWishUserInfo();
        if (lamp.wishes > 0) return kActivityClaimable;
        return getActivityStatus(info, static_cast<unsigned>(lamp.claimed), static_cast<unsigned>(lamp.progress));
    }
    if (info->kind == kLuckBingoActivity) return player.ShouldShowLuckBingoTipBubble() ? kActivityClaimable : kActivityIdle;
    if (!schedule) return kActivityIdle;
    return getActivityStatus(info, schedule->claimed, schedule->progress);
}

}  // namespace

// A reward that waits behind a building that is not built yet cannot be taken, so it lights no dot.
int getActivityStatus(const ActiveInfo* info, const ActiveSchedule* schedule) {
    const int status = StatusByTiers(info, schedule);
    // A null `info` yields idle above, so it is dereferenced only once the status is claimable.
    // The order of the two conditions matters for that.
    return status == kActivityClaimable && !IsOpen(TakingWay(*info)) ? kActivityIdle : status;
}

namespace {

// With no tier in use both ends are 0 and the activity counts as all reached.
int CurrentTier(int id, int64_t value, ActiveRewardInfo& prev, ActiveRewardInfo& next, int& tier, bool fromOne) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(static_cast<uint32_t>(id));
    // The smaller of the player's reward count and the tiers in use, so neither an unused tier nor
    // one past the array is read. An unknown id gives 0.
    const int count = info ? std::min(GetMainPlayer()->GetActiveRewardCount(static_cast<uint32_t>(id)), TierCount(*info)) : 0;
    if (count == 0) {
        prev.threshold = next.threshold = 0;
        tier = 0;
        return 1;
    }
    for (int index = 0; index < count; ++index) {
        // A threshold that is met exactly counts as passed. With 100, 300 and 500 and a value of
        // 300, the loop stops at index 2: prev is 300, next is 500, and tier is 3 when counted
        // from one, otherwise 2.
        if (info->tiers[index].threshold <= value) continue;
        tier = fromOne ? index + 1 : index;
        next.threshold = info->tiers[index].threshold;
        prev.threshold = index == 0 ? 0 : info->tiers[index - 1].threshold;
        return 0;
    }
    // Every tier is passed: both ends take the last threshold, and the result 1 tells the caller
    // so.
    tier = count;
    prev.threshold = next.threshold = info->tiers[count - 1].threshold;
    return 1;
}

}  // namespace

int getCurrentActiveReward(int id, ActiveRewardInfo& prev, ActiveRewardInfo& next, int& tier) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(static_cast<uint32_t>(id));
    // These defaults are the answer when the player has no schedule for the activity: the first
    // tier is ahead and nothing is done yet. With a schedule, CurrentTier overwrites them.
    prev.threshold = 0;
    next.threshold = info ? info->tiers[0].threshold : 0;
    tier = 1;
    const ActiveSchedule* schedule = GetMainPlayer()->GetActiveSchedule(static_cast<uint32_t>(id));
    if (!schedule) return 0;
    return CurrentTier(id, schedule->progress, prev, next, tier, true);
}

int getCurrentLampActiveReward(int id, int value, ActiveRewardInfo& prev, ActiveRewardInfo& next, int& tier) {
    // Here the tier is the number of tiers already passed, so it starts at 0, and a negative value
    // is treated as no progress.
    tier = 0;
    return CurrentTier(id, std::max(value, 0), prev, next, tier, false);
}

int getActivityTime(std::string& text, unsigned id) {
    // An id of 0 leaves `text` untouched, so the caller's old text stays.
    if (id == 0) return 0;
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(id);
    // Subtracting in 64 bits lets an activity that is over go below zero and then be raised to 0.
    // An unknown activity also has 0 seconds left.
    const int64_t left = info ? std::max<int64_t>(0, int64_t{info->endTime} - GetMainPlayer()->GetServerTimeLong()) : 0;
    text = FormateTimeTrim(left, 2);
    return static_cast<int>(left);
}

ERROR_MULT_OPENGIFT checkTakeActivityReward(unsigned id) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(id);
    const ActiveSchedule* schedule = GetMainPlayer()->GetActiveSchedule(id);
    if (!info || !schedule) return ERROR_MULT_OPENGIFT::NotInBulk;
    std::vector<ItemInfo> items;
    for (const ActiveRewardInfo& tier : info->tiers) {
        // Keeps the tiers above the claimed value and up to the progress: claimed 100 and progress
        // 350 leave only 300 out of 100, 300 and 500. Unused tiers drop out because 0 is never
        // above the claimed value.
        if (tier.threshold <= schedule->claimed || tier.threshold > schedule->progress) continue;
        for (size_t slot = 0; slot < std::size(tier.itemIds); ++slot) {
            const uint32_t item = tier.itemIds[slot];
            const uint32_t count = tier.counts[slot];
            // Counts are capped to fit 16 bits; a plain cast would turn 70000 into 4464 and
            // understate the space needed.
            if (item != 0 && count != 0)
                items.push_back({static_cast<uint16_t>(item), static_cast<uint16_t>(std::min<uint32_t>(count, UINT16_MAX))});
        }
    }
    // The items of all waiting tiers are tested together, since they must fit the bag as a whole.
    return checkEnoughBag(items);
}

bool CompareActiveStatus(const T_UserActiveInfo& first, const T_UserActiveInfo& second) {
    // Finished activities sink to the end, and the rest run from the higher status to the lower.
    // Two finished ones compare false both ways, which sorting needs for equal elements.
    if (first.status == kActivityDone) return false;
    if (second.status == kActivityDone) return true;
    return first.status > second.status;
}

void FillTierItems(const Controls& pop, const char* listPath, const ActiveRewardInfo& reward) {
    constexpr int kItemsOnARow = 3;
    std::vector<std::pair<uint16_t, uint32_t>> items;
    for (size_t slot = 0; slot < std::size(reward.itemIds); ++slot) {
        const uint32_t id = reward.itemIds[slot];
        // The first empty slot or unknown item ends the list. This also guarantees the item record
        // that is read without a null check below.
        if (id == 0 || !CItemMgr::GetItemDBInfo(static_cast<uint16_t>(id))) break;
        items.emplace_back(static_cast<uint16_t>(id), reward.counts[slot]);
    }
    // Rounds up, so 7 items take 3 rows and no items take none.
    const int rows = static_cast<int>((items.size() + kItemsOnARow - 1) / kItemsOnARow);
    pop.FillList(
        listPath, rows,
        [&](Controls row, int index) {
            for (int place = 0; place < kItemsOnARow; ++place) {
                // Row 1, place 2 is item index 5. With only 5 items that place has nothing to show
                // and is skipped after its visibility is set.
                const size_t at = static_cast<size_t>(index * kItemsOnARow + place);
                const Controls cell = row.In(Format("Item_%d", place + 1));
                cell.SetVisible("", at < items.size());
                if (at >= items.size()) continue;
                const auto [id, count] = items[at];
                cell.SetTextId("LabelName", CItemMgr::GetItemDBInfo(id)->NameId);
                if (auto* item = cell.Find<D_ItemCanvas>("CanvasItem.CanvasItem")) {
                    item->SetItem(id, 7);
                    item->SetPointCanvasVisible(false);
                }
                cell.SetText("CanvasItem.LabelCount", Format("%d", static_cast<int>(count)));
            }
        },
        {.templateName = "CanvasItem3"});
}
