// SPDX-License-Identifier: MIT
// The hosts of the standard controls: each shows one of Qt's widgets and passes the user's
// actions to the control's entry points.
//
// Index: Qt's widgets as the standard controls need them · edit · check box and radio button ·
// combo box · page control · speed button.
#include "qt/QtStdHosts.h"

#include <algorithm>
#include <functional>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>

#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "qt/QtConvert.h"
#include "qt/QtStdControlWidget.h"

namespace vcl::qt {

namespace {

// ==== Qt's widgets as the standard controls need them =======================================

// Buttons whose next state the control decides: Qt's own toggling would bypass the platform's
// rules (radio siblings, the order of state change and click).
class QtCheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void()> OnNextState;

protected:
    void nextCheckState() override {
        if (OnNextState) OnNextState();
    }
};

class QtRadioButtonWidget : public QRadioButton {
public:
    QtRadioButtonWidget() {
        // The group is the platform's (same parent), not Qt's (same widget parent).
        setAutoExclusive(false);
    }
    // QRadioButton has no check state of its own; it takes checked or not.
    void setCheckState(Qt::CheckState state) { setChecked(state == Qt::Checked); }
    std::function<void()> OnNextState;

protected:
    void nextCheckState() override {
        if (OnNextState) OnNextState();
    }
    // The arrow keys move inside the platform's group, which the control has done already;
    // Qt would move the focus on to the next widget as well.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                event->accept();
                return;
            default:
                QRadioButton::keyPressEvent(event);
        }
    }
};

// The items of a combo box's list at the height the control gives them.
class QtItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int ItemHeight = 16;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
};

// The framed area below a page control's tabs.
class QtTabPaneWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

void QtTabPaneWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

QPixmap ToQPixmap(const TBitmap& bitmap, int left, int width, TColor transparent) {
    width = std::max(0, std::min(width, bitmap.Width() - left));
    if (width == 0 || bitmap.Height() == 0) return QPixmap();
    QImage image(width, bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            TColor c = bitmap.Pixel(left + x, y);
            image.setPixel(x, y, c == transparent ? qRgba(0, 0, 0, 0) : ToQColor(c).rgba());
        }
    return QPixmap::fromImage(image);
}

int TabBarHeight(const TFont& font) {
    static TFont measured;
    static int height = -1;
    if (height < 0 || !(measured == font)) {
        QTabBar probe;
        probe.setFont(ToQFont(font));
        probe.addTab(QStringLiteral("Xy"));
        height = probe.sizeHint().height();
        measured.Assign(&font);
    }
    return height;
}

// ==== Edit ===================================================================================

class QtEditHost final : public QtStdHost<TEditHost> {
public:
    explicit QtEditHost(TCustomEdit* edit) : QtStdHost(edit), FEdit(new QLineEdit) {
        FEdit->setObjectName("Edit");
        SetInputWidget(FEdit);
        // textChanged also comes for the program's setText: exactly the platform's OnChange.
        QObject::connect(FEdit, &QLineEdit::textChanged, this,
                         [this, edit] { Forward([edit] { edit->HandleChange(); }); });
    }

    String Text() const override { return FromQString(FEdit->text()); }
    void SetText(const String& text) override { FEdit->setText(ToQString(text)); }
    bool ReadOnly() const override { return FEdit->isReadOnly(); }
    void SetReadOnly(bool value) override { FEdit->setReadOnly(value); }
    int MaxLength() const override {
        int length = FEdit->maxLength();
        return length == QtNoLimit ? 0 : length;
    }
    void SetMaxLength(int value) override { FEdit->setMaxLength(value <= 0 ? QtNoLimit : value); }
    void SetFrame(bool value) override { FEdit->setFrame(value); }
    void SelectAll() override { FEdit->selectAll(); }

private:
    static constexpr int QtNoLimit = 32767;
    QLineEdit* FEdit;
};

// ==== Check box and radio button ============================================================

template <class Widget>
class QtButtonControlHost final : public QtStdHost<TButtonControlHost> {
public:
    QtButtonControlHost(TButtonControl* control, const char* name)
        : QtStdHost(control), FButton(new Widget) {
        FButton->setObjectName(name);
        SetInputWidget(FButton);
        FButton->OnNextState = [this, control] { Forward([control] { control->HandleToggle(); }); };
    }

