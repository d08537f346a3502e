// SPDX-License-Identifier: MIT
// A form of every standard control, read from a form file as a designer writes it, for the
// form-file tests of the standard controls.
#pragma once

#include <gtest/gtest.h>

#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/StdCtrls.h"

namespace stdform {

using namespace vcl;

// Root of the designer text: object Form1 is created as this class, its registered fields take the
// components named alike, and its two methods serve as the event handlers the text names, each
// counting its calls.
class TStdForm : public TForm {
    VCL_CLASS(TStdForm, TForm)
public:
    // The test passes nullptr as owner, so each form lives on the stack with no owner.
    explicit TStdForm(TComponent* owner) : TForm(owner) {}
    // Bound through OnChange = editChange on editCaption, which the text lists ahead of that
    // edit's Text.
    void editChange(TObject*) { ++Changes; }
    // Named by OnClick on cboColorItems, rbMonthView and chkWeekNo, so one handler serves three
    // controls of different classes.
    void optionClick(TObject*) { ++Clicks; }
    // Start null; the test dereferences cboColorItems and PageControl1 after a read, so it relies
    // on the reader setting each field registered under the same name as an object in the text.
    TEdit* editCaption = nullptr;
    TComboBox* cboColorItems = nullptr;
    TRadioButton* rbMonthView = nullptr;
    TPageControl* PageControl1 = nullptr;
    int Changes = 0;
    int Clicks = 0;
};

// The strings given to Method and Field must match the handler and object names in StdFormText
// exactly, and the class name must match the type after Form1.
inline const TClassInfo& TStdForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStdForm>("TStdForm")
                                       .Method("editChange", &TStdForm::editChange)
                                       .Method("optionClick", &TStdForm::optionClick)
                                       .Field("editCaption", &TStdForm::editCaption)
                                       .Field("cboColorItems", &TStdForm::cboColorItems)
                                       .Field("rbMonthView", &TStdForm::rbMonthView)
                                       .Field("PageControl1", &TStdForm::PageControl1)
                                       .Build();
    return info;
}

// As a designer would write it: the event ahead of the values, ItemIndex ahead of the items,
// ActivePage ahead of the pages.
inline const char* const StdFormText = R"(object Form1: TStdForm
  Caption = 'Wyntra Calendar demo'
  object PageControl1: TPageControl
    Left = 264
    Top = 24
    Width = 385
    Height = 269
    ActivePage = tsOptions
    Enabled = False
    TabOrder = 0
    object tsColors: TTabSheet
      Caption = 'Color settings'
      object editCaption: TEdit
        OnChange = editChange
        Left = 168
        Top = 16
        Width = 161
        Height = 21
        TabOrder = 1
        Text = 'Select month'
      end
      object GroupBox1: TGroupBox
        Left = 16
        Top = 48
        Width = 345
        Height = 137
        Caption = 'Color attributes'
        TabOrder = 0
        object cboColorItems: TComboBox
          Left = 96
          Top = 16
          Width = 217
          Height = 21
          Style = csDropDownList
          Ctl3D = False
          ItemHeight = 13
          ItemIndex = 1
          Items.Strings = (
            'Hintergrund'
            'Standardtext'
            'Fly by ')
          Font.Color = clRed
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          TabOrder = 0
          OnClick = optionClick
        end
      end
    end
    object tsOptions: TTabSheet
      Caption = 'Settings'
      object rbMonthView: TRadioButton
        OnClick = optionClick
        Left = 16
        Top = 16
        Width = 97
        Height = 17
        Caption = '&Month view'
        Checked = True
        TabStop = True
      end
      object chkWeekNo: TCheckBox
        Left = 16
        Top = 84
        Width = 117
        Height = 17
        Caption = 'Show &weeknumbers'
        State = cbGrayed
        OnClick = optionClick
      end
    end
  end
  object Bevel1: TBevel
    Left = 28
    Top = 20
    Width = 209
    Height = 213
    Style = bsRaised
  end
  object btnCreate: TSpeedButton
    Left = 24
    Top = 264
    Width = 25
    Height = 25
    Hint = 'Create Calendar'
    NumGlyphs = 2
    ShowHint = True
  end
  object ColorDialog1: TColorDialog
    Ctl3D = True
    Color = clBlue
  end
end
)";

// SetUp runs before each test and registers the control families whose headers are included above,
// so the reader can create every class StdFormText names.
class FormFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStdControls();
        RegisterComControls();
        RegisterButtonControls();
        RegisterBevelControls();
        RegisterDialogs();
    }
};

}  // namespace stdform
