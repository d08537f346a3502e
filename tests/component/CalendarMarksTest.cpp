// SPDX-License-Identifier: MIT
// Marked dates: what the calendar asks, how marks paint under today and the selection, and
// where their hints show (tooltip and accessible description).
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarMarksTestSupport.h"
#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using namespace markstest;

namespace {

using CalendarMarksTest = CalendarMarksTestFixture;

}  // namespace

namespace {

class TMarkedForm : public vcl::TForm {
    VCL_CLASS(TMarkedForm, vcl::TForm)

    explicit TMarkedForm(vcl::TComponent* owner) : TForm(owner) { InitializeForm(); }

    void CalendarGetDateMark(vcl::TObject* sender, TDateTime date, TDateMark& mark) {
        Sender = sender;
        mark.Hint = date == Ymd(2001, 6, 12) ? "Dentist" : "";
    }

    TWyCalendar* Calendar1 = nullptr;
    vcl::TObject* Sender = nullptr;
};

const vcl::TClassInfo& TMarkedForm::StaticClass() {
    using F = TMarkedForm;
    static const vcl::TClassInfo info = vcl::TClassBuilder<F>("TMarkedForm")
                                            .Field("Calendar1", &F::Calendar1)
                                            .Method("CalendarGetDateMark", &F::CalendarGetDateMark)
                                            .Build();
    return info;
}

}  // namespace

// A form file binds the event to the form's handler by name, and writes it back.
TEST_F(CalendarMarksTest, AFormFileBindsTheEventToTheFormsHandler) {
    RegisterCalendarClasses();
    const std::string text =
        "object MarkedForm: TMarkedForm\n"
        "  object Calendar1: TWyCalendar\n"
        "    ViewStyle = cvMonthView\n"
        "    OnGetDateMark = CalendarGetDateMark\n"
        "  end\n"
        "end\n";
    vcl::RegisterFormDescription("TMarkedForm", text);
    TMarkedForm form(nullptr);
    ASSERT_NE(form.Calendar1, nullptr);
    form.Calendar1->SetDay(20);
    TDateMark mark;
    ASSERT_TRUE(form.Calendar1->Grid()->GetCellMark(3, 3, mark));  // 12 June
    EXPECT_EQ(mark.Hint, "Dentist");
    EXPECT_EQ(form.Sender, form.Calendar1);
    EXPECT_NE(vcl::WriteComponent(form).find("OnGetDateMark = CalendarGetDateMark"),
              std::string::npos);
}
