// The six files in which layouts and line-ups are kept, as texts, for every user of this device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct UserXmlStrData {
    int chosenIndex = 0;
    std::vector<std::string> texts;
};

class LocalFileManager {
public:
    using Texts = std::vector<std::string>;

    static LocalFileManager* Instance();

    // A missing or damaged file holds no users.
    void LoadHomeLayoutFile() { m_homeLayouts.Load(); }
    void LoadTeamDefendFile() { m_teamDefend.Load(); }
    void LoadBest3File() { m_best3.Load(); }
    void LoadSandTableTeamFile() { m_sandTableTeams.Load(); }
    void LoadTeamDungeonTeamFile() { m_teamDungeon.Load(); }
    void LoadRacingFile();

    // A failed save leaves the previous file in place.
    bool SaveBuildingLayoutFile() const { return m_homeLayouts.Save(); }
    bool SaveTeamDefendFile() const { return m_teamDefend.Save(); }
    bool SaveBest3File() const { return m_best3.Save(); }
    bool SaveSandTableTeamFile() const { return m_sandTableTeams.Save(); }
    bool SaveTeamDungeonTeamFile() const { return m_teamDungeon.Save(); }
    bool SaveRacingFile() const;

    // Null when the user has no entry.
    const UserXmlStrData* GetUserXmlStrData(int64_t userId) const { return m_homeLayouts.Find(userId); }
    const UserXmlStrData* GetTeamDefend(int64_t userId) const { return m_teamDefend.Find(userId); }
    const UserXmlStrData* GetBest3Data(int64_t userId) const { return m_best3.Find(userId); }
    const UserXmlStrData* GetSandTableTeamData(int64_t userId) const { return m_sandTableTeams.Find(userId); }
    const UserXmlStrData* GetTeamDungeonTeamData(int64_t userId) const { return m_teamDungeon.Find(userId); }
    const std::string* GetRacingStr(int64_t userId) const;

    void UpdateUserBuildingPosStr(int64_t userId, Texts texts, int chosenIndex);
    void UpdateTeamDefendStr(int64_t userId, Texts texts, int chosenIndex);
    void UpdateBest3Str(int64_t userId, Texts texts);
    void UpdateSandTableTeamStr(int64_t userId, Texts texts);
    void UpdateTeamDungeonTeamStr(int64_t userId, Texts texts);
    void UpdateRacingStr(int64_t userId, std::string text);

private:
    // A file with a list of texts for each user.
    class TextsFile {
    public:
        explicit TextsFile(const char* name, bool keepsDefaultIndex = false)
            : m_name(name), m_keepsDefaultIndex(keepsDefaultIndex) {}

        void Load();
        bool Save() const;
        const UserXmlStrData* Find(int64_t userId) const;
        void Update(int64_t userId, Texts texts, int chosenIndex = 0);

    private:
        static constexpr int kNoDefaultIndex = -1;

        const char* m_name;
        bool m_keepsDefaultIndex;
        int m_defaultIndex = kNoDefaultIndex;
        std::map<int64_t, UserXmlStrData> m_users;
    };

    TextsFile m_homeLayouts{"homelayout.tmp"};
    TextsFile m_teamDefend{"TeamDefend.tmp", true};
    TextsFile m_best3{"best3.tmp"};
    TextsFile m_sandTableTeams{"HeroTeam.tmp"};
    TextsFile m_teamDungeon{"TeamDungeon.tmp"};
    std::map<int64_t, std::string> m_racing;
};
