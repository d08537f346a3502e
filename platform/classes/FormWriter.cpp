// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/FormWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wyntra/vcl/classes/Collection.h"
#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/FormReader.h"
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

using form::TFormItem;
using form::TFormObject;
using form::TFormProperty;
using form::TFormValue;

constexpr std::size_t BytesPerLine = 32;  // of binary data: 64 hex digits

class TTextWriter {
public:
    void WriteObject(const TFormObject& object, int indent) {
        Indent(indent);
        FOut += object.Kind == TFormObject::TKind::Inherited ? "inherited "
                : object.Kind == TFormObject::TKind::Inline  ? "inline "
                                                             : "object ";
        if (!object.Name.empty()) FOut += object.Name + ": ";
        FOut += object.ClassName;
        if (object.Order >= 0) FOut += " [" + IntToStr(object.Order) + "]";
        FOut += '\n';
        for (const TFormProperty& property : object.Properties) WriteProperty(property, indent + 2);
        for (const auto& child : object.Children) WriteObject(*child, indent + 2);
        Indent(indent);
        FOut += "end\n";
    }

    // Continuation lines of a string go at continuationIndent, the lines inside a list,
    // collection or binary value two spaces further in than indent.
    void WriteValue(const TFormValue& value, int indent, int continuationIndent) {
        using TKind = TFormValue::TKind;
        switch (value.Kind) {
            case TKind::Integer:
            case TKind::Float:
            case TKind::Ident:
                FOut += value.Text;
                return;
            case TKind::String:
                WriteString(value.Text, continuationIndent);
                return;
            case TKind::Set:
                FOut += '[';
                for (std::size_t i = 0; i < value.Items.size(); ++i) {
                    if (i > 0) FOut += ", ";
                    FOut += value.Items[i].Text;
                }
                FOut += ']';
                return;
            case TKind::List:
                FOut += '(';
                for (const TFormValue& element : value.Items) {
                    FOut += '\n';
                    Indent(indent + 2);
                    WriteValue(element, indent + 2, indent + 2);
                }
                FOut += ')';
                return;
            case TKind::Collection:
                FOut += '<';
                for (const TFormItem& item : value.CollectionItems) {
                    FOut += '\n';
                    Indent(indent + 2);
                    FOut += "item\n";
                    for (const TFormProperty& property : item.Properties)
                        WriteProperty(property, indent + 4);
                    Indent(indent + 2);
                    FOut += "end";
                }
                FOut += '>';
                return;
            case TKind::Binary:
                FOut += '{';
                for (std::size_t pos = 0; pos < value.Text.size(); pos += BytesPerLine) {
                    FOut += '\n';
                    Indent(indent + 2);
                    for (std::size_t i = pos; i < std::min(value.Text.size(), pos + BytesPerLine);
                         ++i) {
                        static constexpr char digits[] = "0123456789ABCDEF";
                        const auto byte = static_cast<unsigned char>(value.Text[i]);
                        FOut += digits[byte >> 4];
                        FOut += digits[byte & 15];
                    }
                }
                FOut += '}';
                return;
        }
    }

    String Take() { return std::move(FOut); }

private:
    void Indent(int indent) { FOut.append(std::size_t(indent), ' '); }

    void WriteProperty(const TFormProperty& property, int indent) {
        Indent(indent);
        FOut += property.Name + " = ";
        WriteValue(property.Value, indent, indent + 2);
        FOut += '\n';
    }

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

    String FOut;
};

// How two values compare: by their text.
String ValueText(const TFormValue& value) {
    TTextWriter writer;
    writer.WriteValue(value, 0, 0);
    return writer.Take();
}

TFormValue Scalar(TFormValue::TKind kind, String text) {
    TFormValue value;
    value.Kind = kind;
    value.Text = std::move(text);
    return value;
}

// Whether components of this class are built from a registered description: a frame, which
// a form holds inline.
bool HasDescription(const TComponent& component) {
    for (const TClassInfo* c = &component.ClassType(); c; c = c->Parent())
        if (FindFormDescription(c->Name())) return true;
    return false;
}

// Builds the tree of a root's description.
class TTreeBuilder {
public:
    explicit TTreeBuilder(const TComponent& root) : FRoot(root) {}

    std::unique_ptr<TFormObject> Build(const TComponent* ancestor) {
        return Object(FRoot, ancestor,
                      ancestor ? TFormObject::TKind::Inherited : TFormObject::TKind::Object,
                      {&FRoot, ancestor});
    }

private:
    // Where a component's children are: the components of lookup (the root, or an inline
    // frame and what it owns) and, beside it, the ancestor's counterpart.
    struct TScope {
        const TComponent* Lookup;
        const TComponent* AncestorLookup;  // nullptr: nothing to compare with
    };

