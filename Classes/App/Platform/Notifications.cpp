// The regional edition's local notifications: at most three scheduled at a time, and three fired in a day.
#include <algorithm>

#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Engine/Clock.h"
#include "Model/Player.h"

namespace {

constexpr size_t kMaxScheduled = 3;
constexpr int kMaxFiredPerWindow = 3;
constexpr int64_t kWindowMs = int64_t{kSecondsPerDay} * 1000;

int64_t CurrentUser() {
    return GetMainPlayer()->GetUserId();
}

bool SortNotifi(const NotifiInfo& a, const NotifiInfo& b) {
    return a.fireTime < b.fireTime;
}

void InsertInOrder(std::vector<NotifiInfo>& list, NotifiInfo notification) {
    const auto place = std::ranges::upper_bound(list, notification, SortNotifi);
    list.insert(place, std::move(notification));
}

bool Remove(std::vector<NotifiInfo>& list, int id) {
    return std::erase_if(list, [id](const NotifiInfo& notification) { return notification.id == id; }) > 0;
}

}  // namespace

void PlatformImpl::CheckNotifications() {
    const auto hasFired = [now = NowSeconds()](const NotifiInfo& notification) { return notification.fireTime <= now; };
    for (auto& [user, scheduled] : m_scheduled) {
        m_firedCounts[CurrentUser()] += static_cast<int>(std::erase_if(scheduled, hasFired));
    }
    if (engine::Clock::milliseconds() - m_windowStartMs < kWindowMs) return;
    m_firedCounts.clear();
    m_windowStartMs = engine::Clock::milliseconds();
}

void PlatformImpl::CreateNotification(E_NotificationType kind, int index, std::string text, int delaySeconds) {
    if (!IsHalvexVersion()) return;
    CheckNotifications();
    if (m_firedCounts[CurrentUser()] >= kMaxFiredPerWindow) return;
    DeleteNotification(kind, index);
    InsertInOrder(m_pending[CurrentUser()],
                  {static_cast<int>(kind) + index, static_cast<int>(NowSeconds() + delaySeconds), std::move(text)});
    ReFlashNotifications();
}

void PlatformImpl::DeleteNotification(E_NotificationType kind, int index) {
    if (!IsHalvexVersion()) return;
    const int id = static_cast<int>(kind) + index;
    if (!Remove(m_pending[CurrentUser()], id) && Remove(m_scheduled[CurrentUser()], id)) DoDeleteNotification(id);
}

void PlatformImpl::ReFlashNotifications() {
    std::vector<NotifiInfo>& pending = m_pending[CurrentUser()];
    std::vector<NotifiInfo>& scheduled = m_scheduled[CurrentUser()];
    while (!pending.empty()) {
        const NotifiInfo& next = pending.front();
        if (scheduled.size() >= kMaxScheduled) {
            if (scheduled.back().fireTime <= next.fireTime) return;
            DoDeleteNotification(scheduled.back().id);
            scheduled.pop_back();
        }
        DoCreateNotification(next.id, next.text, static_cast<int>(next.fireTime - NowSeconds()));
        InsertInOrder(scheduled, next);
        pending.erase(pending.begin());
    }
}

void PlatformImpl::ClearNotification() {
    if (!IsHalvexVersion()) return;
    for (const auto& [user, scheduled] : m_scheduled) {
        for (const NotifiInfo& notification : scheduled) DoDeleteNotification(notification.id);
    }
    m_scheduled.clear();
    m_pending.clear();
}

const std::vector<NotifiInfo>& PlatformImpl::ScheduledNotifications() {
    return m_scheduled[CurrentUser()];
}
