// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "StreamTestClasses.h"

using namespace vcl;
using namespace streamtest;

namespace {

// Each test registers the test classes and clears LoadedLog. LoadedLog is shared by every test and
// receives the name of each component that is told it has loaded.
class FormReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        LoadedLog.clear();
    }
};

// Builds a top object with levels - 1 probes, each nested in the one before. Nested(3) gives
// Form1, P1 at two spaces and P2 at four, then three ends. P_i sits on line i + 1, so the deepest
// object of Nested(n) is on line n.
std::string Nested(int levels) {
    std::string text = "object Form1: TStreamForm\n";
    for (int i = 1; i < levels; ++i)
        text += std::string(2 * i, ' ') + "object P" + std::to_string(i) + ": TStreamProbe\n";
    for (int i = levels - 1; i >= 0; --i) text += std::string(2 * i, ' ') + "end\n";
    return text;
}

// Builds a form that covers every stored property kind, writes it, and reads it into a fresh form
// of the same class.
TEST_F(FormReaderTest, WriteReadWriteGivesTheSameTextAndTheSameValues) {
    TStreamForm form(nullptr);
    form.SetName("Form1");
    // A non-ASCII character and embedded quotes in the caption exercise escaping on write and
    // unescaping on read.
    form.Caption = "Caf\xC3\xA9 'quoted'";
    // Binds OnCreate through the class info to the form's FormCreate, the same way the reader
    // binds a named handler.
    form.ClassType()
        .FindProperty("OnCreate")
        ->SetMethod(form, TMethod{&form, form.ClassType().FindMethod("FormCreate")});
    auto* button = new TStreamProbe(&form);
    button->SetName("Button1");
    button->SetParentComponent(&form);
    // Edge values follow: the lowest int, zero, false, -1, a 150-character caption ending in a
    // newline, the top of Small's -128..127 range, and a tag beyond 32 bits.
    button->Count = INT32_MIN;
    button->Level = 0;
    button->Enabled = false;
    button->Checked = true;
    button->Limit = -1;
    button->Caption = std::string(150, 'z') + "\n";
    button->Mode = TProbeMode::pmOff;
    button->Options = {TProbeOption::poShowTitle};
    button->Color = clInfoBk;
    button->Accent = 0x00010203;
    button->Small = 127;
    button->SetTag(1LL << 40);
    button->Font.SetName("DejaVu Sans");
    button->Font.SetHeight(-13);
    button->Font.SetCharset(204);
    button->Font.SetStyle(TFontStyles{TFontStyle::fsUnderline});
    // Three lines, one of them empty, which must come back as a line of its own.
    button->Items.Lines = {"a", "", "M\xC3\xA4rz"};
    // Both events point at handlers of the form, which is the root, so the writer can name them.
    button->ClassType().FindProperty("OnClick")->SetMethod(
        *button, TMethod{&form, form.ClassType().FindMethod("ButtonClick")});
    button->ClassType().FindProperty("OnValue")->SetMethod(
        *button, TMethod{&form, form.ClassType().FindMethod("ValueChanged")});
    auto* panel = new TStreamProbe(&form);
    panel->SetName("Panel1");
    panel->SetParentComponent(&form);
    // Inner is owned by the form but placed inside Panel1, so owner and container must be restored
    // separately.
    auto* inner = new TStreamProbe(&form);
    inner->SetName("Inner");
    inner->SetParentComponent(panel);
    // Timer1 gets no parent, and its Interval of 0 must read back as 0.
    auto* timer = new TStreamTimer(&form);
    timer->SetName("Timer1");
    timer->Interval = 0;

    // Write, read into a new form, and write again. Both texts must match before the values are
    // checked one by one.
    const std::string text = WriteComponent(form);
    TStreamForm copy(nullptr);
    ReadComponent(text, copy);
    EXPECT_EQ(WriteComponent(copy), text);

    EXPECT_EQ(copy.Name(), "Form1");
    EXPECT_EQ(copy.Caption, form.Caption);
    // Button1, Panel1, Inner and Timer1, all owned by the root regardless of their container.
    ASSERT_EQ(copy.ComponentCount(), 4);
    ASSERT_NE(copy.Button1, nullptr);
    ASSERT_NE(copy.Panel1, nullptr);
    ASSERT_NE(copy.Timer1, nullptr);
    EXPECT_EQ(copy.Button1, copy.FindComponent("Button1"));
    const TStreamProbe& b = *copy.Button1;
    EXPECT_EQ(b.Owner(), &copy);
    EXPECT_EQ(b.Container, &copy);
    EXPECT_EQ(b.Count, INT32_MIN);
    EXPECT_EQ(b.Level, 0);
    EXPECT_FALSE(b.Enabled);
    EXPECT_TRUE(b.Checked);
    EXPECT_EQ(b.Limit, -1);
    EXPECT_EQ(b.Caption, button->Caption);
    EXPECT_EQ(b.Mode, TProbeMode::pmOff);
    EXPECT_EQ(b.Options, TProbeOptions{TProbeOption::poShowTitle});
    EXPECT_EQ(b.Color, clInfoBk);
    EXPECT_EQ(b.Accent, 0x00010203u);
    EXPECT_EQ(b.Small, 127);
    EXPECT_EQ(b.Tag(), 1LL << 40);
    EXPECT_TRUE(b.Font == button->Font);
    EXPECT_EQ(b.Items.Lines, button->Items.Lines);
    EXPECT_EQ(b.Secret, 7);  // not stored: the constructor's value
    auto* copiedInner = dynamic_cast<TStreamProbe*>(copy.FindComponent("Inner"));
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_EQ(copiedInner->Owner(), &copy);
    EXPECT_EQ(copiedInner->Container, copy.Panel1);
    EXPECT_EQ(copy.Timer1->Interval, 0);

    // Events call the reading root's handlers.
    copy.OnCreate(&copy);
    b.OnClick(copy.Button1);
    // OnValue hands its value on to the handler, which records it next to its name.
    b.OnValue(copy.Button1, 42);
    EXPECT_EQ(copy.Calls,
              (std::vector<std::string>{"FormCreate", "ButtonClick Button1", "ValueChanged 42"}));
    EXPECT_TRUE(form.Calls.empty());
}

