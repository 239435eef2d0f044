/*
 * Replays a battle that is written down as text and sums up its course in a hash. The constructor
 * sorts the lines into the battle's data, heroes, timed operations and set-up lines, and play()
 * carries these out on a fresh ground, step by step. Its outcome holds the hash, the ids that took
 * part and the reports sent. OperationsOf() turns such reports back into operations that play()
 * accepts, which closes the circle, and record() writes a new hash into the file. Operations must
 * stand in the order of their steps.
 */
#include "RecordedBattle.h"

#include <regex>
#include <sstream>

#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Net/Messages/Dungeon.h"
#include "Support/Paths.h"

namespace {

// The next numbers of a line; those that it lacks are 0.
template <size_t Count>
std::array<int, Count> Numbers(std::istream& words) {
    // The braces are needed: once the line has run out, reading leaves a number as it was.
    std::array<int, Count> numbers{};
    for (int& number : numbers) words >> number;
    return numbers;
}

std::string Word(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

ZT_Hero_Data ReadHero(std::istream& words) {
    const auto [uniqueId, staticId, level, skillLevel, talent, rune, jewel, hallow] = Numbers<8>(words);
    const T_TalentInfo* talentRow = StaticDB::Instance()->GetTalentInfo(talent);
    // A talent without a row gives skill 0. The one rune number goes into every rune slot, while
    // the jewel fills only the first.
    ZT_Hero_Data hero{.staticId = uint16_t(staticId),
                      .talentSkillId = talentRow ? talentRow->SkillID : uint16_t{0},
                      .uniqueId = uint16_t(uniqueId),
                      .hallowId = uint8_t(hallow),
                      .talentId = uint8_t(talent),
                      .level = uint8_t(level),
                      .skillLevel = uint8_t(skillLevel),
                      .runeLevel = rune != 0};
    hero.runes.fill(uint16_t(rune));
    hero.jewels.front() = jewel;
    return hero;
}

// Adds the ids of everything now on the field. It has to run during the battle, since units that
// fall are missing from the lists at its end.
void NoteCast(RecordedBattle::Outcome& outcome, Battleground& ground) {
    const Region& region = ground.battle.GetRegion();
    for (const CBaseBuilding* building : region.GetBuildingList()) outcome.buildings.insert(building->staticId);
    for (const CBaseSoldier* soldier : region.GetSoldiersList()) outcome.soldiers.insert(soldier->staticId);
    for (const CBaseSoldier* hero : region.GetHeroList()) {
        outcome.heroes.insert(hero->staticId);
        outcome.skills.insert(hero->GetSkillID());
        // The two calls must give the same container, or the range would run between two different
        // ones.
        outcome.skills.insert(hero->GetSecondarySkillID().begin(), hero->GetSecondarySkillID().end());
    }
}

}  // namespace

std::vector<std::filesystem::path> RecordedBattle::Files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "Tests/Battle/Recorded"))
        if (entry.path().extension() == ".battle") files.push_back(entry.path());
    // The directory is listed in no fixed order; sorting gives the same one everywhere.
    std::ranges::sort(files);
    return files;
}

RecordedBattle::RecordedBattle(const std::filesystem::path& file) : m_file(file) {
    // This ground is needed only to turn the cells of spells into positions while reading.
    Battleground ground;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        const std::string verb = Word(words);
        if (verb == "battle") {
            words >> m_mode >> m_seed >> m_steps;
        } else if (verb == "hash") {
            words >> std::hex >> m_hash;
        } else if (verb == "hero") {
            const ZT_Hero_Data hero = ReadHero(words);
            m_heroes[hero.uniqueId] = hero;
        } else if (verb == "at") {
            readOperations(words, ground);
        } else if (!verb.empty() && verb != "#") {
            // Set-up lines stay text because they act on the ground that play() makes. An unknown
            // word is therefore noticed only there. A comment needs a space after its #, as the
            // sign is compared as a whole word.
            m_setUp.push_back(line);
        }
    }
}

void RecordedBattle::readOperations(std::istream& words, Battleground& ground) {
    const auto [step] = Numbers<1>(words);
    const std::string what = Word(words);
    const auto [id, x, y, level, count] = Numbers<5>(words);
    if (what == "soldiers") {
        // Operations carry no level, so it is kept by soldier id, and the last line for an id sets
        // the level of all its drops.
        m_soldierLevels[id] = level;
        // One line stands for count equal operations; without a count it adds none.
        m_operations.insert(m_operations.end(), count, {step, OperationEntry::kSoldierDropped, id, {x, y}});
    } else if (what == "hero") {
        m_operations.push_back({step, OperationEntry::kHeroDropped, id, {x, y}});
    } else if (what == "spell") {
        // Here the file names the spell by id and level, while the operation takes the skill id of
        // that level's row. Spells go to scene positions, drops to cells.
        m_operations.push_back({step, OperationEntry::kSpellCast,
                                StaticDB::Instance()->GetMagicLvlInfo(id, level)->SkillID, ground.centreOf({x, y})});
    } else {
        m_operations.push_back({step, OperationEntry::kSpellMoved, id, ground.centreOf({x, y})});
    }
}

