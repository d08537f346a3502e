// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/FormParser.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "wyntra/vcl/classes/Object.h"

namespace vcl::form {

namespace {

// Every parse error is an EReadError carrying the line it is reported on.
[[noreturn]] void Fail(int line, const String& cause) {
    throw EReadError(line, cause);
}

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// Returns -1 for a non-digit or for a digit at or above the base: 'A' gives 10 in base 16 but -1
// in base 10.
int DigitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    return d < base ? d : -1;
}

// Messages quote input; a runaway literal must not make a megabyte message.
String Shorten(std::string_view text) {
    // Longer text keeps its first 40 bytes, followed by "...".
    constexpr std::size_t limit = 40;
    if (text.size() <= limit) return String(text);
    return String(text.substr(0, limit)) + "...";
}

// The length of the line break at text[pos]: "\r\n", "\n" and "\r" alone each end a line.
std::size_t LineBreakAt(std::string_view text, std::size_t pos) {
    if (text[pos] == '\n') return 1;
    if (text[pos] != '\r') return 0;
    return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
}

String DescribeChar(unsigned char c) {
    // Printable ASCII is quoted; anything else is given as its decimal code, so a tab shows as
    // "#9".
    if (c > 0x20 && c < 0x7F) return "'" + String(1, char(c)) + "'";
    return "#" + IntToStr(c);
}

enum class TTokenKind { EndOfText, Ident, Integer, Float, String, Binary, Symbol };

struct TToken {
    TTokenKind Kind = TTokenKind::EndOfText;
    int Line = 1;
    char Symbol = 0;
    String Text;
    std::int64_t Int = 0;
    double Real = 0;
    // Set when an integer does not fit in int64. Int then stays 0, and the consumer decides
    // whether to refuse it.
    bool Overflow = false;
};

class TLexer {
public:
    explicit TLexer(std::string_view text) : FText(text) {
        if (FText.starts_with("\xEF\xBB\xBF")) FText.remove_prefix(3);
        // Checking all lines first refuses an over-long line before any token is read.
        CheckLineLengths();
    }

