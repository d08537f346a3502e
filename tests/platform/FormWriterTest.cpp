// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "StreamTestClasses.h"

using namespace vcl;
using namespace streamtest;

namespace {

class FormWriterTest : public ::testing::Test {
protected:
    // Runs before each test. The name Form1 set here is what every expected header starts with and
    // what a reference to the form is written as.
    void SetUp() override {
        RegisterStreamTestClasses();
        form.SetName("Form1");
    }

    // The owner is always the form, while the parent can be another probe. Label1 is owned by the
    // form but parented to Panel1, and it is written nested inside Panel1, so nesting in the text
    // follows the parent. The probe is never deleted here.
    TStreamProbe* AddProbe(const char* name, TComponent* container) {
        auto* probe = new TStreamProbe(&form);
        probe->SetName(name);
        probe->SetParentComponent(container);
        return probe;
    }

    // Binds an event the way the reader does: to a handler the form publishes.
    void Bind(TObject& instance, const char* event, const char* handler) {
        // FindProperty and FindMethod results are used without a null check, so the event and
        // handler names must exist on the classes.
        instance.ClassType().FindProperty(event)->SetMethod(
            instance, TMethod{&form, form.ClassType().FindMethod(handler)});
    }

    // The form has no owner of its own and lives as long as the fixture, so each test starts from
    // a fresh form.
    TStreamForm form{nullptr};
};

// The expected text fixes which lines appear and their order. Count and Checked appear even at 0
// and False. Options, Color and Accent appear on Button1 and Label1 with the values a fresh probe
// has, but not on Panel1, which holds the declared defaults. Font lines appear on every probe, and
// Timer1 writes only Interval.
TEST_F(FormWriterTest, WritesStoredNonDefaultPropertiesAndNestsChildren) {
    form.Caption = "Demo";
    Bind(form, "OnCreate", "FormCreate");

    TStreamProbe* button = AddProbe("Button1", &form);
    button->Caption = "OK";
    Bind(*button, "OnClick", "ButtonClick");

    TStreamProbe* panel = AddProbe("Panel1", &form);
    panel->Count = -3;
    panel->Checked = true;
    panel->Limit = 4;  // stored while Checked
    panel->Mode = TProbeMode::pmFast;
    panel->Options = TProbeOptions::FromBits(0x36E);  // the declared default
    panel->Color = 0x00123456;
    panel->Accent = clRed;  // the declared default
    panel->Secret = 9;      // never stored
    panel->Items.Lines = {"one", "two"};

    TStreamProbe* label = AddProbe("Label1", panel);
    label->Enabled = false;
    label->Limit = 4;  // not stored: Checked is False
    label->Accent = clBlue;
    label->Font.SetStyle(TFontStyles{TFontStyle::fsItalic, TFontStyle::fsBold});
    // A lambda has no published handler name, so Label1 gets no OnClick line.
    label->OnClick = [](TObject*) {};  // bound in code

    auto* timer = new TStreamTimer(&form);
    timer->SetName("Timer1");
    timer->Interval = 250;

    const char* font =
        "Font.Charset = DEFAULT_CHARSET\n"
        "Font.Color = clWindowText\n"
        "Font.Height = -11\n"
        "Font.Name = 'MS Sans Serif'\n";
    // Prefixes every line of text with indent spaces. It expects every line, including the last,
    // to end in a newline, as font does.
    auto indented = [](std::string text, int indent) {
        std::string out;
        for (std::size_t pos = 0; pos < text.size();) {
            std::size_t end = text.find('\n', pos);
            out += std::string(indent, ' ') + text.substr(pos, end + 1 - pos);
            pos = end + 1;
        }
        return out;
    };
    std::string expected =
        "object Form1: TStreamForm\n"
        "  Caption = 'Demo'\n"
        "  OnCreate = FormCreate\n"
        "  object Button1: TStreamProbe\n"
        "    Count = 0\n"
        "    Checked = False\n"
        "    Caption = 'OK'\n"
        "    Options = [poAllowViewChange, poPerformTrailingDay, poShowTrailingDays, "
        "poShowHorzLines, poAcceptHoliday, poShowFocusRect, poShowCellFrames, poShowWeekNumbers]\n"
        "    Color = clWindow\n"
        "    Accent = $00BF5F5F\n" +
        indented(font, 4) +
        "    Font.Style = []\n"
        "    OnClick = ButtonClick\n"
        "  end\n"
        "  object Panel1: TStreamProbe\n"
        "    Count = -3\n"
        "    Checked = True\n"
        "    Mode = pmFast\n"
        "    Color = $00123456\n" +
        indented(font, 4) +
        "    Font.Style = []\n"
        "    Items.Strings = (\n"
        "      'one'\n"
        "      'two')\n"
        "    Limit = 4\n"
        "    object Label1: TStreamProbe\n"
        "      Count = 0\n"
        "      Enabled = False\n"
        "      Checked = False\n"
        "      Options = [poAllowViewChange, poPerformTrailingDay, poShowTrailingDays, "
        "poShowHorzLines, poAcceptHoliday, poShowFocusRect, poShowCellFrames, poShowWeekNumbers]\n"
        "      Color = clWindow\n"
        "      Accent = clBlue\n" +
        indented(font, 6) +
        "      Font.Style = [fsBold, fsItalic]\n"
        "    end\n"
        "  end\n"
        "  object Timer1: TStreamTimer\n"
        "    Interval = 250\n"
        "  end\n"
        "end\n";
    EXPECT_EQ(WriteComponent(form), expected);
}

// Ordinal values are written by identifier when one exists, and as a number otherwise. Charset 0
// has a name, but 3 is written as a plain number. Color 0x80000099 is written in hex, while 0
// becomes clBlack. The extreme values check that nothing is clipped.
TEST_F(FormWriterTest, WritesOrdinalValuesByNameWhereTheyHaveOne) {
    TStreamProbe* probe = AddProbe("Probe", &form);
    struct Case {
        std::function<void()> set;
        const char* line;
    };
    const Case cases[] = {
        {[&] { probe->Options = {}; }, "Options = []"},
        {[&] {
             probe->Options = {TProbeOption::poShowTitle, TProbeOption::poAllowViewChange};
         },
         "Options = [poAllowViewChange, poShowTitle]"},
        {[&] { probe->Font.SetCharset(0); }, "Font.Charset = ANSI_CHARSET"},
        {[&] { probe->Font.SetCharset(3); }, "Font.Charset = 3"},
        {[&] { probe->Color = clBtnFace; }, "Color = clBtnFace"},
        {[&] { probe->Color = 0x80000099; }, "Color = $80000099"},
        {[&] { probe->Color = 0; }, "Color = clBlack"},
        {[&] { probe->Small = -128; }, "Small = -128"},
        {[&] { probe->SetTag(INT64_MIN); }, "Tag = -9223372036854775808"},
    };
    // The setters accumulate on the same probe. Each pass checks only its own line, at the
    // four-space indent of the probe's properties.
    for (const Case& c : cases) {
        c.set();
        EXPECT_NE(WriteComponent(form).find(std::string("    ") + c.line + "\n"), std::string::npos)
            << c.line;
    }
}

// An event is written only when its handler is published by the form being written. A handler on
// another form instance, or a plain lambda, yields no line at all rather than an unreadable one.
TEST_F(FormWriterTest, LeavesOutEventsThatAReaderCouldNotBindAgain) {
    TStreamProbe* probe = AddProbe("Probe", &form);
    TStreamForm other(nullptr);
    probe->ClassType().FindProperty("OnClick")->SetMethod(
        *probe, TMethod{&other, other.ClassType().FindMethod("ButtonClick")});
    probe->OnValue = [](TObject*, int) {};
    std::string text = WriteComponent(form);
    EXPECT_EQ(text.find("OnClick"), std::string::npos);
    EXPECT_EQ(text.find("OnValue"), std::string::npos);

    // Binding the same event to the form's own published ValueChanged makes the line appear.
    Bind(*probe, "OnValue", "ValueChanged");
    EXPECT_NE(WriteComponent(form).find("    OnValue = ValueChanged\n"), std::string::npos);
}

// A reference is written as the target's name only when the target is the form itself or a named
// component within it. This includes the probe pointing at itself.
TEST_F(FormWriterTest, WritesReferencesByNameOnlyWhereAReaderFindsThem) {
    TStreamProbe* probe = AddProbe("Probe", &form);
    TStreamProbe* target = AddProbe("Target", &form);
    TStreamForm stranger(nullptr);
    stranger.SetName("Stranger");
    TStreamProbe foreign(&stranger);
    foreign.SetName("Foreign");
    TStreamProbe unowned(nullptr);
    unowned.SetName("Unowned");
    auto* nameless = new TStreamTimer(&form);
    struct Case {
        TComponent* link;
        const char* line;  // nullptr: left out
    };
    // Left out: a null link, the unnamed timer, a component owned by another form, that other
    // form, and a component with no owner.
    const Case cases[] = {
        {nullptr, nullptr},
        {target, "    Link = Target\n"},
        {&form, "    Link = Form1\n"},
        {probe, "    Link = Probe\n"},
        {nameless, nullptr},
        {&foreign, nullptr},
        {&stranger, nullptr},
        {&unowned, nullptr},
    };
    for (const Case& c : cases) {
        probe->Link = c.link;
        const std::string text = WriteComponent(form);
        if (c.line)
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("Link"), std::string::npos) << text;
    }
}

