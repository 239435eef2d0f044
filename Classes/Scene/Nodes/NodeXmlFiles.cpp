// The node manager's readers of XML node files.
#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "Engine/Director.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"

using scene_xml::has;
using scene_xml::integer;
using scene_xml::real;

namespace {

constexpr float kMillisecondsPerSecond = 1000;

using Element = const TiXmlElement*;

// Narrows without a range check, unlike toShort, so a value in the file must already fit int16_t.
int16_t shortValue(Element element, const char* name, int fallback = 0) {
    return static_cast<int16_t>(integer(element, name, fallback));
}

// Clamps before the cast, since converting a float outside the range of int16_t is undefined
// behaviour. The fraction is cut off: 12.9 becomes 12 and 40000 becomes 32767.
int16_t toShort(float value) {
    return static_cast<int16_t>(std::clamp<float>(value, INT16_MIN, INT16_MAX));
}

// A length of the file in node-local units.
float length(Element element, const char* name) {
    // Values read with plain real, integer or shortValue keep the units of the file, so a reader
    // picks the conversion by choosing the helper.
    return real(element, name) * NodeManager::GetInstance()->inverseScale();
}

// Scales first and truncates afterwards: 7 with an inverse scale of 1.5 gives 10.5, stored as 10.
int16_t wholeLength(Element element, const char* name) {
    return toShort(integer(element, name) * NodeManager::GetInstance()->inverseScale());
}

std::string pictureName(Element element, const char* name = "FileName") {
    return NodeManager::GetFileName(XmlAttribute(element, name).c_str());
}

// The Id is narrowed to eight bits, so 256 would land on status 0. The assignment replaces the
// whole status: a repeated Id keeps nothing of the earlier entry. Callers fill in the remaining
// fields through the returned reference.
NodeStatus& addStatus(NodeInfo& info, Element element) {
    const auto id = static_cast<uint8_t>(integer(element, "Id"));
    return info.statuses[id] = {.id = id, .picture = pictureName(element)};
}

NodeStatus& addAnimatedStatus(NodeInfo& info, Element element) {
    NodeStatus& status = addStatus(info, element);
    status.frameCount = shortValue(element, "FrameCount");
    // The file holds whole milliseconds; dividing by a float constant keeps the fraction, so 150
    // becomes 0.15 seconds.
    status.timing.delay = integer(element, "Delay") / kMillisecondsPerSecond;
    return status;
}

void readBase(NodeInfo& info, Element root) {
    Element base = root->FirstChildElement("base");
    info.base.setFootprint(integer(base, "width"), integer(base, "height"), integer(base, "Road"));
    info.base.offsetX = shortValue(base, "offsetX");
    info.base.offsetY = shortValue(base, "offsetY");
}

// Points are keyed by their Id, so a later point with the same Id replaces the earlier one. Unlike
// status offsets, the coordinates are not scaled to node-local units.
void readAttackPoints(NodeInfo& info, Element root) {
    for (Element point : XmlChildren(root->FirstChildElement("attack")))
        info.attackPoints[integer(point, "Id")] = {shortValue(point, "x"), shortValue(point, "y")};
}

// Without a blend element both factors keep the values the description already has.
void readBlend(NodeInfo& info, Element root) {
    if (Element blend = root->FirstChildElement("blend")) {
        info.blendSrc = integer(blend, "src");
        info.blendDest = integer(blend, "dest");
    }
}

void readBaseAttackAndBlend(NodeInfo& info, Element root) {
    readBase(info, root);
    readAttackPoints(info, root);
    readBlend(info, root);
}

// Does nothing for a plain NodeInfo, because only ExNodeInfo has the field. A missing attribute
// leaves the current value, so when this is called for several entries the last one that carries
// the attribute decides.
void readMoveType(NodeInfo& info, Element element, const char* name = "MoveType") {
    auto* extended = dynamic_cast<ExNodeInfo*>(&info);
    if (extended && has(element, name)) extended->moveType = static_cast<MoveType>(integer(element, name));
}

// A description that is not an ExNodeInfo has nowhere to keep records, and the record is dropped
// silently. A repeated id overwrites the earlier record.
void addRecord(NodeInfo& info, int id, NodeRecord record) {
    if (auto* extended = dynamic_cast<ExNodeInfo*>(&info)) extended->records[id] = std::move(record);
}

// Turns each child element into one step: the first value is the kind, the others are its
// parameters in order. Values 3, 10, 20 give kind 3, p[0] = 10, p[1] = 20 and zeros in the other
// ten slots.
EffectDataList readScript(Element status) {
    EffectDataList steps;
    for (Element element : XmlChildren(status)) {
        const std::vector<float> values = scene_xml::valuesByPosition(element);
        // An element without values has no kind; going on would call front() on an empty vector.
        if (values.empty()) continue;
        EffectData& step = steps.emplace_back(EffectData{toShort(values.front())});
        // Parameters beyond kMaxParameters are ignored, which keeps the copy inside the fixed
        // array.
        std::copy_n(values.begin() + 1, std::min(values.size() - 1, step.p.size()), step.p.begin());
    }
    return steps;
}

void readParticleMotion(ParticleData& data, Element element) {
    data.spreadX = wholeLength(element, "Random_r");
    // The raw value is compared before scaling, because a scaled kRoundSpread would no longer be
    // recognised by startPosition in Particle.cpp. When it is absent or equal to that marker,
    // spreadY keeps its default.
    if (integer(element, "Random_r_Y", ParticleData::kRoundSpread) != ParticleData::kRoundSpread)
        data.spreadY = wholeLength(element, "Random_r_Y");
    // PosX decides for both coordinates: a PosY on its own is ignored. Neither is scaled to
    // node-local units.
    if (has(element, "PosX")) {
        data.posX = shortValue(element, "PosX");
        data.posY = shortValue(element, "PosY");
    }
    // The number is cast unchecked; a particle whose kind lies above FallingAtOnce gets no
    // velocity of its own in launchMotion.
    data.kind = static_cast<ParticleKind>(integer(element, "ParticalType"));
    data.life = real(element, "Life");
    data.lifeVar = real(element, "LifeVar");
    data.xSpeed = length(element, "XSpeed");
    data.xSpeedVar = length(element, "XSpeedVar");
    data.ySpeed = length(element, "YSpeed");
    data.ySpeedVar = length(element, "YSpeedVar");
    data.gravity = length(element, "Gravity");
    data.gravityVar = length(element, "GravityVar");
    data.rotationSpeed = real(element, "RotationSpeed");
    data.rotationSpeedVar = real(element, "RotationSpeedVar");
    data.hasDir = integer(element, "HasDir") == 1;
    data.hideTime = real(element, "HideTime");
    data.bounceHeight = length(element, "BounceHeight");
    data.bounceDamping = real(element, "BounceD");
    data.bounceDuration = real(element, "BounceDuration");
    data.bounceX = length(element, "BounceX");
}

void readParticleLook(ParticleData& data, Element element) {
    data.picture = pictureName(element);
    // Each child is one frame rectangle, and document order is playing order.
    for (Element frame : XmlChildren(element))
        data.frames.emplace_back(length(frame, "x"), length(frame, "y"), length(frame, "w"), length(frame, "h"));
    data.frameInterval = real(element, "FrameInterval");
    data.scale = real(element, "Scale");
    data.scaleVar = real(element, "ScaleVar");
    data.scaleSpeed = real(element, "ScaleSpeed");
    data.scaleSpeedVar = real(element, "ScaleSpeedVar");
    data.startAlpha = shortValue(element, "StartAlpha");
    data.endAlpha = shortValue(element, "EndAlpha");
    data.fadeNum = static_cast<uint8_t>(integer(element, "FadeNum"));
    // BlendSrc decides whether blending is read at all. If it is present without BlendDest, the
    // destination becomes -1; if it is absent, both fields keep their defaults.
    if (has(element, "BlendSrc")) {
        data.blendSrc = shortValue(element, "BlendSrc");
        data.blendDest = shortValue(element, "BlendDest", -1);
    }
    data.customColor = integer(element, "CustomColor", ParticleData::kNoColor);
    data.autoColor = integer(element, "AutoColor") == 1;
}

// Spreads the particles over the window's width and lets them live until they have crossed its height.
void coverScreen(ParticleData& data) {
    // Half the width is enough because startPosition multiplies the spread by a signed factor and
    // so reaches to both sides. A window 960 wide gives a spread of 480.
    const engine::Size window = engine::Director::instance().getWinSize();
    data.spreadX = toShort(window.width / 2);
    // Uses the vertical speed with its full variance added: -100 and -28 in a window 640 high give
    // 640 / 128 = 5 seconds. At speed 0 the life from the file stays, which avoids a division by
    // zero.
    if (const float speed = std::abs(data.ySpeed + data.ySpeedVar); speed > 0) data.life = window.height / speed;
}

}  // namespace

