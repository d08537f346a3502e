// SPDX-License-Identifier: MIT
// TWyDateEdit: a date field with a drop-down calendar.
#pragma once

#include <memory>

#include "wyntra/calendar/CalendarColors.h"
#include "wyntra/calendar/CalendarTypes.h"
#include "wyntra/calendar/Export.h"
#include "wyntra/vcl/controls/Edit.h"
#include "wyntra/vcl/controls/PopupWindow.h"

namespace wy {

class TWyCalendar;

// Text that is not a date of the field's range, as the user committed it.
using TInvalidDateEvent = vcl::TEvent<void(vcl::TObject* Sender, const String& Text)>;

// A field that holds one date: typed in the user's locale, stepped with Up and Down, or
// picked from a calendar that drops down from the button at its side (Alt+Down, F4).
// What is typed counts once it is committed, by Enter or by the focus leaving; text that is
// no date of the range stays as typed and shows as invalid, and the date stays as it was.
class WY_CALENDAR_EXPORT TWyDateEdit : public vcl::TCustomControl {
    VCL_CLASS(TWyDateEdit, vcl::TCustomControl)

    // 121 x 21 pixels, today's date.
    explicit TWyDateEdit(vcl::TComponent* owner);
    ~TWyDateEdit() override;

    // ---- The date
    // A whole day in MinDate .. MaxDate; 0 while the field is empty.
    TDateTime Date() const { return FEmpty ? 0 : FDate; }
    // Shows the whole day of value; a date outside the range changes nothing. With
    // AllowEmpty, 0 empties the field. OnChange follows a change.
    void SetDate(TDateTime value);
    // No date: only with AllowEmpty.
    bool IsEmpty() const { return FEmpty; }
    // Whether an empty field is allowed (False by default): it means no date.
    bool AllowEmpty() const { return FAllowEmpty; }
    // Turned off while empty, the field shows the range's day nearest today.
    void SetAllowEmpty(bool value);
    // The range, as the calendar's (TWyCalendar::SetMinDate): a bound that would cross the
    // other is ignored, and a range that leaves out the date moves it to the nearest day.
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value);
    // The last day of the range (see MinDate).
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value);
    // Sets both bounds at once.
    void SetDateRange(TDateTime minDate, TDateTime maxDate);

    // ---- The text
    // The format the date shows in (rtl/DateFormat.h); empty: the locale's short form, with
    // the year in four digits.
    const String& DateFormat() const { return FDateFormat; }
    void SetDateFormat(const String& value);
    // The format in force.
    String DisplayFormat() const;
    // The field's text, as typed.
    String Text() const { return FEdit->Text(); }
    // Whether the text was committed and is no date of the range.
    bool Invalid() const { return FInvalid; }
    // Reads the text as a date, as Enter does; false where it is none (the field then shows
    // as invalid).
    bool Commit();
    // Moves the part of the date under the text cursor (day, month or year) by step, kept in
    // the range, as Up and Down do.
    void StepPart(int step);

    // ---- The drop-down
    // Opens the calendar on the date (today where the field is empty), as the button does.
    void DropDown();
    // Closes it; with accept, the calendar's day becomes the date.
    void CloseUp(bool accept);
    // Whether the drop-down is open.
    bool DroppedDown() const { return DropDownOpen(); }
    // Whether the field has the button and opens the drop-down at all (on by default).
    bool DropDownEnabled() const { return FDropDownEnabled; }
    void SetDropDownEnabled(bool value);
    // The pop-up and its calendar; nullptr until the first drop-down, the same ones after.
    vcl::TPopupWindow* Popup() const { return FPopup; }
    // The drop-down's calendar; nullptr until the first drop-down.
    TWyCalendar* Calendar() const { return FCalendar; }
    // The calendar's colours; applied whenever it drops down.
    TWyCalendarColors* CalendarColors() const { return FCalendarColors.get(); }
    // The drop-down calendar's first day of the week (TWyCalendar::StartOfWeek).
    TDayOfWeek StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(TDayOfWeek value) { FStartOfWeek = value; }
    // Whether the drop-down calendar shows week numbers.
    bool WeekNumbers() const { return FWeekNumbers; }
    void SetWeekNumbers(bool value) { FWeekNumbers = value; }

    // The edit box inside the field, under the fixed name Edit.
    vcl::TEdit* Edit() const { return FEdit; }
    // Where the drop-down button lies, in client coordinates.
    vcl::TRect ButtonRect() const;

    void SetFocus() override;

    // Once for each change of the date: a commit, a step, a pick, or the program's.
    vcl::TNotifyEvent OnChange;
    // The drop-down is about to open.
    vcl::TNotifyEvent OnDropDown;
    // The drop-down has closed, with or without a pick.
    vcl::TNotifyEvent OnCloseUp;
    // Asked by the drop-down, with the field as the sender.
    TGetDateMarkEvent OnGetDateMark;
    // A committed text is no date of the range, with that text.
    TInvalidDateEvent OnInvalidDate;

    // An editable combo box with a pop-up, its date as the value.
    vcl::TAccessibleRole GetAccessibleRole() const override {
        return vcl::TAccessibleRole::arComboBox;
    }
    vcl::TAccessibleStates GetAccessibleStates() const override;
    String GetAccessibleValue() const override { return Text(); }

