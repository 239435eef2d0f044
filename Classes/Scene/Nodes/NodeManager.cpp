/*
 * Turns the node registry into descriptions keyed by id and level, and makes scene nodes from
 * them. GetNode resolves the id and level to a description, makeNode picks the class by its type,
 * usually through a factory that first fills in the statuses, and SetNode then attaches the
 * description. Mixes call GetNode again for their parts, so one call can make a whole tree.
 * Descriptions are shared by all nodes made from them, and the pictures they hold stay until
 * ReleaseUnusedTexture drops the idle ones.
 */
#include "Scene/Nodes/NodeManager.h"

#include <algorithm>

#include "App/Format.h"
#include "App/Globals.h"
#include "Engine/TextureCache.h"
#include "Scene/Nodes/ChimneyNode.h"
#include "Scene/Nodes/CometNode2.h"
#include "Scene/Nodes/DataNode.h"
#include "Scene/Nodes/DirectionNode.h"
#include "Scene/Nodes/EffectNode.h"
#include "Scene/Nodes/EffectNode2.h"
#include "Scene/Nodes/EffectNode_Action.h"
#include "Scene/Nodes/ExplodeNode.h"
#include "Scene/Nodes/FlyerNode.h"
#include "Scene/Nodes/FountainNode.h"
#include "Scene/Nodes/HeldEffectNode.h"
#include "Scene/Nodes/LineNode.h"
#include "Scene/Nodes/MaskNode.h"
#include "Scene/Nodes/MixActionNode.h"
#include "Scene/Nodes/MixNode.h"
#include "Scene/Nodes/MovableNode.h"
#include "Scene/Nodes/ParticleNode.h"
#include "Scene/Nodes/RevolveNode.h"
#include "Scene/Nodes/SimpleParticleNode.h"
#include "Scene/Nodes/StaticNode.h"
#include "Scene/Nodes/StretchingNode.h"
#include "Scene/Nodes/TrajectoryNode.h"
#include "Scene/SceneXml.h"

using namespace engine;

namespace {

// Ids must stay below this, or they would run into the keys of the next level. The highest key is
// 199 * 10,000,000 + 9,999,999 = 1,999,999,999.
constexpr int kKeysPerLevel = 10'000'000;
constexpr int kLevelCount = 200;  // so that every key fits an int

// 3001 to 3999 stand for 1 to 999.
constexpr int kAliasBase = 3000;
constexpr int kAliasCount = 1000;
// A hero without a node of its own uses that of the first hero of its ten.
constexpr int kFirstHeroNode = 10001;
constexpr int kLastHeroNode = 19999;
constexpr int kHeroesPerLine = 10;

// The cache and the status's own hold.
constexpr int kIdleTextureReferences = 2;

std::unique_ptr<NodeInfo> readLevel(int id, const TiXmlElement* element) {
    // Clamped, so that a number past a byte does not wrap around to a type that exists.
    const auto type = static_cast<NodeType>(std::clamp(scene_xml::integer(element, "Type"), -1, kNodeTypeCount));
    // The class is settled here for good, even if a data file changes the type later. Move types
    // and records exist only in the extended class, and code that wants them finds out by a
    // dynamic cast.
    auto info = type >= NodeType::FirstExtended ? std::make_unique<ExNodeInfo>() : std::make_unique<NodeInfo>();
    info->id = id;
    info->type = type;
    info->level = static_cast<uint8_t>(scene_xml::integer(element, "Id"));
    info->fileName = XmlAttribute(element, "FileName");
    info->ruins = static_cast<uint8_t>(scene_xml::integer(element, "Ruins"));
    info->scale = scene_xml::real(element, "scale", 1);
    return info;
}

INode* withMoveType(INode* node, MoveType moveType) {
    node->moveType = moveType;
    return node;
}

// Call this after the description has been filled in, since the move type is copied at once. A
// plain description gives None.
INode* withFileMoveType(INode* node, const NodeInfo* info) {
    const auto* extended = dynamic_cast<const ExNodeInfo*>(info);
    return withMoveType(node, extended ? extended->moveType : MoveType::None);
}

bool dropIfIdle(const Texture* texture) {
    // A higher count means that something else, such as a sprite on screen, still uses the
    // texture. The caller must drop its own hold after a true result, or the texture stays in
    // memory.
    if (texture->getReferenceCount() > kIdleTextureReferences) return false;
    TextureCache::instance().remove(texture);
    return true;
}

}  // namespace

