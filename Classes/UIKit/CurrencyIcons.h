// The pictures of the currencies that prices and rewards show beside their figures.
#pragma once

inline constexpr const char* ICON_CASH_CANGRAY = "ui/res/cash_cangray.png";  // gems
inline constexpr const char* ICON_CRYSTAL = "ui/res/crystal.png";
inline constexpr const char* ICON_CONSORTIA_WEALTH = "ui/res/Consortia/consortia_wealth.png";
