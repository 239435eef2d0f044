// Forging jewels: a smith forges a random piece for blue essence, and may hand the hammer to the next smith, who forges
// finer pieces. The fifth smith also works for gems. Pieces wait in a tray of twelve until collected or sold; equipment
// clips buy chosen pieces outright.
#include "Server/Features/Forge.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Net/Messages/Equipment.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Jewels.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kSmiths = 5;
constexpr int kFifth = kSmiths - 1;
constexpr int kTrayPlaces = 12;
constexpr int kPaidInGems = 2;
// Chances in percent that each smith hands the hammer on; the fifth never does.
constexpr std::array kHandOnChance{60, 45, 30, 20, 0};
// The quality of what each smith forges.
constexpr std::array kQualityOf{1, 1, 2, 3, 4};
constexpr int kJewelSlots = 4;
// A jewel's id reads 5, its slot, its quality and its level.
constexpr int kJewelIdBase = 5000;
constexpr int kFirstLevel = 1;

enum SaleOption { kUnwearable = 1, kAllButBest = 2, kEverything = 3 };

struct ForgeState {
    std::array<int, kSmiths> smiths{1, 0, 0, 0, 0};  // 1 where the smith is at work
    std::vector<int> tray;
    SAVED_AS("forge", smiths, tray)
};

ForgeState& forgeOf(Account& account) {
    return account.state<ForgeState>();
}

const Row* smithRow(const Account& account, int index) {
    const Row& smiths = account.world().table("Jewelryextraction.xml");
    return index >= 0 && index < std::ssize(smiths.rows) ? &smiths.rows[index] : nullptr;
}

int smithIndexOf(const Account& account, int smithId) {
    const Row& smiths = account.world().table("Jewelryextraction.xml");
    for (int index = 0; index < std::ssize(smiths.rows) && index < kSmiths; ++index)
        if (smiths.rows[index].number("ID") == smithId) return index;
    return -1;
}

bool atWork(const ForgeState& forge, int index) {
    return index == 0 || (index > 0 && index < kSmiths && forge.smiths[index] == 1);
}

int highestAtWork(const ForgeState& forge) {
    int index = kFifth;
    while (index > 0 && !atWork(forge, index)) --index;
    return index;
}

// A first-level piece of the smith's quality, for a random slot.
int forgePiece(Account& account, int smith) {
    const int slot = account.world().random(1, kJewelSlots);
    return kJewelIdBase + 100 * slot + 10 * kQualityOf[smith] + kFirstLevel;
}

void sendSmiths(Account& account) {
    MSG_RESP_JEWELRY_STATUS reply{};
    for (int index = 0; index < kSmiths; ++index) reply.workers[index] = forgeOf(account).smiths[index];
    account.send(reply);
}

void sendTray(Account& account) {
    MSG_RESP_JEWELRY_IDS reply{};
    reply.count = FillEntries(reply.tray, std::span<const int>(forgeOf(account).tray));
    account.send(reply);
}

struct Forged {
    int jewelId = 0;
    int nextNumber = 0;  // the smith, from 1, who holds the hammer now
    bool handedOn = false;
};

// One forge by a smith at work, paid in blue essence: the hammer passes on, or goes back to the first smith.
Forged forgeWithEssence(Account& account, int smith) {
    ForgeState& forge = forgeOf(account);
    const Forged forged{.jewelId = forgePiece(account, smith)};
    forge.tray.push_back(forged.jewelId);
    const bool handOn = smith + 1 < kSmiths && account.world().random(1, 100) <= kHandOnChance[smith];
    if (smith > 0) forge.smiths[smith] = 0;
    const int next = handOn ? smith + 1 : 0;
    forge.smiths[next] = 1;
    return {forged.jewelId, next + 1, handOn};
}