void RecordedBattle::setUp(const std::string& line, Battleground& ground) const {
    constexpr int kWall = 9;
    std::istringstream words(line);
    const std::string verb = Word(words);
    const auto [a, b, c, d, e] = Numbers<5>(words);
    SceneBattleProcessor& battle = ground.battle;
    const std::vector<CBaseBuilding*>& buildings = battle.GetRegion().GetBuildingList();
    // Garrison, guard, spirit and bound lines belong to the building put up last, so they must
    // follow its line. 0 stands for none.
    const uint16_t latest = buildings.empty() ? 0 : buildings.back()->unitId;
    const auto hero = [&](int id) {
        // The copy keeps the building out of the stored hero. An id without a hero line throws.
        ZT_Hero_Data data = m_heroes.at(id);
        data.siteBuilding = latest;
        return data;
    };
    if (verb == "building") {
        ground.build(a, {b, c}, d, e);
    } else if (verb == "walls") {
        ground.wallIn(kWall, {a, b}, {c, d}, e);
    } else if (verb == "garrison") {
        for (int count = 0; count < c; ++count) battle.PushSoldier(latest, a, b, nullptr);
    } else if (verb == "guard") {
        battle.PushDefenderHero(hero(a), nullptr);
    } else if (verb == "spirit") {
        battle.PushHeroBindBuild(hero(a), nullptr);
    } else if (verb == "bound") {
        battle.GetRegion().AddBuildingBindHeroLevel(Stamped(
            MSG_RESP_ECTYPE_BUILDING_PLUS{.count = 1, .entries = {{latest, {uint8_t(a), uint8_t(b), uint8_t(c)}}}}));
    } else if (verb == "defender") {
        // A defender has no building: it gets the plain hero data and is then put on its cell.
        const point place = ground.centreOf({b, c});
        battle.PushDefenderHero(m_heroes.at(a), nullptr)->setPosition(place.x, place.y);
    } else {
        throw std::runtime_error("cannot read: " + line);
    }
}

void RecordedBattle::perform(const Operation& operation, Battleground& ground) const {
    switch (operation.kind) {
        case OperationEntry::kSoldierDropped:
            // Reports do not hold levels either, so operations read from them can be performed
            // only with the file of the same battle.
            ground.drop(operation.id, operation.place, m_soldierLevels.at(operation.id));
            break;
        case OperationEntry::kHeroDropped: ground.drop(m_heroes.at(operation.id), operation.place); break;
        case OperationEntry::kSpellCast: ground.frontEnd.CastMagic(operation.id, operation.place, nullptr); break;
        default: ground.frontEnd.MoveMagic(operation.id, operation.place);
    }
}

RecordedBattle::Outcome RecordedBattle::play(const std::vector<Operation>& operations) const {
    Outcome outcome;
    // Every call starts from a new ground with the same seed, which makes the hashes of two runs
    // comparable.
    Battleground ground(m_seed, true);
    for (const std::string& line : m_setUp) setUp(line, ground);
    ground.frontEnd.SetDefenderBattlePower(0, 2000);
    ground.start(static_cast<E_Game_State>(m_mode));
    auto next = operations.begin();
    for (int step = 0; step < m_steps && !ground.hasEnded(); ++step) {
        // Operations take effect before their step is run. One whose step has already passed would
        // hold up all behind it and end in the exception below.
        for (; next != operations.end() && next->step == step; ++next) {
            perform(*next, ground);
            NoteCast(outcome, ground);
            // The units on the field do not show which spells were cast, so the skill is taken
            // from the operation.
            if (next->kind == OperationEntry::kSpellCast) outcome.skills.insert(next->id);
        }
        ground.run(1);
        // Each fingerprint builds on the one before, so a difference at any turn stays in the
        // final hash.
        if (step % kStepsPerTurn == 0) outcome.hash = ground.fingerprint(outcome.hash);
    }
    if (next != operations.end()) throw std::runtime_error("the battle ended before its last operation");
    // The last stretch may be shorter than a full report and has to be flushed before the reports
    // are copied.
    ground.frontEnd.SendRequestOperation(true);
    outcome.reports = ground.reports;
    return outcome;
}

std::vector<RecordedBattle::Operation> RecordedBattle::OperationsOf(
    const std::vector<MSG_REQUEST_CLIENT_OPERATION>& reports) {
    std::vector<Operation> operations;
    int firstStep = 0;
    for (const MSG_REQUEST_CLIENT_OPERATION& report : reports) {
        // Entries after the last busy frame belong to the frame that was still open.
        int frame = 0;
        // With busy marks 1 and 2 and the entries 0x13, 0x04 and 0x15, the first goes to frame 0.
        // Its mark moves the search on to the next busy frame, 9, which takes the other two, as
        // 0x04 has no mark.
        for (const OperationEntry& entry : Received(report, report.entries, report.count)) {
            while (frame < report.frames && !(report.busyFrames[frame / 8] >> frame % 8 & 1)) ++frame;
            operations.push_back({firstStep + frame,
                                  uint8_t(entry.kindAndMarks & OperationEntry::kKindMask),
                                  entry.id,
                                  {entry.x, entry.y}});
            if (entry.kindAndMarks & OperationEntry::kLastOfFrame) ++frame;
        }
        // A frame that is still open is not counted, so its entries here and frame 0 of the next
        // report fall on the same step.
        firstStep += report.frames;
    }
    return operations;
}

void RecordedBattle::record(uint64_t hash) {
    std::ostringstream line;
    line << "\nhash " << std::hex << (m_hash = hash);
    // The pattern begins with a line break, so the hash cannot be the first line. If none is
    // found, the text stays as it was.
    WriteFile(m_file, std::regex_replace(ReadFile(m_file), std::regex("\nhash \\w+"), line.str()));
}
