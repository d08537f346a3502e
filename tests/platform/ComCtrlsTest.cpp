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

#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;

namespace {

class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 700, 400);
        form->Show();
        pages = new TPageControl(form.get());
        pages->SetParent(form.get());
        pages->SetBounds(264, 24, 385, 269);
        for (const char* caption : {"Color settings", "Settings", "More"}) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetCaption(caption);
            sheet->SetParent(pages);  // as the form reader places it
            sheets.push_back(sheet);
        }
        pages->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, pages);
            log.push_back("change " + pages->ActivePage()->Caption());
        };
        pages->OnChanging = [this](TObject*, bool& allow) {
            log.push_back("changing " + pages->ActivePage()->Caption());
            allow = allowChange;
        };
        test::Settle();
    }

    QTabBar* Tabs() { return qt::WidgetOf(pages)->findChild<QTabBar*>("TabBar"); }
    void ClickTab(int index) {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center());
        test::Settle();
    }
    // Exactly one page shows, the active one.
    void ExpectShown(TTabSheet* active) {
        for (TTabSheet* sheet : sheets) {
            EXPECT_EQ(sheet->Visible(), sheet == active) << sheet->Caption();
            EXPECT_EQ(qt::WidgetOf(sheet)->isVisible(), sheet == active) << sheet->Caption();
        }
        // Qt's tab bar always marks a tab; without an active page it means nothing.
        if (active) {
            EXPECT_EQ(Tabs()->currentIndex(), active->PageIndex());
        }
    }

    std::unique_ptr<TForm> form;
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
    std::vector<std::string> log;
    bool allowChange = true;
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

    sheets[1]->SetCaption("Einstellungen");
    EXPECT_EQ(Tabs()->tabText(1), "Einstellungen");
}

TEST_F(PageControlTest, PagesFillTheDisplayAreaWhateverTheyAreTold) {
    TRect display = pages->DisplayRect();
    EXPECT_GT(display.Top, 4);
    EXPECT_GT(display.Width(), 300);
    for (TTabSheet* sheet : sheets) EXPECT_EQ(sheet->BoundsRect(), display);
    sheets[1]->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(sheets[1]->BoundsRect(), display);

    pages->SetBounds(10, 10, 300, 200);
    display = pages->DisplayRect();
    EXPECT_EQ(display.Right, 300 - 4);
    EXPECT_EQ(display.Bottom, 200 - 4);
    for (TTabSheet* sheet : sheets) EXPECT_EQ(sheet->BoundsRect(), display);

    // A bigger font makes taller tabs.
    pages->Font()->SetHeight(-24);
    EXPECT_GT(pages->DisplayRect().Top, display.Top);
    EXPECT_EQ(sheets[0]->BoundsRect(), pages->DisplayRect());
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
    TPoint sheetOrigin = sheets[1]->ClientToScreen(TPoint{0, 0});
    EXPECT_EQ(group->ClientToScreen(TPoint{0, 0}), (TPoint{sheetOrigin.X + 8, sheetOrigin.Y + 8}));
    EXPECT_FALSE(group->Showing());
    EXPECT_TRUE(label->Showing());
    pages->SetActivePage(sheets[1]);
    test::Settle();
    EXPECT_TRUE(qt::WidgetOf(group)->isVisible());
    EXPECT_FALSE(label->Showing());
}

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
    EXPECT_EQ(log, (std::vector<std::string>{"changing Color settings", "change Settings"}));
    ExpectShown(sheets[1]);

    log.clear();
    ClickTab(1);  // the active tab
    EXPECT_TRUE(log.empty());

    allowChange = false;
    ClickTab(2);
    EXPECT_EQ(log, std::vector<std::string>{"changing Settings"});
    ExpectShown(sheets[1]);
}

TEST_F(PageControlTest, DisabledPageControlTakesNoClicks) {
    pages->SetEnabled(false);
    ClickTab(2);
    EXPECT_TRUE(log.empty());
    ExpectShown(sheets[0]);
}

TEST_F(PageControlTest, RemovingPagesKeepsOneShown) {
    pages->SetActivePage(sheets[1]);
    delete sheets[1];
    sheets.erase(sheets.begin() + 1);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), sheets[1]);  // the one that took its place
    ExpectShown(sheets[1]);

    sheets[1]->SetParent(form.get());  // off the page control
    EXPECT_EQ(sheets[1]->PageControl(), nullptr);
    EXPECT_EQ(sheets[1]->PageIndex(), -1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(Tabs()->count(), 1);

    sheets[1]->SetPageControl(pages);  // back, at the end, not shown
    EXPECT_EQ(sheets[1]->PageIndex(), 1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_FALSE(sheets[1]->Visible());
    EXPECT_TRUE(log.empty());
}

TEST_F(PageControlTest, PageIndexMovesTabs) {
    pages->SetActivePage(sheets[2]);
    sheets[2]->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0), sheets[2]);
    EXPECT_EQ(pages->Pages(1), sheets[0]);
    EXPECT_EQ(Tabs()->tabText(0), "More");
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    sheets[2]->SetPageIndex(7);
    EXPECT_EQ(sheets[2]->PageIndex(), 0);
}

TEST_F(PageControlTest, FreedWithItsPages) {
    auto* edit = new TEdit(form.get());
    edit->SetParent(sheets[0]);
    delete pages;  // takes its sheets and their children along
    test::Settle();
    EXPECT_EQ(form->ComponentCount(), 0);
}

// ---- Form files ---------------------------------------------------------------------------

class TPagesForm : public TForm {
    VCL_CLASS(TPagesForm, TForm)
public:
    explicit TPagesForm(TComponent* owner) : TForm(owner) {}
    TPageControl* PageControl1 = nullptr;
};

const TClassInfo& TPagesForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPagesForm>("TPagesForm")
                                       .Field("PageControl1", &TPagesForm::PageControl1)
                                       .Build();
    return info;
}

TEST(PageControlFileTest, ActivePageStreamsAsAReferenceInPageOrder) {
    RegisterComControls();
    const char* text = R"(object Form1: TPagesForm
  object PageControl1: TPageControl
    ActivePage = tsOptions
    object tsColors: TTabSheet
      Caption = 'Color settings'
    end
    object tsOptions: TTabSheet
      Caption = 'Settings'
    end
  end
end
)";
    TPagesForm form(nullptr);
    ReadComponent(text, form);
    TPageControl* pages = form.PageControl1;
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage()->Name(), "tsOptions");
    EXPECT_FALSE(pages->Pages(0)->Visible());

    // Written in page order, not in the order the sheets were made.
    pages->Pages(1)->SetPageIndex(0);
    String written = WriteComponent(form);
    EXPECT_NE(written.find("ActivePage = tsOptions\n"), String::npos) << written;
    EXPECT_LT(written.find("tsOptions: TTabSheet"), written.find("tsColors: TTabSheet"));

    TPagesForm copy(nullptr);
    ReadComponent(written, copy);
    EXPECT_EQ(copy.PageControl1->Pages(0)->Name(), "tsOptions");
    EXPECT_EQ(copy.PageControl1->ActivePage()->Name(), "tsOptions");

    TPagesForm wrong(nullptr);
    String notASheet = text;
    notASheet.replace(notASheet.find("tsOptions"), 9, "PageControl1");
    try {
        ReadComponent(notASheet, wrong);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Zeile 3: Komponente PageControl1 ist nicht vom Typ TTabSheet");
    }
}

}  // namespace
