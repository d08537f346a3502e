// SPDX-License-Identifier: MIT
// Small component classes for the form writer and reader tests: one property of every kind,
// a root with published fields and handlers, parented and unparented children, a frame built
// from a description of its own, and a count of live instances to catch what a failed read
// leaves behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wyntra/vcl/classes/Collection.h"
#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/graphics/Font.h"

namespace streamtest {

using namespace vcl;

inline int LiveComponents = 0;
inline std::vector<std::string> LoadedLog;  // "Name" per Loaded(), in call order

struct TLiveCount {
    TLiveCount() { ++LiveComponents; }
    ~TLiveCount() { --LiveComponents; }
    TLiveCount(const TLiveCount&) = delete;
    TLiveCount& operator=(const TLiveCount&) = delete;
};

enum class TProbeMode { pmOff, pmSlow, pmFast };
inline const TEnumInfo ProbeModeInfo{"TProbeMode", {"pmOff", "pmSlow", "pmFast"}};

// Twelve options in a 16-bit word, like the calendar's.
enum class TProbeOption {
    poAllowViewChange,
    poPerformTrailingDay,
    poShowTrailingDays,
    poShowHorzLines,
    poShowHeading,
    poAcceptHoliday,
    poShowFocusRect,
    poShowFrame,
    poShowCellFrames,
    poShowWeekNumbers,
    poShowNavButtons,
    poShowTitle
};
using TProbeOptions = TSet<TProbeOption, std::uint16_t>;
inline const TEnumInfo ProbeOptionInfo{
    "TProbeOption",
    {"poAllowViewChange", "poPerformTrailingDay", "poShowTrailingDays", "poShowHorzLines",
     "poShowHeading", "poAcceptHoliday", "poShowFocusRect", "poShowFrame", "poShowCellFrames",
     "poShowWeekNumbers", "poShowNavButtons", "poShowTitle"}};

using TValueEvent = TEvent<void(TObject* Sender, int Value)>;

// A string list sub-object, streamed as Items.Strings.
class TStreamLines : public TPersistent {
    VCL_CLASS(TStreamLines, TPersistent)
public:
    std::vector<String> Lines;
};

inline const TClassInfo& TStreamLines::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TStreamLines>("TStreamLines")
            .StringList("Strings", &TStreamLines::Lines, &TStreamLines::Lines)
            .Build();
    return info;
}

class TStreamProbe;

// An item of a probe's collection, streamed as "item ... end" in "Rows = < ... >".
class TStreamRow : public TCollectionItem {
    VCL_CLASS(TStreamRow, TCollectionItem)
public:
    explicit TStreamRow(TCollection* collection) : TCollectionItem(collection) {}
    String Caption;
    int Size = 10;                  // default 10
    TStreamProbe* Buddy = nullptr;  // a reference from inside an item
};

class TStreamRows : public TCollection {
    VCL_CLASS(TStreamRows, TCollection)
public:
    TStreamRows()
        : TCollection(TStreamRow::StaticClass(),
                      [](TCollection* c) -> TCollectionItem* { return new TStreamRow(c); }) {}
    TStreamRow* Items(int index) const {
        return static_cast<TStreamRow*>(TCollection::Items(index));
    }
    int Updates = 0;  // how often the owner would have shown a change

protected:
    void Update(TCollectionItem*) override { ++Updates; }
};

// A control-like component: placed in a parent, lists the root's components it contains.
class TStreamProbe : public TComponent {
    VCL_CLASS(TStreamProbe, TComponent)
public:
    explicit TStreamProbe(TComponent* owner) : TComponent(owner) {}