// Calls readEntry for the entries first and readRoot once afterwards, so the root reader sees a
// description whose entries are complete.
void NodeManager::readXmlFile(NodeInfo* info, const ElementReader& readEntry, const ElementReader& readRoot) {
    // The flag is set before anything is read, for two reasons: a file that fails to load is not
    // tried again, and an entry reader can clear the flag to ask for another read. Setting it at
    // the end would undo that request.
    if (std::exchange(info->loaded, true)) return;
    const XmlDocumentPtr document = scene_xml::load("node file", "xml/node/" + info->fileName);
    if (!document) return;
    for (Element entry : scene_xml::entries(*document)) readEntry(*info, entry);
    // readRoot is optional, and calling an empty std::function would throw.
    if (readRoot) readRoot(*info, document->RootElement());
}

// Wraps a reader that only returns a record, and files its result under the entry's Id. The inner
// lambda holds readRecord by reference, which is valid because readXmlFile runs it before
// returning.
void NodeManager::readRecordFile(NodeInfo* info, const RecordReader& readRecord) {
    readXmlFile(info,
                [&](NodeInfo& owner, Element entry) { addRecord(owner, integer(entry, "Id"), readRecord(entry)); });
}

// The element supplies both the particle's own values and the emitter's: how many particles per
// emission, the time between emissions, and whether it loops.
ParticleData NodeManager::InitParticle(Element element) {
    ParticleData data;
    readParticleMotion(data, element);
    readParticleLook(data, element);
    data.perEmission = integer(element, "OneTimeNodeNum");
    data.intervalTime = real(element, "IntervalTime");
    data.loop = integer(element, "Loop") == 1;
    return data;
}

