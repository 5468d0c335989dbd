#include "app/shared/databasewindow.h"

#include "app/shared/windowhelpers.h"

namespace orvane {

DatabaseWindow::DatabaseWindow(QWidget *parent) : ChildWindow(parent) {}

void DatabaseWindow::openConnections(bool withReport)
{
    if (!m_main.isOpen())
        m_main.Conopen();
    if (withReport && !m_report.isOpen())
        m_report.Conopen();
}

void DatabaseWindow::closeConnections()
{
    m_main.close();
    m_report.close();
}

bool DatabaseWindow::succeeded(const DbStatus &status) const
{
    return orvane::succeeded(status);
}

} // namespace orvane