TEST_F(FormReaderTest, AValueEqualToTheDeclaredDefaultReadsBackAsTheConstructorsValue) {
    TStreamForm form(nullptr);
    auto* probe = new TStreamProbe(&form);
    probe->SetName("Probe");
    probe->SetParentComponent(&form);
    // 0x36E equals Options' declared default, so the writer leaves it out, as it does clRed for
    // Accent.
    probe->Options = TProbeOptions::FromBits(0x36E);
    probe->Accent = clRed;
    std::string text = WriteComponent(form);
    EXPECT_EQ(text.find("Options"), std::string::npos);
    EXPECT_EQ(text.find("Accent"), std::string::npos);

    TStreamForm copy(nullptr);
    ReadComponent(text, copy);
    auto* read = dynamic_cast<TStreamProbe*>(copy.FindComponent("Probe"));
    ASSERT_NE(read, nullptr);
    // A value left out is not assigned on read. The probe keeps what its constructor set: bits
    // 0x36F instead of 0x36E, and 0x00BF5F5F instead of clRed.
    EXPECT_EQ(read->Options.Bits(), 0x36F);
    EXPECT_EQ(read->Accent, 0x00BF5F5Fu);
}

TEST_F(FormReaderTest, AcceptsTheOtherSpellingsOfValues) {
    std::string text =
        "\xEF\xBB\xBF"
        "OBJECT Form1: tstreamform\r\n"
        "  caption = 'M'#228'rz' +\r\n"
        "    ' '#$20AC +\r\n"
        "    #55357#56832\r\n"
        "  Object Button1: TStreamProbe\r\n"
        "    Count = $7FFFFFFF\r\n"
        "    Small = -$80\r\n"
        "    checked = TRUE\r\n"
        "    Mode = PMFAST\r\n"
        "    Options = [ poShowTitle , poallowviewchange ]\r\n"
        "    Color = -2147483643\r\n"
        "    Accent = 255\r\n"
        "    Font.Charset = 204\r\n"
        "    Font.Color = $FFFFFFFF\r\n"
        "    Items.Strings = ()\r\n"
        "    OnClick = buttonclick\r\n"
        "  END\r\n"
        "  object TStreamTimer\r\n"
        "    Interval = 5\r\n"
        "  end\r\n"
        "end";
    TStreamForm form(nullptr);
    ReadComponent(text, form);
    // The quoted pieces, #-codes and + continuations join into one UTF-8 string. The pair
    // #55357#56832 becomes one character, while either code alone is refused in the bad input
    // table.
    EXPECT_EQ(form.Caption, "M\xC3\xA4rz \xE2\x82\xAC\xF0\x9F\x98\x80");
    ASSERT_NE(form.Button1, nullptr);
    // $7FFFFFFF is the largest int, and -$80 is -128, the bottom of Small's range.
    EXPECT_EQ(form.Button1->Count, INT32_MAX);
    EXPECT_EQ(form.Button1->Small, -128);
    // Keywords, class names, enum names and set element names match in any case, and so does the
    // handler name buttonclick.
    EXPECT_TRUE(form.Button1->Checked);
    EXPECT_EQ(form.Button1->Mode, TProbeMode::pmFast);
    EXPECT_EQ(form.Button1->Options,
              (TProbeOptions{TProbeOption::poShowTitle, TProbeOption::poAllowViewChange}));
    // A negative number is accepted for Color and reads as clWindow.
    EXPECT_EQ(form.Button1->Color, clWindow);
    EXPECT_EQ(form.Button1->Accent, clRed);
    EXPECT_EQ(form.Button1->Font.Charset(), 204);
    // $FFFFFFFF is read as an unsigned colour value; the bad input table shows Color accepting
    // values up to 4294967295.
    EXPECT_EQ(form.Button1->Font.Color(), 0xFFFFFFFFu);
    ASSERT_EQ(form.ComponentCount(), 2);
    auto* timer = dynamic_cast<TStreamTimer*>(form.Components(1));
    ASSERT_NE(timer, nullptr);
    // An object written with only a class is created with an empty name and comes second in the
    // owner's list.
    EXPECT_EQ(timer->Name(), "");
    EXPECT_EQ(timer->Interval, 5);
    form.Button1->OnClick(form.Button1);
    EXPECT_EQ(form.Calls, std::vector<std::string>{"ButtonClick Button1"});
}

