// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/FormWriter.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

namespace {

constexpr std::size_t MaxPieceLength = 64;  // characters of text per line of a long string

// Printable ASCII goes between quotes, everything else as #<code point>, so the file stays
// ASCII whatever the text. Bytes that are not UTF-8 become U+FFFD.
std::vector<String> StringPieces(std::string_view text) {
    std::vector<String> pieces;
    String piece;
    bool quoted = false;
    std::size_t count = 0;
    auto finish = [&] {
        if (quoted) piece += '\'';
        pieces.push_back(piece.empty() ? String("''") : piece);
        piece.clear();
        quoted = false;
        count = 0;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0xFFFD;
        std::size_t length = form::DecodeUtf8(text, pos, cp);
        if (length == 0) {
            cp = 0xFFFD;
            length = 1;
        }
        pos += length;
        if (count == MaxPieceLength) finish();
        if (cp >= 0x20 && cp < 0x7F) {
            if (!quoted) piece += '\'';
            quoted = true;
            piece += char(cp);
            if (cp == '\'') piece += '\'';
        } else {
            if (quoted) piece += '\'';
            quoted = false;
            piece += '#';
            piece += IntToStr(std::int64_t(cp));
        }
        ++count;
    }
    finish();
    return pieces;
}

// A floating-point value as form files hold it: its 16 significant digits in fixed notation
// with 18 decimals, so that a date serial reads 45292.000000000000000000. The digits come
// from to_chars, which ignores the C locale's decimal point.
String FloatText(double value) {
    char buf[32];
    const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 15);
    std::string_view text(buf, static_cast<std::size_t>(sci.ptr - buf));  // -d.ddd...de+XX
    String out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) return out + String(text);  // inf, nan
    const String digits = String(text.substr(0, 1)) + String(text.substr(2, e - 2));
    int exponent = 0;
    std::string_view power = text.substr(e + 1);
    if (power.front() == '+') power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    // The decimal point follows the digit at index exponent.
    const int whole = exponent + 1;
    String fraction;
    if (whole <= 0) {
        out += '0';
        fraction = String(static_cast<std::size_t>(-whole), '0') + digits;
    } else if (static_cast<std::size_t>(whole) >= digits.size()) {
        out += digits + String(static_cast<std::size_t>(whole) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(whole));
        fraction = digits.substr(static_cast<std::size_t>(whole));
    }
    fraction.resize(18, '0');
    return out + '.' + fraction;
}

class TFormWriter {
public:
    explicit TFormWriter(const TComponent& root) : FRoot(root) {}

    String Write() {
        WriteObject(FRoot, 0);
        return std::move(FOut);
    }

private:
    void Indent(int indent) { FOut.append(std::size_t(indent), ' '); }

    void WriteObject(const TComponent& component, int indent) {
        Indent(indent);
        FOut += "object ";
        if (!component.Name().empty()) FOut += component.Name() + ": ";
        FOut += component.ClassName();
        FOut += '\n';
        WriteProperties(component, "", indent + 2);
        component.GetChildren([&](TComponent* child) { WriteObject(*child, indent + 2); }, &FRoot);
        Indent(indent);
        FOut += "end\n";
    }

    void WriteProperties(const TObject& instance, const String& prefix, int indent) {
        for (const TPropInfo* p : instance.ClassType().Properties()) {
            if (!p->IsStored(instance) || !p->IsWritable()) continue;
            if (p->Kind == TPropKind::Class) {
                if (const TPersistent* sub = p->GetObject(instance))
                    WriteProperties(*sub, prefix + p->Name + ".", indent);
                continue;
            }
            if (p->HasDefaultValue(instance)) continue;
            // A reader binds events to the root's methods; others would come back changed.
            if (p->Kind == TPropKind::Method && p->GetMethod(instance).Data != &FRoot) continue;
            // A reader finds only the root and what it owns, and only by name.
            if (p->Kind == TPropKind::Component && !Reachable(p->GetComponent(instance))) continue;
            Indent(indent);
            FOut += prefix + p->Name + " = ";
            WriteValue(instance, *p, indent);
            FOut += '\n';
        }
    }

    void WriteValue(const TObject& instance, const TPropInfo& p, int indent) {
        switch (p.Kind) {
            case TPropKind::Integer:
            case TPropKind::Color: {
                std::int64_t v = p.GetOrd(instance);
                if (const std::string* name = p.Idents ? p.Idents->NameOf(v) : nullptr) {
                    FOut += *name;
                } else if (p.Kind == TPropKind::Color) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(v));
                    FOut += buf;
                } else {
                    FOut += IntToStr(v);
                }
                return;
            }
            case TPropKind::Float:
                FOut += FloatText(p.GetFloat(instance));
                return;
            case TPropKind::Boolean:
                FOut += p.GetOrd(instance) ? "True" : "False";
                return;
            case TPropKind::Enumeration: {
                std::int64_t v = p.GetOrd(instance);
                const std::string* name = p.Enum->NameOf(v);
                FOut += name ? *name : IntToStr(v);
                return;
            }
            case TPropKind::Set: {
                auto bits = static_cast<std::uint64_t>(p.GetOrd(instance));
                FOut += '[';
                bool first = true;
                for (std::size_t i = 0; i < p.Enum->Names.size() && i < 64; ++i) {
                    if (!(bits & (std::uint64_t(1) << i))) continue;
                    if (!first) FOut += ", ";
                    first = false;
                    FOut += p.Enum->Names[i];
                }
                FOut += ']';
                return;
            }
            case TPropKind::String:
                WriteString(p.GetStr(instance), indent + 2);
                return;
            case TPropKind::StringList: {
                FOut += "(";
                for (const String& item : p.GetList(instance)) {
                    FOut += '\n';
                    Indent(indent + 2);
                    WriteString(item, indent + 2);
                }
                FOut += ")";
                return;
            }
            case TPropKind::Method:
                FOut += p.GetMethod(instance).Code->Name;
                return;
            case TPropKind::Component:
                FOut += p.GetComponent(instance)->Name();
                return;
            case TPropKind::Class:
                return;
        }
    }

    bool Reachable(const TComponent* component) const {
        return !component->Name().empty() && (component == &FRoot || component->Owner() == &FRoot);
    }

    // Continuation lines go at continuationIndent.
    void WriteString(std::string_view text, int continuationIndent) {
        std::vector<String> pieces = StringPieces(text);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                FOut += " +\n";
                Indent(continuationIndent);
            }
            FOut += pieces[i];
        }
    }

    const TComponent& FRoot;
    String FOut;
};

}  // namespace

String WriteComponent(const TComponent& root) {
    return TFormWriter(root).Write();
}

}  // namespace vcl