protected:
    // The drop-down itself. The field's own is a TPopupWindow with a TWyCalendar, made at the
    // first opening and kept; a face that shows a calendar of its own overrides these four:
    // it opens one on date with the field's range and settings, and tells the field of a pick
    // by PickDate and of every closing by DropDownClosed.
    virtual void OpenDropDown(TDateTime date);
    // Closes the drop-down (see OpenDropDown).
    virtual void CloseDropDown();
    // Whether the drop-down is open (see OpenDropDown).
    virtual bool DropDownOpen() const;
    // The day the open drop-down shows selected.
    virtual TDateTime DropDownDate() const;
    // Makes date (where the range has it) the field's date, and closes the drop-down.
    void PickDate(TDateTime date);
    // The drop-down closed, whoever closed it: OnCloseUp, and the focus back to the field.
    void DropDownClosed();

    void Paint() override;
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void WMSize(vcl::TWMSize& message) override;
    void FontChanged() override;
    void ColorChanged() override;
    void LocaleChanged() override;
    void LayoutDirectionChanged() override;
    void Loaded() override;
    // "invalid entry" in the user's language while the text is no date of the range.
    String DefaultAccessibleDescription() const override;

private:
    static constexpr int ButtonWidth = 17;

    void EditChange(vcl::TObject* sender);
    void EditKeyDown(vcl::TObject* sender, std::uint16_t& key, vcl::TShiftState shift);
    void EditExit(vcl::TObject* sender);
    void GridDayClick(vcl::TObject* sender, TDateTime date);
    void GridKeyDown(vcl::TObject* sender, std::uint16_t& key, vcl::TShiftState shift);
    void CalendarActivate(vcl::TObject* sender);
    void CalendarGetDateMark(vcl::TObject* sender, TDateTime date, TDateMark& mark);
    void PopupCloseUp(vcl::TObject* sender);

    void CreatePopup();
    // Makes date the field's date and shows it; OnChange where it changed.
    void Select(TDateTime date);
    void ShowDate();
    void SetInvalid(bool value);
    void Change();
    void LayoutEdit();
    bool InRange(TDateTime date) const { return FMinDate <= date && date <= FMaxDate; }
    TDateTime NearestInRange(TDateTime date) const;

    vcl::TEdit* FEdit = nullptr;
    vcl::TPopupWindow* FPopup = nullptr;
    TWyCalendar* FCalendar = nullptr;
    std::unique_ptr<TWyCalendarColors> FCalendarColors;
    TDateTime FDate = 0;
    bool FEmpty = false;
    bool FAllowEmpty = false;
    TDateTime FMinDate;
    TDateTime FMaxDate;
    String FDateFormat;
    TDayOfWeek FStartOfWeek = TDayOfWeek::Sunday;
    bool FWeekNumbers = false;
    bool FDropDownEnabled = true;
    String FShownText;     // the text the field last showed for its date
    String FReportedText;  // the invalid text OnInvalidDate last told of
    bool FInvalid = false;
    bool FShowing = false;  // the field is putting its own text in the edit
};

}  // namespace wy
