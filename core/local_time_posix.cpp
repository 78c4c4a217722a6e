// LocalTimeOf for POSIX C libraries. glibc's localtime looks for a changed zone file on every
// call, and one edit asks it several times; localtime_r answers the same from the zone that the
// last tzset (or the first call) set up.
#include "core/local_time.h"

bool LocalTimeOf(time_t moment, struct tm *out) {
    return localtime_r(&moment, out) != nullptr;
}
