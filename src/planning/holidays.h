#pragma once

#include "app/framework/childwindow.h"

#include <memory>

namespace Ui {
class holidays;
}

namespace orvane {

class Timeconnectionclass;

// Maintain Holidays: the organisation's non-working dates, which the
// schedule window plans around.
class holidays : public ChildWindow {
    Q_OBJECT
public:
    explicit holidays(QWidget *parent = nullptr);
    ~holidays() override;

    void addHoliday();
    void deleteHoliday();

protected:
    void load() override;
    void unload() override;

private:
    void fillList();

    std::unique_ptr<Ui::holidays> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane
