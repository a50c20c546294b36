/*
 * Builds the NF-e export of one invoiced sale and the list of sales that can be exported.
 * ExportaNFEPedido first checks the templates in PastaModelosNFe() and creates working copies of
 * them. It then writes the VEN_FATURAC header, its VEN_FATURAI and VEN_FATURAV rows and its
 * CAD_DESTINAT customer into those copies by table index, and delivers them under the company code
 * and note number. FaturasParaNFe lists the sales of a period that have a generated note.
 * TfrmExportaNFE connects both functions, the MANTEM_ULTIMA_CONSULTA parameter and the EXPNFE ini
 * section to its base form.
 */
#include "quintor/exchange/uExportaNFE.h"

#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"


#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Paths.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quintor {

QString PastaModelosNFe()
{
    return os::driveRoot(u'X') + u"/Sistemas/Vendas"_s;
}

QList<kit::TabelaNFe> TabelasNFePedido()
{
    // The position of each entry is the index that ExportaNFEPedido passes to Grava: 0 header, 1
    // items, 2 the V rows, 3 customer. Reordering this list without changing those indexes sends
    // rows into the wrong table.
    return {
        {u"OF_NFEC"_s, u"C"_s, true, u"FaturaC"_s},
        {u"OF_NFEI"_s, u"I"_s, true, u"FaturaI"_s},
        {u"OF_NFEV"_s, u"V"_s, false, u"FaturaV"_s},
        {u"OF_NFED"_s, u"D"_s, false, u"Destinat"_s},
    };
}

void CriaModelosNFePedido()
{
    // mkpath also creates any missing parent folder, so the templates can be written on a drive
    // where Sistemas/Vendas does not exist yet.
    QDir().mkpath(PastaModelosNFe());
    kit::CriaModelosNFe(PastaModelosNFe(), {u"OF_NFEC"_s, u"OF_NFEI"_s, u"OF_NFEV"_s, u"OF_NFED"_s});
}

QStringList ExportaNFEPedido(db::Connection& conexao, const QString& numeroOf, const QString& diretorio)
{
    const QString pasta = kit::PastaEntregaNFe(diretorio);
    kit::ExportacaoNFe exportacao(PastaModelosNFe(), TabelasNFePedido());
    // The templates are checked and the copies created before any query runs, because every Grava
    // below writes into those copies.
    exportacao.VerificaModelos();
    exportacao.CriaCopias();

    db::Query cabecalho(conexao, u"SELECT VEN_FATURAC.* FROM VEN_FATURAC WHERE VEN_FATURAC.CODIGO_DA_EMPRESA = :pEmpresa "
                                 u"AND VEN_FATURAC.NUMERO_DA_OF = :pOf"_s);
    cabecalho.setParam(u"pEmpresa"_s, Sys().Cod_Empresa);
    cabecalho.setParam(u"pOf"_s, numeroOf);
    cabecalho.open();
    // Only the header is tested for emptiness, so an unknown sale stops here; empty item, V or
    // customer results are still written.
    if (cabecalho.isEmpty()) {
        throw kit::ErroExportacaoNFe(u"Sem registros para exportar da FaturaC!"_s);
    }
    // The note number is trimmed because it forms the delivered file name, and ConfereNomesNFe
    // receives it before anything is written.
    const QString nota = cabecalho.fieldByName(u"NUMERO_NOTA_GERADA"_s).asString().trimmed();
    kit::ConfereNomesNFe(Sys().Cod_Empresa, nota);
    // Kept to bind the customer query after the detail tables are written.
    const QString cliente = cabecalho.fieldByName(u"CODIGO"_s).asString();
    exportacao.Grava(0, cabecalho, true);

    const QStringList detalhes = {
        u"SELECT VEN_FATURAI.* FROM VEN_FATURAI WHERE VEN_FATURAI.NUMERO_DA_OF = :pOf ORDER BY VEN_FATURAI.ID"_s,
        u"SELECT VEN_FATURAV.* FROM VEN_FATURAV WHERE VEN_FATURAV.NUMERO_DA_OF = :pOf ORDER BY VEN_FATURAV.ID"_s,
    };
    // i + 1 maps the two detail queries to tables 1 and 2 of TabelasNFePedido; ORDER BY ID keeps
    // the rows in their stored order.
    for (int i = 0; i < detalhes.size(); ++i) {
        db::Query q(conexao, detalhes.at(i));
        q.setParam(u"pOf"_s, numeroOf);
        q.open();
        exportacao.Grava(i + 1, q, true);
    }
    db::Query destinat(conexao, u"SELECT CAD_DESTINAT.* FROM CAD_DESTINAT WHERE CAD_DESTINAT.CODIGO = :pCodigo"_s);
    destinat.setParam(u"pCodigo"_s, cliente);
    destinat.open();
    exportacao.Grava(3, destinat, true);

    // The delivered base name joins company and note, e.g. company "01" with note "1234" gives
    // "01_1234".
    exportacao.Entrega(pasta, Sys().Cod_Empresa + u"_"_s + nota, true);
    // The warnings about copies that could not be removed become the function's result.
    return exportacao.RemoveCopias();
}

