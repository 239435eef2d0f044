/*
 * Keeps one Set of decoded data for each type between the screens and the local files. The first
 * load decodes the user's stored texts, an edit changes the Set in memory and marks it, and
 * FlushData encodes a marked Set and saves its file. RacingHero uses its Set for the flags alone,
 * since its data lies in m_racing. The user id is taken from the main player at each load and
 * save, so ClearData has to run between two users, or the first one's data could be saved under
 * the second one's id.
 */
#include "App/UserLocalData.h"

#include "App/LocalFileManager.h"
#include "Model/Player.h"

namespace {

using Type = E_UserLocalDataType;

constexpr size_t kTeams = 3;

bool HoldsLayouts(Type type) {
    return type == Type::HomeLayout || type == Type::TeamDefendLayout;
}

// RacingHero ends in the null below because its entry is a single string, which _loadRacing reads.
const UserXmlStrData* ReadEntry(Type type, int64_t userId) {
    LocalFileManager* files = LocalFileManager::Instance();
    switch (type) {
        case Type::HomeLayout: return files->GetUserXmlStrData(userId);  // its file is read at start-up
        case Type::TeamDefendLayout: files->LoadTeamDefendFile(); return files->GetTeamDefend(userId);
        case Type::Best3Lineup: files->LoadBest3File(); return files->GetBest3Data(userId);
        case Type::SandTableTeam: files->LoadSandTableTeamFile(); return files->GetSandTableTeamData(userId);
        case Type::TeamDungeonTeam: files->LoadTeamDungeonTeamFile(); return files->GetTeamDungeonTeamData(userId);
        case Type::RacingHero: break;
    }
    return nullptr;
}

// The pointer leads into the vector itself, so it holds only until the set is next edited, loaded
// or cleared.
template <class Value>
const Value* ElementOrNull(const std::vector<Value>& values, int index) {
    return index >= 0 && index < std::ssize(values) ? &values[index] : nullptr;
}

}  // namespace

UserLocalData* UserLocalData::Instance() {
    static auto* instance = new UserLocalData;
    return instance;
}

UserLocalData::UserLocalData() {
    ClearData();
}

// Line-up sets get their fixed size here: _loadTexts fills no more slots than this, and
// UpdateLocalLineup refuses any other count. Changes not yet flushed are lost, and with `loaded`
// false again the next load goes back to the files.
void UserLocalData::ClearData() {
    m_sets = {};
    _set(Type::Best3Lineup).lineups.resize(kTeams);
    _set(Type::SandTableTeam).lineups.resize(kTeams);
    _set(Type::TeamDungeonTeam).lineups.resize(1);
    m_racing = {};
}

// `loaded` is set even when nothing was found, so a user without an entry is looked up once and
// not at every call.
bool UserLocalData::LoadUserLocalData(Type type) {
    Set& set = _set(type);
    if (!set.loaded) {
        const int64_t userId = GetMainPlayer()->GetUserId();
        set.found = type == Type::RacingHero ? _loadRacing(userId) : _loadTexts(type, userId);
        set.loaded = true;
    }
    return set.found;
}

bool UserLocalData::_loadRacing(int64_t userId) {
    LocalFileManager::Instance()->LoadRacingFile();
    const std::string* text = LocalFileManager::Instance()->GetRacingStr(userId);
    if (text) m_racing = DecodeRacing(*text);
    return text != nullptr;
}

bool UserLocalData::_loadTexts(Type type, int64_t userId) {
    const UserXmlStrData* entry = ReadEntry(type, userId);
    if (!entry) return false;

    Set& set = _set(type);
    if (HoldsLayouts(type)) {
        // An empty text stays as an empty layout, so that the later ones keep their slots.
        for (const std::string& text : entry->texts) {
            if (set.layouts.size() < kMaxLayouts) set.layouts.push_back(DecodeLayout(text));
        }
        // The limit is kMaxLayouts and not the number of layouts read: a stored 5 becomes 0, but a
        // 2 stays even with one layout, and GetLayout then gives null for it.
        set.chosenIndex = entry->chosenIndex >= 0 && entry->chosenIndex < kMaxLayouts ? entry->chosenIndex : 0;
    }
    // Layout sets have no line-ups, so this loop does nothing for them. With three slots and two
    // texts, the third slot keeps its default line-up.
    for (size_t team = 0; team < std::min(set.lineups.size(), entry->texts.size()); ++team) {
        set.lineups[team] = DecodeLineup(entry->texts[team]);
    }
    return true;
}

// Loads before the first change: saving rewrites the whole file, the other users' entries included.
UserLocalData::Set& UserLocalData::_edit(Type type) {
    // Does nothing once the set is loaded, so stored data can't replace an earlier edit.
    LoadUserLocalData(type);
    Set& set = _set(type);
    set.changed = true;
    return set;
}

