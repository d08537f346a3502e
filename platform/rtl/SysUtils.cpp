// SPDX-License-Identifier: MIT
#include "wyntra/vcl/rtl/SysUtils.h"

#include <charconv>
#include <cstdio>

namespace vcl {

namespace {

// Every rejection in Format ends here with EConvertError quoting the whole pattern. Because the
// function is noreturn, its callers need no break or return after the call.
[[noreturn]] void BadFormat(std::string_view pattern) {
    throw EConvertError("Format '" + String(pattern) +
                        "' ungültig oder nicht kompatibel mit Argument");
}

}  // namespace

// Arguments are taken in order, one for each conversion other than %%, and surplus arguments are
// ignored. Only %s, %d and %x exist, with no width or flags, so '%5d' throws. With the integer
// argument 5, '%d%%' gives '5%'.
String Format(std::string_view pattern, std::initializer_list<TFormatArg> args) {
    String out;
    out.reserve(pattern.size() + 16);
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // A lone '%' at the end of the pattern throws.
        if (++i == pattern.size()) BadFormat(pattern);
        char conversion = pattern[i];
        if (conversion == '%') {
            out += '%';
            continue;
        }
        if (next == args.end()) BadFormat(pattern);
        const TFormatArg& arg = *next++;
        switch (conversion) {
            case 's':
                if (!std::holds_alternative<String>(arg)) BadFormat(pattern);
                out += std::get<String>(arg);
                break;
            case 'd':
                if (!std::holds_alternative<std::int64_t>(arg)) BadFormat(pattern);
                out += IntToStr(std::get<std::int64_t>(arg));
                break;
            case 'x': {
                if (!std::holds_alternative<std::int64_t>(arg)) BadFormat(pattern);
                char buf[24];
                // Negative values print as their 64-bit two's complement: -1 gives
                // FFFFFFFFFFFFFFFF.
                std::snprintf(buf, sizeof buf, "%llX",
                              static_cast<unsigned long long>(std::get<std::int64_t>(arg)));
                out += buf;
                break;
            }
            default:
                BadFormat(pattern);
        }
    }
    return out;
}

String IntToStr(std::int64_t value) {
    char buf[24];
    // 24 bytes hold the longest value, '-9223372036854775808' (20 characters), so to_chars cannot
    // run out of room.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return String(buf, end);
}

std::int64_t StrToInt(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    if (!digits.empty() && digits.front() == '$') {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    // from_chars accepts no sign of its own, so '+-1' and '$-1' fail. A 0x prefix makes it stop at
    // the 'x', which fails the end check.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    // A negative magnitude may reach 2^63, so INT64_MIN parses; 0 - magnitude wraps in unsigned
    // arithmetic before the cast.
    bool fits = negative ? magnitude <= std::uint64_t(INT64_MAX) + 1 : magnitude <= INT64_MAX;
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !fits)
        throw EConvertError("'" + String(text) + "' ist kein gültiger Integerwert");
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

std::size_t CharLength(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace vcl
