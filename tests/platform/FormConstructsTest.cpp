// SPDX-License-Identifier: MIT
// The constructs of the form-file language beyond objects and plain values, one fixture each
// (tests/data/forms): read into the platform's classes, checked against what they build, and
// written back byte for byte. Also the lenient read of a form brought from elsewhere.
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/DrawGrid.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Frame.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "StreamTestClasses.h"

using namespace vcl;

namespace {

// Reads the fixture in binary mode so its line ends survive and write-back can be compared byte
// for byte. If the file is missing, the expectation fails and an empty string is returned.
std::string Fixture(const std::string& name) {
    std::ifstream file(WY_TEST_DATA "/forms/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A frame with a label and two edits (frame.dfm).
class TFixtureFrame : public TFrame {
    VCL_CLASS(TFixtureFrame, TFrame)

    explicit TFixtureFrame(TComponent* owner) : TFrame(owner) { InitializeFrame(); }
};

// Registered in SetUpTestSuite together with frame.dfm under this class name. The constructor's
// InitializeFrame builds the label and edits, which the inline test then finds owned by the frame.
const TClassInfo& TFixtureFrame::StaticClass() {
    static const TClassInfo info = TClassBuilder<TFixtureFrame>("TFixtureFrame").Build();
    return info;
}

// A form (inherited-base.dfm) and one derived from it (inherited.dfm). A form class that
// others derive from builds itself only where it is the class created: its descendants build
// their ancestors' descriptions and their own in one read.
class TFixtureBase : public TForm {
    VCL_CLASS(TFixtureBase, TForm)

    explicit TFixtureBase(TComponent* owner) : TForm(owner) { InitializeForm(); }
    // Records each call so a test can see which handler the reader bound to the edit.
    void EditChange(TObject*) { Calls.push_back("EditChange"); }

    // Listed with Field in StaticClass, so a read fills it with the component of the same name.
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    std::vector<std::string> Calls;

protected:
    // A tag type for a constructor that skips InitializeForm. A descendant passes it so that the
    // only InitializeForm to run is its own, which reads the ancestor's description and its own
    // together.
    struct TUnbuilt {};
    TFixtureBase(TComponent* owner, TUnbuilt) : TForm(owner) {}
};

// Names Panel1, Edit1 and EditChange so the reader can bind the fields and the handler by the
// names written in the description files.
const TClassInfo& TFixtureBase::StaticClass() {
    using F = TFixtureBase;
    static const TClassInfo info = TClassBuilder<F>("TFixtureBase")
                                       .Field("Panel1", &F::Panel1)
                                       .Field("Edit1", &F::Edit1)
                                       .Method("EditChange", &F::EditChange)
                                       .Build();
    return info;
}

class TFixtureDerived : public TFixtureBase {
    VCL_CLASS(TFixtureDerived, TFixtureBase)

    explicit TFixtureDerived(TComponent* owner) : TFixtureBase(owner, TUnbuilt{}) {
        InitializeForm();
    }
    void DerivedEditChange(TObject*) { Calls.push_back("DerivedEditChange"); }

    TEdit* Edit2 = nullptr;
};

// Lists only the descendant's own field and handler. The test still finds Panel1 and Edit1 filled,
// so the base class's entries serve the descendant too.
const TClassInfo& TFixtureDerived::StaticClass() {
    using F = TFixtureDerived;
    static const TClassInfo info = TClassBuilder<F>("TFixtureDerived")
                                       .Field("Edit2", &F::Edit2)
                                       .Method("DerivedEditChange", &F::DerivedEditChange)
                                       .Build();
    return info;
}

class FormConstructsTest : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. Every class a fixture names must be registered
    // before any read. Each form description is registered under its class name so constructors
    // and inline objects can find it.
    static void SetUpTestSuite() {
        RegisterStdControls();
        RegisterButtonControls();
        RegisterComControls();
        RegisterGridControls();
        RegisterLabelClasses();
        RegisterPanelClasses();
        RegisterClass(TFixtureFrame::StaticClass());
        RegisterClass(TFixtureBase::StaticClass());
        RegisterClass(TFixtureDerived::StaticClass());
        RegisterFormDescription("TFixtureFrame", Fixture("frame.dfm"));
        RegisterFormDescription("TFixtureBase", Fixture("inherited-base.dfm"));
        RegisterFormDescription("TFixtureDerived", Fixture("inherited.dfm"));
        streamtest::RegisterStreamTestClasses();
    }

    // Reads a fixture whose top object is a TPanel and checks that it writes back unchanged.
    TPanel& ReadPanel(const std::string& name) {
        const std::string text = Fixture(name);
        // Root is a fresh member in every test, because gtest creates a new fixture object per
        // test, so successive reads never pile up in one panel.
        ReadComponent(text, Root);
        // The write-back must equal the fixture text exactly, so every value the file held must
        // have reached the components.
        EXPECT_EQ(WriteComponent(Root), text) << name;
        return Root;
    }
    template <class T>
    T* Find(const TComponent& owner, const char* name) {
        // dynamic_cast gives null both for a missing name and for a component of another class.
        // Either case fails the expectation, with the name attached.
        auto* found = dynamic_cast<T*>(owner.FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The top object for fixtures read by ReadPanel. It has no owner, so the fixture's own
    // lifetime frees it and everything it owns.
    TPanel Root{nullptr};
};

TEST_F(FormConstructsTest, EveryFixtureParsesAndWritesBackUnchangedAsATree) {
    for (const char* name :
         {"collection.dfm", "binary-data.dfm", "number-list.dfm", "set-with-numbers.dfm",
          "frame.dfm", "inline.dfm", "inherited-base.dfm", "inherited.dfm", "foreign.dfm"}) {
        const std::string text = Fixture(name);
        // ParseForm and WriteForm work on the syntax tree alone, without creating components. That
        // is why even foreign.dfm, whose classes the platform lacks, round-trips here.
        EXPECT_EQ(form::WriteForm(*form::ParseForm(text)), text) << name;
    }
}

TEST_F(FormConstructsTest, CollectionItemsBindToTheStatusBarsPanels) {
    ReadPanel("collection.dfm");
    auto* bar = Find<TStatusBar>(Root, "StatusBar1");
    ASSERT_NE(bar, nullptr);
    // The collection's two items become two panels in file order, each keeping its own index.
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), "Ready");
    EXPECT_EQ(bar->Panels()->Items(0)->Width(), 80);
    EXPECT_EQ(bar->Panels()->Items(0)->Bevel(), TStatusPanelBevel::pbLowered);
    EXPECT_EQ(bar->Panels()->Items(1)->Alignment(), TAlignment::taRightJustify);
    EXPECT_EQ(bar->Panels()->Items(1)->Bevel(), TStatusPanelBevel::pbRaised);
    EXPECT_EQ(bar->Panels()->Items(1)->Index(), 1);
    auto* simple = Find<TStatusBar>(Root, "StatusBar2");
    ASSERT_NE(simple, nullptr);
    // A bar whose file holds no panels shows the simple panel and its text instead.
    EXPECT_EQ(simple->Panels()->Count(), 0);
    EXPECT_TRUE(simple->SimplePanel());
    EXPECT_EQ(simple->SimpleText(), "Simple");
}

TEST_F(FormConstructsTest, BinaryDataBindsToTheSpeedButtonsGlyph) {
    ReadPanel("binary-data.dfm");
    auto* button = Find<TSpeedButton>(Root, "SpeedButton1");
    ASSERT_NE(button, nullptr);
    // The expected glyph is two images side by side on fuchsia, each a filled block with one pixel
    // of another colour. Fuchsia is also the transparent colour, and NumGlyphs says there are two
    // images.
    TBitmap expected(8, 4, clFuchsia);
    expected.FillRect(Rect(0, 0, 3, 3), clNavy);
    expected.SetPixel(1, 1, clRed);
    expected.FillRect(Rect(4, 0, 7, 3), clGray);
    expected.SetPixel(5, 1, clWhite);
    EXPECT_TRUE(*button->Glyph() == expected);
    EXPECT_EQ(button->Glyph()->TransparentColor(), clFuchsia);
    EXPECT_EQ(button->NumGlyphs(), 2);
}

TEST_F(FormConstructsTest, NumberListsBindToTheGridsColumnWidthsAndRowHeights) {
    ReadPanel("number-list.dfm");
    auto* grid = Find<TDrawGrid>(Root, "DrawGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColCount(), 3);
    // The list's three numbers set the widths of columns 0, 1 and 2 in order.
    EXPECT_EQ(grid->ColWidths(0), 64);
    EXPECT_EQ(grid->ColWidths(1), 30);
    EXPECT_EQ(grid->ColWidths(2), 120);
    EXPECT_EQ(grid->RowHeights(1), 40);

    // A shorter list sets the first widths; a longer one than there are columns fails on
    // its line.
    auto widths = [&](const std::string& list) {
        // The search text must match the fixture's indentation and line breaks exactly for the
        // replacement to find the three-number width list.
        std::string text = Fixture("number-list.dfm");
        const std::string from = "      64\n      30\n      120)";
        return text.replace(text.find(from), from.size(), list);
    };
    TPanel shorter(nullptr);
    // Two numbers set columns 0 and 1 only. Column 2 is not touched by the list and reads 64.
    ReadComponent(widths("      64\n      30)"), shorter);
    EXPECT_EQ(Find<TDrawGrid>(shorter, "DrawGrid1")->ColWidths(1), 30);
    EXPECT_EQ(Find<TDrawGrid>(shorter, "DrawGrid1")->ColWidths(2), 64);
    TPanel longer(nullptr);
    try {
        ReadComponent(widths("      64\n      30\n      120\n      5)"), longer);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Line(), 14);
        EXPECT_NE(e.Cause().find("Gitterindex"), std::string::npos) << e.Message();
    }
}

TEST_F(FormConstructsTest, AnInlineFrameIsBuiltFromItsOwnFileAndTheFormsChangesGoOnTop) {
    ReadPanel("inline.dfm");
    auto* frame = Find<TFixtureFrame>(Root, "Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Parent(), &Root);
    EXPECT_EQ(frame->Left(), 10);
    EXPECT_EQ(frame->Width(), 200);  // from the frame's own file
    // The frame owns what its file holds; the form's file changed it.
    auto* label = Find<TLabel>(*frame, "Label1");
    auto* edit1 = Find<TEdit>(*frame, "Edit1");
    auto* edit2 = Find<TEdit>(*frame, "Edit2");
    ASSERT_TRUE(label && edit1 && edit2);
    // Edit1 belongs to the frame, not to Root, so a lookup on Root misses it.
    EXPECT_EQ(Root.FindComponent("Edit1"), nullptr);
    EXPECT_EQ(label->Caption(), "Your name:");
    EXPECT_EQ(label->FocusControl(), edit1);  // the frame's own reference
    EXPECT_EQ(edit2->Text(), "second");
    // The form's file changes only Edit2, so Edit1 keeps the empty text from the frame's own file.
    EXPECT_EQ(edit1->Text(), "");
    // The order index put Edit2 before Edit1.
    ASSERT_EQ(frame->ControlCount(), 3);
    EXPECT_EQ(frame->Controls(0), label);
    EXPECT_EQ(frame->Controls(1), edit2);
    EXPECT_EQ(frame->Controls(2), edit1);
    // A qualified reference names a component the frame owns.
    auto* other = Find<TLabel>(Root, "Label2");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->FocusControl(), edit2);
    // Every component the frame owns has left the loading state once the read is over.
    for (int i = 0; i < frame->ComponentCount(); ++i) EXPECT_FALSE(frame->Components(i)->Loading());
}

TEST_F(FormConstructsTest, AnInheritedFormReadsItsAncestorsFileThenItsOwn) {
    // Its constructor's single InitializeForm reads inherited-base.dfm and then inherited.dfm in
    // one read.
    TFixtureDerived form(nullptr);
    EXPECT_EQ(form.Name(), "FixtureDerived");
    EXPECT_EQ(form.Caption(), "Derived");
    EXPECT_EQ(form.Width(), 320);  // from the ancestor's file
    ASSERT_TRUE(form.Panel1 && form.Edit1 && form.Edit2);
    EXPECT_EQ(form.Panel1->Color(), clYellow);
    auto* label1 = Find<TLabel>(form, "Label1");
    auto* label2 = Find<TLabel>(form, "Label2");
    ASSERT_TRUE(label1 && label2);
    EXPECT_EQ(label1->Caption(), "Derived label");
    EXPECT_EQ(label1->Width(), 60);
    // Order indices put the new label first in the panel and the new edit between the
    // ancestor's panel and edit.
    ASSERT_EQ(form.Panel1->ControlCount(), 2);
    EXPECT_EQ(form.Panel1->Controls(0), label2);
    EXPECT_EQ(form.Panel1->Controls(1), label1);
    ASSERT_EQ(form.ControlCount(), 3);
    EXPECT_EQ(form.Controls(0), form.Panel1);
    EXPECT_EQ(form.Controls(1), form.Edit2);
    EXPECT_EQ(form.Controls(2), form.Edit1);

    // Written as a descendant of its ancestor, it is the file it came from.
    TFixtureBase ancestor(nullptr);
    // An ancestor built on its own reads only its own description: its caption and three
    // components.
    EXPECT_EQ(ancestor.Caption(), "Base");
    EXPECT_EQ(ancestor.ComponentCount(), 3);
    // Writing against the ancestor emits only what differs from it, and that is exactly the
    // descendant's file.
    EXPECT_EQ(WriteComponent(form, ancestor), Fixture("inherited.dfm"));

    // The descendant's handler replaced the ancestor's.
    form.Edit1->SetText("x");
    // Only the descendant's handler ran after the text was set, so the descendant's binding
    // replaced the inherited binding to EditChange rather than adding to it.
    EXPECT_EQ(form.Calls, std::vector<std::string>{"DerivedEditChange"});
}

// Two layers of descriptions over a component that builds itself only when asked.
class TLayerBase : public streamtest::TStreamProbe {
    VCL_CLASS(TLayerBase, streamtest::TStreamProbe)

    explicit TLayerBase(TComponent* owner) : TStreamProbe(owner) {}
};

const TClassInfo& TLayerBase::StaticClass() {
    static const TClassInfo info = TClassBuilder<TLayerBase>("TLayerBase").Build();
    return info;
}

class TLayerTop : public TLayerBase {
    VCL_CLASS(TLayerTop, TLayerBase)

    explicit TLayerTop(TComponent* owner) : TLayerBase(owner) {}
};

const TClassInfo& TLayerTop::StaticClass() {
    static const TClassInfo info = TClassBuilder<TLayerTop>("TLayerTop").Build();
    return info;
}

TEST_F(FormConstructsTest, AFailureInTheDescendantsFileLeavesNothingOfTheAncestors) {
    // The ancestor's description creates A. The descendant's description then also names B, which
    // the ancestor never made.
    RegisterFormDescription("TLayerBase",
                            "object LayerBase: TLayerBase\n"
                            "  Caption = 'base'\n"
                            "  object A: TStreamProbe\n"
                            "  end\n"
                            "end\n");
    RegisterFormDescription("TLayerTop",
                            "inherited LayerTop: TLayerTop\n"
                            "  inherited A: TStreamProbe\n"
                            "    Count = 2\n"
                            "  end\n"
                            "  inherited B: TStreamProbe\n"
                            "  end\n"
                            "end\n");
    // Counted before top exists. Top is counted too, hence live + 1 after the failure.
    const int live = streamtest::LiveComponents;
    // Neither layer's constructor reads anything, so the test calls InitInheritedComponent itself.
    TLayerTop top(nullptr);
    try {
        InitInheritedComponent(top);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Zeile 5: Geerbte Komponente B nicht gefunden");
    }
    // A, already created from the ancestor's description, is freed as well.
    EXPECT_EQ(top.ComponentCount(), 0);
    EXPECT_EQ(streamtest::LiveComponents, live + 1);
    EXPECT_FALSE(top.Loading());

    // Without the failing part both read in one go: Loaded once each, after both.
    RegisterFormDescription("TLayerTop",
                            "inherited LayerTop: TLayerTop\n"
                            "  inherited A: TStreamProbe\n"
                            "    Count = 2\n"
                            "  end\n"
                            "end\n");
    streamtest::LoadedLog.clear();
    // Returns true because descriptions are registered for this class and its ancestor.
    EXPECT_TRUE(InitInheritedComponent(top));
    EXPECT_EQ(top.Name(), "LayerTop");
    // The caption comes from the ancestor's text and A's Count from the descendant's.
    EXPECT_EQ(top.Caption, "base");
    auto* a = Find<streamtest::TStreamProbe>(top, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Count, 2);
    EXPECT_EQ(streamtest::LoadedLog, (std::vector<std::string>{"LayerTop", "A"}));
    streamtest::TStreamProbe plain(nullptr);
    // A class with no registered description makes InitInheritedComponent return false.
    EXPECT_FALSE(InitInheritedComponent(plain));
}

TEST_F(FormConstructsTest, SetsKeepElementsTheirTypeHasNoNameFor) {
    const std::string text = Fixture("set-with-numbers.dfm");
    streamtest::TStreamForm form(nullptr);
    ReadComponent(text, form);
    ASSERT_NE(form.Button1, nullptr);
    // Bits 0, 11 and 14 end up set, including elements the set type has no name for, and the
    // write-back reproduces the fixture's text.
    EXPECT_EQ(form.Button1->Options.Bits(), (1u << 0) | (1u << 11) | (1u << 14));
    EXPECT_EQ(WriteComponent(form), text);
}

TEST_F(FormConstructsTest, ALenientReadSkipsWhatThePlatformLacksAndListsIt) {
    const std::string text = Fixture("foreign.dfm");
    using TKind = TSkipped::TKind;
    struct Expected {
        TKind Kind;
        int Line;
        const char* Cause;
    };
    const Expected expected[] = {
        {TKind::Property, 7, "Eigenschaft ClientHeight existiert nicht"},
        {TKind::Property, 8, "Eigenschaft OldCreateOrder existiert nicht"},
        {TKind::Property, 9, "Eigenschaft OnShow existiert nicht"},
        {TKind::Property, 13, "Eigenschaft Font.Quality existiert nicht"},
        {TKind::Class, 15, "Klasse TChart nicht gefunden"},
        {TKind::Class, 28, "Unbekannte Klasse TFrameWeLack für inline"},
        {TKind::Property, 35, "Eigenschaft ImeMode existiert nicht"},
        {TKind::Method, 36, "Methode Edit1Change nicht gefunden"},
        {TKind::Method, 37, "Methode FormShow nicht gefunden"},
    };
    TForm form(nullptr);
    TReadOptions options;
    // A lenient read skips unknown properties, classes and methods instead of throwing, and
    // records each one in skipped in the order of its line.
    options.Lenient = true;
    std::vector<TSkipped> skipped;
    ReadComponent(text, form, options, skipped);
    // Nine entries, one per table row, each compared by kind, line and cause.
    ASSERT_EQ(skipped.size(), std::size(expected));
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        EXPECT_EQ(skipped[i].Kind, expected[i].Kind) << i;
        EXPECT_EQ(skipped[i].Line, expected[i].Line) << i;
        EXPECT_EQ(skipped[i].Cause, expected[i].Cause) << i;
    }
    // The rest is read.
    EXPECT_EQ(form.Caption(), "Brought along");
    // Only Label1 and Edit1 are created. The skipped chart and inline frame leave no component
    // behind.
    ASSERT_EQ(form.ComponentCount(), 2);
    auto* label = Find<TLabel>(form, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "Kept");
    // Skipping the Font.Quality line does not stop the font's other properties from being read.
    EXPECT_EQ(label->Font()->Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsStrikeOut}));
    EXPECT_EQ(Find<TEdit>(form, "Edit1")->Text(), "Also kept");

    // The strict read, the default, stops at the first of them and leaves nothing behind.
    TForm strict(nullptr);
    try {
        ReadComponent(text, strict);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Zeile 7: Eigenschaft ClientHeight existiert nicht");
    }
    // The strict failure frees every component it had created before throwing.
    EXPECT_EQ(strict.ComponentCount(), 0);
}

}  // namespace
