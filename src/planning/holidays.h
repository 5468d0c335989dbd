#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class holidays;
}

namespace orvane {


// Maintain Holidays: the organisation's non-working dates, which the
// schedule window plans around.
class holidays : public DatabaseWindow {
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
};

} // namespace orvane
