#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <initializer_list>
#include <map>
#include <utility>

namespace kd::test {

// A translator that knows only the texts a test hands it, installed for the test's lifetime:
// it shows which texts of a result go through the translation system and under which context,
// independently of the shipped catalogue. Texts it does not know stay as the source.
class TableTranslator : public QTranslator {
  public:
    struct Entry {
        const char* context;
        const char* source;
        const char* translation;
    };

    TableTranslator(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries)
            table_[{QString::fromUtf8(e.context), QString::fromUtf8(e.source)}] =
                QString::fromUtf8(e.translation);
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const auto it = table_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return it == table_.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }

  private:
    std::map<std::pair<QString, QString>, QString> table_;
};

}  // namespace kd::test
