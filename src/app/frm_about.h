/*
 * Declares the About dialog, which reads the company name through the main database connection.
 */
#pragma once

#include "app/shared/databasewindow.h"
#include <QDialog>
#include <memory>

namespace Ui {
class Frm_About;
}

namespace orvane {


class Frm_About : public QDialog, protected WindowConnections {
    Q_OBJECT
public:
    explicit Frm_About(QWidget *parent = nullptr);
    ~Frm_About() override;
    void load();

private:
    std::unique_ptr<Ui::Frm_About> ui;
};

} // namespace orvane
