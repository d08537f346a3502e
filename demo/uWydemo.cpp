// SPDX-License-Identifier: MIT
#include "uWydemo.h"

#include <utility>

#include "wyntra/vcl/classes/Properties.h"

using namespace vcl;
using namespace wy;

// The form's description text; RegisterDemoForm hands it to the form reader under the class name
// TForm1.
extern const char* const Form1Description;  // uWydemo.dfm, built into the program

namespace {

// The option each check box stands for, in the order UpdateControls visits them.
constexpr std::pair<TCheckBox * TForm1::*, TCalOption> CheckBoxOptions[] = {
    {&TForm1::chkTrailingDays, TCalOption::coShowTrailingDays},
    {&TForm1::chkHorzLines, TCalOption::coShowHorzLines},
    {&TForm1::chkFrames, TCalOption::coShowCellFrames},
    {&TForm1::chkWeekNo, TCalOption::coShowWeekNumbers},
    {&TForm1::chkNavButtons, TCalOption::coShowNavButtons},
    {&TForm1::chkShowFrame, TCalOption::coShowFrame},
    {&TForm1::chkPerformTrailingDay, TCalOption::coPerformTrailingDay},
    {&TForm1::chkAllowViewChange, TCalOption::coAllowViewChange},
    {&TForm1::chkTitle, TCalOption::coShowTitle},
    {&TForm1::chkFocusRect, TCalOption::coShowFocusRect},
};

// The scheme index of the colour each item of cboColorItems edits; TodaysTextColor has none.
constexpr int ColorElementIndex[12] = {
    ciBackColor,      ciTextColor,           ciTitleBackColor,    ciTitleTextColor,
    ciMonthBackColor, ciTrailingTextColor,   ciTodaysColor,       ciTodaysBorderColor,
    ciSelectedColor,  ciSelectedBorderColor, ciSelectedTextColor, ciFlyByColor};

}  // namespace

// Maps each component name of the description to the member it fills (Field) and each handler name
// to the member function it stands for (Method), so that the form reader can fill the form's
// fields and wire its events by name.
const TClassInfo& TForm1::StaticClass() {
    using F = TForm1;
    // A function-local static: built once, on the first call, and the same object is returned on
    // every later call.
    static const TClassInfo info = TClassBuilder<F>("TForm1")
                                       .Field("btnCreate", &F::btnCreate)
                                       .Field("btnDestroy", &F::btnDestroy)
                                       .Field("Bevel1", &F::Bevel1)
                                       .Field("PageControl1", &F::PageControl1)
                                       .Field("tsColors", &F::tsColors)
                                       .Field("Label4", &F::Label4)
                                       .Field("editCaption", &F::editCaption)
                                       .Field("GroupBox1", &F::GroupBox1)
                                       .Field("Label1", &F::Label1)
                                       .Field("Label3", &F::Label3)
                                       .Field("cboColorItems", &F::cboColorItems)
                                       .Field("pnlColor", &F::pnlColor)
                                       .Field("btnColorDialog", &F::btnColorDialog)
                                       .Field("tsOptions", &F::tsOptions)
                                       .Field("GroupBox2", &F::GroupBox2)
                                       .Field("rbMonthView", &F::rbMonthView)
                                       .Field("rbYearView", &F::rbYearView)
                                       .Field("GroupBox3", &F::GroupBox3)
                                       .Field("chkTrailingDays", &F::chkTrailingDays)
                                       .Field("chkHorzLines", &F::chkHorzLines)
                                       .Field("chkFrames", &F::chkFrames)
                                       .Field("chkWeekNo", &F::chkWeekNo)
                                       .Field("chkNavButtons", &F::chkNavButtons)
                                       .Field("chkShowFrame", &F::chkShowFrame)
                                       .Field("chkPerformTrailingDay", &F::chkPerformTrailingDay)
                                       .Field("chkAllowViewChange", &F::chkAllowViewChange)
                                       .Field("chkTitle", &F::chkTitle)
                                       .Field("chkFocusRect", &F::chkFocusRect)
                                       .Field("ColorDialog1", &F::ColorDialog1)
                                       .Method("FormCreate", &F::FormCreate)
                                       .Method("btnCreateClick", &F::btnCreateClick)
                                       .Method("btnDestroyClick", &F::btnDestroyClick)
                                       .Method("rbMonthViewClick", &F::rbMonthViewClick)
                                       .Method("editCaptionChange", &F::editCaptionChange)
                                       .Method("cboColorItemsClick", &F::cboColorItemsClick)
                                       .Method("btnColorDialogClick", &F::btnColorDialogClick)
                                       .Method("chkOptionsClick", &F::chkOptionsClick)
                                       .Method("UpdateOnViewChange", &F::UpdateOnViewChange)
                                       .Build();
    return info;
}

// Registers the control classes the form's description uses, the calendar's among them, then the
// form class and its description. main calls this after Initialize and before CreateForm<TForm1>,
// so all of them are registered by the time the form is made.
void RegisterDemoForm() {
    RegisterStdControls();
    RegisterButtonControls();
    RegisterComControls();
    RegisterDialogs();
    RegisterBevelControls();
    RegisterLabelClasses();
    RegisterPanelClasses();
    RegisterTimerClasses();
    RegisterCalendarClasses();
    RegisterClass(TForm1::StaticClass());
    RegisterFormDescription("TForm1", Form1Description);
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    InitializeForm();
}

