/*
 * Measures and draws one-line cell texts, keeping a cache from text to its shaped form for each
 * font the painter uses. shaped() finds the font's entry and either returns the cached result or
 * shapes the text once, and width() and draw() both read that result. Texts that drawText would
 * lay out differently get only a QFontMetrics width and are always drawn by drawText. The others
 * keep a QTextLayout whose single line draw() paints directly when it fits the rect.
 */
#include "reportview/engine/textpainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace orvane::report {

struct TextPainter::Shaped {
    std::unique_ptr<QTextLayout> layout; // null: drawn by QPainter::drawText itself
    int width = 0;
    // The inked width, which decides whether the text fits. The width field holds the rounded
    // advance instead.
    double natural = 0;
    double height = 0;
};

namespace {

// Texts QPainter::drawText lays out as one plain line: no line breaks, tabs or
// length variants it would rewrite, no spaces at either end that alignment
// treats apart, nothing right-to-left or complex.
bool plainLine(const QString &text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x9c || u >= 0x0590)
            return false;
    }
    return true;
}

bool decorated(const QFont &font)
{
    return font.underline() || font.strikeOut() || font.overline();
}

} // namespace

TextPainter::TextPainter(QPainter &painter) : m_painter(painter) {}

TextPainter::~TextPainter() = default;

const TextPainter::Shaped &TextPainter::shaped(const QString &text)
{
    const QFont &font = m_painter.font();
    // m_font keeps the last font's index, so a run of cells in one font skips the linear search. A
    // font not met before gets a new entry at the end.
    if (m_font >= m_fonts.size() || !(m_fonts[m_font].first == font)) {
        m_font = 0;
        while (m_font < m_fonts.size() && !(m_fonts[m_font].first == font))
            ++m_font;
        if (m_font == m_fonts.size())
            m_fonts.push_back({font, {}});
    }
    auto &texts = m_fonts[m_font].second;
    auto it = texts.constFind(text);
    if (it != texts.constEnd())
        return **it;
    // Held through shared_ptr so the reference returned stays valid when the hash grows and moves
    // its values.
    auto s = std::make_shared<Shaped>();
    if (!plainLine(text) || decorated(font) || m_painter.layoutDirection() == Qt::RightToLeft) {
        s->width = m_painter.fontMetrics().horizontalAdvance(text);
    } else {
        // Laid out as drawText lays out a line it does not wrap.
        s->layout = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setTextDirection(m_painter.layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        s->layout->setTextOption(option);
        s->layout->setCacheEnabled(true);
        s->layout->beginLayout();
        QTextLine line = s->layout->createLine();
        // A width far beyond any cell, so the line never wraps.
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        s->layout->endLayout();
        s->natural = line.naturalTextWidth();
        s->width = qRound(line.horizontalAdvance());
        s->height = line.ascent() + line.descent();
    }
    return **texts.insert(text, std::move(s));
}

int TextPainter::width(const QString &text) { return shaped(text).width; }

void TextPainter::draw(const QRectF &rect, Qt::Alignment align, const QString &text)
{
    const Shaped &s = shaped(text);
    // Any flag besides the horizontal ones goes to drawText unchanged, such as a vertical or
    // justify flag.
    if (align & ~(Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter)) {
        m_painter.drawText(rect, int(align) | Qt::AlignVCenter, text);
        return;
    }
    const double yoff = (rect.height() - s.height) / 2;
    double xoff = 0;
    // Right-aligned in a rect 100 wide, a text of natural width 40 starts at offset 60. A text
    // that would not lie wholly inside the rect is left to drawText.
    if (align & Qt::AlignRight)
        xoff = rect.width() - s.natural;
    else if (align & Qt::AlignHCenter)
        xoff = (rect.width() - s.natural) / 2;
    // What is clipped is drawn by drawText, which clips it the same way.
    if (!s.layout || !rect.contains(QRectF(rect.x() + xoff, rect.y() + yoff, s.natural, s.height))) {
        m_painter.drawText(rect, int(align) | Qt::AlignVCenter, text);
        return;
    }
    const QTextLine line = s.layout->lineAt(0);
    const double advance = line.horizontalAdvance();
    // Placement uses the line's advance, while the fit test above used the natural width.
    xoff = 0;
    if (align & Qt::AlignRight)
        xoff = rect.width() - advance;
    else if (align & Qt::AlignHCenter)
        xoff = (rect.width() - advance) / 2;
    line.draw(&m_painter, QPointF(rect.x() + xoff, rect.y() + yoff));
}

} // namespace orvane::report
