// SPDX-License-Identifier: MIT
// The export macro of libwyntra-vcl-core (rtl/, classes/, graphics/). The libraries build with
// hidden visibility; only what carries the macro is part of the shared library's interface.
#pragma once

// Marks a class, function or variable of the core's installed headers as exported.
#define VCL_CORE_EXPORT __attribute__((visibility("default")))
