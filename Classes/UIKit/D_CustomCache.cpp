/*
 * Ties template names to the factories of their cell classes and keeps one filled prototype for
 * each template and size. A request without a prototype makes an empty cell, lets the frame fill
 * it from the layout and stores it. Callers get a clone either way, so what they change does not
 * reach the prototype.
 */
#include "UIKit/D_CustomCache.h"

#include "UIKit/D_Frame.h"

namespace {

// A plain pointer: cell classes register before dynamic initialisation reaches this file.
constinit D_CustomCache* s_instance = nullptr;

}  // namespace

D_CustomCache* D_CustomCache::Instance() {
    if (!s_instance) s_instance = new D_CustomCache;
    return s_instance;
}

void D_CustomCache::Release() {
    delete std::exchange(s_instance, nullptr);
}

void D_CustomCache::Register(const std::string& templateFile, Factory factory) {
    m_factories[templateFile] = factory;
}

D_Custom* D_CustomCache::GetCustom(const std::string& templateFile, D_Frame* frame, int width, int height) {
    if (templateFile.empty() || !frame) return nullptr;
    // The size is part of the key: one template asked for at 100 by 40 and at 100 by 50 is built
    // twice.
    const CustomKey key{templateFile, width, height};
    if (const auto found = m_prototypes.find(key); found != m_prototypes.end()) return found->second->Clone();

    D_Custom* prototype = GetCustomForList(templateFile, width, height);
    frame->_loadInclude(templateFile, *prototype);
    // A circular include leaves the cell partly filled, so it must not be stored and cloned later.
    if (frame->IsCircular()) return nullptr;
    m_prototypes.emplace(key, prototype);
    return prototype->Clone();
}

D_Custom* D_CustomCache::GetCustomForList(const std::string& templateFile, int width, int height) const {
    if (templateFile.empty()) return nullptr;
    const auto found = m_factories.find(templateFile);
    if (found == m_factories.end()) return engine::make<D_Custom>(width, height, templateFile);
    return found->second(width, height, templateFile);
}

D_CustomRegistration::D_CustomRegistration(D_CustomCache::Factory factory,
                                           std::initializer_list<const char*> templateFiles) {
    for (const char* file : templateFiles) D_CustomCache::Instance()->Register(file, factory);
}
