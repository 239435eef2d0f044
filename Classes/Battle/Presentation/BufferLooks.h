// The looks that buffers hang on a unit: a shield, flames, stars round the head.
#pragma once

#include <map>
#include <vector>

#include "Scene/Nodes/INode.h"

// A row of "xml/act/BufferList.xml".
struct BufferData {
    enum class Type { Plain = 0, Looped = 1, Stretched = 2, Widened = 3 };
    enum class Place { Foot = 0, Body = 1, Under = 2 };

    int nodeId = 0;
    Type type = Type::Plain;
    Place place = Place::Foot;
    float scaleX = 1;
    float scaleY = 1;
};

class BufferLooks {
public:
    BufferLooks();

    // The key is a skill's mark, negated for what its attacks leave. A look stays until it has been removed as often
    // as it was added.
    void Add(INode* carrier, int key, int level);
    void Remove(INode* carrier, int key, int level);
    void RemoveAll(INode* carrier);

    void Advance(float dt);
    void Clear();

private:
    struct Worn {
        engine::Ref<INode> carrier;
        engine::Ref<INode> look;
        int count = 1;
    };

    const BufferData* rowOf(int key, int level) const;
    std::vector<Worn>::iterator find(const INode* carrier, const BufferData& row, int level);

    std::map<int, BufferData> m_rows;
    std::vector<Worn> m_worn;
};
