// SPDX-License-Identifier: MIT
// The headless widget set: a message loop that paints what waits, and a clock that tests move.
#include "headless/HeadlessWidgetSet.h"

#include <algorithm>

#include "wyntra/vcl/rtl/LocaleData.h"

#include "headless/HeadlessHosts.h"
#include "headless/HeadlessPaintSurface.h"
#include "widgetset/WidgetSet.h"

namespace vcl::headless {

namespace {

// Paints every window that waits, parents before their children. Whether anything painted.
bool PaintPending() {
    std::vector<HeadlessWindow*> dirty = Desktop().Dirty;
    if (dirty.empty()) return false;
    std::stable_sort(
        dirty.begin(), dirty.end(),
        [](const HeadlessWindow* a, const HeadlessWindow* b) { return a->Depth() < b->Depth(); });
    // A paint may free windows; only those still waiting paint.
    for (HeadlessWindow* window : dirty) {
        const std::vector<HeadlessWindow*>& waiting = Desktop().Dirty;
        if (std::find(waiting.begin(), waiting.end(), window) != waiting.end()) window->Paint();
    }
    return true;
}

// The running timer that comes due first, or nullptr.
HeadlessTimerHost* NextTimer() {
    HeadlessTimerHost* next = nullptr;
    for (HeadlessTimerHost* timer : Desktop().Timers)
        if (timer->Active() && (!next || timer->Due() < next->Due())) next = timer;
    return next;
}

class HeadlessWidgetSet final : public TWidgetSet {
public:
    void Initialize() override {}

    // Nothing but a paint can wait: the loop ends when none is left.
    void Run() override {
        FTerminated = false;
        while (!FTerminated && PaintPending()) {
        }
    }
    void Terminate() override { FTerminated = true; }
    void ProcessMessages(bool) override { PaintPending(); }

    void ShowError(const String&, const String&, TControl*) override {}

    std::unique_ptr<TControlHost> CreateControlHost(TControl* control) override {
        return std::make_unique<HeadlessControlHost>(control);
    }
    std::unique_ptr<TEditHost> CreateEditHost(TCustomEdit* edit) override {
        return MakeEditHost(edit);
    }
    std::unique_ptr<TButtonControlHost> CreateCheckBoxHost(TCustomCheckBox* box) override {
        return MakeButtonControlHost(box);
    }
    std::unique_ptr<TButtonControlHost> CreateRadioButtonHost(TRadioButton* button) override {
        return MakeButtonControlHost(button);
    }
    std::unique_ptr<TComboBoxHost> CreateComboBoxHost(TCustomComboBox* box) override {
        return MakeComboBoxHost(box);
    }
    std::unique_ptr<TPageControlHost> CreatePageControlHost(TPageControl* pages) override {
        return MakePageControlHost(pages);
    }
    std::unique_ptr<TSpeedButtonHost> CreateSpeedButtonHost(TSpeedButton* button) override {
        return MakeSpeedButtonHost(button);
    }
    std::unique_ptr<TTimerHost> CreateTimerHost(TTimer* timer) override {
        return std::make_unique<HeadlessTimerHost>(timer);
    }
    std::unique_ptr<TPopupHost> CreatePopupHost(TPopupWindow* popup) override {
        return MakePopupHost(popup);
    }

    // No one is there to choose.
    bool ExecuteColorDialog(TColor&) override { return false; }

    TTextShaping& TextShaping() override { return FTextShaping; }
    TFontLookup& FontLookup() override { return FFontLookup; }
    TLocaleData& LocaleData() override { return EnglishLocaleData(); }

private:
    bool FTerminated = false;
    HeadlessTextShaping FTextShaping;
    HeadlessFontLookup FFontLookup;
};

}  // namespace

const std::vector<TPaintOp>& LastPaint(const TControl* control) {
    return WindowOf(control->Host())->LastPaint();
}

void AdvanceClock(unsigned milliseconds) {
    HeadlessDesktop& desktop = Desktop();
    const unsigned long long end = desktop.Now + milliseconds;
    while (HeadlessTimerHost* timer = NextTimer()) {
        if (timer->Due() > end) break;
        desktop.Now = timer->Due();
        timer->Fire(desktop.Now);
    }
    desktop.Now = end;
}

}  // namespace vcl::headless

namespace vcl {

TWidgetSet& WidgetSet() {
    static headless::HeadlessWidgetSet widgetSet;
    return widgetSet;
}

}  // namespace vcl
