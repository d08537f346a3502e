// SPDX-License-Identifier: MIT
// Objects with published properties that can copy themselves from another object.
#pragma once

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/classes/Object.h"

namespace vcl {

class VCL_CORE_EXPORT TPersistent : public TObject {
    VCL_CLASS(TPersistent, TObject)

    // Copies from source. The base asks source to copy itself into this object and raises
    // EConvertError "<source class> kann nicht zu  <own class> zugewiesen werden" (with "nil"
    // for no source) when neither side knows how.
    virtual void Assign(const TPersistent* source);

protected:
    virtual void AssignTo(TPersistent* dest) const;
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

}  // namespace vcl
