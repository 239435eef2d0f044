/*
 * Hangs looks on units and counts how often each was added. Add finds the row for a key and level,
 * then raises the count of a look already worn or makes a new one under a holder node on the
 * carrier; Remove lowers the count and takes the look off at zero. The list of worn looks is what
 * Advance animates and what RemoveAll and Clear work through.
 */
#include "Battle/Presentation/BufferLooks.h"

#include <algorithm>

#include "Battle/Presentation/ActionFiles.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"

namespace {

constexpr int kKeysPerLevel = 100'000;

struct Holder {
    int tag;
    int zOrder;
};
constexpr Holder kInFront{1000, 1000};
constexpr Holder kBehind{2000, -1};

// Foot and Body share the holder in front.
Holder HolderOf(const BufferData& row) {
    return row.place == BufferData::Place::Under ? kBehind : kInFront;
}

// Tells looks under one holder apart by node and level: node 300 at level 2 in front gets 1000 +
// 300 + 200000 = 201300.
int TagOf(const BufferData& row, int level) {
    return HolderOf(row).tag + row.nodeId + level * kKeysPerLevel;
}

engine::Node* HolderOn(INode* carrier, Holder kind) {
    engine::Node* holder = carrier->getChildByTag(kind.tag);
    if (holder) {
        holder->setZOrder(kind.zOrder);
        return holder;
    }
    holder = engine::make<engine::Node>();
    holder->setScale(1 / carrier->getScale());  // looks keep their own size
    carrier->CustomAddNode(holder, kind.zOrder, kind.tag);
    return holder;
}

void Fit(INode* look, INode* carrier, const BufferData& row) {
    const engine::Size own = look->getContentSize();
    // An empty look would mean dividing by zero below.
    if (own.width <= 0 || own.height <= 0) return;
    const float scale = carrier->GetNodeInfo() ? carrier->GetNodeInfo()->scale : 1;
    // A carrier 80 wide at scale 1.5 and a look 60 wide give 80 * 1.5 / 60 = 2, times the row's
    // own factor.
    const float across = carrier->getContentSize().width * scale / own.width * row.scaleX;
    const float up = carrier->getContentSize().height * scale / own.height * row.scaleY;
    look->setScaleX(look->getScaleX() * across);
    // Stretched fits each axis by itself; otherwise the width's factor serves both and keeps the
    // proportions.
    look->setScaleY(look->getScaleY() * (row.type == BufferData::Type::Stretched ? up : across));
}

void TakeOff(INode* look) {
    // Read before the look is removed, as it has no parent afterwards. The last look to go takes
    // the holder with it.
    engine::Node* holder = look->getParent();
    look->removeFromParent();
    if (holder && holder->getChildCount() == 0) holder->removeFromParent();
}

}  // namespace

BufferLooks::BufferLooks() {
    using scene_xml::integer;
    ForEachActionRow("xml/act/BufferList.xml", [this](const TiXmlElement* row) {
        // Id 45 with bid 3 is stored under 300045, and with bid 0 under plain 45. Of two rows with
        // the same key the first is kept.
        m_rows.try_emplace(integer(row, "Id") + integer(row, "bid") * kKeysPerLevel,
                           BufferData{integer(row, "act"), BufferData::Type{integer(row, "Type")},
                                      BufferData::Place{integer(row, "PosType")}, scene_xml::real(row, "ScaleX"),
                                      scene_xml::real(row, "ScaleY")});
    });
}

const BufferData* BufferLooks::rowOf(int key, int level) const {
    auto row = m_rows.find(key);
    // A row under the plain key serves every level, so it is tried first. A row whose node id is 0
    // counts as none.
    if (row == m_rows.end()) row = m_rows.find(key + level * kKeysPerLevel);
    return row == m_rows.end() || row->second.nodeId == 0 ? nullptr : &row->second;
}

// Matches by tag and not by key, so keys whose rows share node, holder and level share one look
// and its count.
std::vector<BufferLooks::Worn>::iterator BufferLooks::find(const INode* carrier, const BufferData& row, int level) {
    return std::ranges::find_if(
        m_worn, [&](const Worn& worn) { return worn.carrier == carrier && worn.look->getTag() == TagOf(row, level); });
}

void BufferLooks::Add(INode* carrier, int key, int level) {
    const BufferData* row = rowOf(key, level);
    if (!row) return;
    if (const auto worn = find(carrier, *row, level); worn != m_worn.end()) {
        ++worn->count;
        return;
    }
    INode* look = MakeKnownNode(row->nodeId);
    if (!look) return;
    row->type == BufferData::Type::Looped ? look->Play(0, 0, true) : look->Play(0);
    if (row->type == BufferData::Type::Stretched || row->type == BufferData::Type::Widened) Fit(look, carrier, *row);
    if (row->place == BufferData::Place::Body) {
        look->setPosition(0, carrier->getContentSize().height * NodeManager::GetInstance()->nodeScaleBase() / 2);
    }
    // The holder is fetched last, so the early returns above leave no empty holder on the carrier.
    HolderOn(carrier, HolderOf(*row))->addChild(look, 0, TagOf(*row, level));
    m_worn.push_back({carrier, look});
}

void BufferLooks::Remove(INode* carrier, int key, int level) {
    const BufferData* row = rowOf(key, level);
    const auto worn = row ? find(carrier, *row, level) : m_worn.end();
    // After two Adds the first Remove brings the count to 1 and the look stays; the second takes
    // it off.
    if (worn == m_worn.end() || --worn->count > 0) return;
    TakeOff(worn->look);
    m_worn.erase(worn);
}

// Ignores the counts: one call is enough however often a look was added.
void BufferLooks::RemoveAll(INode* carrier) {
    std::erase_if(m_worn, [carrier](const Worn& worn) {
        if (worn.carrier == carrier) TakeOff(worn.look);
        return worn.carrier == carrier;
    });
}

void BufferLooks::Advance(float dt) {
    for (const Worn& worn : m_worn) SAME_NAME::ActionManager::GetInstance()->UpdateNodeFrame(worn.look, dt);
}

void BufferLooks::Clear() {
    for (const Worn& worn : std::exchange(m_worn, {})) TakeOff(worn.look);
}
