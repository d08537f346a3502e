// SPDX-License-Identifier: MIT
// The Wyntra calendar: a month and year calendar grid, its colour scheme, the title-bar
// buttons and the calendar panel that puts them together.
//
// Index
//
//   Calendar types ......... TDayOfWeek, TCalOption/TCalendarOptions, TCalendarView, TTypeOfCell,
//                            TWeekNumberRule, TDateMark
//   TCalendarGrid .......... date model, cell map, layout of both views, input and painting
//   TWyCalendarColors ...... the thirteen-colour scheme
//   TCalendarButton ........ the title-bar buttons: fly-by colour, own enabled state, repeat
//   TWyCalendar ............ the calendar panel: title bar over the grid, themed cells
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Set.h"
#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/DateChange.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/Timer.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace wy {

using vcl::String;
using vcl::TDateTime;

// ==== Calendar types ======================================================================

// The platform's weekdays, Sunday first (vcl::LocaleFirstDayOfWeek gives the locale's first).
using TDayOfWeek = vcl::TDayOfWeek;

// Bit n of TCalendarOptions stands for the option with ordinal n.
enum class TCalOption : std::uint8_t {
    coAllowViewChange,     // the user may switch views (title button, double-click on a month)
    coPerformTrailingDay,  // a click on a shown trailing day selects it
    coShowTrailingDays,    // trailing days show their numbers
    coShowHorzLines,       // lines between the rows
    coShowHeading,         // stored only
    coAcceptHoliday,       // stored only
    coShowFocusRect,       // focus rectangle on the focused current cell
    coShowFrame,           // the panel's frame
    coShowCellFrames,      // an inner frame in every cell
    coShowWeekNumbers,     // ISO week numbers in the month view
    coShowNavButtons,      // the arrow buttons of the title bar
    coShowTitle,           // the title bar
};
using TCalendarOptions = vcl::TSet<TCalOption, std::uint16_t>;

enum class TCalendarView : std::uint8_t { cvMonthView, cvYearView };

enum class TTypeOfCell : std::uint8_t { tcHeader, tcWeekNumber, tcTrailingDay, tcDay, tcMonth };

// How the week-number column numbers a row of the month view.
enum class TWeekNumberRule : std::uint8_t {
    wrFirstDayOfRow,  // the ISO week of the row's first day
    // The ISO week that holds most of the row's seven days: that of the row's fourth day,
    // whatever day the week starts on (its Thursday when weeks start on Monday).
    wrIsoMajority,
};

// How a date is marked. A colour at clNone, Bold and Marker off and an empty Hint leave the
// cell as the scheme paints it. Marks lie under the scheme's today and selected colours: on
// those cells only Bold, Marker and Hint show.
struct TDateMark {
    vcl::TColor TextColor = vcl::clNone;
    vcl::TColor Color = vcl::clNone;  // the cell's background
    bool Bold = false;
    bool Marker = false;  // a small bar under the cell's text, in the text colour
    String Hint;          // the cell's tooltip, read out after its accessible description
};

// Asked for each date as its cell is painted or described, and never remembered: a program
// whose marks change calls MarksChanged.
using TGetDateMarkEvent =
    vcl::TEvent<void(vcl::TObject* Sender, TDateTime ADate, TDateMark& AMark)>;

using TDrawCalendarCellEvent =
    vcl::TEvent<void(vcl::TObject* Sender, const String& AText, int Col, int Row, vcl::TRect Rect,
                     vcl::TGridDrawState State, TTypeOfCell AType)>;

extern const vcl::TEnumInfo DayOfWeekInfo;
extern const vcl::TEnumInfo CalOptionInfo;
extern const vcl::TEnumInfo CalendarViewInfo;
extern const vcl::TEnumInfo WeekNumberRuleInfo;

// ==== TCalendarGrid ========================================================================

// A grid that shows one month as six weeks of days (with an optional column of ISO week
// numbers) or the twelve months of a year, and holds the selected date.
class TCalendarGrid : public vcl::TCustomGrid {
    VCL_CLASS(TCalendarGrid, vcl::TCustomGrid)

    // Starts in the year view on today. A grid needs an owner: without one it raises
    // EConvertError "nil kann nicht zu  TCalendarGrid zugewiesen werden".
    explicit TCalendarGrid(vcl::TComponent* owner);

