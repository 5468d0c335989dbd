/*
 * Fills choice boxes from entries that carry ids, and maps between a box's shown text, its item
 * ids and its indexes. Entries are matched by position, text and id together.
 */
#include "app/shared/idlists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace orvane {

namespace {
// True only when every item matches the entry at the same position in both text and id, so a
// reordered list counts as different.
bool listsEntries(const QComboBox *box, const ListEntries &entries)
{
    if (box->count() != entries.size())
        return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) != entries.at(i).name || box->itemData(i) != entries.at(i).id)
            return false;
    return true;
}
} // namespace

void addEntries(QComboBox *box, const ListEntries &entries)
{
    for (const ListEntry &entry : entries)
        box->addItem(entry.name, entry.id);
}

void refillBox(QComboBox *box, const ListEntries &entries)
{
    // Blocks the box's signals until return, so clearing, refilling and selecting fire no change
    // handlers.
    const QSignalBlocker blocker(box);
    if (!listsEntries(box, entries)) {
        box->clear();
        addEntries(box, entries);
    }
    box->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    if (box->isEditable())
        box->setEditText(entries.isEmpty() ? QString() : entries.first().name);
}

QVariant chosenId(const QComboBox *box)
{
    const int current = box->currentIndex();
    // The current item wins only while the shown text is still its text. After typing, the first
    // exact text match is used.
    if (current >= 0 && box->itemText(current) == box->currentText())
        return box->itemData(current);
    const int typed = box->findText(box->currentText(), Qt::MatchExactly);
    return typed >= 0 ? box->itemData(typed) : QVariant();
}

int indexOfId(const QComboBox *box, const QVariant &id)
{
    if (!id.isValid() || id.isNull())
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i) == id)
            return i;
    return -1;
}

} // namespace orvane
