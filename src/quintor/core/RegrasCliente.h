#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace quintor {

// The rules of the customer registration that need no window: the save checks and the
// telephone-digit count.

// Pages of the customer card.
enum class PaginaCliente { Dados = 0, Complementos1 = 1, Complementos2 = 2, Complementos3 = 3 };

// What a failed save check asks of the window: its message (MSG_Erro when `erro`, else
// MSG_Atencao), the page to show, the column whose editor takes the focus, the column to clear
// (empty: none), and whether the city choice runs after the message.
struct FalhaGravacaoCliente
{
    int numero = 0;
    bool erro = false;
    QString mensagem;
    PaginaCliente pagina = PaginaCliente::Dados;
    QString foco;
    QString limpa;
    bool escolheCidade = false;
};

// The values the checks read, by column name (CAD_DESTINAT's and CAD_DESTINFO's columns
// TIPO_PESSOA, IE, UF, CGC, ..., REFERENCIA_COMERCIAL1, PAI_SOCIO, CGC_CPF_PAI_SOCIO, ...).
// A missing column reads as empty.
using ValoresCliente = QVariantMap;

// The digits of a text (every other character removed).
QString SoDigitos(const QString& texto);

// A state registration for a company: "ISENTO" (an exempt company) or valid for the UF
// (kit::ValidaIE, ignoring "./-"). An empty UF has no rule: false.
bool IEValida(const QString& ie, const QString& uf);

// The save checks in their order; the first that fails, or nothing when all pass.
// `codigoInstalacao`: Sys.Sys_Cod_Cliente (7323 skips the commercial references);
// `informaDadosSocio`: INFORMA_DADOS_SOCIO is "S".
//
// Check 6 of a company whose UF is still empty cannot be decided: it answers check 8's failure
// ("Informe a Cidade !" with the city choice); the window checks the IE once a city is chosen.
// A "FISICA" customer needs no IE (the window writes "ISENTO" into it).
std::optional<FalhaGravacaoCliente> ChecaGravacaoCliente(const ValoresCliente& valores,
                                                         const QString& codigoInstalacao,
                                                         bool informaDadosSocio);

} // namespace quintor
