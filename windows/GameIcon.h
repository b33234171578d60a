#pragma once

#include <QIcon>

namespace quindle {

// The game's own icon, a balance scale with coins, in every size the desktop may ask for.
QIcon GameIcon();

}  // namespace quindle
