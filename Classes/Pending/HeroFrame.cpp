/*
 * SetRefreshTalentMark() sets no mark; calling it has no effect.
 */
#include "Pending/Placeholder.h"
#include "UI/Hero/HeroFrame.h"

void HeroFrame::SetRefreshTalentMark() {}
