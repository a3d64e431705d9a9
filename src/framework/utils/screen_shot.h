#pragma once

#include "framework/prelude.h"

#include <optional>

namespace Morvale::Halcyn::Framework {

/// A developer's tool: P or Escape saves the screen under "Screen/" in the data folder.
class ScreenShot : public Component {
public:
    /// The main camera's view alone, under the number that the next capture will take.
    void ScreenShotMaker(int width, int height) const;

    void OnWake() override;
    void OnLateFrame() override;

private:
    void Store(const std::optional<std::string>& png, IVec2 size) const;

    int count = 0;
};

} // namespace Morvale::Halcyn::Framework