// Indexed by the value of NodeType, so the order matters. Null stands for the mixes and data
// nodes, which makeNode handles itself, and for FirstExtended, which has no class.
const std::array<NodeManager::Factory, kNodeTypeCount> NodeManager::kFactories{&NodeManager::GetNode_0,
                                                                               &NodeManager::GetNode_1,
                                                                               nullptr,
                                                                               &NodeManager::GetNode_3,
                                                                               &NodeManager::GetNode_4,
                                                                               nullptr,
                                                                               nullptr,
                                                                               &NodeManager::GetNode_7,
                                                                               &NodeManager::GetNode_8,
                                                                               &NodeManager::GetNode_9,
                                                                               &NodeManager::GetNode_10,
                                                                               &NodeManager::GetNode_11,
                                                                               &NodeManager::GetNode_12,
                                                                               &NodeManager::GetNode_13,
                                                                               &NodeManager::GetNode_14,
                                                                               &NodeManager::GetNode_15,
                                                                               &NodeManager::GetNode_16,
                                                                               &NodeManager::GetNode_17,
                                                                               nullptr,
                                                                               &NodeManager::GetNode_19,
                                                                               &NodeManager::GetNode_20,
                                                                               &NodeManager::GetNode_21,
                                                                               &NodeManager::GetNode_22,
                                                                               &NodeManager::GetNode_23,
                                                                               &NodeManager::GetNode_24,
                                                                               &NodeManager::GetNode_25,
                                                                               &NodeManager::GetNode_26,
                                                                               &NodeManager::GetNode_27,
                                                                               &NodeManager::GetNode_28,
                                                                               &NodeManager::GetNode_29,
                                                                               &NodeManager::GetNode_30};

NodeManager* NodeManager::GetInstance() {
    // Nothing here deletes the manager, so the description pointers that nodes keep stay valid as
    // long as the program runs.
    static auto* instance = new NodeManager;
    return instance;
}

NodeManager::NodeManager() {
    readRegistry();
}

int NodeManager::keyOf(int id, int levelIndex) {
    // Level 3 of node 1200 has index 2 and so the key 20,001,200.
    return levelIndex * kKeysPerLevel + id;
}

void NodeManager::readRegistry() {
    const XmlDocumentPtr document = scene_xml::load("node file", "xml/node/NodeList.xml");
    if (!document) return;
    // The scale and its inverse change together. A missing or unusable scale leaves both at their
    // earlier values, and guards the division.
    if (const float scale = scene_xml::real(document->RootElement(), "NodeScaleBase"); scale > 0) {
        m_nodeScaleBase = scale;
        m_inverseScale = 1 / scale;
    }
    for (const TiXmlElement* group : XmlChildren(document->RootElement())) {
        const int id = scene_xml::integer(group, "Id");
        if (id < 0 || id >= kKeysPerLevel) continue;
        for (const TiXmlElement* element : XmlChildren(group)) {
            std::unique_ptr<NodeInfo> info = readLevel(id, element);
            // Levels count from 1 in the file and from 0 in the key. Entries outside the range are
            // dropped, and a repeated level replaces the earlier one.
            if (const int level = info->level; level >= 1 && level <= kLevelCount)
                m_nodeInfos[keyOf(id, level - 1)] = std::move(info);
        }
    }
}

