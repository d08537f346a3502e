// SPDX-License-Identifier: MIT
// Dates as text.
//
// Index
//   Reading a format
//   Writing a date
//   Reading a typed date: characters, tokens, fields
#include "wyntra/vcl/rtl/DateFormat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vcl {

namespace {

// ==== Reading a format =====================================================================

enum class TField : std::uint8_t { Day, Month, Year };

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsFieldLetter(char c) {
    const char letter = Lower(c);
    return letter == 'd' || letter == 'm' || letter == 'y';
}

// The order of day, month and year in a format, those it lacks after the others.
std::array<TField, 3> FieldOrder(std::string_view format) {
    std::vector<TField> order;
    auto add = [&order](TField field) {
        if (std::find(order.begin(), order.end(), field) == order.end()) order.push_back(field);
    };
    for (const TDateFormatPiece& p : SplitDateFormat(format)) {
        if (p.Letter == 'd' && p.Count <= 2) add(TField::Day);
        if (p.Letter == 'm') add(TField::Month);
        if (p.Letter == 'y') add(TField::Year);
    }
    for (TField field : {TField::Day, TField::Month, TField::Year}) add(field);
    return {order[0], order[1], order[2]};
}

// ==== Writing a date =======================================================================

String Number(int value, std::size_t width, const TFormatSettings& settings) {
    String ascii = IntToStr(value);
    if (ascii.size() < width) ascii.insert(0, width - ascii.size(), '0');
    if (settings.Digits[0].empty()) return ascii;
    String text;
    for (char c : ascii) text += settings.Digits[static_cast<std::size_t>(c - '0')];
    return text;
}

}  // namespace

std::vector<TDateFormatPiece> SplitDateFormat(std::string_view format) {
    std::vector<TDateFormatPiece> pieces;
    auto literal = [&pieces](std::string_view text) {
        if (pieces.empty() || pieces.back().Letter != 0) pieces.push_back({});
        pieces.back().Literal += text;
    };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        std::size_t end = i + 1;
        if (c == '\'' || c == '"') {
            end = std::min(format.find(c, i + 1), format.size());
            literal(format.substr(i + 1, end - i - 1));
            ++end;
        } else if (IsFieldLetter(c)) {
            while (end < format.size() && Lower(format[end]) == Lower(c)) ++end;
            pieces.push_back({Lower(c), end - i, {}});
        } else {
            literal(format.substr(i, 1));
        }
        i = end;
    }
    return pieces;
}

String JoinDateFormat(const std::vector<TDateFormatPiece>& pieces) {
    String format;
    for (const TDateFormatPiece& p : pieces) {
        if (p.Letter != 0) {
            format.append(p.Count, p.Letter);
            continue;
        }
        // Where it holds a field letter or a quote: quoted from its first letter or quote to
        // the last, the rest left plain.
        const std::string_view text = p.Literal;
        if (text.find_first_of("dDmMyY'\"") == std::string_view::npos) {
            format += text;
            continue;
        }
        constexpr std::string_view Quoted =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'\"";
        const std::size_t first = text.find_first_of(Quoted);
        const std::size_t end = text.find_last_of(Quoted) + 1;
        const std::string_view quoted = text.substr(first, end - first);
        const char quote = quoted.find('\'') == std::string_view::npos ? '\'' : '"';
        format += text.substr(0, first);
        format += quote;
        format += quoted;
        format += quote;
        format += text.substr(end);
    }
    return format;
}

String FormatDate(std::string_view format, TDateTime date, const TFormatSettings& settings) {
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    if (year < 1 || year > 9999) return {};
    const auto dayIndex = static_cast<std::size_t>(DayOfWeek(date) - 1);
    const auto monthIndex = static_cast<std::size_t>(month - 1);
    String text;
    for (const TDateFormatPiece& p : SplitDateFormat(format)) {
        switch (p.Letter) {
            case 'd':
                text += p.Count <= 2   ? Number(day, p.Count, settings)
                        : p.Count == 3 ? settings.ShortDayNames[dayIndex]
                                       : settings.LongDayNames[dayIndex];
                break;
            case 'm':
                text += p.Count <= 2   ? Number(month, p.Count, settings)
                        : p.Count == 3 ? settings.ShortMonthNames[monthIndex]
                                       : settings.LongMonthNames[monthIndex];
                break;
            case 'y':
                text += p.Count <= 2 ? Number(year % 100, 2, settings) : Number(year, 4, settings);
                break;
            default:
                text += p.Literal;
                break;
        }
    }
    return text;
}

