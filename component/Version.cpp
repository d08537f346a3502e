// SPDX-License-Identifier: MIT
#include "wyntra/calendar/Version.h"

namespace wy {

const char* Version() {
    return WYNTRA_CALENDAR_VERSION;
}

}  // namespace wy
