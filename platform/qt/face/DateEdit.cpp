// SPDX-License-Identifier: MIT
// wyntra::DateEdit: the platform's date field in a ControlWidget, its drop-down a Qt pop-up
// that holds a wyntra::CalendarWidget.
#include "wyntra/qt/DateEdit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "wyntra/calendar/WyDateEdit.h"
#include "wyntra/qt/CalendarWidget.h"
#include "wyntra/qt/ControlWidget.h"
#include "wyntra/qt/Conversions.h"


namespace wyntra {

// The platform's field with the face's pop-up in place of its own.
class FaceDateEdit final : public wy::TWyDateEdit {
public:
    // The field keeps a pointer to its DateEdit and answers each of the platform's drop-down
    // requests with that widget's pop-up and calendar.
    FaceDateEdit(vcl::TComponent* owner, DateEdit* face) : TWyDateEdit(owner), FFace(face) {}

    using TWyDateEdit::DropDownClosed;
    using TWyDateEdit::PickDate;

protected:
    // The platform hands over the date to show; OpenPopup syncs the calendar to the field, places
    // the pop-up and shows it.
    void OpenDropDown(vcl::TDateTime date) override { FFace->OpenPopup(toQDate(date)); }
    void CloseDropDown() override { FFace->m_popup->close(); }
    // The field's idea of "open" is the Qt pop-up's visibility, so a pop-up that Qt closes on its
    // own counts as closed at once.
    bool DropDownOpen() const override { return FFace->m_popup->isVisible(); }
    // When the field asks for the drop-down's date, it gets the calendar's current selection
    // converted back to a TDateTime.
    vcl::TDateTime DropDownDate() const override {
        return toDateTime(FFace->m_calendar->selectedDate());
    }

private:
    DateEdit* FFace;
};

// A null QDate is passed on, and the constructor's last step skips it, so the field keeps its own
// starting date.
DateEdit::DateEdit(QWidget* parent) : DateEdit(QDate(), parent) {}

DateEdit::DateEdit(QDate date, QWidget* parent) : QWidget(parent) {
    m_host = new ControlWidget(this);
    m_host->setObjectName("wyntra_date_edit_host");
    // The field's owner is the host's container, not this widget; the host then embeds it as its
    // control.
    m_field = new FaceDateEdit(m_host->container(), this);
    m_host->setControl(m_field);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_host);

    // Qt::Popup makes this a top-level window that Qt closes on a press outside it, and the parent
    // ties its lifetime to this widget.
    m_popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    m_popup->setObjectName("wyntra_date_edit_popup");
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new CalendarWidget(m_popup);
    popupLayout->addWidget(m_calendar);
    // The filters go on the pop-up, the calendar and its focus proxy (if it has one), so that
    // eventFilter sees the pop-up's hide and presses and any key, whichever of the two holds
    // focus.
    m_popup->installEventFilter(this);
    m_calendar->installEventFilter(this);
    if (QWidget* grid = m_calendar->focusProxy()) grid->installEventFilter(this);
    // A click and an activation both commit the day through the field's PickDate, so the date
    // reaches the field by the same path either way.
    connect(m_calendar, &CalendarWidget::clicked, this,
            [this](QDate day) { m_field->PickDate(toDateTime(day)); });
    connect(m_calendar, &CalendarWidget::activated, this,
            [this](QDate day) { m_field->PickDate(toDateTime(day)); });

    // Every change the field reports becomes dateChanged with date(), which is a null QDate while
    // the field is empty.
    m_field->OnChange = [this](vcl::TObject*) { emit dateChanged(this->date()); };
    // editingFinished is forwarded only when the field's input widget is a QLineEdit.
    if (auto* line = qobject_cast<QLineEdit*>(ControlWidget::inputWidgetOf(m_field->Edit())))
        connect(line, &QLineEdit::editingFinished, this, [this] {
            // Opening the pop-up moves focus from the line edit to the calendar, which Qt reports
            // as editingFinished; that report is not passed on while the pop-up shows.
            if (!m_popup->isVisible()) emit editingFinished();
        });
    setFocusPolicy(Qt::StrongFocus);
    // Focusing this widget focuses the field's input widget.
    setFocusProxy(ControlWidget::inputWidgetOf(m_field->Edit()));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // changeEvent only sees later changes, so locale and font are applied once here.
    ApplyLocale();
    ApplyFont();
    if (date.isValid()) setDate(date);
}

DateEdit::~DateEdit() = default;

// ==== As QDateEdit ==========================================================================

QDate DateEdit::date() const {
    // An empty field reads as a null QDate.
    return m_field->IsEmpty() ? QDate() : toQDate(m_field->Date());
}

void DateEdit::setDate(QDate date) {
    // A null date is sent as 0 only when the field allows empty; otherwise the converted date is
    // sent.
    m_field->SetDate(date.isNull() && m_field->AllowEmpty() ? 0 : toDateTime(date));
}

QDate DateEdit::minimumDate() const {
    return toQDate(m_field->MinDate());
}

void DateEdit::setMinimumDate(QDate date) {
    m_field->SetMinDate(toDateTime(date));
}

QDate DateEdit::maximumDate() const {
    return toQDate(m_field->MaxDate());
}

void DateEdit::setMaximumDate(QDate date) {
    m_field->SetMaxDate(toDateTime(date));
}

void DateEdit::setDateRange(QDate min, QDate max) {
    m_field->SetDateRange(toDateTime(min), toDateTime(max));
}

bool DateEdit::calendarPopup() const {
    return m_field->DropDownEnabled();
}