void NodeManager::InitNodeStatus(NodeInfo* info) {
    readXmlFile(info, addAnimatedStatus, readBaseAttackAndBlend);
}

void NodeManager::InitNodeStatus_StaticNode(NodeInfo* info) {
    const auto readStatus = [](NodeInfo& owner, Element entry) {
        NodeStatus& status = addStatus(owner, entry);
        // Without an x the status keeps its default kind and gets no offset here, even if a y is
        // given.
        if (!has(entry, "x")) return;
        status.kind = StatusKind::Static;
        status.offsets = {{wholeLength(entry, "x"), wholeLength(entry, "y")}};
    };
    readXmlFile(info, readStatus, readBaseAttackAndBlend);
}

void NodeManager::InitNodeStatus_Flyer(NodeInfo* info) {
    const auto readStatus = [](NodeInfo& owner, Element entry) {
        NodeStatus& status = addAnimatedStatus(owner, entry);
        status.kind = StatusKind::XmlFlyer;
        status.timing.speed = integer(entry, "Speed");
        status.timing.startAngle = shortValue(entry, "StartAngle");
        status.timing.deltaAngle = shortValue(entry, "DeltaAngle");
        status.timing.jumpHeight = shortValue(entry, "JumpHeight");
    };
    // Only the blend is taken from the root; base and attack points in such a file are not read.
    readXmlFile(info, readStatus, readBlend);
}

