#pragma once
// The form the expert mode's partial-load entry form is opened over (the expert input form),
// as the entry form sees it: the window it hides while it is open, the span and slab width the
// opener's boxes hold (entered, not necessarily stored), which the partial loads must fit, and
// what the entry form's OK hands back: the span and width, which the plan preview may have
// changed, and the number of loads now entered.

#include <cstdint>

class QWidget;

namespace forms {

class PartialLoadOpener {
public:
    virtual ~PartialLoadOpener() = default;

    virtual QWidget *OpenerForm() = 0;
    // m
    virtual float EnteredSpan() const = 0;
    virtual float EnteredSlabWidth() const = 0;
    virtual void PartialLoadsEntered(float span_m, float slabWidth_m, int16_t numLoads) = 0;
};

} // namespace forms
