#pragma once

#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace orvane {

// The progress dialog of work that can take more than half a second
// (consolidation, building, printing or exporting a report): it appears only
// once the work has run half a second, keeps the windows painting while the
// work reports its steps, and offers Cancel where cancelling is safe.
//
//     WorkProgress progress(QStringLiteral("Building the report..."), this);
//     doc = build(..., progress.callback());
class WorkProgress {
public:
    using Callback = std::function<bool(int done, int total)>;

    explicit WorkProgress(const QString &label, QWidget *parent = nullptr, bool cancellable = true);
    ~WorkProgress();

    // For the work: shows done of total (total 0: no known end) and returns
    // false once the user has cancelled.
    Callback callback();
    bool wasCancelled() const;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace orvane
