// The current local time, asked at each reading or held for a run.
#include "core/current_local_time.h"

#include <string.h>

#include "core/local_time.h"
#include "core/make_utc_time.h"

CurrentMoment g_currentMoment;

const struct tm *CurrentLocalTime() {
    struct tm *local = &g_currentMoment.local;
    // While a moment is held the stored time is returned as is; otherwise a failed conversion
    // leaves 1970-01-01 00:00:00 (tm_year counts from 1900, tm_mday from 1).
    if (!g_currentMoment.held && !LocalTimeOf(time(nullptr), local)) {
        memset(local, 0, sizeof(*local));
        local->tm_mday = 1;
        local->tm_year = 70;
    }
    return local;
}

void HoldCurrentMoment() {
    // Clearing first drops any earlier hold, so the call below asks the clock afresh; held is set
    // only after it.
    ReleaseCurrentMoment();
    CurrentLocalTime();
    g_currentMoment.hourOffset = LocalHourOffset();
    g_currentMoment.held = true;
}

void ReleaseCurrentMoment() {
    memset(&g_currentMoment, 0, sizeof(g_currentMoment));
}
