// SPDX-License-Identifier: MIT
// wyntra::CalendarWidget as a Qt citizen: colours from its palette, size from its font with
// nothing clipped, names from its locale, mirrored right to left, greyed when disabled, the
// focus frame only with the focus, a dialog's keys, and the ends of the calendar's days.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/qt/CalendarWidget.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/Locale.h"

#include "qt/QtControlWidget.h"
#include "qt/QtConvert.h"
#include "support/QtTestSupport.h"

namespace {

using wyntra::CalendarWidget;

// Fusion's dark palette, as applications that offer a dark mode set it.
QPalette DarkPalette() {
    // Starts from a default palette, so roles not set below keep their defaults; setColor without
    // a group sets the role in every colour group, Active, Inactive and Disabled alike.
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 110));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Mid, QColor(80, 80, 80));
    // The three text roles share one mid grey when disabled; the disabled test expects a day's
    // text within 8 of this value of 127.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    // These two disabled colours are what the disabled test reads behind an ordinary day and
    // behind the selected day.
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(53, 53, 53));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return p;
}

// The bounding box of the pixels of rect that stand out from background; empty when none do.
QRect Ink(const QImage& image, const QRect& rect, QRgb background) {
    // A null QRect united with a one-pixel rect gives that pixel's rect, so the box grows from the
    // first inked pixel and stays null when none is found.
    QRect ink;
    // QRect's bottom() and right() are inclusive, so the loops cover every pixel of rect.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The summed channel difference ignores alpha and runs from 0 to 765.
            const int d = std::abs(qRed(p) - qRed(background)) +
                          std::abs(qGreen(p) - qGreen(background)) +
                          std::abs(qBlue(p) - qBlue(background));
            // A pixel counts as ink only beyond 96, so a light fringe is ignored: grey 127 on a 35
            // background gives 3 × 92 = 276 and counts, while a fringe 30 off per channel gives 90
            // and does not.
            if (d > 96) ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// The pixel of rect that stands out most from background: the colour of text drawn there.
QColor Strongest(const QImage& image, const QRect& rect, QRgb background) {
    QRgb best = background;
    // Starting below zero lets the first pixel win even when it equals the background, so a plain
    // rect returns the background colour; with strict > the first pixel in row order keeps a tie.
    int most = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(background)) +
                          std::abs(qGreen(p) - qGreen(background)) +
                          std::abs(qBlue(p) - qBlue(background));
            if (d > most) {
                most = d;
                best = p;
            }
        }
    return QColor(best);
}

// The ink of a text as QPainter draws it alone, in the font the calendar paints in.
QRect InkOf(const QString& text, const QFont& font) {
    // The text is drawn centred on a fixed 400 by 100 white canvas, and its ink is measured
    // against pure white.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 400, 100), Qt::AlignCenter, text);
    painter.end();
    return Ink(image, image.rect(), qRgb(255, 255, 255));
}

class FaceLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests that end by expecting no recorded exceptions must see only their own, so the list
        // is emptied first.
        vcl::test::RecordedExceptions().clear();
        // Today is pinned to 20 July 2026; TearDown hands back an empty source.
        vcl::SetDateSource([] { return vcl::EncodeDate(2026, 7, 20); });
        auto* layout = new QVBoxLayout(&Window);
        Field = new QLineEdit(&Window);
        Face = new CalendarWidget(&Window);
        layout->addWidget(Field);
        layout->addWidget(Face, 1);
        // The selected day is 10 June 2026, so the June days the tests look up are all on the
        // shown page.
        Face->setSelectedDate(QDate(2026, 6, 10));
        Window.resize(360, 320);
        Window.show();
        // Activating the window makes the Active colour group the likely one, though the palette
        // test still checks which group applies.
        QApplication::setActiveWindow(&Window);
        QApplication::processEvents();
    }
    void TearDown() override { vcl::SetDateSource({}); }

    wy::TCalendarGrid* Grid() const { return Face->calendar()->Grid(); }
    // A cell of the grid in the face's coordinates.
    QRect CellRect(int col, int row) const {
        // CellRect is in the grid's own coordinates; the grid widget's origin in the face moves it
        // into the face's.
        const vcl::TRect r = Grid()->CellRect(col, row);
        const QPoint origin = vcl::qt::WidgetOf(Grid())->mapTo(Face, QPoint(0, 0));
        return vcl::qt::ToQRect(r).translated(origin);
    }
    QRect CellOfDay(QDate day) const {
        // A day not among the shown cells gives an empty QRect.
        const std::optional<vcl::TGridCoord> c = Grid()->Cells().CellOfDay(wyntra::toDateTime(day));
        return c ? CellRect(c->X, c->Y) : QRect();
    }
    QRect ControlRect(vcl::TControl* control) const {
        // BoundsRect is relative to the control's parent, so the parent's widget is the one mapped
        // into the face.
        const QWidget* host = vcl::qt::WidgetOf(control->Parent());
        const vcl::TRect r = control->BoundsRect();
        return vcl::qt::ToQRect(r).translated(host->mapTo(Face, QPoint(0, 0)));
    }
    QImage Shot() const { return Face->grab().toImage(); }

    QWidget Window;
    QLineEdit* Field = nullptr;
    CalendarWidget* Face = nullptr;
};

}  // namespace

TEST_F(FaceLookTest, ColoursComeFromThePaletteAndFollowItsChanges) {
    Face->setPalette(DarkPalette());
    QApplication::processEvents();
    // The group follows whether the window is active, so the expected colours match whichever
    // group the face paints with.
    const QPalette::ColorGroup g = Face->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    QImage shot = Shot();
    const QRect day = CellOfDay(QDate(2026, 6, 17)), selected = CellOfDay(QDate(2026, 6, 10));
    // Two pixels in from a cell's corner is inside the day cell's two one-pixel frames, where the
    // cell's background shows.
    EXPECT_EQ(shot.pixelColor(day.topLeft() + QPoint(2, 2)),
              DarkPalette().color(g, QPalette::Base));
    EXPECT_EQ(shot.pixelColor(selected.topLeft() + QPoint(2, 2)),
              DarkPalette().color(g, QPalette::Highlight));
    const QRect title = ControlRect(Face->calendar()->TitlePanel());
    EXPECT_EQ(shot.pixelColor(title.topLeft() + QPoint(1, 1)),
              DarkPalette().color(g, QPalette::Button));
    // A change of the palette shows at once, and so does the application's.
    QPalette p = DarkPalette();
    p.setColor(QPalette::Base, QColor(0, 0, 96));
    Face->setPalette(p);
    QApplication::processEvents();
    EXPECT_EQ(Shot().pixelColor(day.topLeft() + QPoint(2, 2)), QColor(0, 0, 96));
    // With the face's own palette reset, the application's palette is what it should follow next.
    Face->setPalette(QPalette());
    const QPalette old = QApplication::palette();
    QPalette app = old;
    app.setColor(QPalette::Base, QColor(96, 0, 0));
    QApplication::setPalette(app);
    QApplication::processEvents();
    EXPECT_EQ(Shot().pixelColor(day.topLeft() + QPoint(2, 2)), QColor(96, 0, 0));
    // The application palette is shared by every later test, so it is put back.
    QApplication::setPalette(old);
}

