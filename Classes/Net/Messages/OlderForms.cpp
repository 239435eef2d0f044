/*
 * Tells the form of a list by its length alone: exactly the older length means that each entry is
 * copied and padded with zeros, and any other length sends the list back unchanged.
 */
#include "Net/Messages/OlderForms.h"

#include <vector>

MessageBuffer InCurrentForm(const MessageBuffer& list, const ListForms& forms) {
    // A member list in the older form is 32 + 10 * 56 = 592 bytes and leaves here with 32 + 10 *
    // 64 = 672, a length that no longer matches, so a second pass changes nothing.
    if (list.length() != ListForms::kLeadSize + ListForms::kEntryCount * forms.olderEntrySize) return list;

    const uint8_t* next = list.bytes().data() + ListForms::kLeadSize;
    std::vector<uint8_t> widened(list.bytes().data(), next);
    for (size_t entry = 0; entry < ListForms::kEntryCount; ++entry, next += forms.olderEntrySize) {
        widened.insert(widened.end(), next, next + forms.olderEntrySize);
        widened.resize(widened.size() + forms.entrySize - forms.olderEntrySize);
    }
    return MessageBuffer(widened);
}
