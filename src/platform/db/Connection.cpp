#include "platform/db/Connection.h"

#include <algorithm>

namespace db {

void Connection::addTransactionListener(TransactionListener* listener)
{
    std::vector<TransactionListener*>& listeners = transactionOwner().m_listeners;
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void Connection::removeTransactionListener(TransactionListener* listener)
{
    std::vector<TransactionListener*>& listeners = transactionOwner().m_listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void Connection::notifyRolledBack()
{
    Connection& owner = transactionOwner();
    // A listener may close tables (removing listeners) while it is told.
    const std::vector<TransactionListener*> listeners = owner.m_listeners;
    for (TransactionListener* listener : listeners) {
        if (std::find(owner.m_listeners.begin(), owner.m_listeners.end(), listener) != owner.m_listeners.end()) {
            listener->transactionRolledBack();
        }
    }
}

} // namespace db
