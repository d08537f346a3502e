// SPDX-License-Identifier: MIT
// The platform's controls as assistive technology sees them through Qt's accessibility
// framework: roles, names, relations, actions, and the grid base as a table.
#include <gtest/gtest.h>
#include <memory>

#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "qt/QtConvert.h"
#include "qt/QtStdControlWidget.h"
#include "support/AccessibleEvents.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using test::AccessibleOf;
using test::NameOf;

namespace {

// A control that a press clicks.
class TPressable : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // Offering aaPress gives the control's accessible interface a press action, which the press
    // test invokes.
    TAccessibleActions GetAccessibleActions() const override {
        return {TAccessibleAction::aaPress};
    }
};

// A control whose name cannot be found out.
class TNameless : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    // Throwing here makes the name lookup fail; the test checks that the exception is recorded and
    // the name comes back empty.
    String DefaultAccessibleName() const override { throw EConvertError("no name"); }
};

// A grid that announces its current cell when a test says so.
class TAnnouncingGrid : public TCustomGrid {
public:
    using TCustomGrid::AnnounceCurrentCell;
    using TCustomGrid::TCustomGrid;
};

// Fixture: a shown 500 x 400 form that owns every control a test adds.
class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 500, 400);
        form->Show();
        test::Settle();
        // Clearing after Settle drops anything recorded while the form was being shown, so each
        // test sees only its own exceptions.
        test::RecordedExceptions().clear();
    }
    // Creates a T owned by and placed on the form; the form's destruction frees it, so tests hold
    // raw pointers.
    template <class T>
    T* Add(int left = 10, int top = 10, int width = 120, int height = 24) {
        auto* control = new T(form.get());
        control->SetParent(form.get());
        control->SetBounds(left, top, width, height);
        return control;
    }
    // The interface of the Qt widget that speaks for a standard control.
    static QAccessibleInterface* QtWidgetOf(TControl* control) {
        // A standard control is shown by a Qt widget, and that widget's interface, not the
        // control's, carries the name and state checked below.
        return QAccessible::queryAccessibleInterface(qt::InputWidgetOf(control));
    }
    // Keeps only the interfaces from the relation pairs and drops the kind, so a result compares
    // directly with a plain list.
    static QList<QAccessibleInterface*> Related(QAccessibleInterface* iface,
                                                QAccessible::Relation relation) {
        QList<QAccessibleInterface*> related;
        for (const auto& [other, kind] : iface->relations(relation)) related.append(other);
        return related;
    }

    // Deleting the form after each test also deletes every control it owns.
    std::unique_ptr<TForm> form;
};

}  // namespace

TEST_F(AccessibilityTest, LabelsNameTheControlTheyLabel) {
    auto* edit = Add<TEdit>(100, 10);
    auto* label = Add<TLabel>(10, 10);
    // "&C" marks an accelerator and "&&" is a literal ampersand, so the accessible name becomes
    // "Caption & more".
    label->SetCaption("&Caption && more");
    label->SetFocusControl(edit);
    QAccessibleInterface* labelIface = AccessibleOf(label);
    EXPECT_EQ(labelIface->role(), QAccessible::StaticText);
    EXPECT_EQ(NameOf(labelIface), "Caption & more");
    // The label stands for the edit's Qt widget, which takes the label's words as its name.
    EXPECT_EQ(Related(labelIface, QAccessible::Labelled),
              QList<QAccessibleInterface*>{QtWidgetOf(edit)});
    EXPECT_EQ(NameOf(QtWidgetOf(edit)), "Caption & more");

    // The edit's name follows the label's caption as the caption changes.
    label->SetCaption("&Title");
    EXPECT_EQ(NameOf(QtWidgetOf(edit)), "Title");
    // With accelerator characters not shown, the ampersand stays in the name.
    label->SetShowAccelChar(false);
    EXPECT_EQ(NameOf(QtWidgetOf(edit)), "&Title");
    // Unlinking the label leaves the edit with no name.
    label->SetFocusControl(nullptr);
    EXPECT_EQ(NameOf(QtWidgetOf(edit)), "");
    label->SetFocusControl(edit);
    // After relinking, deleting the label must also leave the edit with no name.
    delete label;
    EXPECT_EQ(NameOf(QtWidgetOf(edit)), "");

    // A control that the platform paints has the labelled-by relation itself.
    auto* panel = Add<TPanel>(10, 100);
    auto* panelLabel = Add<TLabel>(10, 80);
    panelLabel->SetCaption("Sample");
    // A panel is painted by the platform, so the Label relation sits on the panel's own interface
    // rather than on a Qt widget.
    panelLabel->SetFocusControl(panel);
    EXPECT_EQ(Related(AccessibleOf(panel), QAccessible::Label),
              QList<QAccessibleInterface*>{AccessibleOf(panelLabel)});
    EXPECT_EQ(NameOf(AccessibleOf(panel)), "Sample");
}

