// SPDX-License-Identifier: MIT
// A check of the rule that setters ignore out-of-range values, run through the published
// properties so that it covers every enumeration and set a class streams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/classes/Properties.h"

namespace vcl::test {

// Writes values that name nothing to every published enumeration (ordinals past the last
// value, -1) and set (bits past the last value) of instance and of its sub-objects, and
// returns the dotted names of those that took such a value.
inline std::vector<std::string> OutOfRangeValuesTaken(TObject& instance,
                                                      const std::string& prefix = {}) {
    std::vector<std::string> taken;
    for (const TPropInfo* p : instance.ClassType().Properties()) {
        const std::string name = prefix + p->Name;
        if (p->Kind == TPropKind::Class) {
            if (TPersistent* sub = p->GetObject(instance)) {
                auto inner = OutOfRangeValuesTaken(*sub, name + ".");
                taken.insert(taken.end(), inner.begin(), inner.end());
            }
            continue;
        }
        if (!p->IsWritable()) continue;
        const auto count = static_cast<std::int64_t>(p->Enum ? p->Enum->Names.size() : 0);
        if (p->Kind == TPropKind::Enumeration) {
            for (std::int64_t v : {count, count + 1, std::int64_t(255), std::int64_t(-1)}) {
                const std::int64_t before = p->GetOrd(instance);
                p->SetOrd(instance, v);
                if (p->GetOrd(instance) != before) {
                    taken.push_back(name);
                    break;
                }
            }
        } else if (p->Kind == TPropKind::Set) {
            p->SetOrd(instance, -1);
            const auto named = count < 64 ? (std::uint64_t(1) << count) - 1 : ~std::uint64_t(0);
            if (static_cast<std::uint64_t>(p->GetOrd(instance)) & ~named) taken.push_back(name);
        }
    }
    return taken;
}

}  // namespace vcl::test
