/*
 * Keeps listeners by command id and calls them synchronously inside Notify. Listeners take no
 * parameters: they fetch their arguments through CurrentArg, which reads m_current, so that member
 * must match the notification being delivered.
 */
#include "App/CmdMgr.h"

#include "App/Format.h"

namespace NC {

CmdMgr* CmdMgr::GetInstance() {
    static auto* instance = new CmdMgr;
    return instance;
}

void CmdMgr::AddListener(Cmd id, Listener listener, const void* owner) {
    m_listeners[id].push_back({std::move(listener), owner});
}

void CmdMgr::RemoveListeners(Cmd id) {
    m_listeners.erase(id);
}

// Removal counts from the next Notify, because one already running works through its own copy of
// the list.
void CmdMgr::RemoveListenersOf(const void* owner) {
    if (!owner) return;
    for (auto& [id, entries] : m_listeners) std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
}

size_t CmdMgr::CountListeners(Cmd id) const {
    const auto found = m_listeners.find(id);
    return found == m_listeners.end() ? 0 : found->second.size();
}

void CmdMgr::RemoveAllListeners() {
    m_listeners.clear();
}

void CmdMgr::Notify(CmdInfo notification) {
    m_current = std::move(notification);
    Notify__();
}

void CmdMgr::Notify__() {
    const auto found = m_listeners.find(m_current.id);
    if (found == m_listeners.end()) return;

    // A listener may register, remove or notify; those after it must still get this notification.
    const std::vector<Entry> listeners = found->second;
    const CmdInfo notification = m_current;
    for (const Entry& listener : listeners) {
        // A listener that notifies in turn replaces m_current, so it is restored before each call.
        m_current = notification;
        listener.call();
    }
}

const any* CmdMgr::CurrentArg(size_t number) const {
    // Numbers start at 1: with two arguments, 2 reads args[1], while 0 and 3 are logged and give
    // null.
    if (number >= 1 && number <= m_current.args.size()) return &m_current.args[number - 1];

    // "The listener takes more parameters than the notification passed", the command id and the place.
    Log("--- 消息绑定函数的参数过多或者Notify中传入参数数目不够 ---");
    Log("消息编号：%u", static_cast<unsigned>(m_current.id));
    Log("位置：%s:%u", m_current.origin.file_name(), m_current.origin.line());
    return nullptr;
}

void CmdMgr::ReportBadCast() const {
    Log("bad any cast in command %u", static_cast<unsigned>(m_current.id));
}

}  // namespace NC