String FourDigitYears(std::string_view format) {
    std::vector<TDateFormatPiece> pieces = SplitDateFormat(format);
    for (TDateFormatPiece& p : pieces)
        if (p.Letter == 'y' && p.Count <= 2) p.Count = 4;
    return JoinDateFormat(pieces);
}

// ==== Reading a typed date =================================================================

namespace {

// ---- Characters

// The code point at text[i] and its length in bytes; a stray byte stands for itself.
std::pair<char32_t, std::size_t> CodePoint(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size()) return {b, 1};
    char32_t cp = b & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return {cp, length};
}

bool IsAsciiLetter(char32_t cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

// Characters that only separate: ASCII punctuation and spaces, and beyond ASCII the spaces,
// marks and punctuation that locales write between the numbers of a date (no-break spaces,
// direction marks, the Arabic comma, CJK and full-width punctuation).
bool IsSeparator(char32_t cp) {
    if (cp < 0x80) return !IsAsciiLetter(cp) && !(cp >= '0' && cp <= '9');
    return cp == 0xA0 || cp == 0xB7 || cp == 0x60C || cp == 0x61C ||
           (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) ||
           (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20) ||
           (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65);
}

// ---- Tokens

struct TToken {
    bool IsNumber = false;
    String Text;  // a number's ASCII digits, or a word as typed
};

// The digit that text starts with at i, with its length: ASCII, full-width, or one of the
// locale's digits.
std::optional<std::pair<char, std::size_t>> DigitAt(std::string_view text, std::size_t i,
                                                    const TFormatSettings& settings) {
    if (text[i] >= '0' && text[i] <= '9') return std::pair{text[i], std::size_t(1)};
    const auto [cp, length] = CodePoint(text, i);
    if (cp >= 0xFF10 && cp <= 0xFF19)
        return std::pair{static_cast<char>('0' + cp - 0xFF10), length};
    if (!settings.Digits[0].empty())
        for (std::size_t d = 0; d < 10; ++d)
            if (text.substr(i).starts_with(settings.Digits[d]))
                return std::pair{static_cast<char>('0' + d), settings.Digits[d].size()};
    return std::nullopt;
}

// Numbers and words; separators only end them.
std::vector<TToken> Tokens(std::string_view text, const TFormatSettings& settings) {
    std::vector<TToken> tokens;
    bool open = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const auto digit = DigitAt(text, i, settings)) {
            if (!open || !tokens.back().IsNumber) tokens.push_back({true, {}});
            tokens.back().Text += digit->first;
            open = true;
            i += digit->second;
            continue;
        }
        const auto [cp, length] = CodePoint(text, i);
        if (IsSeparator(cp)) {
            open = false;
        } else {
            if (!open || tokens.back().IsNumber) tokens.push_back({false, {}});
            tokens.back().Text += text.substr(i, length);
            open = true;
        }
        i += length;
    }
    return tokens;
}

// ASCII letters compared without case; other characters as they are.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// A name as a locale lists it, without the dot that ends an abbreviation.
bool NameIs(std::string_view word, std::string_view name) {
    if (name.ends_with('.')) name.remove_suffix(1);
    return !name.empty() && SameWord(word, name);
}

// ---- Fields

// The month (1 .. 12) a word names, or 0.
int MonthNamed(std::string_view word, const TFormatSettings& settings) {
    for (std::size_t m = 0; m < 12; ++m)
        if (NameIs(word, settings.LongMonthNames[m]) || NameIs(word, settings.ShortMonthNames[m]))
            return static_cast<int>(m) + 1;
    return 0;
}

// Words a date may hold beside its fields: day names, the words a format quotes, and any one
// character beyond ASCII (年, 月, 日). Where scripts write them without spaces ("日水曜日"), a
// word may be several of the first two in a row.
bool PassedOver(std::string_view word, std::string_view format, const TFormatSettings& settings) {
    std::vector<std::string_view> known;
    for (std::size_t d = 0; d < 7; ++d) {
        known.push_back(settings.LongDayNames[d]);
        known.push_back(settings.ShortDayNames[d]);
    }
    const std::vector<TDateFormatPiece> pieces = SplitDateFormat(format);
    std::vector<TToken> literals;
    for (const TDateFormatPiece& p : pieces)
        if (p.Letter == 0)
            for (TToken& t : Tokens(p.Literal, settings))
                if (!t.IsNumber) literals.push_back(std::move(t));
    for (const TToken& t : literals) known.push_back(t.Text);

    const auto [cp, length] = CodePoint(word, 0);
    if (cp >= 0x80 && length == word.size()) return true;
    while (!word.empty()) {
        std::size_t taken = 0;
        for (std::string_view name : known) {
            if (name.ends_with('.')) name.remove_suffix(1);
            if (!name.empty() && name.size() > taken && word.size() >= name.size() &&
                SameWord(word.substr(0, name.size()), name))
                taken = name.size();
        }
        if (taken == 0) return false;
        word.remove_prefix(taken);
    }
    return true;
}

