/*
 * Keeps a list of delegates and hands each the stored reading on report; a delegate's destructor
 * takes it off the list.
 */
#include "Engine/Accelerometer.h"

#include "Engine/Backend/Delegates.h"

namespace engine {

AccelerometerDelegate::~AccelerometerDelegate() {
    Accelerometer::instance().removeDelegate(this);
}

Accelerometer& Accelerometer::instance() {
    // Never deleted, so a delegate destroyed during static teardown can still remove itself.
    static auto* accelerometer = new Accelerometer;
    return *accelerometer;
}

void Accelerometer::addDelegate(AccelerometerDelegate* delegate) {
    addOnce(m_delegates, delegate);
}

void Accelerometer::removeDelegate(AccelerometerDelegate* delegate) {
    std::erase(m_delegates, delegate);
}

void Accelerometer::report() {
    callEach(m_delegates, [this](AccelerometerDelegate& delegate) { delegate.onAccelerate(m_reading); });
}

}  // namespace engine
