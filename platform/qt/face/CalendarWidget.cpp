// SPDX-License-Identifier: MIT
// wyntra::CalendarWidget.
//
// Index
//   Construction
//   Dates, range and page
//   Appearance and options
//   Text formats and marks
//   The calendar's own
//   Palette, font and locale
//   Events
#include "wyntra/qt/CalendarWidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "wyntra/qt/ControlWidget.h"
#include "wyntra/vcl/rtl/Locale.h"

#include "FaceCalendar.h"

namespace wyntra {

using namespace wy;

namespace {

// Switches one of the calendar's options on or off.
void SetOption(TWyCalendar* calendar, TCalOption option, bool on) {
    // Reads the whole option set, changes one member and writes the set back in a single
    // SetOptions call.
    TCalendarOptions options = calendar->GetOptions();
    if (on)
        options.Include(option);
    else
        options.Exclude(option);
    calendar->SetOptions(options);
}

// Qt numbers the days from Monday (1) to Sunday (7), the platform from Sunday (0).
TDayOfWeek ToDayOfWeek(Qt::DayOfWeek day) {
    // Monday 1 stays 1 and Sunday 7 becomes 0; ToQtDayOfWeek maps 0 back to 7 and leaves 1 to 6 as
    // they are.
    return static_cast<TDayOfWeek>(static_cast<int>(day) % 7);
}
Qt::DayOfWeek ToQtDayOfWeek(TDayOfWeek day) {
    const int d = static_cast<int>(day);
    return static_cast<Qt::DayOfWeek>(d == 0 ? 7 : d);
}

// The first and the last day of the calendar, as QDate.
QDate FirstDay() {
    // ClampDate keeps every date the widget passes to the calendar between these two.
    return QDate(1, 1, 1);
}
QDate LastDay() {
    return QDate(9999, 12, 31);
}

// A colour over the background it is painted on: the calendar paints opaque colours.
vcl::TColor Over(const QColor& color, const QColor& background) {
    const double a = color.alphaF();
    // Each channel is mixed by alpha and rounded: black at alpha 0.5 over a white base gives 0 ×
    // 0.5 + 255 × 0.5 + 0.5 = 128.
    auto mix = [a](int c, int b) { return static_cast<int>(c * a + b * (1 - a) + 0.5); };
    return vcl::RGB(std::uint8_t(mix(color.red(), background.red())),
                    std::uint8_t(mix(color.green(), background.green())),
                    std::uint8_t(mix(color.blue(), background.blue())));
}

// What a text format says of a cell, laid over a mark: foreground, background, bold weight
// and tool tip, each where the format sets it.
void Merge(TDateMark& mark, const QTextCharFormat& format) {
    // Only the properties the format sets change the mark; everything else keeps what earlier
    // layers gave it.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        mark.TextColor = toTColor(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        mark.Color = toTColor(format.background().color());
    // A weight set below QFont::Bold clears a bold that an earlier layer set.
    if (format.hasProperty(QTextFormat::FontWeight)) mark.Bold = format.fontWeight() >= QFont::Bold;
    if (format.hasProperty(QTextFormat::TextToolTip)) mark.Hint = format.toolTip().toStdString();
}

void Merge(TDateMark& mark, const DateMark& by) {
    if (by.foreground.isValid()) mark.TextColor = toTColor(by.foreground);
    if (by.background.isValid()) mark.Color = toTColor(by.background);
    // Bold and marker can only be added here, never taken away; invalid colours and an empty tool
    // tip leave the mark's own.
    mark.Bold = mark.Bold || by.bold;
    mark.Marker = mark.Marker || by.marker;
    if (!by.toolTip.isEmpty()) mark.Hint = by.toolTip.toStdString();
}

}  // namespace

// ==== Construction ==========================================================================

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent) {
    // The calendar lives inside a ControlWidget child, which resizeEvent sets to the widget's
    // whole area.
    m_host = new ControlWidget(this);
    m_host->setObjectName("wyntra_calendar_host");
    m_calendar = m_host->createControl<FaceCalendar>();
    // As QCalendarWidget: the weekend in red.
    QTextCharFormat weekend;
    weekend.setForeground(Qt::red);
    // The formats are indexed by Qt's day number minus one: Saturday (6) at 5, Sunday (7) at 6.
    m_weekdayFormats[Qt::Saturday - 1] = weekend;
    m_weekdayFormats[Qt::Sunday - 1] = weekend;
    Connect();
    QWidget* grid = ControlWidget::widgetOf(m_calendar->Grid());
    // The grid's events pass through eventFilter first, for the wheel and for NoSelection mode; as
    // focus proxy the grid also takes this widget's focus.
    grid->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(grid);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Locale, font and palette are applied once here; later changes arrive through changeEvent.
    ApplyLocale();
    ApplyFont();
    ApplyPalette();
    // Taken after all set-up, so selectedRangeChanged is emitted only when a later change moves
    // the range away from this one.
    m_toldRange = selectedRange();
}

