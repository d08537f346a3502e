// SPDX-License-Identifier: MIT
// The controls in Qt's accessibility framework. Each interface asks its control every time,
// so nothing it reports can go stale; only a grid's cell interfaces live on, one for each
// accessible cell, until the grid says its cells changed meaning.
//
// Index: conversions · control · radio button · grid and cells · factory and events.
#include "qt/QtAccessible.h"

#include <map>
#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/CustomGrid.h"

#include "qt/QtControlWidget.h"
#include "qt/QtConvert.h"
#include "qt/QtStdControlWidget.h"
#include "qt/QtStdHosts.h"

namespace vcl::qt {

namespace {

// ==== Conversions ============================================================================

QAccessible::Role RoleOf(TAccessibleRole role, const QWidget* widget) {
    // Each platform role maps to one Qt role; arClient leaves the switch and shares the Client
    // answer below.
    switch (role) {
        case TAccessibleRole::arWindow:
            // A form hosted inside a Qt window is only a part of that window.
            return widget->isWindow() ? QAccessible::Window : QAccessible::Client;
        case TAccessibleRole::arGrouping:
            return QAccessible::Grouping;
        case TAccessibleRole::arPane:
            return QAccessible::Pane;
        case TAccessibleRole::arStaticText:
            return QAccessible::StaticText;
        case TAccessibleRole::arPushButton:
            return QAccessible::PushButton;
        case TAccessibleRole::arTable:
            return QAccessible::Table;
        case TAccessibleRole::arCell:
            return QAccessible::Cell;
        case TAccessibleRole::arColumnHeader:
            return QAccessible::ColumnHeader;
        case TAccessibleRole::arRowHeader:
            return QAccessible::RowHeader;
        case TAccessibleRole::arClient:
            break;
    }
    return QAccessible::Client;
}

// Only raises flags and never clears them, so a state Qt already derived from the widget itself,
// such as disabled, stays set whatever the control reports.
void AddStates(QAccessible::State& state, TAccessibleStates states) {
    if (states.Contains(TAccessibleState::asUnavailable)) state.disabled = true;
    if (states.Contains(TAccessibleState::asSelectable)) state.selectable = true;
    if (states.Contains(TAccessibleState::asSelected)) state.selected = true;
    if (states.Contains(TAccessibleState::asFocusable)) state.focusable = true;
    if (states.Contains(TAccessibleState::asFocused)) state.focused = true;
}

// Asks a control a question from Qt's event loop: whatever it raises goes to the application
// and leaves the fallback as the answer.
template <class T, class F>
T Ask(TControl* control, T fallback, F&& question) {
    // The lambda writes over the by-value fallback only when question returns; if it raises,
    // GuardMessage takes it and the fallback as passed is the answer.
    GuardMessage(control, [&] { fallback = question(); });
    return fallback;
}

// The widget that speaks for a control: a standard control's Qt widget, else its host.
QWidget* SpeakerOf(const TControl* control) {
    // Checked first because ControlInterface leaves a host with an input widget to Qt's own
    // interfaces, so the input widget is where that control stands in the accessible tree.
    if (QWidget* input = InputWidgetOf(control)) return input;
    return WidgetOf(control);
}

// The Qt widget of the radio button that host shows, or nullptr.
QWidget* RadioButtonWidgetIn(QWidget* host) {
    // Any widget that is not a standard control's host yields nullptr, so ChildWidgets keeps
    // ordinary children as they are.
    auto* stdHost = dynamic_cast<QtStdControlWidget*>(host);
    QWidget* input = stdHost ? stdHost->InputWidget() : nullptr;
    return IsRadioButtonWidget(input) ? input : nullptr;
}

// ==== Control ================================================================================

class QtControlAccessible : public QAccessibleWidget {
public:
    explicit QtControlAccessible(QtControlWidget* host) : QAccessibleWidget(host) {}

    // The static_cast holds because ControlInterface builds this interface only on a
    // QtControlWidget; the result can be null, which every caller here checks.
    TControl* Control() const { return static_cast<QtControlWidget*>(widget())->Control(); }

