#include "platform/db/TransactionGuard.h"

namespace db {

TransactionGuard::TransactionGuard(Connection& connection)
    : m_connection(connection)
{
    m_connection.beginTransaction();
    m_active = true;
}

TransactionGuard::TransactionGuard(Connection& connection, const QStringList& aliases)
    : m_connection(connection)
{
    m_connection.beginTransactionOn(aliases);
    m_active = true;
}

TransactionGuard::~TransactionGuard()
{
    if (m_active) {
        try {
            if (m_connection.inTransaction()) {
                m_connection.rollback();
            } else {
                // The commit failed and the engine undid the transaction itself.
                m_connection.notifyRolledBack();
            }
        } catch (...) {
            // A destructor runs while another error may be unwinding; the connection has
            // already discarded the transaction on its side.
        }
    }
}

void TransactionGuard::commit()
{
    if (!m_active) {
        return;
    }
    // Marked done only once the commit went through: a commit that throws (a busy file) may
    // leave the transaction open, and the destructor must then roll it back.
    m_connection.commit();
    m_active = false;
}

void TransactionGuard::rollback()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    m_connection.rollback();
}

} // namespace db