    // ---- Date arithmetic
    bool YearIsLeap(int year) const;
    virtual int DaysInShownMonth() const;
    virtual int DaysInMonth(int year, int month) const;
    // The ISO 8601 week number of a date; 0 outside 0001-01-01 .. 9999-12-31.
    static int WeekOfDate(TDateTime date);

    // ---- Cell map: what each cell of the shown view stands for
    TTypeOfCell GetCellType(int col, int row) const;
    int CellToDayIndex(int col, int row) const;
    // Raises EConvertError for a trailing cell before 0001-01-01 or after 9999-12-31.
    TDateTime CellToDate(int col, int row) const;
    String GetCellCaption(int col, int row) const;
    bool IsTrailingCell(int col, int row) const;
    bool IsTodayCell(int col, int row) const;

    // ---- Today: the platform's date, or the grid's own source where one is set (tests that
    // show different todays side by side). The mark moves when the date changes, also at
    // midnight, and repaints the old and the new cell of today.
    TDateTime Today() const;
    // An empty function gives the platform's date back.
    void SetTodaySource(std::function<TDateTime()> source);

    // ---- The selected date
    // Year (1), month (2) or day (3) of the selected date; -1 for any other index.
    int GetDatePart(int index) const;
    void SetDatePart(int index, int value);
    void SetSelectedDate(TDateTime date);
    TDateTime SelectedDate() const { return FDate; }
    void StepMonth(int step);
    void PlaceDate(bool update);
    virtual void RefreshView();
    int GetWeekNumber() const;

    // ---- The allowed range of the selected date, whole days from MinDate to MaxDate; by
    // default every day the date encoder knows. Days outside it paint as trailing days and
    // cannot be selected: clicks, keys and the date setters stop at it without an error (the
    // encoder's own ends still raise). A month step lands on the nearest allowed day of a
    // month partly inside the range and is refused for a month wholly outside. A narrower
    // range moves the selected date to its nearest allowed day. A bound outside the
    // encoder's days, or one that would cross the other, is ignored; while a form is read
    // the bounds wait for Loaded, so that a pair read in either order applies.
    static constexpr TDateTime FirstDay = -693593;  // 0001-01-01
    static constexpr TDateTime LastDay = 2958465;   // 9999-12-31
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value);
    void SetDateRange(TDateTime minDate, TDateTime maxDate);
    // The bounds read from a form: both at once where they make a range, else each on its
    // own, MinDate first.
    void SetLoadedRange(std::optional<TDateTime> minDate, std::optional<TDateTime> maxDate);
    bool DateInRange(TDateTime date) const { return FMinDate <= date && date <= FMaxDate; }
    // Whether any day from first to last lies in the range.
    bool RangeMeets(TDateTime first, TDateTime last) const {
        return first <= FMaxDate && FMinDate <= last;
    }
    // A day cell outside the range, or a month of the year view wholly outside it.
    bool IsOutOfRangeCell(int col, int row) const;
    // Selects the date wanted, moved into the range, in one change where the range moves it or
    // where first shortening the day by shortenedBy days, as a month or year step does, would
    // leave the range; false where nothing was done and the usual steps may follow.
    bool SelectInRange(TDateTime wanted, int shortenedBy);

    // ---- Properties
    int Day() const { return GetDatePart(3); }
    void SetDay(int value) { SetDatePart(3, value); }
    int Month() const { return GetDatePart(2); }
    void SetMonth(int value) { SetDatePart(2, value); }
    int Year() const { return GetDatePart(1); }
    void SetYear(int value) { SetDatePart(1, value); }
    const String& Caption4Year() const { return FCaption4Year; }
    void SetCaption4Year(const String& value);
    TDayOfWeek StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(TDayOfWeek value);
    TCalendarOptions CalOptions() const { return FCalOptions; }
    void SetCalOptions(TCalendarOptions value);
    TCalendarView CalendarView() const { return FCalendarView; }
    void SetCalendarView(TCalendarView value);
    int WeekNumber() const { return GetWeekNumber(); }
    TWeekNumberRule WeekNumberRule() const { return FWeekNumberRule; }
    void SetWeekNumberRule(TWeekNumberRule value);

    vcl::TNotifyEvent OnChange;
    vcl::TNotifyEvent OnViewChange;
    TDrawCalendarCellEvent OnDrawCalendarCell;
    TGetDateMarkEvent OnGetDateMark;

    // ---- Marked dates
    // The mark of a day cell (a trailing day's only while it shows its number) or of a month
    // cell of the year view, asked of OnGetDateMark now; false for other cells and without a
    // handler. A month asks for each of its days: it is bold when any day is bold, shows the
    // marker when any day has one, takes a colour only where all its days give the same one,
    // and its hint lists its days' hints, one line each, after their dates.
    bool GetCellMark(int col, int row, TDateMark& mark) const;
    // The marks have changed: repaints the cells that show them and tells assistive technology
    // that their descriptions are new.
    void MarksChanged();
    // Paints a mark's marker: a small bar, twice as wide as high, centred on the bottom edge of
    // box, under the cell's text. For OnDrawCalendarCell handlers, too; box is the cell inside
    // any frames drawn on it.
    static void DrawMarker(vcl::TCanvas& canvas, const vcl::TRect& box, vcl::TColor color);

    // ---- Layout: cell sizes from the client size, applied to the grid base
    void ApplyLayout();
    int DayColWidth() const { return FDayColWidth; }
    int DayRowHeight() const { return FDayRowHeight; }
    int WeekColWidth() const { return FWeekColWidth; }
    int MonthColWidth() const { return FMonthColWidth; }
    int MonthRowHeight() const { return FMonthRowHeight; }
    int FirstDayOffset() const { return FFirstDayOffset; }

    // ---- Accessibility: every cell named and described in the user's locale. Days carry
    // their full date, with today, the week and a trailing day's month in the description;
    // cells beyond 0001-01-01 .. 9999-12-31 are empty and say so. The year view's caption row
    // is one cell across all columns.
    vcl::TAccessibleCell GetAccessibleCell(int col, int row) const override;
    vcl::TGridRect GetAccessibleCellBox(int col, int row) const override;