CalendarWidget::~CalendarWidget() = default;

void CalendarWidget::Connect() {
    m_calendar->OnChange = [this](vcl::TObject*) {
        // selectionChanged goes out before the range signal, which TellRange sends only if the
        // range differs from the last one told.
        emit selectionChanged();
        TellRange();
    };
    // Also where only the anchor moved.
    m_calendar->OnSelectionChange = [this](vcl::TObject*) { TellRange(); };
    m_calendar->OnActivate = [this](vcl::TObject*) { emit activated(selectedDate()); };
    m_calendar->OnPageChange = [this](vcl::TObject*) {
        emit currentPageChanged(yearShown(), monthShown());
    };
    m_calendar->OnViewChange = [this](vcl::TObject*) {
        // Hints are dropped first so a layout reacting to viewChanged reads fresh sizes.
        HintsChanged();
        emit viewChanged(view());
    };
    TCalendarGrid* grid = m_calendar->Grid();
    grid->OnDayClick = [this](vcl::TObject*, vcl::TDateTime date) { emit clicked(toQDate(date)); };
    // The first click of a double-click has selected the day under the pointer, unless it lies
    // outside the range or is no day.
    grid->OnDblClick = [this, grid](vcl::TObject*) {
        // Activation needs the month view, both clicks on one cell and that cell holding the
        // selected date, so a double-click on a day the first click could not select activates
        // nothing.
        if (view() == View::Month && grid->DblClickOnCurrentCell() && grid->ShowsSelectedDate() &&
            grid->CurrentDate() == grid->SelectedDate())
            emit activated(selectedDate());
    };
    // Layers in order: the weekday format, the date's own format, then the provider; later layers
    // override earlier colours and tool tips, so a Saturday given a blue date format shows blue,
    // not red.
    m_calendar->OnGetDateMark = [this](vcl::TObject*, vcl::TDateTime serial, TDateMark& mark) {
        const QDate date = toQDate(serial);
        // dayOfWeek runs from 1 to 7, one more than the array index.
        Merge(mark, m_weekdayFormats[std::size_t(date.dayOfWeek() - 1)]);
        if (const auto it = m_dateFormats.constFind(date); it != m_dateFormats.cend())
            Merge(mark, *it);
        if (m_provider) Merge(mark, m_provider(date));
    };
    // Day headings take the header format, then their weekday's own, so Saturday and Sunday
    // headings are red by default as well.
    grid->OnGetHeadingMark = [this](vcl::TObject*, const TCalendarCell& cell, TDateMark& mark) {
        Merge(mark, m_headerTextFormat);
        if (cell.Weekday)
            Merge(mark, m_weekdayFormats[std::size_t(ToQtDayOfWeek(*cell.Weekday) - 1)]);
    };
}

// ==== Dates, range and page =================================================================

QDate CalendarWidget::selectedDate() const {
    return toQDate(m_calendar->Date());
}

// A span collapses onto the date and is anchored there, also where the date stays.
void CalendarWidget::setSelectedDate(QDate date) {
    if (!date.isValid()) return;
    // Dates outside years 1 to 9999 are clamped first: a date in year 10000 becomes the last day
    // of 9999.
    const vcl::TDateTime serial = toDateTime(ClampDate(date));
    if (isRangeSelectionEnabled())
        m_calendar->SetSelection(serial, serial);
    else
        m_calendar->SetDate(serial);
}

bool CalendarWidget::isRangeSelectionEnabled() const {
    return m_calendar->MultiSelect();
}

