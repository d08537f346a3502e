// SPDX-License-Identifier: MIT
// Controls: components with a place on a parent, shown through the backend.
#pragma once

#include <cstdint>
#include <memory>

#include "wyntra/vcl/Export.h"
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

// Where a control sits in its parent: placed by its bounds (alNone), or stuck to an edge (taking
// the parent's width or height) or filling what the other aligned children leave (alClient).
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Whether a control draws a single-line border around its client area.
enum class TBorderStyle { bsNone, bsSingle };
// Horizontal alignment of a text.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
// Vertical alignment of a text.
enum class TTextLayout { tlTop, tlCenter, tlBottom };
// The mouse button of a press or release.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// A modifier key or mouse button held during an input event; ssDouble marks the press of a
// double-click.
enum class TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
// The modifiers and buttons held during an input event.
using TShiftState = TSet<TShiftFlag, std::uint8_t>;
// A mouse cursor: one of the cr constants.
using TCursor = std::int16_t;

// The mouse cursors a control can show (Cursor); crDefault is the parent's, crNone none.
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

// A press or release: the button, the modifiers held and the position in client coordinates.
using TMouseEvent =
    TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// A move of the pointer: the modifiers and buttons held and the position in client coordinates.
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// A key press: the virtual key (VK_ constants; a handler sets it to 0 to take the key) and the
// modifiers held.
using TKeyEvent = TEvent<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;

// The names of TAlign's values, as form files write them.
extern VCL_EXPORT const TEnumInfo AlignInfo;
// The names of TBorderStyle's values.
extern VCL_EXPORT const TEnumInfo BorderStyleInfo;
// The names of TAlignment's values.
extern VCL_EXPORT const TEnumInfo AlignmentInfo;
// The names of TTextLayout's values.
extern VCL_EXPORT const TEnumInfo TextLayoutInfo;
// The names of the cursors (crDefault and the rest), as form files write them.
VCL_EXPORT const TIdentMap& CursorIdents();

// The largest size the backend can hold (Qt's widget size limit). Sizes are clamped to
// 0..MaxControlExtent and positions to -MaxControlExtent..MaxControlExtent on the way in, so
// that position + size, and the sums that layout and painting make of them, stay inside int.
inline constexpr int MaxControlExtent = (1 << 24) - 1;

// The size message: the client size, sent on every change of it and, to a windowed control,
// when it comes into a form and so gets its window. The fields hold 16 bits; a larger client
// size arrives as 65535.
struct TWMSize {
    int SizeType = 0;          // always 0 (the size was restored)
    std::uint16_t Width = 0;   // the client width
    std::uint16_t Height = 0;  // the client height
};

// The hint-show message: the hint for the pointer's place, in client coordinates, and the
// area within which that hint holds; the hint goes when the pointer leaves CursorRect.
struct THintInfo {
    TPoint CursorPos;  // where the pointer rests
    TRect CursorRect;  // the area in which the hint holds
    String HintStr;    // the hint to show; empty for none
};