// Floating-point values are written with 16 significant digits and 18 decimals, in every C
// locale, and read in any decimal spelling.
TEST_F(FormReaderTest, FloatingPointValuesWriteFixedAndReadBack) {
    struct Case {
        double Value;
        const char* Written;
    };
    const Case cases[] = {
        {45292, "45292.000000000000000000"},
        {-693593, "-693593.000000000000000000"},
        {0.5, "0.500000000000000000"},
        {0.1, "0.100000000000000000"},
        {-0.0625, "-0.062500000000000000"},
        {1234567.890625, "1234567.890625000000000000"},
        {1e20, "100000000000000000000.000000000000000000"},
        {3e-5, "0.000030000000000000"},
    };
    for (const Case& c : cases) {
        TStreamForm form(nullptr);
        auto* timer = new TStreamTimer(&form);
        timer->SetName("Timer1");
        timer->Ratio = c.Value;
        const std::string text = WriteComponent(form);
        // Each value must appear in the text in exactly its fixed spelling and then read back
        // equal.
        EXPECT_NE(text.find(std::string("Ratio = ") + c.Written + "\n"), std::string::npos) << text;
        TStreamForm copy(nullptr);
        ReadComponent(text, copy);
        ASSERT_NE(copy.Timer1, nullptr);
        EXPECT_DOUBLE_EQ(copy.Timer1->Ratio, c.Value) << c.Written;
    }

    // Integers, exponents in either case, and negative values are read too, even though the writer
    // never produces those spellings.
    const std::pair<const char*, double> spellings[] = {
        {"12", 12}, {"-2.5E+3", -2500}, {"1.5e-2", 0.015}, {"7E2", 700}, {"-0.25", -0.25}};
    for (const auto& [spelled, value] : spellings) {
        TStreamForm form(nullptr);
        ReadComponent(std::string("object Form1: TStreamForm\n  object Timer1: TStreamTimer\n"
                                  "    Ratio = ") +
                          spelled + "\n  end\nend\n",
                      form);
        EXPECT_DOUBLE_EQ(form.Timer1->Ratio, value) << spelled;
    }
    // Trailing garbage, a bare point, an empty exponent or a second point each raise EReadError.
    for (const char* bad : {"1.5x", "1.", "1e", "1.5.2", "2E+"}) {
        TStreamForm form(nullptr);
        EXPECT_THROW(ReadComponent(std::string("object Form1: TStreamForm\n  object Timer1: "
                                               "TStreamTimer\n    Ratio = ") +
                                       bad + "\n  end\nend\n",
                                   form),
                     EReadError)
            << bad;
    }
}

TEST_F(FormReaderTest, LoadedRunsOnceOnEveryComponentAfterAllAreRead) {
    const char* text =
        "object Form1: TStreamForm\n"
        "  object Panel1: TStreamProbe\n"
        "    Caption = 'p'\n"
        "    object Button1: TStreamProbe\n"
        "    end\n"
        "  end\n"
        "  object Timer1: TStreamTimer\n"
        "  end\n"
        "end\n";
    TStreamForm form(nullptr);
    ReadComponent(text, form);
    // Loaded runs depth first in document order, and only after the whole tree has been read.
    EXPECT_EQ(LoadedLog, (std::vector<std::string>{"Form1", "Panel1", "Button1", "Timer1"}));
    // Panel1's caption was assigned while Panel1 was still loading.
    EXPECT_TRUE(form.Panel1->LoadingWhenCaptionSet);
    EXPECT_EQ(form.Panel1->LoadedCalls, 1);
    EXPECT_EQ(form.Button1->LoadedCalls, 1);
    EXPECT_EQ(form.Button1->Container, form.Panel1);
    for (int i = 0; i < form.ComponentCount(); ++i) EXPECT_FALSE(form.Components(i)->Loading());
    EXPECT_FALSE(form.Loading());
}

TEST_F(FormReaderTest, ReadNewComponentCreatesTheTopObjectByClassName) {
    TComponent owner(nullptr);
    const int live = LiveComponents;
    // Creates the top object from the class name in the text and makes owner its owner.
    TComponent* read = ReadNewComponent(
        "object Form1: TStreamForm\n"
        "  OnCreate = FormCreate\n"
        "  object Button1: TStreamProbe\n"
        "  end\n"
        "end\n",
        &owner);
    auto* form = dynamic_cast<TStreamForm*>(read);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Owner(), &owner);
    EXPECT_EQ(form->Name(), "Form1");
    ASSERT_NE(form->Button1, nullptr);
    EXPECT_EQ(form->Button1->Owner(), form);
    form->OnCreate(form);
    EXPECT_EQ(form->Calls, std::vector<std::string>{"FormCreate"});
    EXPECT_EQ(LoadedLog, (std::vector<std::string>{"Form1", "Button1"}));

    // A second one of the same name cannot join the owner; a failure leaves nothing behind.
    const char* failures[] = {
        "object Form1: TStreamForm\nend\n",
        "object Form2: TStreamForm\n  object B: TStreamProbe\n    Count = x\n  end\nend\n",
        "object Form2: TStreamAbstract\nend\n",
        "object Form2: TNoSuchForm\nend\n",
    };
    // The failing texts are: a second Form1 under the same owner, a bad value inside a child, an
    // abstract class and an unknown class.
    for (const char* text : failures) {
        EXPECT_THROW(ReadNewComponent(text, &owner), EReadError) << text;
        // Each failure leaves the owner holding just Form1.
        EXPECT_EQ(owner.ComponentCount(), 1);
        // The two live components are Form1 and its Button1, so nothing a failed read made
        // survives.
        EXPECT_EQ(LiveComponents, live + 2);
    }
    // Deleting the form also frees Button1, which it owns, so the count returns to its starting
    // value.
    delete form;
    EXPECT_EQ(LiveComponents, live);
    // An unnamed top object with no owner. The caller takes ownership through unique_ptr.
    std::unique_ptr<TComponent> unowned(ReadNewComponent("object TStreamTimer\nend", nullptr));
    EXPECT_EQ(unowned->Owner(), nullptr);
}

