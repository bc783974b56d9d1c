#pragma once

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"

namespace fm::Protocol {

// A shop entry row.
struct TableShop {
    SecureInt index;
    SecureInt value;
    SecureInt duration;
    SecureInt price;
    SecureInt coolSec;
    ShopPriceType priceType = ShopPriceType::Gold;
};

} // namespace fm::Protocol
