#include "platform/db/MemTable.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ErrorReporter.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The bookmark pair of the navigator: mark a row, move away, come back; a mark whose row is gone
// is reported and dropped.
TEST(Navigator, BookmarkPairMarksARowAndComesBackToIt)
{
    db::MemTable t{"T"};
    t.addField(QStringLiteral("Codigo"), db::FieldType::Integer);
    t.createDataSet();
    for (int i = 1; i <= 5; ++i) {
        t.appendRecord({i});
    }
    ui::DBNavigator nav;
    nav.setDataSet(&t);
    EXPECT_TRUE(nav.button(4)->isEnabled());
    EXPECT_FALSE(nav.button(5)->isEnabled());
    t.first();
    t.next();
    nav.button(4)->click();
    EXPECT_TRUE(nav.button(5)->isEnabled());
    t.last();
    nav.button(5)->click();
    EXPECT_EQ(t.fieldValue(QStringLiteral("Codigo")).toInt(), 2);

    // The marked row deleted: going to the mark says so and the mark is dropped.
    t.remove();
    QStringList erros;
    auto anterior = ui::defineMostraErro([&](const QString& texto) { erros << texto; });
    nav.button(5)->click();
    ui::defineMostraErro(std::move(anterior));
    EXPECT_EQ(erros, QStringList{QStringLiteral("O registro marcado não existe mais.")});
    EXPECT_FALSE(nav.button(5)->isEnabled());
}

} // namespace
