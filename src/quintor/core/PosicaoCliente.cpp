#include "quintor/core/PosicaoCliente.h"

#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Currency.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPR001.h"

using namespace Qt::StringLiterals;

namespace quintor {

namespace {

// Opens a statement on the connection; raises its error (the load stops there).
std::unique_ptr<db::Query> abre(const QString& sql, const db::Params& params)
{
    auto q = std::make_unique<db::Query>(TDados::conexao());
    q->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        q->setParam(it.key(), it.value());
    }
    q->open();
    return q;
}

void copiaLinha(db::MemTable& destino, db::DataSet& origem)
{
    destino.append();
    for (int i = 0; i < destino.fieldCount() && i < origem.fieldCount(); ++i) {
        destino.field(i).setValue(origem.field(i).value());
    }
    destino.post();
}

} // namespace

PosicaoCliente::PosicaoCliente() = default;

PosicaoCliente::~PosicaoCliente() = default;

void PosicaoCliente::Libera()
{
    for (auto* cds : {&FCDS_Destinat, &FCDS_FichaCli, &FCDS_DestObs, &FCDS_PedidoC, &FCDS_DuplicAv, &FCDS_DuplicV,
                      &FCDS_ChequeSemFundo, &FCDS_ChequeACompensar, &FCDS_ChequeCompensado}) {
        LiberaClientDataSet(*cds);
    }
}