// Found by the round-trip fuzzer: a probe placed on a form inside the form was left out of
// the text while a reference to it was written, so the text did not read back.
TEST_F(FormWriterTest, WritesWhatSitsOnAFormInsideTheForm) {
    // Button1 sits on Inner, not on Form1 directly, yet Panel1 refers to it by the bare name
    // Button1.
    ReadComponent(
        "object Form1: TStreamForm\n"
        "  object Inner: TStreamForm\n"
        "    object Button1: TStreamProbe\n"
        "    end\n"
        "  end\n"
        "  object Panel1: TStreamProbe\n"
        "    Buddy = Button1\n"
        "  end\n"
        "end\n",
        form);
    const std::string text = WriteComponent(form);
    EXPECT_NE(text.find("  object Inner: TStreamForm\n    object Button1: TStreamProbe\n"),
              std::string::npos)
        << text;
    TStreamForm copy(nullptr);
    // Reading the written text back must succeed. Writing the copy must reproduce the text
    // exactly, so nothing was dropped on the way.
    ASSERT_NO_THROW(ReadComponent(text, copy)) << text;
    EXPECT_EQ(WriteComponent(copy), text);
}

// Printable ASCII runs stay in quotes, with a quote doubled. Control characters, DEL and non-ASCII
// characters become #n with the decimal code point, so a four-byte character becomes a single
// #128512. A run over 64 characters is split. Sixty-four a's fit on one line, but the 65th
// character starts a new literal after " +", indented two spaces deeper than the property line (2
// + 2 = 4).
TEST_F(FormWriterTest, QuotesEscapesAndSplitsStringsAndReadsThemBack) {
    const std::string a64(64, 'a');
    struct Case {
        std::string value;
        std::string literal;
    };
    const Case cases[] = {
        {"it's", "'it''s'"},
        {"M\xC3\xA4rz", "'M'#228'rz'"},
        {"\tTab", "#9'Tab'"},
        {"one\r\ntwo", "'one'#13#10'two'"},
        {"\xE2\x82\xAC 5", "#8364' 5'"},
        {"\xF0\x9F\x98\x80", "#128512"},
        {"\x7F", "#127"},
        {"'", "''''"},
        {a64, "'" + a64 + "'"},
        {a64 + "b'", "'" + a64 + "' +\n    'b'''"},
        {a64 + "\xC3\xA4", "'" + a64 + "' +\n    #228"},
    };
    // Each literal must also read back to the same UTF-8 string, so the escapes are checked both
    // ways.
    for (const Case& c : cases) {
        form.Caption = c.value;
        std::string text = WriteComponent(form);
        EXPECT_EQ(text, "object Form1: TStreamForm\n  Caption = " + c.literal + "\nend\n");
        TStreamForm copy(nullptr);
        ReadComponent(text, copy);
        EXPECT_EQ(copy.Caption, c.value) << c.literal;
    }
}

