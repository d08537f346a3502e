// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "platform/ComCtrlsTestSupport.h"
#include "support/TestSupport.h"

using namespace vcl;
using namespace comctrlstest;

using PageControlTest = PageControlFixture;

namespace {

// The page control sizes every sheet to its display area, which starts below the tab row (so its
// top is past 4) and spans most of the 385-pixel width. A sheet's own SetBounds is overridden, as
// sheet 1 shows when it is told 10x10.
TEST_F(PageControlTest, PagesFillTheDisplayAreaWhateverTheyAreTold) {
    TRect display = pages->DisplayRect();
    EXPECT_GT(display.Top, 4);
    EXPECT_GT(display.Width(), 300);
    for (TTabSheet* sheet : sheets) EXPECT_EQ(sheet->BoundsRect(), display);
    sheets[1]->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(sheets[1]->BoundsRect(), display);

    // At 300x200 the display area ends 4 pixels inside the control's right and bottom edges, at
    // 296 and 196, and every sheet follows the new size.
    pages->SetBounds(10, 10, 300, 200);
    display = pages->DisplayRect();
    EXPECT_EQ(display.Right, 300 - 4);
    EXPECT_EQ(display.Bottom, 200 - 4);
    for (TTabSheet* sheet : sheets) EXPECT_EQ(sheet->BoundsRect(), display);

    // A bigger font makes taller tabs.
    pages->Font()->SetHeight(-24);
    // Only the tab row grows with the font: the display area's top moves down, and sheet 0 is
    // resized to the new area straight away.
    EXPECT_GT(pages->DisplayRect().Top, display.Top);
    EXPECT_EQ(sheets[0]->BoundsRect(), pages->DisplayRect());
}

// The form owns the edit, but it sits on sheet 0. Deleting the page control frees its sheets and
// their children whoever owns them. After Settle the form's list is empty, so the control, the
// three sheets and the edit have all left it.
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

// Registering PageControl1 as a field lets the reader store the object named PageControl1 in the
// form's member of that name.
const TClassInfo& TPagesForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPagesForm>("TPagesForm")
                                       .Field("PageControl1", &TPagesForm::PageControl1)
                                       .Build();
    return info;
}

TEST(PageControlFileTest, ActivePageStreamsAsAReferenceInPageOrder) {
    RegisterComControls();
    // ActivePage names tsOptions before that sheet is read, so the reader has to resolve the
    // reference after the sheets exist.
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
    // Only the active page is visible, so the first sheet, tsColors, is hidden.
    EXPECT_FALSE(pages->Pages(0)->Visible());

    // Written in page order, not in the order the sheets were made.
    pages->Pages(1)->SetPageIndex(0);
    // After the move the active page is still tsOptions, now at index 0, and the writer puts its
    // object block first.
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
