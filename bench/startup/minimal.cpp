// The yardstick for start-up cost: the smallest Qt Widgets program, one window
// with one label, built the same way as the programs.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Startujemy"));
    label.setWindowTitle(QStringLiteral("minimal"));
    label.show();
    return app.exec();
}