TEST_F(FaceLookTest, HintsFollowTheFontAndNothingIsClippedAtTheMinimum) {
    CalendarWidget face;
    face.setSelectedDate(QDate(2026, 9, 9));
    face.show();
    QSize lastMinimum, lastHint;
    // Sizes 8, 11 and 16 points must each give strictly larger minimum and preferred sizes than
    // the one before.
    for (int points : {8, 11, 16}) {
        SCOPED_TRACE(points);
        face.setFont(QFont(QApplication::font().family(), points));
        const QSize minimum = face.minimumSizeHint(), hint = face.sizeHint();
        EXPECT_LE(minimum.width(), hint.width());
        EXPECT_LE(minimum.height(), hint.height());
        if (lastMinimum.isValid()) {
            EXPECT_GT(minimum.width(), lastMinimum.width());
            EXPECT_GT(minimum.height(), lastMinimum.height());
            EXPECT_GT(hint.width(), lastHint.width());
            EXPECT_GT(hint.height(), lastHint.height());
        }
        lastMinimum = minimum;
        lastHint = hint;

        // At its minimum size every caption must still be drawn whole.
        face.resize(minimum);
        QApplication::processEvents();
        const QImage shot = face.grab().toImage();
        wy::TCalendarGrid* grid = face.calendar()->Grid();
        const QPoint origin = vcl::qt::WidgetOf(grid)->mapTo(&face, QPoint(0, 0));
        const QFont font = vcl::qt::ToQFont(*grid->Font());
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col) {
                // Inside the frames a day cell has (outer and inner, a pixel each); heading and
                // week cells have none.
                const bool fixed = row == 0 || col < grid->FixedCols();
                const int frames = fixed ? 0 : 2;
                const QRect inside = vcl::qt::ToQRect(grid->CellRect(col, row))
                                         .translated(origin)
                                         .adjusted(frames, frames, -frames, -frames);
                // The background is whatever the inside's top-left pixel shows, so selected and
                // trailing days are judged against their own fill.
                const QRect ink = Ink(shot, inside, shot.pixel(inside.topLeft()));
                const wy::TCalendarCell& c = grid->Cells().At(col, row);
                // Cells without a caption have nothing to clip and are skipped.
                if (c.Caption.empty()) continue;
                ASSERT_FALSE(ink.isEmpty()) << c.Caption;
                // Clear of the frames (a heading a pixel clear of its edges), and as wide and
                // high as the text alone.
                EXPECT_TRUE((fixed ? inside.adjusted(1, 1, -1, -1) : inside).contains(ink))
                    << c.Caption;
                if (c.Type == wy::TTypeOfCell::tcDay || c.Type == wy::TTypeOfCell::tcWeekNumber) {
                    // A clipped caption leaves less ink than the same text drawn alone, so width
                    // and height must match within a pixel.
                    const QRect whole = InkOf(QString::fromStdString(c.Caption), font);
                    EXPECT_NEAR(ink.width(), whole.width(), 1) << c.Caption;
                    EXPECT_NEAR(ink.height(), whole.height(), 1) << c.Caption;
                }
            }
        // The title whole between the arrows.
        wy::TCalendarButton* title = face.calendar()->TitleButton();
        const QRect bar = vcl::qt::ToQRect(face.calendar()->TitlePanel()->BoundsRect());
        // The bar is checked without its last row and column, and the ink is measured against its
        // top-left pixel.
        const QRect ink = Ink(shot, bar.adjusted(0, 0, -1, -1), shot.pixel(bar.topLeft()));
        const QRect whole =
            InkOf(QString::fromStdString(title->Caption()), vcl::qt::ToQFont(*title->Font()));
        // The bar also holds the arrows, so its ink may be wider than the title alone, but never
        // narrower.
        EXPECT_GE(ink.width(), whole.width()) << title->Caption();
        EXPECT_TRUE(bar.adjusted(0, 1, 0, -1).contains(ink)) << title->Caption();
    }
}

TEST_F(FaceLookTest, NamesAndTheFirstDayComeFromTheWidgetsLocale) {
    // The widget's locale must change its names only, not the platform's format settings, checked
    // at the end.
    const vcl::String platformLocale = vcl::FormatSettings().LocaleName;
    Face->setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Face->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(Face->calendar()->TitleButton()->Caption(), "Juni 2026");
    // Column 1 of heading row 0 holds the first day's name, so it shows the locale's first day of
    // the week.
    EXPECT_EQ(Grid()->Cells().At(1, 0).Caption, "Mo");
    Face->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Face->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(Face->calendar()->TitleButton()->Caption(), "June 2026");
    EXPECT_EQ(Grid()->Cells().At(1, 0).Caption, "Sun");
    EXPECT_EQ(vcl::FormatSettings().LocaleName, platformLocale) << "the platform's stay";
}

