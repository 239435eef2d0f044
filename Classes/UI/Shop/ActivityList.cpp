/*
 * Fills an event's row and moves the chosen look from one row to another, with the pictures and
 * label names taken from the page's ActivityRowLook.
 */
#include "UI/Shop/ActivityList.h"

#include "App/Format.h"
#include "UIKit/D_Control.h"

namespace {

void SetRowPicture(D_Control* row, const char* picture) {
    if (row) row->SetBackground(D_CtrlImgType::File, picture);
}

}  // namespace

void ShowActivityRow(const Controls& item, const std::string& name, const std::string& start, const std::string& end,
                     int typeIcon, int badgeIcon, const ActivityRowLook& look) {
    SetRowPicture(item.Root(), look.picture);
    item.SetText("LabelTitle", name);
    item.SetText(look.startLabel, start);
    item.SetText(look.endLabel, end);
    item.SetVisible("Img_Type", typeIcon != 0);
    if (typeIcon != 0) item.SetImage("Img_Type", Format("%s/type_%d.png", look.art, typeIcon));
    item.SetVisible("Img_Tag", badgeIcon != 0);
    if (badgeIcon != 0) item.SetImage("Img_Tag", Format("%s/tag_%d.png", look.art, badgeIcon));
}

void ChooseActivityRow(D_Control*& chosen, D_Control* item, const ActivityRowLook& look) {
    // The old row is restored first, so choosing the same row twice still ends with the chosen
    // picture. A null `chosen`, as before any choice, is skipped.
    SetRowPicture(chosen, look.picture);
    chosen = item;
    SetRowPicture(item, look.chosenPicture);
}