// The base of every control: a component with a place on a parent, a size, a colour, a font and a
// caption, which paints itself and takes the mouse through the backend. Graphic controls derive
// from TGraphicControl, windowed ones from TWinControl.
class VCL_EXPORT TControl : public TComponent {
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
    // The left edge in the parent's client coordinates, in pixels.
    int Left() const { return FLeft; }
    // The top edge in the parent's client coordinates, in pixels.
    int Top() const { return FTop; }
    // The width in pixels, 0 to MaxControlExtent.
    int Width() const { return FWidth; }
    // The height in pixels, 0 to MaxControlExtent.
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    // Moves and sizes the control in one step, clamped to MaxControlExtent; aligned siblings and
    // children are laid out again.
    virtual void SetBounds(int left, int top, int width, int height);
    // Left, Top, Width and Height as a rectangle in the parent's client coordinates.
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    // The client area in client coordinates: (0, 0) to its width and height.
    virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
    // Where the client area starts inside the bounds: past the border that a control with
    // one draws outside it. Children, painting, invalidation and mouse positions count from
    // there; the border lies at negative client coordinates.
    virtual TPoint ClientOffset() const { return {}; }
    // The client area's width; setting it sets Width to fit.
    int ClientWidth() const { return ClientRect().Width(); }
    // The client area's height; setting it sets Height to fit.
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int value) { SetWidth(FWidth - ClientWidth() + value); }
    void SetClientHeight(int value) { SetHeight(FHeight - ClientHeight() + value); }
    // Where the control sits in its parent (TAlign); the parent lays it out at once.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    // The size the control asks of a toolkit's layout, and the smallest in which it still
    // shows all it must. A control that works them out from its font and content answers true
    // and calls PreferredSizeChanged when they change; the others answer false.
    virtual bool GetPreferredSize(int& width, int& height) const;
    // The smallest size in which the control still shows all it must (see GetPreferredSize).
    virtual bool GetMinimumSize(int& width, int& height) const;

    // Whether the control is shown while its parent is.
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // Makes the control visible.
    void Show() { SetVisible(true); }
    // Hides the control.
    void Hide() { SetVisible(false); }
    // Visible here and in every parent up to a shown window.
    bool Showing() const;
    // Whether the control takes input; a disabled one shows disabled.
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);
    // Enabled here and in every parent: a control inside a disabled one shows disabled.
    bool ShowsEnabled() const;

    // The background colour; setting it clears ParentColor.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // Whether the control takes its parent's colour; setting it takes it at once.
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    // The font the control writes in; owned by the control. SetFont copies another font into it and
    // clears ParentFont.
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* value) { FFont->Assign(value); }
    // Whether the control takes its parent's font (on by default).
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    // The text the control shows (a label's, a button's, a form's title); '&' marks an accelerator
    // where the control has one.
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);
    // The tooltip shown while ShowHint holds.
    const String& Hint() const { return FHint; }
    void SetHint(const String& value);
    // Whether the control shows its Hint as a tooltip.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    // The mouse cursor over the control.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    // A number a program may use to find the control's help topic; the platform does not use it.
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    // Repainting. The control keeps what is marked for repainting; Update paints exactly that
    // at once, Invalidate marks the whole control, Repaint does both.
    virtual void Invalidate();
    // Marks a rectangle of the client area for repainting.
    void InvalidateRect(const TRect& r);
    // Paints at once what is marked for repainting.
    void Update();
    // Marks the whole control and paints it at once.
    void Repaint();
    // What is marked for repainting and not yet painted.
    const TRegion& PendingRegion() const { return FPending; }
    // What the last paint covered and how many paints ran: lets tests see what a change painted.
    const TRegion& LastPaintRegion() const { return FLastPaint; }
    // How many paints have run.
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
    // A point of the client area in screen coordinates.
    TPoint ClientToScreen(TPoint p) const;
    // A point of the screen in client coordinates.
    TPoint ScreenToClient(TPoint p) const;
    // The form the control sits on; nullptr outside a form.
    TCustomForm* ParentForm() const;
    // Whether ancestor is the control's parent or one of that parent's parents.
    bool HasAncestor(const TWinControl* ancestor) const;

    // Offers a keyboard accelerator (the virtual key of a letter or digit pressed with Alt);
    // true when the control or one of its children acted on it.
    virtual bool DialogChar(std::uint16_t) { return false; }

    // Streaming places a control on the component it is nested in.
    bool HasParent() const override { return true; }
    // The parent control, the component the control is written under in a form file.
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    // ---- Accessibility: what assistive technology (a screen reader) is told of the control.
    // What kind of control it is, and its states besides those of its window (focus,
    // visibility, enabled).
    virtual TAccessibleRole GetAccessibleRole() const { return TAccessibleRole::arClient; }
    // The states beside those of its window: selected, checked and the like.
    virtual TAccessibleStates GetAccessibleStates() const { return {}; }
    // The name says what the control is, the description what else there is to know of it.
    // A text set here comes first, then the control's own (a label's caption), then the name
    // of the label whose FocusControl the control is.
    // The name: the text the program set, else the control's own, else its label's caption.
    String GetAccessibleName() const;
    void SetAccessibleName(const String& value);
    // The description: the text the program set, else the control's own.
    String GetAccessibleDescription() const;
    void SetAccessibleDescription(const String& value);
    // What the control shows, where that is not its name.
    virtual String GetAccessibleValue() const { return {}; }
    // The control that this one labels; nullptr but for labels with a FocusControl.
    virtual TWinControl* GetAccessibleLabelFor() const { return nullptr; }
    // The control on the same form that labels this one, or nullptr.
    TControl* AccessibleLabel() const;
    // What assistive technology may ask the control to do (HandleAccessibleAction).
    virtual TAccessibleActions GetAccessibleActions() const { return {}; }
    // Tells assistive technology of a change of the control or, given col and row, of one
    // of its cells. Nothing happens while no assistive technology listens.
    void NotifyAccessible(TAccessibleEvent event, int col = -1, int row = -1);
    // The name may have changed (a caption, a hint, the label of the control): tells the
    // backend. Labels call it on the control they label.
    void AccessibleTextChanged() { NotifyAccessible(TAccessibleEvent::aeNameChanged); }

    // A left press and release over the control, or the program's equivalent (a checked radio
    // button, a pressed key).
    TNotifyEvent OnClick;
    // A double-click with the left button.
    TNotifyEvent OnDblClick;
    // A mouse button went down over the control.
    TMouseEvent OnMouseDown;
    // A mouse button went up; the control that took the press hears it wherever the pointer is.
    TMouseEvent OnMouseUp;
    // The pointer moved over the control or, while a button is held, anywhere.
    TMouseMoveEvent OnMouseMove;
    // The control's size changed.
    TNotifyEvent OnResize;

    // The backend's entry points. Each runs one input or paint message; exceptions go to the
    // application's handler, never back into the backend.
    void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
    // The pointer moved.
    void HandleMouseMove(TShiftState shift, int x, int y);
    // A mouse button was released.
    void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // The pointer entered the control.
    void HandleMouseEnter();
    // The pointer left the control.
    void HandleMouseLeave();
    // Paints the region on the surface the backend gives.
    void HandlePaint(const TRegion& region, TPaintSurface* surface);
    // The backend's window took a new client size.
    void HandleResize(int clientWidth, int clientHeight);
    // The backend's window moved.
    void HandleMove(int left, int top);
    // The toolkit's locale or the window's layout direction has changed.
    void HandleLocaleChange();
    // The window's layout direction changed.
    void HandleLayoutDirectionChange();
    // The backend's window went away under the control (a toolkit parent of it was
    // destroyed): the control is freed with it, as a child window is with its parent.
    void HandleHostDestroyed();
    // Assistive technology asks for one of GetAccessibleActions; ignored while disabled.
    void HandleAccessibleAction(TAccessibleAction action);
    // The pointer rests at info.CursorPos: fills in the hint to show there; true when there is
    // one.
    bool HandleHintShow(THintInfo& info);
    // The backend's widget behind the control.
    TControlHost* Host() const { return FHost.get(); }

