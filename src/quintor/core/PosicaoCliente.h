#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace db { class MemTable; }

namespace quintor {

// Where a customer stands (the credit query's figures and lists), loaded without a window.
//
// Carrega(codigo, hoje) reads, each with bound parameters on the data module's connection:
// the customer, his credit file (LIMITE_DE_CREDITO, 0 without one), his observations, his open
// sale orders (SITUACAO_DO_PEDIDO "ABERTO", destination description containing "VEND") each
// valued at the unbilled part of its lines (an order under alteration as it was before it, a new
// order still being entered left out; both named in FAvisosPedidos), his titles with a balance (before `hoje`: overdue,
// NDD = days late; from `hoje` on: to fall due, NDD = days left) and his cheques by situation
// ("LIQUIDADO" cleared, "SEM FUNDO" bounced, "EM COBRANCA" left out, any other to clear).
// Total = open orders + titles to fall due + overdue titles + every cheque counted;
// Disponibilidade = credit limit - Total (what the customer may still buy on credit). A failing query raises DbError; the figures set by the
// steps before it stay.
class PosicaoCliente
{
public:
    PosicaoCliente();
    ~PosicaoCliente();

    void Carrega(const QString& codigo, const QDate& hoje);

    std::unique_ptr<db::MemTable> FCDS_Destinat, FCDS_FichaCli, FCDS_DestObs, FCDS_PedidoC, FCDS_DuplicAv,
        FCDS_DuplicV, FCDS_ChequeSemFundo, FCDS_ChequeACompensar, FCDS_ChequeCompensado;

    double FPedidosEmAberto = 0;
    double FTitulosAVencer = 0;
    double FTitulosVencidos = 0;
    double FChequesADescontar = 0;
    double FChequesACompensar = 0;
    double FTotalCheques = 0;
    double FTotalizar = 0;
    double FLimiteCredito = 0;
    double FDisponibilidade = 0;
    // The open orders under entry or alteration, each with how it was counted.
    QStringList FAvisosPedidos;

    // Frees the nine data sets (LiberaClientDataSet).
    void Libera();
};

} // namespace quintor