void forgeOne(Account& account, const MSG_REQUEST_EQUIPMENTFORGED& request) {
    ForgeState& forge = forgeOf(account);
    const int smith = smithIndexOf(account, request.workerId);
    const Row* row = smithRow(account, smith);
    if (!row || std::ssize(forge.tray) >= kTrayPlaces) return sendTray(account);
    // The fifth smith, while the hammer has not reached him, works for gems and leaves the others as they are.
    if (smith == kFifth && !atWork(forge, kFifth)) {
        if (!spend(account, Currency::Credit, row->number("Diamond"))) return;
        const int jewelId = forgePiece(account, smith);
        forge.tray.push_back(jewelId);
        return account.send(MSG_UPDATE_FORGED_STATUS{.workerNumber = kSmiths, .promoted = 0, .jewelId = jewelId});
    }
    if (!atWork(forge, smith)) return sendSmiths(account);
    if (!spend(account, Currency::BlueEssence, row->number("Consume"))) return;
    const Forged forged = forgeWithEssence(account, smith);
    account.send(MSG_UPDATE_FORGED_STATUS{.workerNumber = forged.handedOn ? forged.nextNumber : smith + 1,
                                          .promoted = forged.handedOn ? 1 : 0,
                                          .jewelId = forged.jewelId});
}

// In series until the tray is full or the payment runs out: along the chain for blue essence, or by the fifth smith
// for gems.
void forgeInSeries(Account& account, const MSG_REQUEST_ONEKEYFORGED& request) {
    ForgeState& forge = forgeOf(account);
    MSG_RESP_ONEKEY_FORGED reply{.option = request.option};
    std::vector<Forged> results;
    if (request.option == kPaidInGems) {
        const Row* fifth = smithRow(account, kFifth);
        const int price = fifth ? fifth->number("Diamond") : 0;
        while (fifth && price > 0 && std::ssize(forge.tray) < kTrayPlaces && spend(account, Currency::Credit, price)) {
            const int jewelId = forgePiece(account, kFifth);
            forge.tray.push_back(jewelId);
            results.push_back({jewelId, kSmiths, false});
        }
    } else {
        int smith = highestAtWork(forge);
        while (std::ssize(forge.tray) < kTrayPlaces) {
            const Row* row = smithRow(account, smith);
            if (!row || !spend(account, Currency::BlueEssence, row->number("Consume"))) break;
            const Forged forged = forgeWithEssence(account, smith);
            results.push_back(forged);
            smith = forged.nextNumber - 1;
        }
    }
    for (size_t i = 0; i < results.size() && i < std::size(reply.jewelIds); ++i) {
        reply.jewelIds[i] = results[i].jewelId;
        reply.workerNumbers[i] = results[i].nextNumber;
    }
    reply.count = static_cast<int16_t>(std::min(results.size(), std::size(reply.jewelIds)));
    account.send(reply);
    if (request.option != kPaidInGems) sendSmiths(account);
}

bool wearable(const Account& account, int jewelId) {
    const Row* jewel = jewelRow(account, jewelId);
    return jewel && jewel->number("Equip") != 0;
}

// Blue essence when the piece names any, else steel clips.
void payForSale(Account& account, int jewelId) {
    const Row* jewel = jewelRow(account, jewelId);
    if (!jewel) return;
    if (jewel->number("Sellbluecrystal") != 0) {
        earn(account, Currency::BlueEssence, jewel->number("Sellbluecrystal"));
    } else {
        earn(account, Currency::SteelClip, jewel->number("Sell"));
    }
}

void operate(Account& account, const MSG_REQUEST_EQUIPMENTOPERATE& request) {
    std::vector<int>& tray = forgeOf(account).tray;
    if (request.place < 0 || request.place >= std::ssize(tray)) return sendTray(account);
    const int jewelId = tray[request.place];
    if (request.mode == MSG_REQUEST_EQUIPMENTOPERATE::kCollect) {
        if (!wearable(account, jewelId) || !giveJewels(account, jewelId)) return sendTray(account);
    } else {
        payForSale(account, jewelId);
    }
    tray.erase(tray.begin() + request.place);
    account.send(MSG_REP_JEWELRY_OPERATE{.operation = request.mode == MSG_REQUEST_EQUIPMENTOPERATE::kCollect ? MSG_REP_JEWELRY_OPERATE::kCollected
                                                                                         : MSG_REP_JEWELRY_OPERATE::kSold, .place = request.place});
}

