// SPDX-License-Identifier: MIT
// A calendar panel on a shown form.
#pragma once

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"

#include "CalendarTestSupport.h"
#include "support/EnumChecks.h"

namespace paneltest {

using namespace wy;
using namespace wy::test;
using vcl::TColor;

class CalendarPanelTestFixture : public CalendarFixture {
protected:
    // The calendar is parented on the fixture's form and reports to the shared counters; Settle
    // runs last, so setup events are processed before the test begins.
    TWyCalendar* NewCalendar() {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->OnChange = Changes.Handler();
        c->OnViewChange = ViewChanges.Handler();
        vcl::test::Settle();
        return c;
    }

    // These counters are shared by every calendar the fixture makes, so tests reset Count to watch
    // only later events.
    EventCounter Changes, ViewChanges;
};

}  // namespace paneltest