    TToken Next() {
        SkipBlanks();
        TToken token;
        if (FPos >= FText.size()) {
            // Report running out of text on the last line that held something.
            token.Line = FLastLine;
            return token;
        }
        token.Line = FLine;
        FLastLine = FLine;
        char c = FText[FPos];
        if (IsIdentStart(c)) {
            std::size_t start = FPos;
            while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
            token.Kind = TTokenKind::Ident;
            token.Text = FText.substr(start, FPos - start);
        } else if (IsDigit(c) || c == '$' ||
                   (c == '-' && FPos + 1 < FText.size() &&
                    (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$'))) {
            ReadNumber(token);
        } else if (c == '\'' || c == '#') {
            token.Kind = TTokenKind::String;
            ReadString(token.Text);
        } else if (c == '{') {
            token.Kind = TTokenKind::Binary;
            ReadBinary(token.Text);
        } else if (String("=:.,[]()+<>").find(c) != String::npos) {
            token.Kind = TTokenKind::Symbol;
            token.Symbol = c;
            ++FPos;
        } else {
            Fail(FLine, "Ungültiges Zeichen " + DescribeChar(static_cast<unsigned char>(c)));
        }
        return token;
    }

private:
    void CheckLineLengths() const {
        int line = 1;
        std::size_t start = 0;
        // Going to i == size treats the end of the text as one more break, so the last line, which
        // has no break of its own, is checked too. The length measured excludes the break bytes.
        for (std::size_t i = 0; i <= FText.size();) {
            const std::size_t lineBreak = i < FText.size() ? LineBreakAt(FText, i) : 1;
            if (lineBreak == 0) {
                ++i;
                continue;
            }
            if (i - start > MaxFormLineLength)
                Fail(line, "Zeile zu lang (mehr als " + IntToStr(std::int64_t(MaxFormLineLength)) +
                               " Bytes)");
            ++line;
            i += lineBreak;
            start = i;
        }
    }

    // Only spaces, tabs and line breaks are blanks; each break advances FLine.
    void SkipBlanks() {
        while (FPos < FText.size()) {
            if (std::size_t lineBreak = LineBreakAt(FText, FPos)) {
                ++FLine;
                FPos += lineBreak;
            } else if (FText[FPos] == ' ' || FText[FPos] == '\t') {
                ++FPos;
            } else {
                return;
            }
        }
    }

    void ReadNumber(TToken& token) {
        std::size_t start = FPos;
        bool negative = FText[FPos] == '-';
        if (negative) ++FPos;
        int base = 10;
        if (FPos < FText.size() && FText[FPos] == '$') {
            base = 16;
            ++FPos;
        }
        std::uint64_t magnitude = 0;
        bool overflow = false;
        std::size_t digits = 0;
        // Testing magnitude > (max - d) / base before multiplying catches a value that would pass
        // 2^64-1. After overflow the magnitude stays put, but the remaining digits are still
        // consumed so the whole number becomes one token.
        for (int d; FPos < FText.size() && (d = DigitValue(FText[FPos], base)) >= 0;
             ++FPos, ++digits) {
            if (magnitude >
                (std::numeric_limits<std::uint64_t>::max() - unsigned(d)) / unsigned(base))
                overflow = true;
            else
                magnitude = magnitude * unsigned(base) + unsigned(d);
        }
        // A decimal with a fraction or an exponent is a floating-point number: 45292.5,
        // 1.5E+300.
        if (base == 10 && digits > 0 && IsFloatTail()) {
            ReadFloat(token, start);
            return;
        }
        // Take the rest of a word like "12px" into the message.
        bool trailing = false;
        while (FPos < FText.size() && (IsIdentChar(FText[FPos]) || FText[FPos] == '.')) {
            trailing = true;
            ++FPos;
        }
        token.Text = FText.substr(start, FPos - start);
        if (digits == 0 || trailing) Fail(FLine, "Ungültige Zahl " + Shorten(token.Text));
        constexpr std::uint64_t maxPositive = std::numeric_limits<std::int64_t>::max();
        // A negative number may reach 2^63, so "-9223372036854775808" reads as INT64_MIN: 0 -
        // magnitude wraps in unsigned arithmetic, and the cast gives -2^63.
        if (overflow || magnitude > (negative ? maxPositive + 1 : maxPositive)) {
            token.Overflow = true;
        } else {
            token.Int = negative ? static_cast<std::int64_t>(0 - magnitude)
                                 : static_cast<std::int64_t>(magnitude);
        }
        token.Kind = TTokenKind::Integer;
    }

    bool IsFloatTail() const {
        auto digitAt = [&](std::size_t i) { return i < FText.size() && IsDigit(FText[i]); };
        if (FPos >= FText.size()) return false;
        // A dot needs a digit after it, and an exponent needs a digit after an optional sign. So
        // "1.", "1.E5" and "1e" are not floats; they fall into the trailing check and are refused.
        if (FText[FPos] == '.') return digitAt(FPos + 1);
        if (FText[FPos] != 'E' && FText[FPos] != 'e') return false;
        const std::size_t sign = FPos + 1;
        return digitAt(sign) || (sign < FText.size() &&
                                 (FText[sign] == '+' || FText[sign] == '-') && digitAt(sign + 1));
    }

    void ReadFloat(TToken& token, std::size_t start) {
        auto skipDigits = [&] {
            while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
        };
        // FPos is at the '.' or 'E' that IsFloatTail accepted.
        if (FText[FPos] == '.') {
            ++FPos;
            skipDigits();
        }
        if (FPos < FText.size() && (FText[FPos] == 'E' || FText[FPos] == 'e')) {
            ++FPos;
            if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-')) ++FPos;
            skipDigits();
        }
        bool trailing = false;
        while (FPos < FText.size() && (IsIdentChar(FText[FPos]) || FText[FPos] == '.')) {
            trailing = true;
            ++FPos;
        }
        token.Text = FText.substr(start, FPos - start);
        if (trailing) Fail(FLine, "Ungültige Zahl " + Shorten(token.Text));
        // from_chars takes no '+' of its own and reads the same in every C locale.
        std::string_view text = token.Text;
        // The text still holds any leading '-', which from_chars accepts. A value out of double's
        // range, such as 1E400, comes back as an error and is refused.
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), token.Real);
        if (error != std::errc() || end != text.data() + text.size())
            Fail(FLine, "Ungültige Zahl " + Shorten(token.Text));
        token.Kind = TTokenKind::Float;
    }

