// SPDX-License-Identifier: MIT
// TCalendarButton.
#include "wyntra/calendar/CalendarButton.h"

#include "CalendarCellPainter.h"

namespace wy {

using namespace vcl;

namespace {
constexpr unsigned FirstRepeat = 400;  // ms from the press to the first repeated click
constexpr unsigned NextRepeat = 100;   // ms between the following ones
}  // namespace

// Built once, on first call. The published Enabled is backed by ButtonEnabled and
// SetButtonEnabled, so it sets the button's own flag, which the hover colour and the repeat check,
// and leaves the control's Enabled alone.
const TClassInfo& TCalendarButton::StaticClass() {
    using B = TCalendarButton;
    static const TClassInfo info = TClassBuilder<B>("TCalendarButton")
                                       .Publish("Caption")
                                       .Publish("OnClick")
                                       .Publish("Font")
                                       .Bool("Enabled", &B::ButtonEnabled, &B::SetButtonEnabled)
                                       .Publish("ParentFont")
                                       .Publish("AutoSize")
                                       .Color("FlyByColor", &B::FlyByColor, &B::SetFlyByColor)
                                       .Default(clHighlight)
                                       .Publish("FocusControl")
                                       .Publish("Layout")
                                       .Bool("AllowTimer", &B::AllowTimer, &B::SetAllowTimer)
                                       .Build();
    return info;
}

TCalendarButton::TCalendarButton(TComponent* owner) : TCustomLabel(owner) {
    SetAutoSize(true);
    SetTransparent(true);
    FFlyByColor = clRed;
    FButtonEnabled = true;
    SetLayout(TTextLayout::tlCenter);
    FAllowTimer = true;
}

TCalendarButton::~TCalendarButton() {
    delete FRepeatTimer;
    FRepeatTimer = nullptr;
}

// While hovered, the font already shows the fly-by colour, so a new one goes straight to the font;
// otherwise it shows from the next entry.
void TCalendarButton::SetFlyByColor(TColor value) {
    if (value == FFlyByColor) return;
    FFlyByColor = value;
    if (FFontColorSaved)
        Font()->SetColor(value);
    else
        Invalidate();
}

// While hovered, the font holds the fly-by colour, so the new colour replaces the saved one, which
// MouseLeave puts back.
void TCalendarButton::SetTextColor(TColor value) {
    if (FFontColorSaved)
        FSavedFontColor = value;
    else
        Font()->SetColor(value);
}

void TCalendarButton::SetButtonEnabled(bool value) {
    if (value == FButtonEnabled) return;
    FButtonEnabled = value;
    Invalidate();
}

// A button that is off keeps its colour. A timer from a press still held starts again, so
// repeating resumes when the pointer returns.
void TCalendarButton::MouseEnter() {
    TCustomLabel::MouseEnter();
    if (!FButtonEnabled || !Enabled()) return;
    FSavedFontColor = Font()->Color();
    FFontColorSaved = true;
    Font()->SetColor(FFlyByColor);
    if (FRepeatTimer && FAllowTimer) FRepeatTimer->SetEnabled(true);
}

void TCalendarButton::MouseLeave() {
    TCustomLabel::MouseLeave();
    // Only a colour that an entry replaced is given back.
    if (FFontColorSaved) {
        Font()->SetColor(FSavedFontColor);
        FFontColorSaved = false;
    }
    // Repeating pauses while the pointer is outside; MouseEnter restarts the kept timer.
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

// Only disabling acts: it undoes the hover colour and stops the repeat.
void TCalendarButton::EnabledChanged() {
    TCustomLabel::EnabledChanged();
    if (Enabled()) return;
    if (FFontColorSaved) {
        Font()->SetColor(FSavedFontColor);
        FFontColorSaved = false;
    }
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

// The timer is made once and owned by the button; RepeatTick shortens its interval after the first
// tick.
void TCalendarButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomLabel::MouseDown(button, shift, x, y);
    if (FocusControl()) FocusControl()->SetFocus();
    if (!FAllowTimer || !FButtonEnabled) return;
    if (!FRepeatTimer) FRepeatTimer = new TTimer(this);
    FRepeatTimer->OnTimer = TNotifyEvent(this, &TCalendarButton::RepeatTick);
    FRepeatTimer->SetInterval(FirstRepeat);
    FRepeatTimer->SetEnabled(true);
}

void TCalendarButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomLabel::MouseUp(button, shift, x, y);
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

void TCalendarButton::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Font().Assign(Font());
    // The label's own painting for every caption that fits, and for the embossed one of a
    // disabled button.
    if (canvas.TextWidth(Caption()) <= ClientWidth() || !Enabled()) {
        TCustomLabel::Paint();
        return;
    }
    canvas.Brush().Style = TBrushStyle::bsClear;
    DrawCentredText(canvas, ClientRect(), Caption());
    canvas.Brush().Style = TBrushStyle::bsSolid;
}

// Each tick sets the shorter interval, so only the first waits FirstRepeat. A throwing handler
// stops the timer before the exception goes on, so it is not raised again every NextRepeat ms.
void TCalendarButton::RepeatTick(TObject*) {
    FRepeatTimer->SetInterval(NextRepeat);
    if (!MouseCapture() || !FButtonEnabled) return;
    try {
        Click();
    } catch (...) {
        FRepeatTimer->SetEnabled(false);
        throw;
    }
}

}  // namespace wy
