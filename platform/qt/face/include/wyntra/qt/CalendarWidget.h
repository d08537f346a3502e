// SPDX-License-Identifier: MIT
// wyntra::CalendarWidget: the Wyntra calendar as a Qt widget. It has QCalendarWidget's names,
// types, signals and semantics where QCalendarWidget has the concept, so that code written for
// QCalendarWidget builds by changing the type:
//
//     auto* calendar = new wyntra::CalendarWidget(this);
//     calendar->setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
//     connect(calendar, &wyntra::CalendarWidget::selectionChanged, this, [=] {
//         field->setText(calendar->selectedDate().toString(Qt::ISODate));
//     });
//
// Beyond that it has the calendar's own: the year view, marks by a provider, the week-number
// rule, the colour scheme, a span of days, several months side by side, and the platform's
// calendar itself (calendar()). It takes its colours
// from its palette, its font from font(), its day and month names and first day of the week from
// its locale(), and mirrors with layoutDirection(), following each change as it happens.
// Every request is kept inside 0001-01-01 .. 9999-12-31 and the date range; nothing raises.
// docs/qt.md sets the interface beside QCalendarWidget's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QMap>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

#include "wyntra/qt/Conversions.h"
#include "wyntra/qt/FaceExport.h"

namespace wy {
class TWyCalendar;
class TWyCalendarColors;
}  // namespace wy

