// The web edition's link to the store page of the mobile edition. It shakes now and then, and hides during scripts.
#pragma once

#include "display/Clip.h"

namespace marrowick {

class GetMobileMapButton : public Clip {
public:
    explicit GetMobileMapButton(const Blueprint& blueprint);

    void Update(double dt);

private:
    static constexpr double m_shake = 30;  // seconds between two shakes

    Clip& m_mobile = Child("mobile");
    double m_shakeTimer = 0;
};

}  // namespace marrowick
