/*
 * Plays timed effects on nodes from settings read out of XML. The effect list names one file per
 * group, and that file is read when the group is first asked for. Play starts the steps due at
 * once and enters the node as running; OnFrame then advances the working steps, starts later ones
 * and calls the end callbacks. A node has at most one effect, held either as running or as paused,
 * and Pause and Resume move it between the two.
 */
#include "Scene/Effects/EffectPlayer2.h"

#include <algorithm>

#include "App/Format.h"
#include "Engine/Sprite.h"
#include "Scene/Effects/EffectPlayerNode.h"
#include "Scene/Effects/EffectTool.h"
#include "Scene/SceneXml.h"

using namespace engine;

namespace {

constexpr size_t kMaxParameters = 100;
constexpr float kNegligibleOvershoot = 0.001f;

EP_TextureInfo readTexture(const TiXmlElement* element) {
    EP_TextureInfo texture{.kind = static_cast<EP_TextureInfo::Kind>(scene_xml::integer(element, "type")),
                           .name = XmlAttribute(element, "fn")};
    // The count is read for sequences alone; other kinds keep their default.
    if (texture.kind == EP_TextureInfo::Kind::Sequence)
        texture.count = static_cast<int16_t>(scene_xml::integer(element, "count", 1));
    return texture;
}

// The start time, the type and the parameters, by position.
EP_Settings readStep(const TiXmlElement* element) {
    std::vector<float> values = scene_xml::valuesByPosition(element);
    // Missing values become 0 and surplus ones are cut off, so the start time and type below can
    // be read even from an empty element. The values 0.5, 3, 10, 20 give start 0.5, type 3 and the
    // parameters 10 and 20.
    values.resize(std::clamp<size_t>(values.size(), 2, 2 + kMaxParameters));
    return {.type = static_cast<uint16_t>(std::clamp<float>(values[1], 0, UINT16_MAX)),
            .startTime = values[0],
            .parameters = {values.begin() + 2, values.end()}};
}

Node* makeEffectNode(std::vector<EP_TextureInfo>& textures) {
    const auto spriteOf = [](EP_TextureInfo& texture) {
        auto* sprite = make<Sprite>();
        sprite->setTexture(EffectTool::GetInstance()->GetTexture(&texture, 0));
        return sprite;
    };
    // A single texture needs no group; its sprite is the effect node itself.
    if (textures.size() == 1) return spriteOf(textures.front());
    auto* group = make<Node>();
    for (EP_TextureInfo& texture : textures) group->addChild(spriteOf(texture));
    return group;
}

}  // namespace

EffectPlayer2* EffectPlayer2::GetInstance() {
    static auto* instance = new EffectPlayer2;
    return instance;
}

EffectPlayer2::EffectPlayer2() : m_steps(MakeEffectStepTable()) {
    // The list is read before frames are scheduled. Group files are left until GetSettingsList
    // needs them.
    readEffectList();
    schedule(&EffectPlayer2::OnFrame);
}

void EffectPlayer2::readEffectList() {
    const XmlDocumentPtr document = scene_xml::load("effect file", "xml/effect/EffectList.xml");
    if (!document) return;
    EP_NodeScaleBase = scene_xml::real(document->RootElement(), "NodeScaleBase", 1);
    for (const TiXmlElement* group : XmlChildren(document->RootElement()))
        m_groups[scene_xml::integer(group, "Id")] = {XmlAttribute(group, "fn")};
}

void EffectPlayer2::readGroup(int group, const std::string& fileName) {
    const XmlDocumentPtr document = scene_xml::load("effect file", Format("xml/effect/%s", fileName));
    if (!document) return;
    for (const TiXmlElement* element : scene_xml::entries(*document)) {
        EP_SettingsList effect;
        for (const TiXmlElement* texture : XmlChildren(element->FirstChildElement("Textures")))
            effect.textures.push_back(readTexture(texture));
        for (const TiXmlElement* step : XmlChildren(element->FirstChildElement("effects")))
            effect.steps.push_back(readStep(step));
        // The key joins group and id, so groups may use the same effect ids. A repeated id within
        // a group replaces the earlier entry.
        m_settings[{group, scene_xml::integer(element, "Id")}] = std::move(effect);
    }
}

EP_SettingsList* EffectPlayer2::GetSettingsList(int group, int effectId) {
    const auto listed = m_groups.find(group);
    // The group is marked as read before the attempt, so a file that cannot be loaded is not tried
    // again on each request.
    if (listed != m_groups.end() && !std::exchange(listed->second.read, true))
        readGroup(group, listed->second.fileName);
    const auto found = m_settings.find({group, effectId});
    return found == m_settings.end() ? nullptr : &found->second;
}

