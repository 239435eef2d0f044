// Older servers send two guild lists with narrower entries; these are widened before anyone reads them.
#pragma once

#include "Net/Messages/Wire.h"

struct ListForms {
    static constexpr size_t kLeadSize = 32;
    static constexpr size_t kEntryCount = 10;

    size_t olderEntrySize;
    size_t entrySize;
};

constexpr ListForms kMemberListForms{56, 64};
constexpr ListForms kGuildListForms{88, 92};

// The list as it is, or, when its length shows the older form, with zeros appended to every entry.
MessageBuffer InCurrentForm(const MessageBuffer& list, const ListForms& forms);
