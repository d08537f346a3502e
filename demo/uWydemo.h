// SPDX-License-Identifier: MIT
// The demo's main form: creates and frees a calendar and edits its caption, colours, view
// and options.
#pragma once

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"

class TForm1 : public vcl::TForm {
    VCL_CLASS(TForm1, vcl::TForm)

    // Built from the form description registered for TForm1 (see RegisterDemoForm).
    explicit TForm1(vcl::TComponent* owner);

    // The calendar on show; nullptr while there is none.
    wy::TWyCalendar* Calendar() const { return FCalendar; }
    // The keys of the calendars the form creates from now on (pwyDemo --keyboard-mode).
    wy::TKeyboardMode KeyboardMode() const { return FKeyboardMode; }
    void SetKeyboardMode(wy::TKeyboardMode value) { FKeyboardMode = value; }

    void FormCreate(vcl::TObject* Sender);
    void btnCreateClick(vcl::TObject* Sender);
    void btnDestroyClick(vcl::TObject* Sender);
    void rbMonthViewClick(vcl::TObject* Sender);
    void editCaptionChange(vcl::TObject* Sender);
    void cboColorItemsClick(vcl::TObject* Sender);
    void btnColorDialogClick(vcl::TObject* Sender);
    void chkOptionsClick(vcl::TObject* Sender);
    void UpdateOnViewChange(vcl::TObject* Sender);
    void UpdateControls(bool Enable);

    vcl::TSpeedButton* btnCreate = nullptr;
    vcl::TSpeedButton* btnDestroy = nullptr;
    vcl::TBevel* Bevel1 = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* tsColors = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* editCaption = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TComboBox* cboColorItems = nullptr;
    vcl::TPanel* pnlColor = nullptr;
    vcl::TSpeedButton* btnColorDialog = nullptr;
    vcl::TTabSheet* tsOptions = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;
    vcl::TRadioButton* rbMonthView = nullptr;
    vcl::TRadioButton* rbYearView = nullptr;
    vcl::TGroupBox* GroupBox3 = nullptr;
    vcl::TCheckBox* chkTrailingDays = nullptr;
    vcl::TCheckBox* chkHorzLines = nullptr;
    vcl::TCheckBox* chkFrames = nullptr;
    vcl::TCheckBox* chkWeekNo = nullptr;
    vcl::TCheckBox* chkNavButtons = nullptr;
    vcl::TCheckBox* chkShowFrame = nullptr;
    vcl::TCheckBox* chkPerformTrailingDay = nullptr;
    vcl::TCheckBox* chkAllowViewChange = nullptr;
    vcl::TCheckBox* chkTitle = nullptr;
    vcl::TCheckBox* chkFocusRect = nullptr;
    vcl::TColorDialog* ColorDialog1 = nullptr;

private:
    wy::TWyCalendar* FCalendar = nullptr;
    wy::TKeyboardMode FKeyboardMode = wy::TKeyboardMode::kmGrid;
};

// Registers every class the demo's form file names, and the form description itself.
void RegisterDemoForm();
