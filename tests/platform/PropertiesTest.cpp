// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/Collection.h"
#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/DrawGrid.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Frame.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/controls/Timer.h"
#include "wyntra/vcl/graphics/Bitmap.h"
#include "wyntra/vcl/graphics/Font.h"

#include "support/PublishedListing.h"

using namespace vcl;

namespace {

enum class TMood { mdCalm, mdBusy, mdAngry };
// The names are in declaration order, so ordinal 2 is mdAngry when the Mood property is set to 2.
const TEnumInfo MoodInfo{"TMood", {"mdCalm", "mdBusy", "mdAngry"}};
using TMoods = TSet<TMood, std::uint16_t>;

// Width has no declared default and Visible defaults to true; TDerived declares Width again.
class TBase : public TComponent {
    VCL_CLASS(TBase, TComponent)
public:
    explicit TBase(TComponent* owner) : TComponent(owner) {}
    int Width = 10;
    bool Visible = true;
};

class TDerived : public TBase {
    VCL_CLASS(TDerived, TBase)
public:
    explicit TDerived(TComponent* owner) : TBase(owner) {}

    TMood Mood() const { return FMood; }
    // Each call is counted in Writes, so a test can tell a write through the setter from one made
    // straight to FMood.
    void SetMood(TMood m) {
        FMood = m;
        ++Writes;
    }
    TMoods Moods = {TMood::mdBusy};
    TColor Shade = clWindow;
    TFont Font;
    // Its int16_t field gives the Small property the range -32768 to 32767.
    std::int16_t Small = 0;
    int Writes = 0;
    TNotifyEvent OnChange;

    // Clicked is published under its name, so OnChange can be bound to it by that name.
    void Clicked(TObject*) { ++Clicks; }
    int Clicks = 0;

private:
    TMood FMood = TMood::mdCalm;
};

// The class info is built once, on the first call, in a function-local static; each Default
// applies to the property declared just before it.
const TClassInfo& TBase::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBase>("TBase")
                                       .Int("Width", &TBase::Width, &TBase::Width)
                                       .Bool("Visible", &TBase::Visible, &TBase::Visible)
                                       .Default(true)
                                       .Build();
    return info;
}

const TClassInfo& TDerived::StaticClass() {
    // The order of declarations here sets the order of TDerived's own properties. Width, declared
    // again, leaves its inherited place after Visible and goes after Small with a default of 10.
    // Small is stored only while it is positive.
    static const TClassInfo info =
        TClassBuilder<TDerived>("TDerived")
            .Enum("Mood", MoodInfo, &TDerived::Mood, &TDerived::SetMood)
            .Default(TMood::mdCalm)
            .Set("Moods", MoodInfo, &TDerived::Moods, &TDerived::Moods)
            .Default(TMoods{TMood::mdBusy})
            .Color("Shade", &TDerived::Shade, &TDerived::Shade)
            .Default(clWindow)
            .Object("Font", [](const TDerived& d) { return const_cast<TFont*>(&d.Font); })
            .Int("Small", &TDerived::Small, &TDerived::Small)
            .Stored([](const TDerived& d) { return d.Small > 0; })
            .Int("Width", &TDerived::Width, &TDerived::Width)
            .Default(10)  // declared again
            .Event("OnChange", &TDerived::OnChange)
            .Method("Clicked", &TDerived::Clicked)
            .Build();
    return info;
}

// A family: the base declares what its descendants may publish, and streams none of it.
class TGadget : public TComponent {
    VCL_CLASS(TGadget, TComponent)
public:
    explicit TGadget(TComponent* owner) : TComponent(owner) {}
    int Size = 1;
    bool Shown = true;
    TColor Tint = clWindow;
    // Tint is stored only while this is false.
    bool ParentTint = true;
};

class TKnob : public TGadget {
    VCL_CLASS(TKnob, TGadget)
public:
    explicit TKnob(TComponent* owner) : TGadget(owner) {}
};

class TDial : public TKnob {
    VCL_CLASS(TDial, TKnob)
public:
    explicit TDial(TComponent* owner) : TKnob(owner) {}
};