TEST_F(FaceLookTest, RightToLeftTheWeekRunsFromTheRight) {
    Face->setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    const QRect first = CellOfDay(QDate(2026, 6, 10)), next = CellOfDay(QDate(2026, 6, 11));
    // 10 and 11 June 2026 are a Wednesday and a Thursday, one row under both first days.
    EXPECT_EQ(first.top(), next.top());
    EXPECT_LT(next.left(), first.left());
    const QRect prev = ControlRect(Face->calendar()->PrevButton());
    EXPECT_GT(prev.left(), Face->width() / 2) << "the previous arrow on the right";
}

TEST_F(FaceLookTest, DisabledItGreysLikeOtherWidgetsAndTheArrowsDoNotLight) {
    Face->setPalette(DarkPalette());
    const QRect next = ControlRect(Face->calendar()->NextButton());
    QWindow* window = Window.windowHandle();
    // The arrow's ink is the pixel standing out most from the arrow rect's top-left pixel.
    auto arrowInk = [&] {
        const QImage shot = Shot();
        return Strongest(shot, next, shot.pixel(next.topLeft()));
    };
    // Enabled, the arrow lights under the pointer.
    const QColor still = arrowInk();
    QTest::mouseMove(window, Face->mapTo(&Window, next.center()));
    QApplication::processEvents();
    // Enabled, hovering must change the arrow's look, or the disabled check below would prove
    // nothing.
    EXPECT_NE(arrowInk(), still);
    // Moving the pointer off leaves the arrow unlit before the face is disabled.
    QTest::mouseMove(window, QPoint(1, 1));

    Face->setEnabled(false);
    QApplication::processEvents();
    const QImage shot = Shot();
    const QRect day = CellOfDay(QDate(2026, 6, 17)), selected = CellOfDay(QDate(2026, 6, 10));
    const QPalette p = DarkPalette();
    EXPECT_EQ(shot.pixelColor(day.topLeft() + QPoint(2, 2)),
              p.color(QPalette::Disabled, QPalette::Base));
    EXPECT_EQ(shot.pixelColor(selected.topLeft() + QPoint(2, 2)),
              p.color(QPalette::Disabled, QPalette::Highlight));
    const QColor text = Strongest(shot, day, shot.pixel(day.topLeft()));
    // The disabled text roles are grey 127 in the dark palette.
    EXPECT_NEAR(text.value(), 127, 8) << "disabled text";
    const QColor disabledArrow = arrowInk();
    QTest::mouseMove(window, Face->mapTo(&Window, next.center()));
    QApplication::processEvents();
    // Disabled, hovering leaves the arrow as it was.
    EXPECT_EQ(arrowInk(), disabledArrow);
}

TEST_F(FaceLookTest, TheFocusFrameShowsOnlyWhileTheCalendarHasTheFocus) {
    const QRect cell = CellOfDay(QDate(2026, 6, 10));
    Field->setFocus();
    QApplication::processEvents();
    // The selected cell's pixels without the focus, to compare against once the face has it.
    const QImage before = Shot().copy(cell);
    Face->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Face->hasFocus());
    EXPECT_NE(Shot().copy(cell), before) << "focused, the frame shows";
    Field->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Shot().copy(cell), before) << "the focus elsewhere, the frame goes";
}

