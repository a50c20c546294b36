#pragma once

#include <QString>

namespace quintor {

// The company parameters of the logged company: the VEN_P_QUIWIN row of Sys().Cod_Empresa, as
// text ("S"/"N" switches and codes), loaded by TDM_Cupom::CarregaParametros at login, plus the
// values the loader sets itself. One process-wide instance (Parametros()); only the loader
// writes it (the order screen switches UtilizaRegraVenda).
struct TParametros
{
    QString CODIGO_EMPRESA;
    QString CODIGO_FORMA_PAGTO;
    QString CODIGO_DESTINACAO;
    QString CODIGO_TRANSPORTADORA;
    QString DATAS_VENCIMENTOS;
    QString CALCULA_COMISSAO_VENCTO;
    QString DESCONTO_UNITARIO;
    QString IMPOSTOS;
    QString UTILIZA_ALTERACAO_PRECO;
    QString UTILIZA_GRADE;
    QString INFORMA_DADOS_SOCIO;
    QString FORMA_DE_SINCRONIA;
    QString MANTEM_ULTIMA_CONSULTA;
    QString UTILIZA_OBS_LOTE;

    double ValorMinimoBoleto = 500.00;
    double ValorMinimoLoteMes = 2000.00;
    bool UtilizaRegraVenda = false;
    bool VariosRepresentantes = false;
};

TParametros& Parametros();

} // namespace quintor