// Items go one per line, indented two spaces past Items.Strings. An empty item is written as ''.
// The 70-character item splits into 64 + 6, and the continuation stays at the item's own six-space
// indent instead of going deeper.
TEST_F(FormWriterTest, WritesStringListsOneItemPerLine) {
    TStreamProbe* probe = AddProbe("Probe", &form);
    const std::string long70(70, 'x');
    probe->Items.Lines = {"", "a'b", long70};
    std::string text = WriteComponent(form);
    EXPECT_NE(text.find("    Items.Strings = (\n"
                        "      ''\n"
                        "      'a''b'\n"
                        "      '" +
                        std::string(64, 'x') +
                        "' +\n"
                        "      'xxxxxx')\n"),
              std::string::npos)
        << text;
}

// A collection is written between < and >, with one item ... end block per entry. An item with no
// stored properties still gets its empty block. Item properties sit at 8 spaces, so the split
// Caption continues at 10. Number lists go in parentheses, one per line.
TEST_F(FormWriterTest, WritesCollectionsBinaryDataAndNumberListsInTheirLayout) {
    TStreamProbe* probe = AddProbe("Probe", &form);
    auto* first = static_cast<TStreamRow*>(probe->Rows.Add());
    first->Caption = std::string(70, 'c');
    first->Buddy = probe;
    probe->Rows.Add();
    // Byte i is i * 7 truncated to a byte. For i = 36 that gives 252 = FC, and for i = 37, 259
    // wraps to 03. The blob is written in upper-case hex at 32 bytes (64 digits) per line, so 40
    // bytes take one full line and 8 bytes on the next.
    for (int i = 0; i < 40; ++i) probe->Blob += char(i * 7);
    probe->Widths = {64, -1, 32767};
    const std::string text = WriteComponent(form);
    EXPECT_NE(text.find("    Rows = <\n"
                        "      item\n"
                        "        Caption = '" +
                        std::string(64, 'c') +
                        "' +\n"
                        "          'cccccc'\n"
                        "        Buddy = Probe\n"
                        "      end\n"
                        "      item\n"
                        "      end>\n"
                        "    Widths = (\n"
                        "      64\n"
                        "      -1\n"
                        "      32767)\n"
                        "    Blob = {\n"
                        "      00070E151C232A31383F464D545B626970777E858C939AA1A8AFB6BDC4CBD2D9\n"
                        "      E0E7EEF5FC030A11}\n"),
              std::string::npos)
        << text;
    TStreamForm copy(nullptr);
    ReadComponent(text, copy);
    EXPECT_EQ(WriteComponent(copy), text);

    // Once emptied, the collection, blob and number list are left out entirely, not written as
    // empty brackets.
    probe->Rows.Clear();
    probe->Blob.clear();
    probe->Widths.clear();
    const std::string empty = WriteComponent(form);
    for (const char* name : {"Rows", "Blob", "Widths"})
        EXPECT_EQ(empty.find(name), std::string::npos) << name;
}