TEST_F(FormReaderTest, ReferencesResolveByNameOnceEveryComponentExists) {
    const std::string text =
        "object Form1: TStreamForm\n"
        "  object Button1: TStreamProbe\n"
        "    Buddy = Panel1\n"  // defined further down
        "    Link = Form1\n"
        "  end\n"
        "  object Panel1: TStreamProbe\n"
        "    Buddy = button1\n"
        "    Link = Timer1\n"
        "  end\n"
        "  object Timer1: TStreamTimer\n"
        "  end\n"
        "end\n";
    TStreamForm form(nullptr);
    // Buddy names Panel1 before Panel1 is read, and button1 in another case. Both resolve, because
    // references are bound only after every component exists.
    ReadComponent(text, form);
    EXPECT_EQ(form.Button1->Buddy, form.Panel1);
    EXPECT_EQ(form.Button1->Link, &form);
    EXPECT_EQ(form.Panel1->Buddy, form.Button1);
    EXPECT_EQ(form.Panel1->Link, form.Timer1);
    const std::string written = WriteComponent(form);
    // The writer uses the component's own spelling, Button1, not the text's button1.
    EXPECT_NE(written.find("    Buddy = Button1\n"), std::string::npos) << written;
    TStreamForm copy(nullptr);
    ReadComponent(written, copy);
    EXPECT_EQ(copy.Button1->Buddy, copy.Panel1);
    EXPECT_EQ(copy.Button1->Link, &copy);
    EXPECT_EQ(WriteComponent(copy), written);
}

TEST_F(FormReaderTest, NilClearsAReferenceAndAFailedLookupComesBeforeLoaded) {
    TStreamForm form(nullptr);
    // The later "Buddy = nil" overrides the earlier assignment, leaving the reference null.
    ReadComponent(
        "object Form1: TStreamForm\n  object Button1: TStreamProbe\n"
        "    Buddy = Button1\n    Buddy = nil\n  end\nend\n",
        form);
    EXPECT_EQ(form.Button1->Buddy, nullptr);

    LoadedLog.clear();
    TStreamForm other(nullptr);
    // The unknown name fails at reference resolution, after reading and before Loaded reaches
    // Button1.
    EXPECT_THROW(ReadComponent("object Form1: TStreamForm\n  object Button1: TStreamProbe\n"
                               "    Link = Nowhere\n  end\nend\n",
                               other),
                 EReadError);
    // Only the root, which leaves the loading state; the probe was freed unannounced.
    EXPECT_EQ(LoadedLog, std::vector<std::string>{"Form1"});
    EXPECT_EQ(other.ComponentCount(), 0);
}

TEST_F(FormReaderTest, CollectionsReplaceTheirItemsAndTellTheirOwnerOnce) {
    TStreamForm form(nullptr);
    ReadComponent(
        "object Form1: TStreamForm\n"
        "  object Button1: TStreamProbe\n"
        "    Rows = <\n"
        "      item\n"
        "        Caption = 'first'\n"
        "        Buddy = Panel1\n"  // further down
        "      end\n"
        "      item\n"
        "      end\n"
        "      item\n"
        "        Size = 3\n"
        "      end>\n"
        "  end\n"
        "  object Panel1: TStreamProbe\n"
        "    Rows = <\n"
        "      item\n"
        "        Buddy = Button1\n"
        "      end>\n"
        "    Rows = <\n"  // the second value replaces the first, its reference too
        "      item\n"
        "        Caption = 'only'\n"
        "      end>\n"
        "  end\n"
        "end\n",
        form);
    const TStreamRows& rows = form.Button1->Rows;
    // Three items in file order. The second, empty item keeps the Size every new item starts with,
    // 10.
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Items(0)->Caption, "first");
    // The item's reference to Panel1, read before Panel1 exists, resolves like any other
    // reference.
    EXPECT_EQ(rows.Items(0)->Buddy, form.Panel1);
    EXPECT_EQ(rows.Items(1)->Size, 10);
    EXPECT_EQ(rows.Items(2)->Size, 3);
    EXPECT_EQ(rows.Items(2)->Index(), 2);
    // One collection value gives Button1's rows one update. Panel1 received two values and two
    // updates.
    EXPECT_EQ(rows.Updates, 1);
    ASSERT_EQ(form.Panel1->Rows.Count(), 1);
    EXPECT_EQ(form.Panel1->Rows.Items(0)->Caption, "only");
    // The second Rows value drops the first item, and with it the pending reference to Button1.
    EXPECT_EQ(form.Panel1->Rows.Items(0)->Buddy, nullptr);
    EXPECT_EQ(form.Panel1->Rows.Updates, 2);
}