// The tray as it was, with the places taken emptied, and then closed up.
void answerTrayChange(Account& account, MSG_UPDATE_JEWELRY_INFO::Operation operation, const std::vector<bool>& taken) {
    std::vector<int>& tray = forgeOf(account).tray;
    MSG_UPDATE_JEWELRY_INFO reply{.operation = operation};
    std::vector<int> left;
    for (int place = 0; place < std::ssize(tray); ++place) {
        if (place < kTrayPlaces) reply.tray[place] = taken[place] ? 0 : tray[place];
        if (!taken[place]) left.push_back(tray[place]);
    }
    tray = left;
    account.send(reply);
}

void collectAll(Account& account, const MSG_REQUEST_ONEKEYGET&) {
    const std::vector<int>& tray = forgeOf(account).tray;
    std::vector<bool> taken(tray.size(), false);
    for (size_t place = 0; place < tray.size(); ++place)
        taken[place] = wearable(account, tray[place]) && giveJewels(account, tray[place]);
    answerTrayChange(account, MSG_UPDATE_JEWELRY_INFO::kCollectedAll, taken);
}

int qualityOf(const Account& account, int jewelId) {
    const Row* jewel = jewelRow(account, jewelId);
    return jewel ? jewel->number("Quality") : 0;
}

void sellAll(Account& account, const MSG_REQUEST_ONEKEYSALE& request) {
    const std::vector<int>& tray = forgeOf(account).tray;
    int best = 0;
    for (const int jewelId : tray) best = std::max(best, qualityOf(account, jewelId));
    std::vector<bool> taken(tray.size(), false);
    for (size_t place = 0; place < tray.size(); ++place) {
        switch (request.option) {
            case kUnwearable: taken[place] = !wearable(account, tray[place]); break;
            case kAllButBest: taken[place] = qualityOf(account, tray[place]) < best; break;
            case kEverything: taken[place] = true; break;
            default: break;
        }
        if (taken[place]) payForSale(account, tray[place]);
    }
    answerTrayChange(account, MSG_UPDATE_JEWELRY_INFO::kSoldAll, taken);
}

void exchangeClips(Account& account, const MSG_REQUEST_EXCHANGEEQUIPMENTCLIP& request) {
    const Row* offer = account.world().table("Debrisexchange.xml").find("JewelryID", request.jewelId);
    const int price = offer ? offer->number("Num") : 0;
    if (!offer || price <= 0 || !spend(account, Currency::EquipClip, price))
        return account.refuse(MSG_RESP_EXCHANGEE_EQUIP{.result = MSG_RESP_EXCHANGEE_EQUIP::kRefused, .jewelId = request.jewelId},
                              "no such offer, or too few clips");
    if (!giveJewels(account, request.jewelId)) {
        earn(account, Currency::EquipClip, price);
        return account.refuse(MSG_RESP_EXCHANGEE_EQUIP{.result = MSG_RESP_EXCHANGEE_EQUIP::kRefused, .jewelId = request.jewelId},
                              "no room for the jewel");
    }
    account.send(MSG_RESP_EXCHANGEE_EQUIP{.jewelId = request.jewelId});
}

const auto kForge = Feature()
                        .handles(forgeOne)
                        .handles(forgeInSeries)
                        .handles(operate)
                        .handles(collectAll)
                        .handles(sellAll)
                        .handles(exchangeClips);

}  // namespace

void sendForge(Account& account) {
    sendSmiths(account);
    sendTray(account);
}

}  // namespace server
