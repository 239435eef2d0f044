// The territory map.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedWarMapFrame : public FormBase {
public:
    static FortifiedWarMapFrame* Instance();
    static FortifiedWarMapFrame* m_pThis;
    void Update(float dt);
    // Opens on the running war, or on the last one.
    void ShowMap();
    void ShowHistoryMap();
    enum class RefreshType { All = 0, Stamina = 1, Node = 2, Scores = 3 };
    // For a node, `data` points to its id (or is null).
    void Refresh(RefreshType kind, const void* data = nullptr);
    void StartMoveAction(int team, int fromNode, int toNode);
    void OnMoveActionEnd(int team);
};
