/*
 * Declares the change-type catalogue window. It overrides the TypeCatalogueWindow hooks for
 * loading, listing, showing a picked row, saving and deleting, and owns its generated form through
 * a unique_ptr.
 */
#pragma once

#include "defects/typecataloguewindow.h"

#include <memory>

namespace Ui {
class frm_chgtypes;
}

namespace orvane {

// The change-type catalogue: each category with its impact.
class frm_chgtypes : public TypeCatalogueWindow {
    Q_OBJECT
public:
    explicit frm_chgtypes(QWidget *parent = nullptr);
    ~frm_chgtypes() override;

protected:
    void load() override;
    DbResult<QList<QStringList>> typeRows() override;
    void showPicked(const QTreeWidgetItem *row) override;
    bool saveType(const QString &name) override;
    DbStatus deleteType(const QString &name) override;

private:
    std::unique_ptr<Ui::frm_chgtypes> ui;
};

} // namespace orvane