    std::unique_ptr<TFormObject> Object(const TComponent& component, const TComponent* ancestor,
                                        TFormObject::TKind kind, TScope scope) {
        auto object = std::make_unique<TFormObject>();
        object->Kind = kind;
        object->Name = component.Name();
        object->ClassName = component.ClassName();
        Properties(component, ancestor, scope, FRoot, "", object->Properties);
        Children(component, ancestor, scope, *object);
        return object;
    }

    // The children as GetChildren lists them for the scope's owners.
    std::vector<TComponent*> ChildrenOf(const TComponent& component, const TComponent* lookup) {
        std::vector<TComponent*> children;
        auto add = [&](TComponent* child) {
            if (std::find(children.begin(), children.end(), child) == children.end())
                children.push_back(child);
        };
        component.GetChildren(add, lookup);
        if (lookup != &FRoot) component.GetChildren(add, &FRoot);
        return children;
    }

    void Children(const TComponent& component, const TComponent* ancestor, TScope scope,
                  TFormObject& object) {
        const std::vector<TComponent*> children = ChildrenOf(component, scope.Lookup);
        // The order a reader builds: the ancestor's children where the ancestor has them, new
        // ones after them; a child not at its place in that order is moved by an index.
        std::vector<const TComponent*> order;
        if (ancestor && scope.AncestorLookup)
            for (TComponent* c : ChildrenOf(*ancestor, scope.AncestorLookup)) order.push_back(c);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const TComponent& child = *children[i];
            // Only what the lookup owns can be the ancestor's: the form's own components on
            // a frame are new ones even where a name is the same.
            const TComponent* counterpart =
                scope.AncestorLookup && !child.Name().empty() && child.Owner() == scope.Lookup
                    ? scope.AncestorLookup->FindComponent(child.Name())
                    : nullptr;
            std::unique_ptr<TFormObject> node;
            if (counterpart && counterpart->ClassType().Name() == child.ClassName()) {
                node = Object(child, counterpart, TFormObject::TKind::Inherited,
                              HasDescription(child) ? TScope{&child, counterpart} : scope);
            } else if (HasDescription(child)) {
                counterpart = Fresh(child);
                node =
                    Object(child, counterpart, TFormObject::TKind::Inline, {&child, counterpart});
            } else {
                counterpart = nullptr;
                node = Object(child, nullptr, TFormObject::TKind::Object, {scope.Lookup, nullptr});
            }
            if (ancestor && scope.AncestorLookup) {
                const TComponent* placed = counterpart ? counterpart : &child;
                auto at = std::find(order.begin(), order.end(), placed);
                if (at == order.end()) at = order.insert(order.end(), placed);
                if (at != order.begin() + std::ptrdiff_t(i)) {
                    node->Order = static_cast<int>(i);
                    order.erase(at);
                    order.insert(order.begin() + std::ptrdiff_t(std::min(i, order.size())), placed);
                }
            }
            object.Children.push_back(std::move(node));
        }
    }

    // A new component of the frame's class, built from its description, to compare with.
    const TComponent* Fresh(const TComponent& frame) {
        if (!frame.ClassType().IsCreatable()) return nullptr;
        FFresh.emplace_back(frame.ClassType().Create(nullptr));
        return FFresh.back().get();
    }

    // Values are written as a reader of root binds them. Compared with the ancestor's, they
    // are taken as a reader of the scope's lookup (an inline frame) would bind them, since
    // the ancestor's are the frame's own.
    void Properties(const TObject& instance, const TObject* ancestor, TScope scope,
                    const TComponent& root, const String& prefix, std::vector<TFormProperty>& out) {
        for (const TPropInfo* p : instance.ClassType().Properties()) {
            if (!p->IsStored(instance) || !p->IsWritable()) continue;
            if (p->Kind == TPropKind::Class) {
                if (const TPersistent* sub = p->GetObject(instance))
                    Properties(*sub, ancestor ? p->GetObject(*ancestor) : nullptr, scope, root,
                               prefix + p->Name + ".", out);
                continue;
            }
            std::optional<TFormValue> value = Value(instance, *p, root);
            if (!value) continue;
            if (ancestor) {
                const std::optional<TFormValue> mine =
                    scope.Lookup == &root ? value : Value(instance, *p, *scope.Lookup);
                const std::optional<TFormValue> theirs =
                    Value(*ancestor, *p, *scope.AncestorLookup);
                if (mine && theirs && ValueText(*mine) == ValueText(*theirs)) continue;
                if (!theirs && p->HasDefaultValue(instance)) continue;
            } else if (p->HasDefaultValue(instance)) {
                continue;
            }
            out.push_back({prefix + p->Name, std::move(*value), 0});
        }
    }

    // The value as the description holds it; none where a reader of root could not bind it:
    // an event bound in code, a reference to what root cannot reach by name.
    std::optional<TFormValue> Value(const TObject& instance, const TPropInfo& p,
                                    const TComponent& root) {
        using TKind = TFormValue::TKind;
        switch (p.Kind) {
            case TPropKind::Integer:
            case TPropKind::Color: {
                std::int64_t v = p.GetOrd(instance);
                if (const std::string* name = p.Idents ? p.Idents->NameOf(v) : nullptr)
                    return Scalar(TKind::Ident, *name);
                if (p.Kind == TPropKind::Color) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(v));
                    return Scalar(TKind::Integer, buf);
                }
                return Scalar(TKind::Integer, IntToStr(v));
            }
            case TPropKind::Float:
                return Scalar(TKind::Float, FloatText(p.GetFloat(instance)));
            case TPropKind::Boolean:
                return Scalar(TKind::Ident, p.GetOrd(instance) ? "True" : "False");
            case TPropKind::Enumeration: {
                std::int64_t v = p.GetOrd(instance);
                const std::string* name = p.Enum->NameOf(v);
                return name ? Scalar(TKind::Ident, *name) : Scalar(TKind::Integer, IntToStr(v));
            }
            case TPropKind::Set: {
                // Elements the type has no name for go as ordinals.
                auto bits = static_cast<std::uint64_t>(p.GetOrd(instance));
                TFormValue value = Scalar(TKind::Set, "");
                for (std::size_t i = 0; i < 64; ++i) {
                    if (!(bits & (std::uint64_t(1) << i))) continue;
                    value.Items.push_back(i < p.Enum->Names.size()
                                              ? Scalar(TKind::Ident, p.Enum->Names[i])
                                              : Scalar(TKind::Integer, IntToStr(std::int64_t(i))));
                }
                return value;
            }
            case TPropKind::String:
                return Scalar(TKind::String, p.GetStr(instance));
            case TPropKind::StringList: {
                TFormValue value = Scalar(TKind::List, "");
                for (const String& item : p.GetList(instance))
                    value.Items.push_back(Scalar(TKind::String, item));
                return value;
            }
            case TPropKind::IntegerList: {
                TFormValue value = Scalar(TKind::List, "");
                for (std::int64_t item : p.GetInts(instance))
                    value.Items.push_back(Scalar(TKind::Integer, IntToStr(item)));
                return value;
            }
            case TPropKind::Binary:
                return Scalar(TKind::Binary, p.GetBinary(instance));
            case TPropKind::Collection: {
                TFormValue value = Scalar(TKind::Collection, "");
                const TCollection& collection = *p.GetCollection(instance);
                for (int i = 0; i < collection.Count(); ++i) {
                    TFormItem item;
                    Properties(*collection.Items(i), nullptr, {&root, nullptr}, root, "",
                               item.Properties);
                    value.CollectionItems.push_back(std::move(item));
                }
                return value;
            }
            case TPropKind::Method: {
                // A reader binds events to the root's methods; others would come back changed.
                const TMethod method = p.GetMethod(instance);
                if (!method.Code || method.Data != &root) return std::nullopt;
                return Scalar(TKind::Ident, method.Code->Name);
            }
            case TPropKind::Component: {
                const TComponent* component = p.GetComponent(instance);
                if (!component) return Scalar(TKind::Ident, "nil");
                std::optional<String> path = PathOf(*component, root);
                if (!path) return std::nullopt;
                return Scalar(TKind::Ident, *path);
            }
            case TPropKind::Class:
                break;
        }
        return std::nullopt;
    }

    // A reader finds the root and what it owns by name, and what a frame among those owns
    // (built from the frame's description) by the frame's name and its own.
    static std::optional<String> PathOf(const TComponent& component, const TComponent& root) {
        String path;
        const TComponent* c = &component;
        for (; c && c != &root; c = c->Owner()) {
            if (c->Name().empty() || (c != &component && !HasDescription(*c))) return std::nullopt;
            path = path.empty() ? c->Name() : c->Name() + "." + path;
        }
        if (!c) return std::nullopt;
        if (path.empty()) {
            if (root.Name().empty()) return std::nullopt;
            path = root.Name();
        }
        return path;
    }

    const TComponent& FRoot;
    std::vector<std::unique_ptr<TComponent>> FFresh;
};

}  // namespace

namespace form {

String WriteForm(const TFormObject& top) {
    TTextWriter writer;
    writer.WriteObject(top, 0);
    return writer.Take();
}

}  // namespace form

String WriteComponent(const TComponent& root) {
    return form::WriteForm(*TTreeBuilder(root).Build(nullptr));
}

String WriteComponent(const TComponent& root, const TComponent& ancestor) {
    return form::WriteForm(*TTreeBuilder(root).Build(&ancestor));
}

}  // namespace vcl
