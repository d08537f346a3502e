// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Label.h"

#include <cctype>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

const TClassInfo& TCustomLabel::StaticClass() {
    using L = TCustomLabel;
    // The static is built on the first call only, and later calls return the same object. TLabel's
    // list republishes these names under its own class.
    static const TClassInfo info =
        TClassBuilder<L>("TCustomLabel")
            .Protected()
            .Enum("Alignment", AlignmentInfo, &L::Alignment, &L::SetAlignment)
            .Default(TAlignment::taLeftJustify)
            .Bool("AutoSize", &L::AutoSize, &L::SetAutoSize)
            .Default(true)
            .Component("FocusControl", TWinControl::StaticClass(), &L::FocusControl,
                       &L::SetFocusControl)
            .Enum("Layout", TextLayoutInfo, &L::Layout, &L::SetLayout)
            .Default(TTextLayout::tlTop)
            .Bool("ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar)
            .Default(true)
            .Bool("Transparent", &L::Transparent, &L::SetTransparent)
            .Default(false)
            .Build();
    return info;
}

const TClassInfo& TLabel::StaticClass() {
    static const TClassInfo info = TClassBuilder<TLabel>("TLabel")
                                       .Publish("Align")
                                       .Publish("Alignment")
                                       .Publish("AutoSize")
                                       .Publish("Caption")
                                       .Publish("Color")
                                       .Publish("Enabled")
                                       .Publish("Font")
                                       .Publish("FocusControl")
                                       .Publish("Layout")
                                       .Publish("ParentColor")
                                       .Publish("ParentFont")
                                       .Publish("ShowAccelChar")
                                       .Publish("ShowHint")
                                       .Publish("Transparent")
                                       .Publish("Visible")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Build();
    return info;
}

void RegisterLabelClasses() {
    // Only TLabel is registered here, not TCustomLabel.
    RegisterClass(TLabel::StaticClass());
}

namespace {

// A caption as shown: the accelerator marks taken out, and where the underlined character is.
struct TShownText {
    // The caption with every single accelerator mark removed and every doubled "&&" reduced to one
    // "&".
    String Text;
    // Byte offset into Text of the first accelerator character, or npos when the caption has none.
    std::size_t AccelPos = String::npos;
    // Byte count of that character, 1 to 4 for UTF-8, or fewer when the caption ends inside it.
    std::size_t AccelLen = 0;
};

// Gives the sequence length from a UTF-8 lead byte: 4 from 0xF0 up, 3 from 0xE0, 2 from 0xC0, and
// 1 for everything below.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// With accelChars false, the caption is returned unchanged and no accelerator is recorded, so "&"
// shows as typed.
TShownText ShownText(const String& caption, bool accelChars) {
    TShownText shown;
    if (!accelChars) {
        shown.Text = caption;
        return shown;
    }
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown.Text += caption[i];
            continue;
        }
        if (i + 1 >= caption.size()) break;  // a lone trailing mark shows nothing
        // A doubled mark shows one literal "&" and consumes both bytes.
        if (caption[i + 1] == '&') {
            shown.Text += '&';
            ++i;
            continue;
        }
        // Only the first single mark sets the accelerator, and later single marks are just
        // dropped. The mark is never appended, so AccelPos points at the character that followed
        // it. Example: "&&A&bc" gives Text "&Abc", AccelPos 2 and AccelLen 1.
        if (shown.AccelPos == String::npos) {
            shown.AccelPos = shown.Text.size();
            // The min keeps AccelLen inside the caption when a multibyte character is cut off at
            // its end.
            shown.AccelLen = std::min(Utf8Length(static_cast<unsigned char>(caption[i + 1])),
                                      caption.size() - i - 1);
        }
    }
    return shown;
}

