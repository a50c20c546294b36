// The firm's side of a counter operation that moves goods in (or leaves the firm owing): the
// cash payment (MOVCONT, "Tipo do Lancamento" "A") and the payable titles (TITULOS), reversed and
// written again on every registration of the note.

#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/LancamentosComum.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"

using namespace Qt::StringLiterals;

namespace sarvel {

using namespace lancamentos;

namespace {

// Carriage return that separates the lines of the refusal message for a title that already has
// payments.
const QString CR(QChar(13));
// Account plan forced on the cash payment and on the payable titles of a scrap purchase, for the
// client codes tested below.
const QString PlanoSucata = u"2.2.01.01.004"_s;

QString texto(const db::Table& t, const QString& nome)
{
    return t.fieldByName(nome).asString();
}

// A scrap purchase: goods in, and a destination that names both words.
bool compraSucata(const db::Table& nota)
{
    // Both words may appear anywhere in the destination. "COMPRA DE SUCATA" with stock movement
    // "E" qualifies; "VENDA SUCATA" does not.
    const QString destinacao = texto(nota, u"Descricao da Destinacao"_s);
    return texto(nota, u"Tipo Movimento Estoque"_s) == u"E"_s && destinacao.contains(u"COMPRA"_s)
        && destinacao.contains(u"SUCATA"_s);
}

} // namespace

// "ESTORNAR" clears the note's cash mark and then deletes its payments. "ATUALIZAR" only writes a
// new payment, with no reversal in this method. Any other mode, or a note that cannot be
// positioned, does nothing.
void TEmissaoDocumento::AtualizaCaixaCompra()
{
    if (!localizaNota()) {
        return;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    if (ModoFinanceiro == u"ESTORNAR"_s) {
        // The note is edited only when the mark is set, so an unmarked note is not rewritten.
        if (!texto(nota, u"Exportado_Caixa"_s).isEmpty()) {
            EditaRegistro(nota, u"a nota "_s + NOTAFISC);
            nota.fieldByName(u"Exportado_Caixa"_s).setValue(QVariant());
            GravaRegistro(nota, u"a nota "_s + NOTAFISC);
        }
        EstornaCaixaCompra();
    } else if (ModoFinanceiro == u"ATUALIZAR"_s) {
        LancaCaixaCompra();
    }
}

// Returns true when the note cannot be positioned or has no payment. Each failure goes through
// FalhaRegistro, so the value that comes back is always true.
bool TEmissaoDocumento::EstornaCaixaCompra()
{
    if (!localizaNota()) {
        return true;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    // The balance is given back in the month of the note's emission date, not in the month stored
    // on each entry.
    const QDate emissao = nota.fieldByName(u"Data de Emissao"_s).asDate();
    // By the note's company as the payment carries it ("Empresa Gerador"), not the account's.
    const QList<Linha> entradas =
        LeLinhas(TPathDirBDE::N_CTACOR,
                 u"SELECT \"Numero do Lancamento\", \"Codigo da Conta\", \"Valor\" FROM MOVCONT "
                 u"WHERE \"Empresa Gerador\" = :pEmpresa AND \"Tipo do Documento\" = :pTipo "
                 u"AND \"Numero do Documento\" = :pNumero AND \"Tipo do Lancamento\" = 'A' "
                 u"AND COALESCE(\"Sistema Gerador\", '') IN ('FT', 'BA', 'TR', 'DI', '') "
                 u"ORDER BY \"Numero do Lancamento\""_s,
                 {{u"pEmpresa"_s, texto(nota, u"Codigo da Empresa"_s)},
                  {u"pTipo"_s, texto(nota, u"Tipo do Documento"_s)},
                  {u"pNumero"_s, texto(nota, u"Numero do Documento"_s)}},
                 {u"Numero do Lancamento"_s, u"Codigo da Conta"_s, u"Valor"_s});
    db::Table& mov = Aberta(DM_Cupom->MovCont);
    // The balance is given back before the entry is deleted. A failure of either step ends the
    // registration, with the balance already changed inside the transaction.
    for (const Linha& e : entradas) {
        // A payment lowered the month's "Entradas": its reversal gives it back.
        if (!AtualizaSaldoConta(e.s(u"Codigo da Conta"_s), u"E"_s, e.d(u"Valor"_s), emissao)) {
            FalhaRegistro(u"Não foi possível estornar o saldo da conta "_s + e.s(u"Codigo da Conta"_s) + u"."_s);
        }
        if (!mov.locate(u"Numero do Lancamento"_s, e.v(u"Numero do Lancamento"_s))) {
            FalhaRegistro(u"O lançamento "_s + e.s(u"Numero do Lancamento"_s) + u" do caixa não foi encontrado."_s);
        }
        ExcluiRegistro(mov, u"o lançamento "_s + e.s(u"Numero do Lancamento"_s) + u" do caixa"_s);
    }
    return true;
}

// Order of steps: claim a MOVCONT number, fill it in and store it, lower the account's month, then
// mark the note "Exportado_Caixa" "S".
void TEmissaoDocumento::LancaCaixaCompra()
{
    if (!localizaNota()) {
        return;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    auto n = [&](const QString& campo) { return texto(nota, campo); };

    // Account: the user's own, else the document's.
    QString conta = ContaCaixaDocumento;
    // The user's "Conta Padrao" replaces the document's account only when the user's code is set
    // and not "9999" and that field is not empty.
    if (!Sys.Chapa_Usuario.isEmpty() && Sys.Chapa_Usuario != u"9999"_s) {
        const Linha usuario = LeLinha(TPathDirBDE::N_CADASTRO,
                                      u"SELECT \"Conta Padrao\" FROM USUARIOS WHERE \"Chapa\" = :p"_s,
                                      {{u"p"_s, Sys.Chapa_Usuario}}, {u"Conta Padrao"_s});
        if (!usuario.s(u"Conta Padrao"_s).isEmpty()) {
            conta = usuario.s(u"Conta Padrao"_s);
        }
    }
    const Planos planos = PlanosPagar(n(u"Codigo da Empresa"_s));
    const TipoPagamento tipoPagto = LeTipoPagamento(n(u"Forma de Pagamento"_s));
    // The client's fantasy name is used only when the note has a client code.
    const Linha cliente = LeLinha(TPathDirBDE::N_CADASTRO,
                                  u"SELECT \"Nome Fantasia EmitDest\" FROM DESTINAT WHERE \"Codigo\" = :p"_s,
                                  {{u"p"_s, n(u"Codigo"_s)}}, {u"Nome Fantasia EmitDest"_s});

    db::Table& mov = Aberta(DM_Cupom->MovCont);
    // The account is set on the row while its number is claimed, so the row carries it from the
    // start.
    const QString codigo = ReservaLancamento(mov, u"MovCont"_s, u"caixa"_s,
                                             [&](db::Table& t) { t.fieldByName(u"Codigo da Conta"_s).setAsString(conta); });
    auto m = [&](const QString& campo) -> db::Field& { return mov.fieldByName(campo); };
    // When the account is not found, its company, type and descriptions stay as the reservation
    // left them.
    const Linha dadosConta = LeConta(conta);
    if (dadosConta.achou) {
        for (const QString& campo : {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Tipo da Conta"_s,
                                     u"Descricao da Conta"_s}) {
            m(campo).setValue(dadosConta.v(campo));
        }
    }
    m(u"Tipo de Operacao"_s).setAsString(u"06"_s);
    m(u"Descricao Operacao"_s).setAsString(u"PAGTO C/ DINHEIRO"_s);
    m(u"Tipo Movimento"_s).setAsString(u"S"_s);
    m(u"Data"_s).setValue(nota.fieldByName(u"Data de Emissao"_s).value());
    m(u"Data Competencia"_s).setValue(nota.fieldByName(u"Data de Emissao"_s).value());
    // The amount is the object's CX_VRLANC, set before this step, not a field of the note.
    m(u"Valor"_s).setAsCurrency(text::Currency(CX_VRLANC));
    m(u"Codigo do Documento"_s).setAsString(n(u"Codigo do Documento"_s));
    m(u"Tipo do Documento"_s).setAsString(n(u"Tipo do Documento"_s));
    m(u"Numero do Documento"_s).setAsString(n(u"Numero do Documento"_s));
    // Reads back the type just written: type "NF" and number "123" give "PAG. NF 123". When "Tipo
    // de Pagamento" is "P", " VENCTO COMO ENTRADA" is appended.
    QString historico = u"PAG. "_s + m(u"Tipo do Documento"_s).asString() + u" "_s + n(u"Numero do Documento"_s);
    if (n(u"Tipo de Pagamento"_s) == u"P"_s) {
        historico += u" VENCTO COMO ENTRADA"_s;
    }
    m(u"Descricao do Historico"_s).setAsString(historico);
    m(u"Tipo"_s).setAsString(u"F"_s);
    m(u"Codigo do EmitDest"_s).setAsString(n(u"Codigo"_s));
    m(u"Nome Fantasia EmitDest"_s).setAsString(n(u"Codigo"_s).isEmpty() ? u"VENDA A VISTA ?"_s
                                                                         : cliente.s(u"Nome Fantasia EmitDest"_s));
    // Type "A", system "BA" and "Empresa Gerador" are exactly what EstornaCaixaCompra selects, so
    // the next registration finds and reverses this payment.
    m(u"Tipo do Lancamento"_s).setAsString(u"A"_s);
    m(u"Descricao do Lancamento"_s).setAsString(u"COMPRAS A VISTA"_s);
    m(u"Sistema Gerador"_s).setAsString(u"BA"_s);
    m(u"Empresa Gerador"_s).setAsString(n(u"Codigo da Empresa"_s));
    // The payment form's own plan wins; otherwise the company's cash plan is used.
    QString plano = tipoPagto.plano.isEmpty() ? planos.aVista : tipoPagto.plano;
    // For the generic consumer names, the note's "Razao Social" replaces both name fields. Client
    // 7327 copies only the "Razao Social".
    if (ContemAlgum(n(u"Nome Fantasia EmitDest"_s), {u"DIVERSOS"_s, u"CONSUMIDORES"_s, u"CONSUMIDOR FINAL"_s})) {
        m(u"Razao Social"_s).setAsString(n(u"Razao Social"_s));
        m(u"Nome Fantasia EmitDest"_s).setAsString(n(u"Razao Social"_s));
    } else if (Sys.Codigo_Cliente == u"7327"_s) {
        m(u"Razao Social"_s).setAsString(n(u"Razao Social"_s));
    }
    // The scrap plan is checked last, so it overrides the plan chosen above.
    if (Sys.Codigo_Cliente == u"7339"_s && compraSucata(nota)) {
        plano = PlanoSucata;
    }
    m(u"Codigo Plano_Conta"_s).setAsString(plano);
    const Linha descricaoPlano = LePlano(plano);
    if (descricaoPlano.achou) {
        m(u"Descricao Plano_Conta"_s).setValue(descricaoPlano.v(u"Descricao Plano_Conta"_s));
    }
    CarimbaUsuario(mov);
    GravaRegistro(mov, u"o lançamento "_s + codigo + u" do caixa"_s);
    // A payment lowers the month's "Entradas" of the account.
    if (!AtualizaSaldoConta(conta, u"S"_s, CX_VRLANC, nota.fieldByName(u"Data de Emissao"_s).asDate())) {
        FalhaRegistro(u"Não foi possível atualizar o saldo da conta "_s + conta + u"."_s);
    }
    // NotaC is positioned again before the mark is set; a note that is no longer found is a
    // failure.
    if (!localizaNota()) {
        FalhaRegistro(u"A nota "_s + NOTAFISC + u" não foi encontrada."_s);
    }
    EditaRegistro(nota, u"a nota "_s + NOTAFISC);
    // This "S" is the mark that the "ESTORNAR" branch of AtualizaCaixaCompra clears.
    nota.fieldByName(u"Exportado_Caixa"_s).setAsString(u"S"_s);
    GravaRegistro(nota, u"a nota "_s + NOTAFISC);
}

// "ESTORNAR" stores the reversal's outcome in EstornoPagarOk. "ATUALIZAR" writes one title per
// instalment and does not reverse first in this method. Other modes do nothing.
void TEmissaoDocumento::AtualizaContasPagar()
{
    if (!localizaNota()) {
        return;
    }
    if (ModoFinanceiro == u"ESTORNAR"_s) {
        EstornoPagarOk = EstornaTitulosPagar();
        return;
    }
    if (ModoFinanceiro != u"ATUALIZAR"_s) {
        return;
    }
    // Called before any title is written; GravaTituloPagar reads Sys_Modo_OrdemDup to decide on
    // letters.
    DM_Cupom->GetSys_Modo_OrdemDup();
    const QList<QVariantMap> parcelas = parcelasQueGeramTitulo();
    const int n = int(parcelas.size());
    if (n == 0) {
        return;
    }
    // Loaded once per registration into m_planosPagar, which GravaTituloPagar copies for each
    // title.
    m_planosPagar = PlanosPagar(texto(*DM_Cupom->NotaC, u"Codigo da Empresa"_s));
    int k = 0;
    // GravaTituloPagar takes the instalment from m_fatura.parcela, so it is set before each call.
    // Three instalments give the calls (1,3), (2,3) and (3,3). The returned value is not used.
    for (const QVariantMap& parcela : parcelas) {
        m_fatura.parcela = parcela;
        GravaTituloPagar(++k, n);
    }
}

// Selects the titles by "Lancamento Gerador" (the note's number) and not by the title number, so a
// lettered number such as "123/" plus a letter is still found. Returns true when the note cannot
// be positioned.
bool TEmissaoDocumento::EstornaTitulosPagar()
{
    if (!localizaNota()) {
        return true;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    const QString empresa = texto(nota, u"Codigo da Empresa"_s);
    const QString codigo = texto(nota, u"Codigo do Documento"_s);
    const QString numero = texto(nota, u"Numero do Documento"_s);
    // A title is reversible only while its balance equals its value, compared as currency. Any
    // payment lowers the balance, which brings the message and a refusal.
    auto confere = [&](const Linha& t) {
        if (text::Currency(t.d(u"Valor do Documento"_s)) == text::Currency(t.d(u"Saldo do Documento"_s))) {
            return true;
        }
        kit::TMensagens::MSG_Informacao(u"O estorno ou atualização no Contas a Pagar,"_s + CR
                                        + u"Referente a este documento: "_s + empresa + u"/"_s + codigo + u"/"_s + numero
                                        + CR + u"não foi efetuado, pois já teve baixa(s) !"_s + CR
                                        + u"Verificar o documento  "_s + t.s(u"Codigo da Empresa"_s) + u" / "_s
                                        + t.s(u"Codigo do Documento"_s) + u" / "_s + t.s(u"Numero do Documento"_s)
                                        + u" / "_s + u" no Contas a Pagar!"_s);
        return false;
    };
    return EstornaEmDoisPassos(
        Aberta(DM_Cupom->Titulos), TPathDirBDE::N_CTAPAG,
        u"SELECT \"Numero do Lancamento\", \"Codigo da Empresa\", \"Codigo do Documento\", \"Numero do Documento\", "
        u"\"Valor do Documento\", \"Saldo do Documento\" FROM TITULOS WHERE \"Codigo da Empresa\" = :pEmpresa "
        u"AND \"Codigo do Documento\" = :pCodigo AND \"Lancamento Gerador\" = :pNumero "
        u"AND \"Sequencia Gerador\" IS NOT NULL AND \"Sistema Gerador\" = :pSistema "
        u"ORDER BY \"Numero do Lancamento\""_s,
        // Only this system's titles: the payables program's own are not ours to delete.
        {{u"pEmpresa"_s, empresa}, {u"pCodigo"_s, codigo}, {u"pNumero"_s, numero}, {u"pSistema"_s, u"BA"_s}},
        {u"Codigo da Empresa"_s, u"Codigo do Documento"_s, u"Numero do Documento"_s, u"Valor do Documento"_s,
         u"Saldo do Documento"_s},
        {u"Numero do Lancamento"_s}, confere, u"contas a pagar"_s);
}

// Writes one TITULOS row for m_fatura.parcela; k is its position and n the count of titles, used
// only for the letter.
bool TEmissaoDocumento::GravaTituloPagar(int k, int n)
{
    const QVariantMap& p = m_fatura.parcela;
    const QString forma = p.value(u"Forma de Pagamento"_s).toString();
    // For client 7320 these payment forms give no title, and the call still answers true.
    if (Sys.Codigo_Cliente == u"7320"_s
        && (forma == u"CT"_s || forma == u"CL"_s || forma == u"CD"_s || forma == u"OU"_s)) {
        return true;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    auto nv = [&](const QString& campo) { return nota.fieldByName(campo).value(); };
    const QString numeroNota = texto(nota, u"Numero do Documento"_s);
    // A letter is added only in mode "L". Otherwise every instalment's title carries the note's
    // number alone.
    const QString letra = Sys_Modo_OrdemDup == u"L"_s ? OrdemLetra(k, n) : QString();
    const QString numeroTitulo = letra.isEmpty() ? numeroNota : numeroNota + u"/"_s + letra;
    const TipoPagamento tipoPagto = LeTipoPagamento(forma);
    // The title's account is always the parameter's cash account, unlike the payment's, which may
    // be the user's.
    const Linha conta = LeConta(Param.Codigo_Conta_Caixa);
    const QDate emissao = nota.fieldByName(u"Data de Emissao"_s).asDate();
    const QDate vencimento = p.value(u"Data"_s).toDate();
    // The sequence goes through text, so a value that is not a number gives 0.
    const int sequencia = p.value(u"Sequencia"_s).toString().toInt();

    db::Table& t = Aberta(DM_Cupom->Titulos);
    const QString lancamento = ReservaLancamento(t, u"Titulos"_s, u"contas a pagar"_s);
    auto c = [&](const QString& campo) -> db::Field& { return t.fieldByName(campo); };
    c(u"Codigo da Conta"_s).setAsString(Param.Codigo_Conta_Caixa);
    if (conta.achou) {
        c(u"Descricao da Conta"_s).setValue(conta.v(u"Descricao da Conta"_s));
    }
    for (const QString& campo : {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Codigo do Documento"_s}) {
        c(campo).setValue(nv(campo));
    }
    c(u"Numero do Documento"_s).setAsString(numeroTitulo);
    c(u"Codigo do Emitente"_s).setValue(nv(u"Codigo"_s));
    for (const QString& campo : {u"Tipo"_s, u"Razao Social"_s, u"Nome Fantasia EmitDest"_s, u"Data de Emissao"_s}) {
        c(campo).setValue(nv(campo));
    }
    c(u"Data de Vencimento"_s).setAsDate(vencimento);
    c(u"Data a Pagar"_s).setAsDate(DataAReceber(vencimento));
    c(u"Data Competencia"_s).setAsDate(emissao);
    c(u"Data de Entrada"_s).setAsDate(emissao);
    c(u"Sistema Gerador"_s).setAsString(u"BA"_s);
    // "Lancamento Gerador", "Sequencia Gerador" and system "BA" are the columns
    // EstornaTitulosPagar selects on.
    c(u"Lancamento Gerador"_s).setAsString(numeroNota);
    c(u"Sequencia Gerador"_s).setAsInteger(sequencia);
    // Type "NF", note "123" and sequence 2 give "NF/123-2".
    c(u"Documento Referente"_s).setAsString(texto(nota, u"Tipo do Documento"_s) + u"/"_s + numeroNota + u"-"_s
                                            + QString::number(sequencia));
    c(u"Valor do Documento"_s).setValue(p.value(u"Valor"_s));
    // The balance starts equal to the value, which is exactly the state in which a later
    // registration may reverse the title.
    c(u"Saldo do Documento"_s).setValue(p.value(u"Valor"_s));
    c(u"Observacoes"_s).setAsString(texto(nota, u"Tipo do Documento"_s) + u"/"_s + numeroNota + u" * "_s
                                    + texto(nota, u"Descricao da Destinacao"_s));
    // The payment form's plan whatever it holds; else the cash or the term plan by the due date.
    QString plano = tipoPagto.plano;
    // A copy with debit and credit cleared is passed, so PlanoTitulo picks by due date against
    // emission. m_planosPagar stays whole for the next instalments.
    if (plano.isEmpty()) {
        Planos planos = m_planosPagar;
        planos.debito.clear();
        planos.credito.clear();
        plano = PlanoTitulo(planos, {}, forma, vencimento, emissao);
    }
    // The scrap plan overrides any plan above for clients 7339 and 7343.
    if ((Sys.Codigo_Cliente == u"7339"_s || Sys.Codigo_Cliente == u"7343"_s) && compraSucata(nota)) {
        plano = PlanoSucata;
    }
    c(u"Codigo Plano_Conta"_s).setAsString(plano);
    c(u"Tipo do Pagamento"_s).setAsString(forma);
    if (tipoPagto.achou) {
        c(u"Descricao Tipo Pagamento"_s).setAsString(tipoPagto.descricao);
    }
    // Form "TC" goes as "E" with "OUTROS PAGAMENTOS"; every other form goes to suppliers.
    if (forma == u"TC"_s) {
        c(u"Tipo do Lancamento"_s).setAsString(u"E"_s);
        c(u"Descricao do Lancamento"_s).setAsString(u"OUTROS PAGAMENTOS"_s);
    } else {
        c(u"Tipo do Lancamento"_s).setAsString(u"C"_s);
        c(u"Descricao do Lancamento"_s).setAsString(u"FORNECEDORES"_s);
    }
    c(u"Tipo do Documento"_s).setValue(nv(u"Tipo do Documento"_s));
    c(u"Serie do Documento"_s).setValue(nv(u"Serie do Documento"_s));
    const Linha descricaoPlano = LePlano(plano);
    if (descricaoPlano.achou) {
        c(u"Descricao Plano_Conta"_s).setValue(descricaoPlano.v(u"Descricao Plano_Conta"_s));
    }
    CarimbaUsuario(t);
    GravaRegistro(t, u"o título "_s + numeroTitulo + u" (lançamento "_s + lancamento + u") do contas a pagar"_s);
    // Always true here, since store problems go through the gateway's own reporting.
    return true;
}

} // namespace sarvel
