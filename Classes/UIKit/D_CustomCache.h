// Knows which class serves which cell template, and builds each template once for each size.
#pragma once

#include <compare>
#include <initializer_list>
#include <map>
#include <string>

#include "UIKit/D_Custom.h"

class D_Frame;

struct CustomKey {
    std::string templateFile;
    int width = 0;
    int height = 0;

    auto operator<=>(const CustomKey&) const = default;
};

class D_CustomCache {
public:
    // Returns an autoreleased cell without children.
    using Factory = D_Custom* (*)(int width, int height, const std::string& templateFile);

    static D_CustomCache* Instance();
    // Destroys the instance, registrations included.
    static void Release();

    void Register(const std::string& templateFile, Factory factory);
    // A new autoreleased copy of the template, which is looked for as named and then in the frame's folder.
    // Null without a template name or a frame.
    D_Custom* GetCustom(const std::string& templateFile, D_Frame* frame, int width, int height);
    // A new autoreleased cell of the template's class, without children. Null without a template name.
    D_Custom* GetCustomForList(const std::string& templateFile, int width, int height) const;
    // Forgets the built templates; the registrations stay.
    void Clear() { m_prototypes.clear(); }

private:
    std::map<CustomKey, engine::Ref<D_Custom>> m_prototypes;
    std::map<std::string, Factory> m_factories;
};

// At namespace scope in the cell's source file:
//     const D_CustomRegistration regMeD_GemCell(&D_GemCell::createInstance, {"GemCell.xml"});
struct D_CustomRegistration {
    D_CustomRegistration(D_CustomCache::Factory factory, std::initializer_list<const char*> templateFiles);
};