void CalendarWidget::setRangeSelectionEnabled(bool enabled) {
    m_calendar->SetMultiSelect(enabled);
    // Switching modes changes what selectedRange reports, from one date to the calendar's span;
    // TellRange emits only if that differs.
    TellRange();
}

DateRange CalendarWidget::selectedRange() const {
    // Without range selection both ends of the range are the selected date.
    if (!isRangeSelectionEnabled()) return {selectedDate(), selectedDate()};
    return {toQDate(m_calendar->SelStart()), toQDate(m_calendar->SelEnd())};
}

int CalendarWidget::maximumRangeLength() const {
    return m_calendar->MaxSelectDays();
}

void CalendarWidget::setMaximumRangeLength(int days) {
    m_calendar->SetMaxSelectDays(days);
    // If the new limit leaves the reported range changed, TellRange emits it; otherwise nothing is
    // emitted.
    TellRange();
}

void CalendarWidget::TellRange() {
    const DateRange range = selectedRange();
    // OnChange and OnSelectionChange may both report one change, yet selectedRangeChanged goes out
    // once.
    if (range == m_toldRange) return;
    m_toldRange = range;
    emit selectedRangeChanged(range.first, range.last);
}

QDate CalendarWidget::ClampDate(QDate date) const {
    return std::clamp(date, FirstDay(), LastDay());
}

QDate CalendarWidget::minimumDate() const {
    return toQDate(m_calendar->MinDate());
}

QDate CalendarWidget::maximumDate() const {
    return toQDate(m_calendar->MaxDate());
}

// As QCalendarWidget: a bound that would cross the other takes the other with it.
void CalendarWidget::setMinimumDate(QDate date) {
    if (!date.isValid()) return;
    date = ClampDate(date);
    // A minimum later than the current maximum moves the maximum up to the same day, leaving a
    // range of one day.
    setDateRange(date, std::max(date, maximumDate()));
}

void CalendarWidget::setMaximumDate(QDate date) {
    if (!date.isValid()) return;
    date = ClampDate(date);
    setDateRange(std::min(date, minimumDate()), date);
}

void CalendarWidget::clearMinimumDate() {
    // Resets the bound to the first day the widget can represent.
    setMinimumDate(FirstDay());
}

void CalendarWidget::clearMaximumDate() {
    setMaximumDate(LastDay());
}

void CalendarWidget::setDateRange(QDate min, QDate max) {
    if (!min.isValid() || !max.isValid()) return;
    // Reversed bounds are swapped rather than rejected.
    if (min > max) std::swap(min, max);
    m_calendar->SetDateRange(toDateTime(ClampDate(min)), toDateTime(ClampDate(max)));
}

int CalendarWidget::yearShown() const {
    return m_calendar->Grid()->ShownYear();
}

int CalendarWidget::monthShown() const {
    return m_calendar->Grid()->ShownMonth();
}

void CalendarWidget::setMonthsShown(int columns, int rows) {
    // Out-of-range counts are ignored as a whole: neither columns nor rows change.
    if (columns < 1 || columns > TCalendarGrid::MaxMonthColumns || rows < 1 ||
        rows > TCalendarGrid::MaxMonthRows)
        return;
    m_calendar->SetMonthColumns(columns);
    m_calendar->SetMonthRows(rows);
    HintsChanged();
}

int CalendarWidget::monthColumns() const {
    return m_calendar->MonthColumns();
}

int CalendarWidget::monthRows() const {
    return m_calendar->MonthRows();
}

void CalendarWidget::setCurrentPage(int year, int month) {
    m_calendar->Grid()->ShowPage(year, month);
}

void CalendarWidget::showNextMonth() {
    // At the end of a year the month passed is 13, and 0 at the start in showPreviousMonth; the
    // carry into the year is left to ShowPage.
    setCurrentPage(yearShown(), monthShown() + 1);
}

void CalendarWidget::showPreviousMonth() {
    setCurrentPage(yearShown(), monthShown() - 1);
}

void CalendarWidget::showNextYear() {
    setCurrentPage(yearShown() + 1, monthShown());
}

void CalendarWidget::showPreviousYear() {
    setCurrentPage(yearShown() - 1, monthShown());
}

// The current day goes back to the selected date with the page.
void CalendarWidget::showSelectedDate() {
    m_calendar->SetDate(m_calendar->Date());
}

