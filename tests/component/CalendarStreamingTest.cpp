// SPDX-License-Identifier: MIT
// The calendar's published properties through form files.
#include <functional>
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarTestSupport.h"
#include "support/PublishedListing.h"

using namespace wy;
using namespace wy::test;

namespace {

// Each test gets the calendar fixture's Form, and SetUp registers the calendar classes before any
// form file in these tests is read.
class CalendarStreamingTest : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        RegisterCalendarClasses();
    }
    // Writes a component and reads it back as a new one owned by the form.
    template <class T>
    T* RoundTrip(const T& original, std::string* text = nullptr) {
        // Writes the component, hands the text to the caller when a string is given, then reads it
        // back as a new component owned by Form; a copy that is not a T is reported as a failure
        // without stopping the test.
        const std::string written = vcl::WriteComponent(original);
        if (text) *text = written;
        auto* copy = dynamic_cast<T*>(vcl::ReadNewComponent(written, Form));
        EXPECT_NE(copy, nullptr);
        return copy;
    }

    vcl::TComponent Holder{
        nullptr};  // owns the grids written, so that the copies can take their names
};

}  // namespace

// Properties equal to their declared defaults are left out of the text even when the constructor
// chose other values, so the copy shows the constructor's values rather than the ones set here.
TEST_F(CalendarStreamingTest, GridDefaultsThatDifferFromTheConstructor) {
    TCalendarGrid grid(&Holder);
    grid.SetName("Grid1");
    grid.SetCalendarView(TCalendarView::cvMonthView);
    // 0x36E differs from the copy's 0x36F only in bit 0, yet it is not written because it equals
    // the default.
    grid.SetCalOptions(TCalendarOptions::FromBits(0x36E));
    std::string text;
    TCalendarGrid* copy = RoundTrip(grid, &text);
    EXPECT_EQ(text.find("CalendarView"), std::string::npos);
    EXPECT_EQ(text.find("CalOptions"), std::string::npos);
    EXPECT_EQ(text.find("Day"), std::string::npos);  // the date is never stored
    EXPECT_EQ(text.find("WeekNumber"), std::string::npos);
    // Nothing was written for these, so the copy keeps what its constructor set: year view and
    // 0x36F.
    EXPECT_EQ(copy->CalendarView(), TCalendarView::cvYearView);
    EXPECT_EQ(copy->CalOptions().Bits(), 0x36F);
}

TEST_F(CalendarStreamingTest, GridValuesComeBack) {
    TCalendarGrid grid(&Holder);
    grid.SetName("Grid1");
    grid.SetCaption4Year("Monat auswählen");
    grid.SetStartOfWeek(TDayOfWeek::Monday);
    // These two options together give the bits 0x030 checked on the copy.
    grid.SetCalOptions(TCalendarOptions{TCalOption::coShowHeading, TCalOption::coAcceptHoliday});
    std::string text;
    TCalendarGrid* copy = RoundTrip(grid, &text);
    EXPECT_NE(text.find("CalOptions = [coShowHeading, coAcceptHoliday]"), std::string::npos)
        << text;
    EXPECT_NE(text.find("StartOfWeek = Monday"), std::string::npos);
    EXPECT_EQ(copy->Caption4Year(), "Monat auswählen");
    EXPECT_EQ(copy->StartOfWeek(), TDayOfWeek::Monday);
    EXPECT_EQ(copy->CalOptions().Bits(), 0x030);
    // Writing the copy again yields the same text, so reading keeps everything the writer emits.
    EXPECT_EQ(vcl::WriteComponent(*copy), text);
}

TEST_F(CalendarStreamingTest, PanelColoursAndOptionsComeBack) {
    // A calendar on a form, as applications place it: its parts are its own and not written.
    vcl::TForm original(nullptr);
    original.SetName("Form1");
    auto* calendar = new TWyCalendar(&original);
    calendar->SetName("Calendar1");
    calendar->SetParent(&original);
    // Index 0 is written as BackColor and index 6 as TodaysColor, as the expected lines below
    // show; 0x123456 appears as $00123456.
    calendar->Colors()->SetColorByIndex(0, vcl::clNavy);
    calendar->Colors()->SetColorByIndex(6, 0x123456);
    // 0xEFC equals the default and is not written; it lacks bits 0, 1 and 8 of the constructor's
    // 0xFFF, which the copy therefore shows.
    calendar->SetOptions(TCalendarOptions::FromBits(0xEFC));
    calendar->SetViewStyle(TCalendarView::cvMonthView);
    const std::string text = vcl::WriteComponent(original);
    EXPECT_NE(text.find("Colors.BackColor = clNavy"), std::string::npos) << text;
    // Only BackColor was set; the white text colour comes from the calendar's reaction to that
    // change.
    EXPECT_NE(text.find("Colors.TextColor = clWhite"),
              std::string::npos);  // differs from its default
    EXPECT_NE(text.find("Colors.TodaysColor = $00123456"), std::string::npos);
    EXPECT_EQ(text.find("Colors.TodaysTextColor"), std::string::npos);  // equals its default
    EXPECT_EQ(text.find("Options"), std::string::npos);
    EXPECT_NE(text.find("ViewStyle = cvMonthView"), std::string::npos);
    // The calendar's inner parts belong to it and are left out of the form text.
    EXPECT_EQ(text.find("TitlePanel"), std::string::npos);

    vcl::TForm copyForm(nullptr);
    vcl::ReadComponent(text, copyForm);
    auto* copy = dynamic_cast<TWyCalendar*>(copyForm.FindComponent("Calendar1"));
    ASSERT_NE(copy, nullptr);
    // Reading a form file places the calendar back on the form as its parent.
    EXPECT_EQ(copy->Parent(), &copyForm);
    for (int i = 0; i < TWyCalendarColors::Count; ++i)
        EXPECT_EQ(copy->Colors()->ColorByIndex(i), calendar->Colors()->ColorByIndex(i)) << i;
    EXPECT_EQ(copy->Color(), vcl::clNavy);  // the reactions ran while reading
    EXPECT_EQ(copy->GetOptions().Bits(), 0xFFF);
    EXPECT_EQ(copy->GetViewStyle(), TCalendarView::cvMonthView);
    // Read back, the options are the constructor's twelve, which differ from the default.
    EXPECT_NE(vcl::WriteComponent(copyForm).find("coShowTitle]"), std::string::npos);
}

