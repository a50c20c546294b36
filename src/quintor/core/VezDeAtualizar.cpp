#include "quintor/core/VezDeAtualizar.h"

#include "platform/db/DbError.h"

namespace quintor {

VezDeAtualizar::VezDeAtualizar(const db::FbConnection::Settings& ajustes)
    : m_conexao(std::make_unique<db::FbConnection>(ajustes))
{
}

VezDeAtualizar::~VezDeAtualizar()
{
    libera();
}

VezDeAtualizar::Resultado VezDeAtualizar::tenta()
{
    if (m_tomada) {
        return Resultado::Tomada;
    }
    try {
        m_conexao->beginTransaction();
        m_conexao->execute(QStringLiteral("UPDATE OR INSERT INTO CAD_SYSTABLE (ID) VALUES (:pChave) MATCHING (ID)"),
                           {{QStringLiteral("pChave"), ChaveDaVez}});
        m_tomada = true;
        return Resultado::Tomada;
    } catch (const db::DbError& e) {
        try {
            m_conexao->rollback();
        } catch (const std::exception&) {
        }
        // Another transaction holds the row (its insert not committed, or the row locked): that is
        // another station's turn. Anything else: no turn can be had here.
        return e.kind() == db::ErrorKind::RecordLocked || e.kind() == db::ErrorKind::KeyViolation ? Resultado::Ocupada
                                                                                                   : Resultado::SemVez;
    } catch (const std::exception&) {
        try {
            m_conexao->rollback();
        } catch (const std::exception&) {
        }
        return Resultado::SemVez;
    }
}

void VezDeAtualizar::libera()
{
    if (!m_tomada) {
        return;
    }
    m_tomada = false;
    try {
        m_conexao->rollback();
    } catch (const std::exception&) {
        // The connection's end, with this object, ends the transaction all the same.
    }
}

} // namespace quintor