// A frame is written with inline instead of object, and its own children with inherited. A child
// that differs in nothing, such as Inner, still gets an empty block. Only values that differ from
// a freshly built frame are listed.
TEST_F(FormWriterTest, WritesAFrameInlineWithWhatDiffersFromANewOne) {
    ReadComponent(
        "object Form1: TStreamForm\n"
        "  inline Frame1: TStreamFrame\n"
        "  end\n"
        "  object Button1: TStreamProbe\n"
        "  end\n"
        "end\n",
        form);
    // Other does not appear in the text read above, so it must come from the frame's own
    // description. The assertions stop the test before a null dereference.
    auto* frame = dynamic_cast<TStreamFrame*>(form.FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    auto* other = dynamic_cast<TStreamProbe*>(frame->FindComponent("Other"));
    ASSERT_NE(other, nullptr);
    frame->Caption = "changed";
    other->Count = 5;
    Bind(*other, "OnClick", "ButtonClick");
    // Button1 is reached through a form field, which the read above must have set. A reference
    // into the frame is written with a dotted path, Frame1.Other.
    form.Button1->Link = other;
    // A reference into a component that was not built from a description of its own could
    // not be found by a reader.
    form.Button1->Buddy = new TStreamProbe(form.Button1);
    form.Button1->Buddy->SetName("Owned");
    const std::string text = WriteComponent(form);
    const std::string frameText =
        "  inline Frame1: TStreamFrame\n"
        "    Caption = 'changed'\n"
        "    inherited Inner: TStreamProbe\n"
        "    end\n"
        "    inherited Other: TStreamProbe\n"
        "      Count = 5\n"
        "      OnClick = ButtonClick\n"
        "    end\n"
        "  end\n";
    EXPECT_NE(text.find(frameText), std::string::npos) << text;
    EXPECT_NE(text.find("    Link = Frame1.Other\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Buddy"), std::string::npos) << text;
    TStreamForm copy(nullptr);
    ReadComponent(text, copy);
    EXPECT_EQ(WriteComponent(copy), text);
}

// With no name, the header drops the "Name:" part and keeps only the class. An unnamed child is
// still written, though a reference to such a component is not (see the nameless timer above).
TEST_F(FormWriterTest, UnnamedComponentsGetAHeaderWithTheClassOnly) {
    form.SetName("");
    auto* timer = new TStreamTimer(&form);
    (void)timer;
    EXPECT_EQ(WriteComponent(form),
              "object TStreamForm\n"
              "  object TStreamTimer\n"
              "  end\n"
              "end\n");
}

}  // namespace