// The week-number rule and the keyboard mode are written only away from their defaults, on the
// panel and on the grid, and read back.
TEST_F(CalendarStreamingTest, RuleAndKeyboardModeAreWrittenOnlyAwayFromTheirDefaults) {
    // Each case names a property, the line it must write, a setter on the grid and a check that
    // the value was read back.
    const struct {
        const char* Property;
        const char* Written;
        std::function<void(TCalendarGrid&)> Set;
        std::function<bool(const TCalendarGrid&)> Holds;
    } cases[] = {
        {"WeekNumberRule", "WeekNumberRule = wrIsoMajority",
         [](TCalendarGrid& g) { g.SetWeekNumberRule(TWeekNumberRule::wrIsoMajority); },
         [](const TCalendarGrid& g) {
             return g.WeekNumberRule() == TWeekNumberRule::wrIsoMajority;
         }},
        {"KeyboardMode", "KeyboardMode = kmDatePicker",
         [](TCalendarGrid& g) { g.SetKeyboardMode(TKeyboardMode::kmDatePicker); },
         [](const TCalendarGrid& g) { return g.KeyboardMode() == TKeyboardMode::kmDatePicker; }},
        {"KeyboardMode", "KeyboardMode = kmQtCalendar",
         [](TCalendarGrid& g) { g.SetKeyboardMode(TKeyboardMode::kmQtCalendar); },
         [](const TCalendarGrid& g) { return g.KeyboardMode() == TKeyboardMode::kmQtCalendar; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Written);
        vcl::TForm original(nullptr);
        original.SetName("Form1");
        auto* calendar = new TWyCalendar(&original);
        calendar->SetName("Calendar1");
        calendar->SetParent(&original);
        // A fresh calendar holds the default, so the property is absent.
        EXPECT_EQ(vcl::WriteComponent(original).find(k.Property), std::string::npos);

        // The panel writes what its grid holds.
        k.Set(*calendar->Grid());
        // The value was set on the inner grid only, yet the calendar's own text carries it.
        const std::string text = vcl::WriteComponent(original);
        EXPECT_NE(text.find(k.Written), std::string::npos) << text;
        vcl::TForm copyForm(nullptr);
        vcl::ReadComponent(text, copyForm);
        auto* copy = dynamic_cast<TWyCalendar*>(copyForm.FindComponent("Calendar1"));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(k.Holds(*copy->Grid()));
        // A second write of the read form gives identical text.
        EXPECT_EQ(vcl::WriteComponent(copyForm), text);

        // The same property on a bare grid, owned by Holder so that its copy in Form can take the
        // name Grid1.
        TCalendarGrid grid(&Holder);
        grid.SetName("Grid1");
        EXPECT_EQ(vcl::WriteComponent(grid).find(k.Property), std::string::npos);
        k.Set(grid);
        std::string gridText;
        TCalendarGrid* gridCopy = RoundTrip(grid, &gridText);
        EXPECT_TRUE(k.Holds(*gridCopy));
        EXPECT_NE(gridText.find(k.Written), std::string::npos) << gridText;
        // The copy is owned by Form; deleting it keeps the next round from finding an earlier
        // Grid1 there.
        delete gridCopy;
    }
}

// Compares the published properties of the four calendar classes with the listing kept in the test
// data.
TEST(CalendarPublishedProperties, EveryCalendarClassPublishesWhatItsListingSays) {
    vcl::test::ExpectPublishedAsListed(
        {&TCalendarGrid::StaticClass(), &TWyCalendarColors::StaticClass(),
         &TCalendarButton::StaticClass(), &TWyCalendar::StaticClass()},
        WY_TEST_DATA "/published-properties/calendar.txt");
}
