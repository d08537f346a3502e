// SPDX-License-Identifier: MIT
// The demo's form as the platform lays it out.
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "qt/QtColorDialog.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"
#include "uWydemo.h"

using namespace vcl;

extern const char* const Form1Description;

namespace {

// The pixels a check box or radio button needs: the box, the gap and the caption.
int ButtonNeeds(TControl* control, QStyle::SubElement contents) {
    auto* button = static_cast<QAbstractButton*>(qt::InputWidgetOf(control));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int textLeft = button->style()->subElementRect(contents, &option, button).left();
    return textLeft + QFontMetrics(button->font()).horizontalAdvance(button->text().remove('&'));
}

}  // namespace

// The form was laid out in a dialog font that this machine lacks: the font that stands in
// for it must let every caption fit the box the form gives it, and auto-sized labels come
// out no wider than the form recorded them.
TEST(DemoFormTest, EveryCaptionFitsItsBox) {
    RegisterDemoForm();
    auto form = std::make_unique<TForm1>(nullptr);
    const std::unique_ptr<form::TFormObject> description = form::ParseForm(Form1Description);
    int checked = 0;
    std::function<void(const form::TFormObject&)> visit = [&](const form::TFormObject& object) {
        for (const auto& child : object.Children) visit(*child);
        const bool label = object.ClassName == "TLabel", check = object.ClassName == "TCheckBox",
                   radio = object.ClassName == "TRadioButton";
        if (!label && !check && !radio) return;
        int boxWidth = 0;
        for (const form::TFormProperty& p : object.Properties)
            if (p.Name == "Width") boxWidth = static_cast<int>(p.Value.Int);
        auto* control = dynamic_cast<TControl*>(form->FindComponent(object.Name));
        ASSERT_NE(control, nullptr) << object.Name;
        const int needs = label   ? control->Width()
                          : check ? ButtonNeeds(control, QStyle::SE_CheckBoxContents)
                                  : ButtonNeeds(control, QStyle::SE_RadioButtonContents);
        EXPECT_LE(needs, boxWidth) << object.Name << " \"" << control->Caption() << "\"";
        ++checked;
    };
    visit(*description);
    EXPECT_EQ(checked, 15);  // three labels, ten check boxes, two radio buttons
}

// The text without its glyphs' binary data: what release 0.2.0 wrote, when the demo drew its
// speed buttons' pictures in code.
std::string WithoutGlyphs(const std::string& text, int& glyphs) {
    std::istringstream lines(text);
    std::string out, line;
    bool inData = false;
    while (std::getline(lines, line)) {
        if (line.find("Glyph.Data = {") != std::string::npos) {
            inData = true;
            ++glyphs;
        }
        if (!inData) out += line + '\n';
        if (inData && line.back() == '}') inData = false;
    }
    return out;
}

// The demo's form file as release 0.2.0 wrote it back (the designer's file is in another
// order, and the form's OnCreate and the stand-in font move and size a few controls): the
// demo's form writes the same today but for the glyphs of its three speed buttons, which its
// form file holds now; that text reads and writes back unchanged, and so does 0.2.0's.
TEST(DemoFormTest, TheFormWritesBackAsRelease020Did) {
    std::ifstream file(WY_RELEASE_FORMS "/uWydemo-written.dfm", std::ios::binary);
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const std::string written = text.str();
    RegisterDemoForm();
    const std::string today = vcl::WriteComponent(*std::make_unique<TForm1>(nullptr));
    int glyphs = 0;
    EXPECT_EQ(WithoutGlyphs(today, glyphs), written);
    EXPECT_EQ(glyphs, 3);
    for (const std::string& description : {today, written}) {
        vcl::RegisterFormDescription("TForm1", description);
        EXPECT_EQ(vcl::WriteComponent(*std::make_unique<TForm1>(nullptr)), description);
    }
    RegisterDemoForm();
}

namespace {

QPoint Middle(TControl* c) {
    return QPoint(c->Width() / 2, c->Height() / 2);
}

// Picks a colour in the colour chooser that the next click opens, from inside its own loop.
void ChooseColourInTheNextChooser(QColor colour) {
    QTimer::singleShot(0, [colour] {
        QColorDialog* dialog = qt::ExecutingColorDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

}  // namespace

// The colour sample shows the chosen element's colour in the calendar on show: after one
// calendar is freed and another created, the new one's. A colour chosen for "Standardtext"
// shows in the calendar's days at once. Driven as a user does: clicks, keys and the chooser.
TEST(DemoFormTest, TheColourSampleFollowsTheCalendarOnShow) {
    RegisterDemoForm();
    auto form = std::make_unique<TForm1>(nullptr);
    form->Show();
    vcl::test::Settle();
    vcl::test::WindowClick(form->btnCreate, Middle(form->btnCreate));
    ASSERT_NE(form->Calendar(), nullptr);
    ASSERT_EQ(form->PageControl1->ActivePage(), form->tsColors);

    // "Standardtext", the second element, by the keyboard.
    QWidget* combo = qt::InputWidgetOf(form->cboColorItems);
    combo->setFocus();
    for (int i = 0; i < 2; ++i) QTest::keyClick(combo->window()->windowHandle(), Qt::Key_Down);
    ASSERT_EQ(form->cboColorItems->ItemIndex(), 1);
    EXPECT_EQ(form->pnlColor->Color(), clWhite);

    ChooseColourInTheNextChooser(QColor(255, 0, 0));
    vcl::test::WindowClick(form->btnColorDialog, Middle(form->btnColorDialog));
    EXPECT_EQ(form->Calendar()->Colors()->TextColor(), clRed);
    EXPECT_EQ(form->pnlColor->Color(), clRed);
    vcl::test::Settle();
    const QImage shown = vcl::test::OnScreen(form->Calendar()->Grid());
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) red += vcl::test::PixelAt(shown, x, y) == clRed;
    EXPECT_GT(red, 0);

    vcl::test::WindowClick(form->btnDestroy, Middle(form->btnDestroy));
    vcl::test::WindowClick(form->btnCreate, Middle(form->btnCreate));
    ASSERT_NE(form->Calendar(), nullptr);
    EXPECT_EQ(form->Calendar()->Colors()->TextColor(), clWhite);
    EXPECT_EQ(form->pnlColor->Color(), clWhite);
}

// Told a keyboard mode (pwyDemo --keyboard-mode), the form creates calendars that take those
// keys: under a date picker's, PageDown steps a month and F4 switches the view.
TEST(DemoFormTest, ItsCalendarsTakeTheKeysItIsTold) {
    RegisterDemoForm();
    auto form = std::make_unique<TForm1>(nullptr);
    form->SetKeyboardMode(wy::TKeyboardMode::kmDatePicker);
    form->Show();
    vcl::test::Settle();
    vcl::test::WindowClick(form->btnCreate, Middle(form->btnCreate));
    ASSERT_NE(form->Calendar(), nullptr);
    wy::TWyCalendar* calendar = form->Calendar();
    EXPECT_EQ(calendar->GetKeyboardMode(), wy::TKeyboardMode::kmDatePicker);
    calendar->Grid()->SetFocus();
    QWindow* window = qt::WidgetOf(form.get())->windowHandle();
    QTest::keyClick(window, Qt::Key_F4);
    EXPECT_EQ(calendar->GetViewStyle(), wy::TCalendarView::cvMonthView);
    EXPECT_TRUE(form->rbMonthView->Checked());
    const int months = calendar->Year() * 12 + calendar->Month();
    QTest::keyClick(window, Qt::Key_PageDown);
    EXPECT_EQ(calendar->Year() * 12 + calendar->Month(), months + 1);
}
