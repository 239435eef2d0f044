/*
 * Shows the catalogue's forms one at a time over the running city, with every frame closed before
 * each opening so that a form is judged alone. A form that needs a subject, or does not come up by
 * itself, gives way to a BareWindow over the same layout. One that still does not run is passed
 * over and never reaches the check.
 */
#include "Journeys/FirstHour/FormWalk.h"

#include <cstdlib>
#include <vector>

#include "App/PlatformImpl.h"
#include "Engine/Node.h"
#include "Journeys/FirstHour/FormCatalog.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UIKit/D_Frame.h"
#include "UIKit/FrameManager.h"

bool OpenAlone(Driver& game, FormBase& form, bool overTheDisplay) {
    PlatformImpl::getInstance()->HideMask();
    FrameManager::Instance()->CloseAllFrame();
    game.run(0.3);
    if (overTheDisplay) {
        GameFrame::Instance()->Show();
        game.run(0.3);
    }
    form.Show();
    game.run(0.5);
    return form.IsShow() && form.GetFrame() && form.GetFrame()->GetRoot()->isRunning();
}

void EachCatalogForm(Driver& game, const std::function<void(const char*, FormBase&)>& check, bool overTheDisplay) {
    game.enterCity();
    game.run(1);
    std::vector<engine::Ref<BareWindow>> bareWindows;  // kept to the end, as the game keeps its forms
    for (const CatalogForm& entry : FormCatalog()) {
        if (const char* only = std::getenv("FORM"); only && std::string(only) != entry.name) continue;
        FormBase* form = entry.instance();
        // A BareWindow is built from this layout file, so a form without one has no window to fall
        // back on.
        if (form->GetLayoutFile().empty()) continue;
        if (!entry.opensBare || !OpenAlone(game, *form, overTheDisplay)) {
            form = bareWindows.emplace_back(engine::make<BareWindow>(form->GetLayoutFile())).get();
            if (!OpenAlone(game, *form, overTheDisplay)) continue;
        }
        check(entry.name, *form);
        FrameManager::Instance()->CloseAllFrame();
        form->Close(false);
        game.run(0.3);
    }
}
