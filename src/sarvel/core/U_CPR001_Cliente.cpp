/*
 * Client-record checks used by the sale. There are lookups of a city/UF pair and of a client's
 * name, a completeness check of the client's DESTINAT and End_Cob rows, and a city check that
 * loops until the pair exists in the data module's Cidades table. Each lookup runs through a
 * TDados statement on N_CADASTRO with bound parameters. CadastroCompleto also leaves the client's
 * trade name in NomeFantasiaCliente. ChecaCidadeUF depends on the EscolheCidade callback being set
 * elsewhere; unset, a city that is not found fails the check.
 */
#include "sarvel/core/U_CPR001.h"

#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel {

// Written by CadastroCompleto: the client's trade name as stored, untrimmed, or empty when the
// name is blank or no client has the code.
QString NomeFantasiaCliente;
// Lets the operator pick or register a city, changing the pair passed in and returning true on a
// choice; ChecaCidadeUF treats an unset callback like a refusal.
EscolheCidadeFn EscolheCidade;

namespace {

// Line break used between the parts of ChecaCidadeUF's error message.
const QString CRLF = u"\r\n"_s;

} // namespace

bool ExisteCidade(const QString& Cidade, const QString& UF)
{
    // An empty city or UF is never looked up and counts as not existing.
    if (Cidade.isEmpty() || UF.isEmpty()) {
        return false;
    }
    TDados dados(TPathDirBDE::N_CADASTRO,
                 u"select * from \":N_CADASTRO:Cidades\" Cidades "
                 u"where (Cidades.\"Cidade\" = :pCidade) and (Cidades.\"UF\" = :pUF)"_s,
                 {{u"pCidade"_s, Cidade}, {u"pUF"_s, UF}});
    dados.Qry().open();
    // True when at least one Cidades row matches both the city and the UF.
    return !dados.Qry().isEmpty();
}

QString NomeCliente(const QString& Codigo)
{
    TDados dados(TPathDirBDE::N_CADASTRO,
                 u"select Destinat.\"Razao Social\" from \":N_CADASTRO:Destinat\" Destinat "
                 u"where (Destinat.\"Codigo\" = :pCodigo)"_s,
                 {{u"pCodigo"_s, Codigo}});
    dados.Qry().open();
    // An unknown code gives an empty name; otherwise the first column of the first row, the "Razao
    // Social".
    return dados.Qry().isEmpty() ? QString() : dados.Qry().field(0).asString();
}