    // "{ hex digits }" over any number of lines, blanks anywhere between the digits.
    void ReadBinary(String& out) {
        // An unclosed block is reported on the line of its '{', not at the end of the text.
        const int startLine = FLine;
        ++FPos;
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (FPos >= FText.size())
                Fail(startLine, "Binärdaten nicht abgeschlossen: '}' erwartet");
            const char c = FText[FPos];
            if (c == '}') break;
            const int digit = DigitValue(c, 16);
            if (digit < 0)
                Fail(FLine, "Ungültiges Zeichen " + DescribeChar(static_cast<unsigned char>(c)) +
                                " in Binärdaten");
            if (high < 0) {
                high = digit;
            } else {
                // Two hex digits make one byte, high nibble first, with blanks allowed between
                // them: "{4 1}" gives the byte 0x41.
                out += static_cast<char>(high * 16 + digit);
                high = -1;
            }
            ++FPos;
        }
        if (high >= 0) Fail(FLine, "Ungerade Anzahl Hexziffern in Binärdaten");
        ++FPos;
        // The block may span lines, so the end-of-text line moves to the line of the '}'.
        FLastLine = FLine;
    }

    // Adjacent 'quoted' and #code pieces make one string.
    void ReadString(String& out) {
        // The pieces must touch: 'ab'#13#10'cd' is one token. A blank ends the string, and a later
        // piece becomes a separate token.
        while (FPos < FText.size()) {
            if (FText[FPos] == '\'')
                ReadQuoted(out);
            else if (FText[FPos] == '#')
                ReadCharCode(out);
            else
                return;
        }
    }

    void ReadQuoted(String& out) {
        ++FPos;
        for (;;) {
            // A quoted piece cannot run past its line; the writer splits long text with '+'
            // instead.
            if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                Fail(FLine, "Zeichenkette nicht abgeschlossen");
            auto c = static_cast<unsigned char>(FText[FPos]);
            if (c == '\'') {
                ++FPos;
                // A doubled quote stands for one quote: 'it''s' gives it's.
                if (FPos < FText.size() && FText[FPos] == '\'') {
                    out += '\'';
                    ++FPos;
                    continue;
                }
                return;
            }
            // Control characters other than tab must be written as #codes. Everything else must be
            // valid UTF-8 and is copied byte for byte.
            if (c < 0x20 && c != '\t')
                Fail(FLine, "Ungültiges Zeichen " + DescribeChar(c) + " in Zeichenkette");
            char32_t cp;
            std::size_t length = DecodeUtf8(FText, FPos, cp);
            if (length == 0) Fail(FLine, "Ungültiges UTF-8 in Zeichenkette");
            out.append(FText.substr(FPos, length));
            FPos += length;
        }
    }

    // #228, #$E4; a UTF-16 surrogate pair written as two codes makes one character.
    void ReadCharCode(String& out) {
        char32_t code = ReadCode();
        // #$D83D#$DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate, or a high
        // one followed by a code that is not a low surrogate, is refused.
        if (code >= 0xD800 && code <= 0xDBFF && FPos < FText.size() && FText[FPos] == '#') {
            char32_t low = ReadCode();
            if (low < 0xDC00 || low > 0xDFFF)
                Fail(FLine, "Ungültiger Zeichencode #" + IntToStr(low));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            Fail(FLine, "Ungültiger Zeichencode #" + IntToStr(code));
        }
        AppendUtf8(out, code);
    }

    // FPos is at '#', which is kept in start so the error message shows the whole code.
    char32_t ReadCode() {
        std::size_t start = FPos++;
        int base = 10;
        if (FPos < FText.size() && FText[FPos] == '$') {
            base = 16;
            ++FPos;
        }
        std::uint32_t code = 0;
        bool tooBig = false;
        std::size_t digits = 0;
        for (int d; FPos < FText.size() && (d = DigitValue(FText[FPos], base)) >= 0;
             ++FPos, ++digits) {
            code = code * unsigned(base) + unsigned(d);
            if (code > 0x10FFFF) {
                tooBig = true;
                // Pinning the value keeps code * base + d from wrapping uint32 on long digit runs:
                // 0x110000 * 16 + 15 still fits.
                code = 0x110000;  // stays above the limit however many digits follow
            }
        }
        if (digits == 0 || tooBig)
            Fail(FLine, "Ungültiger Zeichencode " + Shorten(FText.substr(start, FPos - start)));
        return code;
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    int FLastLine = 1;
};

class TParser {
public:
    // The first token is read at once, so Parse and every helper can look at FToken before
    // advancing.
    explicit TParser(std::string_view text) : FLexer(text) { Advance(); }

