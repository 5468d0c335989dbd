/*
 * Input helpers for edit boxes: select-all on focus, digits-only validation, and required-text and
 * figure-range checks that report the first problem and focus its box. Also reports a failed
 * database status.
 */
#include "app/shared/windowhelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returns false, so the focus event still reaches the edit. With the edit as the timer's
        // context, the queued call is dropped if the edit is gone.
        if (event->type() == QEvent::FocusIn)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                // After the focus change, or the click would place the cursor again.
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

QLineEdit *lineEditOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}
} // namespace

void selectAllOnFocus(QLineEdit *edit) { edit->installEventFilter(new SelectAllFilter(edit)); }

void acceptDigitsOnly(QLineEdit *edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

bool requireText(QWidget *box, const QString &message, const QString &caption)
{
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        text = combo->currentText();
    else if (QLineEdit *edit = lineEditOf(box))
        text = edit->text();
    // A widget that is neither a combo nor a line edit yields empty text and always fails.
    if (!text.trimmed().isEmpty())
        return true;
    Messages::info(message, caption);
    box->setFocus();
    if (QLineEdit *edit = lineEditOf(box))
        edit->selectAll();
    return false;
}

double largestOfLength(int characters)
{
    double largest = 0;
    // Each step appends a 9: 3 characters give 999.
    for (int i = 0; i < characters; ++i)
        largest = largest * 10 + 9;
    return largest;
}

QString figureProblem(const QString &text, const FigureBox &figure)
{
    const QString trimmed = text.trimmed();
    // Empty text has no problem here; requireText decides whether a box may be empty.
    if (trimmed.isEmpty())
        return {};
    const QString largest = QString::number(figure.largest, 'f', 0);
    const QString wanted = figure.kind == NumberKind::Whole
                               ? QStringLiteral("%1 must be a whole number from 0 to %2").arg(figure.name, largest)
                               : QStringLiteral("%1 must be a number from 0 to %2").arg(figure.name, largest);
    const bool hasDigit = std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!hasDigit || !fitsNumberKind(trimmed, figure.kind == NumberKind::Whole ? NumberKind::Whole : NumberKind::OnePoint))
        return wanted;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // With largest 999, "1000" is refused, and so is "999.5".
    if (!ok || !std::isfinite(value) || value > figure.largest)
        return wanted;
    return {};
}

bool checkFigures(std::initializer_list<FigureBox> figures, const QString &caption)
{
    // Boxes are checked in the given order, and only the first one with a problem is reported and
    // focused.
    for (const FigureBox &f : figures) {
        const QString problem = figureProblem(f.box->text(), f);
        if (problem.isEmpty())
            continue;
        Messages::info(problem, caption);
        f.box->setFocus();
        f.box->selectAll();
        return false;
    }
    return true;
}

bool succeeded(const DbStatus &status)
{
    if (status)
        return true;
    Messages::failure(status.error().message());
    return false;
}

} // namespace orvane