int Value(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// A year's digits: one or two name the year of that ending nearest today's year (50 before to
// 49 after), more name the year itself.
std::optional<int> YearOf(std::string_view digits, int thisYear) {
    if (digits.size() > 4) return std::nullopt;
    const int value = Value(digits);
    if (digits.size() > 2) return value;
    const int first = thisYear - 50;
    const int year = first + ((value - first) % 100 + 100) % 100;
    return year < 1 ? year + 100 : year;
}

// A day's or a month's digits: at most two.
std::optional<int> DayOrMonthOf(std::string_view digits) {
    if (digits.size() > 2) return std::nullopt;
    return Value(digits);
}

}  // namespace

bool TryParseDate(std::string_view text, std::string_view format, TDateTime& date,
                  const TFormatSettings& settings, TDateTime today) {
    std::vector<String> numbers;
    int namedMonth = 0;
    for (const TToken& token : Tokens(text, settings)) {
        if (token.IsNumber) {
            numbers.push_back(token.Text);
        } else if (const int month = MonthNamed(token.Text, settings)) {
            if (namedMonth) return false;
            namedMonth = month;
        } else if (!PassedOver(token.Text, format, settings)) {
            return false;
        }
    }

    std::uint16_t thisYear, unusedMonth, unusedDay;
    DecodeDate(today, thisYear, unusedMonth, unusedDay);
    const std::array<TField, 3> order = FieldOrder(format);
    // The digits of each field, in the order the text gives them.
    std::optional<String> day, month, year;
    auto fill = [&](const std::vector<TField>& fields, const std::vector<String>& values) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            (fields[i] == TField::Day     ? day
             : fields[i] == TField::Month ? month
                                          : year) = values[i];
    };
    auto without = [&order](TField left) {
        std::vector<TField> fields;
        for (TField f : order)
            if (f != left) fields.push_back(f);
        return fields;
    };
    auto longNumber = [](const String& n) { return n.size() > 2; };

    if (namedMonth) {
        month = IntToStr(namedMonth);
        if (numbers.size() == 1) {
            day = numbers[0];
        } else if (numbers.size() == 2) {
            std::vector<TField> fields = without(TField::Month);
            // A number of three or four digits is the year, wherever it stands.
            if (longNumber(numbers[0]) != longNumber(numbers[1]))
                fields = longNumber(numbers[0]) ? std::vector{TField::Year, TField::Day}
                                                : std::vector{TField::Day, TField::Year};
            fill(fields, numbers);
        } else {
            return false;
        }
    } else if (numbers.size() == 3) {
        if (longNumber(numbers[0]))
            fill({TField::Year, TField::Month, TField::Day}, numbers);
        else
            fill({order.begin(), order.end()}, numbers);
    } else if (numbers.size() == 2) {
        fill(without(TField::Year), numbers);
    } else if (numbers.size() == 1 && (numbers[0].size() == 6 || numbers[0].size() == 8)) {
        const String& digits = numbers[0];
        std::vector<String> parts;
        std::size_t at = 0;
        for (TField f : order) {
            const std::size_t width = f == TField::Year ? digits.size() - 4 : 2;
            parts.push_back(digits.substr(at, width));
            at += width;
        }
        fill({order.begin(), order.end()}, parts);
    } else {
        return false;
    }

    const std::optional<int> d = day ? DayOrMonthOf(*day) : std::nullopt;
    const std::optional<int> m = month ? DayOrMonthOf(*month) : std::nullopt;
    const std::optional<int> y = year ? YearOf(*year, thisYear) : std::optional<int>(thisYear);
    if (!d || !m || !y || *y > 9999) return false;
    return TryEncodeDate(static_cast<std::uint16_t>(*y), static_cast<std::uint16_t>(*m),
                         static_cast<std::uint16_t>(*d), date);
}

}  // namespace vcl
