// SPDX-License-Identifier: MIT
// Objects with published properties that can copy themselves from another object.
#pragma once

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/classes/Object.h"

namespace vcl {

// An object whose state can be copied from another (Assign) and written to form files: the base of
// components, fonts, bitmaps and collections.
class VCL_CORE_EXPORT TPersistent : public TObject {
    VCL_CLASS(TPersistent, TObject)

    // Copies from source. The base asks source to copy itself into this object and raises
    // EConvertError "<source class> kann nicht zu  <own class> zugewiesen werden" (with "nil"
    // for no source) when neither side knows how.
    virtual void Assign(const TPersistent* source);

protected:
    // Copies this object into dest, for Assign of a class that does not know this one; the base
    // raises the assignment error.
    virtual void AssignTo(TPersistent* dest) const;
    // Raises EConvertError "<source class> kann nicht zu  <own class> zugewiesen werden".
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

}  // namespace vcl
