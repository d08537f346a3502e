// SPDX-License-Identifier: MIT
// The export macro of libwyntra-calendar. The libraries build with hidden visibility; only
// what carries the macro is part of the shared library's interface.
#pragma once

// Marks a class, function or variable of the calendar's installed headers as exported.
#define WY_CALENDAR_EXPORT __attribute__((visibility("default")))
