// SPDX-License-Identifier: MIT
// Run-time library basics: the string type, the exception classes and text helpers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "wyntra/vcl/CoreExport.h"

namespace vcl {

// Text is Unicode, held as UTF-8. Use CharLength to count characters, not bytes.
using String = std::string;

// Root of every exception the platform and the system raise; carries the message.
class VCL_CORE_EXPORT Exception : public std::runtime_error {
public:
    // Carries the message, in German as all the platform's messages.
    explicit Exception(const String& message) : std::runtime_error(message) {}
    // The message, as what() gives it.
    String Message() const { return what(); }
};

// A value that cannot be converted or encoded (dates, numbers, assignments).
class VCL_CORE_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An operation that is not allowed in the object's present state.
class VCL_CORE_EXPORT EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// One argument of Format: a string or an integer.
using TFormatArg = std::variant<String, std::int64_t>;

// Fills a pattern: %s takes a string, %d an integer, %x an integer in hex, %% is a percent
// sign. A pattern that does not match its arguments raises EConvertError.
VCL_CORE_EXPORT String Format(std::string_view pattern, std::initializer_list<TFormatArg> args);

// The decimal text of an integer, with a minus sign when negative.
VCL_CORE_EXPORT String IntToStr(std::int64_t value);

// The integer a decimal (or $hex) text denotes; raises EConvertError for anything else.
VCL_CORE_EXPORT std::int64_t StrToInt(std::string_view text);

// Number of Unicode characters in a UTF-8 string (stray continuation bytes are not counted).
VCL_CORE_EXPORT std::size_t CharLength(std::string_view text);

}  // namespace vcl

namespace vcl {

// Messages of the run-time library that callers also raise themselves.
inline constexpr std::string_view SDateEncodeError = "Ungültiges Argument für Datumskodierung";
// "<source class> kann nicht zu  <target class> zugewiesen werden", the assignment error.
inline constexpr std::string_view SAssignError = "%s kann nicht zu  %s zugewiesen werden";
// A grid index outside its rows or columns.
inline constexpr std::string_view SGridIndexOutOfRange =
    "Gitterindex außerhalb des zulässigen Bereichs";

}  // namespace vcl
