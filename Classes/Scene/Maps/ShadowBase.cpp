/*
 * Gives nodes their shadow sprites, looked up in a table read from XML. AddShadow asks the table
 * for the shadow that fits the node's info, cuts its frame from the one shadow picture and adds
 * the sprite both as a child here and as the node's companion. Moving and removing then go through
 * that companion, and only while this object is its parent.
 */
#include "Scene/Maps/ShadowBase.h"

#include <tinyxml.h>

#include <algorithm>
#include <map>
#include <optional>

#include "App/Xml.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/INode.h"
#include "Scene/SceneXml.h"

using scene_xml::integer;

struct ShadowBase::Table {
    using Key = std::pair<int, int>;  // node id and level

    struct ShadowInfo {
        // A key of FlagList, where the rectangle in the shadow picture is found.
        int frame = 0;
        engine::Point offset;
        float scale = 1;
    };

    // A range of node ids that borrow another node's shadow.
    struct SpecialInfo {
        int start = 0;
        int end = 0;
        Key lender;
    };

    Table();
    std::optional<ShadowInfo> shadowOf(const NodeInfo& node) const;

    std::string ShadowFileName;
    int DefalutShadowId = 0;
    std::map<int, engine::Rect> FlagList;
    std::map<Key, ShadowInfo> ShadowInfoList;
    std::vector<SpecialInfo> SpecialInfoList;
};

ShadowBase::Table::Table() {
    const XmlDocumentPtr file = scene_xml::load("shadow table", "xml/node/Shadow.xml");
    // An empty table is a valid result: no shadow is found in it and the default is off, so
    // AddShadow adds nothing.
    if (!file) return;
    ShadowFileName = XmlAttribute(file->RootElement(), "ShadowFileName");
    DefalutShadowId = integer(file->RootElement(), "defalut");
    // The three sections are told apart by their order under the root, not by their element names.
    const TiXmlElement* frames = file->RootElement()->FirstChildElement();
    const TiXmlElement* shadows = frames ? frames->NextSiblingElement() : nullptr;
    const TiXmlElement* specials = shadows ? shadows->NextSiblingElement() : nullptr;

    for (const TiXmlElement* frame : XmlChildren(frames)) {
        FlagList[integer(frame, "Id")] = {integer(frame, "x"), integer(frame, "y"), integer(frame, "w"),
                                          integer(frame, "h")};
    }
    for (const TiXmlElement* node : XmlChildren(shadows)) {
        for (const TiXmlElement* level : XmlChildren(node)) {
            ShadowInfoList[{integer(node, "Id"), integer(level, "Id")}] = {
                integer(level, "flag"), {integer(level, "ox"), integer(level, "oy")}, scene_xml::real(level, "scale")};
        }
    }
    for (const TiXmlElement* special : XmlChildren(specials)) {
        SpecialInfoList.push_back({integer(special, "start"),
                                   integer(special, "end"),
                                   {integer(special, "nodeId"), integer(special, "level")}});
    }
}

// The first range that holds the id, ends included, replaces both id and level by the lender's, so
// the node's own level no longer counts. Without an entry for that key, figures with a positive
// roleValue get the default shadow scaled to it: 75 gives 75 / 150 = 0.5.
std::optional<ShadowBase::Table::ShadowInfo> ShadowBase::Table::shadowOf(const NodeInfo& node) const {
    constexpr float kDefaultShadowWidth = 150;
    const auto special = std::ranges::find_if(
        SpecialInfoList, [&](const SpecialInfo& range) { return range.start <= node.id && node.id <= range.end; });
    const auto own = ShadowInfoList.find(special != SpecialInfoList.end() ? special->lender : Key(node.id, node.level));
    if (own != ShadowInfoList.end()) return own->second;
    const bool isFigure = node.type == NodeType::Role || node.type == NodeType::Effect2;
    if (DefalutShadowId <= 0 || !isFigure || node.roleValue <= 0) return std::nullopt;
    return ShadowInfo{DefalutShadowId, {}, node.roleValue / kDefaultShadowWidth};
}

ShadowBase::ShadowBase() {
    // Holding the table weakly frees it with the last ShadowBase; the next one made after that
    // reads the file again.
    static std::weak_ptr<const Table> shared;
    m_table = shared.lock();
    if (!m_table) shared = m_table = std::make_shared<Table>();
}

void ShadowBase::AddShadow(INode* node, float x, float y) {
    // The old shadow goes first, even when no new one is found, so a node never has two here.
    RemoveShadow(node);
    const auto shadow = node->GetNodeInfo() ? m_table->shadowOf(*node->GetNodeInfo()) : std::nullopt;
    // The XML may name a frame that it does not define; this test keeps at() below from throwing.
    if (!shadow || !m_table->FlagList.contains(shadow->frame)) return;
    engine::Sprite* sprite = engine::Sprite::fromFile(m_table->ShadowFileName, m_table->FlagList.at(shadow->frame));
    if (!sprite) return;
    sprite->setScale(shadow->scale);
    sprite->setPosition((x == 0 ? node->getPosition() : engine::Point(x, y)) + shadow->offset);
    sprite->setVisible(node->status != INode::kNoStatus);
    addChild(sprite);
    node->companion = sprite;
}

// The parent is compared because a companion may hang under some other node, which must not be
// moved or removed from here.
bool ShadowBase::holdsShadowOf(const INode* node) const {
    return node->companion && node->companion->getParent() == this;
}

void ShadowBase::RemoveShadow(INode* node) {
    if (!holdsShadowOf(node)) return;
    node->companion->removeFromParent();
    node->companion.reset();
}

void ShadowBase::ReplaceShadow(INode* node, float x, float y) {
    if (holdsShadowOf(node)) node->companion->setPosition(x == 0 ? node->getPosition() : engine::Point(x, y));
}
