// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/Persistent.h"

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// Built once on first call; the class publishes no properties of its own.
const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPersistent>("TPersistent").Build();
    return info;
}

// Hands the copy to the source's AssignTo, whose base version below throws.
void TPersistent::Assign(const TPersistent* source) {
    // AssignError always throws, so a null source never reaches the call on the next line.
    if (!source) AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const {
    dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const {
    String sourceName = source ? source->ClassName() : String("nil");
    // A null source is reported under the name nil, next to this object's class name.
    throw EConvertError(Format(SAssignError, {sourceName, ClassName()}));
}

}  // namespace vcl
