// SPDX-License-Identifier: MIT
// A set of enumeration values held as a bit word, bit n for the value with ordinal n.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vcl {

// Whether value is one of its enumeration's values, the ordinals 0 to last. Setters ignore
// anything else, such as a number a careless caller cast to the enumeration.
template <class E>
constexpr bool InEnumRange(E value, E last) {
    const auto ordinal = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
    return ordinal >= 0 && ordinal <= static_cast<long long>(last);
}

// A set of the values of an enumeration E, as bits of Word: bit n stands for the value with ordinal
// n. Form files write it as "[a, b]".
template <class E, class Word = std::uint32_t>
class TSet {
public:
    constexpr TSet() = default;
    // The set of the values listed.
    constexpr TSet(std::initializer_list<E> values) {
        for (E v : values) Include(v);
    }
    // The set whose bits these are.
    static constexpr TSet FromBits(Word bits) {
        TSet s;
        s.FBits = bits;
        return s;
    }
    // Every value from ordinal 0 to last; a set multiplied by it loses the bits that name no
    // value.
    static constexpr TSet UpTo(E last) {
        return FromBits(static_cast<Word>((Word(2) << static_cast<unsigned>(last)) - 1));
    }

    // The set's bits.
    constexpr Word Bits() const { return FBits; }
    // Whether v is in the set.
    constexpr bool Contains(E v) const { return (FBits & Bit(v)) != 0; }
    // Whether the set holds no value.
    constexpr bool Empty() const { return FBits == 0; }
    // Adds v.
    constexpr TSet& Include(E v) {
        FBits = static_cast<Word>(FBits | Bit(v));
        return *this;
    }
    // Removes v.
    constexpr TSet& Exclude(E v) {
        FBits = static_cast<Word>(FBits & ~Bit(v));
        return *this;
    }

    // The union.
    constexpr TSet operator+(TSet o) const { return FromBits(static_cast<Word>(FBits | o.FBits)); }
    // The values not in o.
    constexpr TSet operator-(TSet o) const { return FromBits(static_cast<Word>(FBits & ~o.FBits)); }
    // The values in both.
    constexpr TSet operator*(TSet o) const { return FromBits(static_cast<Word>(FBits & o.FBits)); }
    // Whether both hold the same values.
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr Word Bit(E v) {
        return static_cast<Word>(Word(1) << static_cast<unsigned>(v));
    }
    Word FBits = 0;
};

}  // namespace vcl
