#pragma once
// Shows a chosen mouse pointer over the whole program for as long as the object lives and puts
// back the pointer it found when it goes away, on every way out of the operation that made it.
// Objects that overlap restore in the order they are released: an inner object brings back
// what the outer one set, the outer one what was there before both.
//
//   clsMousePointer pointer;
//   pointer.PointerType(11); // hourglass until `pointer` leaves scope

#include <cstdint>

class clsMousePointer {
public:
    clsMousePointer();
    ~clsMousePointer();
    clsMousePointer(const clsMousePointer &) = delete;
    clsMousePointer &operator=(const clsMousePointer &) = delete;

    // The code last set through this object; 0 until one is set.
    int16_t PointerType() const { return pointerType_; }
    // Sets the program's pointer at once (0 default, 11 hourglass) and stores the code.
    void PointerType(int16_t NewValue);

private:
    int16_t pointerType_ = 0;
    int16_t saved_;
};
