#pragma once
// Shows the wait cursor for the life of the object and restores the previous cursor when it ends,
// also when the scope is left by an exception. Nested guards stack.

namespace ui {

class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace ui
