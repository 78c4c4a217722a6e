// The table of small powers of five.
#include "core/integer_math.h"

const uint32_t kSmallPowersOfFive[kLargestSmallPowerOfFive + 1] = {
    1u,     5u,      25u,      125u,     625u,      3125u,      15625u,
    78125u, 390625u, 1953125u, 9765625u, 48828125u, 244140625u, 1220703125u,
};
