#pragma once

#include <QObject>

class QLineEdit;

namespace orvane {

// A box's length limit and single decimal point, applied to what the user
// types only: a figure the window puts in the box is shown whole, where a
// maxLength would silently cut it (and the cut figure would then be saved).
class TypingLimit : public QObject {
    Q_OBJECT
public:
    TypingLimit(QLineEdit *box, int maxChars, bool onePoint);

    // Whether typing (or pasting) the text into the box, in place of its
    // selection, is allowed.
    bool allows(const QString &typed) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    int m_maxChars;
    bool m_onePoint;
};

} // namespace orvane