class TMisspelt : public TGadget {
    VCL_CLASS(TMisspelt, TGadget)
public:
    explicit TMisspelt(TComponent* owner) : TGadget(owner) {}
};

// After Protected, declarations are recorded but not listed. FindDeclared still finds them: Size
// with a default of 1 and Tint with none.
const TClassInfo& TGadget::StaticClass() {
    using G = TGadget;
    static const TClassInfo info = TClassBuilder<G>("TGadget")
                                       .Protected()
                                       .Int("Size", &G::Size, &G::Size)
                                       .Default(1)
                                       .Bool("Shown", &G::Shown, &G::Shown)
                                       .Default(true)
                                       .Color("Tint", &G::Tint, &G::Tint)
                                       .Stored([](const G& g) { return !g.ParentTint; })
                                       .Build();
    return info;
}

// Publish finds a declared name regardless of case, so "shown" is listed as Shown. A Default or
// NoDefault right after a Publish changes only that publication: Tint defaults to clRed here, and
// Size drops its default of 1.
const TClassInfo& TKnob::StaticClass() {
    static const TClassInfo info = TClassBuilder<TKnob>("TKnob")
                                       .Publish("shown")
                                       .Publish("Tint")
                                       .Default(clRed)
                                       .Publish("Size")
                                       .NoDefault()
                                       .Build();
    return info;
}

const TClassInfo& TDial::StaticClass() {
    // Tint is published again here, so it moves after Size and keeps TKnob's default of clRed.
    static const TClassInfo info = TClassBuilder<TDial>("TDial").Publish("Tint").Build();
    return info;
}

const TClassInfo& TMisspelt::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TMisspelt>("TMisspelt").Publish("Shown").Publish("Tnit").Build();
    return info;
}

// The helper returns the property names of a class in listing order, inherited ones included.
std::vector<std::string> Names(const TClassInfo& info) {
    std::vector<std::string> names;
    for (const TPropInfo* p : info.Properties()) names.push_back(p->Name);
    return names;
}

}  // namespace

// TComponent's Name and Tag come first in every class here.
TEST(Properties, AncestorsComeFirstAndARedeclaredPropertyMovesToItsClass) {
    EXPECT_EQ(Names(TBase::StaticClass()),
              (std::vector<std::string>{"Name", "Tag", "Width", "Visible"}));
    EXPECT_EQ(Names(TDerived::StaticClass()),
              (std::vector<std::string>{"Name", "Tag", "Visible", "Mood", "Moods", "Shade", "Font",
                                        "Small", "Width", "OnChange"}));
    // The lookup ignores case.
    EXPECT_EQ(TDerived::StaticClass().FindProperty("width")->Default, 10);
    EXPECT_FALSE(TBase::StaticClass().FindProperty("Width")->Default.has_value());
}

TEST(Properties, DescendantsPublishDeclaredPropertiesByNameInTheirOwnOrder) {
    EXPECT_EQ(Names(TGadget::StaticClass()), (std::vector<std::string>{"Name", "Tag"}));
    EXPECT_EQ(Names(TKnob::StaticClass()),
              (std::vector<std::string>{"Name", "Tag", "Shown", "Tint", "Size"}));
    // Published again, a property moves to the end and keeps what its publisher set.
    EXPECT_EQ(Names(TDial::StaticClass()),
              (std::vector<std::string>{"Name", "Tag", "Shown", "Size", "Tint"}));
    EXPECT_EQ(TDial::StaticClass().FindProperty("Tint")->Default, clRed);
    EXPECT_FALSE(TKnob::StaticClass().FindProperty("Size")->Default.has_value());
    EXPECT_EQ(TGadget::StaticClass().FindDeclared("Size")->Default, 1);
    // A Bool default is held as its ordinal, so true compares equal to 1.
    EXPECT_EQ(TKnob::StaticClass().FindProperty("Shown")->Default, 1);
    EXPECT_EQ(TKnob::StaticClass().FindProperty("Tint")->Default, clRed);
    EXPECT_FALSE(TGadget::StaticClass().FindDeclared("Tint")->Default.has_value());

    // The declared reader, writer and stored rule work on the descendant.
    TKnob knob(nullptr);
    // SetOrd and IsStored run the field accessor and the stored rule that TGadget declared, here
    // on a TKnob.
    const TPropInfo* tint = knob.ClassType().FindProperty("Tint");
    tint->SetOrd(knob, clBlack);
    EXPECT_EQ(knob.Tint, clBlack);
    EXPECT_FALSE(tint->IsStored(knob));
    knob.ParentTint = false;
    EXPECT_TRUE(tint->IsStored(knob));
}