    // Either the whole tree comes back or an EReadError is thrown; on a throw, the unique_ptr
    // frees whatever part was already built.
    std::unique_ptr<TFormObject> Parse() {
        // 'inline' is accepted only for nested objects, so the top object must be 'object' or
        // 'inherited'.
        if (IsKeyword("inline")) Fail(FToken.Line, "'inline' gilt nur für enthaltene Objekte");
        if (!IsKeyword("object") && !IsKeyword("inherited")) Fail(FToken.Line, "'object' erwartet");
        auto root = ParseHeader();

        // An explicit stack: nesting depth must not turn into recursion depth.
        struct TFrame {
            TFormObject* Object;
            bool InChildren;
        };
        // InChildren records that an object has begun its nested objects, after which a property
        // is refused with "'end' erwartet".
        std::vector<TFrame> stack{{root.get(), false}};
        while (!stack.empty()) {
            // FLevel lets ParseCollection count the open objects toward the nesting limit.
            FLevel = static_cast<int>(stack.size());
            if (IsKeyword("end")) {
                Advance();
                stack.pop_back();
            } else if (IsObjectKeyword()) {
                // The stack holds the open objects, so a child opens only while fewer than
                // MaxFormNesting are open, and at most MaxFormNesting levels exist at once.
                if (stack.size() >= std::size_t(MaxFormNesting)) TooDeep();
                auto child = ParseHeader();
                TFormObject* raw = child.get();
                stack.back().InChildren = true;
                stack.back().Object->Children.push_back(std::move(child));
                stack.push_back({raw, false});
            } else if (FToken.Kind == TTokenKind::Ident && !stack.back().InChildren) {
                stack.back().Object->Properties.push_back(ParseProperty());
            } else {
                // Properties come before nested objects.
                Fail(FToken.Line, "'end' erwartet");
            }
        }
        if (FToken.Kind != TTokenKind::EndOfText) Fail(FToken.Line, "Text nach dem letzten 'end'");
        return root;
    }

private:
    void Advance() { FToken = FLexer.Next(); }
    // Keywords ignore case: "OBJECT" and "End" are accepted.
    bool IsKeyword(const char* keyword) const {
        return FToken.Kind == TTokenKind::Ident && SameText(FToken.Text, keyword);
    }
    bool IsObjectKeyword() const {
        return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
    }
    bool IsSymbol(char c) const { return FToken.Kind == TTokenKind::Symbol && FToken.Symbol == c; }
    void Expect(char c) {
        if (!IsSymbol(c)) Fail(FToken.Line, "'" + String(1, c) + "' erwartet");
        Advance();
    }
    String ExpectIdent() {
        if (FToken.Kind != TTokenKind::Ident) Fail(FToken.Line, "Bezeichner erwartet");
        String name = std::move(FToken.Text);
        Advance();
        return name;
    }
    [[noreturn]] void TooDeep() const {
        Fail(FToken.Line,
             "Verschachtelung zu tief (mehr als " + IntToStr(MaxFormNesting) + " Ebenen)");
    }
    // Collection items count toward the same limit as objects.
    void CountObject() {
        if (++FObjectCount > MaxFormObjects)
            Fail(FToken.Line, "Zu viele Objekte (mehr als " + IntToStr(MaxFormObjects) + ")");
    }
    static bool IsHeaderKeyword(std::string_view word) {
        return SameText(word, "object") || SameText(word, "inherited") ||
               SameText(word, "inline") || SameText(word, "end");
    }

    // At 'object', 'inherited' or 'inline': "object Name: TClass" or "object TClass", then an
    // order index "[n]" if any. A keyword is no class name, so that a missing one is reported
    // on its own line, not where the 'end' it took is missed.
    std::unique_ptr<TFormObject> ParseHeader() {
        using TKind = TFormObject::TKind;
        auto object = std::make_unique<TFormObject>();
        object->Line = FToken.Line;
        object->Kind = IsKeyword("inherited") ? TKind::Inherited
                       : IsKeyword("inline")  ? TKind::Inline
                                              : TKind::Object;
        CountObject();
        Advance();
        String first = ExpectIdent();
        // Both "object Button1: TButton" and "object TButton" are accepted. A missing class name
        // after ':' is reported on the colon's line.
        if (IsSymbol(':')) {
            const int line = FToken.Line;
            Advance();
            if (FToken.Kind != TTokenKind::Ident || IsHeaderKeyword(FToken.Text))
                Fail(line, "Klassenname erwartet");
            object->Name = std::move(first);
            object->ClassName = ExpectIdent();
        } else {
            // "object end" would otherwise take 'end' as the class name.
            if (IsHeaderKeyword(first)) Fail(object->Line, "Klassenname erwartet");
            object->ClassName = std::move(first);
        }
        if (IsSymbol('[')) object->Order = ParseOrderIndex();
        return object;
    }

