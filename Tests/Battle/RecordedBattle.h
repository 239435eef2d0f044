// A battle written down in Recorded/, on the game's own tables. Recorded/README.md describes the files.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "Support/Battleground.h"

class RecordedBattle {
public:
    // One thing that the player does, before the step after `step`.
    struct Operation {
        int step = 0;
        uint8_t kind = 0;
        int id = 0;
        point place;
    };

    struct Outcome {
        uint64_t hash = 0;  // of all units, after every turn
        std::vector<MSG_REQUEST_CLIENT_OPERATION> reports;
        std::set<int> buildings;
        std::set<int> soldiers;
        std::set<int> heroes;
        std::set<int> skills;  // that units had or the player cast
    };

    static std::vector<std::filesystem::path> Files();
    // What a server learns from a battle's reports.
    static std::vector<Operation> OperationsOf(const std::vector<MSG_REQUEST_CLIENT_OPERATION>& reports);

    explicit RecordedBattle(const std::filesystem::path& file);

    Outcome play() const { return play(m_operations); }
    Outcome play(const std::vector<Operation>& operations) const;
    uint64_t recordedHash() const { return m_hash; }
    void record(uint64_t hash);

private:
    void readOperations(std::istream& words, Battleground& ground);
    void setUp(const std::string& line, Battleground& ground) const;
    void perform(const Operation& operation, Battleground& ground) const;

    std::filesystem::path m_file;
    uint32_t m_seed = 0;
    int m_mode = 0;
    int m_steps = 0;
    uint64_t m_hash = 0;
    std::vector<std::string> m_setUp;
    std::map<int, ZT_Hero_Data> m_heroes;  // by unique id
    std::map<int, int> m_soldierLevels;
    std::vector<Operation> m_operations;
};
