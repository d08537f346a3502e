// SPDX-License-Identifier: MIT
// Controls: components with a place on a parent, shown through the backend.
#pragma once

#include <cstdint>
#include <memory>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/classes/Set.h"
#include "wyntra/vcl/controls/Accessibility.h"
#include "wyntra/vcl/graphics/Canvas.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/graphics/Font.h"
#include "wyntra/vcl/graphics/Types.h"

namespace vcl {

class TWinControl;
class TCustomForm;
class TControlHost;  // the backend's widget behind a control
class TWidgetSet;
class TPaintSurface;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TBorderStyle { bsNone, bsSingle };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftFlag, std::uint8_t>;
using TCursor = std::int16_t;

inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                         crSizeAll = -22, crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8,
                         crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crNo = -18,
                         crHandPoint = -21;

// Virtual key codes of the platform: what a backend delivers for each key. Letters and digits
// are their upper-case ASCII codes, the function keys F1 to F24 follow one another from VK_F1,
// the keypad's digits from VK_NUMPAD0. VK_ADD, VK_SUBTRACT, VK_MULTIPLY and VK_DIVIDE are the
// keypad's operators; VK_OEM_PLUS and VK_OEM_MINUS the plus and minus of the main keys.
inline constexpr std::uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16,
                               VK_CONTROL = 17, VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32,
                               VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37,
                               VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45,
                               VK_DELETE = 46, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107,
                               VK_SUBTRACT = 109, VK_DIVIDE = 111, VK_F1 = 112, VK_OEM_PLUS = 187,
                               VK_OEM_MINUS = 189;

using TMouseEvent =
    TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;

extern const TEnumInfo AlignInfo;
extern const TEnumInfo BorderStyleInfo;
extern const TEnumInfo AlignmentInfo;
extern const TEnumInfo TextLayoutInfo;
const TIdentMap& CursorIdents();

// The largest size the backend can hold (Qt's widget size limit). Sizes are clamped to
// 0..MaxControlExtent and positions to -MaxControlExtent..MaxControlExtent on the way in, so
// that position + size, and the sums that layout and painting make of them, stay inside int.
inline constexpr int MaxControlExtent = (1 << 24) - 1;

// The size message: the client size, sent on every change of it and, to a windowed control,
// when it comes into a form and so gets its window. The fields hold 16 bits; a larger client
// size arrives as 65535.
struct TWMSize {
    int SizeType = 0;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
};

// The hint-show message: the hint for the pointer's place, in client coordinates, and the
// area within which that hint holds; the hint goes when the pointer leaves CursorRect.
struct THintInfo {
    TPoint CursorPos;
    TRect CursorRect;
    String HintStr;
};

class TControl : public TComponent {
    VCL_CLASS(TControl, TComponent)

    // A graphic control with the plain host.
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // Whether the control has a window of its own in the platform's sense: a TWinControl,
    // which holds child controls, can take the focus and hides what lies beneath it. Graphic
    // controls paint over their parent's background. TWinControl marks its instances for as
    // long as they are one: from its constructor to the end of its destructor.
    bool Windowed() const { return FWindowed; }

