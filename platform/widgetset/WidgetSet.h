// SPDX-License-Identifier: MIT
// The backend: it makes the window-system objects behind controls and timers, runs the
// message loop, shows the standard dialogs, shapes text, knows the installed fonts and holds
// the locale data. A program is linked with one widget set, which WidgetSet() returns: the Qt
// one (platform/qt), or for tests the one without a toolkit (platform/headless).
#pragma once

#include <memory>

#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

class TControl;
class TCustomEdit;
class TCustomCheckBox;
class TRadioButton;
class TCustomComboBox;
class TPageControl;
class TSpeedButton;
class TTimer;
class TPopupWindow;
class TControlHost;
class TEditHost;
class TButtonControlHost;
class TComboBoxHost;
class TPageControlHost;
class TSpeedButtonHost;
class TTimerHost;
class TPopupHost;
class TTextShaping;
class TFontLookup;
class TLocaleData;

class TWidgetSet {
public:
    virtual ~TWidgetSet() = default;

    // ---- Message loop
    // Starts the toolkit; a no-op when it runs already (also when the host program started
    // it).
    virtual void Initialize() = 0;
    // Runs the loop until Terminate.
    virtual void Run() = 0;
    virtual void Terminate() = 0;
    // Handles every waiting message; with wait, first waits for at least one.
    virtual void ProcessMessages(bool wait) = 0;
    // Shows an error message box over the given window (nullptr: none).
    virtual void ShowError(const String& title, const String& message, TControl* window) = 0;

    // ---- Hosts
    // The plain host of a control that paints itself (or a form).
    virtual std::unique_ptr<TControlHost> CreateControlHost(TControl* control) = 0;
    virtual std::unique_ptr<TEditHost> CreateEditHost(TCustomEdit* edit) = 0;
    virtual std::unique_ptr<TButtonControlHost> CreateCheckBoxHost(TCustomCheckBox* box) = 0;
    virtual std::unique_ptr<TButtonControlHost> CreateRadioButtonHost(TRadioButton* button) = 0;
    virtual std::unique_ptr<TComboBoxHost> CreateComboBoxHost(TCustomComboBox* box) = 0;
    virtual std::unique_ptr<TPageControlHost> CreatePageControlHost(TPageControl* pages) = 0;
    virtual std::unique_ptr<TSpeedButtonHost> CreateSpeedButtonHost(TSpeedButton* button) = 0;
    virtual std::unique_ptr<TTimerHost> CreateTimerHost(TTimer* timer) = 0;
    // The window of a pop-up (widgetset/PopupHost.h).
    virtual std::unique_ptr<TPopupHost> CreatePopupHost(TPopupWindow* popup) = 0;

    // ---- Dialogs
    // Shows the colour chooser preset with color; on confirmation stores the choice and
    // returns true.
    virtual bool ExecuteColorDialog(TColor& color) = 0;

    // ---- Text, fonts and locale data
    virtual TTextShaping& TextShaping() = 0;
    virtual TFontLookup& FontLookup() = 0;
    // The names of days and months and the long dates of the locales the toolkit knows; the
    // application hands them to the run-time library when it starts.
    virtual TLocaleData& LocaleData() = 0;
};

TWidgetSet& WidgetSet();

}  // namespace vcl
