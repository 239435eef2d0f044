/*
 * Keeps two pools, in which a bar moves between a free queue and a map of lent bars instead of
 * being destroyed. Both create methods try Reuse first and lend a new bar only when none is free.
 */
#include "App/ProgressManager.h"

#include "UIKit/D_Progress.h"
#include "UIKit/D_ProgressEx.h"

template <class Bar>
Bar* ProgressManager::Pool<Bar>::Reuse() {
    if (m_free.empty()) return nullptr;
    // Lend stores its own reference before the queue drops the first one, so the bar stays alive
    // throughout.
    Bar* bar = Lend(m_free.front());
    m_free.pop_front();
    bar->removeFromParent();
    return bar;
}

template <class Bar>
Bar* ProgressManager::Pool<Bar>::Lend(engine::Ref<Bar> bar) {
    m_lent[bar] = bar;
    return bar;
}

template <class Bar>
void ProgressManager::Pool<Bar>::TakeBack(Bar* bar) {
    // Taking the entry out of the map means that a second return of the same bar finds nothing and
    // cannot queue it twice.
    const auto lent = m_lent.extract(bar);
    if (!lent) return;
    bar->removeFromParent();
    m_free.push_back(lent.mapped());
}

ProgressManager::ProgressManager() = default;

ProgressManager* ProgressManager::Instance() {
    static auto* instance = new ProgressManager;
    return instance;
}

D_Progress* ProgressManager::Create(int width, int height) {
    constexpr float kInset = 8;
    if (D_Progress* bar = m_plainBars.Reuse()) {
        bar->ResetSize(width, height);
        return bar;
    }
    D_Progress* bar = m_plainBars.Lend(engine::makeRef<D_Progress>(width, height));
    // Set only on new bars; a reused one returns above with just its size changed.
    bar->SetDirection(D_ProgressDir::Right);
    bar->SetInsideDist(kInset);
    return bar;
}

D_ProgressEx* ProgressManager::CreateEx(int width, int height) {
    D_ProgressEx* bar = m_imageBars.Reuse();
    if (!bar) return m_imageBars.Lend(engine::makeRef<D_ProgressEx>(width, height));

    // A reused bar comes with its last user's images, so all five are set anew.
    bar->SetProBackground(D_CtrlImgType::File, "");
    bar->SetProBackground2(D_CtrlImgType::File, "");
    bar->SetContentImage(D_CtrlImgType::File, "");
    bar->SetContentImage2(D_CtrlImgType::File, "");
    bar->SetProLightSpotImg(D_CtrlImgType::File, "");
    bar->ResetSize(width, height);
    return bar;
}

void ProgressManager::Destory(D_Progress* bar) {
    m_plainBars.TakeBack(bar);
}

void ProgressManager::DestoryEx(D_ProgressEx* bar) {
    m_imageBars.TakeBack(bar);
}
