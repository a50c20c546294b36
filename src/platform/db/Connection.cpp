#include "platform/db/Connection.h"

#include <algorithm>

namespace db {

Connection& Connection::rootOwner()
{
    // A view of a view (an alias of a session over another connection) keeps its listeners with
    // the connection at the end of the chain, whose rollback tells them.
    Connection* owner = this;
    while (&owner->transactionOwner() != owner) {
        owner = &owner->transactionOwner();
    }
    return *owner;
}

void Connection::addTransactionListener(TransactionListener* listener)
{
    std::vector<TransactionListener*>& listeners = rootOwner().m_listeners;
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void Connection::removeTransactionListener(TransactionListener* listener)
{
    std::vector<TransactionListener*>& listeners = rootOwner().m_listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void Connection::notifyRolledBack()
{
    Connection& owner = rootOwner();
    // A listener may close tables (removing listeners) while it is told.
    const std::vector<TransactionListener*> listeners = owner.m_listeners;
    for (TransactionListener* listener : listeners) {
        if (std::find(owner.m_listeners.begin(), owner.m_listeners.end(), listener) != owner.m_listeners.end()) {
            listener->transactionRolledBack();
        }
    }
}

} // namespace db
