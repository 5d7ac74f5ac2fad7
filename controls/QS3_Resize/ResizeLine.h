#pragma once
// A line drawn on a form, as the resize control moves it: its two end points in pixels of the
// form it is drawn on. Any object offering them may take part in a resize rule.

namespace controls {

class ResizeLine {
public:
    virtual ~ResizeLine() = default;
    virtual int X1() const = 0;
    virtual void X1(int value) = 0;
    virtual int Y1() const = 0;
    virtual void Y1(int value) = 0;
    virtual int X2() const = 0;
    virtual void X2(int value) = 0;
    virtual int Y2() const = 0;
    virtual void Y2(int value) = 0;
};

} // namespace controls