TEST_F(AccessibilityTest, ContainersAreNamedByTheirCaptions) {
    // A form is a Window and is named by its caption.
    EXPECT_EQ(AccessibleOf(form.get())->role(), QAccessible::Window);
    form->SetCaption("Demo");
    EXPECT_EQ(NameOf(AccessibleOf(form.get())), "Demo");

    auto* box = Add<TGroupBox>(10, 10, 200, 100);
    box->SetCaption("&Options");
    auto* check = new TCheckBox(form.get());
    // The check box is owned by the form but parented to the group box, so it becomes the box's
    // accessible child.
    check->SetParent(box);
    check->SetCaption("Show &frame");
    QAccessibleInterface* boxIface = AccessibleOf(box);
    EXPECT_EQ(boxIface->role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf(boxIface), "Options");
    // The frame Qt draws under the children is no child of its own.
    ASSERT_EQ(boxIface->childCount(), 1);
    EXPECT_EQ(boxIface->child(0), AccessibleOf(check));
    // The check box's Qt widget is named by its caption without the accelerator marker.
    EXPECT_EQ(NameOf(QtWidgetOf(check)), "Show frame");

    auto* pages = Add<TPageControl>(10, 150, 300, 200);
    // SetPageControl, not SetParent, makes the sheet a page of the control.
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    sheet->SetCaption("&Settings");
    QAccessibleInterface* pagesIface = AccessibleOf(pages);
    ASSERT_EQ(pagesIface->childCount(), 2);  // the tabs and the sheet, not the pane
    // The tab list comes first, then the sheet, which is a Pane named by its caption.
    EXPECT_EQ(pagesIface->child(0)->role(), QAccessible::PageTabList);
    EXPECT_EQ(pagesIface->child(1), AccessibleOf(sheet));
    EXPECT_EQ(AccessibleOf(sheet)->role(), QAccessible::Pane);
    EXPECT_EQ(NameOf(AccessibleOf(sheet)), "Settings");
}

// Radio buttons, made while assistive technology listens, are radio buttons side by side under
// their parent, where the platform groups them, and a press checks one as a click does.
TEST_F(AccessibilityTest, RadioButtonsAreRadioButtonsOfOneGroup) {
    // The recorder is made first, so the radio buttons are created while events are being listened
    // for.
    test::TAccessibleEventRecorder listening;
    auto* box = Add<TGroupBox>(10, 10, 300, 100);
    box->SetCaption(" Style ");
    std::vector<TRadioButton*> radios;
    for (const char* caption : {"&Month view", "&Year view"}) {
        radios.push_back(new TRadioButton(form.get()));
        radios.back()->SetParent(box);
        radios.back()->SetCaption(caption);
    }
    radios[0]->SetChecked(true);
    int clicks = 0;
    // Only the second radio counts clicks; the press below must fire it exactly once.
    radios[1]->OnClick = [&clicks](TObject*) { ++clicks; };

    QAccessibleInterface* boxIface = AccessibleOf(box);
    ASSERT_EQ(boxIface->childCount(), 2);
    // Each radio's Qt widget is the box's i-th child and has the box as its parent, so navigation
    // agrees both ways; only the first radio starts checked.
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* radio = QtWidgetOf(radios[std::size_t(i)]);
        EXPECT_EQ(boxIface->child(i), radio);
        EXPECT_EQ(boxIface->indexOfChild(radio), i);
        EXPECT_EQ(radio->parent(), boxIface);
        EXPECT_EQ(radio->role(), QAccessible::RadioButton);
        EXPECT_TRUE(radio->state().checkable);
        EXPECT_EQ(radio->state().checked, i == 0);
    }
    EXPECT_EQ(NameOf(QtWidgetOf(radios[0])), "Month view");

    // The press action checks the second radio, fires its OnClick once and unchecks the first, as
    // a mouse click would.
    QtWidgetOf(radios[1])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(radios[1]->Checked());
    EXPECT_FALSE(radios[0]->Checked());
    EXPECT_TRUE(QtWidgetOf(radios[1])->state().checked);
    EXPECT_FALSE(QtWidgetOf(radios[0])->state().checked);

    // A name set by the program takes the place of the caption.
    radios[0]->SetAccessibleName("Monthly");
    EXPECT_EQ(NameOf(QtWidgetOf(radios[0])), "Monthly");
}

