// SPDX-License-Identifier: MIT
// The export macro of libwyntra-calendar-qt, the calendar as a Qt widget. The libraries build
// with hidden visibility; only what carries the macro is part of the shared library's interface.
#pragma once

// Marks a class or function of the Qt face's installed headers as exported.
#define WYNTRA_QT_EXPORT __attribute__((visibility("default")))
