#pragma once

#include "core/techniques.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace orvane {

class ChildWindow;

// The project whose estimate was opened most recently. A technique window
// copies what it needs while it opens and never reads these afterwards.
struct CurrentProject {
    QString current_project_id;
    QString current_project_name;
    QString current_est_tech;
};
CurrentProject &currentProject();

// Person-days per function point: 0.66 in place of an empty box or 0.
double perDaysPerFp(double boxValue);
// A unit combo whose text begins "PH" means person-hours.
bool isPersonHoursUnit(const QString &unitText);
// "Person Hours" or "Person Days", as stored in fqv_zv_prod_type.
QString prodTypeText(const QString &unitText);
// Effort in the window's unit -> equivalent function points, rounded to 2
// decimals (halves to even). perDays is taken through perDaysPerFp first.
double equivalentFp(double effort, bool personHours, double perDays);

// Edit rights on a project's estimate. An administrator may edit every
// estimate. Anyone else must be named in one of the project's leader columns
// (for "FPAII" only the person in charge counts); a column is compared with
// the signed-in employee's name and user id, trimmed and without regard to
// case. An empty or null column grants nothing.
struct ProjectLeaders {
    QString incharge; // fqv_zv_project_incharge
    QString pm;       // fqv_hv_pm
    QString gl;       // fqv_hv_gl
};
bool hasEditRights(const QString &techniqueValue, const ProjectLeaders &leaders);
// The stricter test of the task-based window: an administrator, or the
// person in charge of this project (compared as above).
bool isAdministratorOrInCharge(const ProjectLeaders &leaders);
// Reads the leader columns of the project of that id.
ProjectLeaders projectLeaders(const QString &projectId);

// Technique windows register here; the dispatcher opens a new window of the
// project's technique each time an estimate is opened.
struct TechniqueWindow {
    // Creates a new window; its constructor must not read the current project.
    std::function<ChildWindow *()> create;
    // objectNames of the controls that write (disabled without edit rights).
    QStringList writeControls;
};
void registerTechniqueWindow(const QString &techniqueValue, TechniqueWindow entry);
bool isTechniqueRegistered(const QString &techniqueValue);
// The registered write controls of a technique's window.
QStringList techniqueWriteControls(const QString &techniqueValue);

// Opens the technique window of current_project_name: sets current_est_tech,
// loads a new window (its load reads the current project), sets its caption to
// the project name, shows it and applies the edit rights. Returns the window,
// or nullptr when the technique is none of the seven (or not available).
ChildWindow *open_estimate();
// The newest window opened for a technique.
ChildWindow *latestTechniqueWindow(const QString &techniqueValue);

// Disables the named write controls (and, with wholeWindow, the window).
void disableWriteControls(QWidget *window, const QStringList &names, bool wholeWindow);

// Print Report: every technique window's cmd_rep is disabled when the window
// opens and enabled by its project save; a click disables it again and shows
// the estimation report viewer with the window's technique and project.
void printEstimateReport(QWidget *cmd_rep, const QString &techniqueValue, const QString &projectId);

} // namespace orvane