    int Count = 0;         // no default: always written
    int Level = 5;         // default 5
    bool Enabled = true;   // default True
    bool Checked = false;  // no default: always written
    String Caption;
    TProbeMode Mode = TProbeMode::pmSlow;                    // default pmSlow
    TProbeOptions Options = TProbeOptions::FromBits(0x36F);  // default $36E
    TColor Color = clWindow;                                 // no default
    TColor Accent = 0x00BF5F5F;                              // default clRed
    TFont Font;
    TStreamLines Items;
    int Secret = 7;  // never stored
    int Limit = 0;   // stored while Checked
    std::int8_t Small = 0;
    TNotifyEvent OnClick;
    TValueEvent OnValue;
    TStreamProbe* Buddy = nullptr;     // another probe only
    TComponent* Link = nullptr;        // any component
    int Version() const { return 3; }  // read-only
    TStreamRows Rows;                  // a collection
    std::vector<std::int16_t> Widths;  // a list of numbers
    String Blob;                       // binary data
    TStreamRows* GetRows() const { return const_cast<TStreamRows*>(&Rows); }

    // Loading state seen by a setter: properties must arrive between BeginLoading and Loaded.
    bool LoadingWhenCaptionSet = false;
    void SetCaption(const String& value) {
        Caption = value;
        LoadingWhenCaptionSet = Loading();
    }
    int LoadedCalls = 0;
    void Loaded() override {
        TComponent::Loaded();
        ++LoadedCalls;
        LoadedLog.push_back(Name());
    }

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

inline const TClassInfo& TStreamProbe::StaticClass() {
    using P = TStreamProbe;
    static const TClassInfo info =
        TClassBuilder<P>("TStreamProbe")
            .Int("Count", &P::Count, &P::Count)
            .Int("Level", &P::Level, &P::Level)
            .Default(5)
            .Bool("Enabled", &P::Enabled, &P::Enabled)
            .Default(true)
            .Bool("Checked", &P::Checked, &P::Checked)
            .Str("Caption", &P::Caption, &P::SetCaption)
            .Enum("Mode", ProbeModeInfo, &P::Mode, &P::Mode)
            .Default(TProbeMode::pmSlow)
            .Set("Options", ProbeOptionInfo, &P::Options, &P::Options)
            .Default(0x36E)
            .Color("Color", &P::Color, &P::Color)
            .Color("Accent", &P::Accent, &P::Accent)
            .Default(clRed)
            .Object("Font", [](const P& p) { return const_cast<TFont*>(&p.Font); })
            .Object("Items", [](const P& p) { return const_cast<TStreamLines*>(&p.Items); })
            .Int("Secret", &P::Secret, &P::Secret)
            .Stored(false)
            .Int("Limit", &P::Limit, &P::Limit)
            .Stored([](const P& p) { return p.Checked; })
            .Int("Small", &P::Small, &P::Small)
            .Default(0)
            .Int("Version", &P::Version)
            .Component("Buddy", &P::Buddy, &P::Buddy)
            .Component("Link", TComponent::StaticClass(), &P::Link, &P::Link)
            .Event("OnClick", &P::OnClick)
            .Event("OnValue", &P::OnValue)
            .Collection("Rows", &P::GetRows)
            .Stored([](const P& p) { return p.Rows.Count() > 0; })
            .IntList("Widths", &P::Widths, &P::Widths)
            .Binary("Blob", &P::Blob, &P::Blob)
            .Build();
    return info;
}

inline const TClassInfo& TStreamRow::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStreamRow>("TStreamRow")
                                       .Str("Caption", &TStreamRow::Caption, &TStreamRow::Caption)
                                       .Int("Size", &TStreamRow::Size, &TStreamRow::Size)
                                       .Default(10)
                                       .Component("Buddy", &TStreamRow::Buddy, &TStreamRow::Buddy)
                                       .Build();
    return info;
}

inline const TClassInfo& TStreamRows::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStreamRows>("TStreamRows").Build();
    return info;
}

// A frame: a probe built from the description registered for its class, which owns what
// that description holds; forms hold it inline.
class TStreamFrame : public TStreamProbe {
    VCL_CLASS(TStreamFrame, TStreamProbe)
public:
    explicit TStreamFrame(TComponent* owner) : TStreamProbe(owner) {
        InitInheritedComponent(*this);
    }
};

inline const TClassInfo& TStreamFrame::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStreamFrame>("TStreamFrame").Build();
    return info;
}