// ---- Handlers -------------------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
    // Fits the colour-dialog button against pnlColor's right edge at its full client height: with
    // a client width of 100 and a button 25 wide, its left becomes 75.
    btnColorDialog->SetLeft(pnlColor->ClientWidth() - btnColorDialog->Width());
    btnColorDialog->SetTop(0);
    btnColorDialog->SetHeight(pnlColor->ClientHeight());
}

// Each click makes a new calendar, owned and parented by the form, at 50,50 in 160 x 150.
// OnViewChange is wired so that the radio buttons follow a view switch made on the calendar
// itself, for example by a click on its title. UpdateControls(true) then brings the page's
// controls in line with the new calendar.
void TForm1::btnCreateClick(TObject*) {
    FCalendar = new TWyCalendar(this);
    FCalendar->SetParent(this);
    FCalendar->SetVisible(true);
    FCalendar->OnViewChange = TNotifyEvent(this, &TForm1::UpdateOnViewChange);
    FCalendar->SetBounds(50, 50, 160, 150);
    FCalendar->SetKeyboardMode(FKeyboardMode);
    UpdateControls(true);
}

void TForm1::btnDestroyClick(TObject*) {
    // FCalendar is cleared after the delete so that every handler's null check sees that there is
    // no calendar.
    delete FCalendar;
    FCalendar = nullptr;
    UpdateControls(false);
}

// Enable switches the option pages and Destroy on, and Create off, or the other way round, so that
// only one of the two buttons works at a time. Without a calendar it stops there. With one, the
// caption text is pushed to the calendar, then its view, options and colour are read back into the
// controls.
void TForm1::UpdateControls(bool Enable) {
    PageControl1->SetEnabled(Enable);
    btnDestroy->SetEnabled(Enable);
    btnCreate->SetEnabled(!Enable);
    if (!Enable) return;
    FCalendar->SetCaption4Year(editCaption->Text());
    UpdateOnViewChange(this);
    // Each check box is set to whether its option is in the calendar's current options.
    for (const auto& [box, option] : CheckBoxOptions)
        (this->*box)->SetChecked(FCalendar->GetOptions().Contains(option));
    // The sample shows the chosen element's colour in this calendar, not in the one before.
    cboColorItemsClick(this);
}

void TForm1::UpdateOnViewChange(TObject*) {
    if (!FCalendar) return;
    if (FCalendar->GetViewStyle() == TCalendarView::cvMonthView)
        rbMonthView->SetChecked(true);
    else
        rbYearView->SetChecked(true);
}

// The view is decided by rbMonthView alone: checked means the month view, anything else the year
// view.
void TForm1::rbMonthViewClick(TObject*) {
    // Checking a radio button while the form is read, before any calendar exists, is no error.
    if (!FCalendar) return;
    FCalendar->SetViewStyle(rbMonthView->Checked() ? TCalendarView::cvMonthView
                                                   : TCalendarView::cvYearView);
}

// Serves every option check box: the Sender is looked up in CheckBoxOptions, and only that box's
// option is added or removed. The other options are read from the calendar and written back
// unchanged. A Sender that is not in the table changes nothing.
void TForm1::chkOptionsClick(TObject* Sender) {
    if (!FCalendar) return;
    for (const auto& [box, option] : CheckBoxOptions) {
        if (Sender != this->*box) continue;
        TCalendarOptions options = FCalendar->GetOptions();
        if ((this->*box)->Checked())
            options.Include(option);
        else
            options.Exclude(option);
        FCalendar->SetOptions(options);
        return;
    }
}

void TForm1::editCaptionChange(TObject*) {
    if (FCalendar) FCalendar->SetCaption4Year(editCaption->Text());
}

void TForm1::cboColorItemsClick(TObject*) {
    // ItemIndex is -1 when no item is selected; only 0 to 11 index ColorElementIndex, and any
    // other value leaves the sample's colour as it was.
    const int item = cboColorItems->ItemIndex();
    if (FCalendar && item >= 0 && item <= 11)
        pnlColor->SetColor(FCalendar->Colors()->ColorByIndex(ColorElementIndex[item]));
    // The dialog always opens on the sample's colour, whether or not it was just updated.
    ColorDialog1->SetColor(pnlColor->Color());
}

void TForm1::btnColorDialogClick(TObject*) {
    // A cancelled dialog changes neither the sample nor the scheme.
    if (!ColorDialog1->Execute()) return;
    pnlColor->SetColor(ColorDialog1->Color());
    const int item = cboColorItems->ItemIndex();
    // The scheme takes the colour only when there is a calendar and a valid item; otherwise only
    // the sample shows the new colour.
    if (FCalendar && item >= 0 && item <= 11)
        FCalendar->Colors()->SetColorByIndex(ColorElementIndex[item], pnlColor->Color());
}
