#pragma once

namespace Morvale::Halcyn::Framework::Product {

inline constexpr const char* title = "Halcyn";
inline constexpr const char* identifier = "com.morvale.halcyn";
inline constexpr const char* version = "1.0.0";
inline constexpr int buildNumber = 1;
/// The name of the program and of its data, settings and asset folders.
inline constexpr const char* fileName = "halcyn";

} // namespace Morvale::Halcyn::Framework::Product