void CalendarWidget::showToday() {
    // Only the page moves; the selection stays where it is.
    const QDate today = toQDate(m_calendar->Grid()->Today());
    setCurrentPage(today.year(), today.month());
}

// ==== Appearance and options ================================================================

Qt::DayOfWeek CalendarWidget::firstDayOfWeek() const {
    return ToQtDayOfWeek(m_calendar->GetStartOfWeek());
}

void CalendarWidget::setFirstDayOfWeek(Qt::DayOfWeek dayOfWeek) {
    // Values outside Monday to Sunday are ignored.
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday) return;
    m_calendar->SetStartOfWeek(ToDayOfWeek(dayOfWeek));
}

bool CalendarWidget::isGridVisible() const {
    // Grid visibility stands for the horizontal lines option only.
    return m_calendar->GetOptions().Contains(TCalOption::coShowHorzLines);
}

void CalendarWidget::setGridVisible(bool show) {
    SetOption(m_calendar, TCalOption::coShowHorzLines, show);
}

QCalendarWidget::SelectionMode CalendarWidget::selectionMode() const {
    return m_selectionMode;
}

void CalendarWidget::setSelectionMode(QCalendarWidget::SelectionMode mode) {
    // Only stored here: eventFilter reads it for every grid event.
    m_selectionMode = mode;
}

QCalendarWidget::HorizontalHeaderFormat CalendarWidget::horizontalHeaderFormat() const {
    return m_headerFormat;
}

void CalendarWidget::setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat format) {
    // An unchanged format returns early, so the hints are not dropped for nothing.
    if (format == m_headerFormat) return;
    m_headerFormat = format;
    switch (format) {
        case QCalendarWidget::SingleLetterDayNames:
            m_calendar->SetHeadingNames(THeadingNames::hnNarrow);
            break;
        case QCalendarWidget::LongDayNames:
            m_calendar->SetHeadingNames(THeadingNames::hnLong);
            break;
        case QCalendarWidget::NoHorizontalHeader:
            m_calendar->SetHeadingNames(THeadingNames::hnNone);
            break;
        // ShortDayNames and any other value give the short names.
        default:
            m_calendar->SetHeadingNames(THeadingNames::hnShort);
            break;
    }
    HintsChanged();
}

QCalendarWidget::VerticalHeaderFormat CalendarWidget::verticalHeaderFormat() const {
    // Only two states are told apart: week numbers shown read as ISOWeekNumbers, whatever
    // weekNumberRule says.
    return m_calendar->GetOptions().Contains(TCalOption::coShowWeekNumbers)
               ? QCalendarWidget::ISOWeekNumbers
               : QCalendarWidget::NoVerticalHeader;
}

void CalendarWidget::setVerticalHeaderFormat(QCalendarWidget::VerticalHeaderFormat format) {
    SetOption(m_calendar, TCalOption::coShowWeekNumbers, format == QCalendarWidget::ISOWeekNumbers);
    HintsChanged();
}

bool CalendarWidget::isNavigationBarVisible() const {
    return m_calendar->GetOptions().Contains(TCalOption::coShowTitle);
}

void CalendarWidget::setNavigationBarVisible(bool visible) {
    SetOption(m_calendar, TCalOption::coShowTitle, visible);
    HintsChanged();
}

// ==== Text formats and marks ================================================================

QMap<QDate, QTextCharFormat> CalendarWidget::dateTextFormat() const {
    return m_dateFormats;
}

QTextCharFormat CalendarWidget::dateTextFormat(QDate date) const {
    return m_dateFormats.value(date);
}

void CalendarWidget::setDateTextFormat(QDate date, const QTextCharFormat& format) {
    // A null date clears every date format, as QCalendarWidget does.
    if (date.isNull())
        m_dateFormats.clear();
    else
        m_dateFormats[date] = format;
    // Each setter of formats or provider ends here, so the calendar is told its marks have
    // changed.
    marksChanged();
}

QTextCharFormat CalendarWidget::weekdayTextFormat(Qt::DayOfWeek dayOfWeek) const {
    // Days out of range read as an empty format.
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday) return {};
    return m_weekdayFormats[std::size_t(dayOfWeek - 1)];
}

void CalendarWidget::setWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format) {
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday) return;
    m_weekdayFormats[std::size_t(dayOfWeek - 1)] = format;
    marksChanged();
}

