// SPDX-License-Identifier: MIT
// A small list of texts: the items of a combo box.
#pragma once

#include <vector>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

class VCL_EXPORT EStringListError : public Exception {
public:
    using Exception::Exception;
};

// An ordered list of texts that tells its owner of every change. Streams as "Strings".
class VCL_EXPORT TStrings : public TPersistent {
    VCL_CLASS(TStrings, TPersistent)

    TStrings() = default;
    void Assign(const TPersistent* source) override;

    // The number of texts.
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EStringListError for an index outside 0..Count-1.
    const String& Strings(int index) const;
    // The text at index, as Strings.
    const String& operator[](int index) const { return Strings(index); }
    // Replaces the text at index; raises EStringListError outside 0..Count-1.
    void SetStrings(int index, const String& value);
    // Appends a text; its index.
    int Add(const String& value);
    // Inserts a text before index (Count appends).
    void Insert(int index, const String& value);
    // Removes the text at index.
    void Delete(int index);
    // Removes every text.
    void Clear();
    // The index of the first item equal to value ignoring ASCII case, or -1.
    int IndexOf(const String& value) const;
    // All texts; SetItems replaces them with one OnChange.
    const std::vector<String>& Items() const { return FItems; }
    void SetItems(const std::vector<String>& items);
    // Holds OnChange back until as many EndUpdate calls.
    void BeginUpdate() { ++FUpdateCount; }
    // Ends a BeginUpdate; the last one fires OnChange where anything changed.
    void EndUpdate();

    // Fires after every change (after the last EndUpdate while updates are held).
    TNotifyEvent OnChange;

private:
    void CheckIndex(int index, bool allowEnd) const;
    void Changed();

    std::vector<String> FItems;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

}  // namespace vcl
