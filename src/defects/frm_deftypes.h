#pragma once

#include "defects/typecataloguewindow.h"

#include <memory>

namespace Ui {
class frm_deftypes;
}

namespace orvane {

// The defect-type catalogue: name, severity and source of each type. An
// "Operator" may only look at it.
class frm_deftypes : public TypeCatalogueWindow {
    Q_OBJECT
public:
    explicit frm_deftypes(QWidget *parent = nullptr);
    ~frm_deftypes() override;

protected:
    void load() override;
    DbResult<QList<QStringList>> typeRows() override;
    void showPicked(const QTreeWidgetItem *row) override;
    bool mayDelete() const override { return !operatorUser(); }
    bool saveType(const QString &name) override;
    DbStatus deleteType(const QString &name) override;
    void clearBoxes() override;

private:
    bool operatorUser() const;

    std::unique_ptr<Ui::frm_deftypes> ui;
};

} // namespace orvane