protected:
    // Makes the host of a control: the widget set's host of the kind the control needs.
    using THostMaker = std::function<std::unique_ptr<TControlHost>(TWidgetSet&)>;
    // A kind of control that needs a host other than the plain one (which an empty maker
    // stands for) hands its maker up the constructor chain: each control's host is made once,
    // here, and is there from the start.
    TControl(TComponent* owner, const THostMaker& makeHost);

    // Event hooks, in the order the platform calls them.
    // Called for a press; the base fires OnMouseDown. The hooks below run the same way for their
    // events.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    // The pointer moved; the base fires OnMouseMove.
    virtual void MouseMove(TShiftState shift, int x, int y);
    // A release; the base fires OnMouseUp.
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // A click; the base fires OnClick.
    virtual void Click();
    // A double-click; the base fires OnDblClick.
    virtual void DblClick();
    // The pointer entered the control.
    virtual void MouseEnter() {}
    // The pointer left the control.
    virtual void MouseLeave() {}
    // The control's font has changed (its own or, while ParentFont holds, its parent's).
    virtual void FontChanged();
    // The colour changed; the base repaints.
    virtual void ColorChanged() { Invalidate(); }
    // The caption changed; the base repaints.
    virtual void TextChanged() { Invalidate(); }
    // Enabled changed; the base repaints.
    virtual void EnabledChanged() { Invalidate(); }
    // Visible changed.
    virtual void VisibleChanged() {}
    // The locale changed while the program runs; the day and month names are already new.
    virtual void LocaleChanged() {}
    // RightToLeft changed.
    virtual void LayoutDirectionChanged() { Invalidate(); }
    // The hint at info.CursorPos. It arrives as the control's Hint (empty while ShowHint is
    // off) over the whole client area; a control whose parts say different things narrows it.
    virtual void HintShow(THintInfo&) {}
    // The client size changed (TWMSize); the base fires OnResize.
    virtual void WMSize(TWMSize& message);
    // Paints the control on Canvas(), which is clipped to what needs painting.
    virtual void Paint() {}
    // The canvas Paint draws on.
    TCanvas* Canvas() { return &FCanvas; }
    // Called by the parent when its colour or font changed.
    virtual void ParentColorChanged();
    // The parent's font changed; the base takes it while ParentFont holds.
    virtual void ParentFontChanged();
    // The control's own accessible name and description, used unless the program set one.
    virtual String DefaultAccessibleName() const { return {}; }
    // The control's own description.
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
    // Whether the control covers all it owns when painting (SetOpaque).
    bool Opaque() const { return FOpaque; }
    // Start of a destructor: no more layout or painting work, and the components it owns
    // leave without notifying one another.
    void BeginDestroy() {
        FDestroyingControl = true;
        BeginDestroying();
    }
    // Whether the control's destructor has begun (BeginDestroy).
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
