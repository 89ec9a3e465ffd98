// The floor the idle figures are measured against: a bare Qt window with one label that shows
// the time, written once a second by one timer. Nothing else runs.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("bare label"));
    label.setMinimumSize(200, 40);
    QTimer timer(&label);
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, &label, [&label] {
        label.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    timer.start();
    label.show();
    return app.exec();
}
