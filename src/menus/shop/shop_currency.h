#pragma once

namespace Morvale::Halcyn::Menus {

/// What a shop item is paid with, and what a purchase was short of.
enum class ShopCurrency { soft = 0, hard = 1, energy = 2, ad = 4 };

} // namespace Morvale::Halcyn::Menus