TEST_F(AccessibilityTest, SpeedButtonsShowingOnlyAGlyphAreNamedByTheirHint) {
    // With no caption, the speed button is named by its hint; once a caption is set, the caption
    // wins, with its accelerator marker removed.
    auto* button = Add<TSpeedButton>();
    button->SetHint("Create Calendar");
    EXPECT_EQ(NameOf(QtWidgetOf(button)), "Create Calendar");
    button->SetCaption("&Go");
    EXPECT_EQ(NameOf(QtWidgetOf(button)), "Go");
}

TEST_F(AccessibilityTest, NamesSetByTheProgramWinAndAreAnnounced) {
    auto* panel = Add<TPanel>();
    auto* edit = Add<TEdit>(10, 50);
    // The recorder starts after the controls exist, so only the name and description changes are
    // recorded.
    test::TAccessibleEventRecorder events;
    panel->SetAccessibleName("Colour sample");
    panel->SetAccessibleDescription("the colour being edited");
    EXPECT_EQ(NameOf(AccessibleOf(panel)), "Colour sample");
    EXPECT_EQ(AccessibleOf(panel)->text(QAccessible::Description), "the colour being edited");
    EXPECT_EQ(events.Names(QAccessible::NameChanged), std::vector<QString>{"Colour sample"});
    // Both events are listed under the panel's name, "Colour sample", not under the description
    // text.
    EXPECT_EQ(events.Names(QAccessible::DescriptionChanged), std::vector<QString>{"Colour sample"});

    edit->SetAccessibleName("Year-view caption");
    // A program-set name on a standard control reaches its Qt widget.
    EXPECT_EQ(NameOf(QtWidgetOf(edit)), "Year-view caption");
}