void DrawShownText(TCanvas& canvas, const TRect& clip, int x, int y, const TShownText& shown) {
    // Without an accelerator, the whole text is drawn in one call.
    if (shown.AccelPos == String::npos) {
        canvas.TextRect(clip, x, y, shown.Text);
        return;
    }
    // The text is split into three runs drawn one after another. Each run starts where TextWidth
    // says the previous one ended.
    String before = shown.Text.substr(0, shown.AccelPos);
    String accel = shown.Text.substr(shown.AccelPos, shown.AccelLen);
    String after = shown.Text.substr(shown.AccelPos + shown.AccelLen);
    canvas.TextRect(clip, x, y, before);
    x += canvas.TextWidth(before);
    // The current style is saved so that the underline is added for the accelerator run only and
    // is taken off again before the rest is drawn.
    TFontStyles style = canvas.Font().Style();
    canvas.Font().SetStyle(style + TFontStyles{TFontStyle::fsUnderline});
    canvas.TextRect(clip, x, y, accel);
    x += canvas.TextWidth(accel);
    canvas.Font().SetStyle(style);
    canvas.TextRect(clip, x, y, after);
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    // The default size is 65 by 17 at the current position. AutoSize can change it once
    // AdjustBounds runs.
    SetBounds(Left(), Top(), 65, 17);
    SetParentColor(true);
    // Opaque follows FTransparent, and SetTransparent keeps the two in step.
    SetOpaque(!FTransparent);
}

TLabel::TLabel(TComponent* owner) : TCustomLabel(owner) {}

void TCustomLabel::SetAlignment(TAlignment value) {
    // Repeats and values past taCenter are ignored, so neither of them causes a repaint.
    if (value == FAlignment || !InEnumRange(value, TAlignment::taCenter)) return;
    FAlignment = value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    // AdjustBounds returns at once when AutoSize is off, so turning it off keeps the current size.
    AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout value) {
    // Values past tlBottom are ignored, as are repeats.
    if (value == FLayout || !InEnumRange(value, TTextLayout::tlBottom)) return;
    FLayout = value;
    Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    SetOpaque(!value);  // with its own background it hides its parent
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
    if (value == FFocusControl) return;
    // The control that was named before the change is read before FFocusControl changes.
    TWinControl* labelled = GetAccessibleLabelFor();
    // Free notification moves from the old control to the new one, so Notification can clear
    // FFocusControl when the named control is destroyed.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = value;
    if (value) value->FreeNotification(this);
    // Both controls may be named differently now.
    if (labelled) labelled->AccessibleTextChanged();
    if (TWinControl* now = GetAccessibleLabelFor()) now->AccessibleTextChanged();
}

bool TCustomLabel::DialogChar(std::uint16_t key) {
    // The accelerator acts only when marks are shown, a target is set, and the label is both
    // visible and enabled.
    if (!FShowAccelChar || !FFocusControl || !Visible() || !Enabled()) return false;
    TShownText shown = ShownText(Caption(), true);
    // Virtual keys name letters by their capitals; other characters have no key of their own.
    if (shown.AccelLen != 1) return false;
    // Letters are compared upper-cased against the key, and digits are compared as they are.
    // Example: for "&Name" the accelerator is 'N', so key 78 focuses FFocusControl.
    const unsigned char accel = static_cast<unsigned char>(shown.Text[shown.AccelPos]);
    if (!std::isalnum(accel) || std::toupper(accel) != key) return false;
    // Returns false without focusing when the target cannot take focus.
    if (!FFocusControl->CanFocus()) return false;
    FFocusControl->SetFocus();
    return true;
}

void TCustomLabel::SetShowAccelChar(bool value) {
    if (value == FShowAccelChar) return;
    FShowAccelChar = value;
    // Turning the marks on or off changes the shown text, so the size, the painting and the
    // accessible names of both the label and its target are all refreshed.
    AdjustBounds();
    Invalidate();
    AccessibleTextChanged();
    if (TWinControl* labelled = GetAccessibleLabelFor()) labelled->AccessibleTextChanged();
}

