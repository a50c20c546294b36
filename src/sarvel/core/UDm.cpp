/*
 * Builds the registrations' data module: each table is created on a connection that DM_Cupom gives
 * for an alias, owned by m_tabelas and exposed through the raw pointer fields, and the instance
 * then publishes itself as Dm. ExcluiCliente deletes the client row first and then, table by
 * table, every detail row of that code, all inside one N_CADASTRO transaction guard. It commits
 * only when every lock-and-delete succeeded. Afterwards it refreshes the tables whatever the
 * outcome. DM_Cupom must exist before construction.
 */
#include "sarvel/core/UDm.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "sarvel/core/U_CPM001.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace sarvel {

TDm* Dm = nullptr;

TDm::TDm()
{
    // The vector owns each table; the returned pointer stays valid for this instance's life,
    // because growing the vector moves only the unique_ptrs, not the tables.
    auto cria = [this](const QString& alias, const QString& arquivo) {
        m_tabelas.push_back(std::make_unique<db::Table>(DM_Cupom->conexao(alias), arquivo));
        return m_tabelas.back().get();
    };
    tbCidades = cria(u"N_CADASTRO"_s, u"CIDADES"_s);
    tbEstados = cria(u"N_VENDAS"_s, u"ESTADOS"_s);
    tbPaises = cria(u"N_CADASTRO"_s, u"PAISES"_s);
    tbDestinat = cria(u"N_CADASTRO"_s, u"DESTINAT"_s);
    tbFichaCli = cria(u"N_CADASTRO"_s, u"FICHACLI"_s);
    tbCCusto = cria(u"N_CTACOR"_s, u"CCUSTO"_s);
    tbAtividade = cria(u"N_CADASTRO"_s, u"ATIVID"_s);
    tbArea = cria(u"N_CADASTRO"_s, u"AREA"_s);
    tbRota = cria(u"N_CADASTRO"_s, u"ROTA"_s);
    tbCobrador = cria(u"N_CADASTRO"_s, u"COBRADOR"_s);
    tbRepresent = cria(u"N_CADASTRO"_s, u"REPRESEN"_s);
    tbTransport = cria(u"N_VENDAS"_s, u"TRANSPOR"_s);
    tbDestAut = cria(u"N_CADASTRO"_s, u"DESTAUT"_s);
    tbDestInfo = cria(u"N_CADASTRO"_s, u"DESTINFO"_s);
    tbDestMsg = cria(u"N_CADASTRO"_s, u"DESTMSG"_s);
    tbDestObs = cria(u"N_CADASTRO"_s, u"DESTOBS"_s);
    tbEndCob = cria(u"N_CADASTRO"_s, u"END_COB"_s);
    // Dm is published only after every table exists, so a constructor that throws leaves Dm as it
    // was.
    Dm = this;
}

bool TDm::ExcluiCliente(const QString& codigo)
{
    // Set before the search, so it holds the code even when the client is not found.
    Codigo_Cliente = codigo;
    db::Table& cliente = *tbDestinat;
    db::Connection& conexao = DM_Cupom->conexao(u"N_CADASTRO"_s);
    const QList<db::Table*> detalhes = {tbDestObs, tbFichaCli, tbDestMsg, tbDestAut, tbEndCob, tbDestInfo};
    bool excluiu = false;
    try {
        if (!cliente.isActive()) {
            cliente.open();
        }
        if (!cliente.locate(u"Codigo"_s, QVariant(codigo))) {
            // Returns before the transaction, with no message and no refresh of the tables.
            return false;
        }
        db::TransactionGuard guarda(conexao, {u"N_CADASTRO"_s});
        // The client's own row is deleted first; a failure here skips every detail table and
        // leaves the transaction uncommitted.
        excluiu = DM_Cupom->LockRecord(cliente, TTipoNaveg::tnDeletar, true);
        for (db::Table* t : detalhes) {
            if (!excluiu) {
                break;
            }
            if (!t->isActive()) {
                t->open();
            }
            // An index that already begins with Codigo is kept, e.g. one on Codigo and Sequencia,
            // so setRange on the code alone still applies.
            if (!t->indexFieldNames().startsWith(u"Codigo"_s, Qt::CaseInsensitive)) {
                t->setIndexFieldNames(u"Codigo"_s);
            }
            t->setRange({codigo}, {codigo});
            // Always deletes the first row of the range until it is empty; a failed lock ends this
            // loop and also the outer one, so nothing is committed.
            while (excluiu && !t->isEmpty()) {
                t->first();
                excluiu = DM_Cupom->LockRecord(*t, TTipoNaveg::tnDeletar, false);
            }
        }
        if (excluiu) {
            guarda.commit();
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(u"Erro ao excluir o cliente "_s + codigo + u".\n"_s + QString::fromUtf8(e.what()));
        excluiu = false;
    }
    // After a rollback the tables show again what is stored.
    for (db::Table* t : detalhes) {
        if (t->isActive()) {
            t->refresh();
        }
    }
    if (cliente.isActive()) {
        cliente.refresh();
    }
    return excluiu;
}

TDm::~TDm()
{
    // Clears Dm only while it still points here, so a newer instance is left published.
    if (Dm == this) {
        Dm = nullptr;
    }
}

} // namespace sarvel
