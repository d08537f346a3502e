// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include <QTest>
#include <QToolButton>

#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/graphics/Bitmap.h"

#include "qt/QtConvert.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;

namespace {

TColor Shown(TColor color) {
    return qt::FromQColor(qt::ToQColor(color));
}

// Two 8 x 8 images side by side: an olive ring (see-through, the bottom-left colour) around
// a red square in the normal image and a blue one in the disabled image.
TBitmap TwoImages() {
    TBitmap bitmap(16, 8, clOlive);
    bitmap.FillRect(Rect(2, 2, 6, 6), clRed);
    bitmap.FillRect(Rect(10, 2, 14, 6), clBlue);
    return bitmap;
}

class SpeedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 200, 200);
        form->Show();
        button = new TSpeedButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(24, 64, 25, 25);
        button->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        widget = static_cast<QToolButton*>(qt::InputWidgetOf(button));
        test::Settle();
    }

    // The colour at a point of the button, as the form shows it.
    TColor At(int x, int y) {
        test::Settle();
        return test::PixelAt(test::Grab(form.get()), button->Left() + x, button->Top() + y);
    }

    std::unique_ptr<TForm> form;
    TSpeedButton* button = nullptr;
    QToolButton* widget = nullptr;
    int clicks = 0;
};

TEST_F(SpeedButtonTest, ClicksOnAReleaseOverTheEnabledButton) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(clicks, 1);

    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(60, 60));  // dragged off
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(12, 12));
    EXPECT_EQ(clicks, 1);

    button->SetEnabled(false);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(clicks, 1);

    button->Click();  // the program's click
    EXPECT_EQ(clicks, 2);
}

TEST_F(SpeedButtonTest, MouseMessagesReachTheControlOnce) {
    std::vector<std::string> seen;
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        seen.push_back("down " + IntToStr(x) + "," + IntToStr(y));
    };
    button->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        seen.push_back("up " + IntToStr(x) + "," + IntToStr(y));
    };
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 5,7", "up 5,7"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, TakesNoFocus) {
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    qt::WidgetOf(form.get())->activateWindow();
    edit->SetFocus();
    test::Settle();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, 12));
    test::Settle();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(SpeedButtonTest, ShowsTheImageOfItsState) {
    TBitmap glyph = TwoImages();
    button->SetGlyph(&glyph);
    button->SetNumGlyphs(2);
    // The 8 x 8 image sits in the middle of the 25 x 25 button: its red square at 10..13.
    EXPECT_EQ(At(12, 12), clRed);
    EXPECT_NE(At(8, 8), clOlive);  // the see-through ring
    button->SetFlat(true);
    EXPECT_EQ(At(8, 8), Shown(clBtnFace));  // a flat button shows the form there
    button->SetEnabled(false);
    EXPECT_EQ(At(12, 12), clBlue);

    // With one image Qt greys the normal one itself.
    button->SetNumGlyphs(1);
    EXPECT_EQ(widget->iconSize(), QSize(16, 8));
    TColor greyed = At(12, 12);
    EXPECT_NE(greyed, clRed);
    EXPECT_NE(greyed, clBlue);

    // Drawing on the glyph shows at once.
    button->SetEnabled(true);
    button->SetNumGlyphs(2);
    button->Glyph()->FillRect(Rect(2, 2, 6, 6), clLime);
    EXPECT_EQ(At(12, 12), clLime);
}

TEST_F(SpeedButtonTest, HintsOnlyWhenShown) {
    button->SetHint("Create Calendar");
    EXPECT_TRUE(qt::WidgetOf(button)->toolTip().isEmpty());
    button->SetShowHint(true);
    EXPECT_EQ(qt::WidgetOf(button)->toolTip(), "Create Calendar");
}

TEST_F(SpeedButtonTest, FlatOnlyWhenAsked) {
    EXPECT_FALSE(widget->autoRaise());
    button->SetFlat(true);
    EXPECT_TRUE(widget->autoRaise());
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
}

}  // namespace
