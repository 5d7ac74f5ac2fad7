#pragma once
// What the design forms' field tables are made of. Each form lists its number fields in one
// table, in the form's order (the order of the stores): the box, where the form's input record
// keeps the box's number or text, the data-model value (ModelNumber) and when it is stored
// (Stored). The form's load, its reading of the boxes and its storing all take a field from its
// row; where choices and lists stand between number fields, they walk the table in stretches.
//
// ModelNumber: a number of the design data that a form's box shows and stores, reached through
// the data model's accessor pair. The data model holds it as a Single or as an Integer: the box is
// given the value in that type, and a number stored into an Integer is rounded as an Integer
// assignment rounds (half to even; beyond the Integer range the platform's overflow error).

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/Variant.h"
#include "platform/VbText.h"

namespace forms {

class ModelNumber {
public:
    constexpr ModelNumber(float (*read)(), void (*write)(float))
        : readSingle_(read), writeSingle_(write) {}
    constexpr ModelNumber(int16_t (*read)(), void (*write)(int16_t))
        : readInteger_(read), writeInteger_(write) {}

    // The stored value in its own type, as a box is given it.
    vx::Variant Value() const {
        return readSingle_ ? vx::Variant(readSingle_()) : vx::Variant(readInteger_());
    }

    // Stores the number a box holds.
    void Store(double number) const {
        if (writeSingle_)
            writeSingle_(static_cast<float>(number));
        else
            writeInteger_(vx::CIntHalfEven(number));
    }

private:
    float (*readSingle_)() = nullptr;
    void (*writeSingle_)(float) = nullptr;
    int16_t (*readInteger_)() = nullptr;
    void (*writeInteger_)(int16_t) = nullptr;
};

// When a form stores a number field.
enum class Stored {
    Always,
    CompositeOnly, // a permanent-shuttering design keeps the value it had
    ByBarCount,    // the bar count's rule stores it, never a plain store
};

// Whether a plain store writes a field of this kind, for a composite design or not.
constexpr bool StoredPlainly(Stored stored, bool composite) {
    return stored == Stored::Always || (stored == Stored::CompositeOnly && composite);
}

// A row of a form whose input record keeps each box's number (the wizard's pages): the box's
// object name, the record's member, the data-model value and when it is stored.
template <class Input, class Number> struct NamedNumberField {
    const char *box;
    Number Input::*value;
    ModelNumber model;
    Stored stored;
};

// Stores the numbers of the rows that a plain store writes, in the rows' order.
template <class Input, class Number>
void StoreNumbers(std::span<const NamedNumberField<Input, Number>> rows, const Input &input,
                  bool composite) {
    for (const NamedNumberField<Input, Number> &row : rows)
        if (StoredPlainly(row.stored, composite))
            row.model.Store(input.*row.value);
}

// The rows of a field table from the one whose key is `first` to the one whose key is `last`.
template <class Row, class Member, class Key>
std::span<const Row> FieldStretch(std::span<const Row> rows, Member Row::*key, const Key &first,
                                  const Key &last) {
    const auto position = [&](const Key &wanted) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].*key == wanted)
                return i;
        throw std::logic_error("a stretch names a field its table does not hold");
    };
    const std::size_t from = position(first);
    return rows.subspan(from, position(last) - from + 1);
}

} // namespace forms