inline const char* const StreamFrameDescription =
    "object StreamFrame: TStreamFrame\n"
    "  Caption = 'frame'\n"
    "  object Inner: TStreamProbe\n"
    "    Count = 1\n"
    "    Buddy = Other\n"
    "  end\n"
    "  object Other: TStreamProbe\n"
    "    Count = 2\n"
    "  end\n"
    "end\n";

// A component without a parent (like a timer or a dialog): listed by the root only.
class TStreamTimer : public TComponent {
    VCL_CLASS(TStreamTimer, TComponent)
public:
    explicit TStreamTimer(TComponent* owner) : TComponent(owner) {}
    int Interval = 1000;
    double Ratio = 0;
    void Loaded() override {
        TComponent::Loaded();
        LoadedLog.push_back(Name());
    }

private:
    TLiveCount FLive;
};

inline const TClassInfo& TStreamTimer::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TStreamTimer>("TStreamTimer")
            .Int("Interval", &TStreamTimer::Interval, &TStreamTimer::Interval)
            .Default(1000)
            .Float("Ratio", &TStreamTimer::Ratio, &TStreamTimer::Ratio)
            .Stored([](const TStreamTimer& t) { return t.Ratio != 0; })
            .Build();
    return info;
}

// Registered, but not creatable by the reader.
class TStreamAbstract : public TComponent {
    VCL_CLASS(TStreamAbstract, TComponent)
public:
    explicit TStreamAbstract(TComponent* owner) : TComponent(owner) {}
};

inline const TClassInfo& TStreamAbstract::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStreamAbstract>("TStreamAbstract", false).Build();
    return info;
}

// The root: published fields for its probes, handlers for their events.
class TStreamForm : public TComponent {
    VCL_CLASS(TStreamForm, TComponent)
public:
    explicit TStreamForm(TComponent* owner) : TComponent(owner) {}

    String Caption;
    TNotifyEvent OnCreate;
    TStreamProbe* Button1 = nullptr;
    TStreamProbe* Panel1 = nullptr;
    TStreamTimer* Timer1 = nullptr;

    std::vector<std::string> Calls;
    void ButtonClick(TObject* sender) {
        Calls.push_back("ButtonClick " + static_cast<TComponent*>(sender)->Name());
    }
    void FormCreate(TObject*) { Calls.push_back("FormCreate"); }
    void ValueChanged(TObject*, int value) {
        Calls.push_back("ValueChanged " + std::to_string(value));
    }

    void Loaded() override {
        TComponent::Loaded();
        LoadedLog.push_back(Name());
    }
    void GetChildren(const std::function<void(TComponent*)>& proc,
                     const TComponent* root) const override {
        // Like a form: its own components without a parent when it is the root, and the
        // root's components placed on it, also when it sits inside another form.
        for (int i = 0; i < root->ComponentCount(); ++i) {
            TComponent* c = root->Components(i);
            if ((root == this && !c->HasParent()) || c->GetParentComponent() == this) proc(c);
        }
    }

private:
    TLiveCount FLive;
};

inline const TClassInfo& TStreamForm::StaticClass() {
    using F = TStreamForm;
    static const TClassInfo info = TClassBuilder<F>("TStreamForm")
                                       .Str("Caption", &F::Caption, &F::Caption)
                                       .Event("OnCreate", &F::OnCreate)
                                       .Field("Button1", &F::Button1)
                                       .Field("Panel1", &F::Panel1)
                                       .Field("Timer1", &F::Timer1)
                                       .Method("ButtonClick", &F::ButtonClick)
                                       .Method("FormCreate", &F::FormCreate)
                                       .Method("ValueChanged", &F::ValueChanged)
                                       .Build();
    return info;
}

inline void RegisterStreamTestClasses() {
    RegisterClass(TStreamForm::StaticClass());
    RegisterClass(TStreamProbe::StaticClass());
    RegisterClass(TStreamTimer::StaticClass());
    RegisterClass(TStreamAbstract::StaticClass());
    RegisterClass(TStreamFrame::StaticClass());
    RegisterFormDescription("TStreamFrame", StreamFrameDescription);
}

}  // namespace streamtest
