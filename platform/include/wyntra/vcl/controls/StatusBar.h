// SPDX-License-Identifier: MIT
// The status bar: a bar along the bottom of a form showing texts in panels side by side, or
// one text across it.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Collection.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TStatusBar;

// How a status panel's frame looks: none, sunken or raised.
enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };

// The names of TStatusPanelBevel's values, as form files write them.
extern VCL_EXPORT const TEnumInfo StatusPanelBevelInfo;

// One panel of a status bar: "item ... end" in the bar's "Panels = < ... >".
class VCL_EXPORT TStatusPanel : public TCollectionItem {
    VCL_CLASS(TStatusPanel, TCollectionItem)

    // 50 pixels wide, lowered, its text on the left.
    explicit TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

    // How the panel's text is aligned.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // The panel's frame.
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel value);
    // The panel's text.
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

// The panels of a status bar, as a collection (Panels = < item ... end > in form files).
class VCL_EXPORT TStatusPanels : public TCollection {
    VCL_CLASS(TStatusPanels, TCollection)

    // The panels of bar, which repaints on every change.
    explicit TStatusPanels(TStatusBar* bar);
    // A panel; index from 0 to Count() - 1.
    TStatusPanel* Items(int index) const {
        return static_cast<TStatusPanel*>(TCollection::Items(index));
    }
    // Adds a panel at the end.
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TStatusBar* FBar;
};

// A bar at the bottom of a form, with panels side by side or one simple text.
class VCL_EXPORT TStatusBar : public TCustomControl {
    VCL_CLASS(TStatusBar, TCustomControl)

    // 19 pixels high along the bottom of its parent, in clBtnFace, without panels.
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;

    // The panels, owned by the bar.
    TStatusPanels* Panels() const { return FPanels.get(); }
    // Shows SimpleText across the whole bar instead of the panels.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    // The text shown across the bar while SimplePanel holds.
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
