// SPDX-License-Identifier: MIT
// The calendar panel with its colour scheme and title-bar buttons.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"

#include "CalendarPanelTestSupport.h"
#include "CalendarTestSupport.h"
#include "support/EnumChecks.h"

using namespace wy;
using namespace wy::test;
using vcl::TColor;
using namespace paneltest;

namespace {

using CalendarPanelTest = CalendarPanelTestFixture;

}  // namespace

// A fresh calendar's defaults: 158 by 170 pixels, options bits 0xFFF, the year view, a Sunday week
// start and 15 June 2001 selected, with the year as the title button's caption.
TEST_F(CalendarPanelTest, ANewPanel) {
    TWyCalendar* c = NewCalendar();
    EXPECT_EQ(c->Width(), 158);
    EXPECT_EQ(c->Height(), 170);
    EXPECT_EQ(c->GetOptions().Bits(), 0xFFF);
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvYearView);
    EXPECT_EQ(c->GetCaption4Year(), "Monat auswählen");
    EXPECT_EQ(c->GetStartOfWeek(), TDayOfWeek::Sunday);
    EXPECT_EQ(c->Year(), 2001);
    EXPECT_EQ(c->Month(), 6);
    EXPECT_EQ(c->Day(), 15);
    EXPECT_EQ(c->TitleButton()->Caption(), "2001");
    EXPECT_EQ(c->TitleButton()->Font()->Color(), vcl::clWhite);
    EXPECT_EQ(c->Color(), vcl::clBlack);
    EXPECT_EQ(c->Colors()->BackColor(), 0x000000u);
    EXPECT_EQ(c->Colors()->TitleBackColor(), 0x4F4F4Fu);
    EXPECT_EQ(c->Colors()->TodaysBorderColor(), 0xFF0000u);
    EXPECT_EQ(c->Colors()->SelectedBorderColor(), 0xC0C0C0u);
    EXPECT_EQ(c->Grid()->FixedColor(), 0x4F4F4Fu);
    EXPECT_EQ(c->Grid()->Color(), vcl::clBlack);  // follows the panel
    // Parts inside the 8-pixel margin: a 15-pixel title bar over the grid.
    EXPECT_EQ(c->TitlePanel()->BoundsRect(), vcl::Bounds(8, 8, 142, 15));
    // The grid sits under the title bar: its top is 8 + 15 = 23, its height 170 - 23 - 8 = 139,
    // and its width 158 - 2 * 8 = 142, the same as the title bar.
    EXPECT_EQ(c->Grid()->BoundsRect(), vcl::Bounds(8, 23, 142, 139));
    EXPECT_EQ(c->PrevButton()->Left(), 0);
    // Inside the title panel the arrows sit at both ends, with PrevButton starting at 0 and
    // NextButton ending at the panel's 142 pixels, and the title button begins where PrevButton
    // ends.
    EXPECT_EQ(c->NextButton()->BoundsRect().Right, 142);
    EXPECT_EQ(c->TitleButton()->Left(), c->PrevButton()->Width());
    for (const char* name : {"TitlePanel", "Grid", "PrevButton", "TitleButton", "NextButton"})
        EXPECT_NE(c->FindComponent(name), nullptr) << name;
}

// Each write reaches its parts at once, without ApplyColors: index 2 goes to the grid's fixed
// cells, 12 to the fly-by colour and 3 to the font of all three title-bar buttons.
TEST_F(CalendarPanelTest, ColourWritesReactStoreAndRepaint) {
    TWyCalendar* c = NewCalendar();
    // Settling first empties the pending region, so any region found afterwards comes from the
    // colour write alone.
    vcl::test::Settle();
    c->Colors()->SetColorByIndex(0, vcl::clBlack);  // unchanged value: still a repaint
    EXPECT_FALSE(c->PendingRegion().IsEmpty());
    c->Colors()->SetColorByIndex(2, vcl::clNavy);
    EXPECT_EQ(c->Grid()->FixedColor(), vcl::clNavy);
    c->Colors()->SetColorByIndex(12, vcl::clLime);
    for (TCalendarButton* b : {c->PrevButton(), c->TitleButton(), c->NextButton()})
        EXPECT_EQ(b->FlyByColor(), vcl::clLime);
    c->Colors()->SetColorByIndex(3, vcl::clYellow);  // the title bar takes it at once
    for (TCalendarButton* b : {c->PrevButton(), c->TitleButton(), c->NextButton()})
        EXPECT_EQ(b->Font()->Color(), vcl::clYellow);
    c->Colors()->SetColorByIndex(13, vcl::clYellow);  // no such colour: nothing stored
    // Index 0 is the background: it becomes the panel's Color and reaches both the grid and the
    // title panel.
    c->Colors()->SetColorByIndex(0, vcl::clMaroon);
    EXPECT_EQ(c->Color(), vcl::clMaroon);
    EXPECT_EQ(c->Grid()->Color(), vcl::clMaroon);
    EXPECT_EQ(c->TitlePanel()->Color(), vcl::clMaroon);
}

