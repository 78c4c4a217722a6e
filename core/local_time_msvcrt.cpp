// LocalTimeOf for Windows' C runtime, whose localtime is quick and keeps its record per thread.
#include "core/local_time.h"

bool LocalTimeOf(time_t moment, struct tm *out) {
    const struct tm *shared = localtime(&moment);
    if (!shared) {
        return false;
    }
    // The record is shared with every other localtime and gmtime call: copy it at once.
    *out = *shared;
    return true;
}