void TCustomLabel::Loaded() {
    // The base Loaded runs first. The size is then computed once, because AdjustBounds does
    // nothing while loading.
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TCustomLabel::AdjustBounds() {
    // While streaming, each property that is read would otherwise resize the label. Loaded makes
    // up for the skipped calls.
    if (!FAutoSize || Loading()) return;
    TCanvas& canvas = *Canvas();
    // The label's font is copied into the canvas so that these measurements match what Paint
    // draws.
    canvas.Font().Assign(Font());
    String text = ShownText(Caption(), FShowAccelChar).Text;
    // An empty caption still keeps one line's height.
    if (text.empty()) text = " ";
    int width = Width(), height = Height();
    TAlign align = Align();
    // Aligned edges are left to the parent. alTop, alBottom and alClient keep the current width;
    // alLeft, alRight and alClient keep the current height. Example: an alTop label takes only its
    // height from the text.
    if (align != TAlign::alTop && align != TAlign::alBottom && align != TAlign::alClient)
        width = canvas.TextWidth(text);
    if (align != TAlign::alLeft && align != TAlign::alRight && align != TAlign::alClient)
        height = canvas.TextHeight(text);
    SetBounds(Left(), Top(), width, height);
}

void TCustomLabel::FontChanged() {
    TGraphicControl::FontChanged();
    // A new font changes the text's extent, so the size is computed again.
    AdjustBounds();
}

void TCustomLabel::TextChanged() {
    // A caption change resizes first, then repaints, then updates the accessible name of the
    // control that the label names.
    AdjustBounds();
    Invalidate();
    if (TWinControl* labelled = GetAccessibleLabelFor()) labelled->AccessibleTextChanged();
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // The pointer is cleared when the named control is removed, so that DialogChar and the setter
    // no longer reach it.
    if (operation == TOperation::opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Paint() {
    TCanvas& canvas = *Canvas();
    TRect r = ClientRect();
    // The solid brush is for the background. A transparent label skips the fill and leaves its
    // parent visible.
    canvas.Brush().Style = TBrushStyle::bsSolid;
    if (!FTransparent) {
        canvas.Brush().Color = Color();
        canvas.FillRect(r);
    }
    TShownText shown = ShownText(Caption(), FShowAccelChar);
    // An empty shown text draws nothing. A caption made of only a trailing "&" becomes empty as
    // well.
    if (shown.Text.empty()) return;

    // The canvas measures and draws in the same font, so the text fits what AutoSize chose,
    // also where Qt replaced a missing family.
    canvas.Font().Assign(Font());
    int w = canvas.TextWidth(shown.Text);
    int h = canvas.TextHeight(shown.Text);
    int x = r.Left;
    // To centre, half of the spare width is added, and that half is negative when the text is
    // wider than the label. Example: a width of 65 with text 45 wide gives x = 10.
    if (FAlignment == TAlignment::taCenter)
        x = r.Left + (r.Width() - w) / 2;
    else if (FAlignment == TAlignment::taRightJustify)
        x = r.Right - w;
    int y = r.Top;
    // The vertical placement works the same way, using the text height and the Layout setting.
    if (FLayout == TTextLayout::tlCenter)
        y = r.Top + (r.Height() - h) / 2;
    else if (FLayout == TTextLayout::tlBottom)
        y = r.Bottom - h;

    // A clear brush draws the text without a background box, and the brush is set back to solid at
    // the end.
    canvas.Brush().Style = TBrushStyle::bsClear;
    if (ShowsEnabled()) {
        DrawShownText(canvas, r, x, y, shown);
    } else {
        // Disabled text is embossed: a light copy one pixel down and right under a dark one.
        canvas.Font().SetColor(clBtnHighlight);
        DrawShownText(canvas, r, x + 1, y + 1, shown);
        canvas.Font().SetColor(clBtnShadow);
        DrawShownText(canvas, r, x, y, shown);
    }
    canvas.Brush().Style = TBrushStyle::bsSolid;
}

}  // namespace vcl
