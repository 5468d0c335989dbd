#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace orvane::report {

// Draws one-line texts exactly as QPainter::drawText(rect, align |
// Qt::AlignVCenter, text) does, but shapes each text once: the width that
// decides whether a cell fits and the drawing share one layout, and a text
// met again in the same font (a figure, a name, a code) reuses it. Shaping,
// not drawing, is what a page of short cells costs.
class TextPainter {
public:
    explicit TextPainter(QPainter &painter);
    ~TextPainter();

    // The text's advance in the painter's font, rounded as QFontMetrics
    // rounds it.
    int width(const QString &text);
    // Draws the text in rect: aligned by align's horizontal part, centred
    // vertically, clipped to rect where it does not fit.
    void draw(const QRectF &rect, Qt::Alignment align, const QString &text);

private:
    struct Shaped;
    const Shaped &shaped(const QString &text);

    QPainter &m_painter;
    // Per font used on the painter: its texts.
    std::vector<std::pair<QFont, QHash<QString, std::shared_ptr<Shaped>>>> m_fonts;
    size_t m_font = 0;
};

} // namespace orvane::report
