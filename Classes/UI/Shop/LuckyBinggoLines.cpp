// The line rewards around the bingo card: which stamps each of the twenty border positions waits for.
#include <array>
#include <utility>

#include "UI/Shop/LuckyBinggoFrame.h"

namespace {

constexpr int kPositions = 20;
constexpr int kLocked = 0, kClaimable = 1, kClaimed = 2;

// The border cell of a position on the 6 x 6 grid, clockwise from the top-left corner.
std::pair<int, int> CellOf(int position) {
    if (position <= 5) return {0, position};
    if (position <= 9) return {position - 5, 5};
    if (position <= 15) return {5, 15 - position};
    return {20 - position, 0};
}

bool AllStamped(const int stamps[][4], const std::array<std::pair<int, int>, 4>& cells) {
    for (const auto& [row, column] : cells)
        if (stamps[row][column] == 0) return false;
    return true;
}

}  // namespace

int LuckyBinggoFrame::GetGiftSlostStatus(int position, const int stamps[][4], const int* claimedItems) {
    if (position < 0 || position >= kPositions) return kLocked;
    if (claimedItems[position] > 0) return kClaimed;
    const auto [row, column] = CellOf(position);
    std::array<std::pair<int, int>, 4> line;
    const bool corner = (row == 0 || row == 5) && (column == 0 || column == 5);
    for (int step = 0; step < 4; ++step) {
        if (corner && row == column)
            line[step] = {step, step};
        else if (corner)
            line[step] = {step, 3 - step};
        else if (row == 0 || row == 5)
            line[step] = {step, column - 1};
        else
            line[step] = {row - 1, step};
    }
    return AllStamped(stamps, line) ? kClaimable : kLocked;
}
