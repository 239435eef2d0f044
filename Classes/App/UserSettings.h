// "user.tp": the account and the settings that this device remembers between runs.
#pragma once

constexpr const char* kUserSettingsFile = "user.tp";

// False when the file is missing or damaged; the defaults then stay.
bool _openLocalFile();

// Does nothing before the player has a user id.
void SaveLocalFile();

// Has no effect on this platform, where the font follows g_IsFontTTF alone.
void SetFontTTF(bool useTtf);
