// The controls of "main.xml" that several of the city display's source files use.
#pragma once

namespace city_hud {

constexpr const char* kAttackButton = "CanvasAttack.AttackCanvs";
constexpr const char* kAttackPop = "CanvasAttack.AttackCanvasPop";
constexpr const char* kAchievements = "CanvasAttack.AchievementsCanvas";
constexpr const char* kShop = "CanvasShop.ShopCanvs";
constexpr const char* kMailbox = "CanvasShop.EmailCanvas";
constexpr const char* kRankings = "CanvasShop.RankCanvas";
constexpr const char* kActivities = "NewActivityExCanvas";
constexpr const char* kNobilityIcon = "ForceCanvs.Image";
constexpr const char* kDrawer = "HiddenBtnCanvas";
constexpr const char* kDrawerHandle = "ShowHiddenBtn";
constexpr const char* kBuildingRow = "ButtomCanvas";
constexpr const char* kBuildingTitle = "ButtomCanvas.ButtomTitleLabel";
constexpr const char* kBuildingTitlePlate = "ButtomCanvas.ButtomTitleBack";
constexpr const char* kAchievementFlyer = "ImageAchievementPlay";
constexpr const char* kAchievementCaption = "AchievementPlayLabel";  // names the achievement while its icon shows
constexpr const char* kNobilityFlyer = "ImageNobilityIconPlay";

}  // namespace city_hud