EP_SettingsList* EffectPlayer2::settingsToPlay(int group, int effectId) {
    EP_SettingsList* settings = GetSettingsList(group, effectId);
    if (!settings) reportMissing("effect", Format("%d/%d", group, effectId));
    return settings;
}

void EffectPlayer2::Play(Node* node, int group, int effectId, EndCallback onEnd, bool addHolder) {
    // A node that already has an effect, even a paused one, keeps it; the new request and its
    // callback are dropped.
    if (!node || m_running.contains(node) || m_paused.contains(node)) return;
    EP_EffectData effect{.settings = settingsToPlay(group, effectId), .onEnd = std::move(onEnd)};
    if (!effect.settings) return;
    // Steps with start time 0 take effect here and not one frame later.
    startDueSteps(*node, effect);
    if (effect.isOver()) return;

    m_running.emplace(node, std::move(effect));
    const auto holds = [node](Node* child) {
        const auto* holder = dynamic_cast<EffectPlayerNode*>(child);
        return holder && holder->GetEffectNode() == node;
    };
    // A node that is played on again keeps its earlier holder instead of gaining a second one.
    if (addHolder && std::ranges::none_of(node->getChildren(), holds)) {
        // Not autoreleased: the holder must not outlive its node, even to the end of the frame.
        const auto holder = makeRef<EffectPlayerNode>();
        holder->SetEffectNode(node);
        node->addChild(holder, 0);
    }
}

Node* EffectPlayer2::Play(int group, int effectId, EndCallback onEnd, bool addHolder) {
    EP_SettingsList* settings = settingsToPlay(group, effectId);
    // An effect without textures can only be played on an existing node, so no node is made for
    // it.
    if (!settings || settings->textures.empty()) return nullptr;
    Node* node = makeEffectNode(settings->textures);
    Play(node, group, effectId, std::move(onEnd), addHolder);
    return node;
}

void EffectPlayer2::Stop(Node* node) {
    // Taken out first: freeing a callback may free nodes, which stop effects of their own.
    const auto running = m_running.extract(node);
    const auto paused = m_paused.extract(node);
}

void EffectPlayer2::Pause(Node* node) {
    // The whole entry moves, so elapsed time and half-done steps go on where they stopped. For a
    // node that is not running, the extracted handle is empty and inserting it does nothing.
    m_paused.insert(m_running.extract(node));
}

void EffectPlayer2::Resume(Node* node) {
    m_running.insert(m_paused.extract(node));
}

void EffectPlayer2::startDueSteps(Node& node, EP_EffectData& effect) const {
    const std::vector<EP_Settings>& steps = effect.settings->steps;
    // Relies on the steps being sorted by start time: the loop stops at the first one not yet due,
    // and a step listed behind it waits even if its own time has come.
    while (effect.startedSteps < steps.size() && steps[effect.startedSteps].startTime <= effect.elapsed) {
        const EP_Settings& step = steps[effect.startedSteps++];
        // A step of an unknown type is counted as started and skipped, so the rest of the effect
        // still plays.
        const auto type = m_steps.find(step.type);
        std::unique_ptr<EP_WorkingData> work = type == m_steps.end() ? nullptr : type->second->Init(node, step);
        const float overshoot = effect.elapsed - step.startTime;
        // A step that starts late catches up at once: due at 0.5 and started at 0.53, it is
        // advanced by 0.03. Work that this already finishes is not kept.
        if (work && !(overshoot > kNegligibleOvershoot && work->update(overshoot, node)))
            effect.working.push_back(std::move(work));
    }
}

void EffectPlayer2::OnFrame(float dt) {
    std::vector<Node*> over;
    for (auto& [node, effect] : m_running) {
        effect.elapsed += dt;
        // Working steps move before new ones start; a step started first would get this whole
        // frame on top of its overshoot.
        std::erase_if(effect.working, [dt, target = node](const auto& work) { return work->update(dt, *target); });
        startDueSteps(*node, effect);
        if (effect.isOver()) over.push_back(node);
    }
    // The callbacks come last, and each effect is looked up again: they may stop, pause or start any effect.
    for (Node* node : over) {
        const auto found = m_running.find(node);
        // An earlier callback may have stopped this effect or put a new one on the same node,
        // which is not over yet.
        if (found == m_running.end() || !found->second.isOver()) continue;
        // Taken out before the callback, so that the callback can play another effect on the same
        // node; Play would refuse while the old entry was there.
        const auto ended = m_running.extract(found);
        if (ended.mapped().onEnd) ended.mapped().onEnd(0);
    }
}
