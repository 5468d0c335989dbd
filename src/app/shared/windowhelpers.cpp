#include "app/shared/windowhelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace orvane {

namespace {
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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
    if (!text.trimmed().isEmpty())
        return true;
    Messages::info(message, caption);
    box->setFocus();
    if (QLineEdit *edit = lineEditOf(box))
        edit->selectAll();
    return false;
}

bool succeeded(const DbStatus &status)
{
    if (status)
        return true;
    Messages::failure(status.error().message());
    return false;
}

} // namespace orvane
