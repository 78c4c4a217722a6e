// The one AppState record and its values at program start.
#include "app/app_state.h"

static const uint32_t kDefaultHotkeyVk = 0x14; // Caps Lock

static const AppState kStartState = {{0, 0, 0, kDefaultHotkeyVk}, true,    false, false, 0, nullptr,
                                     {kNoField, false},           nullptr, {}};

AppState g_app = kStartState;

RefreshState *const g_refresh = &g_app.refresh;

void ResetAppState() {
    g_app = kStartState;
}