TEST_F(FormReaderTest, AnInlineFrameKeepsWhatItsOwnDescriptionBuiltAndTakesTheChanges) {
    const std::string text =
        "object Form1: TStreamForm\n"
        "  object Button1: TStreamProbe\n"
        "    Link = Frame1.Inner\n"
        "    OnClick = ButtonClick\n"
        "  end\n"
        "  inline Frame1: TStreamFrame [0]\n"
        "    Caption = 'changed'\n"
        "    inherited Other: TStreamProbe\n"
        "      Count = 7\n"
        "      OnClick = ButtonClick\n"
        "    end\n"
        "    object Added: TStreamProbe\n"
        "    end\n"
        "  end\n"
        "end\n";
    TStreamForm form(nullptr);
    ReadComponent(text, form);
    auto* frame = dynamic_cast<TStreamFrame*>(form.FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Owner(), &form);
    EXPECT_EQ(frame->Container, &form);
    // The caption comes from the form's changes, applied on top of the frame's own description.
    EXPECT_EQ(frame->Caption, "changed");
    auto* inner = dynamic_cast<TStreamProbe*>(frame->FindComponent("Inner"));
    auto* other = dynamic_cast<TStreamProbe*>(frame->FindComponent("Other"));
    ASSERT_TRUE(inner && other);
    EXPECT_EQ(inner->Count, 1);  // as the frame's own description has it
    // Inner's Buddy, set by the frame's own description, points at Other inside the frame.
    EXPECT_EQ(inner->Buddy, other);
    EXPECT_EQ(other->Count, 7);
    // Frame1.Inner is a qualified reference into the components the frame owns.
    EXPECT_EQ(form.Button1->Link, inner);
    // Events in the changes bind to the form's handlers; what the form adds it owns.
    other->OnClick(other);
    EXPECT_EQ(form.Calls, std::vector<std::string>{"ButtonClick Other"});
    // Added is owned by the form, yet placed inside the frame.
    auto* added = dynamic_cast<TStreamProbe*>(form.FindComponent("Added"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Container, frame);
    // Each component read hears Loaded once, the frame's own ones when they were built and
    // those the form changed once more.
    EXPECT_EQ(other->LoadedCalls, 2);
    EXPECT_EQ(inner->LoadedCalls, 1);
    EXPECT_EQ(added->LoadedCalls, 1);
}

TEST_F(FormReaderTest, NestingIsLimited) {
    TStreamForm deep(nullptr);
    // Exactly MaxFormNesting levels are still read.
    ReadComponent(Nested(MaxFormNesting), deep);
    // The root is not among its own components, so the count is one less than the number of
    // levels.
    EXPECT_EQ(deep.ComponentCount(), MaxFormNesting - 1);
    const std::string text = WriteComponent(deep);
    TStreamForm copy(nullptr);
    ReadComponent(text, copy);
    // The deepest allowed tree also writes and reads back unchanged.
    EXPECT_EQ(WriteComponent(copy), text);
    // One level more is refused: see the bad input table.
}

// A top object holding count objects in all, each nested one on two lines.
std::string Flat(int count) {
    std::string text = "object Form1: TStreamForm\n";
    for (int i = 1; i < count; ++i) text += "  object TStreamTimer\n  end\n";
    return text + "end\n";
}

// A top object with count property assignments, one a line from line 2.
std::string Assignments(int count) {
    // Assignment i is on line i + 2, so the one past MaxFormProperties lands on line
    // MaxFormProperties + 2.
    std::string text = "object Form1: TStreamForm\n";
    for (int i = 0; i < count; ++i) text += "  Caption = 'x'\n";
    return text + "end\n";
}

TEST_F(FormReaderTest, ObjectsAndPropertiesUpToTheLimitsAreRead) {
    // The top object is not among its own children, hence MaxFormObjects - 1.
    EXPECT_EQ(form::ParseForm(Flat(MaxFormObjects))->Children.size(),
              std::size_t(MaxFormObjects - 1));
    TStreamForm busy(nullptr);
    ReadComponent(Assignments(MaxFormProperties), busy);
    // Repeated assignments to one property leave the last value.
    EXPECT_EQ(busy.Caption, "x");
    // One more is refused by the parser, before any component exists; the bad input table
    // checks line and message.
    EXPECT_THROW(form::ParseForm(Flat(MaxFormObjects + 1)), EReadError);
    EXPECT_THROW(form::ParseForm(Assignments(MaxFormProperties + 1)), EReadError);
}

// Each bad line goes into the innermost of three objects already created, so a failure must
// also free what was built before it.
std::string WithBadLine(const std::string& line) {
    return "object Form1: TStreamForm\n"        // 1
           "  Caption = 'x'\n"                  // 2
           "  object Button1: TStreamProbe\n"   // 3
           "    Caption = 'OK'\n"               // 4
           "  end\n"                            // 5
           "  object Panel1: TStreamProbe\n"    // 6
           "    object Label1: TStreamProbe\n"  // 7
           "      " +
           line +  // 8
           "\n"
           "    end\n"
           "  end\n"
           "end\n";
}

// One bad text, the line its error must name, and a piece the cause must contain.
struct BadInput {
    std::string text;
    int line;
    std::string cause;
};

TEST_F(FormReaderTest, BadInputRaisesReadErrorWithLineAndCauseAndLeavesNothingBehind) {
    // MaxFormLineLength characters inside quotes, plus the indentation and "Caption = ", make the
    // line longer than the limit.
    const std::string longLine(MaxFormLineLength, 'x');
    // The expected line is where the reader stands when it fails. An unfinished continuation, set
    // or list reports the following line, and an unresolved reference reports the line that named
    // it, although references are resolved after reading.
    const BadInput cases[] = {
        // Names
        {WithBadLine("Colour = clRed"), 8, "Eigenschaft Colour existiert nicht"},
        {WithBadLine("Font.Heigth = 3"), 8, "Eigenschaft Font.Heigth existiert nicht"},
        {WithBadLine("Count.Value = 3"), 8, "Eigenschaft Count.Value existiert nicht"},
        {WithBadLine("Version = 4"), 8, "Eigenschaft Version ist schreibgeschützt"},
        {WithBadLine("OnClick = NoSuchHandler"), 8, "Methode NoSuchHandler nicht gefunden"},
        {WithBadLine("OnClick = ValueChanged"), 8,
         "Methode ValueChanged passt nicht zum Ereignis OnClick"},
        {WithBadLine("object Label2: TNoSuchClass\nend"), 8, "Klasse TNoSuchClass nicht gefunden"},
        {WithBadLine("object Label2: TStreamAbstract\nend"), 8,
         "Klasse TStreamAbstract kann nicht erzeugt werden"},
        {WithBadLine("object button1: TStreamProbe\nend"), 8,
         "Eine Komponente mit der Bezeichnung button1 existiert bereits"},
        {WithBadLine("object Timer1: TStreamProbe\nend"), 8,
         "Feld Timer1 ist nicht vom Typ TStreamProbe"},
        {WithBadLine("Name = '1abc'"), 8, "Komponentenname 1abc ist ungültig"},
        {"object Form1: TOtherForm\nend\n", 1, "Klasse TOtherForm gefunden, TStreamForm erwartet"},
        // Values of the wrong kind
        {WithBadLine("Count = 'x'"), 8, "Ungültiger Eigenschaftswert für Count"},
        {WithBadLine("Count = clRed"), 8, "Ungültiger Eigenschaftswert für Count: clRed"},
        {WithBadLine("Caption = 12"), 8, "Ungültiger Eigenschaftswert für Caption"},
        {WithBadLine("Checked = 1"), 8, "Ungültiger Eigenschaftswert für Checked"},
        {WithBadLine("Checked = Yes"), 8, "Ungültiger Eigenschaftswert für Checked: Yes"},
        {WithBadLine("Mode = pmWarp"), 8, "Ungültiger Eigenschaftswert für Mode: pmWarp"},
        {WithBadLine("Mode = [pmFast]"), 8, "Ungültiger Eigenschaftswert für Mode"},
        {WithBadLine("Options = [poShowTitle, poWarp]"), 8,
         "Ungültiger Eigenschaftswert für Options: poWarp"},
        {WithBadLine("Options = poShowTitle"), 8,
         "Ungültiger Eigenschaftswert für Options: poShowTitle"},
        {WithBadLine("Color = clNoSuchColour"), 8,
         "Ungültiger Eigenschaftswert für Color: clNoSuchColour"},
        {WithBadLine("Items.Strings = 'a'"), 8, "Ungültiger Eigenschaftswert für Items.Strings"},
        {WithBadLine("Font = 3"), 8, "Ungültiger Eigenschaftswert für Font"},
        {WithBadLine("OnClick = 'ButtonClick'"), 8, "Ungültiger Eigenschaftswert für OnClick"},
        {WithBadLine("Buddy = 'Button1'"), 8, "Ungültiger Eigenschaftswert für Buddy"},
        // References, resolved after everything else was read
        {WithBadLine("Buddy = Nowhere"), 8, "Komponente Nowhere nicht gefunden"},
        {WithBadLine("Buddy = Form1"), 8, "Komponente Form1 ist nicht vom Typ TStreamProbe"},
        // Constructs where the property takes none of their kind, and their contents
        {WithBadLine("Caption = <>"), 8, "Sammlung für Caption nicht erwartet"},
        {WithBadLine("Items = <\nitem\nend>"), 8, "Sammlung für Items nicht erwartet"},
        {WithBadLine("Caption = {00FF}"), 8, "Binärdaten für Caption nicht erwartet"},
        {WithBadLine("Caption = (1 2)"), 8, "Liste für Caption nicht erwartet"},
        {WithBadLine("Rows = 'x'"), 8, "Ungültiger Eigenschaftswert für Rows"},
        {WithBadLine("Rows = <\nitem\nSize = 1\nend\nitem\nColour = 2\nend>"), 13,
         "Eigenschaft Colour existiert nicht"},
        {WithBadLine("Rows = <\nitem\nBuddy = Nowhere\nend>"), 10,
         "Komponente Nowhere nicht gefunden"},
        {WithBadLine("Blob = 'x'"), 8, "Ungültiger Eigenschaftswert für Blob"},
        {WithBadLine("Widths = 'x'"), 8, "Ungültiger Eigenschaftswert für Widths"},
        {WithBadLine("Widths = (\n1\n'x')"), 10, "Zahl erwartet"},
        {WithBadLine("Widths = (1 32768)"), 8,
         "Wert 32768 für Widths außerhalb des Bereichs -32768..32767"},
        {WithBadLine("Items.Strings = (\n'a'\n2)"), 10, "Zeichenkette erwartet"},
        {WithBadLine("Options = [poShowTitle, 64]"), 8,
         "Ungültiger Eigenschaftswert für Options: 64"},
        {WithBadLine("Buddy = Button1.Nowhere"), 8, "Komponente Button1.Nowhere nicht gefunden"},
        {WithBadLine("inherited Nowhere: TStreamProbe\nend"), 8,
         "Geerbte Komponente Nowhere nicht gefunden"},
        {WithBadLine("inherited Button1: TStreamTimer\nend"), 8,
         "Komponente Button1 ist nicht vom Typ TStreamTimer"},
        {WithBadLine("inline Frame1: TNoSuchFrame\nend"), 8,
         "Unbekannte Klasse TNoSuchFrame für inline"},
        {WithBadLine("inline Frame1: TStreamFrame\ninherited Nowhere: TStreamProbe\nend\nend"), 9,
         "Geerbte Komponente Nowhere nicht gefunden"},
        // Out of range
        {WithBadLine("Count = 2147483648"), 8,
         "Wert 2147483648 für Count außerhalb des Bereichs -2147483648..2147483647"},
        {WithBadLine("Count = -99999999999999999999"), 8,
         "Wert -99999999999999999999 für Count außerhalb des Bereichs"},
        {WithBadLine("Small = -129"), 8, "Wert -129 für Small außerhalb des Bereichs -128..127"},
        {WithBadLine("Font.Charset = 256"), 8,
         "Wert 256 für Font.Charset außerhalb des Bereichs 0..255"},
        {WithBadLine("Color = $100000000"), 8,
         "Wert $100000000 für Color außerhalb des Bereichs -2147483648..4294967295"},
        {WithBadLine("Color = -2147483649"), 8, "Wert -2147483649 für Color außerhalb"},
        // Malformed values
        {WithBadLine("Count = 12abc"), 8, "Ungültige Zahl 12abc"},
        {WithBadLine("Count = 1.5"), 8, "Ungültige Zahl 1.5"},
        {WithBadLine("Count = $"), 8, "Ungültige Zahl $"},
        {WithBadLine("Caption = 'open"), 8, "Zeichenkette nicht abgeschlossen"},
        {WithBadLine("Caption = 'bad \xC3\x28'"), 8, "Ungültiges UTF-8 in Zeichenkette"},
        {WithBadLine("Caption = 'overlong \xC0\xAF'"), 8, "Ungültiges UTF-8 in Zeichenkette"},
        {WithBadLine(std::string("Caption = 'nul\0'", 16)), 8,
         "Ungültiges Zeichen #0 in Zeichenkette"},
        {WithBadLine("Caption = #1114112"), 8, "Ungültiger Zeichencode #1114112"},
        {WithBadLine("Caption = #55357'x'"), 8, "Ungültiger Zeichencode #55357"},
        {WithBadLine("Caption = #56832"), 8, "Ungültiger Zeichencode #56832"},
        {WithBadLine("Caption = 'a'#"), 8, "Ungültiger Zeichencode #"},
        {WithBadLine("Caption = 'a' +"), 9, "Zeichenkette erwartet"},
        {WithBadLine("Caption 'x'"), 8, "'=' erwartet"},
        {WithBadLine("Caption = ]"), 8, "Ungültiger Eigenschaftswert"},
        {WithBadLine("Options = [poShowTitle"), 9, "']' erwartet"},
        {WithBadLine("Options = [poShowTitle,]"), 8, "Bezeichner erwartet"},
        {WithBadLine("Items.Strings = (abc)"), 8, "Zeichenkette erwartet"},
        {WithBadLine("Caption = @"), 8, "Ungültiges Zeichen '@'"},
        {WithBadLine("Caption = 'a'\rCount = 'x'"), 9, "Ungültiger Eigenschaftswert für Count"},
        {WithBadLine("\x01"), 8, "Ungültiges Zeichen #1"},
        {WithBadLine("Blob = {0G}"), 8, "Ungültiges Zeichen 'G' in Binärdaten"},
        {WithBadLine("Blob = {\n00 1}"), 9, "Ungerade Anzahl Hexziffern in Binärdaten"},
        {"object Form1: TStreamForm\n  Blob = {\n00\n", 2,
         "Binärdaten nicht abgeschlossen: '}' erwartet"},
        {WithBadLine("Rows = <\nend>"), 9, "'item' oder '>' erwartet"},
        {WithBadLine("Rows = <item>"), 8, "'end' erwartet"},
        {WithBadLine("Rows = <\nitem\nobject Row: TStreamProbe\nend\nend>"), 10,
         "Objekt in einem Element einer Sammlung nicht erlaubt"},
        {WithBadLine("Rows = <item end"), 9, "'item' oder '>' erwartet"},
        {WithBadLine("Widths = (1 [2])"), 8, "Zeichenkette oder Zahl erwartet"},
        {WithBadLine("Options = [poShowTitle, 'x']"), 8, "Bezeichner erwartet"},
        {WithBadLine("Buddy = Button1.\nCount = 1"), 8, "Bezeichner erwartet"},
        {WithBadLine("object Label2: TStreamProbe [x]\nend"), 8, "Ungültiger Ordnungsindex"},
        {WithBadLine("object Label2: TStreamProbe [-1]\nend"), 8, "Ungültiger Ordnungsindex"},
        {WithBadLine("object Label2: TStreamProbe [1\nend"), 9, "']' erwartet"},
        // Structure
        {"", 1, "'object' erwartet"},
        {"inline Form1: TStreamForm\nend\n", 1, "'inline' gilt nur für enthaltene Objekte"},
        {"object : TStreamForm\nend\n", 1, "Bezeichner erwartet"},
        {WithBadLine("object Label2:\nend"), 8, "Klassenname erwartet"},
        {WithBadLine("object\nend"), 8, "Klassenname erwartet"},
        {WithBadLine("object Label2: end"), 8, "Klassenname erwartet"},
        {WithBadLine("object Label2: object"), 8, "Klassenname erwartet"},
        {"object Form1:", 1, "Klassenname erwartet"},
        {"object Form1: TStreamForm\n  object Button1: TStreamProbe\n    Count = 1\n", 3,
         "'end' erwartet"},
        {"object Form1: TStreamForm\n  object Button1: TStreamProbe\n  end\n\n\n", 3,
         "'end' erwartet"},
        {WithBadLine("object Label2: TStreamProbe\nend\nCount = 1"), 10, "'end' erwartet"},
        {"object Form1: TStreamForm\nend\nend\n", 3, "Text nach dem letzten 'end'"},
        {Nested(MaxFormNesting + 1), MaxFormNesting + 1,
         "Verschachtelung zu tief (mehr als 256 Ebenen)"},
        {Flat(MaxFormObjects + 1), 2 * MaxFormObjects, "Zu viele Objekte (mehr als 10000)"},
        {Assignments(MaxFormProperties + 1), MaxFormProperties + 2,
         "Zu viele Eigenschaften (mehr als 100000)"},
        {"object Form1: TStreamForm\n  Caption = '" + longLine + "'\nend\n", 2,
         "Zeile zu lang (mehr als 1048576 Bytes)"},
        {"object Form1: TStreamForm\r\r  Caption = '" + longLine + "'\rend\r", 3,
         "Zeile zu lang (mehr als 1048576 Bytes)"},
        {"object Form1: TStreamForm\n  Caption = '" + longLine.substr(20) + "'\r" + longLine +
             "y\r\n",
         3, "Zeile zu lang"},
        {std::string("object Form1: TStreamForm\n\0\0\0\0", 30), 2, "Ungültiges Zeichen #0"},
        {"\x89PNG\r\n\x1A\n", 1, "Ungültiges Zeichen #137"},
    };
    for (const BadInput& c : cases) {
        // Long texts are cut to their first 60 characters so the trace stays readable.
        SCOPED_TRACE(c.text.size() < 400 ? c.text : c.text.substr(0, 60));
        const int live = LiveComponents;
        // Created after the snapshot, so this form is the one extra live component expected below.
        TStreamForm form(nullptr);
        try {
            ReadComponent(c.text, form);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_NE(e.Cause().find(c.cause), std::string::npos) << e.Message();
            // The message is always "Zeile", then the line, a colon and the cause.
            EXPECT_EQ(e.Message(), "Zeile " + std::to_string(e.Line()) + ": " + e.Cause());
        }
        EXPECT_EQ(form.ComponentCount(), 0);
        // Only the form itself remains alive: every component made before the failure has been
        // freed.
        EXPECT_EQ(LiveComponents, live + 1);
        // Fields bound during the failed read are back to null as well.
        EXPECT_EQ(form.Button1, nullptr);
        EXPECT_EQ(form.Panel1, nullptr);
        EXPECT_EQ(form.Timer1, nullptr);
        EXPECT_FALSE(form.Loading());
    }
}

}  // namespace