bool CadastroCompleto(const QString& Codigo)
{
    // Cleared first, so a call for another client never leaves the previous client's name behind.
    NomeFantasiaCliente.clear();
    TDados cliente(TPathDirBDE::N_CADASTRO,
                   u"select Destinat.\"Codigo\", Destinat.\"Nome Fantasia EmitDest\", Destinat.\"Tipo Pessoa\", "
                   u"Destinat.\"IE\", Destinat.\"Razao Social\", Destinat.\"Cidade\", Destinat.\"CGC\", "
                   u"Destinat.\"Regime_Tributario\" from \":N_CADASTRO:Destinat\" Destinat "
                   u"where (Destinat.\"Codigo\" = :pCodigo)"_s,
                   {{u"pCodigo"_s, Codigo}});
    db::Query& q = cliente.Qry();
    q.open();
    if (q.isEmpty()) {
        // No DESTINAT row for the code reports the record as complete, and NomeFantasiaCliente
        // stays empty.
        return true;
    }
    // Values are trimmed, so a column holding only spaces counts as blank.
    auto texto = [&q](const QString& coluna) { return q.fieldByName(coluna).asString().trimmed(); };
    // Every check runs even after one has failed, so the trade name is still recorded and the
    // address rows are still read.
    bool completo = true;
    const QString fantasia = texto(u"Nome Fantasia EmitDest"_s);
    if (fantasia.isEmpty()) {
        completo = false;
    } else {
        NomeFantasiaCliente = q.fieldByName(u"Nome Fantasia EmitDest"_s).asString();
    }
    const QString pessoa = texto(u"Tipo Pessoa"_s);
    const QString cgc = texto(u"CGC"_s);
    // Incomplete when any of these holds: the person type is blank, a JURIDICA client has no IE,
    // the name, city, CGC or tax regime is blank, or the CGC is one of the two all-zero masks.
    if (pessoa.isEmpty() || (pessoa == u"JURIDICA"_s && texto(u"IE"_s).isEmpty())
        || texto(u"Razao Social"_s).isEmpty() || texto(u"Cidade"_s).isEmpty() || cgc.isEmpty()
        || texto(u"Regime_Tributario"_s).isEmpty() || cgc == u"000.000.000-00"_s
        || cgc == u"00.000.000/0000-00"_s) {
        completo = false;
    }

    TDados enderecos(TPathDirBDE::N_CADASTRO,
                     u"select End_Cob.\"Codigo\", End_Cob.\"Endereco de Cobranca\", End_Cob.\"Cidade de Cobranca\", "
                     u"End_Cob.\"Endereco de Entrega\", End_Cob.\"Cidade de Entrega\" "
                     u"from \":N_CADASTRO:End_Cob\" End_Cob where (End_Cob.\"Codigo\" = :pCodigo)"_s,
                     {{u"pCodigo"_s, Codigo}});
    db::Query& e = enderecos.Qry();
    e.open();
    // A client without an End_Cob row passes this part; a row fails only when an address is filled
    // while the city of that same address is blank.
    if (!e.isEmpty()) {
        auto vazio = [&e](const QString& coluna) { return e.fieldByName(coluna).asString().trimmed().isEmpty(); };
        if ((!vazio(u"Endereco de Cobranca"_s) && vazio(u"Cidade de Cobranca"_s))
            || (!vazio(u"Endereco de Entrega"_s) && vazio(u"Cidade de Entrega"_s))) {
            completo = false;
        }
    }
    return completo;
}

bool ChecaCidadeUF(QString& Cidade, QString& UF, const QString& NomeCampo, const QString& CidadeCliente)
{
    // An empty city is not checked and passes.
    if (Cidade.isEmpty()) {
        return true;
    }
    // The data module's Cidades table, opened on first use; locate works on the rows it has read.
    db::Table& cidades = *DM_Cupom->Cidades;
    if (!cidades.isActive()) {
        cidades.open();
    }
    // Each round shows the error, asks EscolheCidade for another pair and refreshes the table,
    // until locate finds the pair or the operator gives up.
    while (!cidades.locate(u"Cidade;UF"_s, {Cidade, UF})) {
        kit::TMensagens::MSG_Erro(u"A Cidade do cliente - "_s + CidadeCliente + CRLF
                                  + u"Está diferente no cadastro de Cidades,"_s + CRLF + u"Para o campo "_s
                                  + NomeCampo + CRLF + CRLF + u"Selecione ou cadastre a Cidade correta"_s);
        // Working copies: a refused choice leaves the caller's Cidade and UF as they were, even if
        // the callback changed its arguments.
        QString cidade = Cidade;
        QString uf = UF;
        if (!EscolheCidade || !EscolheCidade(cidade, uf)) {
            return false;
        }
        // The chosen pair replaces the caller's values before the next locate, so the next round
        // checks the pair just chosen.
        Cidade = cidade;
        UF = uf;
        // A city just registered is not yet among the rows the table has read.
        cidades.refresh();
    }
    return true;
}

bool ChecaCidadeUF(db::Field& CampoCidade, db::Field& CampoUF)
{
    // The fields' text is checked through the string overload, with the field's name and the
    // header city of FaturaC used in the message.
    QString cidade = CampoCidade.asString();
    QString uf = CampoUF.asString();
    if (!ChecaCidadeUF(cidade, uf, CampoCidade.fieldName(),
                       DM_Cupom->FaturaC->fieldByName(u"Cidade"_s).asString())) {
        return false;
    }
    // A field is written only when the chosen value differs, so a pair that was found as it stood
    // leaves both fields untouched.
    if (cidade != CampoCidade.asString()) {
        CampoCidade.setAsString(cidade);
    }
    if (uf != CampoUF.asString()) {
        CampoUF.setAsString(uf);
    }
    return true;
}

} // namespace sarvel
