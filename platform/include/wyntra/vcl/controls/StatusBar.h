// SPDX-License-Identifier: MIT
// The status bar: a bar along the bottom of a form showing texts in panels side by side, or
// one text across it.
#pragma once

#include "wyntra/vcl/classes/Collection.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TStatusBar;

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };

extern const TEnumInfo StatusPanelBevelInfo;

// One panel of a status bar: "item ... end" in the bar's "Panels = < ... >".
class TStatusPanel : public TCollectionItem {
    VCL_CLASS(TStatusPanel, TCollectionItem)

    // 50 pixels wide, lowered, its text on the left.
    explicit TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel value);
    const String& Text() const { return FText; }
    void SetText(const String& value);
    // The last panel reaches to the bar's right edge whatever its width. Negative counts as 0.
    int Width() const { return FWidth; }
    void SetWidth(int value);

private:
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TStatusPanelBevel FBevel = TStatusPanelBevel::pbLowered;
    String FText;
    int FWidth = 50;
};

class TStatusPanels : public TCollection {
    VCL_CLASS(TStatusPanels, TCollection)

    explicit TStatusPanels(TStatusBar* bar);
    TStatusPanel* Items(int index) const {
        return static_cast<TStatusPanel*>(TCollection::Items(index));
    }
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TStatusBar* FBar;
};

class TStatusBar : public TCustomControl {
    VCL_CLASS(TStatusBar, TCustomControl)

    // 19 pixels high along the bottom of its parent, in clBtnFace, without panels.
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    // Shows SimpleText across the whole bar instead of the panels.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    const String& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const String& value);

protected:
    void Paint() override;

private:
    std::unique_ptr<TStatusPanels> FPanels;
    bool FSimplePanel = false;
    String FSimpleText;
};

}  // namespace vcl
