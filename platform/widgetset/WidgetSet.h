// SPDX-License-Identifier: MIT
// The backend: it makes the window-system objects behind controls and timers, runs the
// message loop and shows the standard dialogs. The program is linked with one widget set
// (platform/qt), which WidgetSet() returns.
#pragma once

#include <memory>

#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/rtl/Locale.h"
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
class TControlHost;
class TEditHost;
class TButtonHost;
class TComboBoxHost;
class TPageControlHost;
class TSpeedButtonHost;
class TTimerHost;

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
    virtual std::unique_ptr<TButtonHost> CreateCheckBoxHost(TCustomCheckBox* box) = 0;
    virtual std::unique_ptr<TButtonHost> CreateRadioButtonHost(TRadioButton* button) = 0;
    virtual std::unique_ptr<TComboBoxHost> CreateComboBoxHost(TCustomComboBox* box) = 0;
    virtual std::unique_ptr<TPageControlHost> CreatePageControlHost(TPageControl* pages) = 0;
    virtual std::unique_ptr<TSpeedButtonHost> CreateSpeedButtonHost(TSpeedButton* button) = 0;
    virtual std::unique_ptr<TTimerHost> CreateTimerHost(TTimer* timer) = 0;

    // ---- Dialogs
    // Shows the colour chooser preset with color; on confirmation stores the choice and
    // returns true.
    virtual bool ExecuteColorDialog(TColor& color) = 0;

    // ---- Locale
    // The names of days and months of a locale given by language and territory ("de_DE").
    virtual TFormatSettings LocaleNames(const String& locale) = 0;
    // A valid date in the long form of a locale ("de_DE"); an empty name means the built-in
    // English.
    virtual String FormatLongDate(int year, int month, int day, const String& locale) = 0;
    // The name of the locale the application chose for the toolkit ("ar_EG"); empty while it
    // chose none and the user's locale holds.
    virtual String ChosenLocaleName() = 0;
};

TWidgetSet& WidgetSet();

}  // namespace vcl