TEST_F(AccessibilityTest, PressClicksEnabledControlsThatOfferIt) {
    auto* pressable = Add<TPressable>();
    auto* panel = Add<TPanel>(10, 50);
    int clicks = 0;
    pressable->OnClick = [&clicks](TObject*) { ++clicks; };
    QAccessibleActionInterface* actions = AccessibleOf(pressable)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Press is the first action the control offers.
    EXPECT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // A disabled control ignores the press, so clicks stays at 1.
    pressable->SetEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // A plain panel does not offer the press action.
    EXPECT_FALSE(AccessibleOf(panel)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

TEST_F(AccessibilityTest, AQuestionThatRaisesReachesTheApplicationNotQt) {
    auto* nameless = Add<TNameless>();
    // The exception is caught before it reaches Qt: the name comes back empty and the message is
    // recorded.
    EXPECT_EQ(NameOf(AccessibleOf(nameless)), "");
    EXPECT_EQ(test::RecordedExceptions(), std::vector<std::string>{"no name"});
}

TEST_F(AccessibilityTest, TheGridBaseIsATableOfCells) {
    auto* grid = Add<TAnnouncingGrid>(10, 10, 330, 130);  // 5 x 5 cells, one fixed row and column
    QAccessibleInterface* iface = AccessibleOf(grid);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    // Five rows and five columns give 25 children; row 5 is past the end, so no cell is returned.
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(iface->childCount(), 25);
    EXPECT_EQ(table->cellAt(5, 0), nullptr);

    // cellAt takes row, then column. Row 0 cells, including the fixed corner at (0, 0), are column
    // headers, and column 0 cells of later rows are row headers.
    EXPECT_EQ(table->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->cellAt(0, 2)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->cellAt(2, 0)->role(), QAccessible::RowHeader);
    // The current cell starts at row 1, column 1, the first cell that is not fixed, and asking
    // again returns the same interface. It is selected but not focused, since the grid does not
    // have the focus yet.
    QAccessibleInterface* current = table->cellAt(1, 1);
    EXPECT_EQ(current->role(), QAccessible::Cell);
    EXPECT_EQ(table->cellAt(1, 1), current);
    EXPECT_TRUE(current->state().selected);
    EXPECT_TRUE(current->state().selectable);
    EXPECT_FALSE(current->state().focused);
    // Header cells cannot be selected.
    EXPECT_FALSE(table->cellAt(0, 1)->state().selectable);

    // The cell at row 3, column 2 is headed by row 0 of its column and column 0 of its row.
    QAccessibleTableCellInterface* cell = table->cellAt(3, 2)->tableCellInterface();
    EXPECT_EQ(cell->columnHeaderCells(), QList<QAccessibleInterface*>{table->cellAt(0, 2)});
    EXPECT_EQ(cell->rowHeaderCells(), QList<QAccessibleInterface*>{table->cellAt(3, 0)});
    // Headers head themselves: the header rows and columns are part of the table.
    EXPECT_EQ(table->cellAt(0, 2)->tableCellInterface()->columnHeaderCells(),
              QList<QAccessibleInterface*>{table->cellAt(0, 2)});
    // The cell's rectangle is CellRect(2, 3), which takes column then row, mapped to global
    // coordinates; childAt at its centre finds the same cell.
    const QRect r = table->cellAt(3, 2)->rect();
    EXPECT_EQ(r, QRect(qt::WidgetOf(grid)->mapToGlobal(qt::ToQRect(grid->CellRect(2, 3)).topLeft()),
                       qt::ToQRect(grid->CellRect(2, 3)).size()));
    EXPECT_EQ(iface->childAt(r.center().x(), r.center().y()), table->cellAt(3, 2));

    // Down moves the current cell from row 1 to row 2 in column 1; the selection follows, and
    // because the grid now has the focus, the new cell is focused.
    grid->SetFocus();
    test::Key(grid, Qt::Key_Down);
    EXPECT_FALSE(current->state().selected);
    EXPECT_TRUE(table->cellAt(2, 1)->state().selected);
    EXPECT_TRUE(table->cellAt(2, 1)->state().focused);

    // Reducing the column count to 3 removes column 4, so its interface becomes invalid and cellAt
    // returns null for it.
    QAccessibleInterface* last = table->cellAt(1, 4);
    grid->SetColCount(3);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(table->cellAt(1, 4), nullptr);
}

TEST_F(AccessibilityTest, AGridAnnouncesItsCurrentCell) {
    auto* grid = Add<TAnnouncingGrid>(10, 10, 330, 130);
    QAccessibleTableInterface* table = AccessibleOf(grid)->tableInterface();
    test::TAccessibleEventRecorder events;
    // With the current cell at (1, 1), the first announcement gives one SelectionAdd. After the
    // move, the second gives SelectionRemove for the old cell and SelectionAdd for row 3, column
    // 2, three events in all.
    grid->AnnounceCurrentCell(false);
    // MoveColRow takes column then row, so the current cell becomes row 3, column 2 in the table's
    // row-first terms.
    grid->MoveColRow(2, 3, true, false);
    grid->AnnounceCurrentCell(false);
    ASSERT_EQ(events.Events.size(), 3u);
    EXPECT_EQ(events.Events[0].Type, QAccessible::SelectionAdd);
    EXPECT_EQ(events.Events[0].Interface, table->cellAt(1, 1));
    EXPECT_EQ(events.Events[1].Type, QAccessible::SelectionRemove);
    EXPECT_EQ(events.Events[1].Interface, table->cellAt(1, 1));
    EXPECT_EQ(events.Events[2].Type, QAccessible::SelectionAdd);
    EXPECT_EQ(events.Events[2].Interface, table->cellAt(3, 2));

    // New meaning: the old cells go, and the focused grid's cell takes the focus.
    const QAccessible::Id before = QAccessible::uniqueId(table->cellAt(3, 2));
    grid->SetFocus();
    events.Events.clear();
    // Passing true first drops every cell interface with TableModelChanged, then selects the
    // current cell and, because the grid has the focus, focuses it.
    grid->AnnounceCurrentCell(true);
    ASSERT_EQ(events.Events.size(), 3u);
    EXPECT_EQ(events.Events[0].Type, QAccessible::TableModelChanged);
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
    EXPECT_EQ(events.Events[1].Type, QAccessible::SelectionAdd);
    EXPECT_EQ(events.Events[2].Type, QAccessible::Focus);
    EXPECT_EQ(events.Events[2].Interface, table->cellAt(3, 2));
}