    void SetCaption(const String& caption) override {
        // Qt reads '&' as the accelerator mark, as the platform does.
        FButton->setText(ToQString(caption));
    }
    void SetCheckState(TCheckBoxState state) override {
        QSignalBlocker block(FButton);
        FButton->setCheckState(state == TCheckBoxState::cbChecked  ? Qt::Checked
                               : state == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
    }

protected:
    Widget* FButton;
};

// ==== Combo box =============================================================================

class QtComboBoxHost final : public QtStdHost<TComboBoxHost> {
public:
    explicit QtComboBoxHost(TCustomComboBox* box)
        : QtStdHost(box), FBox(box), FCombo(new QComboBox) {
        FCombo->setObjectName("ComboBox");
        // Entered texts stay out of the list: the items are the program's.
        FCombo->setInsertPolicy(QComboBox::NoInsert);
        FCombo->setMaxVisibleItems(8);
        // A plain list, as the platform's drop-down is, with items of the control's height.
        FItems = new QtItemHeightDelegate(FCombo);
        FCombo->setItemDelegate(FItems);
        SetInputWidget(FCombo);
        // activated is the user's choice only, also of the item already chosen.
        QObject::connect(FCombo, &QComboBox::activated, this,
                         [this] { Forward([this] { FBox->HandlePick(); }); });
    }

    void SetItems(const std::vector<String>& items) override {
        QSignalBlocker block(FCombo);
        int index = FCombo->currentIndex();
        QString text = FCombo->isEditable() ? FCombo->currentText() : QString();
        FCombo->clear();
        for (const String& item : items) FCombo->addItem(ToQString(item));
        FCombo->setCurrentIndex(index < static_cast<int>(items.size()) ? index : -1);
        if (FCombo->isEditable()) FCombo->setEditText(text);
    }
    int ItemIndex() const override { return FCombo->currentIndex(); }
    void SetItemIndex(int index) override {
        QSignalBlocker block(FCombo);
        FCombo->setCurrentIndex(index);
    }
    bool Editable() const override { return FCombo->isEditable(); }
    void SetEditable(bool value) override {
        if (value == FCombo->isEditable()) return;
        QSignalBlocker block(FCombo);
        FCombo->setEditable(value);
        if (!value) return;
        // textEdited is the user's typing only, not the program's or a picked item's text.
        QObject::connect(FCombo->lineEdit(), &QLineEdit::textEdited, this,
                         [this] { Forward([this] { FBox->HandleEdit(); }); });
    }
    String EditText() const override { return FromQString(FCombo->currentText()); }
    void SetEditText(const String& text) override {
        QSignalBlocker block(FCombo);
        FCombo->setEditText(ToQString(text));
    }
    void SetItemHeight(int value) override {
        FItems->ItemHeight = value;
        FCombo->view()->doItemsLayout();
    }
    int DropDownCount() const override { return FCombo->maxVisibleItems(); }
    void SetDropDownCount(int value) override { FCombo->setMaxVisibleItems(value); }
    void SetFrame(bool value) override { FCombo->setFrame(value); }
    bool DroppedDown() const override { return FCombo->view() && FCombo->view()->isVisible(); }
    void SetDroppedDown(bool value) override {
        if (value)
            FCombo->showPopup();
        else
            FCombo->hidePopup();
    }

private:
    TCustomComboBox* FBox;
    QComboBox* FCombo;
    QtItemHeightDelegate* FItems;
};

// ==== Page control ==========================================================================

class QtPageControlHost final : public QtStdHost<TPageControlHost> {
public:
    explicit QtPageControlHost(TPageControl* pages)
        : QtStdHost(pages), FTabs(new QTabBar), FPane(new QtTabPaneWidget) {
        FTabs->setObjectName("TabBar");
        FTabs->setDrawBase(false);
        FTabs->setExpanding(false);
        FTabs->setUsesScrollButtons(true);
        FPane->setObjectName("TabPane");
        FPane->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Added last, lowered last: the pane lies under the tabs, the pages over both.
        AddPart(FTabs);
        AddPart(FPane);
        // The tabs are the page control's one tab stop: they show the focus and turn the pages
        // with the arrow keys.
        SetFocusPart(FTabs);
        OnLayout = [this] { Layout(); };
        QObject::connect(FTabs, &QTabBar::currentChanged, this, [this, pages](int i) {
            Forward([pages, i] { pages->HandleTabSelected(i); });
        });
    }