TEST_F(CalendarPanelTest, ValuesThatNameNothingAreIgnored) {
    TWyCalendar* c = NewCalendar();
    for (vcl::TControl* part :
         {static_cast<vcl::TControl*>(c), static_cast<vcl::TControl*>(c->Grid()),
          static_cast<vcl::TControl*>(c->TitlePanel()),
          static_cast<vcl::TControl*>(c->TitleButton())})
        EXPECT_EQ(vcl::test::OutOfRangeValuesTaken(*part), std::vector<std::string>{})
            << part->Name();
    // 7 lies past the last TDayOfWeek value, so the old week start is kept.
    c->SetStartOfWeek(static_cast<TDayOfWeek>(7));
    EXPECT_EQ(c->GetStartOfWeek(), TDayOfWeek::Sunday);
    // 0xF000 sets only bits above the 0xFFF mask, and the stored options come out as 0: unknown
    // bits are dropped rather than kept.
    c->SetOptions(TCalendarOptions::FromBits(0xF000));
    EXPECT_EQ(c->GetOptions().Bits(), 0);

    // A colour index outside 0..12 stores nothing and reaches no part, yet still repaints.
    std::vector<TColor> before;
    // This snapshot lets the out-of-range writes be shown to change none of the stored colours.
    for (int i = 0; i < TWyCalendarColors::Count; ++i)
        before.push_back(c->Colors()->ColorByIndex(i));
    // The int extremes check that the index test holds at both ends of int, not only next to the
    // valid range.
    for (int index : {-1, 13, INT32_MIN, INT32_MAX}) {
        vcl::test::Settle();
        c->Colors()->SetColorByIndex(index, vcl::clYellow);
        EXPECT_FALSE(c->PendingRegion().IsEmpty()) << index;
    }
    for (int i = 0; i < TWyCalendarColors::Count; ++i)
        EXPECT_EQ(c->Colors()->ColorByIndex(i), before[std::size_t(i)]) << i;
    EXPECT_NE(c->Color(), vcl::clYellow);
    EXPECT_NE(c->Grid()->FixedColor(), vcl::clYellow);
    EXPECT_NE(c->NextButton()->FlyByColor(), vcl::clYellow);
}

