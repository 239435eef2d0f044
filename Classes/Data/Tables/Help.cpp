// The help pages and the rules of chat.
#include "App/Random.h"
#include "Data/StaticTables.h"

namespace {

// The ID of the invitation texts in the social chat file; the two must agree.
constexpr int kGuildInvitations = 3;

}  // namespace

bool StaticDB::_loadHelpInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) m_tables->help.push_back({row["NameID"], row["TextID"]});
    return true;
}

const std::vector<T_HelpInfo>& StaticDB::GetHelp() const {
    return m_tables->help;
}

// Flattens the groups into one list in file order, with the group's ID copied into each row so the
// grouping can still be recovered.
bool StaticDB::_loadGuideHelpInfo(TiXmlDocument* document) {
    for (const TableRow& group : TableRow(document).rows())
        for (const TableRow& row : group.rows())
            m_tables->guideHelp.push_back(
                {row["Level"], group["ID"], row["State"], row["CommentID"], row["CommentID1"], row.text("ImageIcon")});
    return true;
}

const std::vector<T_GuideHelpInfo>& StaticDB::GetGuideHelp() const {
    return m_tables->guideHelp;
}

bool StaticDB::_loadSocialChatInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) {
        const T_SocialChatInfo chat{row["ID"], row.numbers("Text", ";")};
        m_tables->socialChats[chat.ID] = chat;
        // Gathers the texts of all kinds in one set, so that IsValidSocialChatTextId needs no walk
        // through the kinds.
        m_tables->socialChatTexts.insert(chat.Text.begin(), chat.Text.end());
    }
    return true;
}

const T_SocialChatInfo* StaticDB::GetSocialChatInfo(int kind) const {
    return Find(m_tables->socialChats, kind);
}

// False as well when the invitation kind hasn't been loaded.
bool StaticDB::IsConsortiaInviteTextId(TextId id) const {
    const T_SocialChatInfo* invitations = GetSocialChatInfo(kGuildInvitations);
    return invitations && std::ranges::count(invitations->Text, id) > 0;
}

bool StaticDB::IsValidSocialChatTextId(TextId id) const {
    return m_tables->socialChatTexts.contains(id);
}

// Picks a text other than the one to avoid, usually leaving no immediate repeat. From 5, 6 and 7
// avoiding 6 it draws 5 or 7; if 6 is the sole text, 6 is returned all the same. An unknown or
// empty kind gives 0.
TextId StaticDB::RandomGetSocialChatTextId(int kind, TextId avoid) const {
    const T_SocialChatInfo* chat = GetSocialChatInfo(kind);
    if (!chat || chat->Text.empty()) return 0;
    // A copy, because the erase must not touch the stored list.
    std::vector<TextId> others = chat->Text;
    std::erase(others, avoid);
    return others.empty() ? chat->Text.front() : others[RandomIndex(others.size())];
}

bool StaticDB::_loadWorldTalk(TiXmlDocument* document) {
    const TableRow root(document);
    // Replaces the whole record, old prices included, so it has to come before the loop that fills
    // them.
    m_tables->worldTalk = {root["Fight"], root["FreeNum"], root["Maxcash"], root.whole("CD"), root.whole("CostCD")};
    for (const TableRow& row : root.rows()) m_tables->worldTalk.prices[row.number("ID")] = row["Water"];
    return true;
}

int StaticDB::GetWorldTalkUnLockFight() const {
    return m_tables->worldTalk.unlockFight;
}

int StaticDB::GetWorldTalkFreeNum() const {
    return m_tables->worldTalk.freeNum;
}

int StaticDB::GetWorldTalkFreeCD() const {
    return m_tables->worldTalk.freeCD;
}

int StaticDB::GetWorldTalkCostCD() const {
    return m_tables->worldTalk.costCD;
}

// Prices are listed by message number, so the next message is looked up. With prices for 1 to 3,
// two sent gives the third price; three sent gives maxCash and sets beyondList.
int StaticDB::GetWorldTalkCost(int messagesSent, bool& beyondList) const {
    const int* price = Find(m_tables->worldTalk.prices, messagesSent + 1);
    beyondList = price == nullptr;
    return price ? *price : m_tables->worldTalk.maxCash;
}
