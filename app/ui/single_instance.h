#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace kd {

// One window per user: the first start listens on a local socket of the user's; a later start
// asks it to bring its main window back (from the tray too) and ends. Headless runs never ask.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // The socket in the user's runtime folder ($XDG_RUNTIME_DIR), so users do not meet, named
    // after the display.
    static QString defaultSocketPath();

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

    // True when a running instance answered and was asked to show its window.
    bool askRunningInstanceToShow(int timeoutMs = 1000);
    // Listens for later starts (a socket left by a crashed run is replaced). False when that fails:
    // the program then runs on without the check.
    bool listen();

  signals:
    void showRequested();

  private:
    QString socketPath_;
    QLocalServer server_;
};

}  // namespace kd
