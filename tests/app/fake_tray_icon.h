#pragma once

#include "app/ui/tray_icon.h"

#include <QMenu>
#include <QString>

#include <string>
#include <vector>

namespace kd::test {

// A notification area that exists (or not) as the test says, and notes what it was asked to do.
// Adding an icon that is there changes nothing, as on a real desktop.
class FakeTrayIcon : public TrayIcon {
  public:
    explicit FakeTrayIcon(std::vector<std::string>* log = nullptr) : log_(log) {}

    bool isAvailable() const override {
        ++availabilityQuestions;
        return available;
    }
    bool isPresent() const override { return present; }
    void add() override {
        if (!present) ++iconsAdded;
        present = true;
        note("add");
    }
    void remove() override {
        present = false;
        note("remove");
    }
    void popUp(QMenu& menu) override { poppedUp.push_back(menu.objectName()); }
    void offerMenu(QMenu& menu) override { offeredMenu = menu.objectName(); }

    // A mouse message from the desktop.
    void send(int message) { deliver(message); }

    bool available = true;
    bool present = false;
    int iconsAdded = 0;  // times an icon appeared
    mutable int availabilityQuestions = 0;
    std::vector<QString> poppedUp;  // the menus popped up, by name
    QString offeredMenu;            // the menu a host may show itself, by name

  private:
    void note(const char* what) {
        if (log_) log_->push_back(what);
    }
    std::vector<std::string>* log_;
};

}  // namespace kd::test
