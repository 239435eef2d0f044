// What the two activity pages share: which events they list, an event's row in the list, and the chosen row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UIKit/Controls.h"

class D_Control;

// How a page draws its rows: the folder of the type and badge pictures ("type_N.png", "tag_N.png"), the labels of an
// event's first and last days, and the row's picture when not chosen and when chosen.
struct ActivityRowLook {
    const char* art;
    const char* startLabel;
    const char* endLabel;
    const char* picture;
    const char* chosenPicture;
};

// Listed when open-ended or when its window holds `now` (server seconds).
template <class Activity>
bool IsCurrentActivity(const Activity& activity, int64_t now) {
    if (activity.StartTime == 0 || activity.EndTime == 0) return true;
    return activity.StartTime <= now && activity.EndTime >= now;
}

// The events that `recordOf` holds under the keys 0 to 255 and that are listed at `now`, in key order.
template <class Activity, class RecordOf>
std::vector<const Activity*> CurrentActivities(RecordOf recordOf, int64_t now) {
    constexpr int kMostRecords = 256;
    std::vector<const Activity*> listed;
    for (int key = 0; key < kMostRecords; ++key)
        if (const Activity* activity = recordOf(key); activity && IsCurrentActivity(*activity, now))
            listed.push_back(activity);
    return listed;
}

// An event's row ("ItemCanvas"), not chosen: its name, its days, and its type and badge pictures where it has them.
void ShowActivityRow(const Controls& item, const std::string& name, const std::string& start, const std::string& end,
                     int typeIcon, int badgeIcon, const ActivityRowLook& look);
template <class Activity>
void ShowActivityRow(const Controls& item, const Activity& activity, const ActivityRowLook& look) {
    ShowActivityRow(item, activity.Name, activity.StartTimeText, activity.EndTimeText, activity.ImageIcon,
                    activity.SmallIcon, look);
}

// The row `item` chosen in place of `chosen`, which then names it.
void ChooseActivityRow(D_Control*& chosen, D_Control* item, const ActivityRowLook& look);
