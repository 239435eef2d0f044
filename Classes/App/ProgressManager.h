// Recycles the bars over units and buildings, so that battles after the first build no controls for them.
#pragma once

#include <deque>
#include <unordered_map>

#include "Engine/Object.h"

class D_Progress;
class D_ProgressEx;

class ProgressManager {
public:
    static ProgressManager* Instance();

    // The pool keeps every bar alive for the run; give a bar back instead of dropping it.
    D_Progress* Create(int width, int height);
    D_ProgressEx* CreateEx(int width, int height);
    // Null, and a bar that is not handed out, are ignored.
    void Destory(D_Progress* bar);
    void DestoryEx(D_ProgressEx* bar);

private:
    template <class Bar>
    class Pool {
    public:
        // Null when no bar is free.
        Bar* Reuse();
        Bar* Lend(engine::Ref<Bar> bar);
        void TakeBack(Bar* bar);

    private:
        std::deque<engine::Ref<Bar>> m_free;
        std::unordered_map<Bar*, engine::Ref<Bar>> m_lent;
    };

    ProgressManager();

    Pool<D_Progress> m_plainBars;
    Pool<D_ProgressEx> m_imageBars;
};