void NodeManager::InitNodeStatus_Effect(NodeInfo* info) {
    const auto readStatus = [](NodeInfo& owner, Element entry) {
        NodeStatus& status = addStatus(owner, entry);
        if (integer(entry, "MultLan") == 1) {
            status.picture = GetFileNameByLan(XmlAttribute(entry, "FileName").c_str());
            owner.loaded = false;  // read again for every node, to follow the language
        }
        // The document is already open at this point, so changing fileName does not affect the
        // rest of this pass.
        if (has(entry, "NodeFile")) owner.fileName = XmlAttribute(entry, "NodeFile");
        // The script is filed under the narrowed status id, so status and script share one key.
        addRecord(owner, status.id, readScript(entry));
    };
    readXmlFile(info, readStatus, [](NodeInfo& owner, Element root) {
        readBase(owner, root);
        readBlend(owner, root);
        // Here the move type is an element of its own with the value in its Id attribute, hence
        // the third argument.
        readMoveType(owner, root->FirstChildElement("MoveType"), "Id");
    });
}

// The entries are parts, not statuses, and are kept in m_mixParts in file order. They are
// appended, so reading the file twice would double the parts; the loaded flag prevents that.
void NodeManager::_InitMixNode(NodeInfo* info) {
    const auto readPart = [this](NodeInfo& owner, Element entry) {
        // keyOf takes a level index, which is the level less one.
        m_mixParts[keyOf(owner.id, owner.level - 1)].push_back(
            {integer(entry, "Id"), shortValue(entry, "x"), shortValue(entry, "y")});
    };
    readXmlFile(info, readPart, [](NodeInfo& owner, Element root) {
        readBase(owner, root);
        readAttackPoints(owner, root);
    });
}

// Does not go through readXmlFile: the file is named after the id, so id 1203 reads
// xml/node/1203.xml, and loaded is set only on success. After a failure blendSrc is 1 and the next
// call tries again.
void NodeManager::InitParticlNode(NodeInfo* info) {
    if (info->loaded) return;
    const XmlDocumentPtr document = scene_xml::load("node file", Format("xml/node/%d.xml", info->id));
    if (!document) {
        info->blendSrc = 1;
        return;
    }
    Element settings = document->RootElement()->FirstChildElement();
    info->blendSrc = integer(settings, "BlendEnable");
    readMoveType(*info, settings);
    info->loaded = true;
}

void NodeManager::InitNodeStatus_Chimney(NodeInfo* info) {
    readRecordFile(info, [](Element entry) {
        // Designated initializers must follow the order in which ChimneyInfo declares its fields.
        // Only distances are scaled; durations, alphas and scales are taken as written.
        return ChimneyInfo{.smokeNum = integer(entry, "SmokeNum"),
                           .randomDx = wholeLength(entry, "Randomdx"),
                           .moveLength = length(entry, "WhiteSmokeMoveLen"),
                           .duration = real(entry, "WhiteSmokeDuration"),
                           .beginAlpha = real(entry, "BeginAlpha"),
                           .endAlpha = real(entry, "EndAlpha"),
                           .beginScale = real(entry, "BeginScale"),
                           .endScale = real(entry, "EndScale"),
                           .leftX = length(entry, "LeftX"),
                           .rightX = length(entry, "RightX"),
                           .picture = pictureName(entry, "SmokeFileName"),
                           .popInterval = real(entry, "PopInterval")};
    });
}

void NodeManager::InitNodeStatus_Explode(NodeInfo* info) {
    readRecordFile(info, [info](Element entry) {
        // The move type belongs to the whole description, not to this record.
        readMoveType(*info, entry);
        ExplodeInfo record{.fragCount = shortValue(entry, "FragCount")};
        // One child fills only `first`; two fill both. With three or more, the first and the last
        // are used and those between are skipped.
        const std::vector<Element> emitters = XmlChildren(entry);
        if (!emitters.empty()) record.first = InitParticle(emitters.front());
        if (emitters.size() > 1) record.second = InitParticle(emitters.back());
        return record;
    });
}

