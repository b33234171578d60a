/*
 * Builds one icon from four PNG resources, 16 to 64 pixels square.
 */
#include "GameIcon.h"

namespace quindle {

QIcon GameIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/quindle-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace quindle
