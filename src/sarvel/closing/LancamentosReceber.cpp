// Receivables of a registered note: the invoice of bills (DUPC, DUPNF, DUPI) and one receivable
// title per bill (DUPLIC), reversed and written again on every registration of the note.

#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/LancamentosComum.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/SentidoParcelas.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/text/Currency.h"

using namespace Qt::StringLiterals;

namespace sarvel {

using namespace lancamentos;

namespace {

// Carriage return used as the line break inside the queued messages.
const QString CR(QChar(13));

db::Field& campo(db::Table& t, const QString& nome)
{
    return t.fieldByName(nome);
}

QString texto(const db::Table& t, const QString& nome)
{
    return t.fieldByName(nome).asString();
}

void moeda(db::Table& t, const QString& nome, double valor)
{
    t.fieldByName(nome).setAsCurrency(text::Currency(valor));
}

// Columns copied from NOTAV into each instalment map. GravaDupI and GravaDuplic read
// m_fatura.parcela only by these names, so a new column read there must be added here or it comes
// back invalid.
const QStringList CamposParcela{u"Sequencia"_s,
                                u"Data"_s,
                                u"Valor"_s,
                                u"Forma de Pagamento"_s,
                                u"Nome do Cartao"_s,
                                u"Valor da Comissao"_s,
                                u"Duplicata_VrOriginal"_s,
                                u"Duplicata_VrDesconto"_s,
                                u"Duplicata_DtLimDesconto"_s};

} // namespace

// The emission date is read from NotaC's current row, so the note must already be located
// (localizaNota). Instalments are kept in "Sequencia" order, and their count becomes m_fatura.n,
// which drives the lettering in OrdemLetra.
QList<QVariantMap> TEmissaoDocumento::parcelasQueGeramTitulo() const
{
    const QDate emissao = DM_Cupom->NotaC->fieldByName(u"Data de Emissao"_s).asDate();
    QList<QVariantMap> qualificadas;
    for (const Linha& p : LeLinhas(TPathDirBDE::N_VENDAS,
                                   u"SELECT * FROM NOTAV WHERE \"Codigo da Empresa\" = :pEmpresa "
                                   u"AND \"Numero do Documento\" = :pNumero AND \"Serie do Documento\" = :pSerie "
                                   u"ORDER BY \"Sequencia\""_s,
                                   {{u"pEmpresa"_s, EMPRESAFISC}, {u"pNumero"_s, NOTAFISC}, {u"pSerie"_s, SERIEFISC}},
                                   CamposParcela)) {
        if (ParcelaGeraTitulo(p.data(u"Data"_s), emissao, p.s(u"Forma de Pagamento"_s))) {
            qualificadas << p.valores;
        }
    }
    return qualificadas;
}

bool TEmissaoDocumento::contadorDuplicataInvalido(const QVariant& proximo)
{
    bool ok = false;
    const qlonglong n = proximo.toLongLong(&ok);
    // Null, non-numeric, negative or above six digits counts as invalid; for example, 0 and 999999
    // pass and 1000000 does not.
    return proximo.isNull() || !ok || n < 0 || n > 999999;
}

QString TEmissaoDocumento::MsgContadorDuplicataInvalido(const QString& codigo)
{
    return u"Controle de numeração de duplicatas "_s + codigo + u" com próximo número inválido!"_s + CR
        + u"Verificar no controle de numeração ! "_s + CR + u"Emissão não permitida !"_s;
}

TEmissaoDocumento::ChaveFatura TEmissaoDocumento::chaveFatura(const QString& empresa, const QString& codigoNota,
                                                               const QString& serieNota, const QString& numeroNota)
{
    // The code and series choice matches the one in AtualizaContasReceber. "NF2…" gives DPS1 and
    // "NFS2" gives DPS2; every other "NF…" (including "NFS1") gives DUP with an empty series, and
    // any other code keeps the note's code and series.
    ChaveFatura chave;
    chave.empresa = empresa;
    if (codigoNota.left(3) == u"NF2"_s) {
        chave.codigo = chave.serie = u"DPS1"_s;
    } else if (codigoNota == u"NFS2"_s) {
        chave.codigo = chave.serie = u"DPS2"_s;
    } else if (codigoNota.left(2) == u"NF"_s) {
        chave.codigo = u"DUP"_s;
    } else {
        chave.codigo = codigoNota;
        chave.serie = serieNota;
    }
    // The invoice takes the series of its document code's register row (GravaDupC).
    const Linha tipo = LeLinha(TPathDirBDE::N_CADASTRO,
                               u"SELECT \"Serie do Documento\" FROM TPDOCTOS WHERE \"Codigo do Documento\" = :p"_s,
                               {{u"p"_s, chave.codigo}}, {u"Serie do Documento"_s});
    // The series is then replaced by the document code's TPDOCTOS series when that row exists, so
    // the key is the one GravaDupC writes.
    if (tipo.achou) {
        chave.serie = tipo.s(u"Serie do Documento"_s);
    }
    if (Param.Gera_Duplicatas_Numero == u"D"_s) {
        const Linha contador = LeLinha(TPathDirBDE::N_VENDAS,
                                       u"SELECT \"Proximo Numero\" FROM NUMERODP WHERE \"Codigo da Empresa\" = :pEmpresa "
                                       u"AND \"Codigo do Documento\" = :pCodigo"_s,
                                       {{u"pEmpresa"_s, empresa}, {u"pCodigo"_s, chave.codigo}}, {u"Proximo Numero"_s});
        // With no counter row the number stays empty, and faturaDeOutroDocumento then answers
        // empty. The number is formatted even when the counter is invalid, so callers test
        // contadorInvalido first.
        if (contador.achou) {
            chave.contadorInvalido = contadorDuplicataInvalido(contador.v(u"Proximo Numero"_s));
            chave.numero = FormataTexto(QString::number(contador.v(u"Proximo Numero"_s).toLongLong()), 6, u"N"_s);
        }
    } else {
        // Outside counter mode the invoice takes the note's own number.
        chave.numero = numeroNota;
    }
    return chave;
}

QString TEmissaoDocumento::faturaDeOutroDocumento(const ChaveFatura& chave, const QString& tipoNota,
                                                 const QString& numeroNota)
{
    // No number, or no invoice under the key, means there is nothing to conflict with and the
    // answer is empty.
    if (chave.numero.isEmpty()) {
        return {};
    }
    const Linha dono = LeLinha(TPathDirBDE::N_VENDAS,
                               u"SELECT \"Tipo Docto Gerador\", \"Numero Docto Gerador\", \"Sistema Gerador\" FROM DUPC "
                               u"WHERE \"Codigo da Empresa\" = :pEmpresa AND \"Numero do Documento\" = :pNumero "
                               u"AND \"Serie do Documento\" = :pSerie"_s,
                               {{u"pEmpresa"_s, chave.empresa}, {u"pNumero"_s, chave.numero}, {u"pSerie"_s, chave.serie}},
                               {u"Tipo Docto Gerador"_s, u"Numero Docto Gerador"_s, u"Sistema Gerador"_s});
    if (!dono.achou) {
        return {};
    }
    // The invoice is the caller's own only when this system ("BA") made it for the same document
    // type and number. Any other owner, including another program's invoice, produces the refusal
    // message.
    const bool propria = dono.s(u"Sistema Gerador"_s) == u"BA"_s && dono.s(u"Tipo Docto Gerador"_s) == tipoNota
                         && dono.s(u"Numero Docto Gerador"_s) == numeroNota;
    if (propria) {
        return {};
    }
    QString documento = dono.s(u"Tipo Docto Gerador"_s) + u"/"_s + dono.s(u"Numero Docto Gerador"_s);
    // With both origin fields empty the joined text is just "/", so it is replaced with a readable
    // placeholder.
    if (documento == u"/"_s) {
        documento = u"(sem documento de origem)"_s;
    }
    return u"A fatura de duplicatas "_s + chave.empresa + u"/"_s + chave.numero + u"/"_s + chave.serie
        + u" já pertence ao documento "_s + documento + u"."_s + CR + CR
        + u"Verificar no cadastro de tipos de documento a série do documento "_s + chave.codigo
        + u" (cada tipo de documento com a sua série)"_s
        + (Param.Gera_Duplicatas_Numero == u"D"_s ? u" ou o controle de numeração de duplicatas "_s + chave.codigo
                                                  : QString())
        + u"."_s + CR + CR + u"Emissão não permitida !"_s;
}

QString TEmissaoDocumento::ConfereFaturaDuplicatas() const
{
    // Only a sale whose registration bills instalments can meet another document's invoice: one
    // whose instalments the client pays (the firm's become payable titles).
    const db::Table& venda = *DM_Cupom->FaturaC;
    auto s = [&](const QString& campo) { return venda.fieldByName(campo).asString(); };
    // Any failed precondition means the registration will not bill instalments, so there is
    // nothing to check and the answer is empty.
    if (GeraDuplicataDestino != u"S"_s || Param.Gera_VendasPrazo_Automat != u"S"_s
        || TipoDestinacao == TTipoDestinacao::tdDevolucao || s(u"Tipo de Pagamento"_s) == u"O"_s
        || s(u"Tipo Movimento Estoque"_s) != u"S"_s || SentidoParcelas(venda) != TSentidoParcelas::ClientePaga) {
        return {};
    }
    // A new number stamps the sale with today's date, which the note takes as its emission.
    const QDate emissao = s(u"Numero Nota Gerada"_s).isEmpty() && NumeracaoControlada
                              ? os::Clock::today()
                              : venda.fieldByName(u"Data de Emissao"_s).asDate();
    bool bilhetes = false;
    for (const Linha& p : LeLinhas(TPathDirBDE::N_VENDAS,
                                   u"SELECT \"Data\", \"Forma de Pagamento\" FROM FATURAV WHERE \"Numero da OF\" = :p"_s,
                                   {{u"p"_s, s(u"Numero da OF"_s)}}, {u"Data"_s, u"Forma de Pagamento"_s})) {
        // One qualifying instalment in FATURAV is enough. The loop keeps running but the result
        // stays true once set.
        bilhetes = bilhetes || ParcelaGeraTitulo(p.data(u"Data"_s), emissao, p.s(u"Forma de Pagamento"_s));
    }
    if (!bilhetes) {
        return {};
    }
    // The sale's company is used with the fiscal code, series and number, and the ownership test
    // compares against CODFISC and NOTAFISC.
    const ChaveFatura chave = chaveFatura(s(u"Codigo da Empresa"_s), CODFISC, SERIEFISC, NOTAFISC);
    // A bill counter past six digits would give a number cut to six characters, that of an
    // invoice issued long ago: refused before anything is written.
    if (chave.contadorInvalido) {
        return MsgContadorDuplicataInvalido(chave.codigo);
    }
    return faturaDeOutroDocumento(chave, CODFISC, NOTAFISC);
}

bool TEmissaoDocumento::localizaNota()
{
    // Every later read of NotaC's fields assumes this positioning succeeded; false means the note
    // is not registered.
    return Aberta(DM_Cupom->NotaC).findKey({EMPRESAFISC, NOTAFISC, SERIEFISC});
}

void TEmissaoDocumento::AtualizaContasReceber()
{
    if (!localizaNota()) {
        return;
    }
    // Reversal mode deletes the titles first. The invoice, its note link and its bills are erased
    // only when every title passed the checks.
    if (ModoFinanceiro == u"ESTORNAR"_s) {
        EstornoReceberOk = EstornaTitulosReceber();
        // Frozen titles keep their invoice of bills: the bills are their receivables.
        if (EstornoReceberOk) {
            EstornaDuplicatas();
        }
        return;
    }
    if (ModoFinanceiro != u"ATUALIZAR"_s) {
        return;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    DM_Cupom->GetSys_Modo_OrdemDup();

    // Bill document code and series.
    const QString codigoNota = texto(nota, u"Codigo do Documento"_s);
    // Reset so that no field of an earlier note's invoice, such as its number or instalment,
    // carries over.
    m_fatura = Fatura();
    if (codigoNota.left(3) == u"NF2"_s) {
        m_fatura.codigo = m_fatura.serie = u"DPS1"_s;
    } else if (codigoNota == u"NFS2"_s) {
        m_fatura.codigo = m_fatura.serie = u"DPS2"_s;
    } else if (codigoNota.left(2) == u"NF"_s) {
        m_fatura.codigo = u"DUP"_s;
    } else {
        m_fatura.codigo = codigoNota;
        m_fatura.serie = texto(nota, u"Serie do Documento"_s);
    }
    // The code is chosen, but with billing off nothing is written.
    if (GeraDuplicataDestino != u"S"_s) {
        return;
    }

    // Bill number: the note's, or the company's bill counter.
    const bool contador = Param.Gera_Duplicatas_Numero == u"D"_s;
    db::Table& numeroDp = Aberta(DM_Cupom->NumeroDP);
    const QString chaveDp = u"Codigo da Empresa;Codigo do Documento"_s;
    const QVariantList valoresDp{texto(nota, u"Codigo da Empresa"_s), m_fatura.codigo};
    if (contador) {
        // Refreshed so that a row another station created or changed is seen before the locate.
        numeroDp.refresh();
        if (!numeroDp.locate(chaveDp, valoresDp)) {
            kit::TMensagens::MSG_Informacao(u"Controle da numeração para duplicatas "_s + m_fatura.codigo
                                            + u" não informado!"_s + CR + u"Duplicatas não foram geradas!"_s);
            // A missing counter turns billing off for this registration instead of failing it; the
            // message is queued and nothing is written.
            GeraDuplicataDestino = u"N"_s;
            return;
        }
    } else {
        m_fatura.numero = NOTAFISC;
    }

    const QList<QVariantMap> parcelas = parcelasQueGeramTitulo();
    m_fatura.n = int(parcelas.size());
    // No qualifying instalment means the counter is never locked or advanced, and no invoice is
    // written.
    if (m_fatura.n == 0) {
        return;
    }
    if (contador) {
        // The counter is read and advanced under its lock, inside the registration: no other
        // station can take the same number meanwhile.
        EditaRegistro(numeroDp, u"o controle de numeração de duplicatas "_s + m_fatura.codigo);
        // Checked again under the lock: another station may have advanced it since the check.
        if (contadorDuplicataInvalido(numeroDp.fieldByName(u"Proximo Numero"_s).value())) {
            FalhaRegistro(MsgContadorDuplicataInvalido(m_fatura.codigo));
        }
        // The number is taken from the locked row, so it is the one the advance below moves past.
        m_fatura.numero = FormataTexto(QString::number(numeroDp.fieldByName(u"Proximo Numero"_s).asLargeInt()), 6, u"N"_s);
    }
    m_fatura.planos = PlanosReceber(texto(nota, u"Codigo da Empresa"_s));

    // The note's own invoice was reversed above: an invoice still under this key is another
    // document's, and is refused before any bill is written (the registration rolls back).
    ChaveFatura chave = chaveFatura(texto(nota, u"Codigo da Empresa"_s), codigoNota, texto(nota, u"Serie do Documento"_s),
                                    NOTAFISC);
    // The ownership check uses the number actually being written (the locked counter value), not
    // the unlocked read inside chaveFatura.
    chave.numero = m_fatura.numero;
    const QString outro = faturaDeOutroDocumento(chave, texto(nota, u"Tipo do Documento"_s),
                                                 texto(nota, u"Numero do Documento"_s));
    if (!outro.isEmpty()) {
        FalhaRegistro(outro);
    }

    // The order matters. GravaDupNF and GravaDupI copy the invoice key from Dupc's current row,
    // and each GravaDuplic reads the Dupi row its GravaDupI just stored. k starts at 1, so the
    // first bill is "A".
    GravaDupC();
    GravaDupNF();
    int k = 0;
    for (const QVariantMap& parcela : parcelas) {
        m_fatura.parcela = parcela;
        GravaDupI(++k);
        GravaDuplic();
    }

    if (contador) {
        // The counter must still be in edit from the lock taken above; otherwise the advance would
        // not be protected.
        if (!numeroDp.isEditing()) {
            FalhaRegistro(u"O controle de numeração de duplicatas "_s + m_fatura.codigo + u" não está reservado."_s);
        }
        db::Field& proximo = numeroDp.fieldByName(u"Proximo Numero"_s);
        // The counter moves by one per invoice, not per instalment, because the bills share the
        // number and differ by letter. For example, a locked value of 41 is written as the invoice
        // number and 42 is stored back.
        proximo.setAsInteger(proximo.asLargeInt() + 1);
        GravaRegistro(numeroDp, u"o controle de numeração de duplicatas "_s + m_fatura.codigo);
    }
}

bool TEmissaoDocumento::EstornaTitulosReceber()
{
    // With no note there is nothing to reverse, and true lets the caller go on.
    if (!localizaNota()) {
        return true;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    const QString empresa = texto(nota, u"Codigo da Empresa"_s);
    const QString codigo = texto(nota, u"Codigo do Documento"_s);
    const QString numero = texto(nota, u"Numero do Documento"_s);
    auto confere = [&](const Linha& t) {
        QString motivo;
        const QString forma = t.s(u"Tipo do Pagamento"_s);
        // Value and balance are compared as currency values. Any difference means the title has
        // been partly or fully settled.
        if (text::Currency(t.d(u"Valor do Documento"_s)) != text::Currency(t.d(u"Saldo do Documento"_s))) {
            motivo = u"não foi efetuado, pois já teve baixa(s) !"_s;
        } else if (LeConta(t.s(u"Codigo da Conta"_s)).s(u"Tipo da Conta"_s) == u"C"_s
                   && forma != u"CT"_s && forma != u"CD"_s && forma != u"CL"_s) {
            motivo = u"não será efetuado, pois a CONTA do Título já está em Banco !"_s;
        } else if (t.s(u"Tipo do Lancamento"_s) != u"E"_s && t.s(u"Tipo do Lancamento"_s) != u"G"_s) {
            motivo = u"não será efetuado, pois a CARTEIRA do Título já foi alterada !"_s;
        }
        if (motivo.isEmpty()) {
            return true;
        }
        // The refusal is queued, not shown, and false stops EstornaEmDoisPassos before any title
        // is deleted.
        kit::TMensagens::MSG_Informacao(u"O estorno ou atualização no Contas a Receber,"_s + CR
                                        + u"Referente a este documento: "_s + empresa + u"/"_s + codigo + u"/"_s + numero
                                        + CR + motivo + CR + u"Verificar o documento  "_s + t.s(u"Codigo da Empresa"_s)
                                        + u" / "_s + t.s(u"Codigo do Documento"_s) + u" / "_s
                                        + t.s(u"Numero do Documento"_s) + u" / "_s + u" no Contas a Receber!"_s);
        return false;
    };
    // The rows are located in Duplic by "Numero do Lancamento" alone. Only titles with a non-empty
    // "Sequencia Gerador" are read, and GravaDuplic always fills that field.
    return EstornaEmDoisPassos(
        Aberta(DM_Cupom->Duplic), TPathDirBDE::N_CTAREC,
        u"SELECT \"Numero do Lancamento\", \"Codigo da Empresa\", \"Codigo do Documento\", \"Numero do Documento\", "
        u"\"Valor do Documento\", \"Saldo do Documento\", \"Codigo da Conta\", \"Tipo do Pagamento\", "
        u"\"Tipo do Lancamento\" FROM DUPLIC WHERE \"Codigo da Empresa\" = :pEmpresa "
        u"AND \"Tipo Docto Gerador\" = :pTipo AND \"Numero Docto Gerador\" = :pNumero "
        u"AND \"Sequencia Gerador\" IS NOT NULL AND \"Sequencia Gerador\" <> '' "
        u"AND \"Sistema Gerador\" = :pSistema ORDER BY \"Numero do Lancamento\""_s,
        // Only this system's titles: the receivables program's own, under the same document
        // key, are not ours to check or delete.
        {{u"pEmpresa"_s, empresa}, {u"pTipo"_s, codigo}, {u"pNumero"_s, numero}, {u"pSistema"_s, u"BA"_s}},
        {u"Codigo da Empresa"_s, u"Codigo do Documento"_s, u"Numero do Documento"_s, u"Valor do Documento"_s,
         u"Saldo do Documento"_s, u"Codigo da Conta"_s, u"Tipo do Pagamento"_s, u"Tipo do Lancamento"_s},
        {u"Numero do Lancamento"_s}, confere, u"contas a receber"_s);
}

bool TEmissaoDocumento::EstornaDuplicatas()
{
    if (!localizaNota()) {
        return true;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    const QString empresa = texto(nota, u"Codigo da Empresa"_s);
    // The note's link in an invoice of this system: another program's invoice may list the note
    // too (one grouping several notes), and is neither this system's to erase nor the one to look at.
    const Linha vinculo = LeLinha(TPathDirBDE::N_VENDAS,
                                  u"SELECT n.\"Numero do Documento\", n.\"Serie do Documento\" FROM DUPNF n "
                                  u"WHERE n.\"Numero da Nota\" = :pNumero AND n.\"Serie da Nota\" = :pSerie "
                                  u"AND n.\"Codigo da Empresa\" = :pEmpresa AND n.\"Codigo do Documento\" = :pCodigo "
                                  u"AND EXISTS (SELECT 1 FROM DUPC c WHERE c.\"Codigo da Empresa\" = n.\"Codigo da Empresa\" "
                                  u"AND c.\"Numero do Documento\" = n.\"Numero do Documento\" "
                                  u"AND c.\"Serie do Documento\" = n.\"Serie do Documento\" "
                                  u"AND c.\"Sistema Gerador\" = :pSistema) "
                                  u"ORDER BY n.\"Numero do Documento\", n.\"Serie do Documento\", n.\"Sequencia\""_s,
                                  {{u"pNumero"_s, texto(nota, u"Numero do Documento"_s)},
                                   {u"pSerie"_s, texto(nota, u"Serie do Documento"_s)},
                                   {u"pEmpresa"_s, empresa},
                                   {u"pCodigo"_s, texto(nota, u"Codigo do Documento"_s)},
                                   {u"pSistema"_s, u"BA"_s}},
                                  {u"Numero do Documento"_s, u"Serie do Documento"_s});
    QString numero, serie;
    if (vinculo.achou) {
        numero = vinculo.s(u"Numero do Documento"_s);
        serie = vinculo.s(u"Serie do Documento"_s);
    } else if (Param.Gera_Duplicatas_Numero == u"D"_s) {
        return true;
    } else {
        numero = texto(nota, u"Numero do Documento"_s);
        serie = texto(nota, u"Serie do Documento"_s);
        // Without its note link the invoice under the note's own key is erased only when this
        // note made it: the same key may hold another document's invoice.
        const Linha dono = LeLinha(TPathDirBDE::N_VENDAS,
                                   u"SELECT \"Tipo Docto Gerador\", \"Numero Docto Gerador\" FROM DUPC "
                                   u"WHERE \"Codigo da Empresa\" = :pEmpresa AND \"Numero do Documento\" = :pNumero "
                                   u"AND \"Serie do Documento\" = :pSerie"_s,
                                   {{u"pEmpresa"_s, empresa}, {u"pNumero"_s, numero}, {u"pSerie"_s, serie}},
                                   {u"Tipo Docto Gerador"_s, u"Numero Docto Gerador"_s});
        // A row found under the note's key that names a different type or number of origin belongs
        // to another document and is left alone.
        if (dono.achou && (dono.s(u"Tipo Docto Gerador"_s) != texto(nota, u"Tipo do Documento"_s)
                           || dono.s(u"Numero Docto Gerador"_s) != texto(nota, u"Numero do Documento"_s))) {
            return true;
        }
    }
    // An invoice that another program made (its own mark, e.g. one grouping several notes) is
    // not this system's to erase, even when it lists this note.
    const Linha marca = LeLinha(TPathDirBDE::N_VENDAS,
                                u"SELECT \"Sistema Gerador\" FROM DUPC WHERE \"Codigo da Empresa\" = :pEmpresa "
                                u"AND \"Numero do Documento\" = :pNumero AND \"Serie do Documento\" = :pSerie"_s,
                                {{u"pEmpresa"_s, empresa}, {u"pNumero"_s, numero}, {u"pSerie"_s, serie}},
                                {u"Sistema Gerador"_s});
    // A missing DUPC row does not stop the deletes: any DUPI or DUPNF rows under the key are still
    // erased.
    if (marca.achou && marca.s(u"Sistema Gerador"_s) != u"BA"_s) {
        return true;
    }
    const db::Params chave{{u"pEmpresa"_s, empresa}, {u"pNumero"_s, numero}, {u"pSerie"_s, serie}};
    const QString onde = u" WHERE \"Codigo da Empresa\" = :pEmpresa AND \"Numero do Documento\" = :pNumero "
                         u"AND \"Serie do Documento\" = :pSerie"_s;
    const QString fatura = empresa + u"/"_s + numero + u"/"_s + serie;
    // Children are deleted before their header: bills, then note links, then the invoice. No
    // confere is passed, so every row read is deleted, and a failed delete throws.
    EstornaEmDoisPassos(Aberta(DM_Cupom->Dupi), TPathDirBDE::N_VENDAS,
                        u"SELECT \"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
                        u"\"Ordem do Documento\" FROM DUPI"_s + onde,
                        chave, {}, {u"Codigo da Empresa"_s, u"Numero do Documento"_s, u"Serie do Documento"_s,
                                    u"Ordem do Documento"_s},
                        {}, u"duplicatas da fatura "_s + fatura);
    EstornaEmDoisPassos(Aberta(DM_Cupom->Dupnf), TPathDirBDE::N_VENDAS,
                        u"SELECT \"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
                        u"\"Sequencia\" FROM DUPNF"_s + onde,
                        chave, {}, {u"Codigo da Empresa"_s, u"Numero do Documento"_s, u"Serie do Documento"_s,
                                    u"Sequencia"_s},
                        {}, u"notas da fatura "_s + fatura);
    EstornaEmDoisPassos(Aberta(DM_Cupom->Dupc), TPathDirBDE::N_VENDAS,
                        u"SELECT \"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\" FROM DUPC"_s
                            + onde,
                        chave, {}, {u"Codigo da Empresa"_s, u"Numero do Documento"_s, u"Serie do Documento"_s}, {},
                        u"fatura "_s + fatura);
    // Always true, because every failure on this path throws instead of returning.
    return true;
}

bool TEmissaoDocumento::GravaDupC()
{
    db::Table& nota = *DM_Cupom->NotaC;
    const db::Table& venda = *DM_Cupom->FaturaC;
    db::Table& c = Aberta(DM_Cupom->Dupc);
    auto n = [&](const QString& nome) { return nota.fieldByName(nome).value(); };

    // The document code's TPDOCTOS row supplies the type and overrides the series. GravaDupNF and
    // GravaDupI copy the series from this row, so the whole invoice shares it.
    const Linha tipoDocumento = LeLinha(TPathDirBDE::N_CADASTRO,
                                        u"SELECT \"Tipo do Documento\", \"Serie do Documento\" FROM TPDOCTOS "
                                        u"WHERE \"Codigo do Documento\" = :p"_s,
                                        {{u"p"_s, m_fatura.codigo}}, {u"Tipo do Documento"_s, u"Serie do Documento"_s});
    const Linha cobranca = LeLinha(TPathDirBDE::N_VENDAS,
                                   u"SELECT \"Endereco de Cobranca\", \"Bairro de Cobranca\", \"CEP de Cobranca\", "
                                   u"\"Cidade de Cobranca\", \"UF de Cobranca\" FROM FATURACC WHERE \"Numero da OF\" = :p"_s,
                                   {{u"p"_s, venda.fieldByName(u"Numero da OF"_s).value()}},
                                   {u"Endereco de Cobranca"_s, u"Bairro de Cobranca"_s, u"CEP de Cobranca"_s,
                                    u"Cidade de Cobranca"_s, u"UF de Cobranca"_s});
    // The invoice always takes the parameterised cash account; its description is copied only when
    // CONTA has it.
    const Linha conta = LeConta(Param.Codigo_Conta_Caixa);

    c.append();
    campo(c, u"Codigo da Empresa"_s).setValue(n(u"Codigo da Empresa"_s));
    campo(c, u"Numero do Documento"_s).setAsString(m_fatura.numero);
    campo(c, u"Codigo do Documento"_s).setAsString(m_fatura.codigo);
    // The series is part of the key: the bill's own, or the document code's.
    campo(c, u"Serie do Documento"_s).setAsString(m_fatura.serie);
    if (tipoDocumento.achou) {
        campo(c, u"Tipo do Documento"_s).setValue(tipoDocumento.v(u"Tipo do Documento"_s));
        campo(c, u"Serie do Documento"_s).setValue(tipoDocumento.v(u"Serie do Documento"_s));
    }
    for (const QString& nome : {u"Nome Fantasia Empresa"_s, u"Data de Emissao"_s, u"Tipo"_s}) {
        campo(c, nome).setValue(n(nome));
    }
    // Special conditions are copied only when the payment description starts with "CONTRA".
    if (texto(nota, u"Descricao CondPagto"_s).startsWith(u"CONTRA"_s)) {
        campo(c, u"Condicoes Especiais"_s).setValue(n(u"Descricao CondPagto"_s));
    }
    for (const QString& nome : {u"Codigo"_s, u"Nome Fantasia EmitDest"_s}) {
        campo(c, nome).setValue(n(nome));
    }
    const QStringList fatura{u"Razao Social"_s, u"Endereco"_s, u"Bairro"_s, u"Cidade"_s,
                             u"UF"_s,           u"CEP"_s,      u"CGC"_s,    u"IE"_s};
    for (const QString& nome : fatura) {
        // The sale's billing data goes into the "… Fatura" columns; for example, "Razao Social" is
        // stored as "Razao Social Fatura", which GravaDuplic later reads.
        campo(c, nome + u" Fatura"_s).setValue(venda.fieldByName(nome).value());
    }
    for (const QString& nome : {u"Endereco de Cobranca"_s, u"Bairro de Cobranca"_s, u"CEP de Cobranca"_s,
                                u"Cidade de Cobranca"_s, u"UF de Cobranca"_s}) {
        // Billing-address columns are filled only when FATURACC has a row for the sale's order;
        // otherwise they keep the appended row's defaults.
        if (cobranca.achou) {
            campo(c, nome).setValue(cobranca.v(nome));
        }
    }
    for (const QString& nome : {u"Numero do Pedido"_s, u"Numero_Carregamento"_s, u"Codigo da Destinacao"_s,
                                u"Descricao da Destinacao"_s, u"Codigo do Representante"_s,
                                u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s}) {
        campo(c, nome).setValue(n(nome));
    }
    campo(c, u"Codigo da Conta"_s).setAsString(Param.Codigo_Conta_Caixa);
    if (conta.achou) {
        campo(c, u"Descricao da Conta"_s).setValue(conta.v(u"Descricao da Conta"_s));
    }
    campo(c, u"Pedido Cliente"_s).setAsString(texto(nota, u"Tipo do Documento"_s) + u"/"_s
                                              + texto(nota, u"Numero do Documento"_s));
    const text::Currency debitoCredito = nota.fieldByName(u"Valor DebitoCredito"_s).asCurrency();
    // A negative debit/credit value is stored as its absolute value instead of the note's value;
    // for example, -150 gives 150.
    campo(c, u"Valor Nota Fiscal"_s).setAsCurrency(debitoCredito < text::Currency() ? -debitoCredito
                                                                                    : nota.fieldByName(u"Valor Nota Fiscal"_s).asCurrency());
    QString duplicata, promissoria = u"S"_s, carne = u"S"_s, boleta = u"S"_s;
    const QString forma = texto(nota, u"Forma de Pagamento"_s);
    // By default the promissory note, booklet and slip are marked "S" and the bill is left unset.
    // The note's form sets the bill flag and leaves its own document's flag unset: "BO" leaves the
    // slip, "NP" the promissory note, "CR" the booklet.
    if (forma == u"BO"_s) {
        duplicata = u"S"_s;
        boleta.clear();
    } else if (forma == u"NP"_s) {
        duplicata = u"S"_s;
        promissoria.clear();
    } else if (forma == u"CR"_s) {
        duplicata = u"S"_s;
        carne.clear();
    }
    // An empty value means the column is not written at all, so it keeps whatever the appended row
    // holds.
    auto marca = [&](const QString& nome, const QString& valor) {
        if (!valor.isEmpty()) {
            campo(c, nome).setAsString(valor);
        }
    };
    marca(u"Duplicata Emitida"_s, duplicata);
    marca(u"Promissoria Emitida"_s, promissoria);
    marca(u"Carne Emitido"_s, carne);
    marca(u"Boleta Emitida"_s, boleta);
    campo(c, u"Cta Receber Atualizado"_s).setAsString(u"S"_s);
    // The "BA" mark and the note's type and number are the fields that faturaDeOutroDocumento and
    // EstornaDuplicatas test to recognise this system's own invoice.
    campo(c, u"Sistema Gerador"_s).setAsString(u"BA"_s);
    campo(c, u"Tipo Docto Gerador"_s).setValue(n(u"Tipo do Documento"_s));
    campo(c, u"Numero Docto Gerador"_s).setValue(n(u"Numero do Documento"_s));
    CarimbaUsuario(c);
    // A bill key that another note already holds is a failure: never bills under another
    // note's invoice.
    GravaRegistro(c, u"a fatura "_s + m_fatura.numero + u" das duplicatas"_s);
    return true;
}

bool TEmissaoDocumento::GravaDupNF()
{
    db::Table& nota = *DM_Cupom->NotaC;
    // Dupc is expected to be current on the invoice GravaDupC just stored, so its key is copied
    // from there.
    const db::Table& c = *DM_Cupom->Dupc;
    db::Table& nf = Aberta(DM_Cupom->Dupnf);
    nf.append();
    for (const QString& nome : {u"Codigo da Empresa"_s, u"Numero do Documento"_s, u"Serie do Documento"_s}) {
        campo(nf, nome).setValue(c.fieldByName(nome).value());
    }
    // A note's registration writes exactly one link row, always with sequence "01".
    campo(nf, u"Sequencia"_s).setAsString(u"01"_s);
    campo(nf, u"Codigo do Documento"_s).setValue(nota.fieldByName(u"Codigo do Documento"_s).value());
    campo(nf, u"Tipo do Documento"_s).setValue(nota.fieldByName(u"Tipo do Documento"_s).value());
    // "Numero da Nota" and "Serie da Nota" are the columns EstornaDuplicatas searches by to find
    // this invoice again.
    campo(nf, u"Numero da Nota"_s).setValue(nota.fieldByName(u"Numero do Documento"_s).value());
    campo(nf, u"Serie da Nota"_s).setValue(nota.fieldByName(u"Serie do Documento"_s).value());
    const text::Currency debitoCredito = nota.fieldByName(u"Valor DebitoCredito"_s).asCurrency();
    campo(nf, u"Valor da Nota Fiscal"_s)
        .setAsCurrency(debitoCredito < text::Currency() ? -debitoCredito
                                                        : nota.fieldByName(u"Valor Nota Fiscal"_s).asCurrency());
    GravaRegistro(nf, u"a nota da fatura "_s + m_fatura.numero);
    return true;
}

bool TEmissaoDocumento::GravaDupI(int k)
{
    const db::Table& c = *DM_Cupom->Dupc;
    db::Table& i = Aberta(DM_Cupom->Dupi);
    const QVariantMap& p = m_fatura.parcela;
    const QString forma = p.value(u"Forma de Pagamento"_s).toString();
    const QString cartao = p.value(u"Nome do Cartao"_s).toString();
    const double valor = p.value(u"Valor"_s).toDouble();

    i.append();
    for (const QString& nome : {u"Codigo da Empresa"_s, u"Numero do Documento"_s, u"Serie do Documento"_s}) {
        campo(i, nome).setValue(c.fieldByName(nome).value());
    }
    // The letter is used only in "L" ordering mode. Otherwise every bill of the invoice has an
    // empty order, and its title number is the bare invoice number.
    campo(i, u"Ordem do Documento"_s).setAsString(Sys_Modo_OrdemDup == u"L"_s ? OrdemLetra(k, m_fatura.n) : QString());
    campo(i, u"Data Vencimento"_s).setValue(p.value(u"Data"_s));
    campo(i, u"Taxa de Juros"_s).setAsFloat(Param.Duplicata_TxJuros);
    campo(i, u"Tipo Taxa de Juros"_s).setAsString(Param.Duplicata_Forma_TxJuros);
    campo(i, u"Valor da Comissao"_s).setValue(p.value(u"Valor da Comissao"_s));
    campo(i, u"Forma de Pagamento"_s).setAsString(forma);
    campo(i, u"Sequencia Gerador Nota"_s).setValue(p.value(u"Sequencia"_s));
    // The interest period in days: "A" is 365, "M" is 30, "D" is 1. Any other rate form leaves the
    // column unset.
    if (Param.Duplicata_Forma_TxJuros == u"A"_s) {
        campo(i, u"NDias Taxa de Juros"_s).setAsInteger(365);
    } else if (Param.Duplicata_Forma_TxJuros == u"M"_s) {
        campo(i, u"NDias Taxa de Juros"_s).setAsInteger(30);
    } else if (Param.Duplicata_Forma_TxJuros == u"D"_s) {
        campo(i, u"NDias Taxa de Juros"_s).setAsInteger(1);
    }
    // A card form ("CT", "CL", "CD") with a card name bills the administrator for the instalment
    // net of its fee. For example, 200 at a 2% fee gives 196.
    if ((forma == u"CT"_s || forma == u"CL"_s || forma == u"CD"_s) && !cartao.isEmpty()) {
        const Cartao adm = LeCartao(c.fieldByName(u"Codigo da Empresa"_s).asString(), cartao);
        if (adm.achou) {
            campo(i, u"Codigo_Sacado"_s).setAsString(adm.destinatario);
            campo(i, u"Codigo da Conta"_s).setAsString(adm.conta);
            moeda(i, u"Valor Duplicata"_s, ValorLiquidoCartao(valor, adm.taxa));
            const QDate emissao = c.fieldByName(u"Data de Emissao"_s).asDate();
            // The due date moves only when the instalment falls on the emission day. For example,
            // issued on the 10th with 30 card days, the bill falls due 30 days after the 10th; any
            // later date is kept.
            if (p.value(u"Data"_s).toDate() == emissao) {
                campo(i, u"Data Vencimento"_s).setAsDate(emissao.addDays(adm.diasVencimento));
            }
        } else {
            // Without card parameters a warning is queued, and the debtor, account and value stay
            // unset on this bill.
            kit::TMensagens::MSG_Atencao(MensagemCartaoSemParametros(cartao));
        }
    } else {
        campo(i, u"Codigo_Sacado"_s).setValue(c.fieldByName(u"Codigo"_s).value());
        campo(i, u"Codigo da Conta"_s).setValue(c.fieldByName(u"Codigo da Conta"_s).value());
        moeda(i, u"Valor Duplicata"_s, valor);
    }
    // A positive original value replaces the value set above, including a card's net value, and
    // brings the discount and its deadline with it.
    if (p.value(u"Duplicata_VrOriginal"_s).toDouble() > 0) {
        moeda(i, u"Valor Duplicata"_s, p.value(u"Duplicata_VrOriginal"_s).toDouble());
        campo(i, u"Valor do Desconto"_s).setValue(p.value(u"Duplicata_VrDesconto"_s));
        campo(i, u"Data Limite Desconto"_s).setValue(p.value(u"Duplicata_DtLimDesconto"_s));
    }
    GravaRegistro(i, u"a duplicata "_s + m_fatura.numero + u" "_s + texto(i, u"Ordem do Documento"_s));
    return true;
}

bool TEmissaoDocumento::GravaDuplic()
{
    const QVariantMap& p = m_fatura.parcela;
    const QString forma = p.value(u"Forma de Pagamento"_s).toString();
    // For this installation these forms write only the bill; no receivable title is made.
    // Returning true lets the caller's loop go on.
    if (Sys.Codigo_Cliente == u"7320"_s && (forma == u"CT"_s || forma == u"CD"_s || forma == u"OU"_s)) {
        return true;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    const db::Table& c = *DM_Cupom->Dupc;
    const db::Table& i = *DM_Cupom->Dupi;
    auto dc = [&](const QString& nome) { return c.fieldByName(nome).value(); };
    auto di = [&](const QString& nome) { return i.fieldByName(nome).value(); };
    const QString ordem = texto(i, u"Ordem do Documento"_s);
    // The title number is the invoice number, plus "/" and the letter when the bill has one; for
    // example, number N with order "B" becomes "N/B".
    const QString numeroTitulo = ordem.isEmpty() ? texto(i, u"Numero do Documento"_s)
                                                 : texto(i, u"Numero do Documento"_s) + u"/"_s + ordem;
    const QString tipoNota = texto(nota, u"Tipo do Documento"_s);
    const QString numeroNota = texto(nota, u"Numero do Documento"_s);
    const QDate emissao = c.fieldByName(u"Data de Emissao"_s).asDate();

    db::Table& t = Aberta(DM_Cupom->Duplic);
    // The reserved Duplic row is left current and in edit. Every field written below goes into it,
    // and GravaRegistro at the end stores it.
    const QString lancamento = ReservaLancamento(t, u"Duplic"_s, u"contas a receber"_s);

    for (const QString& nome : {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Codigo do Documento"_s}) {
        campo(t, nome).setValue(dc(nome));
    }
    campo(t, u"Numero do Documento"_s).setAsString(numeroTitulo);
    campo(t, u"Codigo do Destinatario"_s).setValue(di(u"Codigo_Sacado"_s));
    for (const QString& nome : {u"Tipo"_s, u"Nome Fantasia EmitDest"_s, u"Data de Emissao"_s}) {
        campo(t, nome).setValue(dc(nome));
    }
    campo(t, u"Razao Social"_s).setValue(dc(u"Razao Social Fatura"_s));
    QDate vencimento = i.fieldByName(u"Data Vencimento"_s).asDate();
    for (const QString& nome : {u"Tipo do Documento"_s, u"Serie do Documento"_s}) {
        campo(t, nome).setValue(dc(nome));
    }
    CarimbaUsuario(t);
    campo(t, u"Sistema Gerador"_s).setAsString(u"BA"_s);
    campo(t, u"Tipo Docto Gerador"_s).setAsString(tipoNota);
    campo(t, u"Numero Docto Gerador"_s).setAsString(numeroNota);
    // "Sequencia Gerador" must be filled, because EstornaTitulosReceber selects only titles where
    // it is non-empty.
    campo(t, u"Sequencia Gerador"_s).setValue(p.value(u"Sequencia"_s));
    campo(t, u"Documento Referente"_s).setAsString(tipoNota + u"/"_s + numeroNota + u"-"_s
                                                   + p.value(u"Sequencia"_s).toString());
    // The receipt date is computed from the bill's due date before any card adjustment. The card
    // branch below replaces it when it moves the due date.
    QDate aReceber = DataAReceber(vencimento);
    // Value and balance start equal. That equality is what lets EstornaTitulosReceber later accept
    // the title as not yet settled.
    campo(t, u"Valor do Documento"_s).setValue(di(u"Valor Duplicata"_s));
    campo(t, u"Saldo do Documento"_s).setValue(di(u"Valor Duplicata"_s));
    for (const QString& nome : {u"Valor do Desconto"_s, u"Data Limite Desconto"_s, u"Taxa de Juros"_s,
                                u"Tipo Taxa de Juros"_s, u"NDias Taxa de Juros"_s}) {
        campo(t, nome).setValue(di(nome));
    }
    campo(t, u"Tipo do Pagamento"_s).setAsString(forma);
    const TipoPagamento tipoPagto = LeTipoPagamento(forma);
    if (tipoPagto.achou) {
        campo(t, u"Descricao Tipo Pagamento"_s).setAsString(tipoPagto.descricao);
    }
    campo(t, u"Codigo da Conta"_s).setValue(di(u"Codigo da Conta"_s));
    for (const QString& nome : {u"Descricao da Conta"_s, u"Codigo do Representante"_s, u"Nome Fantasia Represent"_s}) {
        campo(t, nome).setValue(dc(nome));
    }
    campo(t, u"Observacoes"_s).setAsString(tipoNota + u"/"_s + numeroNota + u" * "_s
                                           + texto(nota, u"Descricao da Destinacao"_s));
    campo(t, u"Valor da Comissao"_s).setValue(di(u"Valor da Comissao"_s));
    campo(t, u"Saldo da Comissao"_s).setValue(di(u"Valor da Comissao"_s));
    campo(t, u"Data de Entrada"_s).setAsDateTime(os::Clock::now());
    campo(t, u"Numero_Carregamento_Orig"_s).setValue(nota.fieldByName(u"Numero_Carregamento"_s).value());

    // Card title: the administrator is the debtor, for the value net of its fee.
    const QString cartao = p.value(u"Nome do Cartao"_s).toString();
    // Here "CT" always takes the card branch and "CD" only with a card name. "CL" does not, so its
    // title keeps the debtor, account and value already stored on the bill.
    if (forma == u"CT"_s || (forma == u"CD"_s && !cartao.isEmpty())) {
        const Cartao adm = LeCartao(texto(c, u"Codigo da Empresa"_s), cartao);
        if (adm.achou) {
            const double valor = p.value(u"Valor"_s).toDouble();
            // The gross value is written with a comma decimal separator; for example, 1234.5
            // becomes "1234,50".
            campo(t, u"Observacoes"_s).setAsString(texto(nota, u"Razao Social"_s) + u" * "_s + tipoNota + u"/"_s
                                                   + numeroNota + u", Vr: "_s
                                                   + QString::number(valor, 'f', 2).replace(u'.', u','));
            campo(t, u"Codigo do Destinatario"_s).setAsString(adm.destinatario);
            const Linha cliente = LeLinha(TPathDirBDE::N_CADASTRO,
                                          u"SELECT \"Nome Fantasia EmitDest\", \"Razao Social\" FROM DESTINAT "
                                          u"WHERE \"Codigo\" = :p"_s,
                                          {{u"p"_s, adm.destinatario}},
                                          {u"Nome Fantasia EmitDest"_s, u"Razao Social"_s});
            if (cliente.achou) {
                campo(t, u"Nome Fantasia EmitDest"_s).setValue(cliente.v(u"Nome Fantasia EmitDest"_s));
                campo(t, u"Razao Social"_s).setValue(cliente.v(u"Razao Social"_s));
            }
            campo(t, u"Codigo da Conta"_s).setAsString(adm.conta);
            campo(t, u"Descricao da Conta"_s).setValue(LeConta(adm.conta).v(u"Descricao da Conta"_s));
            campo(t, u"Codigo da Empresa"_s).setValue(dc(u"Codigo da Empresa"_s));
            campo(t, u"Codigo do Representante"_s).setValue(dc(u"Codigo do Representante"_s));
            // Value and balance are recomputed from the instalment's gross value, replacing the
            // bill's value, including any original value GravaDupI applied.
            moeda(t, u"Valor do Documento"_s, ValorLiquidoCartao(valor, adm.taxa));
            moeda(t, u"Saldo do Documento"_s, ValorLiquidoCartao(valor, adm.taxa));
            // When the card moves the due date, the receipt date becomes that same day, without
            // the weekend and holiday shift of DataAReceber.
            if (vencimento == emissao) {
                vencimento = emissao.addDays(adm.diasVencimento);
                aReceber = vencimento;
            }
        } else {
            kit::TMensagens::MSG_Atencao(MensagemCartaoSemParametros(cartao));
        }
    }
    campo(t, u"Data de Vencimento"_s).setAsDate(vencimento);
    campo(t, u"Data a Receber"_s).setAsDate(aReceber);

    // "G" for card forms and "E" otherwise; these are the only launch types EstornaTitulosReceber
    // accepts for reversal.
    if (forma == u"CT"_s || forma == u"CD"_s || forma == u"CL"_s) {
        campo(t, u"Tipo do Lancamento"_s).setAsString(u"G"_s);
        campo(t, u"Descricao do Lancamento"_s).setAsString(u"CARTAO CRED/DEB"_s);
    } else {
        campo(t, u"Tipo do Lancamento"_s).setAsString(u"E"_s);
        campo(t, u"Descricao do Lancamento"_s).setAsString(u"CARTEIRA"_s);
    }
    // The collector is looked up only when the row has none; it comes from the representative's
    // REPRESEN row when one exists.
    if (texto(t, u"Codigo do Cobrador"_s).isEmpty()) {
        const Linha representante = LeLinha(TPathDirBDE::N_CADASTRO,
                                             u"SELECT \"Codigo_Cobrador\", \"Descricao_Cobrador\" FROM REPRESEN "
                                             u"WHERE \"Codigo do Representante\" = :p"_s,
                                             {{u"p"_s, texto(t, u"Codigo do Representante"_s)}},
                                             {u"Codigo_Cobrador"_s, u"Descricao_Cobrador"_s});
        if (representante.achou) {
            campo(t, u"Codigo do Cobrador"_s).setValue(representante.v(u"Codigo_Cobrador"_s));
            campo(t, u"Descricao do Cobrador"_s).setValue(representante.v(u"Descricao_Cobrador"_s));
        }
    }
    // The plan uses the due date after any card adjustment. For example, a card with 0 days keeps
    // the emission day, so it takes the cash plan unless the form or debit/credit plans apply
    // first.
    const QString plano = PlanoTitulo(m_fatura.planos, tipoPagto.plano, texto(i, u"Forma de Pagamento"_s),
                                      vencimento, emissao);
    campo(t, u"Codigo Plano_Conta"_s).setAsString(plano);
    const Linha descricaoPlano = LePlano(plano);
    if (descricaoPlano.achou) {
        campo(t, u"Descricao Plano_Conta"_s).setValue(descricaoPlano.v(u"Descricao Plano_Conta"_s));
    }
    if (Sys.Codigo_Cliente == u"7341"_s) {
        campo(t, u"Taxa Comissao"_s).setValue(nota.fieldByName(u"Comissao do Representante"_s).value());
    }
    CarimbaUsuario(t);
    // Storing the reserved row ends its edit state; a failure throws and the registration's
    // failure handling takes over.
    GravaRegistro(t, u"o título "_s + numeroTitulo + u" (lançamento "_s + lancamento + u") do contas a receber"_s);
    return true;
}

} // namespace sarvel
