// SPDX-License-Identifier: MIT
// wyntra::DateEdit: the date field with its drop-down calendar as a Qt widget. It has
// QDateEdit's names where QDateEdit has the concept, so that code written for a QDateEdit
// with a calendar pop-up builds by changing the type:
//
//     auto* due = new wyntra::DateEdit(QDate::currentDate(), this);
//     due->setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
//     connect(due, &wyntra::DateEdit::dateChanged, this, [](QDate date) { ... });
//
// Underneath is the platform's field (wy::TWyDateEdit, dateEdit()): it reads what people type
// in the locale, keeps text that is no date as typed and shows it invalid, steps the part
// under the cursor with Up and Down, and opens the pop-up, a wyntra::CalendarWidget
// (calendarWidget()), on Alt+Down, F4 or its button. Where it differs from QDateEdit it does
// so on purpose; docs/qt.md sets the two side by side. It takes its font and its text and
// base colours from the widget, greys with it, and the pop-up's calendar follows the
// widget's palette and locale.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include "wyntra/qt/FaceExport.h"

namespace wy {
class TWyDateEdit;
}

namespace wyntra {

class CalendarWidget;
class ControlWidget;
class FaceDateEdit;

// A date field with a drop-down calendar as a Qt widget, with QDateEdit's names where the
// concept is the same (docs/qt.md sets the two side by side).
class WYNTRA_QT_EXPORT DateEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool allowEmpty READ allowEmpty WRITE setAllowEmpty)

public:
    // Today's date.
    explicit DateEdit(QWidget* parent = nullptr);
    // A field on date.
    explicit DateEdit(QDate date, QWidget* parent = nullptr);
    ~DateEdit() override;

    // ---- As QDateEdit
    // The committed date; a null QDate while the field is empty.
    QDate date() const;
    // 0001-01-01 and 9999-12-31 unless set. A bound that would cross the other is ignored;
    // a range that leaves the date out moves it to the nearest day.
    QDate minimumDate() const;
    // Sets the first date of the range.
    void setMinimumDate(QDate date);
    // The last date of the range (see minimumDate).
    QDate maximumDate() const;
    // Sets the last date of the range.
    void setMaximumDate(QDate date);
    // Sets both bounds at once.
    void setDateRange(QDate min, QDate max);
    // Whether the button and Alt+Down and F4 open the calendar (true by default).
    bool calendarPopup() const;
    // Switches the drop-down calendar and its button on or off.
    void setCalendarPopup(bool enable);
    // In QDateEdit's letters (d, dd, ddd, dddd, M .. MMMM, yy, yyyy, quoted text); empty
    // gives the locale's short format with a four-digit year.
    QString displayFormat() const;
    // Sets the format the date shows in (see displayFormat).
    void setDisplayFormat(const QString& format);
    // The pop-up's calendar; made with the field and kept.
    CalendarWidget* calendarWidget() const;

    // ---- The field's own
    // Whether an empty field is allowed; it then means no date (date() is null).
    bool allowEmpty() const;
    // Allows an empty field or not (see allowEmpty).
    void setAllowEmpty(bool allow);
    // Whether the field is empty: no date.
    bool isEmpty() const;
    // Whether the field's text is no date of the range.
    bool hasInvalidText() const;
    // The platform's field, for everything else.
    wy::TWyDateEdit* dateEdit() const;

    // As wide as a date in the display format, with the button.
    QSize sizeHint() const override;

public slots:
    // A date outside the range changes nothing; with allowEmpty, a null date empties the
    // field.
    void setDate(QDate date);

signals:
    // Once for each committed change: Enter, the focus leaving, a step, a pick in the pop-up,
    // setDate.
    void dateChanged(QDate date);
    // Enter, or the focus leaving the field.
    void editingFinished();

protected:
    // Follows palette, font and enabled changes.
    void changeEvent(QEvent* event) override;
    // Watches the field and its pop-up for the keys and presses that open and close it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FaceDateEdit;
    void OpenPopup(QDate date);
    void ApplyFont();
    void ApplyLocale();

    ControlWidget* m_host = nullptr;
    FaceDateEdit* m_field = nullptr;
    QWidget* m_popup = nullptr;
    CalendarWidget* m_calendar = nullptr;
};

}  // namespace wyntra
