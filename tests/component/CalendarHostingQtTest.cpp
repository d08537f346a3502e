// SPDX-License-Identifier: MIT
// A calendar hosted in an ordinary Qt widget tree through wyntra::ControlWidget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "wyntra/qt/ControlWidget.h"
#include "wyntra/vcl/controls/Edit.h"

#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;

namespace {

// Hears of a component's end.
class FreeWatch : public vcl::TComponent {
public:
    // The watch has no owner, so it ends with its own scope. FreeNotification makes the watched
    // component call Notification on it when that component is removed.
    explicit FreeWatch(vcl::TComponent* watched) : TComponent(nullptr) {
        watched->FreeNotification(this);
    }
    bool Freed = false;

protected:
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
        // The watch is registered with only one component, so any removal of something other than
        // itself means that component is gone.
        if (operation == vcl::TOperation::opRemove && component != this) Freed = true;
        TComponent::Notification(component, operation);
    }
};

// A Qt window: a line edit, the calendar's slot, another line edit.
class CalendarHostingTest : public CalendarFixture {
protected:
    // The slot gets stretch 1 so the layout gives it the spare height. The window is made active
    // so synthetic keys reach its focus widget, and Settle finishes the first layout and paint.
    void SetUp() override {
        CalendarFixture::SetUp();
        Window = new QWidget;
        auto* layout = new QVBoxLayout(Window);
        Before = new QLineEdit(Window);
        Slot = new wyntra::ControlWidget(Window);
        After = new QLineEdit(Window);
        layout->addWidget(Before);
        layout->addWidget(Slot, 1);
        layout->addWidget(After);
        Calendar = Slot->createControl<TWyCalendar>();
        Calendar->SetViewStyle(TCalendarView::cvMonthView);
        Window->resize(300, 320);
        Window->show();
        QApplication::setActiveWindow(Window);
        vcl::test::Settle();
    }
    void TearDown() override {
        // Window is a QPointer, so after a test has deleted the window it is null and this delete
        // does nothing.
        delete Window;
        CalendarFixture::TearDown();
    }

    // The centre of a cell in the grid's own coordinates, which is where clicks on the grid's
    // widget are sent.
    QPoint DayCell(int col, int row) const {
        TCalendarGrid* g = Calendar->Grid();
        vcl::TRect r = g->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    QPointer<QWidget> Window;
    QLineEdit* Before = nullptr;
    wyntra::ControlWidget* Slot = nullptr;
    QLineEdit* After = nullptr;
    TWyCalendar* Calendar = nullptr;
};

}  // namespace

TEST_F(CalendarHostingTest, TheCalendarFillsItsSlotThroughEveryResize) {
    EXPECT_EQ(Slot->sizeHint(), QSize(158, 170));
    for (QSize size : {QSize(300, 320), QSize(500, 600), QSize(220, 260)}) {
        Window->resize(size);
        vcl::test::Settle();
        EXPECT_EQ(Calendar->Width(), Slot->width()) << size.width();
        EXPECT_EQ(Calendar->Height(), Slot->height()) << size.width();
        // The grid follows inside the panel's margin, its columns laid out for its new width.
        TCalendarGrid* grid = Calendar->Grid();
        EXPECT_EQ(grid->Width(), Slot->width() - 16);
        // The free width right of the last column: staying between 0 and 7 shows that the columns
        // were laid out again for each new width and not kept from the old one.
        int spare = grid->ClientWidth() - grid->CellRect(grid->ColCount() - 1, 1).Right;
        EXPECT_GE(spare, 0) << size.width();
        EXPECT_LT(spare, 8) << size.width();
    }
}

