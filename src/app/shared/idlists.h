#pragma once

#include "data/listentry.h"

#include <QVariant>

class QComboBox;

namespace orvane {

// Choice boxes whose entries carry their item's id as item data.

// Empties the box and fills it without running its pick handler; the first
// entry is selected when there is one (an editable box shows its text). A box
// that already lists exactly these entries keeps them.
void refillBox(QComboBox *box, const ListEntries &entries);
// Appends the entries, each with its id.
void addEntries(QComboBox *box, const ListEntries &entries);
// The id of the entry the box shows; a typed text that is no entry's name has
// none (an invalid QVariant). Of two entries with the typed name the first is
// taken, as the user could not tell them apart.
QVariant chosenId(const QComboBox *box);
// The index of the entry with this id; -1 when none.
int indexOfId(const QComboBox *box, const QVariant &id);

} // namespace orvane
