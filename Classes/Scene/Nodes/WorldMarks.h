// The tags of what the city draws in the world over its buildings: the bars of a job or a recovery, a mine's bubble,
// a guild's banner, the figures that float up from a collection and the speech-bubble tips. Each keeps off the city's
// display, wherever the map brings it; the tips, which keep a readable size however far the map zooms out, also
// keep off one another and off the rest.
#pragma once

namespace WorldMark {

constexpr int kHealth = 200;       // a hero's recovery on his post
constexpr int kJob = 10001;        // a building going up, with its time
constexpr int kCollect = 10002;    // a mine's bubble of what it has to collect
constexpr int kTip = 10004;        // the words that call an idle building to work
constexpr int kBanner = 10005;     // the guild's banner over its house
constexpr int kHeroTip = 10006;    // a hero to promote
constexpr int kSandTableTip = 10007;
constexpr int kGuildTip = 10008;   // a guild fight to join
constexpr int kBoardGate = 10010;  // what opens the bounty board
constexpr int kGain = 10011;       // a collection's figure, floating up

}  // namespace WorldMark