    // With no control behind the widget the interface reports itself invalid, so Qt stops asking
    // it.
    bool isValid() const override { return QAccessibleWidget::isValid() && Control(); }

    QAccessible::Role role() const override {
        TControl* c = Control();
        if (!c) return QAccessible::Client;
        // A control that raises while asked reads as arClient, which RoleOf turns into Client.
        return RoleOf(Ask(c, TAccessibleRole::arClient, [c] { return c->GetAccessibleRole(); }),
                      widget());
    }

    QString text(QAccessible::Text t) const override {
        String value;
        // Only Name, Description and Value reach the control; every other kind comes back empty
        // from TextOf and so goes to Qt below.
        if (TControl* c = Control()) value = Ask(c, String(), [c, t] { return TextOf(c, t); });
        // Qt knows a window's title and a tool tip where the control says nothing.
        return value.empty() ? QAccessibleWidget::text(t) : ToQString(value);
    }

    QAccessible::State state() const override {
        // Qt's own state comes first and the control's states are laid on top of it.
        QAccessible::State state = QAccessibleWidget::state();
        if (TControl* c = Control())
            AddStates(state, Ask(c, TAccessibleStates(), [c] { return c->GetAccessibleStates(); }));
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        // Qt's relations are kept and the control's label links are appended after them; match is
        // a bit set, so one call can ask for both Label and Labelled.
        auto relations = QAccessibleWidget::relations(match);
        TControl* c = Control();
        if (!c) return relations;
        auto add = [&](const TControl* other, QAccessible::Relation relation) {
            // A control whose speaking widget has no interface adds no relation rather than a null
            // one.
            if (QAccessibleInterface* iface =
                    QAccessible::queryAccessibleInterface(SpeakerOf(other)))
                relations.append({iface, relation});
        };
        // Label asks for the control that labels this one, Labelled for the control this one
        // labels.
        if (match & QAccessible::Label)
            if (TControl* label = Ask<TControl*>(c, nullptr, [c] { return c->AccessibleLabel(); }))
                add(label, QAccessible::Label);
        if (match & QAccessible::Labelled)
            if (TControl* target =
                    Ask<TControl*>(c, nullptr, [c] { return c->GetAccessibleLabelFor(); }))
                add(target, QAccessible::Labelled);
        return relations;
    }