    // The order index must be a non-negative integer that fits in int; an overflowed literal is
    // refused here.
    int ParseOrderIndex() {
        Advance();
        if (FToken.Kind != TTokenKind::Integer || FToken.Overflow || FToken.Int < 0 ||
            FToken.Int > INT32_MAX)
            Fail(FToken.Line, "Ungültiger Ordnungsindex");
        const int order = static_cast<int>(FToken.Int);
        Advance();
        Expect(']');
        return order;
    }

    // The limit counts properties in every object and collection item together. Dotted names such
    // as Font.Name are joined into one Name.
    TFormProperty ParseProperty() {
        if (++FPropertyCount > MaxFormProperties)
            Fail(FToken.Line,
                 "Zu viele Eigenschaften (mehr als " + IntToStr(MaxFormProperties) + ")");
        TFormProperty property;
        property.Line = FToken.Line;
        property.Name = ExpectIdent();
        while (IsSymbol('.')) {
            Advance();
            property.Name += '.';
            property.Name += ExpectIdent();
        }
        Expect('=');
        property.Value = ParseValue();
        return property;
    }

    TFormValue ParseValue() {
        using TKind = TFormValue::TKind;
        TFormValue value;
        value.Line = FToken.Line;
        switch (FToken.Kind) {
            case TTokenKind::Integer:
            case TTokenKind::Float:
            case TTokenKind::String:
                return ParseScalar();
            case TTokenKind::Ident:
                // A qualified reference names a component inside another: Frame1.Edit1.
                value.Kind = TKind::Ident;
                value.Text = std::move(FToken.Text);
                Advance();
                // Each name on the line of the dot before it: a line break ends the value.
                while (IsSymbol('.')) {
                    const int line = FToken.Line;
                    Advance();
                    if (FToken.Kind != TTokenKind::Ident || FToken.Line != line ||
                        IsHeaderKeyword(FToken.Text))
                        Fail(line, "Bezeichner erwartet");
                    value.Text += '.';
                    value.Text += ExpectIdent();
                }
                return value;
            case TTokenKind::Binary:
                value.Kind = TKind::Binary;
                value.Text = std::move(FToken.Text);
                Advance();
                return value;
            default:
                break;
        }
        // "[]" is an empty set; otherwise the elements are separated by commas.
        if (IsSymbol('[')) {
            Advance();
            value.Kind = TKind::Set;
            if (!IsSymbol(']')) {
                value.Items.push_back(ParseSetElement());
                while (IsSymbol(',')) {
                    Advance();
                    value.Items.push_back(ParseSetElement());
                }
            }
            Expect(']');
            return value;
        }
        // List elements have no separators, "(1 'a' b)". The EndOfText test turns a missing ')'
        // into that message instead of a generic one.
        if (IsSymbol('(')) {
            Advance();
            value.Kind = TKind::List;
            while (!IsSymbol(')')) {
                if (FToken.Kind == TTokenKind::EndOfText) Fail(FToken.Line, "')' erwartet");
                if (FToken.Kind != TTokenKind::Integer && FToken.Kind != TTokenKind::Float &&
                    FToken.Kind != TTokenKind::String && FToken.Kind != TTokenKind::Ident)
                    Fail(FToken.Line, "Zeichenkette oder Zahl erwartet");
                value.Items.push_back(ParseScalar());
            }
            Advance();
            return value;
        }
        if (IsSymbol('<')) {
            value.Kind = TKind::Collection;
            ParseCollection(value);
            return value;
        }
        // Fail does not return, so this branch needs no return value.
        Fail(FToken.Line, "Ungültiger Eigenschaftswert");
    }

