// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The toolkit's floor for start-up: an empty fixed-size main window with a menu bar, shown at
// once. The game cannot start faster than this.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    window.menuBar()->addMenu("&Help")->addAction("&About");
    window.menuBar()->addMenu("Ga&me")->addAction("&Quit");
    window.setCentralWidget(new QWidget);
    window.setFixedSize(526, 365);
    window.show();
    return QApplication::exec();
}
