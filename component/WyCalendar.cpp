// SPDX-License-Identifier: MIT
// TWyCalendar: the calendar panel and its themed cell painting.
//
// Index
//   Class information
//   Construction and destruction
//   Date, options and view, forwarded to the grid
//   Title bar
//   Colours and fonts
//   Painting
#include "wyntra/calendar/WyCalendar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "wyntra/vcl/rtl/Locale.h"

#include "CalendarCellPainter.h"

namespace wy {

using namespace vcl;

namespace {

using enum TCalOption;

// What a panel adds to its grid's options.
constexpr TCalendarOptions PanelOptions{coShowHeading, coShowFrame, coShowNavButtons, coShowTitle};
// The default declared to form files, which is not what a new panel holds (all twelve).
constexpr TCalendarOptions DeclaredOptions{coShowTrailingDays, coShowHorzLines,  coShowHeading,
                                           coAcceptHoliday,    coShowFocusRect,  coShowFrame,
                                           coShowWeekNumbers,  coShowNavButtons, coShowTitle};
static_assert(PanelOptions.Bits() == 0xC90 && DeclaredOptions.Bits() == 0xEFC);
// The arrows of the title bar: a symbol font where the machine has it, else triangles of a
// font it has, in the same size.
constexpr const char* SymbolFont = "Wingdings 3";
constexpr const char* SymbolLeft = "\u00C5";
constexpr const char* SymbolRight = "\u00C6";
constexpr const char* FallbackFont = "DejaVu Sans";
constexpr const char* FallbackLeft = "\u25C0";
constexpr const char* FallbackRight = "\u25B6";

}  // namespace

// ==== Class information ===================================================================

const TClassInfo& TWyCalendar::StaticClass() {
    using C = TWyCalendar;
    static const TClassInfo info =
        TClassBuilder<C>("TWyCalendar")
            .Publish("Align")
            .Publish("BorderStyle")
            .Str("Caption4Year", &C::GetCaption4Year, &C::SetCaption4Year)
            .Publish("Ctl3D")
            .Publish("Enabled")
            .Publish("Font")
            .Publish("ParentFont")
            .Publish("ShowHint")
            .NoDefault()
            .Enum("StartOfWeek", DayOfWeekInfo, &C::GetStartOfWeek, &C::SetStartOfWeek)
            .Int("Day", &C::Day, &C::SetDay)
            .Stored(false)
            .Int("Month", &C::Month, &C::SetMonth)
            .Stored(false)
            .Int("Year", &C::Year, &C::SetYear)
            .Stored(false)
            .Float("MinDate", &C::MinDate, &C::SetMinDate)
            .Stored([](const C& c) { return c.MinDate() != TCalendarGrid::FirstDay; })
            .Float("MaxDate", &C::MaxDate, &C::SetMaxDate)
            .Stored([](const C& c) { return c.MaxDate() != TCalendarGrid::LastDay; })
            .Object("Colors", [](const C& c) -> TPersistent* { return c.FColors; })
            .Enum("ViewStyle", CalendarViewInfo, &C::GetViewStyle, &C::SetViewStyle)
            .Default(TCalendarView::cvYearView)
            .Set("Options", CalOptionInfo, &C::GetOptions, &C::SetOptions)
            .Default(DeclaredOptions)
            .Enum("WeekNumberRule", WeekNumberRuleInfo, &C::GetWeekNumberRule,
                  &C::SetWeekNumberRule)
            .Default(TWeekNumberRule::wrFirstDayOfRow)
            .Enum("KeyboardMode", KeyboardModeInfo, &C::GetKeyboardMode, &C::SetKeyboardMode)
            .Default(TKeyboardMode::kmGrid)
            .Bool("MultiSelect", &C::MultiSelect, &C::SetMultiSelect)
            .Default(false)
            .Int("MaxSelectDays", &C::MaxSelectDays, &C::SetMaxSelectDays)
            .Default(7)
            .Float("SelStart", &C::SelStart, &C::SetSelStart)
            .Stored([](const C& c) { return c.MultiSelect(); })
            .Float("SelEnd", &C::SelEnd, &C::SetSelEnd)
            .Stored([](const C& c) { return c.MultiSelect(); })
            .Int("MonthColumns", &C::MonthColumns, &C::SetMonthColumns)
            .Default(1)
            .Int("MonthRows", &C::MonthRows, &C::SetMonthRows)
            .Default(1)
            .Int("MonthStep", &C::MonthStep, &C::SetMonthStep)
            .Default(1)
            .Event("OnViewChange", &C::OnViewChange)
            .Event("OnChange", &C::OnChange)
            .Event("OnGetDateMark", &C::OnGetDateMark)
            .Event("OnSelectionChange", &C::OnSelectionChange)
            .Build();
    return info;
}

void RegisterCalendarClasses() {
    RegisterClass(TCalendarGrid::StaticClass());
    RegisterClass(TCalendarButton::StaticClass());
    RegisterClass(TWyCalendar::StaticClass());
}

// ==== Construction and destruction ========================================================

TWyCalendar::TWyCalendar(TComponent* owner) : TCustomPanel(owner) {
    SetBounds(Left(), Top(), 158, 170);
    SetCtl3D(false);
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetBorderStyle(TBorderStyle::bsNone);
    SetBorderWidth(8);

    FColors = new TWyCalendarColors(this);

    FTitlePanel = new TPanel(this);
    FTitlePanel->SetName("TitlePanel");
    FTitlePanel->SetParent(this);
    FTitlePanel->SetAlign(TAlign::alTop);
    FTitlePanel->SetParentColor(true);
    FTitlePanel->SetCaption("");
    FTitlePanel->SetCtl3D(false);
    FTitlePanel->SetBevelOuter(TBevelCut::bvNone);
    FTitlePanel->SetBevelInner(TBevelCut::bvNone);
    FTitlePanel->SetBorderStyle(TBorderStyle::bsNone);
    FTitlePanel->SetHeight(15);
    FTitlePanel->SetVisible(true);

    FGrid = new TCalendarGrid(this);
    FGrid->SetName("Grid");
    FGrid->SetParent(this);
    FGrid->SetAlign(TAlign::alClient);
    FGrid->SetCaption4Year("Monat auswählen");
    FGrid->OnDrawCalendarCell = TDrawCalendarCellEvent(this, &TWyCalendar::GridDrawCell);
    FGrid->OnChange = TNotifyEvent(this, &TWyCalendar::GridChange);
    FGrid->OnSelectionChange = TNotifyEvent(this, &TWyCalendar::GridSelectionChange);
    FGrid->OnPageChange = TNotifyEvent(this, &TWyCalendar::GridPageChange);
    FGrid->OnViewChange = TNotifyEvent(this, &TWyCalendar::GridViewChange);
    FGrid->OnGetDateMark = TGetDateMarkEvent(this, &TWyCalendar::GridGetDateMark);
    FGrid->OnActivate = TNotifyEvent(this, &TWyCalendar::GridActivate);

    FPrevButton = new TCalendarButton(this);
    FPrevButton->SetName("PrevButton");
    FPrevButton->SetParent(FTitlePanel);
    FPrevButton->SetAlign(TAlign::alLeft);
    FPrevButton->SetParentFont(false);
    FPrevButton->SetFocusControl(FGrid);
    // Every press on an arrow is a step, however quickly it follows the last.
    FPrevButton->SetDoubleClicks(false);
    SetArrowFont(FPrevButton);
    FPrevButton->OnClick = TNotifyEvent(this, &TWyCalendar::NavButtonClick);

    FTitleButton = new TCalendarButton(this);
    FTitleButton->SetName("TitleButton");
    FTitleButton->SetParent(FTitlePanel);
    FTitleButton->SetCaption(" ");
    FTitleButton->SetFocusControl(FGrid);
    FTitleButton->SetAlign(TAlign::alClient);
    FTitleButton->Font()->SetColor(FColors->TitleTextColor());
    FTitleButton->SetAllowTimer(false);
    FTitleButton->OnClick = TNotifyEvent(this, &TWyCalendar::NavButtonClick);
    FTitleButton->SetAlignment(TAlignment::taCenter);

    FNextButton = new TCalendarButton(this);
    FNextButton->SetName("NextButton");
    FNextButton->SetParent(FTitlePanel);
    FNextButton->SetAlign(TAlign::alRight);
    FNextButton->SetFocusControl(FGrid);
    FNextButton->SetDoubleClicks(false);
    FNextButton->SetParentFont(false);
    SetArrowFont(FNextButton);
    FNextButton->OnClick = TNotifyEvent(this, &TWyCalendar::NavButtonClick);
    PointArrows();

    SetOptions(FGrid->CalOptions() + PanelOptions);
    FColors->ApplyColors();
    GridChange(this);
}

void TWyCalendar::SetArrowFont(TCalendarButton* button) {
    // Given at once: each change on its own would have the button measure its caption in a
    // font it never shows, and loading a font is costly.
    TFont font;
    font.Assign(button->Font());
    font.SetName(FontInstalled(SymbolFont) ? SymbolFont : FallbackFont);
    font.SetSize(9);
    font.SetColor(FColors->TitleTextColor());
    button->Font()->Assign(&font);
}

// Each arrow points to the side it sits on, which right to left is the other one.
void TWyCalendar::PointArrows() {
    const bool symbols = FPrevButton->Font()->Name() == SymbolFont;
    const char* left = symbols ? SymbolLeft : FallbackLeft;
    const char* right = symbols ? SymbolRight : FallbackRight;
    const bool rtl = RightToLeft();
    FPrevButton->SetCaption(rtl ? right : left);
    FNextButton->SetCaption(rtl ? left : right);
}

TWyCalendar::~TWyCalendar() {
    BeginDestroy();
    delete FNextButton;
    delete FPrevButton;
    delete FTitleButton;
    delete FTitlePanel;
    delete FGrid;
    FNextButton = FPrevButton = FTitleButton = nullptr;
    FTitlePanel = nullptr;
    FGrid = nullptr;
    delete FColors;
    FColors = nullptr;
}

// ==== Date, options and view, forwarded to the grid =======================================

int TWyCalendar::GetDatePart(int index) const {
    return index >= dpYear && index <= dpDay ? FGrid->GetDatePart(index) : -1;
}

void TWyCalendar::SetDatePart(int index, int value) {
    if (index >= dpYear && index <= dpDay) FGrid->SetDatePart(index, value);
}

void TWyCalendar::StepBackMonth() {
    if (FMonthStep == 1)
        FGrid->StepMonth(-1);
    else
        FGrid->StepMonths(-FMonthStep);
}

void TWyCalendar::StepForwardMonth() {
    if (FMonthStep == 1)
        FGrid->StepMonth(1);
    else
        FGrid->StepMonths(FMonthStep);
}

void TWyCalendar::StepBackYear() {
    StepYear(-1);
}

void TWyCalendar::StepForwardYear() {
    StepYear(1);
}

void TWyCalendar::StepYear(int step) {
    const int year = Year() + step;
    if (year >= 1 && year <= 9999) {
        // A year wholly outside the range is refused; in one partly inside, the date moves
        // to its nearest allowed day in one change.
        const auto y = static_cast<std::uint16_t>(year), m = static_cast<std::uint16_t>(Month());
        if (!FGrid->RangeMeets(EncodeDate(y, 1, 1), EncodeDate(y, 12, 31))) return;
        const int day = std::min(Day(), FGrid->DaysInMonth(year, m));
        if (FGrid->SelectInRange(EncodeDate(y, m, static_cast<std::uint16_t>(day)), Day() - day))
            return;
    }
    // 29 February first becomes the 28th, a day change of its own.
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDatePart(dpDay, 28);
    SetDatePart(dpYear, Year() + step);
}

void TWyCalendar::SetMinDate(TDateTime value) {
    if (Loading()) {
        FLoadedMinDate = value;
        return;
    }
    FGrid->SetMinDate(value);
    UpdateArrows();
}

void TWyCalendar::SetMaxDate(TDateTime value) {
    if (Loading()) {
        FLoadedMaxDate = value;
        return;
    }
    FGrid->SetMaxDate(value);
    UpdateArrows();
}

void TWyCalendar::SetDateRange(TDateTime minDate, TDateTime maxDate) {
    FGrid->SetDateRange(minDate, maxDate);
    UpdateArrows();
}

void TWyCalendar::SetSelStart(TDateTime value) {
    if (Loading())
        FLoadedSelStart = value;
    else
        FGrid->SetSelStart(value);
}

void TWyCalendar::SetSelEnd(TDateTime value) {
    if (Loading())
        FLoadedSelEnd = value;
    else
        FGrid->SetSelEnd(value);
}

void TWyCalendar::SetMonthColumns(int value) {
    FGrid->SetMonthColumns(value);
    MonthsShownChanged();
}

void TWyCalendar::SetMonthRows(int value) {
    FGrid->SetMonthRows(value);
    MonthsShownChanged();
}

void TWyCalendar::SetMonthStep(int value) {
    if (value >= 1 && value <= 12) FMonthStep = value;
}

void TWyCalendar::MonthsShownChanged() {
    UpdateTitle();
    UpdateArrows();
}

void TWyCalendar::Loaded() {
    TCustomPanel::Loaded();
    FGrid->SetLoadedRange(std::exchange(FLoadedMinDate, std::nullopt),
                          std::exchange(FLoadedMaxDate, std::nullopt));
    FGrid->SetLoadedSelection(std::exchange(FLoadedSelStart, std::nullopt),
                              std::exchange(FLoadedSelEnd, std::nullopt));
    UpdateArrows();
}

TCalendarOptions TWyCalendar::GetOptions() const {
    return FGrid->CalOptions();
}

void TWyCalendar::SetOptions(TCalendarOptions value) {
    const TCalendarOptions old = FGrid->CalOptions();
    if (value == old) return;
    auto changed = [&](TCalOption o) { return value.Contains(o) != old.Contains(o); };
    if (changed(TCalOption::coShowFrame)) Invalidate();
    if (changed(TCalOption::coShowNavButtons)) {
        FPrevButton->SetVisible(value.Contains(TCalOption::coShowNavButtons));
        FNextButton->SetVisible(value.Contains(TCalOption::coShowNavButtons));
    }
    if (changed(TCalOption::coShowTitle))
        FTitlePanel->SetVisible(value.Contains(TCalOption::coShowTitle));
    if (changed(TCalOption::coAllowViewChange))
        FTitleButton->SetButtonEnabled(value.Contains(TCalOption::coAllowViewChange));
    FGrid->SetCalOptions(value);
}

TCalendarView TWyCalendar::GetViewStyle() const {
    return FGrid->CalendarView();
}

void TWyCalendar::SetViewStyle(TCalendarView value) {
    FGrid->SetCalendarView(value);
}

TDayOfWeek TWyCalendar::GetStartOfWeek() const {
    return FGrid->StartOfWeek();
}

void TWyCalendar::SetStartOfWeek(TDayOfWeek value) {
    FGrid->SetStartOfWeek(value);
}

const String& TWyCalendar::GetCaption4Year() const {
    return FGrid->Caption4Year();
}

void TWyCalendar::SetCaption4Year(const String& value) {
    FGrid->SetCaption4Year(value);
}

TWeekNumberRule TWyCalendar::GetWeekNumberRule() const {
    return FGrid->WeekNumberRule();
}

void TWyCalendar::SetWeekNumberRule(TWeekNumberRule value) {
    FGrid->SetWeekNumberRule(value);
}

TKeyboardMode TWyCalendar::GetKeyboardMode() const {
    return FGrid->KeyboardMode();
}

void TWyCalendar::SetKeyboardMode(TKeyboardMode value) {
    FGrid->SetKeyboardMode(value);
}

void TWyCalendar::GridActivate(TObject*) {
    if (OnActivate) OnActivate(this);
}

void TWyCalendar::MarksChanged() {
    FGrid->MarksChanged();
}

void TWyCalendar::GridGetDateMark(TObject*, TDateTime date, TDateMark& mark) {
    if (OnGetDateMark) OnGetDateMark(this, date, mark);
}

// ==== Title bar ===========================================================================

void TWyCalendar::GridChange(TObject*) {
    UpdateTitle();
    UpdateArrows();
    if (OnChange) OnChange(this);
}

void TWyCalendar::GridSelectionChange(TObject*) {
    if (OnSelectionChange) OnSelectionChange(this);
}

// The title and the arrows follow the months shown, also where the date stays.
void TWyCalendar::GridPageChange(TObject*) {
    if (!FTitleButton) return;  // not yet made
    UpdateTitle();
    UpdateArrows();
}

void TWyCalendar::GridViewChange(TObject*) {
    UpdateTitle();
    UpdateArrows();
    // The buttons do something else in the other view.
    for (TCalendarButton* b : {FPrevButton, FTitleButton, FNextButton})
        if (b) b->AccessibleTextChanged();
    if (OnViewChange) OnViewChange(this);
}

void TWyCalendar::UpdateTitle() {
    auto monthTitle = [](int year, int month) {
        return FormatSettings().LongMonthNames[static_cast<std::size_t>(month - 1)] + " " +
               IntToLocaleStr(year);
    };
    String text = IntToLocaleStr(FGrid->Year());
    if (FGrid->CalendarView() == TCalendarView::cvMonthView) {
        // Several months: the first and the last shown.
        text = monthTitle(FGrid->FirstShownYear(), FGrid->FirstShownMonth());
        if (FGrid->MonthCount() > 1) {
            int year, month;
            FGrid->LastShownMonth(year, month);
            text += " \u2013 " + monthTitle(year, month);
        }
    }
    if (text == FTitleButton->Caption()) return;
    FTitleButton->SetCaption(text);
    AccessibleTextChanged();
}

// An arrow is disabled when the month or year it steps to lies wholly outside the range. Past
// the encoder's ends there is none to step to: the arrow stays, and its step raises.
void TWyCalendar::UpdateArrows() {
    if (!FPrevButton || !FNextButton) return;
    const auto y = static_cast<std::uint16_t>(FGrid->Year());
    TDateTime first, last;
    if (FGrid->CalendarView() == TCalendarView::cvMonthView) {
        // From the first day of the first month shown to the last day of the last.
        int lastYear, lastMonth;
        FGrid->LastShownMonth(lastYear, lastMonth);
        first = EncodeDate(static_cast<std::uint16_t>(FGrid->FirstShownYear()),
                           static_cast<std::uint16_t>(FGrid->FirstShownMonth()), 1);
        last = EncodeDate(static_cast<std::uint16_t>(lastYear),
                          static_cast<std::uint16_t>(lastMonth), 1) +
               FGrid->DaysInMonth(lastYear, lastMonth) - 1;
    } else {
        first = EncodeDate(y, 1, 1);
        last = EncodeDate(y, 12, 31);
    }
    FPrevButton->SetEnabled(first == TCalendarGrid::FirstDay || MinDate() < first);
    FNextButton->SetEnabled(last == TCalendarGrid::LastDay || MaxDate() > last);
}

void TWyCalendar::LocaleChanged() {
    TCustomPanel::LocaleChanged();
    UpdateTitle();
    // The buttons are named in the new language.
    for (TCalendarButton* b : {FPrevButton, FTitleButton, FNextButton}) b->AccessibleTextChanged();
}

void TWyCalendar::LayoutDirectionChanged() {
    TCustomPanel::LayoutDirectionChanged();
    PointArrows();
}

void TWyCalendar::NavButtonClick(TObject* sender) {
    const bool monthView = FGrid->CalendarView() == TCalendarView::cvMonthView;
    if (sender == FPrevButton) {
        if (monthView)
            StepBackMonth();
        else
            StepBackYear();
    } else if (sender == FNextButton) {
        if (monthView)
            StepForwardMonth();
        else
            StepForwardYear();
    } else if (sender == FTitleButton) {
        FGrid->PerformAction(TCalendarAction::caSwitchView);
    }
}

// ==== Colours and fonts ===================================================================

void TWyCalendar::SetColors(const TWyCalendarColors* value) {
    if (value != FColors) FColors->Assign(value);
}

void TWyCalendar::SetTodaySource(std::function<TDateTime()> source) {
    FGrid->SetTodaySource(std::move(source));
}

void TWyCalendar::ColorChanged(int index, TColor value) {
    switch (index) {
        case ciBackColor:
            SetColor(value);
            break;
        case ciTitleBackColor:
            if (FGrid) FGrid->SetFixedColor(value);
            break;
        case ciTitleTextColor:
            for (TCalendarButton* b : {FPrevButton, FTitleButton, FNextButton})
                if (b) b->SetTextColor(value);
            break;
        case ciFlyByColor:
            for (TCalendarButton* b : {FNextButton, FTitleButton, FPrevButton})
                if (b) b->SetFlyByColor(value);
            break;
        default:
            break;
    }
}

void TWyCalendar::RepaintColor(int index) {
    if (!FGrid || !FTitlePanel) return;
    // The cells whose colours the scheme's layer gives.
    auto cellsOf = [this](TCellLayer layer, TCellLayer orLayer) {
        const TCellLook look = SchemeLook(*FColors, *Font(), GetOptions());
        FGrid->InvalidateCells([&](const TCalendarCell& cell, TGridDrawState state) {
            const TCellLayer top = TopLayer(cell, state, look);
            return top == layer || top == orLayer;
        });
    };
    switch (index) {
        case ciBackColor:  // the margin, the title bar and every cell's background or frame
            Invalidate();
            FTitlePanel->Invalidate();
            FGrid->Invalidate();
            break;
        case ciTitleBackColor:  // the fixed cells, the lines, the caption and the frame
            Invalidate();
            FGrid->Invalidate();
            break;
        case ciTextColor:
            cellsOf(TCellLayer::lyNormal, TCellLayer::lyNormal);
            break;
        case ciTitleTextColor:  // the title bar's captions follow the buttons' fonts
            cellsOf(TCellLayer::lyFixed, TCellLayer::lyFixed);
            break;
        case ciTrailingTextColor:
            cellsOf(TCellLayer::lyTrailing, TCellLayer::lyTrailing);
            break;
        case ciTodaysColor:
        case ciTodaysBorderColor:
        case ciTodaysTextColor:
            cellsOf(TCellLayer::lyToday, TCellLayer::lyToday);
            break;
        case ciSelectedBorderColor:
        case ciSelectedColor:
        case ciSelectedTextColor:  // the span's days take them too
            cellsOf(TCellLayer::lySelected, TCellLayer::lySpan);
            break;

        case ciMonthBackColor:  // paints nothing
        case ciFlyByColor:      // the buttons show it themselves
            break;
        default:  // names no colour: the panel's own area, as designed
            Invalidate();
            break;
    }
}

void TWyCalendar::RepaintSpan() {
    if (!FGrid) return;
    const TCellLook look = SchemeLook(*FColors, *Font(), GetOptions());
    FGrid->InvalidateCells([&](const TCalendarCell& cell, TGridDrawState state) {
        return TopLayer(cell, state, look) == TCellLayer::lySpan;
    });
}

void TWyCalendar::FontChanged() {
    TCustomPanel::FontChanged();
    if (!FGrid || !FTitleButton || DestroyingControl()) return;
    FGrid->SetFont(Font());
    FTitleButton->SetFont(Font());
    for (TCalendarButton* b : {FTitleButton, FPrevButton, FNextButton})
        b->SetTextColor(FColors->TitleTextColor());
}

// ==== Painting ============================================================================

void TWyCalendar::Paint() {
    TCustomPanel::Paint();
    if (!GetOptions().Contains(TCalOption::coShowFrame)) return;
    TRect r = ClientRect();
    InflateRect(r, -3, -3);
    Canvas()->Brush().Color = FGrid->FixedColor();
    Canvas()->FrameRect(r);
}

namespace {

// The first letters of a text: UTF-8 continuation bytes belong to the letter before them.
String FirstLetters(const String& text, int count) {
    std::size_t end = 0;
    for (int letters = 0; letters < count && end < text.size(); ++letters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

}  // namespace

const TWyCalendar::TFitted& TWyCalendar::Fitted(int width) const {
    const TFormatSettings& names = FormatSettings();
    const TFont& font = *Font();
    if (FFitted.Width == width && FFitted.FontName == font.Name() &&
        FFitted.FontHeight == font.Height() && FFitted.FontStyle == font.Style().Bits() &&
        FFitted.ShortNames == names.ShortDayNames && FFitted.Digits == names.Digits)
        return FFitted;
    FFitted = {width,        font.Name(), font.Height(), font.Style().Bits(), names.ShortDayNames,
               names.Digits, {},          font.Height(), font.Height()};

    // Measured with a pixel to spare on either side; the canvas keeps the font it had.
    TCanvas& canvas = *FGrid->Canvas();
    TFont kept;
    kept.Assign(&canvas.Font());
    canvas.Font().Assign(&font);
    auto allFit = [&](const auto& texts) {
        for (const String& text : texts)
            if (canvas.TextWidth(text) + 2 > width) return false;
        return true;
    };
    // The largest height, down to the least, at which all texts fit; heights are negative for
    // the height of the characters, as form files hold them.
    auto fittingHeight = [&](const auto& texts) {
        const int sign = font.Height() < 0 ? -1 : 1;
        for (int pixels = std::abs(font.Height()); pixels > MinFittedHeight; --pixels) {
            canvas.Font().SetHeight(sign * pixels);
            if (allFit(texts)) return sign * pixels;
        }
        return sign * MinFittedHeight;
    };

    using TForm = std::array<String, 7>;
    TForm twoLetters;
    for (std::size_t d = 0; d < 7; ++d) twoLetters[d] = FirstLetters(names.ShortDayNames[d], 2);
    // Two letters do not always tell the days apart: Arabic names all begin with the same
    // article, and narrow names repeat (T, T).
    auto distinct = [](const TForm& form) {
        for (std::size_t d = 0; d < 7; ++d)
            for (std::size_t e = d + 1; e < 7; ++e)
                if (form[d] == form[e]) return false;
        return true;
    };
    const TForm* heading = nullptr;
    for (const TForm* form :
         {&names.ShortDayNames, &std::as_const(twoLetters), &names.NarrowDayNames})
        if (distinct(*form) && allFit(*form)) {
            heading = form;
            break;
        }
    if (!heading) {
        heading = distinct(names.NarrowDayNames) ? &names.NarrowDayNames
                  : distinct(twoLetters)         ? &std::as_const(twoLetters)
                                                 : &names.ShortDayNames;
        FFitted.HeadingHeight = fittingHeight(*heading);
    }
    FFitted.HeadingNames = *heading;

    // Every day and week number there is, in the locale's digits.
    std::array<String, 53> numbers;
    for (std::size_t n = 0; n < numbers.size(); ++n)
        numbers[n] = IntToLocaleStr(static_cast<int>(n) + 1);
    canvas.Font().Assign(&font);
    if (!allFit(numbers)) FFitted.NumberHeight = fittingHeight(numbers);
    canvas.Font().Assign(&kept);
    return FFitted;
}

void TWyCalendar::GridDrawCell(TObject*, const String& text, int col, int row, TRect rect,
                               TGridDrawState state, TTypeOfCell type) {
    TDateMark mark;
    const bool marked = FGrid->GetCellMark(col, row, mark);
    const TCalendarCell& cell = FGrid->CellAt(col, row);
    TCellLook look = SchemeLook(*FColors, *Font(), GetOptions());
    String shown = text;
    TFont font;
    if (FGrid->CalendarView() == TCalendarView::cvMonthView) {
        // Fitted to the day columns, the last of which is always one.
        const TFitted& fitted = Fitted(FGrid->ColWidths(FGrid->ColCount() - 1));
        int height = Font()->Height();
        if (type == TTypeOfCell::tcHeader && cell.Weekday && !text.empty()) {
            shown = fitted.HeadingNames[static_cast<std::size_t>(*cell.Weekday)];
            height = fitted.HeadingHeight;
        } else if (type != TTypeOfCell::tcHeader) {
            height = fitted.NumberHeight;
        }
        if (height != Font()->Height()) {
            font.Assign(Font());
            font.SetHeight(height);
            look.Font = &font;
        }
    }
    PaintCalendarCell(*FGrid->Canvas(), cell, shown, rect, state, marked ? &mark : nullptr, look);
}

}  // namespace wy