    // A number, a name or a string, as a list element or a property's value.
    TFormValue ParseScalar() {
        using TKind = TFormValue::TKind;
        TFormValue value;
        value.Line = FToken.Line;
        switch (FToken.Kind) {
            case TTokenKind::Integer:
                value.Kind = TKind::Integer;
                value.Int = FToken.Int;
                value.Overflow = FToken.Overflow;
                value.Text = std::move(FToken.Text);
                Advance();
                break;
            case TTokenKind::Float:
                value.Kind = TKind::Float;
                value.Real = FToken.Real;
                value.Text = std::move(FToken.Text);
                Advance();
                break;
            case TTokenKind::Ident:
                value.Kind = TKind::Ident;
                value.Text = std::move(FToken.Text);
                Advance();
                break;
            default:
                value.Kind = TKind::String;
                // Callers let only string tokens reach here, so ParseStringExpression always
                // starts at a string.
                value.Text = ParseStringExpression();
        }
        return value;
    }

    // A name, or an ordinal that the set's type may have no name for.
    TFormValue ParseSetElement() {
        // Only integers and names are elements; a string or float fails in ExpectIdent with
        // "Bezeichner erwartet".
        if (FToken.Kind == TTokenKind::Integer) return ParseScalar();
        TFormValue element;
        element.Kind = TFormValue::TKind::Ident;
        element.Line = FToken.Line;
        element.Text = ExpectIdent();
        return element;
    }

    // At '<': "item ... end" for each item, then '>'. Items nest (an item's property may hold
    // a collection) and count as levels.
    void ParseCollection(TFormValue& value) {
        // Each collection open inside the current one adds a level to FLevel: a collection in an
        // object at level 3 is level 4, and a collection in one of its items is level 5.
        if (FLevel + ++FCollectionDepth > MaxFormNesting) TooDeep();
        Advance();
        while (!IsSymbol('>')) {
            if (!IsKeyword("item")) Fail(FToken.Line, "'item' oder '>' erwartet");
            TFormItem item;
            item.Line = FToken.Line;
            CountObject();
            Advance();
            while (!IsKeyword("end")) {
                if (IsObjectKeyword())
                    Fail(FToken.Line, "Objekt in einem Element einer Sammlung nicht erlaubt");
                // Refusing every non-name token here also stops the loop on EndOfText or a stray
                // symbol.
                if (FToken.Kind != TTokenKind::Ident) Fail(FToken.Line, "'end' erwartet");
                item.Properties.push_back(ParseProperty());
            }
            Advance();
            value.CollectionItems.push_back(std::move(item));
        }
        Advance();
        // Only a completed collection gets here; on a failure the parser is abandoned, so the
        // count needs no restoring.
        --FCollectionDepth;
    }

    // 'a' + 'b', the '+' ending a line when the writer split a long text.
    String ParseStringExpression() {
        // Only a string may follow '+'; "'a' + 1" is refused.
        String text = std::move(FToken.Text);
        Advance();
        while (IsSymbol('+')) {
            Advance();
            if (FToken.Kind != TTokenKind::String) Fail(FToken.Line, "Zeichenkette erwartet");
            text += FToken.Text;
            Advance();
        }
        return text;
    }

    TLexer FLexer;
    TToken FToken;
    // Counted while parsing, so that an oversized text is refused before anything is built.
    int FObjectCount = 0;
    int FPropertyCount = 0;
    // Starts at 1 for the root object.
    int FLevel = 1;  // objects open, the one being read included
    int FCollectionDepth = 0;
};

}  // namespace

// Returns the sequence's length from 1 to 4, or 0 if it is invalid. Leads 0x80 to 0xC1 are
// continuation bytes or overlong two-byte forms, and leads from 0xF5 would exceed 0x10FFFF.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint) {
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length;
    if (lead < 0xC2)
        return 0;
    else if (lead < 0xE0)
        length = 2;
    else if (lead < 0xF0)
        length = 3;
    else if (lead < 0xF5)
        length = 4;
    else
        return 0;
    // A sequence cut off by the end of the text is invalid.
    if (text.size() - pos < length) return 0;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong three- and four-byte forms, values above 0x10FFFF and surrogates are refused; a
    // two-byte overlong form was already excluded by the lead check.
    if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    codePoint = cp;
    return length;
}

// The caller passes a code point no greater than 0x10FFFF and not a surrogate. For example, 228
// becomes 0xC0 | 3 = 0xC3 followed by 0x80 | 0x24 = 0xA4.
void AppendUtf8(String& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::unique_ptr<TFormObject> ParseForm(std::string_view text) {
    return TParser(text).Parse();
}

}  // namespace vcl::form