TEST_F(FormReaderTest, ErrorLinesAreRightForEveryLineEnd) {
    // These cases fail while reading values, scanning strings and parsing structure. Each must
    // report the same line whatever line end is used.
    const BadInput cases[] = {
        {WithBadLine("Count = 'x'"), 8, "Ungültiger Eigenschaftswert für Count"},  // reading
        {WithBadLine("Caption = 'open"), 8, "Zeichenkette nicht abgeschlossen"},   // scanning
        {WithBadLine("Caption = 'a' +"), 9, "Zeichenkette erwartet"},              // parsing
        {WithBadLine("object Label2:\nend"), 8, "Klassenname erwartet"},
        {"object Form1: TStreamForm\n  object Button1: TStreamProbe\n  end\n\n\n", 3,
         "'end' erwartet"},
    };
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        for (const BadInput& c : cases) {
            std::string text;
            // Replaces each \n with the line end under test, so every case keeps its line count.
            for (char ch : c.text) text += ch == '\n' ? std::string(lineEnd) : std::string(1, ch);
            SCOPED_TRACE(::testing::PrintToString(text));
            TStreamForm form(nullptr);
            try {
                ReadComponent(text, form);
                ADD_FAILURE() << "no error";
            } catch (const EReadError& e) {
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_NE(e.Cause().find(c.cause), std::string::npos) << e.Message();
            }
        }
    }
    // "\n\r" is two line ends, "\r\n" one.
    TStreamForm form(nullptr);
    try {
        ReadComponent("object Form1: TStreamForm\n\r\r\n  Count = 1\nend\n", form);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Line(), 4);
    }
    // With lone \r line ends, a + continuation still joins the next line: 'a' and 'b' make "ab".
    ReadComponent("object Form1: TStreamForm\r  Caption = 'a' +\r    'b'\rend\r", form);
    EXPECT_EQ(form.Caption, "ab");
}
