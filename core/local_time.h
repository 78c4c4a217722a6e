// The C library's localtime, in the form each C library answers best. Each build links one
// definition: local_time_posix.cpp (localtime_r) or local_time_msvcrt.cpp (Windows' localtime).
#pragma once

#include <time.h>

// localtime of 'moment' copied into 'out'; false when the C library cannot convert it.
bool LocalTimeOf(time_t moment, struct tm *out);
