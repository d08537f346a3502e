// SPDX-License-Identifier: MIT
// The export macro of libwyntra-vcl (controls/ and the Qt hosting widget). The libraries build
// with hidden visibility; only what carries the macro is part of the shared library's
// interface.
#pragma once

// Marks a class, function or variable of the controls' installed headers as exported.
#define VCL_EXPORT __attribute__((visibility("default")))
