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
    QColor foreground;
    QColor background;
    bool bold = false;
    bool marker = false;  // a small bar under the day's number, in its text colour
    QString toolTip;      // the cell's tooltip, read out after its accessible description
};
// Asked for each date as its cell is painted or described, and never remembered: call
// marksChanged() when the marks change.
using DateMarkProvider = std::function<DateMark(QDate)>;

// A span of days, both ends included.
struct DateRange {
    QDate first;
    QDate last;
    bool operator==(const DateRange&) const = default;
};

class CalendarWidget : public QWidget {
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

    explicit CalendarWidget(QWidget* parent = nullptr);
    ~CalendarWidget() override;

    // ---- As QCalendarWidget
    QDate selectedDate() const;
    // 0001-01-01 and 9999-12-31 unless set.
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    void clearMinimumDate();
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    void clearMaximumDate();
    // The page: the month shown, of several the first.
    int yearShown() const;
    int monthShown() const;
    Qt::DayOfWeek firstDayOfWeek() const;
    void setFirstDayOfWeek(Qt::DayOfWeek dayOfWeek);
    // Lines between the rows.
    bool isGridVisible() const;
    QCalendarWidget::SelectionMode selectionMode() const;
    void setSelectionMode(QCalendarWidget::SelectionMode mode);
    QCalendarWidget::HorizontalHeaderFormat horizontalHeaderFormat() const;
    void setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat format);
    QCalendarWidget::VerticalHeaderFormat verticalHeaderFormat() const;
    void setVerticalHeaderFormat(QCalendarWidget::VerticalHeaderFormat format);
    bool isNavigationBarVisible() const;
    // Text formats: their foreground, background, bold weight and tool tip count. Saturday and
    // Sunday are red, as in QCalendarWidget. A null date clears every date's format.
    QMap<QDate, QTextCharFormat> dateTextFormat() const;
    QTextCharFormat dateTextFormat(QDate date) const;
    void setDateTextFormat(QDate date, const QTextCharFormat& format);
    QTextCharFormat weekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    void setWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    QTextCharFormat headerTextFormat() const;
    void setHeaderTextFormat(const QTextCharFormat& format);
    void updateCell(QDate date);
    void updateCells();

    // ---- The calendar's own
    View view() const;
    // Marks beyond the text formats, asked of the provider; an empty one marks nothing.
    void setDateMarkProvider(DateMarkProvider provider);
    // The provider's marks have changed: repaints them and tells assistive technology.
    void marksChanged();
    WeekNumberRule weekNumberRule() const;
    void setWeekNumberRule(WeekNumberRule rule);
    // The thirteen colours the calendar paints in. They come from the palette, anew with each
    // change of it, until setColorScheme gives the calendar colours of its own (nullptr gives
    // the palette back).
    wy::TWyCalendarColors* colorScheme() const;
    void setColorScheme(const wy::TWyCalendarColors* scheme);
    // A span of days: a click selects a day and anchors the span there, Shift+click and a drag
    // extend it from the anchor (across the months shown), Shift+arrows by a day or a week.
    // The selected date is the span's moving end; setSelectedDate collapses the span onto its
    // date. Off by default, and switching it off collapses the span.
    bool isRangeSelectionEnabled() const;
    void setRangeSelectionEnabled(bool enabled);
    // The span's first and last day; both the selected date where there is no span.
    DateRange selectedRange() const;
    // The most days a span holds (7 by default; 0 for no limit): its moving end stops there.
    // A negative length is ignored.
    int maximumRangeLength() const;
    void setMaximumRangeLength(int days);
    // Several months side by side, columns by rows (1 to 4 by 1 to 3; others are ignored). The
    // page (yearShown, monthShown, setCurrentPage, currentPageChanged) is the first of them;
    // the size hints grow with them.
    void setMonthsShown(int columns, int rows);
    int monthColumns() const;
    int monthRows() const;
    // The platform's calendar panel, for everything else (its grid, options, events). Its
    // selected date, range and page are this widget's; set them here, where the signals
    // follow.
    wy::TWyCalendar* calendar() const;

    // From the font: every number and heading whole at the minimum, short day names with room
    // at the preferred size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setSelectedDate(QDate date);
    void setDateRange(QDate min, QDate max);
    void setCurrentPage(int year, int month);
    void setGridVisible(bool show);
    void setNavigationBarVisible(bool visible);
    void showNextMonth();
    void showPreviousMonth();
    void showNextYear();
    void showPreviousYear();
    void showSelectedDate();
    void showToday();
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
    void viewChanged(View view);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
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
