// The sound that a tap on a button, cell or tab makes, the same on every screen.
#pragma once

void PlayClick();
