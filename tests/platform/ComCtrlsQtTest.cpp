// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include <QTabBar>
#include <QTest>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "platform/ComCtrlsTestSupport.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using namespace comctrlstest;

namespace {

// Adds access to the Qt tab bar and visibility checks to the fixture's form, page control, three
// sheets and change log.
class PageControlTest : public PageControlFixture {
protected:
    // The tab bar is found by its object name among the page control widget's children.
    QTabBar* Tabs() { return qt::WidgetOf(pages)->findChild<QTabBar*>("TabBar"); }
    // Clicks the centre of the tab's rectangle, then settles so the change is handled before
    // anything is checked.
    void ClickTab(int index) {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center());
        test::Settle();
    }
    // Exactly one page shows, the active one.
    void ExpectShown(TTabSheet* active) {
        // Both the control's Visible flag and the Qt widget's visibility must agree with which
        // page is active.
        for (TTabSheet* sheet : sheets) {
            EXPECT_EQ(sheet->Visible(), sheet == active) << sheet->Caption();
            EXPECT_EQ(qt::WidgetOf(sheet)->isVisible(), sheet == active) << sheet->Caption();
        }
        // Qt's tab bar always marks a tab; without an active page it means nothing.
        if (active) {
            EXPECT_EQ(Tabs()->currentIndex(), active->PageIndex());
        }
    }
};

TEST_F(PageControlTest, SheetsPlacedOnAPageControlBecomeItsPages) {
    ASSERT_EQ(pages->PageCount(), 3);
    ASSERT_EQ(Tabs()->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->Pages(i), sheets[i]);
        EXPECT_EQ(sheets[i]->PageControl(), pages);
        EXPECT_EQ(sheets[i]->PageIndex(), i);
        EXPECT_EQ(Tabs()->tabText(i).toStdString(), sheets[i]->Caption());
    }
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    ExpectShown(sheets[0]);

    // A new caption reaches the tab text at once.
    sheets[1]->SetCaption("Einstellungen");
    EXPECT_EQ(Tabs()->tabText(1), "Einstellungen");
}

TEST_F(PageControlTest, ChildrenOfAPageLiveOnThatPage) {
    auto* group = new TGroupBox(form.get());
    group->SetParent(sheets[1]);
    group->SetBounds(8, 8, 353, 45);
    auto* label = new TLabel(form.get());
    label->SetParent(sheets[0]);
    label->SetBounds(24, 16, 115, 13);
    test::Settle();
    EXPECT_EQ(qt::WidgetOf(group)->parentWidget(), qt::WidgetOf(sheets[1]));
    // The group's client origin lies 8 pixels right of and below the sheet's.
    TPoint sheetOrigin = sheets[1]->ClientToScreen(TPoint{0, 0});
    EXPECT_EQ(group->ClientToScreen(TPoint{0, 0}), (TPoint{sheetOrigin.X + 8, sheetOrigin.Y + 8}));
    // The group sits on sheet 1, which is hidden while sheet 0 is active.
    EXPECT_FALSE(group->Showing());
    EXPECT_TRUE(label->Showing());
    pages->SetActivePage(sheets[1]);
    test::Settle();
    EXPECT_TRUE(qt::WidgetOf(group)->isVisible());
    EXPECT_FALSE(label->Showing());
}

// Choosing pages from code logs no events. Indexes -1 and 3, and a sheet that belongs to no page
// control, leave sheet 1 active, while nullptr hides every page.
TEST_F(PageControlTest, ProgramChoosesPagesSilently) {
    pages->SetActivePage(sheets[2]);
    ExpectShown(sheets[2]);
    pages->SetActivePageIndex(1);
    ExpectShown(sheets[1]);
    for (int bad : {-1, 3}) pages->SetActivePageIndex(bad);
    TTabSheet stranger(form.get());
    pages->SetActivePage(&stranger);
    ExpectShown(sheets[1]);
    pages->SetActivePage(nullptr);
    ExpectShown(nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(PageControlTest, UserTabClickAsksThenChanges) {
    ClickTab(1);
    // The "changing" entry names the page being left and the "change" entry names the page shown
    // after it.
    EXPECT_EQ(log, (std::vector<std::string>{"changing Color settings", "change Settings"}));
    ExpectShown(sheets[1]);

    log.clear();
    ClickTab(1);  // the active tab
    EXPECT_TRUE(log.empty());

    // With the change refused, only the question is logged and sheet 1 stays.
    allowChange = false;
    ClickTab(2);
    EXPECT_EQ(log, std::vector<std::string>{"changing Settings"});
    ExpectShown(sheets[1]);
}

// A disabled page control takes no tab clicks: nothing is logged and sheet 0 stays shown.
TEST_F(PageControlTest, DisabledPageControlTakesNoClicks) {
    pages->SetEnabled(false);
    ClickTab(2);
    EXPECT_TRUE(log.empty());
    ExpectShown(sheets[0]);
}

TEST_F(PageControlTest, RemovingPagesKeepsOneShown) {
    pages->SetActivePage(sheets[1]);
    // Deleting the active sheet makes the sheet that moves into its index active.
    delete sheets[1];
    sheets.erase(sheets.begin() + 1);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), sheets[1]);  // the one that took its place
    ExpectShown(sheets[1]);

    // A sheet moved off the control leaves it: its tab goes, and the first sheet becomes active.
    sheets[1]->SetParent(form.get());  // off the page control
    EXPECT_EQ(sheets[1]->PageControl(), nullptr);
    EXPECT_EQ(sheets[1]->PageIndex(), -1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(Tabs()->count(), 1);

    sheets[1]->SetPageControl(pages);  // back, at the end, not shown
    EXPECT_EQ(sheets[1]->PageIndex(), 1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_FALSE(sheets[1]->Visible());
    // None of these changes, made from code, reached the log.
    EXPECT_TRUE(log.empty());
}

TEST_F(PageControlTest, PageIndexMovesTabs) {
    pages->SetActivePage(sheets[2]);
    // Moving sheet 2 to the front pushes the others back, and the tab bar's current tab follows
    // the active page to index 0.
    sheets[2]->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0), sheets[2]);
    EXPECT_EQ(pages->Pages(1), sheets[0]);
    EXPECT_EQ(Tabs()->tabText(0), "More");
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    // An index past the last page leaves the sheet where it is.
    sheets[2]->SetPageIndex(7);
    EXPECT_EQ(sheets[2]->PageIndex(), 0);
}

}  // namespace