void NodeManager::InitNodeStatus_Fountain(NodeInfo* info) {
    readRecordFile(info, [](Element entry) {
        return FountainInfo{shortValue(entry, "MinValue"), shortValue(entry, "MaxValue"),
                            InitParticle(entry->FirstChildElement())};
    });
}

void NodeManager::InitNodeStatus_Line(NodeInfo* info) {
    readRecordFile(info, [](Element entry) {
        // Interval is a distance and is scaled; Duration is a time and is not.
        return LineInfo{integer(entry, "ActionId"), wholeLength(entry, "Interval"), real(entry, "Duration")};
    });
}

// FragNum goes to firstCount when the Id is 0 and to secondCount otherwise, and the other count
// stays 0. An entry with Id 2 and FragNum 30 gives counts 0 and 30.
void NodeManager::InitNodeStatus_Comet(NodeInfo* info) {
    readRecordFile(info, [](Element entry) {
        CometData record{.flyNodeId = integer(entry, "FlyNodeId"),
                         .particles = InitParticle(entry->FirstChildElement())};
        (integer(entry, "Id") == 0 ? record.firstCount : record.secondCount) = shortValue(entry, "FragNum");
        return record;
    });
}

void NodeManager::InitNodeStatus_SimpleParticle(NodeInfo* info) {
    readRecordFile(info, [info](Element entry) {
        readMoveType(*info, entry);
        SimpleParticleInfo record{.interval = real(entry, "Interval"),
                                  .particles = InitParticle(entry->FirstChildElement()),
                                  .fragNum = shortValue(entry, "FragNum"),
                                  .isLine = integer(entry, "NodeType") == 1,
                                  .distance = static_cast<uint8_t>(integer(entry, "Dis")),
                                  .dx = shortValue(entry, "dx"),
                                  .dy = shortValue(entry, "dy"),
                                  .delayTime = real(entry, "DelayTime")};
        // Has to follow InitParticle, since it computes the life from the speeds read there and
        // overwrites the spread and life of the file.
        if (integer(entry, "FullScene") != 0) coverScreen(record.particles);
        return record;
    });
}

void NodeManager::InitNodeStatus_MaskNode(NodeInfo* info) {
    readRecordFile(info, [](Element entry) {
        // Inverted counts only when it is exactly 1, while any ContentSize other than 0 turns
        // sizeOfChild on.
        return MaskNodeInfo{integer(entry, "StencilNodeId"), integer(entry, "ChildNodeId"),
                            integer(entry, "Inverted") == 1, integer(entry, "ContentSize") != 0};
    });
}

void NodeManager::InitNodeStatus_EffectNode3(NodeInfo* info) {
    readRecordFile(info, [](Element entry) { return EffectIdInfo{integer(entry, "EffectId")}; });
}

// Both node types share one file format, so a change to the EffectId reader affects both.
void NodeManager::InitNodeStatus_EffectNode4(NodeInfo* info) {
    InitNodeStatus_EffectNode3(info);
}

void NodeManager::InitNodeStatus_EffectNode_Action(NodeInfo* info) {
    readRecordFile(info, [](Element entry) { return ActionIdInfo{integer(entry, "ActionId")}; });
}

void NodeManager::InitNodeStatus_MixActoinNode(NodeInfo* info) {
    readRecordFile(info, [](Element entry) {
        // The values are matched to MixActionInfo by position, so reordering its fields would mix
        // them up.
        return MixActionInfo{integer(entry, "NodeId"), integer(entry, "NodeNum"), wholeLength(entry, "w"),
                             wholeLength(entry, "h"),  real(entry, "Interval"),   real(entry, "IntervalVar")};
    });
}
