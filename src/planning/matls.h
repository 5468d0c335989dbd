#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class matls;
}

namespace orvane {

// "Maintain Cost Items": the catalogue of things other than effort that a
// project's cost is made of, each with a unit rate.
class matls : public DatabaseWindow {
    Q_OBJECT
public:
    explicit matls(QWidget *parent = nullptr);
    ~matls() override;

protected:
    void load() override;
    void unload() override;

private:
    void fillList();
    void edit();
    void save();
    void deleteItem();
    void clearBoxes();

    std::unique_ptr<Ui::matls> ui;
};

inline const QString kCostItemsWindow = QStringLiteral("matls");

// The highest unit rate the catalogue takes.
inline constexpr double kMaxUnitRate = 99999;

} // namespace orvane
