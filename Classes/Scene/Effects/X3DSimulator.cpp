/*
 * Builds backgrounds from XML descriptions and shifts their layers as the device tilts.
 * X3DSimulatorCreater reads the descriptions once; CreateNode builds a background at the first
 * request and hands out that same object until RelaseNode drops it. Between onEnter and onExit,
 * onAccelerate only records the tilt and OnFrame moves the layers by it. Layers are matched to
 * their descriptions by tag, counted from kFirstLayerTag, so InitWithData and OnFrame must count
 * in the same order.
 */
#include "Scene/Effects/X3DSimulator.h"

#include <tinyxml.h>

#include <cmath>

#include "Engine/Sprite.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"

using scene_xml::integer;

namespace {

constexpr float kTremor = 0.01f;
constexpr int kBackdropTag = 0;

// The cast keeps the low 16 bits as a signed number, so an attribute of 65526 is read as -10.
engine::Point ReadPair(const TiXmlElement* element, const char* x, const char* y) {
    return {static_cast<int16_t>(integer(element, x)), static_cast<int16_t>(integer(element, y))};
}

SimulatorLayerInfo ReadLayer(const TiXmlElement* element) {
    SimulatorLayerInfo layer{ReadPair(element, "xSpeed", "ySpeed"), ReadPair(element, "xMax", "yMax")};
    for (const TiXmlElement* node : XmlChildren(element))
        layer.nodes.push_back({integer(node, "Id"), ReadPair(node, "x", "y"), integer(node, "s", 1)});
    return layer;
}

// Under a negative tilt the bound is negative, so the layer goes there at once.
float Drifted(float offset, float step, float tilt, float reach) {
    offset += tilt < 0 ? -step : step;
    // With a tilt of 0.5 and a reach of 40 the offset grows step by step to 20 and is held there.
    // If the tilt then falls to 0.2, the bound is 8 and the layer is set to 8 in one frame.
    return std::abs(offset) > tilt * reach ? tilt * reach : offset;
}

}  // namespace

X3DSimulator* X3DSimulator::CreateWithData(const SimulatorInfo* info) {
    auto* simulator = engine::make<X3DSimulator>();
    simulator->InitWithData(info);
    return simulator;
}

void X3DSimulator::InitWithData(const SimulatorInfo* info) {
    // Only the pointer is kept and OnFrame reads through it, so the description must outlive the
    // background.
    m_info = info;
    m_content->setAnchorPoint(engine::kCenterAnchor);
    addChild(m_content);
    if (engine::Sprite* backdrop = engine::Sprite::fromFile(info->background)) {
        m_content->addChild(backdrop, 0, kBackdropTag);
        setContentSize(backdrop->getContentSize());
    }
    for (int tag = kFirstLayerTag; const SimulatorLayerInfo& layerInfo : info->layers) {
        auto* layer = engine::make<engine::Node>();
        layer->setAnchorPoint(engine::kCenterAnchor);
        m_content->addChild(layer, 0, tag++);
        for (const SimulatorNodeInfo& entry : layerInfo.nodes) {
            INode* node = NodeManager::GetInstance()->GetNode(entry.id, entry.level);
            if (!node) continue;
            layer->addChild(node);
            node->setScale(1);
            node->PlayWithoutMap();
            node->Play(0);
            node->setPosition(entry.position);
        }
    }
}

void X3DSimulator::onEnter() {
    Layer::onEnter();
    setAccelerometerEnabled(true);
    schedule(&X3DSimulator::OnFrame);
}

void X3DSimulator::onExit() {
    Layer::onExit();
    setAccelerometerEnabled(false);
    unschedule(&X3DSimulator::OnFrame);
}

void X3DSimulator::onAccelerate(const engine::Acceleration& reading) {
    // Compared with the stored tilt, not the last reading, so a slow turn still counts: from 0,
    // readings of 0.004 and 0.008 are ignored and 0.012 is taken.
    if (std::abs(reading.x - m_tilt.x) > kTremor) m_tilt.x = reading.x;
    if (std::abs(reading.y - m_tilt.y) > kTremor) m_tilt.y = reading.y;
}

void X3DSimulator::OnFrame(float dt) {
    for (int tag = kFirstLayerTag; const SimulatorLayerInfo& info : m_info->layers) {
        engine::Node* layer = m_content->getChildByTag(tag++);
        if (!layer) continue;
        layer->setPosition(Drifted(layer->getPositionX(), dt * info.speed.x, m_tilt.x, info.reach.x),
                           Drifted(layer->getPositionY(), dt * info.speed.y, m_tilt.y, info.reach.y));
    }
}

X3DSimulatorCreater* X3DSimulatorCreater::GetInstance() {
    static auto* instance = new X3DSimulatorCreater;
    return instance;
}

X3DSimulatorCreater::X3DSimulatorCreater() {
    const XmlDocumentPtr file = scene_xml::load("tilt backgrounds", "xml/node/3DSimulator.xml");
    if (!file) return;
    for (const TiXmlElement* element : XmlChildren(file->RootElement())) {
        SimulatorInfo& info = m_infos[integer(element, "Id")] = {std::string(XmlAttribute(element, "background"))};
        for (const TiXmlElement* layer : XmlChildren(element)) info.layers.push_back(ReadLayer(layer));
    }
}

X3DSimulator* X3DSimulatorCreater::CreateNode(int id) {
    if (!m_infos.contains(id)) return nullptr;
    engine::Ref<X3DSimulator>& kept = m_made[id];
    if (!kept) kept = X3DSimulator::CreateWithData(&m_infos.at(id));
    return kept;
}
