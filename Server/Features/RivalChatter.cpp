// The rival lords talk in the world chat now and then, so that a player alone on the server does not write into
// silence. Each line goes out as a preset code of the content's chat lines, which every game shows in its player's own
// language; some name another rival lord.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Chat.h"

namespace server {
namespace {

// Rows of "SocialChat.xml" beyond the preset menu's kinds: lines on their own, and lines naming another lord.
constexpr int kPlainLines = 10;
constexpr int kLinesNamingARival = 11;

struct RivalChatter {
    Time spokeAt = 0;
    int lastText = 0;  // neither a line nor a lord twice in a row
    UserId lastSpeaker = 0;
    SAVED_AS("rivalChatter", spokeAt, lastText, lastSpeaker)
};

std::vector<int> linesOfKind(World& world, int kind) {
    std::vector<int> texts;
    if (const Row* row = world.table("SocialChat.xml").find("ID", kind))
        for (const std::vector<int>& group : row->numberGroups("Text"))
            texts.insert(texts.end(), group.begin(), group.end());
    return texts;
}

template <class T>
const T& anyOf(World& world, const std::vector<T>& choices) {
    return choices[static_cast<size_t>(world.random(0, static_cast<int>(choices.size()) - 1))];
}

bool anyoneHere(World& world) {
    return std::ranges::any_of(world.accounts(), &Account::isOnline);
}

// The code of a line other than the last one, said by `speaker`; empty when the content has none.
std::string lineOf(World& world, RivalChatter& chatter, const std::vector<RivalStanding>& rivals,
                   const RivalStanding& speaker) {
    std::vector<int> plain = linesOfKind(world, kPlainLines);
    std::vector<int> naming = rivals.size() > 1 ? linesOfKind(world, kLinesNamingARival) : std::vector<int>{};
    std::erase(plain, chatter.lastText);
    std::erase(naming, chatter.lastText);
    const size_t choices = plain.size() + naming.size();
    if (choices == 0) return {};
    const auto pick = static_cast<size_t>(world.random(0, static_cast<int>(choices) - 1));
    if (pick < plain.size()) {
        chatter.lastText = plain[pick];
        return "#" + std::to_string(chatter.lastText);
    }
    chatter.lastText = naming[pick - plain.size()];
    std::vector<RivalStanding> others = rivals;
    std::erase_if(others, [&](const RivalStanding& rival) { return rival.userId == speaker.userId; });
    return "#" + std::to_string(chatter.lastText) + "#" + anyOf(world, others).name;
}

void chatter(World& world) {
    const Time every = world.options().rivalChatSeconds;
    if (every <= 0 || !anyoneHere(world)) return;
    if (const Time spokeAt = std::as_const(world).state<RivalChatter>().spokeAt;
        spokeAt != 0 && world.now() - spokeAt < every)
        return;
    RivalChatter& chatter = world.state<RivalChatter>();
    const std::vector<RivalStanding> rivals = rivalStandings(world);
    std::vector<RivalStanding> speakers = rivals;
    if (speakers.size() > 1)
        std::erase_if(speakers, [&](const RivalStanding& rival) { return rival.userId == chatter.lastSpeaker; });
    if (speakers.empty()) return;
    const RivalStanding& speaker = anyOf(world, speakers);
    const std::string line = lineOf(world, chatter, rivals, speaker);
    if (line.empty()) return;
    // After a quiet spell the first one speaks at once, then each waits its turn: never a burst to catch up.
    chatter.spokeAt = world.now();
    chatter.lastSpeaker = speaker.userId;
    postWorldLine(world, speaker.userId, speaker.name, line);
}

const auto kRivalChatter = Feature().onWorldTime(chatter);

}  // namespace
}  // namespace server
