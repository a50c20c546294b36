// The cheques a client hands over at the counter: one launch of received cheques (CHEQUEC) per
// note, one row per cheque (CHEQUEI), replaced on every registration of the note while all of
// its cheques are still "EM ABERTO". A note whose instalments the firm pays (a credit paid by the
// firm's own cheque) registers none; its earlier launch, from a registration when the client
// paid, is reversed all the same.

#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/LancamentosComum.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/SentidoParcelas.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"

using namespace Qt::StringLiterals;

namespace sarvel {

using namespace lancamentos;

namespace {

// Carriage return that separates the lines of the warning shown when the earlier cheques cannot be
// reversed.
const QString CR(QChar(13));

QString texto(const db::Table& t, const QString& nome)
{
    return t.fieldByName(nome).asString();
}

// Columns read from each NOTAV instalment: "Forma de Pagamento" and "Numero_Cheque" decide whether
// the instalment is a received cheque, and the rest are copied into the CHEQUEI row.
const QStringList CamposCheque{u"Sequencia"_s,      u"Data"_s,           u"Valor"_s,        u"Forma de Pagamento"_s,
                               u"Observacao"_s,     u"Codigo_Banco"_s,   u"Agencia"_s,      u"Numero_Conta"_s,
                               u"Numero_Cheque"_s,  u"CPF"_s,            u"Tipo_Emitente"_s, u"Titular_Cheque"_s,
                               u"Cidade"_s,         u"UF"_s,             u"Codigo CMC7"_s};

} // namespace

// Returns false when the note cannot be positioned, when a cheque of the earlier launch is no
// longer open, or when the note has no NOTAV instalments. It returns true otherwise, also when no
// instalment is a cheque and nothing is written. Lock or store problems go through FalhaRegistro.
bool TEmissaoDocumento::RegistraCheques()
{
    if (!localizaNota()) {
        return false;
    }
    db::Table& nota = *DM_Cupom->NotaC;
    // Read once from the note; ChequeRecebido uses it with each instalment's form and cheque
    // number to pick the instalments that become cheques.
    const TSentidoParcelas sentido = SentidoParcelas(nota);
    const QString empresa = texto(nota, u"Codigo da Empresa"_s);
    const QString tipo = texto(nota, u"Tipo do Documento"_s);
    const QString numero = texto(nota, u"Numero do Documento"_s);
    // For company "01", type "NF" and number "123" this gives "REF. 01/NF/123". The new launch
    // stores it, so a later registration can also find the launch by this text.
    const QString referencia = u"REF. "_s + empresa + u"/"_s + tipo + u"/"_s + numero;

    // The earlier launch of the note: by its generator columns, else by its reference text; only
    // a launch of this system ("SL"; by the reference text, which is this system's own, also one
    // without any mark): the cheque program's own launches are not ours to delete.
    const QStringList camposLancamento{u"Numero do Lancamento"_s, u"Observacao do Lancamento"_s};
    // Lookup by the generator columns and the "SL" mark. ORDER BY puts the lowest launch number
    // first when the note has several.
    Linha anterior = LeLinha(TPathDirBDE::N_CHEQREC,
                             u"SELECT \"Numero do Lancamento\", \"Observacao do Lancamento\" FROM CHEQUEC "
                             u"WHERE \"Codigo da Empresa\" = :pEmpresa AND \"Tipo Docto Gerador\" = :pTipo "
                             u"AND \"Numero Docto Gerador\" = :pNumero AND \"Sistema Gerador\" = :pSistema "
                             u"ORDER BY \"Numero do Lancamento\""_s,
                             {{u"pEmpresa"_s, empresa}, {u"pTipo"_s, tipo}, {u"pNumero"_s, numero},
                              {u"pSistema"_s, u"SL"_s}},
                             camposLancamento);
    // Fallback by the reference text. COALESCE turns a missing mark into '', so launches marked
    // "SL" and unmarked launches both match.
    if (!anterior.achou) {
        anterior = LeLinha(TPathDirBDE::N_CHEQREC,
                           u"SELECT \"Numero do Lancamento\", \"Observacao do Lancamento\" FROM CHEQUEC "
                           u"WHERE \"Observacao do Lancamento\" = :p "
                           u"AND COALESCE(\"Sistema Gerador\", '') IN (:pSistema, '') "
                           u"ORDER BY \"Numero do Lancamento\""_s,
                           {{u"p"_s, referencia}, {u"pSistema"_s, u"SL"_s}}, camposLancamento);
    }
    db::Table& cabecalho = Aberta(DM_Cupom->ChequeC);
    db::Table& cheques = Aberta(DM_Cupom->ChequeI);
    if (anterior.achou) {
        const qlonglong k = anterior.v(u"Numero do Lancamento"_s).toLongLong();
        // Each cheque of the earlier launch must still be "EM ABERTO". Otherwise the warning names
        // the launch and the first 12 characters of its observation, and the reversal is refused.
        auto confere = [&](const Linha& cheque) {
            if (cheque.s(u"Situacao"_s) == u"EM ABERTO"_s) {
                return true;
            }
            kit::TMensagens::MSG_Atencao(u"Já xistem cheques liquidados p/ esta Nota."_s + CR
                                         + u"Os Cheques não podem ser estornados"_s + CR
                                         + u"Verificar no Lançamento de Cheques !"_s + CR + u"Lançamento: "_s
                                         + QString::number(k) + u"  CH: "_s
                                         + anterior.s(u"Observacao do Lancamento"_s).left(12));
            return false;
        };
        // On a refusal the method returns before the header is touched or any cheque is written,
        // so the earlier launch stays as it was.
        if (!EstornaEmDoisPassos(cheques, TPathDirBDE::N_CHEQREC,
                                 u"SELECT \"Numero do Lancamento\", \"Sequencia do Cheque\", \"Situacao\" FROM CHEQUEI "
                                 u"WHERE \"Numero do Lancamento\" = :p ORDER BY \"Sequencia do Cheque\""_s,
                                 {{u"p"_s, k}}, {u"Situacao"_s}, {u"Numero do Lancamento"_s, u"Sequencia do Cheque"_s},
                                 confere, u"cheques"_s)) {
            return false;
        }
        // The header is deleted only after its cheques are gone. A header that cannot be found at
        // this point is a failure of the registration.
        if (!cabecalho.locate(u"Numero do Lancamento"_s, k)) {
            FalhaRegistro(u"O lançamento de cheques "_s + QString::number(k) + u" não foi encontrado."_s);
        }
        ExcluiRegistro(cabecalho, u"o lançamento de cheques "_s + QString::number(k));
    }

    // The instalments are selected by the object's EMPRESAFISC, NOTAFISC and SERIEFISC, not by the
    // note's fields. They come in "Sequencia" order.
    const QList<Linha> parcelas =
        LeLinhas(TPathDirBDE::N_VENDAS,
                 u"SELECT * FROM NOTAV WHERE \"Codigo da Empresa\" = :pEmpresa AND \"Numero do Documento\" = :pNumero "
                 u"AND \"Serie do Documento\" = :pSerie ORDER BY \"Sequencia\""_s,
                 {{u"pEmpresa"_s, EMPRESAFISC}, {u"pNumero"_s, NOTAFISC}, {u"pSerie"_s, SERIEFISC}}, CamposCheque);
    // By this point any earlier launch has already been reversed, so a note without instalments
    // ends up with no cheques at all.
    if (parcelas.isEmpty()) {
        return false;
    }
    // The header is created lazily at the first received cheque, so a note with no cheque
    // instalment gets no CHEQUEC row.
    QString lancamento;
    qlonglong k = 0;
    for (const Linha& p : parcelas) {
        if (!ChequeRecebido(sentido, p.s(u"Forma de Pagamento"_s), p.s(u"Numero_Cheque"_s))) {
            continue;
        }
        if (lancamento.isEmpty()) {
            // NotaC is positioned again before its fields are copied into the header. A note that
            // is no longer found is a failure.
            if (!localizaNota()) {
                FalhaRegistro(u"A nota "_s + NOTAFISC + u" não foi encontrada."_s);
            }
            // Claims the next launch number as text. k holds the same number as an integer for the
            // cheque rows and for the later lookups.
            lancamento = ReservaLancamento(cabecalho, u"ChequeC"_s, u"cheques"_s, {}, true);
            k = lancamento.toLongLong();
            auto c = [&](const QString& campo) -> db::Field& { return cabecalho.fieldByName(campo); };
            c(u"Codigo da Empresa"_s).setAsString(empresa);
            c(u"Data de Entrada"_s).setValue(nota.fieldByName(u"Data de Emissao"_s).value());
            for (const QString& campo : {u"Codigo"_s, u"Razao Social"_s, u"Codigo do Representante"_s,
                                         u"Nome Fantasia Represent"_s}) {
                c(campo).setValue(nota.fieldByName(campo).value());
            }
            c(u"Observacao do Lancamento"_s).setAsString(referencia);
            c(u"Sistema Gerador"_s).setAsString(u"SL"_s);
            c(u"Tipo Docto Gerador"_s).setAsString(tipo);
            c(u"Numero Docto Gerador"_s).setAsString(numero);
            c(u"Serie Docto Gerador"_s).setValue(nota.fieldByName(u"Serie do Documento"_s).value());
            c(u"Numero_Carregamento_Orig"_s).setValue(nota.fieldByName(u"Numero_Carregamento"_s).value());
            // The total starts at zero and each written cheque adds its value below, so it ends as
            // the sum of the rows actually written.
            c(u"Valor Total"_s).setAsCurrency(text::Currency());
            CarimbaUsuario(cabecalho);
            GravaRegistro(cabecalho, u"o lançamento de cheques "_s + lancamento);
        }
        // The instalment's sequence becomes the cheque's sequence, so the row key is (launch,
        // instalment sequence).
        const int sequencia = p.s(u"Sequencia"_s).toInt();
        // A row already under this key is skipped, and its value is not added to the total a
        // second time.
        if (cheques.locate(u"Numero do Lancamento;Sequencia do Cheque"_s, QVariantList{k, sequencia})) {
            continue;
        }
        cheques.append();
        auto c = [&](const QString& campo) -> db::Field& { return cheques.fieldByName(campo); };
        c(u"Numero do Lancamento"_s).setAsInteger(k);
        c(u"Sequencia do Cheque"_s).setAsInteger(sequencia);
        for (const QString& campo : {u"Codigo_Banco"_s, u"Agencia"_s, u"Numero_Conta"_s, u"Numero_Cheque"_s, u"CPF"_s,
                                     u"Tipo_Emitente"_s, u"Titular_Cheque"_s, u"Cidade"_s, u"UF"_s}) {
            c(campo).setValue(p.v(campo));
        }
        c(u"Data Vencimento"_s).setValue(p.v(u"Data"_s));
        c(u"Valor"_s).setValue(p.v(u"Valor"_s));
        c(u"Observacao do Cheque"_s).setValue(p.v(u"Observacao"_s));
        c(u"Codigo CMC7"_s).setValue(p.v(u"Codigo CMC7"_s));
        c(u"Sistema Origem"_s).setAsString(u"SL"_s);
        c(u"Tipo do Documento"_s).setAsString(tipo);
        c(u"Numero do Documento"_s).setAsString(numero);
        c(u"Codigo_Cliente"_s).setValue(nota.fieldByName(u"Codigo"_s).value());
        c(u"Data_Entrada"_s).setValue(nota.fieldByName(u"Data de Emissao"_s).value());
        c(u"Situacao"_s).setAsString(u"EM ABERTO"_s);
        c(u"Codigo da Conta"_s).setAsString(Param.Codigo_Conta_Caixa);
        c(u"Codigo da Empresa"_s).setAsString(empresa);
        CarimbaUsuario(cheques);
        GravaRegistro(cheques, u"o cheque "_s + p.s(u"Numero_Cheque"_s) + u" do lançamento "_s + lancamento);

        // The header is found again by its number before each edit, so the value is added to
        // launch k wherever the table's cursor was left.
        if (!cabecalho.locate(u"Numero do Lancamento"_s, k)) {
            FalhaRegistro(u"O lançamento de cheques "_s + lancamento + u" não foi encontrado."_s);
        }
        EditaRegistro(cabecalho, u"o lançamento de cheques "_s + lancamento);
        // Cheques of 100.00 and 50.50 leave "Valor Total" at 150.50. The addition is done in
        // currency, not in double.
        cabecalho.fieldByName(u"Valor Total"_s)
            .setAsCurrency(cabecalho.fieldByName(u"Valor Total"_s).asCurrency() + text::Currency(p.d(u"Valor"_s)));
        GravaRegistro(cabecalho, u"o lançamento de cheques "_s + lancamento);
    }
    return true;
}

} // namespace sarvel
