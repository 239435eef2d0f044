// The hero handbook: how each line of heroes may be obtained, as the tables say. The client's handbook and shrine wait
// for it before they show anything.
#include <vector>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"

namespace server {
namespace {

uint8_t flag(const Row& hero, const char* attribute) {
    return hero.number(attribute) != 0 ? 1 : 0;
}

void sendHandbook(Account& account, const MSG_REQUEST_HEROHANDBOOKINFO&) {
    std::vector<HandbookEntry> entries;
    for (const Row& hero : account.world().table("Hero.xml").rows) {
        const HandbookEntry entry{.baseId = static_cast<uint16_t>(hero.number("Id")),
                                  .forGems = flag(hero, "DiamondGet"),
                                  .fromEvents = flag(hero, "EventWas"),
                                  .forFragments = flag(hero, "FragmentsObtained"),
                                  .forRainbowStones = flag(hero, "Rainbow")};
        if (entry.forGems || entry.fromEvents || entry.forFragments || entry.forRainbowStones) entries.push_back(entry);
    }
    std::span<const HandbookEntry> unsent = entries;
    do {
        MSG_RESP_HEROHANDBOOK_INFO page{};
        page.count = static_cast<int16_t>(FillEntries(page.entries, unsent));
        unsent = unsent.subspan(static_cast<size_t>(page.count));
        account.send(page);
    } while (!unsent.empty());
}

const auto kHandbook = Feature().handles(sendHandbook);

}  // namespace
}  // namespace server