TEST_F(CalendarPanelTest, CopyingASchemeTakesOnlyItsColours) {
    TWyCalendar* a = NewCalendar();
    TWyCalendar* b = NewCalendar();
    b->Colors()->SetColorByIndex(0, vcl::clNavy);
    b->Colors()->SetColorByIndex(2, vcl::clTeal);
    // SetColors copies the colour values and applies them, so the panel and grid change without a
    // separate ApplyColors.
    a->SetColors(b->Colors());
    for (int i = 0; i < TWyCalendarColors::Count; ++i)
        EXPECT_EQ(a->Colors()->ColorByIndex(i), b->Colors()->ColorByIndex(i));
    // The copied colours show at once.
    EXPECT_EQ(a->Color(), vcl::clNavy);
    EXPECT_EQ(a->Grid()->FixedColor(), vcl::clTeal);
    // Applying again must not undo or alter what SetColors already pushed to the parts.
    a->Colors()->ApplyColors();
    EXPECT_EQ(a->Color(), vcl::clNavy);
    EXPECT_EQ(a->Grid()->FixedColor(), vcl::clTeal);

    // Returns the EConvertError text that Assign throws, or an empty string if Assign returns
    // normally.
    auto message = [&](const vcl::TPersistent* source) {
        try {
            a->Colors()->Assign(source);
        } catch (const vcl::EConvertError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // Only another colour scheme can be assigned; the message names the source's class, or nil for
    // null, and keeps the double space before the target's name.
    EXPECT_EQ(message(nullptr), "nil kann nicht zu  TWyCalendarColors zugewiesen werden");
    vcl::TFont font;
    EXPECT_EQ(message(&font), "TFont kann nicht zu  TWyCalendarColors zugewiesen werden");
    // Both failed assignments left the scheme as it was.
    EXPECT_EQ(a->Colors()->BackColor(), vcl::clNavy);
}

TEST_F(CalendarPanelTest, YearStepsAtTheRangeEnds) {
    TWyCalendar* c = NewCalendar();
    c->Grid()->SetSelectedDate(Ymd(1, 3, 1));
    // SetSelectedDate fired its own OnChange; the reset leaves only the events of the step.
    Changes.Count = 0;
    // Stepping back from year 1 neither throws nor moves the year.
    c->StepBackYear();
    EXPECT_EQ(c->Year(), 1);
    c->Grid()->SetSelectedDate(Ymd(9999, 3, 1));
    Changes.Count = 0;
    // From 9999 the forward step throws EConvertError and fires no OnChange.
    EXPECT_THROW(c->StepForwardYear(), vcl::EConvertError);
    EXPECT_EQ(c->Year(), 9999);
    EXPECT_EQ(Changes.Count, 0);
    c->Grid()->SetSelectedDate(Ymd(2024, 2, 28));
    Changes.Count = 0;
    // 28 February 2024 back to 28 February 2023 is a plain step: one OnChange.
    c->StepBackYear();
    EXPECT_EQ(Changes.Count, 1);
}

TEST_F(CalendarPanelTest, OptionsShowAndHideTheParts) {
    TWyCalendar* c = NewCalendar();
    const int titleWidth = c->TitleButton()->Width();
    c->SetOptions(c->GetOptions() - TCalendarOptions{TCalOption::coShowNavButtons});
    EXPECT_FALSE(c->PrevButton()->Visible());
    EXPECT_FALSE(c->NextButton()->Visible());
    // With both arrows hidden, the title button takes the whole 142-pixel title bar.
    EXPECT_EQ(c->TitleButton()->Width(), 142);
    EXPECT_GT(c->TitleButton()->Width(), titleWidth);
    c->SetOptions(c->GetOptions() - TCalendarOptions{TCalOption::coShowTitle});
    EXPECT_FALSE(c->TitlePanel()->Visible());
    // Without the title bar, the grid moves up to the 8-pixel margin and grows to 170 - 2 * 8 =
    // 154 pixels high.
    EXPECT_EQ(c->Grid()->BoundsRect(), vcl::Bounds(8, 8, 142, 154));
    vcl::test::Settle();
    const int paints = c->PaintCount();
    // Writing options equal to the current ones must not repaint the panel.
    c->SetOptions(c->GetOptions());
    vcl::test::Settle();
    EXPECT_EQ(c->PaintCount(), paints);
}

// In the month view the title shows month and year, so a day change inside the month repaints
// neither the title button nor the title panel, while OnChange still fires once.
TEST_F(CalendarPanelTest, ADayChangeLeavesTheTitleAlone) {
    TWyCalendar* c = NewCalendar();
    c->SetViewStyle(TCalendarView::cvMonthView);
    vcl::test::Settle();
    const int titlePaints = c->TitleButton()->PaintCount();
    const int panelPaints = c->TitlePanel()->PaintCount();
    c->SetDay(20);
    vcl::test::Settle();
    EXPECT_EQ(c->TitleButton()->PaintCount(), titlePaints);
    EXPECT_EQ(c->TitlePanel()->PaintCount(), panelPaints);
    EXPECT_EQ(Changes.Count, 1);
}

// The panel's font reaches the grid and the title button. The arrows keep their own font name at
// size 9, yet all three buttons take the scheme's title text colour.
TEST_F(CalendarPanelTest, FontChangeReachesGridAndTitleButArrowsKeepTheirFont) {
    TWyCalendar* c = NewCalendar();
    const vcl::String arrowFont = c->PrevButton()->Font()->Name();
    c->Font()->SetName("DejaVu Serif");
    c->Font()->SetSize(11);
    EXPECT_EQ(c->Grid()->Font()->Name(), "DejaVu Serif");
    EXPECT_EQ(c->TitleButton()->Font()->Name(), "DejaVu Serif");
    EXPECT_EQ(c->PrevButton()->Font()->Name(), arrowFont);
    EXPECT_EQ(c->PrevButton()->Font()->Size(), 9);
    for (TCalendarButton* b : {c->PrevButton(), c->TitleButton(), c->NextButton()})
        EXPECT_EQ(b->Font()->Color(), c->Colors()->TitleTextColor());
}

// A button made on its own: red fly-by colour, centred text, auto size, enabled, allowed to
// repeat, and no repeat timer yet.
TEST_F(CalendarPanelTest, NewButtonDefaults) {
    TCalendarButton b(Form);
    EXPECT_EQ(b.FlyByColor(), vcl::clRed);
    EXPECT_EQ(b.Layout(), vcl::TTextLayout::tlCenter);
    EXPECT_TRUE(b.AutoSize());
    EXPECT_TRUE(b.ButtonEnabled());
    EXPECT_TRUE(b.AllowTimer());
    EXPECT_EQ(b.RepeatTimer(), nullptr);
}