void PosicaoCliente::Carrega(const QString& codigo, const QDate& hoje)
{
    Libera();

    // 1. customer
    {
        auto q = abre(u"SELECT CAD_DESTINAT.CODIGO, CAD_DESTINAT.RAZAO_SOCIAL, CAD_DESTINAT.CGC, CAD_DESTINAT.IE, "
                      u"CAD_DESTINAT.ENDERECO, CAD_DESTINAT.BAIRRO, CAD_DESTINAT.CIDADE, CAD_DESTINAT.CONTATO, "
                      u"CAD_DESTINAT.SITUACAO_DO_CLIENTE, CAD_DESTINAT.DATA_CADASTRO, CAD_DESTINAT.TELEFONE, "
                      u"CAD_DESTINAT.CEP, CAD_DESTINAT.UF, CAD_DESTINAT.NOME_FANTASIA_REPRESENT FROM CAD_DESTINAT "
                      u"WHERE (CAD_DESTINAT.CODIGO =:pCODIGO)"_s,
                      {{u"pCODIGO"_s, codigo}});
        FCDS_Destinat = QueryParaClientDataSet(*q, true, true);
    }
    // 2. credit file
    {
        auto q = abre(u"SELECT CAD_FICHACLI.DATA_DA_MAIOR_FATURA, CAD_FICHACLI.MAIOR_FATURA, CAD_FICHACLI.MAIOR_ATRASO, "
                      u"CAD_FICHACLI.DATA_DO_MAIOR_ATRASO, CAD_FICHACLI.VALOR_DO_MAIOR_ATRASO, "
                      u"CAD_FICHACLI.NUMERO_DE_ATRASOS, CAD_FICHACLI.DATA_DA_PRIMEIRA_COMPRA, "
                      u"CAD_FICHACLI.VALOR_DA_PRIMEIRA_COMPRA, CAD_FICHACLI.DATA_DA_ULTIMA_COMPRA, "
                      u"CAD_FICHACLI.VALOR_DA_ULTIMA_COMPRA, CAD_FICHACLI.LIMITE_DE_CREDITO FROM CAD_FICHACLI "
                      u"WHERE (CAD_FICHACLI.CODIGO =:pCODIGO)"_s,
                      {{u"pCODIGO"_s, codigo}});
        FCDS_FichaCli = QueryParaClientDataSet(*q, true, true);
        FLimiteCredito = 0;
        if (!FCDS_FichaCli->isEmpty()) {
            FCDS_FichaCli->first();
            FLimiteCredito = FCDS_FichaCli->fieldByName(u"LIMITE_DE_CREDITO"_s).asFloat();
        }
    }
    // 3. observations
    {
        auto q = abre(u"select CAD_DESTOBS.OBSERVACOES FROM CAD_DESTOBS WHERE (CAD_DESTOBS.CODIGO =:pCODIGO)"_s,
                      {{u"pCODIGO"_s, codigo}});
        FCDS_DestObs = QueryParaClientDataSet(*q, true, true);
    }
    // 4. open orders, each valued at its unbilled goods: every one asked in the transaction that
    // reads it. An order under alteration counts as it was before it (what the customer owes if
    // the alteration is abandoned, and what it was when last finished); a new order still being
    // entered is no order yet and stays out. Both are named in FAvisosPedidos.
    {
        FPedidosEmAberto = 0;
        FAvisosPedidos.clear();
        db::FbConnection& conexao = TDados::conexao();
        db::TransactionGuard guarda(conexao);
        auto q = abre(u"SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.DATA_DE_EMISSAO, VEN_PEDIDOC.DESCRICAO_CONDPAGTO, "
                      u"VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO, VEN_PEDIDOC.DATA_DE_ENTREGA, "
                      u"CAST(0 AS DOUBLE PRECISION) AS PRECO_TOTAL FROM VEN_PEDIDOC WHERE (VEN_PEDIDOC.CODIGO =:pCodigo) "
                      u"AND (VEN_PEDIDOC.SITUACAO_DO_PEDIDO =:pSITUACAO_DO_PEDIDO) "
                      u"AND (VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO LIKE :pDESCRICAO_DA_DESTINACAO)"_s,
                      {{u"pCodigo"_s, codigo}, {u"pSITUACAO_DO_PEDIDO"_s, u"ABERTO"_s},
                       {u"pDESCRICAO_DA_DESTINACAO"_s, u"%VEND%"_s}});
        FCDS_PedidoC = QueryParaClientDataSet(*q, true, true);
        auto valorDaLinha = [](const QVariant& quantidadeV, const QVariant& faturadaV, const QVariant& precoV) {
            const double quantidade = quantidadeV.toDouble();
            const double faturada = faturadaV.toDouble();
            return text::Currency(faturada) < text::Currency(quantidade) ? (quantidade - faturada) * precoV.toDouble() : 0.0;
        };
        // Before an alteration: an open sale of this customer, and its unbilled goods.
        auto abertoDoCliente = [&codigo](const QVariantMap& cab) {
            return cab.value(u"CODIGO"_s).toString().trimmed() == codigo.trimmed()
                   && cab.value(u"SITUACAO_DO_PEDIDO"_s).toString().trimmed() == u"ABERTO"_s
                   && cab.value(u"DESCRICAO_DA_DESTINACAO"_s).toString().contains(u"VEND"_s);
        };
        auto valorAntes = [&valorDaLinha](const DetalhesPedido& antes) {
            double valor = 0;
            for (const QVariantMap& linha : LinhasDaCopia(antes, u"VEN_PEDIDOG"_s)) {
                valor += valorDaLinha(linha.value(u"QUANTIDADE"_s), linha.value(u"QUANTIDADE_FATURADA"_s),
                                      linha.value(u"PRECO_UNITARIO"_s));
            }
            return valor;
        };
        auto poeCabecalho = [this](const QVariantMap& cab) {
            for (const QString& coluna : {u"DATA_DE_EMISSAO"_s, u"DESCRICAO_CONDPAGTO"_s, u"DESCRICAO_DA_DESTINACAO"_s,
                                          u"DATA_DE_ENTREGA"_s}) {
                FCDS_PedidoC->fieldByName(coluna).setValue(cab.value(coluna));
            }
        };
        QStringList listados;
        FCDS_PedidoC->first();
        while (!FCDS_PedidoC->eof()) {
            const QString numero = FCDS_PedidoC->fieldByName(u"NUMERO_DO_PEDIDO"_s).asString();
            listados << numero;
            const PedidoParaMostrar leitura = PedidoComoGravado(conexao, numero);
            double valorPedido = 0;
            if (leitura.estado == LeituraPedido::Legivel) {
                auto itens = abre(u"SELECT VEN_PEDIDOG.QUANTIDADE, VEN_PEDIDOG.QUANTIDADE_FATURADA, VEN_PEDIDOG.PRECO_UNITARIO "
                                  u"FROM VEN_PEDIDOG WHERE (VEN_PEDIDOG.NUMERO_DO_PEDIDO =:pNUMERO_DO_PEDIDO)"_s,
                                  {{u"pNUMERO_DO_PEDIDO"_s, numero}});
                for (itens->first(); !itens->eof(); itens->next()) {
                    valorPedido += valorDaLinha(itens->fieldByName(u"QUANTIDADE"_s).value(),
                                                itens->fieldByName(u"QUANTIDADE_FATURADA"_s).value(),
                                                itens->fieldByName(u"PRECO_UNITARIO"_s).value());
                }
            } else if (leitura.antes) {
                // Its stored header may already be the altered one (stored once, then taken up
                // again): the order before the alteration is counted whole, header included.
                const std::vector<QVariantMap> cabecalho = LinhasDaCopia(*leitura.antes, u"VEN_PEDIDOC"_s);
                if (!cabecalho.empty() && !abertoDoCliente(cabecalho.front())) {
                    FCDS_PedidoC->remove();
                    continue;
                }
                valorPedido = valorAntes(*leitura.antes);
                if (!cabecalho.empty()) {
                    FCDS_PedidoC->edit();
                    poeCabecalho(cabecalho.front());
                    FCDS_PedidoC->post();
                }
                FAvisosPedidos << u"Pedido %1 em alteração: contado como estava antes dela."_s.arg(numero);
            } else {
                if (leitura.estado == LeituraPedido::EmEdicao) {
                    FAvisosPedidos << u"Pedido %1 em digitação: fora da posição até ser finalizado."_s.arg(numero);
                }
                FCDS_PedidoC->remove();
                continue;
            }
            FCDS_PedidoC->edit();
            FCDS_PedidoC->fieldByName(u"PRECO_TOTAL"_s).setValue(valorPedido);
            FCDS_PedidoC->post();
            FPedidosEmAberto += valorPedido;
            FCDS_PedidoC->next();
        }
        // An order under alteration whose stored header is already another customer's (or no
        // longer an open sale) is this customer's if it was before the alteration.
        QStringList emAlteracao;
        {
            auto marcas = conexao.select(u"SELECT VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO FROM VEN_PEDIDO_EDICAO "
                                         u"WHERE (VEN_PEDIDO_EDICAO.TIPO = 'A')"_s);
            while (marcas->next()) {
                const QString numero = marcas->value(0).toString();
                if (!listados.contains(numero) && !emAlteracao.contains(numero)) {
                    emAlteracao << numero;
                }
            }
        }
        for (const QString& numero : emAlteracao) {
            const PedidoParaMostrar leitura = PedidoComoGravado(conexao, numero);
            if (!leitura.antes) {
                continue;
            }
            const std::vector<QVariantMap> cabecalho = LinhasDaCopia(*leitura.antes, u"VEN_PEDIDOC"_s);
            if (cabecalho.empty() || !abertoDoCliente(cabecalho.front())) {
                continue;
            }
            const double valorPedido = valorAntes(*leitura.antes);
            FCDS_PedidoC->append();
            FCDS_PedidoC->fieldByName(u"NUMERO_DO_PEDIDO"_s).setValue(numero);
            poeCabecalho(cabecalho.front());
            FCDS_PedidoC->fieldByName(u"PRECO_TOTAL"_s).setValue(valorPedido);
            FCDS_PedidoC->post();
            FPedidosEmAberto += valorPedido;
            FAvisosPedidos << u"Pedido %1 em alteração: contado como estava antes dela."_s.arg(numero);
        }
        guarda.commit();
        FCDS_PedidoC->first();
    }
    // 5. titles with a balance
    {
        FTitulosVencidos = 0;
        FTitulosAVencer = 0;
        auto q = abre(u"SELECT REC_DUPLIC.TIPO_DO_DOCUMENTO, REC_DUPLIC.NUMERO_DO_DOCUMENTO, REC_DUPLIC.DATA_DE_EMISSAO, "
                      u"REC_DUPLIC.DATA_DE_VENCIMENTO, REC_DUPLIC.SALDO_DO_DOCUMENTO, REC_DUPLIC.TIPO_DO_PAGAMENTO, "
                      u"REC_DUPLIC.DESCRICAO_DO_LANCAMENTO, CAST(0 AS INTEGER) AS NDD FROM REC_DUPLIC "
                      u"WHERE (REC_DUPLIC.CODIGO_DO_DESTINATARIO =:pCODIGO) "
                      u"AND (REC_DUPLIC.SALDO_DO_DOCUMENTO > :pSALDO_DO_DOCUMENTO)"_s,
                      {{u"pCODIGO"_s, codigo}, {u"pSALDO_DO_DOCUMENTO"_s, 0}});
        FCDS_DuplicV = QueryParaClientDataSet(*q, true, false);
        FCDS_DuplicAv = QueryParaClientDataSet(*q, true, false);
        for (q->first(); !q->eof(); q->next()) {
            const QDate vencimento = q->fieldByName(u"DATA_DE_VENCIMENTO"_s).value().toDate();
            const double saldo = q->fieldByName(u"SALDO_DO_DOCUMENTO"_s).asFloat();
            const bool vencido = vencimento.isValid() && vencimento < hoje;
            db::MemTable& destino = vencido ? *FCDS_DuplicV : *FCDS_DuplicAv;
            copiaLinha(destino, *q);
            destino.edit();
            destino.fieldByName(u"NDD"_s).setValue(vencimento.isValid()
                                                       ? int(vencido ? vencimento.daysTo(hoje) : hoje.daysTo(vencimento))
                                                       : 0);
            destino.post();
            (vencido ? FTitulosVencidos : FTitulosAVencer) += saldo;
        }
        FCDS_DuplicV->first();
        FCDS_DuplicAv->first();
    }
    // 6. cheques by situation
    {
        FChequesACompensar = 0;
        FChequesADescontar = 0;
        FTotalCheques = 0;
        auto q = abre(u"SELECT CHE_CHEQUEI.CODIGO_BANCO, CHE_CHEQUEI.NUMERO_CHEQUE, CHE_CHEQUEI.TITULAR_CHEQUE, "
                      u"CHE_CHEQUEI.DATA_VENCIMENTO, CHE_CHEQUEI.VALOR, CHE_CHEQUEI.SITUACAO FROM CHE_CHEQUEI "
                      u"WHERE (CHE_CHEQUEI.CODIGO_CLIENTE =:pCODIGO_CLIENTE)"_s,
                      {{u"pCODIGO_CLIENTE"_s, codigo}});
        FCDS_ChequeCompensado = QueryParaClientDataSet(*q, true, false);
        FCDS_ChequeSemFundo = QueryParaClientDataSet(*q, true, false);
        FCDS_ChequeACompensar = QueryParaClientDataSet(*q, true, false);
        double liquidados = 0, semFundo = 0, aCompensar = 0;
        for (q->first(); !q->eof(); q->next()) {
            const QString situacao = q->fieldByName(u"SITUACAO"_s).asString().trimmed();
            const double valor = q->fieldByName(u"VALOR"_s).asFloat();
            if (situacao == u"LIQUIDADO"_s) {
                copiaLinha(*FCDS_ChequeCompensado, *q);
                liquidados += valor;
            } else if (situacao == u"EM COBRANCA"_s) {
                continue;
            } else if (situacao == u"SEM FUNDO"_s) {
                copiaLinha(*FCDS_ChequeSemFundo, *q);
                semFundo += valor;
            } else {
                copiaLinha(*FCDS_ChequeACompensar, *q);
                aCompensar += valor;
            }
        }
        FChequesACompensar = liquidados;
        FChequesADescontar = aCompensar + semFundo;
        FTotalCheques = liquidados + aCompensar + semFundo;
        for (auto* cds : {FCDS_ChequeCompensado.get(), FCDS_ChequeSemFundo.get(), FCDS_ChequeACompensar.get()}) {
            cds->first();
        }
    }
    FTotalizar = FPedidosEmAberto + FTitulosAVencer + FTitulosVencidos + FTotalCheques;
    FDisponibilidade = FLimiteCredito - FTotalizar;
}

} // namespace quintor