QTextCharFormat CalendarWidget::headerTextFormat() const {
    return m_headerTextFormat;
}

void CalendarWidget::setHeaderTextFormat(const QTextCharFormat& format) {
    m_headerTextFormat = format;
    marksChanged();
}

void CalendarWidget::setDateMarkProvider(DateMarkProvider provider) {
    m_provider = std::move(provider);
    marksChanged();
}

void CalendarWidget::marksChanged() {
    m_calendar->MarksChanged();
}

void CalendarWidget::updateCell(QDate) {
    // The date is not used: the whole grid is invalidated.
    updateCells();
}

void CalendarWidget::updateCells() {
    m_calendar->Grid()->Invalidate();
}

// ==== The calendar's own ====================================================================

CalendarWidget::View CalendarWidget::view() const {
    return m_calendar->GetViewStyle() == TCalendarView::cvMonthView ? View::Month : View::Year;
}

void CalendarWidget::setView(View view) {
    m_calendar->SetViewStyle(view == View::Month ? TCalendarView::cvMonthView
                                                 : TCalendarView::cvYearView);
}

CalendarWidget::WeekNumberRule CalendarWidget::weekNumberRule() const {
    return m_calendar->GetWeekNumberRule() == TWeekNumberRule::wrIsoMajority
               ? WeekNumberRule::IsoMajority
               : WeekNumberRule::FirstDayOfRow;
}

void CalendarWidget::setWeekNumberRule(WeekNumberRule rule) {
    m_calendar->SetWeekNumberRule(rule == WeekNumberRule::IsoMajority
                                      ? TWeekNumberRule::wrIsoMajority
                                      : TWeekNumberRule::wrFirstDayOfRow);
}

TWyCalendarColors* CalendarWidget::colorScheme() const {
    return m_calendar->Colors();
}

void CalendarWidget::setColorScheme(const TWyCalendarColors* scheme) {
    // A null scheme hands the colours back to the palette; the flag is set before ApplyPalette
    // reads it.
    m_paletteColors = !scheme;
    if (scheme) {
        m_calendar->SetColors(scheme);
        // A given scheme is set and applied at once, and later ApplyPalette calls leave its
        // colours alone.
        m_calendar->Colors()->ApplyColors();
    } else {
        ApplyPalette();
    }
}

TWyCalendar* CalendarWidget::calendar() const {
    return m_calendar;
}

// ==== Palette, font and locale ==============================================================

// The palette's roles as the calendar's scheme; the disabled group while disabled, the
// inactive one while the window is. Translucent roles (placeholder text) are laid over the
// base they are painted on.
void CalendarWidget::ApplyPalette() {
    const QPalette& p = palette();
    // Disabled wins over activation: a disabled widget in the active window takes the Disabled
    // group.
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const QColor base = p.color(group, QPalette::Base);
    // Every role goes through Over against the base, so a translucent role becomes the opaque
    // colour it would show there.
    auto role = [&](QPalette::ColorRole r) { return Over(p.color(group, r), base); };
    const vcl::TColor button = role(QPalette::Button), buttonText = role(QPalette::ButtonText);
    if (m_paletteColors) {
        TWyCalendarColors* c = m_calendar->Colors();
        c->SetColorByIndex(ciBackColor, role(QPalette::Base));
        c->SetColorByIndex(ciTextColor, role(QPalette::Text));
        c->SetColorByIndex(ciTitleBackColor, button);
        c->SetColorByIndex(ciTitleTextColor, buttonText);
        c->SetColorByIndex(ciMonthBackColor, role(QPalette::Base));
        c->SetColorByIndex(ciTrailingTextColor, role(QPalette::PlaceholderText));
        c->SetColorByIndex(ciTodaysColor, role(QPalette::Base));
        c->SetColorByIndex(ciTodaysBorderColor, role(QPalette::Highlight));
        c->SetColorByIndex(ciTodaysTextColor, role(QPalette::Text));
        c->SetColorByIndex(ciSelectedBorderColor, role(QPalette::Highlight));
        c->SetColorByIndex(ciSelectedColor, role(QPalette::Highlight));
        c->SetColorByIndex(ciSelectedTextColor, role(QPalette::HighlightedText));
        c->SetColorByIndex(ciFlyByColor, role(QPalette::Highlight));
    }
    // Runs with either scheme: the title panel's colour follows the scheme's title background.
    m_calendar->TitlePanel()->SetColor(m_calendar->Colors()->TitleBackColor());
}

