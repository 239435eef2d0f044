/*
 * Turns the type of a screen into a choice between a toast and silence, and sends the toast as a
 * text id through Toast.
 */
#include "Pending/Placeholder.h"

#include "UIKit/FormBase.h"
#include "UIKit/MsgInfoFrame.h"

void ShowPlaceholder(const BaseFrame& screen) {
    // The pointer form of dynamic_cast yields null for a screen that is not a FormBase, where the
    // reference form would throw.
    if (dynamic_cast<const FormBase*>(&screen)) ToastNotAvailable();
}

void ToastNotAvailable() {
    constexpr TextId kNotAvailableYet{99001};
    Toast(kNotAvailableYet);
}