void UserLocalData::FlushData(Type type) {
    Set& set = _set(type);
    if (!set.changed) return;
    // A failed save leaves the set marked, and the next FlushData tries again. `found` becomes
    // true either way, since memory now holds data for this user.
    set.changed = !_save(type, GetMainPlayer()->GetUserId());
    set.found = true;
}

bool UserLocalData::_save(Type type, int64_t userId) const {
    const Set& set = _set(type);
    LocalFileManager::Texts texts;
    // A text's position is its slot when it is read back, so the order must be kept. At least one
    // of these two loops has nothing to do, as a set holds one kind or the other.
    for (const BuildingLayout& layout : set.layouts) texts.push_back(EncodeLayout(layout));
    for (const LocalData_Lineup& lineup : set.lineups) texts.push_back(EncodeLineup(lineup));

    LocalFileManager* files = LocalFileManager::Instance();
    switch (type) {
        case Type::HomeLayout:
            files->UpdateUserBuildingPosStr(userId, texts, set.chosenIndex);
            return files->SaveBuildingLayoutFile();
        case Type::TeamDefendLayout:
            files->UpdateTeamDefendStr(userId, texts, set.chosenIndex);
            return files->SaveTeamDefendFile();
        case Type::Best3Lineup: files->UpdateBest3Str(userId, texts); return files->SaveBest3File();
        case Type::RacingHero: files->UpdateRacingStr(userId, EncodeRacing(m_racing)); return files->SaveRacingFile();
        case Type::SandTableTeam: files->UpdateSandTableTeamStr(userId, texts); return files->SaveSandTableTeamFile();
        case Type::TeamDungeonTeam:
            files->UpdateTeamDungeonTeamStr(userId, texts);
            return files->SaveTeamDungeonTeamFile();
    }
    return false;
}

// Only TeamDefendLayout is loaded on demand here; HomeLayout stays empty until LoadUserLocalData
// or an edit has read it.
const std::vector<BuildingLayout>& UserLocalData::_layouts(Type type) {
    if (type == Type::TeamDefendLayout) LoadUserLocalData(type);
    return _set(type).layouts;
}

int UserLocalData::GetLayoutNum(Type type) {
    return static_cast<int>(_layouts(type).size());
}

const BuildingLayout* UserLocalData::GetLayout(Type type, int index) {
    return ElementOrNull(_layouts(type), index);
}

bool UserLocalData::UpdateLayout(Type type, int index, BuildingLayout layout) {
    // Checked before _edit, so that a refused call neither loads the set nor marks it as changed.
    if (!HoldsLayouts(type) || index < 0 || index >= kMaxLayouts) return false;

    Set& set = _edit(type);
    if (index < std::ssize(set.layouts)) {
        set.layouts[index] = std::move(layout);
    } else if (type == Type::HomeLayout) {
        // Fills every new slot with the same layout: with one stored and index 2, slots 1 and 2
        // both get it.
        set.layouts.resize(index + 1, layout);
    } else {
        // Adds a single slot whatever the index: with one stored and index 2, the layout lands in
        // slot 1.
        set.layouts.push_back(std::move(layout));
    }
    if (type == Type::HomeLayout) set.chosenIndex = index;
    return true;
}

int UserLocalData::GetHomeLayoutIndex() const {
    return _set(Type::HomeLayout).chosenIndex;
}

void UserLocalData::SetHomeLayoutIndex(int index) {
    _edit(Type::HomeLayout).chosenIndex = index;
}

int UserLocalData::GetTeamDefendIndex() {
    LoadUserLocalData(Type::TeamDefendLayout);
    return _set(Type::TeamDefendLayout).chosenIndex;
}

void UserLocalData::SetTeamDefendIndex(int index) {
    _edit(Type::TeamDefendLayout).chosenIndex = index;
}

int UserLocalData::GetLineupNum(Type type) const {
    return static_cast<int>(_set(type).lineups.size());
}

const LocalData_Lineup* UserLocalData::GetLocalLineup(Type type, int index) const {
    return ElementOrNull(_set(type).lineups, index);
}

bool UserLocalData::UpdateLocalLineup(Type type, std::vector<LocalData_Lineup> lineups) {
    // The empty list needs its own test, because a type without line-ups has size 0 too and would
    // match it.
    if (lineups.empty() || lineups.size() != _set(type).lineups.size()) return false;
    _edit(type).lineups = std::move(lineups);
    return true;
}

void UserLocalData::UpdateRacing(LocalData_Racing racing) {
    // Called for its flags. Loading first matters here, since a later first load would decode the
    // stored text over the new value.
    _edit(Type::RacingHero);
    m_racing = std::move(racing);
}