    void InsertTab(int index, const String& caption) override {
        QSignalBlocker block(FTabs);
        FTabs->insertTab(index, ToQString(caption));
    }
    void RemoveTab(int index) override {
        QSignalBlocker block(FTabs);
        FTabs->removeTab(index);
    }
    void MoveTab(int from, int to) override {
        QSignalBlocker block(FTabs);
        FTabs->moveTab(from, to);
    }
    void SetTabCaption(int index, const String& caption) override {
        FTabs->setTabText(index, ToQString(caption));
    }
    void SetCurrentTab(int index) override {
        QSignalBlocker block(FTabs);
        FTabs->setCurrentIndex(index);
    }
    int TabBarHeight() const override { return qt::TabBarHeight(FFont); }
    void SetFont(const TFont& font) override {
        FFont.Assign(&font);
        ApplyFont(FTabs, font);
        Layout();
    }

private:
    void Layout() {
        int tabHeight = TabBarHeight();
        int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, FTabs);
        FTabs->setGeometry(0, 0, width(), tabHeight);
        FPane->setGeometry(0, tabHeight - overlap, width(), height() - tabHeight + overlap);
    }

    QTabBar* FTabs;
    QtTabPaneWidget* FPane;
    TFont FFont;
};

// ==== Speed button ==========================================================================

class QtSpeedButtonHost final : public QtStdHost<TSpeedButtonHost> {
public:
    explicit QtSpeedButtonHost(TSpeedButton* button) : QtStdHost(button), FButton(new QToolButton) {
        FButton->setObjectName("SpeedButton");
        FButton->setFocusPolicy(Qt::NoFocus);
        FButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        SetInputWidget(FButton);
        // clicked comes on a release over the enabled button, as the platform's click does.
        QObject::connect(FButton, &QToolButton::clicked, this,
                         [this, button] { Forward([button] { button->HandleClick(); }); });
    }

    void SetGlyph(const TBitmap& glyph, int numGlyphs) override {
        QIcon icon;
        if (!glyph.Empty()) {
            int width = glyph.Width() / numGlyphs;
            TColor transparent = glyph.TransparentColor();
            icon.addPixmap(ToQPixmap(glyph, 0, width, transparent), QIcon::Normal);
            if (numGlyphs >= 2)
                icon.addPixmap(ToQPixmap(glyph, width, width, transparent), QIcon::Disabled);
            FButton->setIconSize(QSize(width, glyph.Height()));
        }
        FButton->setIcon(icon);
    }
    void SetFlat(bool value) override { FButton->setAutoRaise(value); }
    void SetCaption(const String& caption) override {
        FButton->setText(ToQString(caption));
        FButton->setToolButtonStyle(caption.empty() ? Qt::ToolButtonIconOnly
                                                    : Qt::ToolButtonTextBesideIcon);
    }

private:
    QToolButton* FButton;
};

}  // namespace

std::unique_ptr<TEditHost> MakeEditHost(TCustomEdit* edit) {
    return std::make_unique<QtEditHost>(edit);
}

std::unique_ptr<TButtonControlHost> MakeCheckBoxHost(TCustomCheckBox* box) {
    return std::make_unique<QtButtonControlHost<QtCheckBoxWidget>>(box, "CheckBox");
}

std::unique_ptr<TButtonControlHost> MakeRadioButtonHost(TRadioButton* button) {
    return std::make_unique<QtButtonControlHost<QtRadioButtonWidget>>(button, "RadioButton");
}

bool IsRadioButtonWidget(const QObject* object) {
    return dynamic_cast<const QtRadioButtonWidget*>(object) != nullptr;
}

std::unique_ptr<TComboBoxHost> MakeComboBoxHost(TCustomComboBox* box) {
    return std::make_unique<QtComboBoxHost>(box);
}

std::unique_ptr<TPageControlHost> MakePageControlHost(TPageControl* pages) {
    return std::make_unique<QtPageControlHost>(pages);
}

std::unique_ptr<TSpeedButtonHost> MakeSpeedButtonHost(TSpeedButton* button) {
    return std::make_unique<QtSpeedButtonHost>(button);
}

}  // namespace vcl::qt
