/*
 * Opens and closes the two database handles a window holds, leaving a handle that is already open
 * as it is, and passes status checks to the shared succeeded().
 */
#include "app/shared/databasewindow.h"

#include "app/shared/windowhelpers.h"

namespace orvane {

void WindowConnections::openConnections(bool withReport)
{
    if (!m_main.isOpen())
        m_main.Conopen();
    if (withReport && !m_report.isOpen())
        m_report.Conopen();
}

void WindowConnections::closeConnections()
{
    m_main.close();
    m_report.close();
}

bool WindowConnections::succeeded(const DbStatus &status) const { return orvane::succeeded(status); }

DatabaseWindow::DatabaseWindow(QWidget *parent) : ChildWindow(parent) {}

} // namespace orvane
