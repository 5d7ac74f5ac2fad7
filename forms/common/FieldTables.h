#pragma once
// What the design forms' field tables are made of. Each form lists its number fields in one
// table, in the form's order (the order of the stores): the box, where the form's input record
// keeps the box's number or text, the data-model value (ModelNumber) and when it is stored
// (Stored). The form's load, its reading of the boxes and its storing all take a field from its
// row; where choices and lists stand between number fields, they walk the whole table a stretch
// at a time (FieldWalk), so a row added anywhere is loaded and stored with its neighbours.
//
// ModelNumber: a number of the design data that a form's box shows and stores, reached through
// the data model's accessor pair. The data model holds it as a Single or as an Integer: the box is
// given the value in that type, and a number stored into an Integer is rounded as IntegerOfBox
// rounds it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>

#include "forms/common/InputRules.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

namespace forms {

// The Integer a form stores for the number in a box: rounded as an Integer assignment rounds
// (half to even). A number beyond the Integer range is stored as the end of the range it lies
// beyond. The forms store before they check, and a text dropped or put in by an input method
// is not held to a box's keystroke mask: the store must not fail before the checks can speak.
// Every check of an Integer box has its bounds well inside the range, so the end refuses with
// the box's own message, at the check's place in the chain, exactly as a number just beyond the
// bound does; where nothing checks the box, the number beyond passes as any other would. A text
// that is no number at all (NaN, as vx::EnteredNumber reads it) is stored as the top of the range,
// beyond every check's bound in the same way: an Integer has no place for "not a number", and 0
// would pass as a value the designer never gave.
inline int16_t IntegerOfBox(double number) {
    constexpr double most = std::numeric_limits<int16_t>::max();
    constexpr double least = std::numeric_limits<int16_t>::min();
    if (std::isnan(number))
        return std::numeric_limits<int16_t>::max();
    const double whole = std::nearbyint(number);
    if (whole > most)
        return std::numeric_limits<int16_t>::max();
    if (whole < least)
        return std::numeric_limits<int16_t>::min();
    return vx::CIntHalfEven(number);
}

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
            writeInteger_(IntegerOfBox(number));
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
// object name, the record's member, the data-model value, when it is stored and the field of
// the input rules (InputRules.h) the box edits, where a refusal of the design gate takes the
// designer (None for a box no rule judges).
template <class Input, class Number> struct NamedNumberField {
    const char *box;
    Number Input::*value;
    ModelNumber model;
    Stored stored;
    DesignField design = DesignField::None;
};

// Stores the numbers of the rows that a plain store writes, in the rows' order.
template <class Input, class Number>
void StoreNumbers(std::span<const NamedNumberField<Input, Number>> rows, const Input &input,
                  bool composite) {
    for (const NamedNumberField<Input, Number> &row : rows)
        if (StoredPlainly(row.stored, composite))
            row.model.Store(input.*row.value);
}

// Walks a field table from its first row to its last, one stretch after another: each stretch
// begins where the one before it ended, and the last is the rest of the table, so the choices and
// lists a form takes between its number fields keep their places and no row is left out.
template <class Row, class Member, class Key = Member> class FieldWalk {
public:
    FieldWalk(std::span<const Row> rows, Member Row::*key) : rows_(rows), key_(key) {}

    // The rows from where the walk stands up to, not including, the row whose key is `next`; the
    // walk then stands at that row. A key no row from here on holds is a mistake in the form.
    std::span<const Row> Before(const Key &next) {
        for (std::size_t i = at_; i < rows_.size(); ++i)
            if (rows_[i].*key_ == next) {
                const std::span<const Row> stretch = rows_.subspan(at_, i - at_);
                at_ = i;
                return stretch;
            }
        throw std::logic_error("a stretch ends at a field its table does not hold further on");
    }

    // The rows from where the walk stands to the end of the table.
    std::span<const Row> Rest() {
        const std::span<const Row> stretch = rows_.subspan(at_);
        at_ = rows_.size();
        return stretch;
    }

private:
    std::span<const Row> rows_;
    Member Row::*key_;
    std::size_t at_ = 0;
};

// A walk over a table of named rows, by the boxes' names.
template <class Input, class Number>
using NamedFieldWalk = FieldWalk<NamedNumberField<Input, Number>, const char *, std::string_view>;

} // namespace forms
