// SPDX-License-Identifier: MIT
// The hosts of the standard controls, each on one of Qt's own widgets. Backend-internal.
#pragma once

#include <memory>

#include <QObject>

#include "widgetset/StdHosts.h"

namespace vcl::qt {

std::unique_ptr<TEditHost> MakeEditHost(TCustomEdit* edit);
std::unique_ptr<TButtonControlHost> MakeCheckBoxHost(TCustomCheckBox* box);
std::unique_ptr<TButtonControlHost> MakeRadioButtonHost(TRadioButton* button);
std::unique_ptr<TComboBoxHost> MakeComboBoxHost(TCustomComboBox* box);
std::unique_ptr<TPageControlHost> MakePageControlHost(TPageControl* pages);
std::unique_ptr<TSpeedButtonHost> MakeSpeedButtonHost(TSpeedButton* button);

// Whether object is the Qt widget that shows a radio button.
bool IsRadioButtonWidget(const QObject* object);

}  // namespace vcl::qt