TEST_F(FaceLookTest, EscapeReachesTheDialogAndEnterActivatesTheDay) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* face = new CalendarWidget(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    layout->addWidget(face);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    face->setSelectedDate(QDate(2026, 6, 10));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    face->setFocus();
    QApplication::processEvents();
    QSignalSpy activated(face, &CalendarWidget::activated);
    // Return goes to the calendar, not the dialog's default button, so exactly one activation
    // fires and the dialog stays open.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toDate(), QDate(2026, 6, 10));
    EXPECT_TRUE(dialog.isVisible()) << "Enter is the calendar's, as in QCalendarWidget";
    // Escape is not taken by the calendar, so the dialog rejects.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(FaceLookTest, AtTheEndsOfTheCalendarsDaysNothingRaisesAndTheArrowsDisable) {
    QWindow* window = Window.windowHandle();
    auto clickArrow = [&](vcl::TControl* arrow) {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          Face->mapTo(&Window, ControlRect(arrow).center()));
    };
    struct End {
        QDate Day;
        std::vector<Qt::Key> Keys;
        // Wheel notches toward the end: negative at the last day, positive at the first.
        int Notches;
    } const ends[] = {
        {QDate(9999, 12, 31), {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End}, -1},
        {QDate(1, 1, 1), {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home}, 1},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.Day.year());
        Face->setSelectedDate(end.Day);
        Face->setFocus();
        // Every key that moves past the end must leave the selection in place.
        for (Qt::Key key : end.Keys) QTest::keyClick(window, key);
        vcl::test::WheelAt(&Window, Face->mapTo(&Window, Face->rect().center()), end.Notches);
        // The page set here is the year beyond the end, 10000 or 0.
        Face->setCurrentPage(end.Day.year() + (end.Notches < 0 ? 1 : -1), 1);
        Face->showNextYear();
        Face->showPreviousYear();
        // In the year view the arrows step by year, so both views' arrows are tried at the end.
        Face->setView(CalendarWidget::View::Year);
        clickArrow(Face->calendar()->NextButton());
        clickArrow(Face->calendar()->PrevButton());
        Face->setView(CalendarWidget::View::Month);
        Face->showSelectedDate();
        QApplication::processEvents();
        EXPECT_EQ(Face->selectedDate(), end.Day);
        wy::TCalendarButton* outward =
            end.Notches < 0 ? Face->calendar()->NextButton() : Face->calendar()->PrevButton();
        // Only the arrow pointing beyond the end is checked as disabled.
        EXPECT_FALSE(outward->Enabled());
    }
    // Any exception raised at the ends would have been recorded.
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// The year view's months outside the range are as the month view's days outside it: clicks
// and double-clicks on them select nothing and raise nothing (the double-click shows the
// selected month, as anywhere in the year view).
TEST_F(FaceLookTest, AMonthOutsideTheRangeTakesNeitherClickNorDoubleClick) {
    // The range ends on 15 March, so April in the year view lies wholly outside it.
    Face->setDateRange(QDate(2026, 1, 1), QDate(2026, 3, 15));
    Face->setSelectedDate(QDate(2026, 1, 31));
    Face->setView(CalendarWidget::View::Year);
    QApplication::processEvents();
    QSignalSpy changed(Face, &CalendarWidget::selectionChanged);
    std::optional<QRect> april;
    // The year view's cells are searched for the one whose Month is 4.
    for (int row = 0; row < Grid()->RowCount() && !april; ++row)
        for (int col = 0; col < Grid()->ColCount(); ++col)
            if (Grid()->Cells().At(col, row).Month == 4) april = CellRect(col, row);
    ASSERT_TRUE(april);
    const QPoint at = Face->mapTo(&Window, april->center());
    QTest::mouseClick(Window.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, at);
    // An extra release after the double-click covers the end of the gesture.
    QTest::mouseRelease(Window.windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(Face->selectedDate(), QDate(2026, 1, 31));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// Not a check: a picture to look at, under Fusion's dark palette.
TEST_F(FaceLookTest, ScreenshotUnderADarkFusionPalette) {
    QStyle* fusion = QStyleFactory::create("Fusion");
    Window.setStyle(fusion);
    Window.setPalette(DarkPalette());
    Face->setFocus();
    // 24 June gets a bold orange text format with a tooltip, so the picture shows a marked day.
    Face->setDateTextFormat(QDate(2026, 6, 24), [] {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setForeground(QColor(255, 170, 0));
        f.setToolTip("Midsummer");
        return f;
    }());
    Window.resize(420, 340);
    QApplication::processEvents();
    QDir().mkpath(WY_SCREENSHOT_DIR);
    EXPECT_TRUE(Window.grab().save(QString(WY_SCREENSHOT_DIR) + "/qt-face-dark-fusion.png"));
    // The window does not own a style set with setStyle, so it is unset before the style is
    // deleted.
    Window.setStyle(nullptr);
    delete fusion;
}
