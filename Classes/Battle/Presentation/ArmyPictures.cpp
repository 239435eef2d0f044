/*
 * Loads the pictures of an army's figures ahead of time by walking through their nodes. For each
 * soldier kind and hero a node is made, and Loader follows it to the frames of its statuses, the
 * nodes its actions show and its parts.
 */
#include "Battle/Presentation/ArmyPictures.h"

#include <ranges>
#include <set>

#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Engine/TextureCache.h"
#include "Model/BattleObjects.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/INode.h"

namespace {

constexpr int kSoldierNodes = 5000;  // a soldier kind's node is this plus its id

class Loader {
public:
    void load(INode* node) {
        if (!node) return;
        // A description is marked as seen before its nodes are followed, so two nodes that show
        // each other don't recurse for ever.
        if (NodeInfo* info = node->GetNodeInfo(); info && m_seen.insert(info).second) {
            for (auto& status : std::views::values(info->statuses)) {
                for (engine::Texture* picture : SAME_NAME::ActionManager::GetInstance()->LoadFrames(&status)) {
                    engine::TextureCache::upload(*picture);
                    m_pictures.insert(picture);
                }
            }
            for (const int shown : ActionListController::GetInstance()->NodesShownBy(info->id)) {
                load(MakeKnownNode(shown));
            }
        }
        // Parts hang on the node and not on its description, so they are visited even when the
        // description was seen before.
        if (const NodeList* parts = node->GetNodeList()) {
            for (INode* part : *parts) load(part);
        }
    }

    // A picture shared by several poses counts once.
    int pictures() const { return static_cast<int>(m_pictures.size()); }

private:
    std::set<const NodeInfo*> m_seen;
    std::set<const engine::Texture*> m_pictures;
};

}  // namespace

int PreloadArmyPictures(const std::map<uint16_t, T_BattleSoldierInfo>& soldiers, const std::vector<Hero*>& heroes) {
    Loader loader;
    for (const T_BattleSoldierInfo& soldier : std::views::values(soldiers)) {
        // Kind 12 is node 5012. A kind with no soldiers left is skipped.
        if (soldier.count > 0) loader.load(MakeKnownNode(kSoldierNodes + soldier.kind, soldier.level));
    }
    for (const Hero* hero : heroes) loader.load(ActionPlayer::GetInstance()->GetHeroNode(hero, true));
    return loader.pictures();
}
