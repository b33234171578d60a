#include <QApplication>

#include "TimeOfDaySource.h"
#include "frmCoins.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quindle");
    QApplication::setApplicationVersion(QUINDLE_VERSION);

    quindle::TimeOfDaySource random;
    quindle::frmCoins window(random);
    window.show();
    return QApplication::exec();
}
