#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

namespace Ui {
class frm_isbsg;
}

namespace orvane {


// The ISBSG benchmark of a Function Points project: the effort the published
// regression equations give for eight kinds of project, from the size in
// function points and the maximum team size; printed in the window's own
// report viewer.
class frm_isbsg : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_isbsg(QWidget *parent = nullptr);
    ~frm_isbsg() override;

    QString projectId() const { return m_projectId; }

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillProjects();
    void pickProject();
    void compute();
    void sizeChanged();
    void printReport();
    bool storeBenchmark();
    void closeReport();

    std::unique_ptr<Ui::frm_isbsg> ui;
    QString m_projectId;
    float m_sizeBeforeEdit = 0;
};

void registerIsbsgWindow();

} // namespace orvane