protected:
    // For descendants: the class named by the missing-owner error.
    TCalendarGrid(vcl::TComponent* owner, const vcl::TClassInfo& actualClass);

    virtual void DoChange();
    void Loaded() override;
    bool SelectCell(int col, int row) override;
    void Click() override;
    void DblClick() override;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void DrawCell(int col, int row, vcl::TRect rect, vcl::TGridDrawState state) override;
    void Paint() override;
    void WMSize(vcl::TWMSize& message) override;
    // The heading's day names and the year view's month names are new.
    void LocaleChanged() override;
    // Over a marked cell, the mark's hint; else the grid's own, if it shows one.
    void HintShow(vcl::THintInfo& info) override;

private:
    bool TryCellToDate(int col, int row, TDateTime& date) const;
    // The day whose ISO week numbers a row of the month view, as the rule says.
    bool TryWeekDate(int row, TDateTime& date) const;
    // The first and last day of a month cell of the year view; false beyond its twelve.
    bool TryMonthCell(int col, int row, TDateTime& first, TDateTime& last) const;
    TDateMark AskDateMark(TDateTime date) const;
    int WeekColumns() const;
    // The month view's cell of a day of the selected date's month.
    vcl::TGridCoord DayCell(int day) const;
    void PreviousDay();
    void NextDay();
    // What the cells stand for: the view, the month or year shown, the options and the first
    // day of the week. The cells change meaning whenever any of it changes.
    std::array<int, 5> ShownCells() const;
    void TodayChanged();
    void InvalidateDayCell(TDateTime date);

    TDayOfWeek FStartOfWeek = TDayOfWeek::Sunday;
    TDateTime FDate = 0;
    String FCaption4Year;
    TCalendarView FCalendarView = TCalendarView::cvMonthView;
    TCalendarOptions FCalOptions;
    TWeekNumberRule FWeekNumberRule = TWeekNumberRule::wrFirstDayOfRow;
    int FFirstDayOffset = 0;
    // From the press of a double-click to the next release.
    bool FReleaseEndsDblClick = false;
    int FDayColWidth = 0;
    int FDayRowHeight = 0;
    int FWeekColWidth = 0;
    int FMonthColWidth = 0;
    int FMonthRowHeight = 0;
    std::array<int, 5> FAnnouncedCells{};
    std::function<TDateTime()> FTodaySource;
    TDateTime FMarkedToday = 0;  // the today that the shown mark stands for
    vcl::TDateChangeLink FTodayLink;
    TDateTime FMinDate = FirstDay;
    TDateTime FMaxDate = LastDay;
    std::optional<TDateTime> FLoadedMinDate;
    std::optional<TDateTime> FLoadedMaxDate;
};

class TWyCalendar;

// ==== TWyCalendarColors ===================================================================

