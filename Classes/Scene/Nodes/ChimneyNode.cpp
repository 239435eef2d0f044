/*
 * Lets puffs of smoke rise from a chimney, drift sideways, change size and fade. Play loads the
 * record and the picture; from then on OnFrame moves the rising puffs and releases smokeNum more
 * at each popInterval. Faded puffs stay in m_puffs and are used again, so sprites are made only
 * when none is free.
 */
#include "Scene/Nodes/ChimneyNode.h"

#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Scene/Nodes/Channel.h"
#include "Scene/Nodes/Scatter.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int kFrontDepth = std::numeric_limits<int>::max();

}  // namespace

void ChimneyNode::Play(int statusId) {
    // Comes before the lookup, so an unknown status or a missing picture leaves the node without
    // smoke.
    stop();
    m_info = findRecord<ChimneyInfo>(statusId);
    // The duration is a divisor in rise and freePuff.
    if (!m_info || m_info->duration <= 0) return;
    m_batch = SpriteBatch::fromFile(m_info->picture);
    if (!m_batch) return;
    status = statusId;
    m_popTimer = 0;

    // One puff stays at the chimney's mouth and hides the others' birth.
    Sprite* mouth = make<Sprite>(m_batch->getTexture());
    prepare(mouth);
    addChild(mouth, kFrontDepth);
    addChild(m_batch);
}

void ChimneyNode::stop() {
    m_puffs.clear();
    m_batch = nullptr;
    removeAllChildren();
}

void ChimneyNode::onEnter() {
    Node::onEnter();
    schedule(&ChimneyNode::OnFrame);
}

void ChimneyNode::onExit() {
    Node::onExit();
    unschedule(&ChimneyNode::OnFrame);
}

void ChimneyNode::OnFrame(float dt) {
    if (!m_batch) return;
    for (Puff& puff : m_puffs) rise(puff, dt);

    m_popTimer += dt;
    if (m_popTimer < m_info->popInterval) return;
    m_popTimer = 0;
    for (int i = 0; i < m_info->smokeNum; ++i) {
        Puff& puff = freePuff();
        puff.rising = true;
        prepare(puff.sprite);
    }
}

void ChimneyNode::rise(Puff& puff, float dt) const {
    const float share = dt / m_info->duration;
    Sprite& sprite = *puff.sprite;
    const float alpha = sprite.getOpacity() + share * (m_info->endAlpha - m_info->beginAlpha);
    // Opacity alone decides when a puff is done, so endAlpha has to lie below beginAlpha. A
    // finished puff keeps its last look until it is reused.
    if (alpha <= m_info->endAlpha) {
        puff.rising = false;
        return;
    }
    sprite.setPosition(sprite.getPosition() + Point{dt * puff.drift, share * m_info->moveLength});
    sprite.setScale(sprite.getScaleX() + share * (m_info->endScale - m_info->beginScale));
    sprite.setOpacity(ToChannel(alpha));
}

ChimneyNode::Puff& ChimneyNode::freePuff() {
    const auto faded = std::ranges::find(m_puffs, false, &Puff::rising);
    if (faded != m_puffs.end()) return *faded;

    Sprite* sprite = make<Sprite>(m_batch->getTexture());
    // Each new sprite lies one step behind the one made before it.
    m_batch->addChild(sprite, kFrontDepth - static_cast<int>(m_puffs.size()));
    // The drift is drawn once and kept when the puff is reused. A reach of 10 over a duration of 4
    // s is 2.5 per second.
    const float reach = m_info->leftX + (m_info->rightX - m_info->leftX) * scatter::unit();
    return m_puffs.emplace_back(Puff{sprite, reach / m_info->duration});
}

void ChimneyNode::prepare(Sprite* puff) const {
    puff->setScale(m_info->beginScale);
    puff->setOpacity(ToChannel(m_info->beginAlpha));
    puff->setPosition(scatter::below(m_info->randomDx), scatter::below(m_info->randomDx));
}
