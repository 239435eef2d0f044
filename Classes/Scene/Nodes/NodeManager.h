// The one factory of scene nodes, and the owner of their descriptions.
#pragma once

#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeInfo.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MixNode;
class TiXmlElement;

struct MixNodePartInfo {
    int32_t nodeId = 0;
    int16_t x = 0;
    int16_t y = 0;
};
using MixNodePart = std::vector<MixNodePartInfo>;

class NodeManager {
public:
    static NodeManager* GetInstance();

    // A new autoreleased node of the highest level not above `level`. An unknown id gives an empty node without
    // a description; only a type that has no class gives null.
    INode* GetNode(int id, int level = 1);

    // Walks down from `*levelIndex` (the level less one) and leaves there the index found, or -1.
    NodeInfo* GetNodeInfo(int id, int* levelIndex);

    // Hands the node the description and scale of another level; false when nothing changes.
    bool UpdateNodeLevel(INode* node, int id, int level, NodeInfo* current);

    // Drops the pictures that no sprite shows.
    void ReleaseUnusedTexture();

    static std::string GetFileName(const char* baseName);
    static std::string GetFileNameByLan(const char* baseName);

    // The scale every node starts with, and the factor from design units to node-local units.
    float nodeScaleBase() const { return m_nodeScaleBase; }
    float inverseScale() const { return m_inverseScale; }

    // Every description, ordered by level and then by id.
    std::vector<NodeInfo*> allNodeInfos() const;

private:
    using Factory = INode* (NodeManager::*)(NodeInfo*);
    using ElementReader = std::function<void(NodeInfo&, const TiXmlElement*)>;
    using RecordReader = std::function<NodeRecord(const TiXmlElement*)>;

    NodeManager();

    static int keyOf(int id, int levelIndex);
    void readRegistry();
    NodeInfo* resolve(int id, int level);
    INode* makeNode(NodeInfo* info);
    MixNode* InitMixNode(NodeInfo* info);

    // The factories, numbered by node type.
    static const std::array<Factory, kNodeTypeCount> kFactories;
    INode* GetNode_0(NodeInfo* info);
    INode* GetNode_1(NodeInfo* info);
    INode* GetNode_3(NodeInfo* info);
    INode* GetNode_4(NodeInfo* info);
    INode* GetNode_7(NodeInfo* info);
    INode* GetNode_8(NodeInfo* info);
    INode* GetNode_9(NodeInfo* info);
    INode* GetNode_10(NodeInfo* info);
    INode* GetNode_11(NodeInfo* info);
    INode* GetNode_12(NodeInfo* info);
    INode* GetNode_13(NodeInfo* info);
    INode* GetNode_14(NodeInfo* info);
    INode* GetNode_15(NodeInfo* info);
    INode* GetNode_16(NodeInfo* info);
    INode* GetNode_17(NodeInfo* info);
    INode* GetNode_19(NodeInfo* info);
    INode* GetNode_20(NodeInfo* info);
    INode* GetNode_21(NodeInfo* info);
    INode* GetNode_22(NodeInfo* info);
    INode* GetNode_23(NodeInfo* info);
    INode* GetNode_24(NodeInfo* info);
    INode* GetNode_25(NodeInfo* info);
    INode* GetNode_26(NodeInfo* info);
    INode* GetNode_27(NodeInfo* info);
    INode* GetNode_28(NodeInfo* info);
    INode* GetNode_29(NodeInfo* info);
    INode* GetNode_30(NodeInfo* info);

    // The readers of XML node files (NodeXmlFiles.cpp). Every reader leaves a loaded description alone.
    static void readXmlFile(NodeInfo* info, const ElementReader& readEntry, const ElementReader& readRoot = {});
    static void readRecordFile(NodeInfo* info, const RecordReader& readRecord);
    static ParticleData InitParticle(const TiXmlElement* element);
    void _InitMixNode(NodeInfo* info);
    void InitParticlNode(NodeInfo* info);
    void InitNodeStatus(NodeInfo* info);
    void InitNodeStatus_StaticNode(NodeInfo* info);
    void InitNodeStatus_Flyer(NodeInfo* info);
    void InitNodeStatus_Effect(NodeInfo* info);
    void InitNodeStatus_Chimney(NodeInfo* info);
    void InitNodeStatus_Explode(NodeInfo* info);
    void InitNodeStatus_Fountain(NodeInfo* info);
    void InitNodeStatus_Line(NodeInfo* info);
    void InitNodeStatus_Comet(NodeInfo* info);
    void InitNodeStatus_SimpleParticle(NodeInfo* info);
    void InitNodeStatus_MaskNode(NodeInfo* info);
    void InitNodeStatus_EffectNode3(NodeInfo* info);
    void InitNodeStatus_EffectNode4(NodeInfo* info);
    void InitNodeStatus_EffectNode_Action(NodeInfo* info);
    void InitNodeStatus_MixActoinNode(NodeInfo* info);

    // The readers of binary node files (NodeBinaryFiles.cpp).
    void InitNodeStatus_Role(NodeInfo* info);
    void InitNodeStatus_Data(NodeInfo* info);

    float m_nodeScaleBase = 1;
    float m_inverseScale = 1;
    std::map<int, std::unique_ptr<NodeInfo>> m_nodeInfos;
    std::map<int, MixNodePart> m_mixParts;
    std::vector<const NodeInfo*> m_mixesBeingMade;
};
