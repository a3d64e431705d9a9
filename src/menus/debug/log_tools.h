#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Menus {

/// Gives the error reporter something to report.
class TestErrorButton final : public Component {
public:
    void OnClick() { Log::Error("Test log error"); }
};

/// To bind to a frame's events, to see when they are raised.
class HFPTest final : public Component {
public:
    void LogMe(const std::string& text) { Log::Message("{}", text); }
};

} // namespace Morvale::Halcyn::Menus