// Each kind of change, input or property, must lead to a real paint of the grid or the calendar,
// not just a change of state.
TEST_F(CalendarHostingTest, RepaintsAfterAKeyAClickAndAPropertyChange) {
    TCalendarGrid* grid = Calendar->Grid();
    QWidget* gridWidget = vcl::qt::WidgetOf(grid);
    gridWidget->setFocus();
    vcl::test::Settle();

    int paints = grid->PaintCount();
    QTest::keyClick(gridWidget, Qt::Key_Right);
    vcl::test::Settle();
    EXPECT_EQ(Calendar->Day(), 16);
    EXPECT_GT(grid->PaintCount(), paints) << "key";

    paints = grid->PaintCount();
    QTest::mouseClick(gridWidget, Qt::LeftButton, {}, DayCell(4, 4));
    vcl::test::Settle();
    EXPECT_EQ(Calendar->Day(), 20);
    EXPECT_GT(grid->PaintCount(), paints) << "click";

    paints = Calendar->PaintCount();
    Calendar->Colors()->SetColorByIndex(0, vcl::clNavy);
    vcl::test::Settle();
    EXPECT_GT(Calendar->PaintCount(), paints) << "property";
    // The pixel 2 from the slot's left edge at half its height is expected to take the colour just
    // set at index 0, so the grab shows the repaint on screen.
    EXPECT_EQ(vcl::test::PixelAt(Slot->grab().toImage(), 2, Slot->height() / 2), vcl::clNavy);
}

// The grid's widget takes part in Qt's focus chain in layout order: Tab leads from Before to the
// grid to After, and Backtab leads back.
TEST_F(CalendarHostingTest, TabMovesBetweenQtWidgetsAndTheCalendar) {
    Before->setFocus();
    vcl::test::Settle();
    QTest::keyClick(Before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), vcl::qt::WidgetOf(Calendar->Grid()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), After);
    QTest::keyClick(After, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), vcl::qt::WidgetOf(Calendar->Grid()));
}

// The exception thrown by the handler is recorded by the application instead of leaving the Qt
// event loop, and the click's new day stands.
TEST_F(CalendarHostingTest, AnExceptionInOnChangeReachesTheApplication) {
    Calendar->OnChange = [](vcl::TObject*) { throw vcl::EConvertError("from OnChange"); };
    QTest::mouseClick(vcl::qt::WidgetOf(Calendar->Grid()), Qt::LeftButton, {}, DayCell(4, 4));
    vcl::test::Settle();
    ASSERT_EQ(vcl::test::RecordedExceptions().size(), 1u);
    EXPECT_EQ(vcl::test::RecordedExceptions()[0], "from OnChange");
    EXPECT_EQ(Calendar->Day(), 20);
}

// Qt deletes the slot with its window, and the calendar in the slot must be freed along with it.
TEST_F(CalendarHostingTest, DeletingTheQtParentFirstFreesTheCalendar) {
    FreeWatch watch(Calendar);
    delete Window;
    EXPECT_TRUE(watch.Freed);
}

// Once its control is gone, the slot reports none, and later layouts and resizes must not reach
// the freed calendar.
TEST_F(CalendarHostingTest, FreeingTheCalendarFirstLeavesTheSlotEmpty) {
    delete Calendar;
    EXPECT_EQ(Slot->control(), nullptr);
    vcl::test::Settle();
    Window->resize(400, 400);
    vcl::test::Settle();
}

// The form still exists after the container is deleted, but it must no longer list the freed
// calendar among its controls.
TEST_F(CalendarHostingTest, AHostWidgetDeletedByQtTakesItsControlAlong) {
    // A control's own widget put straight into a Qt parent, which Qt then deletes.
    auto* form = new vcl::TForm(nullptr);
    auto* calendar = new TWyCalendar(form);
    calendar->SetParent(form);
    FreeWatch watch(calendar);
    auto* container = new QWidget;
    vcl::qt::WidgetOf(calendar)->setParent(container);
    delete container;
    EXPECT_TRUE(watch.Freed);
    EXPECT_EQ(form->ControlCount(), 0);
    delete form;
}

// A Qt window laid out right to left takes the calendar along; the rest of the application
// stays left to right.
TEST_F(CalendarHostingTest, ARightToLeftQtWindowMirrorsTheCalendarInIt) {
    // Mirroring puts column 0 at the right edge and the previous button right of the next one.
    // Left then moves forward a day, from 20 to 21. A calendar on the fixture's own form stays
    // left to right, and switching the window back restores column 0 at the left edge.
    TCalendarGrid* grid = Calendar->Grid();
    Window->setLayoutDirection(Qt::RightToLeft);
    vcl::test::Settle();
    EXPECT_TRUE(grid->RightToLeft());
    EXPECT_EQ(grid->CellRect(0, 1).Right, grid->ClientWidth());
    EXPECT_GT(Calendar->PrevButton()->Left(), Calendar->NextButton()->Left());

    QTest::mouseClick(vcl::qt::WidgetOf(grid), Qt::LeftButton, {}, DayCell(4, 4));
    EXPECT_EQ(Calendar->Day(), 20);
    QTest::keyClick(vcl::qt::WidgetOf(grid), Qt::Key_Left);
    EXPECT_EQ(Calendar->Day(), 21);

    auto* other = new TWyCalendar(Form);
    other->SetParent(Form);
    EXPECT_FALSE(other->Grid()->RightToLeft());
    Window->setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(grid->CellRect(0, 1).Left, 0);
    EXPECT_LT(Calendar->PrevButton()->Left(), Calendar->NextButton()->Left());
}

