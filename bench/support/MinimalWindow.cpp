// SPDX-License-Identifier: MIT
// The smallest Qt window program that shows some text: a window of the demo's size with one
// line in it, ended once it has been painted. DemoStartBench starts it beside pwyDemo. (A
// window without any text would skip loading the font database, which every real form pays.)
#include <cstdlib>

#include <QApplication>
#include <QPainter>
#include <QWidget>

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawText(20, 20, "Wyntra Calendar demo");
        std::_Exit(0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(696, 354);
    window.show();
    return app.exec();
}
