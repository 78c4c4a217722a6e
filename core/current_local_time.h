// The current local time as the C time field's reading takes it: asked of the clock and the zone
// at each reading, or taken once and held for a run that reads many values as of one moment.
#pragma once

#include <stdint.h>
#include <time.h>

struct CurrentMoment {
    bool held;          // HoldCurrentMoment took it; readings do not ask again
    struct tm local;    // the local time at the moment, tm_isdst included
    int32_t hourOffset; // held: LocalHourOffset() when the moment was taken
};

extern CurrentMoment g_currentMoment;

// The local time now, tm_isdst included (the held one while a moment is held); 1970-01-01
// 00:00:00 if the C library has none. Valid until the next call.
const struct tm *CurrentLocalTime();

// Takes the current moment, its local time and the zone's hour offset once; every C time reading
// after it uses them instead of asking the clock and the zone again, until ReleaseCurrentMoment.
// For converter-cli, whose values are all read as of the moment it started.
void HoldCurrentMoment();
void ReleaseCurrentMoment();
