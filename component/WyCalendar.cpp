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
//   Size
#include "wyntra/calendar/WyCalendar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "wyntra/calendar/WyDateEdit.h"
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
    RegisterClass(TWyDateEdit::StaticClass());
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
    FGrid->OnViewChange = TNotifyEvent(this, &TWyCalendar::GridViewChange);
    FGrid->OnPageChange = TNotifyEvent(this, &TWyCalendar::GridPageChange);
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
    PreferredSizeChanged();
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
    if (changed(TCalOption::coShowWeekNumbers) || changed(TCalOption::coShowTitle) ||
        changed(TCalOption::coShowNavButtons))
        PreferredSizeChanged();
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
    if (OnPageChange) OnPageChange(this);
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
    const TFormatSettings& names = FGrid->LocaleSettings();
    auto monthTitle = [&names](int year, int month) {
        return names.LongMonthNames[static_cast<std::size_t>(month - 1)] + " " +
               IntToLocaleStr(year, names);
    };
    String text = IntToLocaleStr(FGrid->ShownYear(), names);
    if (FGrid->CalendarView() == TCalendarView::cvMonthView) {
        // Several months: the first and the last shown.
        text = monthTitle(FGrid->ShownYear(), FGrid->ShownMonth());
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
    const auto y = static_cast<std::uint16_t>(FGrid->ShownYear());
    TDateTime first, last;
    if (FGrid->CalendarView() == TCalendarView::cvMonthView) {
        // From the first day of the first month shown to the last day of the last.
        int lastYear, lastMonth;
        FGrid->LastShownMonth(lastYear, lastMonth);
        first = EncodeDate(static_cast<std::uint16_t>(FGrid->ShownYear()),
                           static_cast<std::uint16_t>(FGrid->ShownMonth()), 1);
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
    NamesChanged();
}

void TWyCalendar::SetLocaleSettings(std::optional<TFormatSettings> settings) {
    FGrid->SetLocaleSettings(std::move(settings));
    NamesChanged();
}

void TWyCalendar::NamesChanged() {
    UpdateTitle();
    // The buttons are named in the new language.
    for (TCalendarButton* b : {FPrevButton, FTitleButton, FNextButton}) b->AccessibleTextChanged();
    PreferredSizeChanged();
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
    PreferredSizeChanged();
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

// Whether the seven forms of the day names tell the days apart.
bool Distinct(const std::array<String, 7>& form) {
    for (std::size_t d = 0; d < 7; ++d)
        for (std::size_t e = d + 1; e < 7; ++e)
            if (form[d] == form[e]) return false;
    return true;
}

std::array<String, 7> TwoLetters(const TFormatSettings& names) {
    std::array<String, 7> form;
    for (std::size_t d = 0; d < 7; ++d) form[d] = FirstLetters(names.ShortDayNames[d], 2);
    return form;
}

// The designed size of a new panel, which its preferred size never goes below.
constexpr int DesignedWidth = 158, DesignedHeight = 170;

}  // namespace

const TWyCalendar::TFitted& TWyCalendar::Fitted(int width) const {
    const TFormatSettings& names = FGrid->LocaleSettings();
    const TFont& font = *Font();
    if (FFitted.Width == width && FFitted.FontName == font.Name() &&
        FFitted.FontHeight == font.Height() && FFitted.FontStyle == font.Style().Bits() &&
        FFitted.ShortNames == names.ShortDayNames && FFitted.Digits == names.Digits &&
        FFitted.Names == FHeadingNames)
        return FFitted;
    FFitted = {width,        font.Name(), font.Height(), font.Style().Bits(), names.ShortDayNames,
               names.Digits, {},          font.Height(), font.Height(),       FHeadingNames};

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
    // Two letters do not always tell the days apart: Arabic names all begin with the same
    // article, and narrow names repeat (T, T).
    const TForm twoLetters = TwoLetters(names);
    // The forms in the order the heading tries them, from the one it asks for.
    std::vector<const TForm*> forms;
    switch (FHeadingNames) {
        case THeadingNames::hnLong:
            forms = {&names.LongDayNames, &names.ShortDayNames, &twoLetters, &names.NarrowDayNames};
            break;
        case THeadingNames::hnNarrow:
            forms = {&names.NarrowDayNames, &twoLetters, &names.ShortDayNames};
            break;
        default:
            forms = {&names.ShortDayNames, &twoLetters, &names.NarrowDayNames};
            break;
    }
    const TForm* heading = nullptr;
    for (const TForm* form : forms)
        if (Distinct(*form) && allFit(*form)) {
            heading = form;
            break;
        }
    if (!heading) {
        heading = Distinct(names.NarrowDayNames) ? &names.NarrowDayNames
                  : Distinct(twoLetters)         ? &twoLetters
                                                 : &names.ShortDayNames;
        FFitted.HeadingHeight = fittingHeight(*heading);
    }
    if (FHeadingNames != THeadingNames::hnNone) FFitted.HeadingNames = *heading;

    // Every day and week number there is, in the locale's digits.
    std::array<String, 53> numbers;
    for (std::size_t n = 0; n < numbers.size(); ++n)
        numbers[n] = IntToLocaleStr(static_cast<int>(n) + 1, names);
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

// ==== Size ================================================================================

void TWyCalendar::SetHeadingNames(THeadingNames value) {
    if (value == FHeadingNames) return;
    FHeadingNames = value;
    FGrid->InvalidateRow(0);
    PreferredSizeChanged();
}

bool TWyCalendar::GetPreferredSize(int& width, int& height) const {
    NeededSize(false, width, height);
    width = std::max(width, DesignedWidth);
    height = std::max(height, DesignedHeight);
    return true;
}

bool TWyCalendar::GetMinimumSize(int& width, int& height) const {
    NeededSize(false, width, height);
    return true;
}

// Measured in the panel's font, as the grid paints. Tight, a day cell holds its number inside
// the two frames drawn around it, and a heading cell (which has none) its name in the shortest
// form that still tells the days apart, with the pixel to spare on either side that Fitted
// asks: nothing is painted in a smaller font. Comfortable, every cell holds its text, the
// heading's names as HeadingNames asks, with room to spare.
void TWyCalendar::NeededSize(bool comfortable, int& width, int& height) const {
    TCanvas canvas;
    canvas.Font().Assign(Font());
    const TFormatSettings& names = FGrid->LocaleSettings();
    auto widest = [&](const auto& texts) {
        int w = 0;
        for (const String& text : texts) w = std::max(w, canvas.TextWidth(text));
        return w;
    };
    std::array<String, 53> numbers;
    for (std::size_t n = 0; n < numbers.size(); ++n)
        numbers[n] = IntToLocaleStr(static_cast<int>(n) + 1, names);
    const std::array<String, 7> twoLetters = TwoLetters(names);
    const int heading = comfortable && FHeadingNames == THeadingNames::hnLong
                            ? widest(names.LongDayNames)
                        : comfortable || !Distinct(twoLetters) ? widest(names.ShortDayNames)
                                                               : widest(twoLetters);
    const int number = widest(numbers);
    const int cellWidth =
        comfortable ? std::max(number, heading) + 8 : std::max(number + 4, heading + 2);
    const int cellHeight = canvas.TextHeight("0") + (comfortable ? 6 : 4);
    // Of several months, each as wide and as tall as one.
    const int columns =
        (GetOptions().Contains(TCalOption::coShowWeekNumbers) ? 8 : 7) * MonthColumns();
    // The year view's four columns of month names.
    std::array<String, 12> months;
    for (std::size_t m = 0; m < 12; ++m)
        months[m] = CharLength(names.LongMonthNames[m]) > 4 ? names.ShortMonthNames[m] + "."
                                                            : names.LongMonthNames[m];
    width = std::max(columns * cellWidth, 4 * (widest(months) + (comfortable ? 8 : 4)));
    height = 7 * cellHeight * MonthRows();
    if (GetOptions().Contains(TCalOption::coShowTitle)) {
        canvas.Font().Assign(FTitleButton->Font());
        // The first and the last month shown where there are several.
        const int month =
            widest(names.LongMonthNames) + canvas.TextWidth(" " + IntToLocaleStr(9999, names));
        int title =
            (FGrid->MonthCount() > 1 ? 2 * month + canvas.TextWidth(" \u2013 ") : month) + 4;
        if (GetOptions().Contains(TCalOption::coShowNavButtons))
            title += FPrevButton->Width() + FNextButton->Width();
        width = std::max(width, title);
        height += FTitlePanel->Height();
    }
    width += 2 * BorderWidth();
    height += 2 * BorderWidth();
}

}  // namespace wy
