#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

class Rotator : public Component {
public:
    void OnFrame() override;

    float speed = 10;          ///< degrees a second of scaled time
    Vec3 direction = Axis::up; ///< the axis, in the object's own frame
};

} // namespace Morvale::Halcyn::Framework
