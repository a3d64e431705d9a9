#pragma once

#include "platform/adverts.h"

namespace Morvale::Halcyn::Online {

using Platform::AdvertListener;
using Platform::AdvertResult;

} // namespace Morvale::Halcyn::Online