void DateEdit::setCalendarPopup(bool enable) {
    m_field->SetDropDownEnabled(enable);
}

QString DateEdit::displayFormat() const {
    return toQtDateFormat(m_field->DisplayFormat());
}

void DateEdit::setDisplayFormat(const QString& format) {
    m_field->SetDateFormat(fromQtDateFormat(format));
}

CalendarWidget* DateEdit::calendarWidget() const {
    return m_calendar;
}

bool DateEdit::allowEmpty() const {
    return m_field->AllowEmpty();
}

void DateEdit::setAllowEmpty(bool allow) {
    m_field->SetAllowEmpty(allow);
}

bool DateEdit::isEmpty() const {
    return m_field->IsEmpty();
}

bool DateEdit::hasInvalidText() const {
    return m_field->Invalid();
}

wy::TWyDateEdit* DateEdit::dateEdit() const {
    return m_field;
}

QSize DateEdit::sizeHint() const {
    const QFontMetrics metrics(font());
    // A fixed late-December date gives two-digit day and month in the display format. For example,
    // a 90 px sample at a 16 px line height gives 90 + 32 + 12 = 134 by 26.
    const QString sample = locale().toString(QDate(2026, 12, 28), displayFormat());
    return {metrics.horizontalAdvance(sample) + metrics.height() * 2 + 12, metrics.height() + 10};
}

// ==== The pop-up ============================================================================

// Under the field (above it where the screen has no room; right to left, right edges
// aligned), by the platform's rule; a Qt pop-up of the field's window, which Wayland places.
void DateEdit::OpenPopup(QDate date) {
    // The calendar is brought in line with the field's range, the date, the locale's first weekday
    // and the direction each time it opens, since any of these may have changed while it was
    // closed.
    m_calendar->setDateRange(minimumDate(), maximumDate());
    m_calendar->setSelectedDate(date);
    m_calendar->setFirstDayOfWeek(locale().firstDayOfWeek());
    m_calendar->setLayoutDirection(layoutDirection());
    // The pop-up is sized before placement, which reads its width and height.
    m_popup->adjustSize();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QRect anchor(origin, size());
    // The screen is the one under the field's centre, falling back to the widget's own screen when
    // that point lies on none.
    QScreen* screen = QApplication::screenAt(anchor.center());
    if (!screen) screen = this->screen();
    const QRect area = screen->availableGeometry();
    // PlacePopup gets the field's rectangle, the pop-up's size, the screen's available area and
    // the direction, and returns the pop-up's top-left.
    const vcl::TPoint place = vcl::PlacePopup(
        vcl::Bounds(anchor.x(), anchor.y(), anchor.width(), anchor.height()), m_popup->width(),
        m_popup->height(), vcl::Bounds(area.x(), area.y(), area.width(), area.height()),
        layoutDirection() == Qt::RightToLeft);
    m_popup->move(place.X, place.Y);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event) {
    // Any hide of the pop-up, whether by an outside press, a key or close(), tells the field its
    // drop-down is closed; the hide itself goes on.
    if (watched == m_popup && event->type() == QEvent::Hide) {
        m_field->DropDownClosed();
        return false;
    }
    // A press outside closes the pop-up; one on the field goes no further, so that the
    // field's button does not open it again.
    if (watched == m_popup && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The press position is in pop-up coordinates. The global position is mapped into this
        // widget so it can be tested against its rect; WA_NoMouseReplay stops Qt from replaying
        // that press to the field once the pop-up closes.
        if (!m_popup->rect().contains(press->position().toPoint()) &&
            rect().contains(mapFromGlobal(press->globalPosition().toPoint())))
            m_popup->setAttribute(Qt::WA_NoMouseReplay);
        return false;
    }
    // Keys reach the filter from the calendar or its focus proxy. Escape, F4 and Alt+Up call the
    // field's CloseUp(false) and are consumed there, so the calendar never handles them.
    if (event->type() == QEvent::KeyPress && watched != m_popup) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers().testFlag(Qt::AltModifier);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F4 ||
            (key->key() == Qt::Key_Up && alt)) {
            m_field->CloseUp(false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ==== Font and locale =======================================================================

void DateEdit::changeEvent(QEvent* event) {
    // The base handler runs first, so font(), palette() and locale() already hold the new values.
    QWidget::changeEvent(event);
    switch (event->type()) {
        case QEvent::FontChange:
        // A palette change also calls ApplyFont, which carries the text and base colours.
        case QEvent::PaletteChange:
            ApplyFont();
            break;
        case QEvent::LocaleChange:
            ApplyLocale();
            break;
        case QEvent::EnabledChange:
            // The platform field keeps its own enabled state, so it is set to this widget's.
            m_field->SetEnabled(isEnabled());
            break;
        default:
            break;
    }
}

// The field in the widget's font, its text and base colours from the palette.
void DateEdit::ApplyFont() {
    const QFontInfo info(font());
    vcl::TFont font;
    font.SetName(info.family().toStdString());
    // A negative height gives the font's size in pixels rather than points, by the platform font's
    // convention.
    font.SetHeight(-info.pixelSize());
    font.SetColor(toTColor(palette().color(QPalette::Active, QPalette::Text)));
    m_field->SetFont(&font);
    m_field->SetColor(toTColor(palette().color(QPalette::Active, QPalette::Base)));
    // The calendar takes the Qt font directly, not the platform copy.
    m_calendar->setFont(this->font());
}

// The calendar names days and months in the widget's locale; the field reads and writes
// dates in the application's, which the platform holds for all its controls.
void DateEdit::ApplyLocale() {
    m_calendar->setLocale(locale());
}

}  // namespace wyntra
