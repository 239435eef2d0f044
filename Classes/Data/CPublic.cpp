/*
 * Turns comma-separated text into 16-bit numbers, appended to what the caller's vector already
 * holds.
 */
#include "Data/CPublic.h"

#include "App/TextUtil.h"

namespace {

bool IsNumber(std::string_view piece) {
    if (piece.starts_with('+') || piece.starts_with('-')) piece.remove_prefix(1);
    return piece.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void CPublic::GetShortValue(std::vector<int16_t>& out, std::string_view text) {
    for (const std::string& piece : SplitStdString(text, ",")) {
        // "4,x,7,,9" appends 4 and 7; the 9 is not reached.
        if (piece.empty()) return;
        if (IsNumber(piece)) out.push_back(static_cast<int16_t>(ToInt(piece)));
    }
}
