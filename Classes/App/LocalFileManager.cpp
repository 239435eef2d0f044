/*
 * Keeps per-user texts in memory and stores them as XML files in the writable directory. Each file
 * is a "List" of "User" elements keyed by "UserId"; a TextsFile holds several texts and a chosen
 * index per user, the racing file a single text. Loading replaces what is in memory, the Update
 * methods change memory alone, and nothing reaches the disk until the matching save runs. The
 * texts are stored as given, without being interpreted here.
 */
#include "App/LocalFileManager.h"

#include "App/Storage.h"
#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/Xml.h"
#include "Engine/FileUtils.h"

namespace {

constexpr const char* kRacingFile = "RacingHero.tmp";

// Calls visit(userId, element) for each user in the file. An unusable file gives no calls, so a
// loader that has cleared its map is left with an empty one.
template <class Visitor>
void ForEachUser(const char* fileName, Visitor visit) {
    const XmlDocumentPtr file = Tinyxml_loader::LoadTiXmlCodument(GetWritablePath() + fileName, false);
    if (!Tinyxml_loader::IsUsable(file)) return;
    for (const TiXmlElement* user : XmlChildren(file->RootElement(), "User")) {
        visit(ToInt64(XmlAttribute(user, "UserId")), user);
    }
}

TiXmlElement UserElement(int64_t userId) {
    TiXmlElement user("User");
    user.SetAttribute("UserId", std::to_string(userId).c_str());
    return user;
}

// Writes the whole file anew, so the list must contain all users, not just the changed one. The
// result tells whether the file was saved.
bool SaveList(const char* fileName, const TiXmlElement& list) {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    document.InsertEndChild(list);
    TiXmlPrinter printer;
    document.Accept(&printer);
    return engine::saveFile(GetWritablePath() + fileName, printer.CStr());
}

// The pointer leads into the map itself: a later update of that user shows through it, and a
// reload makes it invalid. Null means that the user has no entry.
template <class Value>
const Value* FindUser(const std::map<int64_t, Value>& users, int64_t userId) {
    const auto found = users.find(userId);
    return found == users.end() ? nullptr : &found->second;
}

}  // namespace

LocalFileManager* LocalFileManager::Instance() {
    // Never deleted, so it can still be used while other static objects are being destroyed at
    // exit.
    static auto* instance = new LocalFileManager;
    return instance;
}

void LocalFileManager::TextsFile::Load() {
    m_users.clear();
    ForEachUser(m_name, [this](int64_t userId, const TiXmlElement* user) {
        UserXmlStrData& entry = m_users[userId];
        // A missing attribute leaves the entry's initial index as it is.
        user->QueryIntAttribute("HomeLayoutIndex", &entry.chosenIndex);
        // The default index belongs to the file, not the user: it is read from each user in turn,
        // and the last one that has it wins. Save writes it to every user.
        if (m_keepsDefaultIndex) user->QueryIntAttribute("DefaultIndex", &m_defaultIndex);
        for (const TiXmlElement* text : XmlChildren(user, "Building")) {
            entry.texts.push_back(XmlAttribute(text, "BuildingPos"));
        }
    });
}

bool LocalFileManager::TextsFile::Save() const {
    TiXmlElement list("List");
    for (const auto& [userId, entry] : m_users) {
        TiXmlElement user = UserElement(userId);
        user.SetAttribute("HomeLayoutIndex", entry.chosenIndex);
        if (m_defaultIndex >= 0) user.SetAttribute("DefaultIndex", m_defaultIndex);
        for (const std::string& text : entry.texts) {
            TiXmlElement building("Building");
            building.SetAttribute("BuildingPos", text.c_str());
            user.InsertEndChild(building);
        }
        // TinyXML inserts a copy, so the user must be complete, with its attributes and children,
        // before this line.
        list.InsertEndChild(user);
    }
    return SaveList(m_name, list);
}

const UserXmlStrData* LocalFileManager::TextsFile::Find(int64_t userId) const {
    return FindUser(m_users, userId);
}

// Replaces the user's entry as a whole: texts that are not passed in again are gone.
void LocalFileManager::TextsFile::Update(int64_t userId, Texts texts, int chosenIndex) {
    m_users[userId] = {chosenIndex, std::move(texts)};
}

void LocalFileManager::LoadRacingFile() {
    m_racing.clear();
    ForEachUser(kRacingFile, [this](int64_t userId, const TiXmlElement* user) {
        // If a user occurs twice, the first text is kept.
        m_racing.try_emplace(userId, XmlAttribute(user, "Heros"));
    });
}

bool LocalFileManager::SaveRacingFile() const {
    TiXmlElement list("List");
    for (const auto& [userId, heroes] : m_racing) {
        TiXmlElement user = UserElement(userId);
        user.SetAttribute("Heros", heroes.c_str());
        list.InsertEndChild(user);
    }
    return SaveList(kRacingFile, list);
}

const std::string* LocalFileManager::GetRacingStr(int64_t userId) const {
    return FindUser(m_racing, userId);
}

void LocalFileManager::UpdateUserBuildingPosStr(int64_t userId, Texts texts, int chosenIndex) {
    m_homeLayouts.Update(userId, std::move(texts), chosenIndex);
}

void LocalFileManager::UpdateTeamDefendStr(int64_t userId, Texts texts, int chosenIndex) {
    m_teamDefend.Update(userId, std::move(texts), chosenIndex);
}

void LocalFileManager::UpdateBest3Str(int64_t userId, Texts texts) {
    m_best3.Update(userId, std::move(texts));
}

void LocalFileManager::UpdateSandTableTeamStr(int64_t userId, Texts texts) {
    m_sandTableTeams.Update(userId, std::move(texts));
}

void LocalFileManager::UpdateTeamDungeonTeamStr(int64_t userId, Texts texts) {
    m_teamDungeon.Update(userId, std::move(texts));
}

void LocalFileManager::UpdateRacingStr(int64_t userId, std::string text) {
    m_racing[userId] = std::move(text);
}