// The colours a calendar panel paints in, numbered 0 to 12. Every write goes through
// SetColorByIndex, which lets the panel react, stores the colour and repaints the panel.
class TWyCalendarColors : public vcl::TPersistent {
    VCL_CLASS(TWyCalendarColors, vcl::TPersistent)

    static constexpr int Count = 13;

    explicit TWyCalendarColors(TWyCalendar* calendar);

    // Copies the thirteen colours of another scheme, and nothing else; any other source
    // raises EConvertError "<class> kann nicht zu  TWyCalendarColors zugewiesen werden".
    void Assign(const vcl::TPersistent* source) override;

    void SetColorByIndex(int index, vcl::TColor value);
    vcl::TColor ColorByIndex(int index) const {
        return FColors.at(static_cast<std::size_t>(index));
    }
    // Writes every colour again, so that the panel's reactions run once each.
    void ApplyColors();

    vcl::TColor BackColor() const { return FColors[0]; }
    vcl::TColor TextColor() const { return FColors[1]; }
    vcl::TColor TitleBackColor() const { return FColors[2]; }
    vcl::TColor TitleTextColor() const { return FColors[3]; }
    vcl::TColor MonthBackColor() const { return FColors[4]; }
    vcl::TColor TrailingTextColor() const { return FColors[5]; }
    vcl::TColor TodaysColor() const { return FColors[6]; }
    vcl::TColor TodaysBorderColor() const { return FColors[7]; }
    vcl::TColor TodaysTextColor() const { return FColors[8]; }
    vcl::TColor SelectedBorderColor() const { return FColors[9]; }
    vcl::TColor SelectedColor() const { return FColors[10]; }
    vcl::TColor SelectedTextColor() const { return FColors[11]; }
    vcl::TColor FlyByColor() const { return FColors[12]; }

private:
    TWyCalendar* FCalendar;
    std::array<vcl::TColor, Count> FColors;
};

// ==== TCalendarButton =====================================================================

// A label that works as a button in the calendar's title bar: it lights up in its fly-by
// colour under the mouse, hands the focus to its FocusControl when pressed and, while held,
// repeats its click (400 ms after the press, then every 100 ms). Its own enabled state
// (published as Enabled) governs only the highlight and the repetition.
class TCalendarButton : public vcl::TCustomLabel {
    VCL_CLASS(TCalendarButton, vcl::TCustomLabel)

    explicit TCalendarButton(vcl::TComponent* owner);
    ~TCalendarButton() override;

    vcl::TColor FlyByColor() const { return FFlyByColor; }
    virtual void SetFlyByColor(vcl::TColor value);
    bool ButtonEnabled() const { return FButtonEnabled; }
    virtual void SetButtonEnabled(bool value);
    // Read at the next press or mouse entry.
    bool AllowTimer() const { return FAllowTimer; }
    void SetAllowTimer(bool value) { FAllowTimer = value; }
    // The repeat timer; nullptr until a press first needs it.
    vcl::TTimer* RepeatTimer() const { return FRepeatTimer; }

    // A push button that labels nothing. In a calendar panel it is named by what it does in
    // the view shown and has the title as its value; its own enabled state makes it
    // unavailable.
    vcl::TAccessibleRole GetAccessibleRole() const override {
        return vcl::TAccessibleRole::arPushButton;
    }
    vcl::TAccessibleStates GetAccessibleStates() const override;
    String GetAccessibleValue() const override;
    vcl::TWinControl* GetAccessibleLabelFor() const override { return nullptr; }
    vcl::TAccessibleActions GetAccessibleActions() const override {
        return {vcl::TAccessibleAction::aaPress};
    }

protected:
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // A disabled button neither highlights nor repeats.
    void EnabledChanged() override;
    String DefaultAccessibleName() const override;

private:
    void RepeatTick(vcl::TObject* sender);

    vcl::TColor FFlyByColor = vcl::clRed;
    bool FButtonEnabled = true;
    vcl::TColor FSavedFontColor = vcl::clBlack;
    bool FFontColorSaved = false;
    vcl::TTimer* FRepeatTimer = nullptr;
    bool FAllowTimer = true;
};

// ==== TWyCalendar =========================================================================

// The calendar control: a title bar (arrow, title, arrow) above a calendar grid, painted in
// a colour scheme. It keeps no date of its own: date, view and options are the grid's.
class TWyCalendar : public vcl::TCustomPanel {
    VCL_CLASS(TWyCalendar, vcl::TCustomPanel)