namespace wyntra {

class ControlWidget;
class FaceCalendar;

// How a date provider marks a date. An invalid colour leaves the cell's own; marks lie under
// the selection's colours, and QCalendarWidget's text formats lie under them.
struct DateMark {
    QColor foreground;    // the day's text colour
    QColor background;    // the cell's colour
    bool bold = false;    // the day's number in bold
    bool marker = false;  // a small bar under the day's number, in its text colour
    QString toolTip;      // the cell's tooltip, read out after its accessible description
};
// Asked for each date as its cell is painted or described, and never remembered: call
// marksChanged() when the marks change.
using DateMarkProvider = std::function<DateMark(QDate)>;

// A span of days, both ends included.
struct DateRange {
    QDate first;  // the span's first day
    QDate last;   // the span's last day
    // Both ends equal.
    bool operator==(const DateRange&) const = default;
};

// The calendar as a Qt widget, with QCalendarWidget's names, signals and behaviour where
// QCalendarWidget has the concept (docs/qt.md sets the two side by side), and the calendar's
// own year view, marks, week-number rule and colour scheme beyond.
class WYNTRA_QT_EXPORT CalendarWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible)
    Q_PROPERTY(
        QCalendarWidget::SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(QCalendarWidget::HorizontalHeaderFormat horizontalHeaderFormat READ
                   horizontalHeaderFormat WRITE setHorizontalHeaderFormat)
    Q_PROPERTY(QCalendarWidget::VerticalHeaderFormat verticalHeaderFormat READ verticalHeaderFormat
                   WRITE setVerticalHeaderFormat)
    Q_PROPERTY(bool navigationBarVisible READ isNavigationBarVisible WRITE setNavigationBarVisible)
    Q_PROPERTY(View view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(WeekNumberRule weekNumberRule READ weekNumberRule WRITE setWeekNumberRule)
    Q_PROPERTY(
        bool rangeSelectionEnabled READ isRangeSelectionEnabled WRITE setRangeSelectionEnabled)
    Q_PROPERTY(int maximumRangeLength READ maximumRangeLength WRITE setMaximumRangeLength)

public:
    // The month view shows the days of a month, the year view the twelve months of a year.
    enum class View { Month, Year };
    Q_ENUM(View)
    // Which ISO week a row of the month view shows: that of its first day, or that of most of
    // its days (its fourth day).
    enum class WeekNumberRule { FirstDayOfRow, IsoMajority };
    Q_ENUM(WeekNumberRule)

    // A calendar on today's date, in the month view, with the colours, font and locale of the
    // widget.
    explicit CalendarWidget(QWidget* parent = nullptr);
    ~CalendarWidget() override;

    // ---- As QCalendarWidget
    // The selected date; always a valid date within the range.
    QDate selectedDate() const;
    // The first date that can be selected: 0001-01-01 unless set.
    QDate minimumDate() const;
    // Sets the first date that can be selected; a maximum before it moves up to it, and the
    // selected date moves into the range. An invalid date is ignored.
    void setMinimumDate(QDate date);
    // Sets the minimum back to 0001-01-01.
    void clearMinimumDate();
    // The last date that can be selected: 9999-12-31 unless set.
    QDate maximumDate() const;
    // Sets the last date that can be selected; a minimum after it moves down to it, and the
    // selected date moves into the range. An invalid date is ignored.
    void setMaximumDate(QDate date);
    // Sets the maximum back to 9999-12-31.
    void clearMaximumDate();
    // The year of the page: the month shown, of several the first.
    int yearShown() const;
    // The month of the page shown (1-12).
    int monthShown() const;
    // The day in the first column: the locale's unless set.
    Qt::DayOfWeek firstDayOfWeek() const;
    // Sets the day in the first column.
    void setFirstDayOfWeek(Qt::DayOfWeek dayOfWeek);
    // Lines between the rows.
    bool isGridVisible() const;
    // Whether the user can select a day (SingleSelection, the default) or not (NoSelection).
    QCalendarWidget::SelectionMode selectionMode() const;
    // Sets whether the user can select a day; the program still can.
    void setSelectionMode(QCalendarWidget::SelectionMode mode);
    // The form of the day names in the heading (ShortDayNames by default).
    QCalendarWidget::HorizontalHeaderFormat horizontalHeaderFormat() const;
    // Sets the form of the day names in the heading; NoHorizontalHeader hides the heading.
    void setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat format);
    // Whether the ISO week numbers show (ISOWeekNumbers, the default) or not.
    QCalendarWidget::VerticalHeaderFormat verticalHeaderFormat() const;
    // Shows or hides the week numbers.
    void setVerticalHeaderFormat(QCalendarWidget::VerticalHeaderFormat format);
    // Whether the title bar with its arrows shows.
    bool isNavigationBarVisible() const;
    // Text formats: their foreground, background, bold weight and tool tip count. Saturday and
    // Sunday are red, as in QCalendarWidget. A null date clears every date's format.
    QMap<QDate, QTextCharFormat> dateTextFormat() const;
    // The text format of one date (see the list above); an empty format where none is set.
    QTextCharFormat dateTextFormat(QDate date) const;
    // Sets the text format of a date; a null date clears every date's format.
    void setDateTextFormat(QDate date, const QTextCharFormat& format);
    // The text format of a day of the week, under the dates' formats.
    QTextCharFormat weekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    // Sets the text format of a day of the week.
    void setWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    // The text format of the heading's day names, over the weekdays' formats.
    QTextCharFormat headerTextFormat() const;
    // Sets the text format of the heading's day names.
    void setHeaderTextFormat(const QTextCharFormat& format);
    // Repaints the cell of a date, as after a change of its mark.
    void updateCell(QDate date);
    // Repaints every cell.
    void updateCells();

    // ---- The calendar's own
    // The month view (days) or the year view (months).
    View view() const;
    // Marks beyond the text formats, asked of the provider; an empty one marks nothing.
    void setDateMarkProvider(DateMarkProvider provider);
    // The provider's marks have changed: repaints them and tells assistive technology.
    void marksChanged();
    // Which week a row's number shows (FirstDayOfRow by default).
    WeekNumberRule weekNumberRule() const;
    // Sets which week a row's number shows.
    void setWeekNumberRule(WeekNumberRule rule);
    // The thirteen colours the calendar paints in. They come from the palette, anew with each
    // change of it, until setColorScheme gives the calendar colours of its own (nullptr gives
    // the palette back).
    wy::TWyCalendarColors* colorScheme() const;
    // Gives the calendar colours of its own, copied from scheme; nullptr gives the palette back.
    void setColorScheme(const wy::TWyCalendarColors* scheme);
    // A span of days: a click selects a day and anchors the span there, Shift+click and a drag
    // extend it from the anchor (across the months shown), Shift+arrows by a day or a week.
    // The selected date is the span's moving end; setSelectedDate collapses the span onto its
    // date. Off by default, and switching it off collapses the span.
    bool isRangeSelectionEnabled() const;
    // Switches the span of days on or off (see isRangeSelectionEnabled).
    void setRangeSelectionEnabled(bool enabled);
    // The span's first and last day; both the selected date where there is no span.
    DateRange selectedRange() const;
    // The most days a span holds (7 by default; 0 for no limit): its moving end stops there.
    // A negative length is ignored.
    int maximumRangeLength() const;
    // Sets the most days a span holds (see maximumRangeLength).
    void setMaximumRangeLength(int days);
    // Several months side by side, columns by rows (1 to 4 by 1 to 3; others are ignored). The
    // page (yearShown, monthShown, setCurrentPage, currentPageChanged) is the first of them;
    // the size hints grow with them.
    void setMonthsShown(int columns, int rows);
    // The months shown side by side (1 by default).
    int monthColumns() const;
    // The rows of months shown (1 by default).
    int monthRows() const;
    // The platform's calendar panel, for everything else (its grid, options, events). Its
    // selected date, range and page are this widget's; set them here, where the signals
    // follow.
    wy::TWyCalendar* calendar() const;

    // From the font: every number and heading whole at the minimum, short day names with room
    // at the preferred size.
    QSize sizeHint() const override;
    // The smallest size with every number and heading whole (see sizeHint).
    QSize minimumSizeHint() const override;

public slots:
    // Selects a date, moved into the range, and shows its month; an invalid date is ignored.
    void setSelectedDate(QDate date);
    // Sets the range of dates that can be selected, within 0001-01-01 ... 9999-12-31; bounds
    // given the wrong way round are swapped, an invalid bound leaves the range as it is.
    void setDateRange(QDate min, QDate max);
    // Shows a month without changing the selected date; the page stays within the range.
    void setCurrentPage(int year, int month);
    // Shows or hides the lines between the rows.
    void setGridVisible(bool show);
    // Shows or hides the title bar with its arrows.
    void setNavigationBarVisible(bool visible);
    // Shows the next month; the selected date stays.
    void showNextMonth();
    // Shows the previous month; the selected date stays.
    void showPreviousMonth();
    // Shows the same month of the next year; the selected date stays.
    void showNextYear();
    // Shows the same month of the previous year; the selected date stays.
    void showPreviousYear();
    // Shows the selected date's month.
    void showSelectedDate();
    // Shows today's month.
    void showToday();
    // Switches to the month or the year view.
    void setView(View view);

signals:
    // The selected date has changed (only then).
    void selectionChanged();
    // A left click on a day inside the range, once it has selected that day.
    void clicked(QDate date);
    // Enter, or a double-click on the selected day.
    void activated(QDate date);
    // The month shown (of several, the first) has changed (in the year view: the year, or the
    // month the keys start from), before the selectionChanged of a new date that moved it.
    void currentPageChanged(int year, int month);
    // selectedRange() has changed, after the selectionChanged of a date that moved it.
    void selectedRangeChanged(QDate first, QDate last);
    // The view has changed, by the program or by the user.
    void viewChanged(View view);

protected:
    // Follows palette, font, locale, style and layout-direction changes.
    bool event(QEvent* event) override;
    // Greys the calendar when the widget is disabled.
    void changeEvent(QEvent* event) override;
    // The calendar fills the widget.
    void resizeEvent(QResizeEvent* event) override;
    // Over the days, the wheel shows another month: one notch one month (in the year view one
    // year), up the previous; the selected date stays. Without selection, clicks and keys do
    // not reach the calendar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyPalette();
    void ApplyFont();
    void ApplyLocale();
    void HintsChanged();
    void GridWheel(const QWheelEvent* event);
    void Connect();
    QDate ClampDate(QDate date) const;
    // Emits selectedRangeChanged where the range is not the one last told.
    void TellRange();

    ControlWidget* m_host = nullptr;
    FaceCalendar* m_calendar = nullptr;
    QCalendarWidget::SelectionMode m_selectionMode = QCalendarWidget::SingleSelection;
    QCalendarWidget::HorizontalHeaderFormat m_headerFormat = QCalendarWidget::ShortDayNames;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    std::array<QTextCharFormat, 7> m_weekdayFormats;  // Monday first
    QTextCharFormat m_headerTextFormat;
    DateMarkProvider m_provider;
    DateRange m_toldRange;
    bool m_paletteColors = true;
    mutable QSize m_hint;
    mutable QSize m_minimumHint;
};

}  // namespace wyntra
