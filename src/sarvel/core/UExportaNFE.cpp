/*
 * Builds a sale's NF-e export and lists the invoiced sales for the export screen. ExportaNFEVenda
 * resolves the delivery folder and checks the names, then makes working copies of the templates
 * from PastaModelosNFe. It fills them by index in TabelasNFeVenda's order (FaturaC, FaturaCC,
 * FaturaI, FaturaV, Destinat), delivers them under the company and note name, and removes the
 * copies. TfrmExportaNFE connects these functions and the ini and parameter settings to the hooks
 * of the kit screen.
 */
#include "sarvel/core/UExportaNFE.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"


#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Paths.h"


using namespace Qt::StringLiterals;

namespace sarvel {

QString PastaModelosNFe()
{
    // With no drive letter in the session, X stands in, so the path is still rooted on a drive.
    const QChar letra = LetraDrive.isEmpty() ? QChar(u'X') : LetraDrive.at(0);
    return os::driveRoot(letra) + u"/Sistemas/VENDAS"_s;
}

QList<kit::TabelaNFe> TabelasNFeVenda()
{
    // The position in this list is the index that Grava takes: 0 FaturaC, 1 FaturaCC, 2 FaturaI, 3
    // FaturaV, 4 Destinat. Reordering the list would fill a template with another table's rows.
    return {
        {u"OF_NFEC"_s, u"C"_s, true, u"FaturaC"_s},
        {u"OF_NFEH"_s, u"H"_s, false, u"FaturaCC"_s},
        {u"OF_NFEI"_s, u"I"_s, true, u"FaturaI"_s},
        {u"OF_NFEV"_s, u"V"_s, false, u"FaturaV"_s},
        {u"OF_NFED"_s, u"D"_s, false, u"Destinat"_s},
    };
}

QStringList ExportaNFEVenda(const QString& numeroOf, const QString& notaGerada, const QString& diretorio)
{
    // The folder and the names are handled before the working copies exist, so a failure in either
    // happens before any copy is made.
    const QString pasta = kit::PastaEntregaNFe(diretorio);
    kit::ConfereNomesNFe(Sys.Cod_Empresa, notaGerada);
    kit::ExportacaoNFe exportacao(PastaModelosNFe(), TabelasNFeVenda());
    exportacao.VerificaModelos();
    exportacao.CriaCopias();

    db::Connection& vendas = DM_Cupom->conexao(TPathDirBDE::N_VENDAS);
    db::Query cabecalho(vendas, u"select * from \":N_VENDAS:FaturaC\" where \"Codigo da Empresa\" = :pEmpresa "
                                u"and \"Numero da OF\" = :pOf"_s);
    cabecalho.setParam(u"pEmpresa"_s, Sys.Cod_Empresa);
    cabecalho.setParam(u"pOf"_s, numeroOf);
    cabecalho.open();
    // A sale that is missing for this company stops the export here, after the copies were made
    // but before any file was delivered.
    if (cabecalho.isEmpty()) {
        throw kit::ErroExportacaoNFe(u"Sem registros para exportar da FaturaC!"_s);
    }
    const QString cliente = cabecalho.fieldByName(u"Codigo"_s).asString();
    exportacao.Grava(0, cabecalho, false);

    // Index i + 1 ties each query to its table: i = 0 sends FaturaCC to 1 (OF_NFEH), i = 1 sends
    // FaturaI to 2, and i = 2 sends FaturaV to 3. These rows are selected by sale only, not by
    // company.
    const QStringList detalhes = {
        u"select * from \":N_VENDAS:FaturaCC\" where \"Numero da OF\" = :pOf"_s,
        u"select * from \":N_VENDAS:FaturaI\" where \"Numero da OF\" = :pOf order by \"Item da OF\""_s,
        u"select * from \":N_VENDAS:FaturaV\" where \"Numero da OF\" = :pOf order by \"Sequencia\""_s,
    };
    for (int i = 0; i < detalhes.size(); ++i) {
        db::Query q(vendas, detalhes.at(i));
        q.setParam(u"pOf"_s, numeroOf);
        q.open();
        exportacao.Grava(i + 1, q, false);
    }
    // Destinat is read on the cadastro connection, using the client code taken from the header
    // row.
    db::Query destinat(DM_Cupom->conexao(TPathDirBDE::N_CADASTRO),
                       u"select * from \":N_CADASTRO:Destinat\" where \"Codigo\" = :pCodigo"_s);
    destinat.setParam(u"pCodigo"_s, cliente);
    destinat.open();
    exportacao.Grava(4, destinat, false);

    // Example: company 01 with note 123 delivers files whose names begin with 01_123.
    exportacao.Entrega(pasta, Sys.Cod_Empresa + u"_"_s + notaGerada, false);
    return exportacao.RemoveCopias();
}

// Only sales with a non-empty note number are listed, ordered by sale number; the note number is
// trimmed when it is read.
QList<VendaNFe> VendasParaNFe(const QDate& inicial, const QDate& final)
{
    db::Query q(DM_Cupom->conexao(TPathDirBDE::N_VENDAS),
                u"select \"Codigo da Empresa\", \"Numero da OF\", \"Nome Fantasia Represent\", \"Razao Social\", "
                u"\"Descricao da Destinacao\", \"Data de Saida\", \"Hora de Saida\", \"Numero Nota Gerada\", "
                u"\"Valor Nota Fiscal\" from \":N_VENDAS:FaturaC\" where \"Codigo da Empresa\" = :pEmpresa "
                u"and \"Data de Emissao\" between :pInicial and :pFinal and \"Numero Nota Gerada\" <> '' "
                u"order by \"Numero da OF\""_s);
    q.setParam(u"pEmpresa"_s, Sys.Cod_Empresa);
    q.setParam(u"pInicial"_s, inicial);
    q.setParam(u"pFinal"_s, final);
    q.open();
    QList<VendaNFe> vendas;
    for (q.first(); !q.eof(); q.next()) {
        VendaNFe v;
        v.empresa = q.fieldByName(u"Codigo da Empresa"_s).asString();
        v.numeroOf = q.fieldByName(u"Numero da OF"_s).asString();
        v.vendedor = q.fieldByName(u"Nome Fantasia Represent"_s).asString();
        v.cliente = q.fieldByName(u"Razao Social"_s).asString();
        v.destinacao = q.fieldByName(u"Descricao da Destinacao"_s).asString();
        v.dataSaida = q.fieldByName(u"Data de Saida"_s).asDate();
        v.hora = q.fieldByName(u"Hora de Saida"_s).asString();
        v.notaGerada = q.fieldByName(u"Numero Nota Gerada"_s).asString().trimmed();
        v.valor = q.fieldByName(u"Valor Nota Fiscal"_s).asFloat();
        vendas << v;
    }
    return vendas;
}

TfrmExportaNFE::TfrmExportaNFE(QWidget* parent) : kit::TfrmExportaNFEModelo(parent) {}

QList<kit::FaturaNFe> TfrmExportaNFE::Faturas(const QDate& inicial, const QDate& final)
{
    return VendasParaNFe(inicial, final);
}

QStringList TfrmExportaNFE::Exporta(const kit::FaturaNFe& fatura, const QString& diretorio)
{
    return ExportaNFEVenda(fatura.numeroOf, fatura.notaGerada, diretorio);
}

bool TfrmExportaNFE::MantemUltimaConsulta() const
{
    return Param.Mantem_Ultima_Consulta == u"S"_s;
}

QString TfrmExportaNFE::Configuracao(const QString& chave) const
{
    // Every setting of the screen lives in the [EXPNFE] section, and a missing key is read as an
    // empty string.
    return LeIni(u"EXPNFE"_s, chave, QString());
}

void TfrmExportaNFE::GuardaConfiguracao(const QString& chave, const QString& valor)
{
    GravaIni(u"EXPNFE"_s, chave, valor);
}

bool TfrmExportaNFE::MostraValor() const
{
    return Sys.Codigo_Cliente != u"7320"_s;
}

} // namespace sarvel