    // Place. A control takes its parent's colour and font while ParentColor/ParentFont hold.
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
    // Where the client area starts inside the bounds: past the border that a control with
    // one draws outside it. Children, painting, invalidation and mouse positions count from
    // there; the border lies at negative client coordinates.
    virtual TPoint ClientOffset() const { return {}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int value) { SetWidth(FWidth - ClientWidth() + value); }
    void SetClientHeight(int value) { SetHeight(FHeight - ClientHeight() + value); }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    // The size the control asks of a toolkit's layout, and the smallest in which it still
    // shows all it must. A control that works them out from its font and content answers true
    // and calls PreferredSizeChanged when they change; the others answer false.
    virtual bool GetPreferredSize(int& width, int& height) const;
    virtual bool GetMinimumSize(int& width, int& height) const;

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent up to a shown window.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);
    // Enabled here and in every parent: a control inside a disabled one shows disabled.
    bool ShowsEnabled() const;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* value) { FFont->Assign(value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    // Repainting. The control keeps what is marked for repainting; Update paints exactly that
    // at once, Invalidate marks the whole control, Repaint does both.
    virtual void Invalidate();
    void InvalidateRect(const TRect& r);
    void Update();
    void Repaint();
    const TRegion& PendingRegion() const { return FPending; }
    // What the last paint covered and how many paints ran: lets tests see what a change painted.
    const TRegion& LastPaintRegion() const { return FLastPaint; }
    int PaintCount() const { return FPaintCount; }
    // A control has a window while it sits in a form (or is one).
    bool HandleAllocated() const;

    // Whether the control lays itself out right to left, as its window does: the
    // application's direction unless a toolkit parent set another.
    bool RightToLeft() const;

    // Whether this control holds the mouse: from a press on it until the release.
    bool MouseCapture() const;
    // Whether a quick second press is a double-click (on by default). Off, it is one more
    // press with its click at the release: for controls that act once for every press.
    bool DoubleClicks() const { return FDoubleClicks; }
    void SetDoubleClicks(bool value) { FDoubleClicks = value; }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    TCustomForm* ParentForm() const;
    bool HasAncestor(const TWinControl* ancestor) const;

    // Offers a keyboard accelerator (the virtual key of a letter or digit pressed with Alt);
    // true when the control or one of its children acted on it.
    virtual bool DialogChar(std::uint16_t) { return false; }

    // Streaming places a control on the component it is nested in.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    // ---- Accessibility: what assistive technology (a screen reader) is told of the control.
    // What kind of control it is, and its states besides those of its window (focus,
    // visibility, enabled).
    virtual TAccessibleRole GetAccessibleRole() const { return TAccessibleRole::arClient; }
    virtual TAccessibleStates GetAccessibleStates() const { return {}; }
    // The name says what the control is, the description what else there is to know of it.
    // A text set here comes first, then the control's own (a label's caption), then the name
    // of the label whose FocusControl the control is.
    String GetAccessibleName() const;
    void SetAccessibleName(const String& value);
    String GetAccessibleDescription() const;
    void SetAccessibleDescription(const String& value);
    // What the control shows, where that is not its name.
    virtual String GetAccessibleValue() const { return {}; }
    // The control that this one labels; nullptr but for labels with a FocusControl.
    virtual TWinControl* GetAccessibleLabelFor() const { return nullptr; }
    // The control on the same form that labels this one, or nullptr.
    TControl* AccessibleLabel() const;
    virtual TAccessibleActions GetAccessibleActions() const { return {}; }
    // Tells assistive technology of a change of the control or, given col and row, of one
    // of its cells. Nothing happens while no assistive technology listens.
    void NotifyAccessible(TAccessibleEvent event, int col = -1, int row = -1);
    // The name may have changed (a caption, a hint, the label of the control): tells the
    // backend. Labels call it on the control they label.
    void AccessibleTextChanged() { NotifyAccessible(TAccessibleEvent::aeNameChanged); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    // The backend's entry points. Each runs one input or paint message; exceptions go to the
    // application's handler, never back into the backend.
    void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
    void HandleMouseMove(TShiftState shift, int x, int y);
    void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void HandleMouseEnter();
    void HandleMouseLeave();
    void HandlePaint(const TRegion& region, TPaintSurface* surface);
    void HandleResize(int clientWidth, int clientHeight);
    void HandleMove(int left, int top);
    // The toolkit's locale or the window's layout direction has changed.
    void HandleLocaleChange();
    void HandleLayoutDirectionChange();
    // The backend's window went away under the control (a toolkit parent of it was
    // destroyed): the control is freed with it, as a child window is with its parent.
    void HandleHostDestroyed();
    // Assistive technology asks for one of GetAccessibleActions; ignored while disabled.
    void HandleAccessibleAction(TAccessibleAction action);
    // The pointer rests at info.CursorPos: fills in the hint to show there; true when there is
    // one.
    bool HandleHintShow(THintInfo& info);
    TControlHost* Host() const { return FHost.get(); }

protected:
    // Makes the host of a control: the widget set's host of the kind the control needs.
    using THostMaker = std::function<std::unique_ptr<TControlHost>(TWidgetSet&)>;
    // A kind of control that needs a host other than the plain one (which an empty maker
    // stands for) hands its maker up the constructor chain: each control's host is made once,
    // here, and is there from the start.
    TControl(TComponent* owner, const THostMaker& makeHost);

    // Event hooks, in the order the platform calls them.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    // The control's font has changed (its own or, while ParentFont holds, its parent's).
    virtual void FontChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void TextChanged() { Invalidate(); }
    virtual void EnabledChanged() { Invalidate(); }
    virtual void VisibleChanged() {}
    // The locale changed while the program runs; the day and month names are already new.
    virtual void LocaleChanged() {}
    // RightToLeft changed.
    virtual void LayoutDirectionChanged() { Invalidate(); }
    // The hint at info.CursorPos. It arrives as the control's Hint (empty while ShowHint is
    // off) over the whole client area; a control whose parts say different things narrows it.
    virtual void HintShow(THintInfo&) {}
    virtual void WMSize(TWMSize& message);
    // Paints the control on Canvas(), which is clipped to what needs painting.
    virtual void Paint() {}
    TCanvas* Canvas() { return &FCanvas; }
    // Called by the parent when its colour or font changed.
    virtual void ParentColorChanged();
    virtual void ParentFontChanged();
    // The control's own accessible name and description, used unless the program set one.
    virtual String DefaultAccessibleName() const { return {}; }
    virtual String DefaultAccessibleDescription() const { return {}; }
    // Carries out an accessible action; pressing clicks.
    virtual void DoAccessibleAction(TAccessibleAction action);

    // Asks the parent to lay out its aligned children again.
    void RequestAlign();
    // Tells the parent that GetPreferredSize or GetMinimumSize answer otherwise now.
    void PreferredSizeChanged();
    // Whether a left press and release over the control makes a click (on by default; the
    // grid base makes its own clicks).
    void SetClickEvents(bool value) { FClickEvents = value; }
    // Whether the control covers all it owns when painting; otherwise it is first filled
    // with its Color (windowed controls) or left showing its parent (graphic controls).
    // Either way a windowed control hides what lies beneath, and the backend is told so.
    void SetOpaque(bool value);
    bool Opaque() const { return FOpaque; }
    // Start of a destructor: no more layout or painting work, and the components it owns
    // leave without notifying one another.
    void BeginDestroy() {
        FDestroyingControl = true;
        BeginDestroying();
    }
    bool DestroyingControl() const { return FDestroyingControl; }
    // A control in a form; forms say yes themselves.
    virtual bool IsWindow() const { return false; }

private:
    friend class TWinControl;
    void FontObjectChanged(TObject*);
    // Runs WMSize with the present client size.
    void SendSizeMessage();
    void SyncHostGeometry();
    void SyncHostVisibility();
    void SyncHostOpaque();

    bool FWindowed = false;
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = TAlign::alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FFontFromParent = false;
    String FCaption;
    String FHint;
    bool FShowHint = false;
    TCursor FCursor = crDefault;
    int FHelpContext = 0;
    String FAccessibleName;
    String FAccessibleDescription;
    bool FClickPending = false;
    bool FClickEvents = true;
    bool FDoubleClicks = true;
    bool FOpaque = false;
    bool FDestroyingControl = false;
    TCanvas FCanvas;
    TRegion FPending;
    TRegion FLastPaint;
    int FPaintCount = 0;
    std::unique_ptr<TControlHost> FHost;
};

}  // namespace vcl
