/*
 * Chooses the table and key column for the named register, then derives the next key from the last
 * row's key through Codigo_Seguinte with six characters. An empty answer is reported to the user
 * and still returned.
 */
#include "sarvel/core/UGeraCodigoLanc.h"

#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/UGeraCodigo.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel {

QString TCodLancto::Proximo_Codigo_Lanc(const QString& Rotina)
{
    db::Table* tabela = DM_Cupom->MovCont;
    QString chave = u"Numero do Lancamento"_s;
    if (Rotina == u"Duplic"_s) {
        tabela = DM_Cupom->Duplic;
    } else if (Rotina == u"Fatura"_s) {
        tabela = DM_Cupom->FaturaC;
        // Only the invoice register keys on another column; every other register keys on the entry
        // number.
        chave = u"Numero da OF"_s;
    } else if (Rotina == u"NotaEC"_s) {
        tabela = DM_Cupom->NotaEC;
    } else if (Rotina == u"ChequeC"_s) {
        tabela = DM_Cupom->ChequeC;
    } else if (Rotina == u"Titulos"_s) {
        tabela = DM_Cupom->Titulos;
    }
    QString resposta;
    if (tabela->isEmpty()) {
        resposta = u"000001"_s;
    } else {
        tabela->last();
        resposta = Codigo_Seguinte(tabela->fieldByName(chave).asString(), 6);
    }
    if (resposta.isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Fim dos códigos disponíveis!"_s);
    }
    return resposta;
}

} // namespace sarvel