QList<FaturaNFe> FaturasParaNFe(db::Connection& conexao, const QDate& inicial, const QDate& final)
{
    // NUMERO_NOTA_GERADA <> '' keeps only sales that already have a note, and the rows come in
    // NUMERO_DA_OF order.
    db::Query q(conexao,
                u"SELECT VEN_FATURAC.CODIGO_DA_EMPRESA, VEN_FATURAC.NUMERO_DA_OF, VEN_FATURAC.NOME_FANTASIA_REPRESENT, "
                u"VEN_FATURAC.RAZAO_SOCIAL, VEN_FATURAC.DESCRICAO_DA_DESTINACAO, VEN_FATURAC.DATA_DE_SAIDA, "
                u"VEN_FATURAC.HORA_DE_SAIDA, VEN_FATURAC.NUMERO_NOTA_GERADA, VEN_FATURAC.VALOR_NOTA_FISCAL "
                u"FROM VEN_FATURAC WHERE (VEN_FATURAC.CODIGO_DA_EMPRESA = :pEmpresa) AND "
                u"(VEN_FATURAC.DATA_DE_EMISSAO BETWEEN :pInicial AND :pFinal) AND "
                u"(VEN_FATURAC.NUMERO_NOTA_GERADA <> '') ORDER BY VEN_FATURAC.NUMERO_DA_OF"_s);
    q.setParam(u"pEmpresa"_s, Sys().Cod_Empresa);
    q.setParam(u"pInicial"_s, inicial);
    q.setParam(u"pFinal"_s, final);
    q.open();
    QList<FaturaNFe> faturas;
    for (q.first(); !q.eof(); q.next()) {
        FaturaNFe f;
        f.empresa = q.fieldByName(u"CODIGO_DA_EMPRESA"_s).asString();
        f.numeroOf = q.fieldByName(u"NUMERO_DA_OF"_s).asString();
        f.vendedor = q.fieldByName(u"NOME_FANTASIA_REPRESENT"_s).asString();
        f.cliente = q.fieldByName(u"RAZAO_SOCIAL"_s).asString();
        f.destinacao = q.fieldByName(u"DESCRICAO_DA_DESTINACAO"_s).asString();
        f.dataSaida = q.fieldByName(u"DATA_DE_SAIDA"_s).asDate();
        f.hora = q.fieldByName(u"HORA_DE_SAIDA"_s).asString();
        // Trimmed in the same way as in ExportaNFEPedido, so the listed note matches the name the
        // export uses.
        f.notaGerada = q.fieldByName(u"NUMERO_NOTA_GERADA"_s).asString().trimmed();
        f.valor = q.fieldByName(u"VALOR_NOTA_FISCAL"_s).asFloat();
        faturas << f;
    }
    return faturas;
}

TfrmExportaNFE::TfrmExportaNFE(QWidget* parent) : kit::TfrmExportaNFEModelo(parent) {}

QList<kit::FaturaNFe> TfrmExportaNFE::Faturas(const QDate& inicial, const QDate& final)
{
    // Both overrides work on the data module's shared connection.
    return FaturasParaNFe(TDados::conexao(), inicial, final);
}

QStringList TfrmExportaNFE::Exporta(const kit::FaturaNFe& fatura, const QString& diretorio)
{
    return ExportaNFEPedido(TDados::conexao(), fatura.numeroOf, diretorio);
}

bool TfrmExportaNFE::MantemUltimaConsulta() const
{
    // Only the exact value "S" turns the option on; any other text, including lower case, leaves
    // it off.
    return Parametros().MANTEM_ULTIMA_CONSULTA == u"S"_s;
}

QString TfrmExportaNFE::Configuracao(const QString& chave) const
{
    // Reads and writes share the EXPNFE ini section, with keys chosen by the base form.
    return LeIni(u"EXPNFE"_s, chave);
}

void TfrmExportaNFE::GuardaConfiguracao(const QString& chave, const QString& valor)
{
    GravaIni(u"EXPNFE"_s, chave, valor);
}

} // namespace quintor