// `levelIndex` goes both ways: it brings the wanted level, counted from 0, and returns the one
// found, or -1. A missing level falls back to the nearest lower one. With levels 1 and 3 in the
// registry, index 4 ends at 2 and index 1 ends at 0.
NodeInfo* NodeManager::GetNodeInfo(int id, int* levelIndex) {
    if (id >= 0 && id < kKeysPerLevel) {
        for (*levelIndex = std::min(*levelIndex, kLevelCount - 1); *levelIndex >= 0; --*levelIndex) {
            const auto found = m_nodeInfos.find(keyOf(id, *levelIndex));
            if (found != m_nodeInfos.end()) return found->second.get();
        }
    }
    *levelIndex = -1;
    return nullptr;
}

NodeInfo* NodeManager::resolve(int id, int level) {
    const auto lookUp = [&](int nodeId) {
        // Level 0 and negative levels are taken as level 1.
        int levelIndex = std::max(level, 1) - 1;
        return GetNodeInfo(nodeId, &levelIndex);
    };
    // Both ends are excluded: 3007 becomes 7, while 3000 and 4000 stay themselves.
    if (id > kAliasBase && id < kAliasBase + kAliasCount) id -= kAliasBase;
    NodeInfo* info = lookUp(id);
    // Tens run from 1 to 10, hence the shift by one before the remainder: 10017 and 10020 both
    // fall back to 10011. The hero's own node comes first.
    if (!info && id >= kFirstHeroNode && id <= kLastHeroNode) info = lookUp(id - (id - 1) % kHeroesPerLine);
    return info;
}

INode* NodeManager::GetNode(int id, int level) {
    NodeInfo* info = resolve(id, level);
    if (!info) {
        if (id > 0) reportMissing("node", std::to_string(id));  // 0 is how tables say "none"
        // An unknown id gives an empty still node rather than null. Null comes back only for a
        // known description whose type has no class, so callers must still allow for it.
        return make<StaticNode>();
    }
    INode* node = makeNode(info);
    if (!node) return nullptr;
    // The description goes in only after makeNode, which has by then read the node's file where
    // its type calls for one.
    node->SetNode(info);
    // Multiplied, so that a scale the node already has is kept. A scale of 0 in the registry
    // leaves the node as it is.
    if (info->scale != 0) node->setScale(node->getScale() * info->scale);
    return node;
}

INode* NodeManager::makeNode(NodeInfo* info) {
    // This comes before the switch because the file may name another type, and the node is then
    // made as that type. Repeated calls are cheap, as the file is read only once.
    if (info->type == NodeType::Data) InitNodeStatus_Data(info);  // may change the type
    switch (info->type) {
        case NodeType::Data: return make<DataNode>();
        case NodeType::Mix: return InitMixNode(info);
        case NodeType::AttachedMix: return withMoveType(InitMixNode(info), MoveType::Attached);
        default: break;
    }
    const auto index = static_cast<size_t>(info->type);
    // A type of -1 turns into a huge index here, so one comparison rejects values on both sides of
    // the table.
    return index < kFactories.size() && kFactories[index] ? (this->*kFactories[index])(info) : nullptr;
}

MixNode* NodeManager::InitMixNode(NodeInfo* info) {
    _InitMixNode(info);
    auto* mix = make<MixNode>();
    // A mix that contains itself, directly or through another mix, would recurse without end. If A
    // lists B and B lists A, the inner A comes back empty and the outer one is finished as usual.
    if (std::ranges::count(m_mixesBeingMade, info) > 0) {
        reportMissing("node file", info->fileName);  // it lists itself as a part
        return mix;
    }
    m_mixesBeingMade.push_back(info);
    for (const MixNodePartInfo& placement : m_mixParts[keyOf(info->id, info->level - 1)]) {
        // Parts are asked for at level 1, whatever the level of the mix.
        INode* part = GetNode(placement.nodeId, 1);
        if (!part) continue;
        part->setScale(part->getScale() * m_inverseScale);
        // Positions and scales in the file are divided by the base scale: with a base of 2, a part
        // at (40, 10) stands at (20, 5).
        part->setPosition(Point(placement.x, placement.y) * m_inverseScale);
        mix->addChild(part);
    }
    m_mixesBeingMade.pop_back();
    return mix;
}

