/*
 * Puts single figures on a real map and steps the engine frame by frame, so that tests can look at
 * what the player of actions draws. A test calls open first, which loads the tables, builds the
 * scene and hooks the player to the map's frame event; only then can figures be placed, struck and
 * run. Time passes only in runUntil, which run uses too. Names that the engine fails to find are
 * gathered from construction on, and the destructor expects none.
 */
#include "Showground.h"

#include "App/Format.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Data/StaticDB.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Runtime.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Scene/Maps/MapManager.h"
#include "Support/Paths.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ProgressEx.h"

using namespace engine;

namespace {

constexpr int kHomeMap = 7;
// Every figure starts with this health, so a test can work out what a bar should show after a
// blow.
constexpr int kHp = 1000;
// The path of tags from a figure to its health bar; shownHp finds nothing if the bars are built
// with others.
constexpr int kBarHolderTag = 200, kHpBarTag = 10;

class BareScene : public IScene {
public:
    BareScene() { m_map = MapManager::GetInstance()->GetMap(kHomeMap, MapKind::Plain, true); }
    void ResetAll() override {}
};

// Four bytes, lowest first: 300 becomes 2c 01 00 00. The braces make a string of exactly four
// characters, zeros included.
std::string Word(size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// Writes a pack of the shipped xml files with the given ones in their place. The given files are
// in the map first, and emplace leaves an existing name alone, so they win.
void UsePackWith(std::map<std::string, std::string> files) {
    const std::filesystem::path shipped = BuildDir() / "resources.state/plain";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / "xml")) {
        if (entry.is_regular_file()) files.emplace(entry.path().lexically_relative(shipped).string(), ReadFile(entry));
    }
    std::string index;
    std::string data;
    for (const auto& [name, bytes] : files) {
        // An entry is the name's length in one byte, the name, the offset, the size and a zero
        // byte. Offsets count from the start of the data, not of the file, so they can be written
        // before the index's size is known.
        index += static_cast<char>(name.size()) + name + Word(data.size()) + Word(bytes.size()) + '\0';
        data += bytes;
    }
    WriteFile(ScratchDir() / "own/xml/sb.data", Word(index.size()) + index + data);
    FileUtils::instance().setSearchPaths({(ScratchDir() / "own/").string()});
}

}  // namespace

Showground::Showground() {
    FileUtils::instance().setResourceRoot(ResourcesDir().string());
    FileUtils::instance().setWritablePath((ScratchDir() / "saved").string());
    // The observer holds this object's address, so the destructor has to take it away.
    observeMissing(
        [this](std::string_view kind, std::string_view name) { missing.push_back(Format("%s %s", kind, name)); });
}

// Actions are dropped while their figures still exist, then the stage and the scene go. The drain
// comes before the observer is removed, so names missed during the teardown are still counted.
Showground::~Showground() {
    if (player) player->ClearActionList();
    current_scene::stageOn(nullptr);
    Director::instance().runScene(nullptr);
    m_scene.reset();
    drainAutoreleased();
    observeMissing({});
    EXPECT_THAT(missing, testing::IsEmpty());
}

void Showground::open(const std::map<std::string, std::string>& files) {
    // The pack must be in place before the tables are read from it.
    if (!files.empty()) UsePackWith(files);
    StaticDB::Instance()->Init();
    // Loads the tables step by step until InitData reports the end; the bound keeps a step that
    // never advances from hanging the test.
    for (int step = 0, calls = 0; !StaticDB::Instance()->InitData(step);) ASSERT_LT(++calls, 100) << "table " << step;
    m_scene = make<BareScene>();
    map = m_scene->GetMapLayer();
    auto* root = make<Scene>();
    root->addChild(map);
    Director::instance().runScene(root);
    current_scene::stageOn(m_scene);

    player = ActionPlayer::GetInstance();
    const AreaInfo& area = map->GetAreaInfo(0);
    player->InitCurMapInfo(area.cellWidth, area.cellHeight);
    map->SetEnterFrameEvent([this](float dt) { player->OnSchedule(dt); });
    m_center = Point(area.positionX, area.positionY);
    map->SetZoomScale(1, 0);
    map->CameraMoveTo(area.positionX, area.positionY, 0);
    // Exactly one frame.
    run(kFrame);
}

