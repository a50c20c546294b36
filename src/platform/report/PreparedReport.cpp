/*
 * Collects the non-empty text items of one page and orders them by reading position.
 */
#include "platform/report/PreparedReport.h"

#include <algorithm>

namespace report {

QStringList PreparedReport::pageTexts(int pageIndex) const
{
    QList<const PreparedItem*> texts;
    // pageIndex must be a valid 0-based page index.
    for (const PreparedItem& item : pages.at(pageIndex).items) {
        if (item.kind == ObjectKind::Text && !item.text.isEmpty()) {
            texts.append(&item);
        }
    }
    // Tops within 0.01 mm count as the same row, and items in a row are ordered by their left
    // edge. The stable sort keeps page order for equal positions.
    std::stable_sort(texts.begin(), texts.end(), [](const PreparedItem* a, const PreparedItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.01) {
            return a->rect.top() < b->rect.top();
        }
        return a->rect.left() < b->rect.left();
    });
    QStringList result;
    for (const PreparedItem* item : texts) {
        result.append(item->text);
    }
    return result;
}

} // namespace report