// Returns whether the node got a new description. `current` replaces the node's own description in
// the comparison when the caller gives one. Levels that fall back to the same entry count as no
// change.
bool NodeManager::UpdateNodeLevel(INode* node, int id, int level, NodeInfo* current) {
    NodeInfo* info = resolve(id, level);
    if (!info || info == (current ? current : node->GetNodeInfo())) return false;
    // The fresh node is made for its scale, and making it also fills in the description that
    // SetNode needs next. It must therefore come before SetNode.
    if (const INode* fresh = GetNode(id, level)) node->setScale(fresh->getScale());
    node->SetNode(info);
    return true;
}

void NodeManager::ReleaseUnusedTexture() {
    for (NodeInfo* info : allNodeInfos()) {
        for (auto& [id, status] : info->statuses) {
            for (Ref<SpriteFrame>& frame : status.frames) {
                // The slot is emptied but not erased, so the other frames keep their numbers.
                if (frame && dropIfIdle(frame->getTexture())) frame.reset();
            }
            if (status.texture && dropIfIdle(status.texture)) status.texture.reset();
        }
    }
}

// The pointers are borrowed; the manager keeps ownership.
std::vector<NodeInfo*> NodeManager::allNodeInfos() const {
    std::vector<NodeInfo*> infos;
    for (const auto& [key, info] : m_nodeInfos) infos.push_back(info.get());
    return infos;
}

std::string NodeManager::GetFileName(const char* baseName) {
    // The name is an argument and not the format itself, so a "%d" in it is kept for the frame
    // number.
    return Format("%s.pvr.ccz", baseName);
}

std::string NodeManager::GetFileNameByLan(const char* baseName) {
    // Languages other than Arabic and Turkish share the English picture: "title" becomes
    // "title_en.pvr.ccz".
    switch (g_Lang) {
        case kLangArabic: return Format("%s_arb.pvr.ccz", baseName);
        case kLangTurkish: return Format("%s_tr.pvr.ccz", baseName);
        default: return Format("%s_en.pvr.ccz", baseName);
    }
}

// The factories follow one pattern: fill in the shared description, then make a bare node. They
// leave SetNode and the registry scale to GetNode, so a node taken straight from a factory is not
// ready for use.
INode* NodeManager::GetNode_0(NodeInfo* info) {
    InitNodeStatus(info);
    return make<SAME_NAME::ActionNode>();
}

INode* NodeManager::GetNode_1(NodeInfo* info) {
    InitNodeStatus_StaticNode(info);
    return make<StaticNode>();
}

INode* NodeManager::GetNode_3(NodeInfo* info) {
    InitNodeStatus_Role(info);
    return make<RoleNode>();
}

INode* NodeManager::GetNode_4(NodeInfo* info) {
    InitNodeStatus_Flyer(info);
    return make<FlyerNode>();
}

INode* NodeManager::GetNode_7(NodeInfo* info) {
    InitNodeStatus_Chimney(info);
    return make<ChimneyNode>();
}

INode* NodeManager::GetNode_8(NodeInfo* info) {
    InitNodeStatus_Explode(info);
    return withFileMoveType(make<ExplodeNode>(), info);
}

INode* NodeManager::GetNode_9(NodeInfo* info) {
    InitNodeStatus_Fountain(info);
    return make<FountainNode>();
}

INode* NodeManager::GetNode_10(NodeInfo* info) {
    InitNodeStatus_Line(info);
    return make<LineNode>();
}

INode* NodeManager::GetNode_11(NodeInfo* info) {
    InitNodeStatus(info);
    return make<StretchingNode>();
}

INode* NodeManager::GetNode_12(NodeInfo* info) {
    InitNodeStatus_Comet(info);
    return make<CometNode>();
}