    explicit TWyCalendar(vcl::TComponent* owner);
    ~TWyCalendar() override;

    int GetDatePart(int index) const;
    void SetDatePart(int index, int value);
    int Day() const { return GetDatePart(3); }
    void SetDay(int value) { SetDatePart(3, value); }
    int Month() const { return GetDatePart(2); }
    void SetMonth(int value) { SetDatePart(2, value); }
    int Year() const { return GetDatePart(1); }
    void SetYear(int value) { SetDatePart(1, value); }
    void StepBackMonth();
    void StepForwardMonth();
    void StepBackYear();
    void StepForwardYear();
    // The grid's range (TCalendarGrid::MinDate). An arrow whose step the range refuses
    // shows disabled; set the range here, not on the grid, so that the arrows follow it.
    TDateTime MinDate() const { return FGrid->MinDate(); }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return FGrid->MaxDate(); }
    void SetMaxDate(TDateTime value);
    void SetDateRange(TDateTime minDate, TDateTime maxDate);

    TCalendarOptions GetOptions() const;
    void SetOptions(TCalendarOptions value);
    TCalendarView GetViewStyle() const;
    void SetViewStyle(TCalendarView value);
    TDayOfWeek GetStartOfWeek() const;
    void SetStartOfWeek(TDayOfWeek value);
    const String& GetCaption4Year() const;
    void SetCaption4Year(const String& value);
    TWeekNumberRule GetWeekNumberRule() const;
    void SetWeekNumberRule(TWeekNumberRule value);
    // The grid's marks have changed (TCalendarGrid::MarksChanged).
    void MarksChanged();
    TWyCalendarColors* Colors() const { return FColors; }
    // Copies another scheme's colours into the panel's own scheme.
    void SetColors(const TWyCalendarColors* value);
    // The grid's source of today's date (TCalendarGrid::SetTodaySource).
    void SetTodaySource(std::function<TDateTime()> source);

    // The scheme's reaction to a colour write: BackColor, TitleBackColor and FlyByColor are
    // mirrored into the panel's parts.
    void ColorChanged(int index, vcl::TColor value);

    // The parts, under fixed names: TitlePanel, PrevButton, TitleButton, NextButton, Grid.
    vcl::TPanel* TitlePanel() const { return FTitlePanel; }
    TCalendarGrid* Grid() const { return FGrid; }
    TCalendarButton* TitleButton() const { return FTitleButton; }
    TCalendarButton* PrevButton() const { return FPrevButton; }
    TCalendarButton* NextButton() const { return FNextButton; }

    vcl::TNotifyEvent OnViewChange;
    vcl::TNotifyEvent OnChange;
    // Asked with the panel as the sender.
    TGetDateMarkEvent OnGetDateMark;

    // Handlers wired to the grid and the buttons.
    void GridDrawCell(vcl::TObject* sender, const String& text, int col, int row, vcl::TRect rect,
                      vcl::TGridDrawState state, TTypeOfCell type);
    void GridChange(vcl::TObject* sender);
    void GridViewChange(vcl::TObject* sender);
    void GridGetDateMark(vcl::TObject* sender, TDateTime date, TDateMark& mark);
    void NavButtonClick(vcl::TObject* sender);

    // A grouping named by the title.
    vcl::TAccessibleRole GetAccessibleRole() const override {
        return vcl::TAccessibleRole::arGrouping;
    }

protected:
    using vcl::TCustomPanel::ColorChanged;
    void Loaded() override;
    void Paint() override;
    void FontChanged() override;
    String DefaultAccessibleName() const override;
    // The title names the month in the new locale.
    void LocaleChanged() override;
    // Right to left, the previous arrow sits on the right and points right.
    void LayoutDirectionChanged() override;

private:
    void UpdateTitle();
    void UpdateArrows();
    void StepYear(int step);
    String HeadingName(int col, int width) const;
    void SetArrowFont(TCalendarButton* button);
    void PointArrows();

    vcl::TPanel* FTitlePanel = nullptr;
    TCalendarGrid* FGrid = nullptr;
    TCalendarButton* FTitleButton = nullptr;
    TCalendarButton* FPrevButton = nullptr;
    TCalendarButton* FNextButton = nullptr;
    TWyCalendarColors* FColors = nullptr;
    std::optional<TDateTime> FLoadedMinDate;
    std::optional<TDateTime> FLoadedMaxDate;
};

// Registers the calendar's classes with the form reader.
void RegisterCalendarClasses();

}  // namespace wy