// The common way in for soldiers and heroes. Health bars are set up by the caller afterwards,
// since the two kinds use different calls.
INode* Showground::enter(INode* figure, NodeData* shown, Point place) {
    player->RegisterRole(figure);
    player->PlayAction(figure, ActionType::Stand, 0, 0, true);
    figure->setPosition(place);
    map->AddNode(figure, shown, MapLayer::kSorted, 100);
    return figure;
}

INode* Showground::soldier(int id, float x, float y, bool ownSide) {
    Soldier* shown = GameObjectManager::Instance()->CreateSoldier(id);
    INode* node = enter(player->GetSoldierNode(shown, 1), shown, at(x, y));
    player->InitCurHp(node, kHp, ownSide);
    return node;
}

INode* Showground::hero(int id, float x, float y, bool ownSide) {
    Hero* shown = GameObjectManager::Instance()->CreateHero(id);
    // A fixed id and level, which two heroes on the same ground would share.
    shown->SetID(7);
    shown->SetLvl(12);
    INode* node = enter(player->GetHeroNode(shown, true), shown, at(x, y));
    player->InitCurHp_Dander(node, kHp, 4000, ownSide);
    return node;
}

INode* Showground::building(int id, float x, float y) {
    INode* node = MakeKnownNode(id);
    node->Play(0);
    // Buildings stand on cells, so the point is turned into the cell that contains it.
    // AddNodeToCell can refuse the place, which counts as a failure.
    const Cell cell = map->GetCellPosition(static_cast<int>(at(x, y).x), static_cast<int>(at(x, y).y));
    EXPECT_TRUE(map->AddNodeToCell(0, cell.x, cell.y, node, GameObjectManager::Instance()->CreateBuilding(id)));
    player->InitCurHp(node, kHp, false);
    return node;
}

void Showground::strike(INode* attacker, INode* target, int damage, HitKind kind, uint8_t flags) {
    player->Attack(attacker, target, std::nullopt, damage, false, 0, flags, false, kind);
}

void Showground::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

// Returns the time passed when the condition first held, or -1 at the limit. The condition is
// asked before each step, so one that already holds gives 0 without moving the scene.
float Showground::runUntil(const std::function<bool()>& done, float limit) {
    for (float time = 0; time < limit; time += kFrame) {
        if (done()) return time;
        Director::instance().step(kFrame);
        drainAutoreleased();
    }
    return -1;
}

void Showground::shoot(const std::string& name) {
    Runtime::saveScreenshot((ShotsDir() / (name + ".png")).string());
}

std::vector<INode*> Showground::nodesOnMap(int nodeId) const {
    std::vector<INode*> found;
    map->ForeachNode([&](INode* node) {
        if (NodeIdOf(node) == nodeId) found.push_back(node);
    });
    return found;
}

int Showground::nodeCount() const {
    int count = 0;
    map->ForeachNode([&](INode*) { ++count; });
    return count;
}

// A figure without a bar and one whose bar is hidden both give kNone, so 0 means a visible, empty
// bar.
int Showground::shownHp(INode* node) {
    const Node* holder = node->getChildByTag(kBarHolderTag);
    const auto* bar = holder ? dynamic_cast<D_ProgressEx*>(holder->getChildByTag(kHpBarTag)) : nullptr;
    return bar && bar->isVisible() ? bar->GetCurrentValue() : kNone;
}

// Looks at direct children only and gives each label as its text, a space and its font, in the
// order of the children.
std::vector<std::string> Showground::numbersOver(INode* node) {
    std::vector<std::string> numbers;
    for (Node* child : node->getChildren()) {
        if (const auto* label = dynamic_cast<D_Label*>(child))
            numbers.push_back(label->GetText() + " " + label->GetBmpFont());
    }
    return numbers;
}
