#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <algorithm>

namespace orvane {

// An entry of a list a window shows: the item's id and the name shown for
// it. Windows act on the id, since two items may share a name.
struct ListEntry {
    QVariant id;
    QString name;

    friend bool operator==(const ListEntry &, const ListEntry &) = default;
};
using ListEntries = QList<ListEntry>;

// Sorts the entries by name without regard to case; entries of equal names
// keep their order.
inline void sortByName(ListEntries &entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const ListEntry &a, const ListEntry &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
}

} // namespace orvane
