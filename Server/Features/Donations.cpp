// Soldiers given to a bounty task leave the barracks that hold them, the first barracks first.
#include <algorithm>

#include "Net/Messages/Task.h"
#include "Server/Feature.h"
#include "Server/Features/Bounties.h"
#include "Server/Features/City.h"
#include "Server/Features/Soldiers.h"

namespace server {
namespace {

void donate(Account& account, const MSG_REQUEST_DONATESOLDIERTASK& request) {
    std::vector<DonatedSoldiers> given;
    for (const DonateSoldier& entry : Received(request, request.soldiers, request.count)) {
        int wanted = entry.count;
        for (const int buildingId : std::views::keys(buildingsOf(account))) {
            // With 50 wanted and barracks holding 30 and 40, the first gives 30 and the second 20.
            // Once nothing more is wanted this is 0, and the remaining buildings are passed over.
            const int taken = std::min(wanted, housedSoldiers(account, buildingId, entry.soldierId));
            if (taken <= 0 || !takeSoldiers(account, buildingId, entry.soldierId, taken)) continue;
            given.push_back({static_cast<uint16_t>(buildingId), entry.soldierId, static_cast<uint16_t>(taken)});
            // Reached only when the soldiers really left, so a barracks that fails to give them
            // leaves the want to the next one.
            wanted -= taken;
        }
    }
    MSG_RESP_DONATESOLDIERTASK answer{};
    answer.count = static_cast<int16_t>(FillEntries(answer.soldiers, given));
    account.send(answer);
    int total = 0;
    // The bounty is credited with what was taken, which may be less than the request asked for.
    for (const DonatedSoldiers& entry : given) total += entry.count;
    soldiersGivenToBounty(account, request.taskId, total);
}

const auto kDonations = Feature().handles(donate);

}  // namespace
}  // namespace server
