// SPDX-License-Identifier: MIT
// TWyDateEdit.
//
// Index
//   Class information
//   Construction
//   The date and its range
//   Text: showing, committing, stepping
//   The drop-down
//   Painting, layout and accessibility
#include "wyntra/calendar/WyDateEdit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/rtl/DateFormat.h"

namespace wy {

using namespace vcl;

namespace {

// The popup's calendar at the field's font; wider with the week numbers.
constexpr int PopupWidth = 196;
constexpr int WeekColumnWidth = 28;
constexpr int PopupHeight = 176;

TDateTime WholeDay(TDateTime value) {
    return std::floor(value);
}

// The same day some months away, shortened to that month's length; nullopt past the
// encoder's years.
std::optional<TDateTime> MonthsAway(TDateTime date, int months) {
    std::uint16_t y, m, d;
    DecodeDate(date, y, m, d);
    // A worked step: 31 January 2024 one month on gives index 2024*12 + 0 + 1 = 24289, so year
    // 2024 and month 2. The day is then cut to 29. Checking index < 0 first matters because
    // integer division truncates toward zero, so a negative index would otherwise land in a wrong
    // year.
    const int index = y * 12 + (m - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (index < 0 || year < 1 || year > 9999) return std::nullopt;
    const int day = std::min<int>(d, DaysInMonth(year, month));
    return EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(day));
}

}  // namespace

// ==== Class information ===================================================================

const TClassInfo& TWyDateEdit::StaticClass() {
    using C = TWyDateEdit;
    // The class information is built once, on first use, and shared by every instance. Properties
    // are read from a form in the order they are listed here.
    static const TClassInfo info =
        TClassBuilder<C>("TWyDateEdit")
            .Publish("Align")
            .Publish("Color")
            .Default(clWindow)
            .Publish("Ctl3D")
            .Publish("Enabled")
            .Publish("Font")
            .Publish("ParentColor")
            .Default(false)
            .Publish("ParentFont")
            .Publish("ShowHint")
            .Publish("TabOrder")
            .Publish("Visible")
            // The range and AllowEmpty come before the date, so that a form's date is read
            // into the range it was written with.
            .Bool("AllowEmpty", &C::AllowEmpty, &C::SetAllowEmpty)
            .Default(false)
            .Float("MinDate", &C::MinDate, &C::SetMinDate)
            .Stored([](const C& c) { return c.MinDate() != FirstDateSerial; })
            .Float("MaxDate", &C::MaxDate, &C::SetMaxDate)
            .Stored([](const C& c) { return c.MaxDate() != LastDateSerial; })
            .Float("Date", &C::Date, &C::SetDate)
            .Str("DateFormat", &C::DateFormat, &C::SetDateFormat)
            .Object("CalendarColors", [](const C& c) -> TPersistent* { return c.CalendarColors(); })
            .Enum("StartOfWeek", DayOfWeekInfo, &C::StartOfWeek, &C::SetStartOfWeek)
            .Default(TDayOfWeek::Sunday)
            .Bool("WeekNumbers", &C::WeekNumbers, &C::SetWeekNumbers)
            .Default(false)
            .Event("OnChange", &C::OnChange)
            .Event("OnDropDown", &C::OnDropDown)
            .Event("OnCloseUp", &C::OnCloseUp)
            .Event("OnGetDateMark", &C::OnGetDateMark)
            .Event("OnInvalidDate", &C::OnInvalidDate)
            .Build();
    return info;
}

// ==== Construction ========================================================================

TWyDateEdit::TWyDateEdit(TComponent* owner)
    : TCustomControl(owner),
      FCalendarColors(std::make_unique<TWyCalendarColors>(nullptr)),
      FDate(WholeDay(vcl::Date())),
      FMinDate(FirstDateSerial),
      FMaxDate(LastDateSerial) {
    // The default size is 121 by 21. LayoutEdit runs from the resize path before FEdit exists,
    // which is why it checks for null.
    SetBounds(Left(), Top(), 121, 21);
    SetColor(clWindow);
    // The drop-down in the system's colours: the window's, and the title and the heading in
    // the window's text on the button face, where the declared white title would not show.
    FCalendarColors->SetDeclaredDefaults();
    FCalendarColors->SetColorByIndex(ciTitleBackColor, clBtnFace);
    FCalendarColors->SetColorByIndex(ciTitleTextColor, clWindowText);
    SetOpaque(true);
    // The inner edit is owned by this control. Its events are routed here so that typing, keys and
    // focus loss all pass through Commit.
    FEdit = new TEdit(this);
    FEdit->SetName("Edit");
    FEdit->SetParent(this);
    FEdit->SetBorderStyle(TBorderStyle::bsNone);
    FEdit->SetParentColor(true);
    FEdit->OnChange = TNotifyEvent(this, &TWyDateEdit::EditChange);
    FEdit->OnKeyDown = TKeyEvent(this, &TWyDateEdit::EditKeyDown);
    FEdit->OnExit = TNotifyEvent(this, &TWyDateEdit::EditExit);
    LayoutEdit();
    // This fills the edit with today's date, because FDate starts at today and the control is not
    // empty.
    ShowDate();
}

TWyDateEdit::~TWyDateEdit() {
    BeginDestroy();
}

void TWyDateEdit::Loaded() {
    TCustomControl::Loaded();
    // While a form loads, Change is silenced and setters may run before the format or range is
    // final. Showing the date again here makes the text match the properties as finally read.
    ShowDate();
}

// ==== The date and its range ==============================================================

void TWyDateEdit::SetDate(TDateTime value) {
    if (std::isnan(value)) return;
    // With AllowEmpty on, a zero date means "no date". When the control is already empty and valid
    // there is nothing to redo. Clearing an invalid state still reshows the (empty) text.
    if (FAllowEmpty && value == 0) {
        if (FEmpty && !FInvalid) return;
        const bool changed = !FEmpty;
        FEmpty = true;
        SetInvalid(false);
        ShowDate();
        if (changed) Change();
        return;
    }
    const TDateTime day = WholeDay(value);
    // A date outside the range is ignored here rather than clamped. SetDateRange and StepPart
    // clamp instead.
    if (!InRange(day)) return;
    Select(day);
}

void TWyDateEdit::SetAllowEmpty(bool value) {
    if (value == FAllowEmpty) return;
    FAllowEmpty = value;
    if (!value && FEmpty) {
        // Turning AllowEmpty off while empty cannot leave the control without a date. It takes
        // today, clamped to the range, and reports a change.
        FDate = NearestInRange(WholeDay(vcl::Date()));
        FEmpty = false;
        ShowDate();
        Change();
    }
}

void TWyDateEdit::SetMinDate(TDateTime value) {
    SetDateRange(value, FMaxDate);
}

void TWyDateEdit::SetMaxDate(TDateTime value) {
    SetDateRange(FMinDate, value);
}

void TWyDateEdit::SetDateRange(TDateTime minDate, TDateTime maxDate) {
    minDate = WholeDay(minDate);
    maxDate = WholeDay(maxDate);
    // A range that is inverted or outside the encoder's serials is dropped entirely. Since
    // SetMinDate pairs the new value with the current maximum, raising the minimum above the
    // current maximum is ignored; widen the maximum first.
    if (!(FirstDateSerial <= minDate && minDate <= maxDate && maxDate <= LastDateSerial)) return;
    FMinDate = minDate;
    FMaxDate = maxDate;
    // The current date is pulled to the nearer end of the new range. Select then reports the
    // change.
    if (!FEmpty && !InRange(FDate)) Select(NearestInRange(FDate));
}

TDateTime TWyDateEdit::NearestInRange(TDateTime date) const {
    return std::min(std::max(date, FMinDate), FMaxDate);
}

void TWyDateEdit::Select(TDateTime date) {
    // Leaving the empty state counts as a change even when FDate already holds the same value.
    const bool changed = FEmpty || date != FDate;
    FDate = date;
    FEmpty = false;
    SetInvalid(false);
    ShowDate();
    if (changed) Change();
}

void TWyDateEdit::Change() {
    // OnChange stays quiet while the component is loading from a form.
    if (Loading()) return;
    if (OnChange) OnChange(this);
}

// ==== Text: showing, committing, stepping =================================================

String TWyDateEdit::DisplayFormat() const {
    // The locale's short format is shown with its year widened to four digits. An explicit
    // DateFormat is used exactly as given.
    return FDateFormat.empty() ? FourDigitYears(FormatSettings().ShortDateFormat) : FDateFormat;
}

void TWyDateEdit::SetDateFormat(const String& value) {
    if (value == FDateFormat) return;
    // The text is reformatted only when the edit still shows the committed date, so uncommitted
    // typing survives a format change.
    const bool shown = !FInvalid && Text() == FShownText;
    FDateFormat = value;
    if (shown) ShowDate();
}

void TWyDateEdit::ShowDate() {
    FShownText = FEmpty ? String() : FormatDate(DisplayFormat(), FDate);
    // FShowing makes EditChange ignore this programmatic text change. It therefore neither clears
    // FReportedText nor raises a value-changed notice.
    FShowing = true;
    FEdit->SetText(FShownText);
    FShowing = false;
}

void TWyDateEdit::SetInvalid(bool value) {
    if (value == FInvalid) return;
    FInvalid = value;
    // When valid, the edit follows the control's colour again. When invalid, it gets the
    // invalid-entry colour, which ColorChanged reapplies.
    FEdit->SetParentColor(!value);
    if (value) FEdit->SetColor(clInvalidEntry);
    Invalidate();
    NotifyAccessible(TAccessibleEvent::aeStateChanged);
    NotifyAccessible(TAccessibleEvent::aeDescriptionChanged);
}

bool TWyDateEdit::Commit() {
    const String text = Text();
    // The text shown for the date names it, whatever a two-digit year would read as today.
    if (text == FShownText) {
        SetInvalid(false);
        return true;
    }
    // When empties are allowed, text of only spaces and tabs, or no text at all, clears the date.
    if (FAllowEmpty && text.find_first_not_of(" \t") == String::npos) {
        SetDate(0);
        return true;
    }
    TDateTime date = 0;
    // Parsing uses the locale's own short format, not the widened display format.
    const String format = FDateFormat.empty() ? FormatSettings().ShortDateFormat : FDateFormat;
    // A date that parses but lies outside the range fails just like unparsable text. The previous
    // FDate is kept either way.
    if (TryParseDate(text, format, date) && InRange(date)) {
        Select(date);
        return true;
    }
    SetInvalid(true);
    // OnInvalidDate fires once per distinct bad text. EditChange clears FReportedText on every
    // user edit, so text that is typed again is reported again.
    if (text != FReportedText) {
        FReportedText = text;
        if (OnInvalidDate) OnInvalidDate(this, text);
    }
    return false;
}

void TWyDateEdit::StepPart(int step) {
    // The cursor's place before a commit shows the text anew.
    const auto cursor = static_cast<std::size_t>(FEdit->SelStart());
    if (!Commit()) return;
    // From an empty control, stepping starts at today, clamped to the range.
    const TDateTime from = FEmpty ? NearestInRange(WholeDay(vcl::Date())) : FDate;
    // The part under the cursor: the last field the shown text starts before it, else the
    // first. A day's name is no part to step.
    char part = 0;
    std::size_t at = 0;
    for (const TDateFormatPiece& p : SplitDateFormat(DisplayFormat())) {
        // Pieces with no letter are literal text. A 'd' run longer than two is a day name, which
        // has no step.
        const bool steppable = p.Letter != 0 && !(p.Letter == 'd' && p.Count > 2);
        // Example with "dd/mm/yyyy" showing "05/03/2024" and the cursor at 4: dd starts at 0 and
        // mm at 3, both at or before 4, while yyyy starts at 6. So the part is 'm'.
        if (steppable && (part == 0 || at <= cursor)) part = p.Letter;
        // Each piece's start is found by formatting it alone against the date, because widths such
        // as month names vary from date to date.
        at += FormatDate(JoinDateFormat({p}), from).size();
    }
    std::optional<TDateTime> to;
    // Years step as twelve months, so 29 February steps to 28 February in a non-leap year.
    if (part == 'm' || part == 'y')
        to = MonthsAway(from, part == 'm' ? step : 12 * step);
    else if (from + step >= FirstDateSerial && from + step <= LastDateSerial)
        to = from + step;
    if (!to) return;
    // The result is clamped, so stepping past either end of the range stays at that end.
    Select(NearestInRange(*to));
    // The cursor is put back after Select has rewritten the text, so repeated presses keep
    // stepping the same part.
    FEdit->SetSelStart(static_cast<int>(cursor));
}

void TWyDateEdit::EditChange(TObject*) {
    if (FShowing) return;
    FReportedText.clear();
    NotifyAccessible(TAccessibleEvent::aeValueChanged);
}

void TWyDateEdit::EditKeyDown(TObject*, std::uint16_t& key, TShiftState shift) {
    const bool alt = shift.Contains(TShiftFlag::ssAlt);
    // Alt+Down, or F4 with no modifier, opens the calendar. The key is zeroed so the edit does not
    // act on it as well.
    if ((key == VK_DOWN && alt) || (key == VK_F1 + 3 && shift.Empty())) {
        DropDown();
        key = 0;
    } else if ((key == VK_UP || key == VK_DOWN) && !alt) {
        // Up steps the part under the cursor forward by one, and Down steps it back.
        StepPart(key == VK_UP ? 1 : -1);
        key = 0;
    } else if (key == VK_RETURN) {
        // Enter commits but leaves the key alone, so the edit and form still see it.
        Commit();
    }
}

void TWyDateEdit::EditExit(TObject*) {
    // The pop-up takes the focus from the field while it is open; the field commits when
    // the pop-up closes or the focus leaves for good.
    if (!DroppedDown()) Commit();
}

void TWyDateEdit::LocaleChanged() {
    TCustomControl::LocaleChanged();
    // As with a format change, only text that still shows the committed date is reformatted for
    // the new locale.
    if (!FInvalid && Text() == FShownText) ShowDate();
}

// ==== The drop-down =======================================================================

void TWyDateEdit::CreatePopup() {
    // The popup is made on first open and owned by this control. The calendar is owned and
    // parented by the popup.
    FPopup = new TPopupWindow(this);
    FPopup->SetName("Popup");
    FCalendar = new TWyCalendar(FPopup);
    FCalendar->SetName("Calendar");
    FCalendar->SetParent(FPopup);
    FCalendar->SetAlign(TAlign::alClient);
    FCalendar->SetViewStyle(TCalendarView::cvMonthView);
    FCalendar->SetKeyboardMode(TKeyboardMode::kmQtCalendar);
    FCalendar->OnActivate = TNotifyEvent(this, &TWyDateEdit::CalendarActivate);
    FCalendar->OnGetDateMark = TGetDateMarkEvent(this, &TWyDateEdit::CalendarGetDateMark);
    FCalendar->Grid()->OnDayClick = TDayClickEvent(this, &TWyDateEdit::GridDayClick);
    FCalendar->Grid()->OnKeyDown = TKeyEvent(this, &TWyDateEdit::GridKeyDown);
    // Keyboard focus goes to the day grid, so GridKeyDown sees Escape, F4 and Alt+Up while the
    // popup is open.
    FPopup->SetActiveControl(FCalendar->Grid());
    FPopup->OnCloseUp = TNotifyEvent(this, &TWyDateEdit::PopupCloseUp);
}

void TWyDateEdit::DropDown() {
    // Opening is ignored when the calendar is already open, the drop-down is switched off, or the
    // control is not shown as enabled.
    if (DroppedDown() || !FDropDownEnabled || !ShowsEnabled()) return;
    // What was typed counts; the calendar opens on the date it names, or on the last one.
    Commit();
    if (OnDropDown) OnDropDown(this);
    OpenDropDown(FEmpty ? NearestInRange(WholeDay(vcl::Date())) : FDate);
    Invalidate();
    NotifyAccessible(TAccessibleEvent::aeStateChanged);
}

void TWyDateEdit::CloseUp(bool accept) {
    if (!DroppedDown()) return;
    if (accept)
        PickDate(DropDownDate());
    else
        CloseDropDown();
}

void TWyDateEdit::SetDropDownEnabled(bool value) {
    if (value == FDropDownEnabled) return;
    // The calendar is closed without accepting before the button disappears.
    if (!value) CloseUp(false);
    FDropDownEnabled = value;
    LayoutEdit();
    Invalidate();
}

void TWyDateEdit::OpenDropDown(TDateTime date) {
    if (!FPopup) CreatePopup();
    FPopup->SetFont(Font());
    // The width is 196, or 224 when week numbers are shown.
    FPopup->SetBounds(0, 0, PopupWidth + (FWeekNumbers ? WeekColumnWidth : 0), PopupHeight);
    // Colours, week start, options and range are applied on every open, so property changes made
    // while it was closed take effect.
    FCalendar->SetColors(FCalendarColors.get());
    FCalendar->SetStartOfWeek(FStartOfWeek);
    TCalendarOptions options = FCalendar->GetOptions();
    if (FWeekNumbers)
        options.Include(TCalOption::coShowWeekNumbers);
    else
        options.Exclude(TCalOption::coShowWeekNumbers);
    FCalendar->SetOptions(options);
    FCalendar->SetDateRange(FMinDate, FMaxDate);
    // The calendar returns to the month view in case the last session left it in another view.
    FCalendar->SetViewStyle(TCalendarView::cvMonthView);
    FCalendar->Grid()->SetSelectedDate(date);
    FPopup->Popup(this);
}

void TWyDateEdit::CloseDropDown() {
    if (FPopup) FPopup->CloseUp();
}

bool TWyDateEdit::DropDownOpen() const {
    return FPopup && FPopup->PoppedUp();
}

TDateTime TWyDateEdit::DropDownDate() const {
    return FCalendar->Grid()->SelectedDate();
}

void TWyDateEdit::PickDate(TDateTime date) {
    // A date outside the range is not taken, but the popup still closes.
    if (InRange(date)) Select(date);
    CloseDropDown();
}

void TWyDateEdit::DropDownClosed() {
    Invalidate();
    NotifyAccessible(TAccessibleEvent::aeStateChanged);
    // Focus returns to the field, so its later exit commits normally. EditExit skips the commit
    // only while the popup is open.
    if (FEdit->CanFocus()) FEdit->SetFocus();
    if (OnCloseUp) OnCloseUp(this);
}

void TWyDateEdit::PopupCloseUp(TObject*) {
    DropDownClosed();
}

void TWyDateEdit::GridDayClick(TObject*, TDateTime date) {
    PickDate(date);
}

void TWyDateEdit::GridKeyDown(TObject*, std::uint16_t& key, TShiftState shift) {
    // Escape, F4 or Alt+Up inside the grid closes without taking the grid's date.
    if (key == VK_ESCAPE || key == VK_F1 + 3 ||
        (key == VK_UP && shift.Contains(TShiftFlag::ssAlt))) {
        CloseUp(false);
        key = 0;
    }
}

void TWyDateEdit::CalendarActivate(TObject*) {
    // Activating the calendar accepts its selected date, just as a day click does.
    CloseUp(true);
}

void TWyDateEdit::CalendarGetDateMark(TObject*, TDateTime date, TDateMark& mark) {
    // Handlers receive this control as the sender, not the inner calendar.
    if (OnGetDateMark) OnGetDateMark(this, date, mark);
}

// ==== Painting, layout and accessibility ==================================================

TRect TWyDateEdit::ButtonRect() const {
    const TRect client = ClientRect();
    // The button takes no width when the drop-down is off. It is capped at the client width on
    // narrow controls.
    const int width = FDropDownEnabled ? std::min(ButtonWidth, client.Width()) : 0;
    return RightToLeft() ? Rect(client.Left, client.Top, client.Left + width, client.Bottom)
                         : Rect(client.Right - width, client.Top, client.Right, client.Bottom);
}

void TWyDateEdit::LayoutEdit() {
    if (!FEdit) return;  // sized in the constructor before the edit is there
    const TRect client = ClientRect();
    const TRect button = ButtonRect();
    const int gap = FDropDownEnabled ? 1 : 2;
    // In right-to-left layout the button sits on the left, and the edit starts one pixel past it.
    const int left = RightToLeft() ? button.Right + gap : client.Left + 2;
    const int right = RightToLeft() ? client.Right - 2 : button.Left - gap;
    // Width and height are floored at zero, so a very small control never gives the edit negative
    // bounds.
    FEdit->SetBounds(left, client.Top + 2, std::max(0, right - left),
                     std::max(0, client.Height() - 4));
}

void TWyDateEdit::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    // The background follows the invalid state as well as the edit, so the frame area around the
    // edit matches it.
    canvas->Brush().Color = FInvalid ? clInvalidEntry : Color();
    canvas->FillRect(client);
    canvas->Brush().Color = clBtnShadow;
    canvas->FrameRect(client);
    if (!FDropDownEnabled) return;
    TRect button = ButtonRect();
    // The button is inset by one pixel so it stays inside the shadow frame.
    InflateRect(button, -1, -1);
    canvas->Brush().Color = DroppedDown() ? clBtnShadow : clBtnFace;
    canvas->FillRect(button);
    // The arrow: a triangle pointing down, drawn a line at a time.
    canvas->Pen().Color = ShowsEnabled() ? clBtnText : clGrayText;
    const int cx = (button.Left + button.Right) / 2;
    const int cy = (button.Top + button.Bottom) / 2 - 1;
    // Four rows form the arrow. Row i runs from cx-3+i toward cx+4-i, so each row is narrower by
    // one pixel at each end.
    for (int i = 0; i < 4; ++i) {
        canvas->MoveTo(cx - 3 + i, cy + i);
        canvas->LineTo(cx + 4 - i, cy + i);
    }
}

void TWyDateEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    // Only a left click inside the button rect toggles the calendar. Other clicks only reach the
    // base handler.
    if (button != TMouseButton::mbLeft || !ButtonRect().Contains(TPoint{x, y})) return;
    if (DroppedDown())
        CloseUp(false);
    else
        DropDown();
}

void TWyDateEdit::WMSize(TWMSize& message) {
    TCustomControl::WMSize(message);
    LayoutEdit();
}

void TWyDateEdit::FontChanged() {
    TCustomControl::FontChanged();
    LayoutEdit();
}

void TWyDateEdit::ColorChanged() {
    TCustomControl::ColorChanged();
    // A colour change would otherwise leave the edit without the invalid-entry colour while the
    // field is still invalid.
    if (FInvalid) FEdit->SetColor(clInvalidEntry);
}

void TWyDateEdit::LayoutDirectionChanged() {
    TCustomControl::LayoutDirectionChanged();
    LayoutEdit();
}

void TWyDateEdit::SetFocus() {
    // Focus always goes to the inner edit, which is where typing and keys are handled.
    FEdit->SetFocus();
}

TAccessibleStates TWyDateEdit::GetAccessibleStates() const {
    TAccessibleStates states;
    // Exactly one of expanded or collapsed is always reported, following the drop-down state.
    states.Include(DroppedDown() ? TAccessibleState::asExpanded : TAccessibleState::asCollapsed);
    if (FInvalid) states.Include(TAccessibleState::asInvalid);
    return states;
}

String TWyDateEdit::DefaultAccessibleDescription() const {
    // The description is the locale's invalid-entry wording while the text is invalid, and empty
    // otherwise.
    return FInvalid ? FormatSettings().CalendarWords.InvalidEntry : String();
}

}  // namespace wy
