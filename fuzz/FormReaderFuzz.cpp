// Fuzzes the form reader: any input must either read or raise EReadError, leave no component
// of a failed read behind, and whatever reads must write a text that reads back and, once
// declared defaults have settled, writes again to the same text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/Component.h"
#include "classes/FormReader.h"
#include "classes/FormWriter.h"
#include "classes/Properties.h"
#include "graphics/Colors.h"
#include "graphics/Font.h"

using namespace vcl;

namespace {

int Live = 0;

struct TLiveCount {
    TLiveCount() { ++Live; }
    ~TLiveCount() { --Live; }
};

enum class TFuzzKind { fkOne, fkTwo, fkThree };
const TEnumInfo FuzzKindInfo{"TFuzzKind", {"fkOne", "fkTwo", "fkThree"}};
using TFuzzKinds = TSet<TFuzzKind, std::uint8_t>;

class TFuzzLines : public TPersistent {
    VCL_CLASS(TFuzzLines, TPersistent)
public:
    std::vector<String> Lines;
};

const TClassInfo& TFuzzLines::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TFuzzLines>("TFuzzLines")
            .StringList("Strings", &TFuzzLines::Lines, &TFuzzLines::Lines)
            .Build();
    return info;
}

class TFuzzItem : public TComponent {
    VCL_CLASS(TFuzzItem, TComponent)
public:
    explicit TFuzzItem(TComponent* owner) : TComponent(owner) {}

    int Count = 0;
    std::int8_t Small = 0;
    bool Flag = true;
    String Text;
    TFuzzKind Kind = TFuzzKind::fkTwo;
    TFuzzKinds Kinds = {TFuzzKind::fkOne};
    TColor Color = clWindow;
    TFont Font;
    TFuzzLines Items;
    int Hidden = 0;
    TNotifyEvent OnClick;
    TEvent<void(TObject*, int)> OnValue;
    int ReadOnly() const { return 1; }

    TComponent* Container = nullptr;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return Container; }
    void SetParentComponent(TComponent* parent) override { Container = parent; }
    void GetChildren(const std::function<void(TComponent*)>& proc,
                     const TComponent* root) const override {
        for (int i = 0; i < root->ComponentCount(); ++i)
            if (root->Components(i)->GetParentComponent() == this) proc(root->Components(i));
    }

private:
    TLiveCount FLive;
};

const TClassInfo& TFuzzItem::StaticClass() {
    using I = TFuzzItem;
    static const TClassInfo info =
        TClassBuilder<I>("TFuzzItem")
            .Int("Count", &I::Count, &I::Count)
            .Int("Small", &I::Small, &I::Small)
            .Default(0)
            .Bool("Flag", &I::Flag, &I::Flag)
            .Default(true)
            .Str("Text", &I::Text, &I::Text)
            .Enum("Kind", FuzzKindInfo, &I::Kind, &I::Kind)
            .Default(TFuzzKind::fkOne)
            .Set("Kinds", FuzzKindInfo, &I::Kinds, &I::Kinds)
            .Color("Color", &I::Color, &I::Color)
            .Default(clBtnFace)
            .Object("Font", [](const I& i) { return const_cast<TFont*>(&i.Font); })
            .Object("Items", [](const I& i) { return const_cast<TFuzzLines*>(&i.Items); })
            .Int("Hidden", &I::Hidden, &I::Hidden)
            .Stored([](const I& i) { return i.Flag; })
            .Int("ReadOnly", &I::ReadOnly)
            .Event("OnClick", &I::OnClick)
            .Event("OnValue", &I::OnValue)
            .Build();
    return info;
}

class TFuzzTimer : public TComponent {
    VCL_CLASS(TFuzzTimer, TComponent)
public:
    explicit TFuzzTimer(TComponent* owner) : TComponent(owner) {}
    int Interval = 1000;

private:
    TLiveCount FLive;
};

const TClassInfo& TFuzzTimer::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TFuzzTimer>("TFuzzTimer")
            .Int("Interval", &TFuzzTimer::Interval, &TFuzzTimer::Interval)
            .Default(1000)
            .Build();
    return info;
}

class TFuzzForm : public TComponent {
    VCL_CLASS(TFuzzForm, TComponent)
public:
    explicit TFuzzForm(TComponent* owner) : TComponent(owner) {}

    String Caption;
    TNotifyEvent OnCreate;
    TFuzzItem* Item1 = nullptr;
    TFuzzTimer* Timer1 = nullptr;
    void Clicked(TObject*) {}
    void Valued(TObject*, int) {}

    void GetChildren(const std::function<void(TComponent*)>& proc,
                     const TComponent* root) const override {
        for (int i = 0; i < ComponentCount(); ++i) {
            TComponent* c = Components(i);
            if (!c->HasParent() || (c->GetParentComponent() == this && root == this)) proc(c);
        }
    }

private:
    TLiveCount FLive;
};

const TClassInfo& TFuzzForm::StaticClass() {
    using F = TFuzzForm;
    static const TClassInfo info = TClassBuilder<F>("TFuzzForm")
                                       .Str("Caption", &F::Caption, &F::Caption)
                                       .Event("OnCreate", &F::OnCreate)
                                       .Field("Item1", &F::Item1)
                                       .Field("Timer1", &F::Timer1)
                                       .Method("Clicked", &F::Clicked)
                                       .Method("Valued", &F::Valued)
                                       .Build();
    return info;
}

[[noreturn]] void Die(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "form_reader_fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

String ReadAndWrite(const String& text) {
    TFuzzForm copy(nullptr);
    try {
        ReadComponent(text, copy);
    } catch (const EReadError& e) {
        Die("written text does not read back", e.Message() + "\n" + text);
    }
    return WriteComponent(copy);
}

// A value equal to a declared default that differs from the constructor's is not written and
// comes back as the constructor's, so the first cycle may change the text; after it the text
// must stay as it is.
void CheckRoundTrip(const TFuzzForm& root) {
    const String once = ReadAndWrite(WriteComponent(root));
    const String twice = ReadAndWrite(once);
    if (twice != once) Die("write, read, write changed the text", once + "----\n" + twice);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterClass(TFuzzForm::StaticClass());
    RegisterClass(TFuzzItem::StaticClass());
    RegisterClass(TFuzzTimer::StaticClass());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        TFuzzForm root(nullptr);
        bool read = true;
        try {
            ReadComponent(text, root);
        } catch (const EReadError& e) {
            read = false;
            if (root.ComponentCount() != 0 || Live != 1 || root.Item1 || root.Timer1)
                Die("a failed read left components behind", e.Message());
            if (e.Line() < 1 || std::strncmp(e.what(), "Zeile ", 6) != 0)
                Die("bad message", e.Message());
        }
        if (read) CheckRoundTrip(root);
    }
    {
        TComponent owner(nullptr);
        try {
            ReadNewComponent(text, &owner);
        } catch (const EReadError&) {
            if (owner.ComponentCount() != 0) Die("a failed ReadNewComponent left its component");
        }
    }
    if (Live != 0) Die("components outlived their owner");
    return 0;
}
