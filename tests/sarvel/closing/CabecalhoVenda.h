#pragma once

// The sale the closing tests write straight into the tables, and the writing itself.

#include "LeituraTabelas.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace sarveltest {

using namespace Qt::StringLiterals;

// Inserts one row, its values as bound parameters: column name -> value.
inline void insereLinha(db::Connection& conexao, const QString& tabela, const QVariantMap& valores)
{
    QStringList colunas, marcas;
    db::Params params;
    int n = 0;
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it, ++n) {
        colunas << u"\"%1\""_s.arg(it.key());
        marcas << u":p%1"_s.arg(n);
        params.insert(u"p%1"_s.arg(n), it.value());
    }
    conexao.execute(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tabela, colunas.join(u", "_s), marcas.join(u", "_s)),
                    params);
}

// The client of the sales, as its register row and the documents written from the sale name it:
// 0002, GABRIEL COSTA, of SUMARE.
inline QVariantMap clienteDaVenda()
{
    return {{u"Codigo"_s, u"0002"_s},
            {u"Tipo"_s, u"C"_s},
            {u"Nome Fantasia EmitDest"_s, u"GABRIEL COSTA"_s},
            {u"Razao Social"_s, u"GABRIEL COSTA SOUZA"_s},
            {u"Endereco"_s, u"RUA DAS FLORES, 10"_s},
            {u"Bairro"_s, u"CENTRO"_s},
            {u"CEP"_s, u"13170-000"_s},
            {u"Cidade"_s, u"SUMARE"_s},
            {u"UF"_s, u"SP"_s},
            {u"CGC"_s, u"123.456.789-09"_s},
            {u"IE"_s, u"ISENTO"_s}};
}

// The header of sale `numero`: company 0001 (FERRAGENS BOA VISTA), issued 15/03/2021, client 0002
// (GABRIEL COSTA, of SUMARE), seller 0002 at 2 %, price table 00001, destination 001 (VENDA)
// taking the goods out of stock. `proprios` adds the columns of each example or replaces these.
inline QVariantMap cabecalhoVenda(const QString& numero, const QVariantMap& proprios)
{
    const QVariantMap venda{{u"Numero da OF"_s, numero},
                            {u"Codigo da Empresa"_s, u"0001"_s},
                            {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                            {u"Data de Emissao"_s, QDate(2021, 3, 15)},
                            {u"Codigo do Representante"_s, u"0002"_s},
                            {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                            {u"Comissao do Representante"_s, 2.0},
                            {u"Codigo da Destinacao"_s, u"001"_s},
                            {u"Descricao da Destinacao"_s, u"VENDA"_s},
                            {u"Atualiza Estoque"_s, u"S"_s},
                            {u"Tipo Movimento Estoque"_s, u"S"_s},
                            {u"Valor DebitoCredito"_s, 0.0},
                            {u"Codigo da Tabela"_s, u"00001"_s}};
    return junta(junta(clienteDaVenda(), venda), proprios);
}

// A cash sale to the client as a final consumer (a person, with a phone): condition 01 (A VISTA),
// money, one instalment, goods of 160,00 on CFOP 5102, freight added to the note.
inline QVariantMap vendaAVistaAoConsumidor()
{
    return {{u"Tipo Pessoa"_s, u"FISICA"_s},
            {u"Consumidor Final"_s, u"S"_s},
            {u"Telefone"_s, u"(19) 3333-4444"_s},
            {u"Condicao de Pagamento"_s, u"01"_s},
            {u"Descricao CondPagto"_s, u"A VISTA"_s},
            {u"Forma de Pagamento"_s, u"DN"_s},
            {u"Numero de Parcelas"_s, 1},
            {u"Tipo de Pagamento"_s, u"V"_s},
            {u"Composicao de Dias"_s, u"0"_s},
            {u"CFO"_s, u"5102"_s},
            {u"Valor Mercadoria"_s, 160.0},
            {u"Valor Servico"_s, 0.0},
            {u"Frete Incluso na Nota"_s, u"+"_s},
            {u"Observacao na Nota Fiscal"_s, u"ENTREGAR NA PORTARIA"_s}};
}

} // namespace sarveltest