INode* NodeManager::GetNode_13(NodeInfo* info) {
    InitNodeStatus(info);
    return make<DirectionNode>();
}

INode* NodeManager::GetNode_14(NodeInfo* info) {
    InitNodeStatus_Effect(info);
    return withFileMoveType(make<EffectNode>(), info);
}

// No file is read for this type. GetNode_17 makes the same class, but after InitParticlNode and
// with a move type from the description.
INode* NodeManager::GetNode_15(NodeInfo*) {
    return make<ParticleNode>();
}

INode* NodeManager::GetNode_16(NodeInfo* info) {
    InitNodeStatus(info);
    return make<RevolveNode>();
}

INode* NodeManager::GetNode_17(NodeInfo* info) {
    InitParticlNode(info);
    return withFileMoveType(make<ParticleNode>(), info);
}

// This type draws on two readers: the effect reader for the picture offsets, then a data file or
// the general reader for the frames. It is done once per description; later nodes skip to the last
// line.
INode* NodeManager::GetNode_19(NodeInfo* info) {
    if (!info->loaded) {
        InitNodeStatus_Effect(info);
        const NodeBaseInfo scripted = info->base;
        // Both reads share this flag, and InitNodeStatus_Data returns at once while it is set.
        info->loaded = false;
        if (info->fileName.find(".data") != std::string::npos)
            InitNodeStatus_Data(info);
        else
            InitNodeStatus(info);
        info->base.offsetX = scripted.offsetX;
        info->base.offsetY = scripted.offsetY;
        // A data file may have written its own type over this one. Without the reset, the next
        // node of this description would go to another factory.
        info->type = NodeType::AnimatedEffect;
    }
    return withFileMoveType(make<EffectNode>(), info);
}

INode* NodeManager::GetNode_20(NodeInfo* info) {
    InitNodeStatus(info);
    // The move type is fixed here and does not come from the description, unlike in the factories
    // that use withFileMoveType.
    return withMoveType(make<SAME_NAME::ActionNode>(), MoveType::Attached);
}

INode* NodeManager::GetNode_21(NodeInfo* info) {
    InitNodeStatus(info);
    return make<MovableNode>();
}

INode* NodeManager::GetNode_22(NodeInfo* info) {
    InitNodeStatus_SimpleParticle(info);
    return withFileMoveType(make<SimpleParticleNode>(), info);
}

INode* NodeManager::GetNode_23(NodeInfo* info) {
    // One reader serves types 12, 23 and 29, so a change to it reaches three node classes.
    InitNodeStatus_Comet(info);
    return make<TrajectoryNode>();
}

INode* NodeManager::GetNode_24(NodeInfo* info) {
    InitNodeStatus_StaticNode(info);
    return make<EffectNode2>();
}

INode* NodeManager::GetNode_25(NodeInfo* info) {
    InitNodeStatus_MaskNode(info);
    return make<MaskNode>();
}

INode* NodeManager::GetNode_26(NodeInfo* info) {
    InitNodeStatus_EffectNode3(info);
    return make<EffectNode3>();
}

INode* NodeManager::GetNode_27(NodeInfo* info) {
    InitNodeStatus_EffectNode_Action(info);
    return make<EffectNode_Action>();
}

INode* NodeManager::GetNode_28(NodeInfo* info) {
    // MixActionNode looks up a MixActionInfo record when it plays and spawns nothing without one,
    // so the description is filled in before the node is made.
    InitNodeStatus_MixActoinNode(info);
    return make<MixActionNode>();
}

INode* NodeManager::GetNode_29(NodeInfo* info) {
    InitNodeStatus_Comet(info);
    return make<CometNode2>();
}

// A further type needs a factory, its place in kFactories and a higher kNodeTypeCount, which also
// bounds the types accepted from files.
INode* NodeManager::GetNode_30(NodeInfo* info) {
    InitNodeStatus_EffectNode4(info);
    return make<EffectNode4>();
}
