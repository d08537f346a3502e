// SPDX-License-Identifier: MIT
// A set of enumeration values held as a bit word, bit n for the value with ordinal n.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vcl {

template <class E, class Word = std::uint32_t>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E v : values) Include(v);
    }
    static constexpr TSet FromBits(Word bits) {
        TSet s;
        s.FBits = bits;
        return s;
    }

    constexpr Word Bits() const { return FBits; }
    constexpr bool Contains(E v) const { return (FBits & Bit(v)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E v) {
        FBits = static_cast<Word>(FBits | Bit(v));
        return *this;
    }
    constexpr TSet& Exclude(E v) {
        FBits = static_cast<Word>(FBits & ~Bit(v));
        return *this;
    }

    constexpr TSet operator+(TSet o) const { return FromBits(static_cast<Word>(FBits | o.FBits)); }
    constexpr TSet operator-(TSet o) const { return FromBits(static_cast<Word>(FBits & ~o.FBits)); }
    constexpr TSet operator*(TSet o) const { return FromBits(static_cast<Word>(FBits & o.FBits)); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr Word Bit(E v) {
        return static_cast<Word>(Word(1) << static_cast<unsigned>(v));
    }
    Word FBits = 0;
};

}  // namespace vcl
