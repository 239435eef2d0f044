// What showing a screen does while it has no layout yet.
#pragma once

class BaseFrame;

// A form, which the player opens, says that it is not available; a panel that opens by itself stays silent.
void ShowPlaceholder(const BaseFrame& screen);

void ToastNotAvailable();
