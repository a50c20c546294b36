/*
 * Checks the row lock registry. Two registries on one lock file in one process act as two
 * stations, so a row locked by one is refused to the other. Locks are keyed on a table name
 * compared without case plus a key value, and they are counted per registry. unlockAll or
 * destruction releases them, and lockOffset places the same row at the same offset for every
 * station.
 */
#include "platform/db/RowLockRegistry.h"

#include "platform/db/DbError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using db::RowLockRegistry;

namespace {

class RowLockRegistryTest : public ::testing::Test
{
protected:
    QString lockFile() const { return m_dir.file(u"TOLMLOCK.NET"_s); }

    testsupport::TempDir m_dir;
};

TEST_F(RowLockRegistryTest, TwoRegistriesOfOneProcessConflict)
{
    RowLockRegistry a(lockFile());
    RowLockRegistry b(lockFile());
    EXPECT_TRUE(a.tryLock(u"n_vendas.faturac"_s, 1));
    EXPECT_FALSE(b.tryLock(u"n_vendas.faturac"_s, 1));
    EXPECT_FALSE(b.tryLock(u"N_VENDAS.FaturaC"_s, 1)) << "table names compare without case";
    EXPECT_TRUE(b.tryLock(u"n_vendas.faturac"_s, 2));
    EXPECT_TRUE(b.tryLock(u"n_cadastro.faturac"_s, 1));
    // Taking a lock again works only for rows this registry itself holds, and row 2 belongs to b.
    EXPECT_FALSE(a.tryLock(u"n_vendas.faturac"_s, 2));
    EXPECT_TRUE(a.holds(u"n_vendas.faturac"_s, 1));
    EXPECT_FALSE(a.holds(u"n_vendas.faturac"_s, 2));
}

TEST_F(RowLockRegistryTest, HoldsAreCountedPerRegistry)
{
    RowLockRegistry a(lockFile());
    RowLockRegistry b(lockFile());
    EXPECT_TRUE(a.tryLock(u"t"_s, u"X"_s));
    // A second tryLock by the holder succeeds and needs a second unlock.
    EXPECT_TRUE(a.tryLock(u"t"_s, u"X"_s));
    a.unlock(u"t"_s, u"X"_s);
    EXPECT_FALSE(b.tryLock(u"t"_s, u"X"_s)) << "still held once";
    a.unlock(u"t"_s, u"X"_s);
    EXPECT_TRUE(b.tryLock(u"t"_s, u"X"_s));
    a.unlock(u"t"_s, u"nunca"_s); // not held: ignored
    EXPECT_EQ(a.heldCount(), 0);
}

TEST_F(RowLockRegistryTest, UnlockAllAndDestructionRelease)
{
    RowLockRegistry b(lockFile());
    {
        RowLockRegistry a(lockFile());
        EXPECT_TRUE(a.tryLock(u"t"_s, 1));
        EXPECT_TRUE(a.tryLock(u"t"_s, 2));
        a.unlockAll();
        EXPECT_TRUE(b.tryLock(u"t"_s, 1));
        b.unlockAll();
        EXPECT_TRUE(a.tryLock(u"t"_s, 3));
    }
    // The destruction of a at the end of the block released row 3.
    EXPECT_TRUE(b.tryLock(u"t"_s, 3));
}

TEST_F(RowLockRegistryTest, OffsetsAreStableAndDistinguishKeys)
{
    // Stations built separately must agree on where a row's lock lies.
    EXPECT_EQ(RowLockRegistry::lockOffset(u"N_VENDAS.FaturaC"_s, 1), RowLockRegistry::lockOffset(u"n_vendas.faturac"_s, 1));
    // The integer 7 and the text 7 reach the same offset. The next checks keep table and key apart
    // (t1 with 1 against t with 11) and composite keys apart ({1, 2} against {12}).
    EXPECT_EQ(RowLockRegistry::lockOffset(u"t"_s, 7), RowLockRegistry::lockOffset(u"t"_s, u"7"_s));
    EXPECT_NE(RowLockRegistry::lockOffset(u"t"_s, 1), RowLockRegistry::lockOffset(u"t"_s, 2));
    EXPECT_NE(RowLockRegistry::lockOffset(u"t1"_s, 1), RowLockRegistry::lockOffset(u"t"_s, 11));
    EXPECT_NE(RowLockRegistry::lockOffset(u"t"_s, QVariantList{1, 2}), RowLockRegistry::lockOffset(u"t"_s, QVariantList{12}));
    EXPECT_GE(RowLockRegistry::lockOffset(u"t"_s, 1), 0);
}

TEST_F(RowLockRegistryTest, UnopenableFileIsAConnectionError)
{
    try {
        RowLockRegistry r(m_dir.file(u"nao/existe/TOLMLOCK.NET"_s));
        FAIL() << "sem erro";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Connection);
        EXPECT_TRUE(e.message().contains(u"TOLMLOCK.NET"_s));
    }
}

} // namespace