void CalendarWidget::ApplyFont() {
    // QFontInfo gives the font actually matched, so the calendar gets the resolved family and
    // pixel size rather than the requested ones.
    const QFontInfo info(font());
    vcl::TFont font;
    font.SetName(info.family().toStdString());
    font.SetHeight(-info.pixelSize());
    vcl::TFontStyles style;
    if (info.bold()) style.Include(vcl::TFontStyle::fsBold);
    if (info.italic()) style.Include(vcl::TFontStyle::fsItalic);
    font.SetStyle(style);
    // The text colour is the scheme's as it stands at this call.
    font.SetColor(m_calendar->Colors()->TextColor());
    m_calendar->SetFont(&font);
    HintsChanged();
}

// The widget's own locale names the days and months, and decides the first day of the week,
// as in QCalendarWidget. Where it is the platform's, the calendar reads the platform's names.
void CalendarWidget::ApplyLocale() {
    vcl::TFormatSettings names = vcl::FormatSettingsForLocale(locale().name().toStdString());
    if (names.LocaleName == vcl::FormatSettings().LocaleName)
        m_calendar->SetLocaleSettings(std::nullopt);
    else
        m_calendar->SetLocaleSettings(std::move(names));
    // Resets the first day of the week to the locale's, replacing one set earlier with
    // setFirstDayOfWeek.
    setFirstDayOfWeek(locale().firstDayOfWeek());
    HintsChanged();
}

void CalendarWidget::HintsChanged() {
    // Both cached hints are cleared and recomputed from the host on the next request;
    // updateGeometry lets the layout ask again.
    m_hint = m_minimumHint = QSize();
    updateGeometry();
}

QSize CalendarWidget::sizeHint() const {
    // Computed from the host on the first request after HintsChanged, then reused.
    if (!m_hint.isValid()) m_hint = m_host->sizeHint();
    return m_hint;
}

QSize CalendarWidget::minimumSizeHint() const {
    if (!m_minimumHint.isValid()) m_minimumHint = m_host->minimumSizeHint();
    return m_minimumHint;
}

// ==== Events ================================================================================

bool CalendarWidget::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::LayoutRequest:
            // The calendar's hints have changed (a change made on calendar()).
            HintsChanged();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void CalendarWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            ApplyPalette();
            break;
        case QEvent::ActivationChange:
            // Only palettes whose active and inactive groups differ need the colours re-applied on
            // activation.
            if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) ApplyPalette();
            break;
        case QEvent::EnabledChange:
            // The calendar's enabled state follows the widget's before the colours switch to the
            // Disabled group or back.
            m_calendar->SetEnabled(isEnabled());
            ApplyPalette();
            break;
        case QEvent::FontChange:
            ApplyFont();
            break;
        case QEvent::LocaleChange:
            ApplyLocale();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void CalendarWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // On every resize the host is set to the widget's whole area.
    m_host->setGeometry(rect());
}

// As QCalendarWidget's: over the days, whole notches of 15 degrees, whatever the selection mode.
void CalendarWidget::GridWheel(const QWheelEvent* event) {
    // angleDelta is in eighths of a degree and integer division truncates: 120 gives one notch,
    // while a delta of 60 gives 0 and is dropped, not carried over to the next event.
    const int steps = event->angleDelta().y() / 8 / 15;
    if (steps == 0) return;
    // A positive delta goes back: one notch shows the previous month, or in the year view the
    // previous year.
    if (view() == View::Month)
        setCurrentPage(yearShown(), monthShown() - steps);
    else
        setCurrentPage(yearShown() - steps, monthShown());
}

bool CalendarWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        // Wheel events are eaten in every selection mode, even when they make no step.
        GridWheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    // In modes other than NoSelection the grid gets every other event as usual.
    if (m_selectionMode != QCalendarWidget::NoSelection)
        return QWidget::eventFilter(watched, event);
    // With NoSelection, mouse presses, double-clicks and releases never reach the grid, while
    // mouse moves and other events still do.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::KeyPress:
            // Goes on to the parents, as every key a widget ignores.
            event->ignore();
            // Filtered here, the key never reaches the grid.
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace wyntra
