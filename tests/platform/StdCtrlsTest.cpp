// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "platform/StdFormTestClasses.h"

using namespace vcl;
using namespace stdform;

namespace {

// Reads the designer text into one form, writes it, and looks for fragments of each control; that
// output, read into a second form, must write out unchanged.
TEST_F(FormFileTest, WrittenFormReadsBackToTheSameText) {
    TStdForm form(nullptr);
    ReadComponent(StdFormText, form);
    String written = WriteComponent(form);
    for (const char* line :
         {"ActivePage = tsOptions", "Items.Strings = (", "'Fly by ')", "Font.Name = 'Arial'",
          "Font.Style = [fsBold]", "ItemIndex = 1", "Style = csDropDownList", "Ctl3D = False",
          "State = cbGrayed", "OnChange = editChange", "Color = clBlue"})
        EXPECT_NE(written.find(line), String::npos) << line << "\n" << written;
    EXPECT_EQ(written.find("Checked = False"), String::npos);

    TStdForm copy(nullptr);
    ReadComponent(written, copy);
    EXPECT_EQ(WriteComponent(copy), written);
    // In the source text ItemIndex comes before the items and ActivePage before the pages, yet
    // both hold after the read.
    EXPECT_EQ(copy.cboColorItems->ItemIndex(), 1);
    EXPECT_EQ(copy.PageControl1->ActivePage()->Name(), "tsOptions");
}

}  // namespace
