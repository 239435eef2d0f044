// The tilt of the device. On the desktop the arrow keys stand in for it.
#pragma once

#include <vector>

namespace engine {

// In g: x grows as the right edge dips, y as the top edge dips.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = -1;
};

// A delegate leaves the accelerometer when it is destroyed.
class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate();
    virtual void onAccelerate(const Acceleration& /*reading*/) {}
};

class Accelerometer {
public:
    static Accelerometer& instance();

    void addDelegate(AccelerometerDelegate* delegate);
    void removeDelegate(AccelerometerDelegate* delegate);

    // Where input comes in, from the window or from a test. The tilt holds until it is set again.
    void setReading(const Acceleration& reading) { m_reading = reading; }
    // Gives every delegate the reading; the director does so once a frame.
    void report();

private:
    std::vector<AccelerometerDelegate*> m_delegates;
    Acceleration m_reading;
};

}  // namespace engine
