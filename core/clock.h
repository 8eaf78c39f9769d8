/*
 * Gives the current local date and time as plain fields through an overridable clock, with a
 * system-backed one.
 */
#pragma once

namespace tirvo {

struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    LocalDateTime now() const override;
};

}  // namespace tirvo