// The class name shows that the widget is registered with Qt's meta-object system under its
// namespace, which lets findChild find it by type.
TEST_F(CalendarHostingTest, ItIsAQObjectOfItsOwnClass) {
    EXPECT_STREQ(Slot->metaObject()->className(), "wyntra::ControlWidget");
    EXPECT_EQ(Window->findChild<wyntra::ControlWidget*>(), Slot);
}

// A 60 by 60 window cannot press the slot below its minimum size hint. After a larger font, both
// hints grow and the layout gives the slot the new minimum height.
TEST_F(CalendarHostingTest, ALayoutNeitherSqueezesItNorMissesAChangeOfItsSize) {
    const QSize minimum = Slot->minimumSizeHint();
    EXPECT_GT(minimum.width(), 100);
    EXPECT_GT(minimum.height(), 100);
    Window->resize(60, 60);
    vcl::test::Settle();
    EXPECT_GE(Slot->width(), minimum.width());
    EXPECT_GE(Slot->height(), minimum.height());
    // A larger font asks for more room, and the layout gives it.
    const QSize hint = Slot->sizeHint();
    vcl::TFont font;
    font.Assign(Calendar->Font());
    font.SetSize(20);
    Calendar->SetFont(&font);
    vcl::test::Settle();
    EXPECT_GT(Slot->sizeHint().width(), hint.width());
    EXPECT_GT(Slot->minimumSizeHint().height(), minimum.height());
    EXPECT_GE(Slot->height(), Slot->minimumSizeHint().height());
}

// Keys go to the dialog's window. Right is used by the focused grid, while Escape is passed on, so
// QDialog rejects and hides itself. A TEdit in the same dialog keeps the letter it types and
// passes Escape on in the same way.
TEST_F(CalendarHostingTest, KeysTheCalendarDoesNotUseGoOnToTheDialog) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* slot = new wyntra::ControlWidget(&dialog);
    layout->addWidget(slot);
    auto* calendar = slot->createControl<TWyCalendar>();
    calendar->SetViewStyle(TCalendarView::cvMonthView);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    vcl::qt::WidgetOf(calendar->Grid())->setFocus();
    vcl::test::Settle();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(calendar->Day(), 16) << "the calendar's key";
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // A standard control's Qt widget passes on what it leaves too.
    auto* editSlot = new wyntra::ControlWidget(&dialog);
    layout->addWidget(editSlot);
    auto* edit = editSlot->createControl<vcl::TEdit>();
    // The result is set to Accepted before the dialog is shown again, so reading Rejected proves
    // that a new rejection took place.
    dialog.setResult(QDialog::Accepted);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    vcl::qt::WidgetOf(edit)->setFocus();
    vcl::test::Settle();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_A);
    EXPECT_EQ(edit->Text(), "a");
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Grabbing only the current cell shows that its image differs while the grid has Qt's focus and
// returns to the unfocused image once focus moves to After.
TEST_F(CalendarHostingTest, TheFocusFrameFollowsQtsFocus) {
    QWidget* grid = vcl::qt::WidgetOf(Calendar->Grid());
    const vcl::TRect r =
        Calendar->Grid()->CellRect(Calendar->Grid()->Col(), Calendar->Grid()->Row());
    const QRect cell(r.Left, r.Top, r.Width(), r.Height());
    const QImage unfocused = grid->grab(cell).toImage();
    grid->setFocus();
    vcl::test::Settle();
    EXPECT_NE(grid->grab(cell).toImage(), unfocused);
    After->setFocus();
    vcl::test::Settle();
    EXPECT_EQ(grid->grab(cell).toImage(), unfocused);
}
