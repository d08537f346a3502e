// SPDX-License-Identifier: MIT
// The sample form file of the examples (examples/forms/Calendar.dfm): a form with a calendar,
// read the way an application reads its forms, with its events bound to the form's handlers;
// and a form of the same class that release 0.2.0 wrote (tests/data/release-0.2.0).
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Panel.h"

#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;

namespace {

class TCalendarForm : public vcl::TForm {
    VCL_CLASS(TCalendarForm, vcl::TForm)

    explicit TCalendarForm(vcl::TComponent* owner) : TForm(owner) { InitializeForm(); }

    void FormCreate(vcl::TObject*) { CalendarAtCreate = Calendar1; }
    void CalendarChange(vcl::TObject* sender) { Changes.push_back(sender); }
    void CalendarViewChange(vcl::TObject* sender) { ViewChanges.push_back(sender); }

    TWyCalendar* Calendar1 = nullptr;
    TWyCalendar* CalendarAtCreate = nullptr;
    std::vector<vcl::TObject*> Changes;
    std::vector<vcl::TObject*> ViewChanges;
};

const vcl::TClassInfo& TCalendarForm::StaticClass() {
    using F = TCalendarForm;
    static const vcl::TClassInfo info = vcl::TClassBuilder<F>("TCalendarForm")
                                            .Field("Calendar1", &F::Calendar1)
                                            .Method("FormCreate", &F::FormCreate)
                                            .Method("CalendarChange", &F::CalendarChange)
                                            .Method("CalendarViewChange", &F::CalendarViewChange)
                                            .Build();
    return info;
}

class CalendarFormFileTest : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        RegisterCalendarClasses();
        vcl::RegisterFormDescription("TCalendarForm", ReadFile(WY_SAMPLE_FORM));
        Sample = new TCalendarForm(nullptr);
    }
    static std::string ReadFile(const char* path) {
        std::ifstream file(path, std::ios::binary);
        EXPECT_TRUE(file) << path;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void TearDown() override {
        delete Sample;
        CalendarFixture::TearDown();
    }

    TCalendarForm* Sample = nullptr;
};

}  // namespace

TEST_F(CalendarFormFileTest, TheCalendarComesWithItsSettings) {
    TWyCalendar* calendar = Sample->Calendar1;
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(Sample->CalendarAtCreate, calendar);  // OnCreate runs once the file is read
    EXPECT_EQ(Sample->Caption(), "Pick a day");
    EXPECT_EQ(calendar->Parent(), Sample);
    EXPECT_EQ(calendar->Align(), vcl::TAlign::alClient);
    EXPECT_EQ(calendar->GetViewStyle(), TCalendarView::cvMonthView);
    EXPECT_EQ(calendar->GetStartOfWeek(), TDayOfWeek::Monday);
    EXPECT_EQ(calendar->GetCaption4Year(), "Pick a month");
    EXPECT_EQ(calendar->GetOptions(),
              (TCalendarOptions{TCalOption::coAllowViewChange, TCalOption::coPerformTrailingDay,
                                TCalOption::coShowTrailingDays, TCalOption::coShowHorzLines,
                                TCalOption::coShowFocusRect, TCalOption::coShowFrame,
                                TCalOption::coShowWeekNumbers, TCalOption::coShowNavButtons,
                                TCalOption::coShowTitle}));
    // The date is never stored: a calendar from a file starts on today.
    EXPECT_EQ(calendar->Grid()->SelectedDate(), Today);
}

TEST_F(CalendarFormFileTest, TheSchemeTakesTheFilesColoursAndKeepsTheRest) {
    TWyCalendarColors* colors = Sample->Calendar1->Colors();
    EXPECT_EQ(colors->BackColor(), vcl::clWhite);
    EXPECT_EQ(colors->TitleBackColor(), vcl::clNavy);
    EXPECT_EQ(colors->SelectedColor(), vcl::clNavy);
    EXPECT_EQ(colors->TodaysColor(), vcl::TColor(0x80FFFF));
    EXPECT_EQ(colors->TodaysTextColor(), vcl::clBlack);
    EXPECT_EQ(colors->FlyByColor(), vcl::clRed);
    EXPECT_EQ(colors->TodaysBorderColor(), vcl::clBlue);
    EXPECT_EQ(Sample->Calendar1->Color(), vcl::clWhite);  // the panel follows BackColor
}

TEST_F(CalendarFormFileTest, EventsReachTheFormsHandlersOnlyAfterLoading) {
    TWyCalendar* calendar = Sample->Calendar1;
    EXPECT_TRUE(Sample->Changes.empty());
    EXPECT_TRUE(Sample->ViewChanges.empty());
    calendar->SetDay(20);
    EXPECT_EQ(Sample->Changes, std::vector<vcl::TObject*>{calendar});
    calendar->SetViewStyle(TCalendarView::cvYearView);
    EXPECT_EQ(Sample->ViewChanges, std::vector<vcl::TObject*>{calendar});
}

// A form that release 0.2.0 wrote, with two calendars (one in many settings of its own, one
// as created) and a grid on a panel, reads and writes back byte for byte: properties added
// since are not written while they keep their defaults.
TEST_F(CalendarFormFileTest, AFormOfRelease020WritesBackByteForByte) {
    vcl::RegisterPanelClasses();
    const std::string written = ReadFile(WY_RELEASE_FORMS "/CalendarForm.dfm");
    vcl::RegisterFormDescription("TCalendarForm", written);
    TCalendarForm form(nullptr);
    ASSERT_NE(form.Calendar1, nullptr);
    EXPECT_EQ(form.Calendar1->Colors()->SelectedBorderColor(), vcl::clRed);
    EXPECT_EQ(vcl::WriteComponent(form), written);
}