    // childCount, child and indexOfChild each rebuild the same list from Qt's current children, so
    // their indices agree while the widget's children stay unchanged.
    int childCount() const override { return static_cast<int>(ChildWidgets().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ChildWidgets();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Cells and other interfaces without a widget behind them are never children here.
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return static_cast<int>(ChildWidgets().indexOf(static_cast<QWidget*>(child->object())));
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action goes ahead of Qt's own names and is listed only while the control says
        // it can be pressed now.
        if (Pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        TControl* c = Control();
        // A press the control does not offer at this moment, or any other action name, falls
        // through to Qt's handling.
        if (c && name == pressAction() && Pressable())
            c->HandleAccessibleAction(TAccessibleAction::aaPress);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    static String TextOf(TControl* c, QAccessible::Text t) {
        switch (t) {
            case QAccessible::Name:
                return c->GetAccessibleName();
            case QAccessible::Description:
                return c->GetAccessibleDescription();
            case QAccessible::Value:
                return c->GetAccessibleValue();
            default:
                return {};
        }
    }

    bool Pressable() const {
        // A missing control, or one that raises while asked, is not pressable.
        TControl* c = Control();
        return c && Ask(c, false, [c] {
                   return c->GetAccessibleActions().Contains(TAccessibleAction::aaPress);
               });
    }

    // The child widgets that stand for something: a frame or pane that a standard control
    // only draws under its children is left out, and a radio button's Qt widget stands in
    // for the widget that hosts it.
    QList<QWidget*> ChildWidgets() const {
        // Null for any widget that is not a standard control's host; then no child counts as drawn
        // only.
        auto* host = dynamic_cast<QtStdControlWidget*>(widget());
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            // Child windows are skipped: a dialog parented to this widget is a top-level object of
            // its own, not a part of it.
            if (!w || w->isWindow() || (host && host->IsDrawnOnly(w))) continue;
            // Swapping the host for its button here pairs with QtRadioButtonAccessible::parent,
            // which skips that same host on the way up.
            if (QWidget* radio = RadioButtonWidgetIn(w))
                children.append(radio);
            else
                children.append(w);
        }
        return children;
    }
};

// ==== Radio button ===========================================================================

// The Qt widget of a radio button. Qt would report a check box, as its own exclusivity is off
// (the group is the platform's), inside the plain widget that hosts it; here it is a radio
// button among the other controls of its parent, where the platform's radio buttons group,
// and a press checks it as a click does.
class QtRadioButtonAccessible : public QAccessibleWidget {
public:
    // The role is fixed at RadioButton whatever Qt would have taken the widget for.
    explicit QtRadioButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        // Climbs two levels, past the host, to the widget of the control that contains the radio
        // button; a button with no parent widget has no accessible parent.
        QWidget* host = widget()->parentWidget();
        return host ? QAccessible::queryAccessibleInterface(host->parentWidget()) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        // Named by its caption unless the control has a name of its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return ToQString(StripAccelChars(FromQString(Button()->text())));
        // Every other text, and a Name set on the widget itself, comes from Qt's default handling.
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Read from the button on every call, so the reported check mark follows clicks and
        // changes made in code alike.
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled button offers no press, matching doAction below, which ignores a press while
        // disabled.
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        // A press on an enabled button is a real click, so the button's usual click handling and
        // signals run.
        if (name != pressAction())
            QAccessibleWidget::doAction(name);
        else if (widget()->isEnabled())
            Button()->click();
    }

private:
    // Holds because ControlInterface builds this interface only for a QAbstractButton.
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// ==== Grid and cells =========================================================================

class QtGridAccessible;

// A cell has no QObject of its own; it is known by its table and the column and row of its box's
// top-left cell, and once registered with Qt it is deleted through the grid's DropCells.
class QtGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // col and row are the origin of the cell's box as cellAt computes it, so one interface covers
    // every grid cell a span joins.
    QtGridCellAccessible(QtGridAccessible* table, int col, int row)
        : FTable(table), FCol(col), FRow(row) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override;
    // Having no object, a cell is reached only through the grid's cache or Qt's interface id,
    // never by looking up a QObject.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // Read from the grid on each call, not kept.
    bool isSelected() const override {
        return Info().States.Contains(TAccessibleState::asSelected);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return FCol; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    TAccessibleCell Info() const;
    TGridRect Box() const;

    // Not owned; the table deletes its registered cells in its destructor, so no cached cell
    // outlives it.
    QtGridAccessible* FTable;
    int FCol;
    int FRow;
};

class QtGridAccessible : public QtControlAccessible, public QAccessibleTableInterface {
public:
    using QtControlAccessible::QtControlAccessible;
    // Deletes every cached cell before the table goes, so none is left pointing at it.
    ~QtGridAccessible() override { DropCells(); }

    // Holds because ControlInterface makes this interface only for a control that is a
    // TCustomGrid; the result is null when the widget has no control.
    TCustomGrid* Grid() const { return static_cast<TCustomGrid*>(Control()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QtControlAccessible::interface_cast(type);
    }

    // The children are the cells, row by row; a cell that spans others comes once.
    int childCount() const override { return static_cast<int>(Origins().size()); }

    // Example: in a 2×2 grid whose cell (0,0) spans column 1, Origins gives (0,0), (0,1), (1,1) as
    // column,row, so child(1) is column 0 of row 1.
    QAccessibleInterface* child(int index) const override {
        const auto origins = Origins();
        if (index < 0 || index >= static_cast<int>(origins.size())) return nullptr;
        // TGridCoord holds the column in X and the row in Y, and cellAt takes the row first.
        const TGridCoord cell = origins[static_cast<std::size_t>(index)];
        return cellAt(cell.Y, cell.X);
    }

    // tableCellInterface is not const, hence the cast; a non-cell, or a cell of another table,
    // gets -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this) return -1;
        const auto origins = Origins();
        // A linear search over the origins, so the index found is the one child uses.
        for (std::size_t i = 0; i < origins.size(); ++i)
            if (origins[i] == TGridCoord{cell->columnIndex(), cell->rowIndex()})
                return static_cast<int>(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        TCustomGrid* grid = Grid();
        if (!grid) return nullptr;
        // Qt passes screen coordinates, mapped into the widget for MouseToCell; a negative column
        // means no cell is there.
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        int col, row;
        grid->MouseToCell(p.x(), p.y(), col, row);
        return col < 0 ? nullptr : cellAt(row, col);
    }

    QAccessibleInterface* focusChild() const override {
        TCustomGrid* grid = Grid();
        // Only a grid holding the keyboard focus has a focused cell: the grid's current Col and
        // Row, folded into its box by cellAt.
        if (!grid || !widget()->hasFocus()) return nullptr;
        return cellAt(grid->Row(), grid->Col());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override {
        TCustomGrid* grid = Grid();
        // Out-of-range coordinates, negatives included, give no interface rather than a new one.
        if (!grid || row < 0 || column < 0 || row >= grid->RowCount() || column >= grid->ColCount())
            return nullptr;
        // Any cell inside a span is folded to the span's top-left cell, so cellAt(0,1) in a span
        // starting at (0,0) returns the very interface of cellAt(0,0).
        const TGridRect box = grid->GetAccessibleCellBox(column, row);
        const std::pair<int, int> key{box.Top, box.Left};
        // A cached id is turned back into its interface through Qt's registry.
        if (auto it = FCells.find(key); it != FCells.end())
            return QAccessible::accessibleInterface(it->second);
        auto* cell =
            new QtGridCellAccessible(const_cast<QtGridAccessible*>(this), box.Left, box.Top);
        // Qt keeps the registered interface until DropCells deletes it by id; FCells holds only
        // the id.
        FCells[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    // Builds the whole selected list just to count it.
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }

    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        // Going through cellAt creates and registers an interface for every accessible cell,
        // selected or not.
        for (const TGridCoord& origin : Origins())
            if (QAccessibleInterface* cell = cellAt(origin.Y, origin.X);
                cell && cell->tableCellInterface()->isSelected())
                cells.append(cell);
        return cells;
    }

    // Selection is reported per cell only: row and column selection stays empty, and every request
    // to change it is refused with false.
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid() ? Grid()->ColCount() : 0; }
    int rowCount() const override { return Grid() ? Grid()->RowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Any change of the grid's cells: the cells are new objects from now on, so that nothing
    // a screen reader remembers of the old ones applies to them.
    void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

private:
    // The top-left cells of the accessible cells, row by row.
    std::vector<TGridCoord> Origins() const {
        // Visits every cell row by row, asking the grid for its box each time; a cell counts only
        // when its box starts at itself.
        std::vector<TGridCoord> origins;
        TCustomGrid* grid = Grid();
        if (!grid) return origins;
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col) {
                const TGridRect box = grid->GetAccessibleCellBox(col, row);
                if (box.Left == col && box.Top == row) origins.push_back({col, row});
            }
        return origins;
    }

    void DropCells() {
        // std::exchange empties FCells before the deletions, so the map never holds an id whose
        // interface is already gone.
        for (const auto& [key, id] : std::exchange(FCells, {}))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Keyed by the (row, column) of a box's top-left cell, so the map orders cells row by row;
    // mutable because the const cellAt fills it.
    mutable std::map<std::pair<int, int>, QAccessible::Id> FCells;
};

bool QtGridCellAccessible::isValid() const {
    // A valid table implies a control, so Grid() below is not null.
    if (!FTable->isValid()) return false;
    TCustomGrid* grid = FTable->Grid();
    // A cell outside a grid that shrank, or one a new span has folded into another box, is no
    // longer valid.
    if (FRow >= grid->RowCount() || FCol >= grid->ColCount()) return false;
    const TGridRect box = Box();
    return box.Left == FCol && box.Top == FRow;
}

QWindow* QtGridCellAccessible::window() const {
    return FTable->window();
}

// Parent and table are both the grid's interface, which lists this cell among its children.
QAccessibleInterface* QtGridCellAccessible::parent() const {
    return FTable;
}

QAccessibleInterface* QtGridCellAccessible::table() const {
    return FTable;
}

TAccessibleCell QtGridCellAccessible::Info() const {
    TCustomGrid* grid = FTable->Grid();
    // Without a grid, or when the grid raises, the cell reports default-constructed info.
    if (!grid) return {};
    return Ask(grid, TAccessibleCell(), [&] { return grid->GetAccessibleCell(FCol, FRow); });
}

TGridRect QtGridCellAccessible::Box() const {
    TCustomGrid* grid = FTable->Grid();
    // The fallback box is the single cell at the cell's own origin, so both extents come out as 1.
    if (!grid) return {FCol, FRow, FCol, FRow};
    return Ask(grid, TGridRect{FCol, FRow, FCol, FRow},
               [&] { return grid->GetAccessibleCellBox(FCol, FRow); });
}

QString QtGridCellAccessible::text(QAccessible::Text t) const {
    // Only Name and Description come from the grid; every other text is empty.
    if (t == QAccessible::Name) return ToQString(Info().Name);
    if (t == QAccessible::Description) return ToQString(Info().Description);
    return {};
}

QRect QtGridCellAccessible::rect() const {
    TCustomGrid* grid = FTable->Grid();
    if (!grid) return {};
    const TGridRect b = Box();
    // The grid gives the box in its own coordinates, which are mapped to the screen through the
    // grid's widget.
    const QRect r = ToQRect(grid->BoxRect(b.Left, b.Top, b.Right, b.Bottom));
    const QWidget* w = WidgetOf(grid);
    // An empty box gives a null QRect instead of an empty one placed at a screen position.
    return r.isEmpty() ? QRect() : QRect(w->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role QtGridCellAccessible::role() const {
    TCustomGrid* grid = FTable->Grid();
    // The grid's widget matters to RoleOf only for arWindow; without a grid the role stays Cell.
    return grid ? RoleOf(Info().Role, WidgetOf(grid)) : QAccessible::Cell;
}

QAccessible::State QtGridCellAccessible::state() const {
    // Starts from an empty state, not the grid's: only invisibility and disablement carry over, so
    // a hidden or disabled grid's cells are too, while focus and selection come from the cell info
    // alone.
    QAccessible::State state;
    const QAccessible::State grid = FTable->state();
    state.invisible = grid.invisible;
    state.disabled = grid.disabled;
    AddStates(state, Info().States);
    return state;
}

// A column's header is its cell in the last fixed row, which heads itself too: the header rows
// are part of the table, and Qt's AT-SPI bridge finds a column's header through its first cell.
QList<QAccessibleInterface*> QtGridCellAccessible::columnHeaderCells() const {
    // With two fixed rows the header of any cell in column 3 is cellAt(1, 3); a grid with no fixed
    // rows has no column headers.
    TCustomGrid* grid = FTable->Grid();
    if (!grid || grid->FixedRows() == 0) return {};
    QAccessibleInterface* header = FTable->cellAt(grid->FixedRows() - 1, FCol);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> QtGridCellAccessible::rowHeaderCells() const {
    TCustomGrid* grid = FTable->Grid();
    if (!grid || grid->FixedCols() == 0) return {};
    // Likewise for rows: with one fixed column the header of row 5 is cellAt(5, 0), and there are
    // no row headers without fixed columns.
    QAccessibleInterface* header = FTable->cellAt(FRow, grid->FixedCols() - 1);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

int QtGridCellAccessible::columnExtent() const {
    // A box from column 2 to column 4 spans 4 − 2 + 1 = 3 columns.
    const TGridRect b = Box();
    return b.Right - b.Left + 1;
}

int QtGridCellAccessible::rowExtent() const {
    const TGridRect b = Box();
    return b.Bottom - b.Top + 1;
}

// ==== Factory and events =====================================================================

QAccessibleInterface* ControlInterface(const QString&, QObject* object) {
    // The radio button test comes first because that widget is a Qt button, not a control host.
    if (IsRadioButtonWidget(object))
        return new QtRadioButtonAccessible(static_cast<QAbstractButton*>(object));
    auto* host = dynamic_cast<QtControlWidget*>(object);
    // Returning nullptr leaves the object to the next factory or to Qt's default interface.
    if (!host || !host->Control()) return nullptr;
    // A standard control's own Qt widget speaks for it, under a plain host.
    if (auto* widgetHost = dynamic_cast<QtStdControlWidget*>(host);
        widgetHost && widgetHost->InputWidget())
        return nullptr;
    // Chosen by the control's type, not the widget's, so every grid control gets the table
    // interface.
    if (dynamic_cast<TCustomGrid*>(host->Control())) return new QtGridAccessible(host);
    return new QtControlAccessible(host);
}

QAccessible::Event QtEventOf(TAccessibleEvent event) {
    // aeCellsChanged leaves the switch for the TableModelChanged answer below; NotifyAccessibleOf
    // sends that case as a model reset before ever asking here.
    switch (event) {
        case TAccessibleEvent::aeNameChanged:
            return QAccessible::NameChanged;
        case TAccessibleEvent::aeDescriptionChanged:
            return QAccessible::DescriptionChanged;
        case TAccessibleEvent::aeFocus:
            return QAccessible::Focus;
        case TAccessibleEvent::aeSelectionAdd:
            return QAccessible::SelectionAdd;
        case TAccessibleEvent::aeSelectionRemove:
            return QAccessible::SelectionRemove;
        case TAccessibleEvent::aeCellsChanged:
            break;
    }
    return QAccessible::TableModelChanged;
}

}  // namespace

void InstallAccessibility() {
    // The static flag keeps a second call from adding the factory to Qt's list twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Factories installed later are asked first: ours before QApplication's.
    QAccessible::installFactory(&ControlInterface);
}

void NotifyAccessibleOf(QWidget* widget, TAccessibleEvent event, int col, int row) {
    // Without a listener nothing is told, and no interface is made.
    if (!QAccessible::isActive()) return;
    // Asking here may create the interface; a widget Qt gives none for gets no event.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface) return;
    // Qt hands a TableModelChanged event to the table interface's modelChange, so a grid drops its
    // cached cells before listeners hear of the reset.
    if (event == TAccessibleEvent::aeCellsChanged) {
        QAccessibleTableModelChangeEvent change(widget,
                                                QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&change);
        return;
    }
    // A cell event goes to the cell's interface; a widget without a table interface, or
    // coordinates outside the grid, send nothing.
    if (col >= 0 && row >= 0) {
        QAccessibleTableInterface* table = iface->tableInterface();
        iface = table ? table->cellAt(row, col) : nullptr;
        if (!iface) return;
    }
    QAccessibleEvent notice(iface, QtEventOf(event));
    QAccessible::updateAccessibility(&notice);
}

void AnnounceFocusedCellLater(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    // Queued with the widget as context: the call runs from the event loop once the current
    // handler has returned, and is dropped if the widget is destroyed first.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            // Checked again because listeners may have left, or the focus moved on, before the
            // queued call ran.
            if (!QAccessible::isActive() || !widget->hasFocus()) return;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            // Only a grid's interface has a table interface here, so other widgets announce
            // nothing.
            if (!iface || !iface->tableInterface()) return;
            if (QAccessibleInterface* cell = iface->focusChild()) {
                QAccessibleEvent focus(cell, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace vcl::qt