TEST(Properties, PublishingANameNoAncestorDeclaresFailsWhenTheClassIsBuilt) {
    try {
        // A static local whose initialiser throws is not marked initialised, so every call throws
        // again instead of returning a half-built class.
        TMisspelt::StaticClass();
        ADD_FAILURE() << "TMisspelt was built";
    } catch (const EPropertyError& e) {
        EXPECT_EQ(e.Message(), "TMisspelt: Eigenschaft Tnit ist in keinem Vorfahren deklariert");
    }
    // A property that only a descendant declares is not the ancestor's to publish.
    EXPECT_EQ(TComponent::StaticClass().FindDeclared("Size"), nullptr);
}

TEST(Properties, OrdinalAccessorsConvertThroughTheDeclaredType) {
    TDerived d(nullptr);
    const TClassInfo& info = d.ClassType();
    // Ordinal 2 goes through SetMood and lands on mdAngry.
    info.FindProperty("Mood")->SetOrd(d, 2);
    EXPECT_EQ(d.Mood(), TMood::mdAngry);
    EXPECT_EQ(d.Writes, 1);  // written through the setter
    // Bit n stands for the member of ordinal n, so 0b101 holds mdCalm and mdAngry but not mdBusy.
    info.FindProperty("Moods")->SetOrd(d, 0b101);
    EXPECT_TRUE(d.Moods.Contains(TMood::mdCalm));
    EXPECT_TRUE(d.Moods.Contains(TMood::mdAngry));
    EXPECT_EQ(info.FindProperty("Moods")->GetOrd(d), 0b101);
    // Bool true reads back as ordinal 1.
    EXPECT_EQ(info.FindProperty("Visible")->GetOrd(d), 1);
    const TPropInfo* small = info.FindProperty("Small");
    EXPECT_EQ(small->MinValue, -32768);
    EXPECT_EQ(small->MaxValue, 32767);
    EXPECT_EQ(info.FindProperty("Shade")->Kind, TPropKind::Color);
    // A colour reads back as its unsigned value.
    EXPECT_EQ(info.FindProperty("Shade")->GetOrd(d), 0x80000005);
}

TEST(Properties, DefaultsAndStoredFlagsDecideWhatIsWritten) {
    TDerived d(nullptr);
    const TClassInfo& info = d.ClassType();
    // Mood and Moods hold their declared defaults until changed; emptying Moods makes it differ
    // from {mdBusy}.
    EXPECT_TRUE(info.FindProperty("Mood")->HasDefaultValue(d));
    EXPECT_TRUE(info.FindProperty("Moods")->HasDefaultValue(d));
    d.Moods = {};
    EXPECT_FALSE(info.FindProperty("Moods")->HasDefaultValue(d));
    EXPECT_FALSE(info.FindProperty("Name")->IsStored(d));
    // The Stored rule keeps Small out of the written text until it is positive.
    EXPECT_FALSE(info.FindProperty("Small")->IsStored(d));
    d.Small = 3;
    EXPECT_TRUE(info.FindProperty("Small")->IsStored(d));
    // A property without a declared default is always written; an empty string never.
    EXPECT_FALSE(TBase::StaticClass().FindProperty("Width")->HasDefaultValue(d));
    EXPECT_TRUE(info.FindProperty("Name")->HasDefaultValue(d));
    EXPECT_TRUE(info.FindProperty("OnChange")->HasDefaultValue(d));
}

TEST(Properties, EventsBindToPublishedHandlersOfMatchingSignature) {
    TDerived d(nullptr);
    // Method names are looked up regardless of case.
    const TPublishedMethod* clicked = d.ClassType().FindMethod("CLICKED");
    ASSERT_NE(clicked, nullptr);
    const TPropInfo* onChange = d.ClassType().FindProperty("OnChange");
    // The TMethod pairs the object with the published method, and after SetMethod the event calls
    // Clicked on d.
    onChange->SetMethod(d, TMethod{&d, clicked});
    ASSERT_TRUE(d.OnChange);
    d.OnChange(&d);
    EXPECT_EQ(d.Clicks, 1);
    EXPECT_EQ(onChange->GetMethod(d).Code, clicked);
    // A bound handler is not the default, so it would be written.
    EXPECT_FALSE(onChange->HasDefaultValue(d));

    // Bound in code, the event works but has no published name to write.
    d.OnChange = TNotifyEvent(&d, &TDerived::Clicked);
    d.OnChange(nullptr);
    EXPECT_EQ(d.Clicks, 2);
    // A handler bound in code has no published method behind it, so GetMethod reports null code.
    EXPECT_EQ(onChange->GetMethod(d).Code, nullptr);

    using TKeyEvent = TEvent<void(TObject*, int&)>;
    // A published method becomes an event only when the signatures match. Clicked takes one
    // TObject*, but the key event also takes an int&, so the conversion throws.
    EXPECT_THROW(TKeyEvent::FromMethod(TMethod{&d, clicked}), EConvertError);
}

TEST(Properties, RegistryFindsClassesByNameIgnoringCase) {
    // FindClass searches only registered classes.
    RegisterClass(TDerived::StaticClass());
    EXPECT_EQ(FindClass("tderived"), &TDerived::StaticClass());
    EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
    TComponent owner(nullptr);
    // Create builds an instance of the found class with the given owner.
    TComponent* made = FindClass("TDerived")->Create(&owner);
    EXPECT_EQ(made->ClassName(), "TDerived");
    EXPECT_EQ(made->Owner(), &owner);
    // TFont has class info but cannot be created through it.
    EXPECT_FALSE(TFont::StaticClass().IsCreatable());
}

// This compares what each listed class publishes with the listing file. Adding, removing or
// reordering a published property of these classes therefore needs the listing changed too.
TEST(Properties, EveryPlatformClassPublishesWhatItsListingSays) {
    test::ExpectPublishedAsListed({&TObject::StaticClass(),         &TPersistent::StaticClass(),
                                   &TComponent::StaticClass(),      &TFont::StaticClass(),
                                   &TBitmap::StaticClass(),         &TStrings::StaticClass(),
                                   &TControl::StaticClass(),        &TWinControl::StaticClass(),
                                   &TCustomControl::StaticClass(),  &TGraphicControl::StaticClass(),
                                   &TApplication::StaticClass(),    &TCustomForm::StaticClass(),
                                   &TForm::StaticClass(),           &TCustomEdit::StaticClass(),
                                   &TEdit::StaticClass(),           &TButtonControl::StaticClass(),
                                   &TCustomCheckBox::StaticClass(), &TCheckBox::StaticClass(),
                                   &TRadioButton::StaticClass(),    &TCustomGroupBox::StaticClass(),
                                   &TGroupBox::StaticClass(),       &TCustomComboBox::StaticClass(),
                                   &TComboBox::StaticClass(),       &TSpeedButton::StaticClass(),
                                   &TBevel::StaticClass(),          &TCustomLabel::StaticClass(),
                                   &TLabel::StaticClass(),          &TCustomPanel::StaticClass(),
                                   &TPanel::StaticClass(),          &TTabSheet::StaticClass(),
                                   &TPageControl::StaticClass(),    &TCustomGrid::StaticClass(),
                                   &TTimer::StaticClass(),          &TCommonDialog::StaticClass(),
                                   &TColorDialog::StaticClass(),    &TCollection::StaticClass(),
                                   &TCollectionItem::StaticClass(), &TFrame::StaticClass(),
                                   &TDrawGrid::StaticClass(),       &TStatusPanels::StaticClass(),
                                   &TStatusPanel::StaticClass(),    &TStatusBar::StaticClass()},
                                  WY_TEST_DATA "/published-properties/platform.txt");
}
